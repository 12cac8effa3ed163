// The bird table builder.
#include <string>

#include "game/catalogue/bird_catalogue.h"
#include "game/catalogue/bird_columns.h"
#include "game/globals.h"

namespace game {

namespace {

// Fills row 0 with placeholder values, so that real birds can use their id directly as the row
// number. Columns 47 to 49 are not written here or in the bird rows and keep the zero they get
// when the table is sized.
void write_template_row(eng::Table& t) {
  t.set(0, BIRD_NAME, "Blank");
  // Column 5 is left out of this run of number columns because it holds a text, set on the next
  // line.
  for (int c : {1, 2, 3, 4, 6, 7, 8}) t.set(0, c, 0);
  t.set(0, BIRD_DESCRIPTION, "Test");
  t.set(0, BIRD_PLATE, bird_plate_sprite(1));
  t.set(0, BIRD_BACKDROP, "spr_backdrop_beach");
  t.set(0, BIRD_TOWN, "Beach");
  for (int c : {12, 13, 14}) t.set(0, c, 0);
  const int toys[3] = {1, 2, 3}, treats[3] = {21, 3, 4}, hats[3] = {70, 1, 2};
  // Each found flag sits in the column right after its favourite, hence the + 1: for k = 1 the toy
  // goes to column 24 and its flag to 25.
  for (int k = 0; k < 3; ++k) {
    t.set(0, BIRD_FAV_TOYS[k], toys[k]);
    t.set(0, BIRD_FAV_TOYS[k] + 1, 0);
    t.set(0, BIRD_FAV_TREATS[k], treats[k]);
    t.set(0, BIRD_FAV_TREATS[k] + 1, 0);
    t.set(0, BIRD_FAV_HATS[k], hats[k]);
    t.set(0, BIRD_FAV_HATS[k] + 1, 0);
  }
  t.set(0, BIRD_RARITY, 1);
  t.set(0, BIRD_QUOTE, "Quote");
  t.set(0, BIRD_TYPE, "Type");
  t.set(0, BIRD_BIRTHDAY, "Sep 11");
  t.set(0, BIRD_NICKNAME, "Nickname");
  t.set(0, BIRD_LETTER, "Letter");
  t.set(0, BIRD_GIFT, 50);
  t.set(0, BIRD_CREATURE_KIND, "Pimby Bird");
  for (int c : {40, 42, 43, 44, 46, 50}) t.set(0, c, 0);
  // Full red, green and blue, 16777215, which is white.
  t.set(0, BIRD_TINT, 255 + 255 * 256 + 255 * 65536);
}

// Writes one bird into the row of the same number, so id must count from 1 and the table must
// already have its full size. Catalogue facts come from b, and the columns that play changes get
// their starting values, which overwrites any progress the row held.
void write_bird_row(eng::Table& t, int id, const BirdEntry& b) {
  t.set(id, BIRD_NAME, b.name);
  t.set(id, BIRD_MET, 0);
  // Visits start at 1 although the bird is not met yet, so a count above 0 doesn't show that the
  // player has met it; BIRD_MET does.
  t.set(id, BIRD_VISITS, 1);
  t.set(id, BIRD_FRIEND_POINTS, 0);
  t.set(id, BIRD_HAT_WORN, 0);
  t.set(id, BIRD_DESCRIPTION, "");
  t.set(id, BIRD_IN_GARDEN, 0);
  t.set(id, BIRD_TREATS_GIVEN, 0);
  t.set(id, BIRD_HATS_GIVEN, 0);
  t.set(id, BIRD_PLATE, bird_plate_sprite(b.plate));
  t.set(id, BIRD_BACKDROP, b.backdrop);
  t.set(id, BIRD_TOWN, b.town);
  t.set(id, BIRD_ID, id);
  t.set(id, BIRD_SPECIAL, 0);
  t.set(id, BIRD_IDLE_14, 0);
  // The blocks start at columns 15, 24 and 30, which are not evenly spaced, so the start comes
  // from the lookup arrays and not from k times a step. For Pip, toys 127, 51 and 151 land in
  // columns 15, 24 and 30, treats 4, 11 and 1 in 17, 26 and 32, and hats 156, 102 and 198 in 19,
  // 28 and 34.
  for (int k = 0; k < 3; ++k) {
    t.set(id, BIRD_FAV_TOYS[k], b.toys[static_cast<size_t>(k)]);
    t.set(id, BIRD_FAV_TOYS[k] + 1, 0);
    t.set(id, BIRD_FAV_TREATS[k], b.treats[static_cast<size_t>(k)]);
    t.set(id, BIRD_FAV_TREATS[k] + 1, 0);
    t.set(id, BIRD_FAV_HATS[k], b.hats[static_cast<size_t>(k)]);
    t.set(id, BIRD_FAV_HATS[k] + 1, 0);
  }
  t.set(id, BIRD_RARITY, 0);
  t.set(id, BIRD_QUOTE, "");
  t.set(id, BIRD_TYPE, b.type);
  t.set(id, BIRD_BIRTHDAY, b.birthday);
  // The nickname starts as the bird's own name, so a new row holds a text here and not the number
  // 0.
  t.set(id, BIRD_NICKNAME, b.name);
  t.set(id, BIRD_LETTER, "Letter");
  t.set(id, BIRD_GIFT, 50);
  t.set(id, BIRD_REWARD_RECEIVED, 0);
  t.set(id, BIRD_CREATURE_KIND, "Pimby Bird");
  t.set(id, BIRD_REWARD_HAT, b.reward_hat);
  // Only these birds get the three cells written. For the others the nest-only flag, the raised
  // flag and the tint stay at the zero from sizing the table, so a tint of 0 is the normal start
  // for an ordinary bird. The grey works out as 130 + 33280 + 8519680 = 8553090.
  if (b.nest_only) {
    t.set(id, BIRD_NEST_ONLY, 1);
    t.set(id, BIRD_RAISED, 0);
    t.set(id, BIRD_TINT, BIRD_GREY);
  }
  t.set(id, BIRD_SPECIAL_BEAK, 0);
  t.set(id, BIRD_IDLE_50, 0);
}

}  // namespace

// The number is joined on as it stands, with no range check: plate 2 gives "spr_name_tag_2", and a
// plate outside 1 to 9 would give a name outside the set.
std::string bird_plate_sprite(int plate) { return "spr_name_tag_" + std::to_string(plate); }

// Rebuilds the shared table in place: empty it, size it, write row 0, then one row per catalogue
// entry. Progress held in the table is lost on a call, so saved values have to be put back after
// this has run, not before.
void scp_birddb() {
  eng::Table& t = global.bird;
  // Emptying comes before sizing so that a second build can't carry old values into cells the row
  // writers skip, such as an ordinary bird's tint.
  t.clear();
  // Every cell the build leaves alone reads 0, so the table starts as zeros.
  t.resize(BIRD_ROWS, BIRD_COLUMNS);
  write_template_row(t);
  // Raised before each write, so the first entry goes to row 1 and the template in row 0 is left
  // alone. The 136th entry fills row 136, the last of the 137 rows.
  int id = 0;
  for (const BirdEntry& b : bird_entries()) {
    ++id;
    write_bird_row(t, id, b);
  }
}

}  // namespace game
