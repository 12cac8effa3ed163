// The treat catalogue, one treat a line, in id order from 1 with no gap.
// Treat 2 fills a bird's friendship at once; treat 10 is one most birds dislike.
#include "game/shop/item_catalogue.h"

namespace game {

// The list is built on the first call and kept for the rest of the program. Ids count from 1 but
// the vector from 0, so treat 2 sits at index 1; a new treat belongs at the end, since one put in
// the middle would shift the ids after it. An ordinary treat sells for half its price, rounded
// down: 35 gives 17 and 15 gives 7. Treat 2 breaks that pattern with a sell price of 100, and it
// alone has the shiny, special and rare flags set.
const std::vector<TreatEntry>& treat_entries() {
  // id, name, price, shiny, special, sell price, rare, description
  static const std::vector<TreatEntry> treats = {
    {1, "Sunflower Seeds", 20, 0, 0, 10, 0, "A handful of crunchy sunflower seeds."},
    {2, "Friendship Cake", 30, 1, 1, 100, 1, "A magical cake that makes any bird your best friend at once."},
    {3, "Blueberries", 25, 0, 0, 12, 0, "Plump, sweet and perfectly round."},
    {4, "Honey Drop", 35, 0, 0, 17, 0, "A golden drop of pure honey."},
    {5, "Berry Cookie", 30, 0, 0, 15, 0, "A soft cookie baked with wild berries."},
    {6, "Apple Slice", 20, 0, 0, 10, 0, "Crisp, juicy and freshly cut."},
    {7, "Corn Cob", 25, 0, 0, 12, 0, "Sweet corn, still warm from the sun."},
    {8, "Strawberry", 30, 0, 0, 15, 0, "A bright red berry with a leafy hat."},
    {9, "Cheese Cube", 35, 0, 0, 17, 0, "A little cube of mild cheese."},
    {10, "Sour Lemon", 10, 0, 0, 5, 0, "Very, very sour. Most birds pull a face."},
    {11, "Peanut", 15, 0, 0, 7, 0, "A roasted peanut in its shell."},
    {12, "Cherry", 30, 0, 0, 15, 0, "A shiny cherry on a stem."},
    {13, "Mealworm", 25, 0, 0, 12, 0, "Wriggly and full of protein."},
    {14, "Grape Bunch", 35, 0, 0, 17, 0, "A small bunch of green grapes."},
    {15, "Cupcake", 45, 0, 0, 22, 0, "A tiny cupcake with pink frosting."},
    {16, "Watermelon", 40, 0, 0, 20, 0, "A juicy wedge of summer."},
    {17, "Pumpkin Seeds", 20, 0, 0, 10, 0, "Toasted seeds with a pinch of salt."},
    {18, "Banana Chip", 25, 0, 0, 12, 0, "A dried banana slice, sweet and crunchy."},
    {19, "Oat Cake", 20, 0, 0, 10, 0, "A hearty cake of rolled oats."},
    {20, "Pancake", 40, 0, 0, 20, 0, "Fluffy, with a drizzle of syrup."},
    {21, "Rice Ball", 30, 0, 0, 15, 0, "A soft ball of sticky rice."},
    {22, "Plum", 30, 0, 0, 15, 0, "A ripe purple plum."},
    {23, "Cinnamon Roll", 45, 0, 0, 22, 0, "Swirled with sugar and spice."},
    {24, "Sugar Cube", 15, 0, 0, 7, 0, "A sweet little cube of sugar."},
    {25, "Pretzel Bite", 25, 0, 0, 12, 0, "Twisty, salty and fun to nibble."},
    {26, "Pear Slice", 20, 0, 0, 10, 0, "Sweet and soft, cut just right."},
    {27, "Chocolate Drop", 40, 0, 0, 20, 0, "A small drop of milk chocolate."},
    {28, "Kiwi Slice", 25, 0, 0, 12, 0, "Green, tangy and a little fuzzy."},
    {29, "Raisins", 15, 0, 0, 7, 0, "A tiny box of sun-dried raisins."},
    {30, "Almond", 25, 0, 0, 12, 0, "A toasted almond, crunchy and nutty."},
    {31, "Mango Cube", 35, 0, 0, 17, 0, "A sunny cube of tropical mango."},
    {32, "Jelly Bean", 20, 0, 0, 10, 0, "A shiny bean in a mystery flavour."},
    {33, "Macaron", 50, 0, 0, 25, 0, "A dainty almond sandwich cookie."},
  };
  // Callers get a reference to the one shared list, so nothing is copied unless they store it by
  // value. It is const because it holds only the fixed catalogue; how many of each treat the
  // player has is kept in global.itemGifts, which changes during play.
  return treats;
}

}  // namespace game
