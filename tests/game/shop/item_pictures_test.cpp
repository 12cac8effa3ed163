// Every toy, treat and hat shows what its name names, and a bird seated on a
// toy is drawn on its seat, in front of the toy's back and behind only the
// part of its front that stands below its feet.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "art/art.h"
#include "engine/sprites.h"
#include "game/globals.h"
#include "game/shop/item_catalogue.h"
#include "game/item_columns.h"
#include "game/shop/item_pictures.h"
#include "support/harness.h"

using namespace game;

namespace {

// The picture family a sprite name carries: PREFIX FAMILY ["_" STANCE] ["_" COLOUR] "_" ID.
std::string family_in(const std::string& sprite, const std::string& prefix, bool with_stance) {
  if (sprite.rfind(prefix, 0) != 0) return "?";
  std::string rest = sprite.substr(prefix.size());
  rest = rest.substr(0, rest.rfind('_'));
  static const char* const colours[] = {"red",   "pink", "orange", "peach", "coral",  "yellow", "gold",
                                        "amber", "green", "mint",  "teal",  "blue",   "sky",    "navy",
                                        "purple", "lilac", "brown", "cocoa", "cream", "white",  "silver",
                                        "grey",  "black"};
  const size_t cut = rest.rfind('_');
  if (cut != std::string::npos)
    for (const char* c : colours)
      if (rest.compare(cut + 1, std::string::npos, c) == 0) {
        rest.resize(cut);
        break;
      }
  return with_stance ? rest.substr(0, rest.rfind('_')) : rest;
}

// The pictures a hat's name may add to its family's: the last word of the family words.
const char* const kMotifs[] = {"heart", "star", "moon", "snowflake", "skull", "clover", "flower", "cloud",
                               "holly", "coin", "kitty", "fox", "bunny", "panda", "dino"};

// Splits a hat's FAMILY ["_" MOTIF] words into the family and the motif.
std::string motif_off(std::string& family) {
  const size_t cut = family.rfind('_');
  if (cut == std::string::npos) return "";
  const std::string last = family.substr(cut + 1);
  for (const char* m : kMotifs)
    if (last == m) {
      family.resize(cut);
      return last;
    }
  return "";
}

bool has_word(const std::string& name, const std::string& word) {
  const size_t at = name.find(word);
  if (at == std::string::npos) return false;
  const size_t end = at + word.size();
  return (at == 0 || name[at - 1] == ' ') && (end == name.size() || name[end] == ' ');
}

// Kinds that a reader knows from the name alone, written here apart from the
// catalogue's own table so a shifted or mistyped table cannot pass.
struct Kind {
  const char* word;
  const char* family;
};

class ItemPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    art::register_all();
    scp_itemdb_toys();
    scp_itemdb_gifts();
    scp_itemdb_hats();
  }
  test::Harness h;
};

}  // namespace

