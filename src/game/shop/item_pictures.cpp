/*
 * Turns an item's name, and for some kinds its stance or the place it is worn, into the short
 * words that pick its picture. The family lookups walk fixed tables from the top and answer with
 * the first row that matches, or with an empty string, so in the treat and hat tables a phrase has
 * to stand above a shorter word it contains. The colour lookup weighs all its rows instead and
 * keeps the word that stands earliest in the name. The hat motif lookup is given the family, so
 * hat_picture_family has to run before it. Matching is case-sensitive, and the tables don't change
 * once built.
 */
#include "game/shop/item_pictures.h"

#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

namespace {

using Kinds = std::vector<std::pair<const char*, const char*>>;

// The size test has to come first: with a tail longer than s the subtraction would wrap to a huge
// position and compare would throw.
bool ends_with(const std::string& s, std::string_view tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Phrases that name a thing wherever they stand in the name, checked first
// ("Pot of Gold" is a pot of coins, "Jack-o'-Lantern" a pumpkin).
const Kinds& toy_phrases() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  // These phrases override the head word of the same name: "Teddy Bear" gives teddy here, where
  // its head "Bear" would give statue, and "Silver Cup" gives trophy instead of cup. The
  // Jack-o’-Lantern row matches only names spelt with the same curly apostrophe.
  static const Kinds k = {
       {"Ship in a Bottle", "vessel"}, {"Balloon", "balloon"},
      {"Silver Cup", "trophy"}, {"Tea Set", "vessel"},     {"Candy Cane", "candycane"},
      {"Christmas Tree", "fir"}, {"Jack-o’-Lantern", "jack"}, {"Pot of Gold", "cauldron"},
      {"Mini Telescope", "telescope"}, {"Sunglasses Stand", "shadesrack"}, {"Top Hat Stand", "hatstand"},
      {"Tombstone Sign", "tombstone"}, {"Jewellery Box", "jewelbox"}, {"Chess Board", "chess"},
      {"Robot Kit", "robot"},          {"Treasure Chest", "treasure"},   {"Wind Chime", "chime"},
      {"Rainbow Arch", "rainbow"},     {"Stained Glass", "stainedglass"}, {"Band Stage", "bandstage"},
      {"Teddy Bear", "teddy"},         {"Bat Mobile", "batmobile"},     {"Toy Train", "train"},
      {"Croquet Set", "croquet"},      {"Love Letter", "loveletter"},   {"Bubble Machine", "bubbles"},
      {"Heart Arch", "heartarch"},     {"Rainbow Slide", "slide"},
  };
  return k;
}

// The head word of a toy's name (its last word) and the picture of that kind.
const Kinds& toy_heads() {
  // Each row is a single word without spaces and is matched against the whole last word of the
  // name. No word appears twice, so at most one row can match and their order is free. Many words
  // share one family: "Castle", "Pagoda" and "Clock" all give house.
  static const Kinds k = {
      {"Perch", "perch"},        {"Pole", "perch"},        {"Stand", "perch"},       {"Sign", "perch"},
      {"Sundial", "sundial"},      {"Scale", "perch"},       {"Easel", "easel"},       {"Pinwheel", "perch"},
      {"Telescope", "telescope"},    {"Kaleidoscope", "perch"}, {"Feeder", "perch"},     {"Map", "perch"},
      {"Swing", "swing"},        {"Hammock", "swing"},     {"Birdbath", "bath"},     {"Fountain", "bath"},
      {"Pond", "bath"},          {"Well", "bath"},         {"Pot", "pot"},           {"Bouquet", "pot"},
      {"Clover", "pot"},         {"Trellis", "pot"},       {"Garden", "pot"},        {"Ring", "pot"},
      {"Tree", "tree"},          {"Treehouse", "tree"},    {"Birdhouse", "house"},   {"House", "house"},
      {"Castle", "house"},       {"Sandcastle", "sandcastle"},  {"Fort", "house"},        {"Tent", "tent"},
      {"Pagoda", "house"},       {"Lighthouse", "house"},  {"Tower", "house"},       {"Greenhouse", "house"},
      {"Theatre", "house"},      {"Stage", "house"},       {"Windmill", "house"},    {"Beehive", "beehive"},
      {"Mailbox", "letterbox"},      {"Letterbox", "letterbox"},   {"Clock", "house"},       {"Box", "box"},
      {"Chest", "box"},          {"Books", "books"},         {"Kit", "box"},           {"Set", "box"},
      {"Cube", "dice"},          {"Dice", "dice"},          {"Calculator", "calculator"},    {"Boombox", "boombox"},
      {"Machine", "box"},        {"Letter", "box"},        {"Board", "box"},         {"Chair", "seat"},
      {"Armchair", "seat"},      {"Seat", "seat"},         {"Bench", "seat"},        {"Stool", "seat"},
      {"Cushion", "seat"},       {"Throne", "seat"},       {"Ball", "ball"},         {"Globe", "ball"},
      {"Egg", "ball"},           {"Moon", "ball"},         {"Pumpkin", "pumpkin"},      {"Shell", "ball"},
      {"Reel", "ball"},          {"Watch", "ball"},        {"Drum", "drum"},         {"Tambourine", "drum"},
      {"Bell", "drum"},          {"Chime", "drum"},        {"Trampoline", "drum"},   {"Guitar", "strings"},
      {"Ukulele", "strings"},    {"Harp", "harp"},      {"Piano", "piano"},        {"Keyboard", "keys"},
      {"Xylophone", "keys"},     {"Accordion", "accordion"},    {"Harmonica", "keys"},    {"Flute", "keys"},
      {"Gramophone", "horn"},    {"Phonograph", "horn"},   {"Player", "horn"},       {"Can", "vessel"},
      {"Teapot", "teapot"},      {"Cup", "cup"},        {"Jar", "vessel"},        {"Tin", "vessel"},
      {"Mould", "vessel"},       {"Terrarium", "vessel"},  {"Stocking", "stocking"},   {"Statue", "statue"},
      {"Bust", "statue"},        {"Lion", "statue"},       {"Gnome", "statue"},      {"Nutcracker", "nutcracker"},
      {"Cat", "statue"},         {"Duck", "statue"},       {"Bear", "statue"},       {"Crane", "statue"},
      {"Sculpture", "statue"},   {"Pal", "statue"},        {"Snowman", "snowman"},    {"Boot", "statue"},
      {"Charm", "statue"},       {"Trophy", "trophy"},     {"Medal", "trophy"},      {"Coin", "trophy"},
      {"Lamp", "lamp"},          {"Lantern", "lamp"},      {"Candelabra", "lamp"},   {"Microphone", "lamp"},
      {"Bicycle", "bicycle"},     {"Skateboard", "wheels"}, {"Train", "wheels"},      {"Cart", "wheels"},
      {"Wheelbarrow", "wheels"}, {"Mobile", "wheels"},     {"Surfboard", "board"},   {"Sled", "board"},
      {"Sleigh", "sleigh"},       {"Boat", "board"},        {"Ship", "board"},        {"Kite", "balloon"},
      {"Rocket", "rocket"},      {"Horse", "horse"},       {"Merry-go-round", "horse"}, {"Arch", "arch"},
      {"Slide", "arch"},         {"Wheel", "arch"},        {"Horseshoe", "horseshoe"},    {"Glass", "arch"},
      {"Run", "arch"},           {"Campfire", "fire"},     {"Log", "log"},           {"Umbrella", "umbrella"},
  };
  return k;
}

// Treats are matched by a word anywhere in the name, first row wins, so the order carries meaning.
// "Kiwi Slice" stands before "Slice" to become a chip, and "Cake" before "Lemon" makes "Lemon
// Cake" a cake and not a lemon. "Cake" does not catch "Cupcake", because only whole words count.
const Kinds& treat_kinds() {
  static const Kinds k = {
      {"Seeds", "seeds"},    {"Peanut", "nut"},       {"Almond", "nut"},          {"Raisins", "seeds"},
      {"Cookie", "cookie"},  {"Pretzel", "pretzel"},  {"Berries", "berries"},     {"Blueberries", "berries"},
      {"Grape", "berries"},  {"Cherry", "berries"},   {"Kiwi Slice", "chip"},     {"Slice", "slice"},
      {"Chip", "chip"},      {"Watermelon", "melon"}, {"Cupcake", "cupcake"},     {"Pancake", "pancake"},
      {"Roll", "roll"},      {"Macaron", "macaron"},  {"Cake", "cake"},           {"Cube", "cube"},
      {"Drop", "drop"},      {"Jelly Bean", "bean"},  {"Strawberry", "strawberry"}, {"Lemon", "lemon"},
      {"Plum", "fruit"},     {"Corn", "corn"},        {"Rice Ball", "rice"},      {"Mealworm", "worm"},
  };
  return k;
}

// The misc pictures by a word of the name; seeds are bags and the whistle is itself.
const Kinds& misc_kinds() {
  // Each of the fifteen names in the misc catalogue holds exactly one of these words, so "Golden
  // Seed" gives seedbag and "Sun Sticker" gives sun. A new misc item needs one of them in its
  // name, or a new row, to get a picture.
  static const Kinds k = {
      {"Heart", "heart"}, {"Star", "star"},       {"Flower", "flower"},   {"Rainbow", "rainbow"},
      {"Cloud", "cloud"}, {"Sun", "sun"},         {"Music", "music"},     {"Feather", "feather"},
      {"Sparkle", "sparkle"}, {"Crown", "crown"}, {"Whistle", "whistle"}, {"Seed", "seedbag"},
  };
  return k;
}

// The colour a name names, by its words, first match wins; an empty colour
// stops the search (the berries of "Berry Cookie" don't colour the cookie).
const Kinds& colour_words() {
  // picture_colour chooses by position in the name and then by length, so a row's place in this
  // table has no effect. A phrase overrides its own first word because it is longer: "Pumpkin
  // Seeds" is cream although "Pumpkin" is orange. An empty colour competes like the others, and
  // when it wins the name has no colour: "Berry Cookie" beats "Berry" and its red.
  static const Kinds k = {
      {"Berry Cookie", ""},       {"Pumpkin Seeds", "cream"}, {"Sunflower Seeds", "grey"}, {"Banana Chip", "yellow"},
      {"Apple Slice", "red"},     {"Pear Slice", "green"},    {"Grape Bunch", "green"},    {"Sugar Cube", "white"},
      {"Star Sticker", "gold"},   {"Heart Sticker", "red"},   {"Flower Sticker", "pink"},  {"Cloud Sticker", "white"},
      {"Crown Sticker", "gold"},  {"Sun Sticker", "yellow"},  {"Sparkle Sticker", "gold"}, {"Whistle", "gold"},
      {"Basic Seed", "cream"},    {"Nutty Seed", "brown"},    {"Rainbow", ""},             {"Mealworm", "peach"},
      {"Pancake", "amber"},       {"Pretzel", "brown"},
      {"Ruby", "red"},            {"Cherry", "red"},          {"Strawberry", "red"},       {"Ladybird", "red"},
      {"Watermelon", "red"},      {"Valentine", "red"},       {"Berry", "red"},            {"Rose", "pink"},
      {"Rosy", "pink"},           {"Petal", "pink"},          {"Cupcake", "pink"},         {"Sunset", "orange"},
      {"Carrot", "orange"},       {"Mango", "orange"},        {"Pumpkin", "orange"},       {"Lava", "orange"},
      {"Peach", "peach"},         {"Coral", "coral"},         {"Lemon", "yellow"},         {"Lemonade", "yellow"},
      {"Sunny", "yellow"},        {"Sun", "yellow"},          {"Sunflower", "yellow"},     {"Banana", "yellow"},
      {"Cheese", "yellow"},       {"Straw", "yellow"},        {"Honey", "amber"},          {"Gold", "gold"},
      {"Golden", "gold"},         {"Forest", "green"},        {"Leaf", "green"},           {"Kiwi", "green"},
      {"Clover", "green"},        {"Four-Leaf", "green"},     {"Shamrock", "green"},       {"Mossy", "green"},
      {"Leprechaun", "green"},    {"Bamboo", "green"},        {"Frog", "green"},           {"Holly", "green"},
      {"Mint", "mint"},           {"Blue", "blue"},           {"Blueberries", "blue"},     {"Ocean", "blue"},
      {"Sky", "sky"},             {"Midnight", "navy"},       {"Lilac", "lilac"},          {"Wisteria", "lilac"},
      {"Plum", "purple"},         {"Grape", "purple"},        {"Cocoa", "cocoa"},          {"Chocolate", "cocoa"},
      {"Raisins", "cocoa"},       {"Cinnamon", "brown"},      {"Acorn", "brown"},          {"Coconut", "brown"},
      {"Gingerbread", "brown"},   {"Wooden", "brown"},        {"Peanut", "brown"},         {"Almond", "brown"},
      {"Snowy", "white"},         {"Snow", "white"},          {"Cloud", "white"},          {"Pearl", "white"},
      {"Sugar", "white"},         {"Cream", "white"},         {"Rice", "white"},           {"Ghost", "white"},
      {"Snowman", "white"},       {"Ice", "white"},           {"Silver", "silver"},
      {"Horseshoe", "silver"},    {"Harp", "gold"},           {"Christmas", "green"},
  };
  return k;
}

// Hat kinds by a word of the name, first match wins; the place decides for the rest.
const Kinds& hat_kinds() {
  // Order matters here. "Bow Tie" stands above "Bow", "Flower Crown" above "Crown" and "Cat Ears"
  // above "Ears", since the shorter word would otherwise catch the name first. "Hat" is last as
  // the catch-all: "Straw Hat" matches nothing before it and becomes brim, while "Witch Hat" stops
  // at "Witch". A new row for some kind of hat has to go above "Hat".
  static const Kinds k = {
      {"Nurse Cap", "nurse"}, {"Police Cap", "police"}, {"Firefighter Helmet", "firehelmet"}, {"Sushi", "sushi"},
      {"Toast", "toast"},    {"Headlamp", "headlamp"}, {"Egg Shell", "eggshell"},
      {"Top Hat", "tophat"}, {"Topper", "tophat"},   {"Bowler", "bowler"},  {"Fez", "fez"},
      {"Party Hat", "cone"}, {"Witch", "witch"},     {"Wizard", "cone"},    {"Elf", "cone"},
      {"Jester", "cone"},    {"Santa", "santa"},      {"Chef", "toque"},     {"Beanie Doll", "doll"},
      {"Doll", "doll"},      {"Beanie", "beanie"},   {"Bobble", "beanie"},  {"Pom-pom", "beanie"},
      {"Bonnet", "beanie"},  {"Hood", "beanie"},     {"Earmuffs", "muffs"}, {"Flower Crown", "flowers"},
      {"Halo", "halo"},      {"Crown", "crown"},     {"Tiara", "crown"},    {"Bow Tie", "bow"},
      {"Bow", "bow"},        {"Clip", "bow"},        {"Ribbon", "bow"},     {"Graduation Cap", "board"},
      {"Propeller", "propeller"}, {"Helicopter", "propeller"}, {"Cap", "cap"}, {"Visor", "cap"},
      {"Beret", "beret"},    {"Shanter", "beret"},   {"Viking", "viking"},  {"Helmet", "helmet"},
      {"Hard Hat", "helmet"}, {"Garland", "flowers"}, {"Wreath", "flowers"}, {"Lei", "flowers"},
      {"Daisy Chain", "flowers"}, {"Cat Ears", "catears"}, {"Ears", "ears"}, {"Antlers", "antlers"},
      {"Unicorn Horn", "horn"}, {"Horns", "horns"},  {"Horn", "horn"},      {"Antenna", "antennae"},
      {"Antennae", "antennae"}, {"Feather Band", "feather"}, {"Headband", "band"}, {"Band", "band"},     {"Sunglasses", "shades"},
      {"Heart Glasses", "heartglasses"}, {"Love Glasses", "heartglasses"}, {"Glasses", "glasses"},
      {"Goggles", "goggles"}, {"Snorkel", "goggles"}, {"Monocle", "monocle"}, {"Mask", "mask"},
      {"Clown Nose", "nose"}, {"Bell Collar", "bellcollar"}, {"Scarf", "scarf"}, {"Collar", "scarf"},
      {"Tie", "scarf"},      {"Bandana", "scarf"},   {"Pearl", "pearls"},   {"Necklace", "pearls"},
      {"Chain", "pearls"},   {"Boa", "boa"},         {"Mane", "mane"},       {"Sweatband", "band"},
      {"Headdress", "feather"}, {"Feather", "feather"}, {"Headphones", "headphones"},
      {"Warmers", "muffs"},  {"Wings", "wings"},     {"Rainbow Wig", "rainbowwig"}, {"Rainbow Hat", "rainbowhat"}, {"Wig", "shell"},      {"Star", "star"},
      {"Umbrella", "umbrella"}, {"Mortarboard", "board"}, {"Cheese", "wedge"}, {"Peel", "peel"}, {"Slice", "slice"},
      {"Shark Fin", "fin"},  {"Fin", "fin"},         {"Shell", "shell"},    {"Lid", "shell"},
      {"Ghost", "ghost"},    {"Turban", "shell"},    {"Bun", "shell"},      {"Pirate", "tricorn"},
      {"Pumpkin Hat", "pumpkin"}, {"Heart Hat", "hearthat"}, {"Leprechaun", "leprechaun"}, {"Frog Hat", "frog"},
      {"Ladybird Hat", "ladybird"}, {"Cupcake Hat", "cupcake"}, {"Cowboy Hat", "cowboy"}, {"Pineapple Hat", "pineapple"},
      {"Teacup Hat", "teacup"}, {"Ice Cream Hat", "icecream"}, {"Carrot Hat", "carrot"}, {"Sailor Hat", "sailor"},
      {"Fruit Hat", "fruit"},
      {"Sombrero", "brim"},  {"Hat", "brim"},
  };
  return k;
}

// Whether `part` stands in the name as whole words ("Boa" is not in "Boat").
bool contains(const std::string& s, std::string_view part) {
  // A hyphen bounds a word just as a space does, so "Leaf" is found in "Four-Leaf". Other
  // characters, an apostrophe among them, belong to the word.
  auto edge = [](char ch) { return ch == ' ' || ch == '-'; };
  // A hit inside a longer word does not end the search. For "Boa" in "Boat Boa" the hit at 0 fails
  // because a "t" follows, and the next one at 5 ends at the end of the name and counts.
  for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) {
    const size_t end = at + part.size();
    // The tests for 0 and for the full size come before the indexing, so no character outside the
    // name is read. A plural is a different word: "Horn" is not found in "Horns", which is why
    // both have rows.
    if ((at == 0 || edge(s[at - 1])) && (end == s.size() || edge(s[end]))) return true;
  }
  return false;
}

// Where `part` first stands in the name as whole words; npos when nowhere.
size_t first_at(const std::string& s, std::string_view part) {
  // The same word rule as in contains, which has its own copy of it. A change to one has to be
  // made in the other, or colours and families would disagree on what a word is.
  auto edge = [](char ch) { return ch == ' ' || ch == '-'; };
  for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) {
    const size_t end = at + part.size();
    if ((at == 0 || edge(s[at - 1])) && (end == s.size() || edge(s[end]))) return at;
  }
  return std::string::npos;
}

}  // namespace

std::string stance_word(const std::string& stance) {
  std::string out;
  // tolower is undefined for a negative char, so each byte goes through unsigned char first.
  // Digits and other signs pass unchanged.
  for (char ch : stance) out += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

// The stance is tested before the name's words. Every path of the "Peck" branch returns, so the
// phrase and head tables serve the other stances only: a name ending in " Pot" is food with "Peck"
// and a pot otherwise.
std::string toy_picture_family(const std::string& name, const std::string& stance) {
  // A toy birds peck at is a dish of seeds, a basket, or food on a plate.
  if (stance == "Peck") {
    // These tails need no space before them, so the name may be the tail alone ("Cauldron") or
    // have words in front of it.
    if (ends_with(name, "Cheese Wheel")) return "cheese";
    if (ends_with(name, "Cauldron")) return "cauldron";
    if (ends_with(name, "Gingerbread House")) return "gingerbread";
    if (ends_with(name, "Chocolate Box")) return "chocolates";
    // Food that is a thing of its own: a whole apple, a cake, a pizza, a cart of ice cream.
    static const Kinds foods = {{"Big Apple", "apple"},      {"Birthday Cake", "bdaycake"}, {"Pizza Box", "pizza"},
                                {"Ice Cream Cart", "icecart"}, {"Cake Stand", "cakestand"}, {"Donut Tower", "donuts"}};
    // These go before the plain endings below, and before the fallback that would call them all
    // food. Only the end of the name counts, so "Pizza Box" matches with words in front but not
    // with words after it.
    for (const auto& [food, family] : foods)
      if (ends_with(name, food)) return family;
    // The added space makes the head a whole last word, so the name needs at least one word before
    // it: "Seed Dish" is a dish.
    for (const char* head : {"Dish", "Bowl", "Post"})
      if (ends_with(name, std::string(" ") + head)) return "dish";
    // The fallback for pecked toys is never empty, so such a toy gets a family whatever its name
    // is.
    return ends_with(name, " Basket") ? "basket" : "food";
  }
  // A phrase may stand anywhere in the name, unlike a head, so "Top Hat Stand" is caught here as
  // hatstand before its last word "Stand" could make it a perch.
  for (const auto& [phrase, family] : toy_phrases())
    if (contains(name, phrase)) return family;
  // The space keeps a head from matching the tail of a longer word, and the equality covers a name
  // of one word, such as "Trampoline", which has no space in front. A hyphen does not separate a
  // head here, though it does in contains.
  for (const auto& [head, family] : toy_heads())
    if (ends_with(name, std::string(" ") + head) || name == head) return family;
  return "";
}

std::string treat_picture_family(const std::string& name) {
  // The first row found in the name wins, wherever the word stands: "Strawberry Cupcake" is a
  // cupcake because that row comes before "Strawberry".
  for (const auto& [word, family] : treat_kinds())
    if (contains(name, word)) return family;
  return "";
}

std::string misc_picture_family(const std::string& name) {
  for (const auto& [word, family] : misc_kinds())
    if (contains(name, word)) return family;
  return "";
}

std::string picture_colour(const std::string& name) {
  // The colour word that comes first in the name names the colour ("Mint Sun Visor" is mint);
  // of words starting at the same place the longer phrase wins.
  size_t best_at = std::string::npos, best_len = 0;
  // Stays empty when no row matches, and is also empty when a row with an empty colour wins. The
  // caller gets the same answer for both.
  std::string best;
  for (const auto& [word, colour] : colour_words()) {
    const std::string_view w = word;  // looked up as it stands, no copy made
    // best_at starts at npos, the largest size_t, so the first real hit is always earlier and is
    // taken. A word that isn't in the name also gives npos, which is why that is ruled out before
    // the positions are compared.
    const size_t at = first_at(name, w);
    const size_t len = w.size();
    // Keeps the earliest start and, on a tie, the longer word. In "Silver Star Sticker" the row
    // "Star Sticker" first sets gold at 7, then "Silver" at 0 replaces it with silver. In "Pumpkin
    // Seeds" the phrase of 13 letters holds position 0, and "Pumpkin" with 7 is passed over.
    if (at == std::string::npos || at > best_at || (at == best_at && len <= best_len)) continue;
    best_at = at, best_len = len, best = colour;
  }
  return best;
}

std::string hat_picture_family(const std::string& name, const std::string& place) {
  // The name goes before the place, so a hat with a known word keeps that family wherever it is
  // worn. "Star Scarf" is a scarf, since the row "Scarf" stands above "Star".
  for (const auto& [word, family] : hat_kinds())
    if (contains(name, word)) return family;
  // What is worn over the eyes or round the neck is glasses or a scarf by kind.
  if (place == "Eyes") return "glasses";
  if (place == "Neck") return "scarf";
  // A hat worn elsewhere whose name holds no known word has no family, so the caller has to expect
  // an empty string.
  return "";
}

// Gives at most one motif: the first row of the motif table found in the name settles the answer,
// even when that answer is nothing. The family passed in should be the one hat_picture_family gave
// for the same name and place.
std::string hat_picture_motif(const std::string& name, const std::string& family, const std::string& place) {
  // Nothing is added to what is worn over the eyes.
  if (place == "Eyes") return "";
  // Words of the name that ask for a picture on the hat, and the families that are that picture already.
  static const Kinds motifs = {
      {"Heart", "heart"},   {"Valentine", "heart"}, {"Kiss", "heart"},      {"Star", "star"},
      {"Starry", "star"},   {"Moon", "moon"},       {"Snowflake", "snowflake"}, {"Skull", "skull"},
      {"Clover", "clover"}, {"Shamrock", "clover"}, {"Petal", "flower"},    {"Daisy", "flower"},
      {"Cloud", "cloud"},   {"Holly", "holly"},     {"Coin", "coin"},       {"Kitty", "kitty"},
      {"Fox", "fox"},       {"Bunny Hood", "bunny"}, {"Panda", "panda"},    {"Dino", "dino"},
  };
  // Pairs of a family and the motif its picture already shows. "Daisy Chain" has the family
  // flowers and asks for flower, so nothing more is added to it.
  static const Kinds shown = {{"hearthat", "heart"}, {"heartglasses", "heart"}, {"star", "star"},
                              {"flowers", "flower"}, {"ears", "bunny"}, {"catears", "kitty"}};
  // Each row that matches leads to a return, so later words are not tried. A name with both
  // "Heart" and "Star" gets the heart, or nothing when its family already shows one. "Starry"
  // needs its own row because "Star" isn't a whole word in it.
  for (const auto& [word, motif] : motifs) {
    if (!contains(name, word)) continue;
    // The motif is made a std::string for this test because both sides are char pointers, and
    // comparing those would compare addresses and not letters.
    for (const auto& [f, m] : shown)
      if (family == f && std::string(motif) == m) return "";
    // Ears and spikes stand on a head only.
    const std::string animal = motif;
    // With the place "Neck", "Kitty Scarf" gets nothing, while "Star Scarf" still gets its star. A
    // new animal motif has to be named in this test too, or it would also appear on things worn
    // round the neck.
    if (place != "Head" && (animal == "kitty" || animal == "fox" || animal == "bunny" || animal == "panda" || animal == "dino"))
      return "";
    return motif;
  }
  return "";
}

}  // namespace game