TEST_F(ItemPictures, EveryToyShowsTheKindItsNameNames) {
  const Kind kinds[] = {
      {"Perch", "perch"},   {"Swing", "swing"},     {"Hammock", "swing"},   {"Birdbath", "bath"},
      {"Fountain", "bath"}, {"Pot", "pot"},         {"Birdhouse", "house"}, {"Tent", "tent"},
      {"Can", "vessel"},    {"Teapot", "teapot"},   {"Chair", "seat"},      {"Bench", "seat"},
      {"Drum", "drum"},     {"Guitar", "strings"},  {"Piano", "piano"},      {"Trophy", "trophy"},
      {"Lantern", "lamp"},  {"Bicycle", "bicycle"},  {"Surfboard", "board"}, {"Rocket", "rocket"},
      {"Globe", "ball"},    {"Tree", "tree"},       {"Box", "box"},         {"Statue", "statue"},
      {"Stocking", "stocking"}, {"Pumpkin", "pumpkin"}, {"Pot of Gold", "cauldron"},
  };
  const Kind own_things[] = {{"Tea Cup", "cup"},   {"Cheese Wheel", "cheese"}, {"Lucky Horseshoe", "horseshoe"},
                             {"Christmas Tree", "fir"}, {"Snowman", "snowman"}, {"Harp", "harp"},
                             {"Cauldron", "cauldron"}, {"Jack-o’-Lantern", "jack"},
                             {"Mini Telescope", "telescope"}, {"Sunglasses Stand", "shadesrack"},
                             {"Top Hat Stand", "hatstand"}, {"Sundial", "sundial"}, {"Easel", "easel"},
                             {"Tombstone Sign", "tombstone"}, {"Jewellery Box", "jewelbox"}, {"Chess Board", "chess"},
                             {"Robot Kit", "robot"}, {"Boombox", "boombox"}, {"Calculator", "calculator"},
                             {"Treasure Chest", "treasure"}, {"Sandcastle", "sandcastle"},
                             {"Love Letterbox", "letterbox"}, {"Mailbox", "letterbox"}, {"Beehive", "beehive"},
                             {"Band Stage", "bandstage"}, {"Gingerbread House", "gingerbread"},
                             {"Chocolate Box", "chocolates"}, {"Wind Chime", "chime"},
                             {"Rainbow Arch", "rainbow"},
                             {"Stained Glass", "stainedglass"}, {"Sleigh", "sleigh"}, {"Toy Train", "train"},
                             {"Bat Mobile", "batmobile"}, {"Nutcracker", "nutcracker"}, {"Teddy Bear", "teddy"},
                             {"Croquet Set", "croquet"}, {"Love Letter", "loveletter"}, {"Bubble Machine", "bubbles"},
                             {"Big Apple", "apple"}, {"Birthday Cake", "bdaycake"}, {"Pizza Box", "pizza"},
                             {"Ice Cream Cart", "icecart"}, {"Cake Stand", "cakestand"}, {"Donut Tower", "donuts"},
                             {"Accordion", "accordion"}, {"Heart Arch", "heartarch"}, {"Rainbow Slide", "slide"}};
  const eng::Table& t = global.itemToys;
  int checked = 0;
  for (int r = 1; r < t.height(); ++r) {
    const std::string name = t.str(r, TOY_NAME), stance = t.str(r, TOY_STANCE);
    SCOPED_TRACE(std::to_string(r) + " " + name);
    const std::string back = t.str(r, TOY_SPRITE_BACK);
    const std::string family = family_in(back, "spr_toy_back_", true);
    EXPECT_FALSE(family.empty());
    // The three layers show one look: the family, the way of sitting and the colour the name gives.
    const std::string colour = picture_colour(name);
    const std::string look = family + "_" + stance_word(stance) + (colour.empty() ? "" : "_" + colour) + "_" + std::to_string(r);
    EXPECT_EQ(back, "spr_toy_back_" + look);
    EXPECT_EQ(t.str(r, TOY_SPRITE_FRONT), "spr_toy_front_" + look);
    EXPECT_EQ(t.str(r, TOY_SPRITE_UI), "spr_toy_ui_" + look);
    for (int layer : {TOY_SPRITE_BACK, TOY_SPRITE_FRONT, TOY_SPRITE_UI})
      EXPECT_TRUE(eng::sprites().exists(t.str(r, layer))) << t.str(r, layer);
    // Birds peck at a dish, a basket or food; every other toy shows the kind its name ends in.
    // Toys once drawn as something else show their own thing, in every finish.
    bool own = false;
    for (const Kind& k : own_things)
      if (name == k.word || (name.size() > std::string(k.word).size() && has_word(name, k.word) &&
                             name.compare(name.size() - std::string(k.word).size(), std::string::npos, k.word) == 0)) {
        EXPECT_EQ(family, k.family);
        own = true;
      }
    if (own) continue;
    if (stance == "Peck") {
      const bool dish = has_word(name, "Dish") || has_word(name, "Bowl"), basket = has_word(name, "Basket");
      EXPECT_EQ(family, dish ? "dish" : basket ? "basket" : family == "dish" ? "dish" : "food");
      continue;
    }
    for (const Kind& k : kinds) {
      const std::string word = k.word;
      if (name.size() >= word.size() && name.compare(name.size() - word.size(), word.size(), word) == 0 &&
          has_word(name, word)) {
        EXPECT_EQ(family, k.family);
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 50);
  // The toys a player meets first show their own kind.
  const struct {
    int id;
    const char* family;
  } first[] = {{1, "perch"}, {2, "dish"}, {3, "bath"}, {5, "swing"}, {6, "pot"}, {7, "vessel"}, {8, "basket"}};
  for (const auto& f : first) EXPECT_EQ(family_in(t.str(f.id, TOY_SPRITE_BACK), "spr_toy_back_", true), f.family) << f.id;
}

TEST_F(ItemPictures, EveryTreatAndHatShowsItsKind) {
  const Kind treats[] = {{"Seeds", "seeds"}, {"Cookie", "cookie"}, {"Slice", "slice"}, {"Cake", "cake"},
                         {"Cube", "cube"},   {"Drop", "drop"},     {"Cherry", "berries"}};
  const eng::Table& g = global.itemGifts;
  for (int r = 1; r < g.height(); ++r) {
    const std::string name = g.str(r, TREAT_NAME), sprite = g.str(r, TREAT_SPRITE);
    SCOPED_TRACE(name);
    EXPECT_TRUE(eng::sprites().exists(sprite)) << sprite;
    for (const Kind& k : treats)
      // A kiwi is cut across, into a round slice.
      if (has_word(name, k.word) && !(std::string(k.word) == "Slice" && has_word(name, "Kiwi"))) {
        EXPECT_EQ(family_in(sprite, "spr_treat_", false), k.family);
      }
  }
  // The first of these words the name holds decides the picture's kind.
  const Kind hats[] = {{"Doll", "doll"},          {"Top Hat", "tophat"},        {"Party Hat", "cone"},
                       {"Flower Crown", "flowers"}, {"Halo", "halo"},             {"Crown", "crown"},
                       {"Bow Tie", "bow"},        {"Bow", "bow"},               {"Graduation Cap", "board"},
                       {"Nurse Cap", "nurse"},    {"Police Cap", "police"},     {"Firefighter Helmet", "firehelmet"},
                       {"Sushi Hat", "sushi"},    {"Toast Hat", "toast"},       {"Headlamp", "headlamp"},
                       {"Egg Shell", "eggshell"},
                       {"Propeller Cap", "propeller"}, {"Cap", "cap"},           {"Beanie", "beanie"},
                       {"Sunglasses", "shades"},  {"Heart Glasses", "heartglasses"}, {"Love Glasses", "heartglasses"},
                       {"Glasses", "glasses"},
                       {"Snorkel", "goggles"},    {"Goggles", "goggles"},       {"Monocle", "monocle"},
                       {"Mask", "mask"},          {"Headphones", "headphones"}, {"Earmuffs", "muffs"},
                       {"Necklace", "pearls"},    {"Boa", "boa"},               {"Scarf", "scarf"},
                       {"Beret", "beret"},        {"Viking Helmet", "viking"},  {"Helmet", "helmet"},
                       {"Antlers", "antlers"},    {"Straw Hat", "brim"}};
  const Kind motifs[] = {{"Valentine", "heart"}, {"Skull", "skull"},   {"Moon", "moon"},   {"Snowflake", "snowflake"}, {"Holly", "holly"},
                         {"Heart", "heart"},   {"Starry", "star"}, {"Petal", "flower"},         {"Kitty", "kitty"},
                         {"Panda", "panda"},   {"Dino", "dino"},   {"Coin", "coin"},           {"Clover", "clover"}};
  // What is worn over the eyes.
  const std::set<std::string> eyewear = {"glasses", "shades", "heartglasses", "goggles", "monocle", "mask", "nose"};
  const eng::Table& t = global.itemHats;
  for (int r = 1; r < t.height(); ++r) {
    const std::string name = t.str(r, HAT_NAME), place = t.str(r, HAT_PLACE);
    SCOPED_TRACE(std::to_string(r) + " " + name);
    std::string family = family_in(t.str(r, HAT_SPRITE_FRONT), "spr_hat_front_", false);
    EXPECT_EQ(family_in(t.str(r, HAT_SPRITE_BACK), "spr_hat_back_", false), family);
    EXPECT_EQ(family_in(t.str(r, HAT_SPRITE_UI), "spr_hat_ui_", false), family);
    const std::string motif = motif_off(family);
    // A hat named for a theme wears it: a skull on the Skull Bow, ears on the Kitty Beanie;
    // a player's name ("Clover’s Keepsake Bow") is no theme.
    for (const Kind& m : motifs)
      if (has_word(name, m.word) && (place == "Head" || place == "Neck") && family != "hearthat" && family != "star") {
        EXPECT_EQ(motif, m.family) << m.word;
        break;
      }
    if (place == "Eyes") {
      EXPECT_EQ(motif, "");
    }
    for (int layer : {HAT_SPRITE_FRONT, HAT_SPRITE_BACK, HAT_SPRITE_UI})
      EXPECT_TRUE(eng::sprites().exists(t.str(r, layer))) << t.str(r, layer);
    // What is worn on the eyes is eyewear; nothing worn on the head is.
    if (place == "Eyes") {
      EXPECT_TRUE(eyewear.count(family)) << family;
    }
    if (place == "Head") {
      EXPECT_FALSE(eyewear.count(family)) << family;
    }
    for (const Kind& k : hats)
      if (has_word(name, k.word)) {
        EXPECT_EQ(family, k.family) << k.word;
        break;
      }
  }
}

// The treasure chest and the letterboxes were once drawn low and small in their
// cards; each now stands as tall in its card as most toys do (the toys' middle
// height is over 90 of the card's 100).
TEST_F(ItemPictures, TheChestAndTheLetterboxesFillTheirCards) {
  const eng::Table& t = global.itemToys;
  int checked = 0;
  for (int r = 1; r < t.height(); ++r) {
    const std::string name = t.str(r, TOY_NAME);
    if (!has_word(name, "Chest") && !has_word(name, "Letterbox") && !has_word(name, "Mailbox")) continue;
    const eng::Pixels* px = eng::sprites().pixels(t.str(r, TOY_SPRITE_UI), 0);
    ASSERT_NE(px, nullptr) << name;
    int x0 = px->width, x1 = -1, y0 = px->height, y1 = -1;
    for (int y = 0; y < px->height; ++y)
      for (int x = 0; x < px->width; ++x)
        if (px->rgba[static_cast<size_t>((y * px->width + x) * 4 + 3)] > 40) {
          x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    EXPECT_GE(y1 - y0, 60) << name;
    EXPECT_GE(x1 - x0, 80) << name;
    ++checked;
  }
  EXPECT_GE(checked, 3);
}

// A seated bird's face and body, from its feet up, are never under the toy's
// front layer, and its feet rest on the toy rather than in the air.
TEST_F(ItemPictures, ASeatedBirdSitsOnTheSeatInFrontOfTheToy) {
  const eng::Table& t = global.itemToys;
  auto opaque = [](const eng::Pixels* px, int x, int y) {
    if (!px || x < 0 || y < 0 || x >= px->width || y >= px->height) return false;
    return px->rgba[(y * px->width + x) * 4 + 3] > 40;
  };
  for (int r = 1; r < t.height(); ++r) {
    SCOPED_TRACE(std::to_string(r) + " " + t.str(r, TOY_NAME));
    const std::string back = t.str(r, TOY_SPRITE_BACK), front = t.str(r, TOY_SPRITE_FRONT);
    const eng::SpriteInfo* info = eng::sprites().info(front);
    ASSERT_NE(info, nullptr);
    const eng::Pixels* fp = eng::sprites().pixels(front, 1);
    const eng::Pixels* bp = eng::sprites().pixels(back, 1);
    ASSERT_TRUE(fp && bp);
    // The feet in the toy sprite: the seat offset, less the toy's own offset;
    // a bird's feet stand 32 below its point.
    const double fx = info->xorig + t.num(r, TOY_BIRD_X) - t.num(r, TOY_X);
    const double fy = info->yorig + t.num(r, TOY_BIRD_Y) - t.num(r, TOY_Y) + 32;
    int covered = 0;
    for (int y = static_cast<int>(fy) - 70; y <= static_cast<int>(fy) - 6; ++y)
      for (int x = static_cast<int>(fx) - 25; x <= static_cast<int>(fx) + 25; ++x) covered += opaque(fp, x, y);
    EXPECT_EQ(covered, 0) << "the front layer covers the bird";
    bool under = false;
    for (int y = static_cast<int>(fy); y <= static_cast<int>(fy) + 10 && !under; ++y)
      for (int x = static_cast<int>(fx) - 12; x <= static_cast<int>(fx) + 12 && !under; ++x)
        under = opaque(fp, x, y) || opaque(bp, x, y);
    EXPECT_TRUE(under) << "nothing under the bird's feet";
  }
}

// A hat worn on the head rests on it: the lowest painted row of its front, at
// rest, lies at its point (the brim's row, 60 in its 70-high picture), so it
// neither floats above the head nor sinks over the face. A halo floats by
// nature, and headphones, earmuffs and a banana peel hang down the head's sides.
TEST_F(ItemPictures, EveryHeadHatRestsOnItsPoint) {
  const std::set<std::string> hanging = {"halo", "headphones", "muffs", "peel"};
  const eng::Table& t = global.itemHats;
  for (int r = 1; r < t.height(); ++r) {
    if (t.str(r, HAT_PLACE) != "Head") continue;
    const std::string sprite = t.str(r, HAT_SPRITE_FRONT);
    std::string family = family_in(sprite, "spr_hat_front_", false);
    motif_off(family);
    if (hanging.count(family)) continue;
    const eng::Pixels* px = eng::sprites().pixels(sprite, 0);
    const eng::SpriteInfo* info = eng::sprites().info(sprite);
    ASSERT_TRUE(px && info) << sprite;
    int bottom = -1;
    for (int j = 0; j < px->height; ++j)
      for (int i = 0; i < px->width; ++i)
        if (px->rgba[(static_cast<size_t>(j) * px->width + i) * 4 + 3] > 60) bottom = j;
    const double below = bottom + 1 - info->yorig;
    EXPECT_TRUE(below >= -8 && below <= 8) << r << " " << t.str(r, HAT_NAME) << " (" << sprite << "): painted to "
                                           << below << " below its point";
  }
}

// A garden saved before a toy or hat got its own picture keeps the picture
// name it was saved with; that name still draws.
TEST_F(ItemPictures, PictureNamesFromOlderSavesStillDraw) {
  const char* const older[] = {"spr_toy_back_perch_normal_10",   "spr_toy_front_box_normal_25",
                               "spr_toy_ui_house_normal_22",     "spr_toy_back_drum_normal_18",
                               "spr_toy_front_vessel_normal_navy_151", "spr_toy_back_arch_normal_blue_190",
                               "spr_toy_back_food_peck_brown_136", "spr_toy_back_10",
                               "spr_toy_back_board_special2_orange_134", "spr_toy_ui_wheels_special1_131",
                               "spr_toy_front_statue_normal_pink_127", "spr_toy_ui_keys_normal_147",
                               "spr_hat_front_cap_27",           "spr_hat_front_helmet_84",
                               "spr_hat_ui_band_168",            "spr_hat_front_shell_97"};
  for (const char* name : older) {
    SCOPED_TRACE(name);
    const eng::Pixels* px = eng::sprites().pixels(name, 0);
    ASSERT_NE(px, nullptr);
    int painted = 0;
    for (size_t i = 3; i < px->rgba.size(); i += 4) painted += px->rgba[i] > 40;
    EXPECT_GT(painted, 50);
  }
}
