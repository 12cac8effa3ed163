// The builders of the four item catalogues and their description lookups.
#include "game/shop/item_catalogue.h"

#include <cmath>
#include <string>

#include "game/catalogue/start_data.h"
#include "game/frame/log.h"
#include "game/globals.h"
#include "game/item_columns.h"
#include "game/shop/item_pictures.h"

namespace game {

namespace {

// Joins the two with no separator of its own, so the family has to end in its underscore:
// "spr_misc_" and 7 give "spr_misc_7".
std::string sprite(const char* family, int id) { return std::string(family) + std::to_string(id); }

// A picture named by its kind: PREFIX KIND ["_" COLOUR] "_" ID (the kind may carry more words),
// with the colour the item's name names, if any.
// `colour` is picture_colour(name), worked out once for an item's pictures.
std::string pictured(const char* prefix, const std::string& kind, int id, const std::string& colour) {
  // With prefix "spr_treat_", kind "cookie" and id 5, the colour "red" gives
  // "spr_treat_cookie_red_5" and an empty colour gives "spr_treat_cookie_5". The underscore
  // travels with the colour, so leaving the colour out leaves no double one.
  return std::string(prefix) + kind + (colour.empty() ? "" : "_" + colour) + "_" + std::to_string(id);
}

// Relies on the entries' ids running from 1 with no gap. Three entries make four slots, and ids 1
// to 3 fill slots 1 to 3 after the placeholder. The write is not bounds-checked, so an id above
// the entry count would land outside the vector.
template <typename Entry>
void fill_descriptions(const std::vector<Entry>& entries, std::vector<std::string>& out) {
  // Replaces whatever the caller's vector held, so the same vector can be filled again.
  out.assign(entries.size() + 1, std::string());
  out[0] = "Description";
  for (const Entry& e : entries) out[static_cast<size_t>(e.id)] = e.desc;
}

// `fill` is one of the scp_*_desc functions below. The whole table is built for a single lookup
// and dropped on return, so the result is a copy.
template <typename Fill>
std::string description_of(Fill fill, int id) {
  std::vector<std::string> table;
  fill(table);
  // Id 0 passes and yields the placeholder's "Description"; with three entries, id 3 is the last
  // accepted and 4 returns "".
  if (id < 0 || static_cast<size_t>(id) >= table.size()) return "";
  return table[static_cast<size_t>(id)];
}

}  // namespace

// The type is tested before the number is read, so a text price is refused even if it spells a
// number. NaN and the infinities fail, and so does 12.5, which differs from its floor; 0 and
// 999999 both pass.
bool catalogue_price_ok(const eng::Value& price) {
  if (!price.is_real()) return false;
  const double p = price.real();
  return std::isfinite(p) && p >= 0 && p <= 999999 && p == std::floor(p);
}

// Refused cells end up holding text, which is not a sound price either, so a second run over the
// same table would log and count them again.
int scp_check_catalogue_prices(eng::Table& t, int price_col, int name_col, const std::string& kind) {
  int refused = 0;
  for (int r = 1; r < t.height(); ++r) {
    const eng::Value& p = t.get(r, price_col);
    if (catalogue_price_ok(p)) continue;
    // Copied out before the cell is overwritten below. The quotes tell a text "50" from the number
    // 50 in the log.
    const std::string shown = p.is_text() ? "\"" + p.text() + "\"" : p.to_string();
    scp_log("item catalogue: " + kind + " " + std::to_string(r) + " (" + t.get(r, name_col).to_string() +
            "): price " + shown + " refused, not for sale");
    t.set(r, price_col, kNotForSale);
    ++refused;
  }
  return refused;
}

// Clears the table first, so the owned, quantity and in-use columns fall back to 0. Saved values
// therefore have to be written after this runs, not before.
void scp_itemdb_toys() {
  eng::Table& t = global.itemToys;
  t.clear();
  // Row 0: the placeholder that an empty slot shows.
  const eng::Value row0[TOY_COLUMNS] = {"No Item", 0, "spr_item_placeholder", 0, "Description", 0, 0, 0,
                                        "Normal", "spr_item_placeholder", "spr_item_placeholder",
                                        0, 0, 0, 0, 0, 0, 0, "All"};
  // The placeholder array is positional: its entry c goes to column c. If the column constants are
  // reordered or extended, the array must change with them.
  for (int c = 0; c < TOY_COLUMNS; ++c) t.set(0, c, row0[c]);
  for (const ToyEntry& e : toy_entries()) {
    // The id is the row number, so a toy is found by indexing the table directly with its id.
    const int r = e.id;
    // The picture shows what the name names, and its seat is where the bird sits.
    const std::string look = toy_picture_family(e.name, e.stance) + "_" + stance_word(e.stance);
    const std::string colour = picture_colour(e.name);
    t.set(r, TOY_NAME, e.name);
    t.set(r, TOY_PRICE, e.price);
    t.set(r, TOY_SPRITE_UI, pictured("spr_toy_ui_", look, r, colour));
    t.set(r, TOY_OWNED, 0);
    // Every row gets the same filler here; the real text comes from scp_toys_desc_get.
    t.set(r, TOY_DESCRIPTION, "Description");
    t.set(r, TOY_SHINY, e.shiny);
    t.set(r, TOY_QUANTITY, 0);
    t.set(r, TOY_ID, r);
    t.set(r, TOY_STANCE, e.stance);
    t.set(r, TOY_SPRITE_BACK, pictured("spr_toy_back_", look, r, colour));
    t.set(r, TOY_SPRITE_FRONT, pictured("spr_toy_front_", look, r, colour));
    t.set(r, TOY_BIRD_X, e.bird_x);
    t.set(r, TOY_BIRD_Y, e.bird_y);
    t.set(r, TOY_X, e.toy_x);
    t.set(r, TOY_Y, e.toy_y);
    t.set(r, TOY_IN_USE, 0);
    t.set(r, TOY_SPECIAL, e.special);
    t.set(r, TOY_NEW, e.is_new);
    t.set(r, TOY_TYPE, e.type);
  }
  // Runs once all rows are in, since it walks the table and reads each name for the log.
  scp_check_catalogue_prices(t, TOY_PRICE, TOY_NAME, "toy");
}

void scp_itemdb_gifts() {
  eng::Table& t = global.itemGifts;
  t.clear();
  const eng::Value row0[TREAT_COLUMNS] = {"No Item", 0, "spr_item_placeholder", 0, "Description", 0, 0, 0, 0, 0, 0};
  for (int c = 0; c < TREAT_COLUMNS; ++c) t.set(0, c, row0[c]);
  for (const TreatEntry& e : treat_entries()) {
    const int r = e.id;
    t.set(r, TREAT_NAME, e.name);
    t.set(r, TREAT_PRICE, e.price);
    t.set(r, TREAT_SPRITE, pictured("spr_treat_", treat_picture_family(e.name), r, picture_colour(e.name)));
    t.set(r, TREAT_OWNED, 0);
    t.set(r, TREAT_DESCRIPTION, "Description");
    t.set(r, TREAT_SHINY, e.shiny);
    t.set(r, TREAT_QUANTITY, 0);
    t.set(r, TREAT_ID, r);
    t.set(r, TREAT_SPECIAL, e.special);
    t.set(r, TREAT_SELL_PRICE, e.sell);
    t.set(r, TREAT_RARE, e.rare);
  }
  // Covers the buying price only; the sell price column is stored as the entry gives it.
  scp_check_catalogue_prices(t, TREAT_PRICE, TREAT_NAME, "treat");
}

void scp_itemdb_hats() {
  eng::Table& t = global.itemHats;
  t.clear();
  // Row 0 is "no hat": a bird without a hat is drawn with these pictures, so they name nothing.
  const eng::Value row0[HAT_COLUMNS] = {"No Hat", 0, "", 0, "Description", 0, 0, "", 0, 0,
                                        "Head", 0, "", 0, 0, 0, 0, 0};
  for (int c = 0; c < HAT_COLUMNS; ++c) t.set(0, c, row0[c]);
  for (const HatEntry& e : hat_entries()) {
    const int r = e.id;
    const std::string family = hat_picture_family(e.name, e.place);
    // The motif is looked up within a family, so a hat with no family gets none. Family "cap" with
    // motif "star" makes the look "cap_star", and with colour "red" and id 9 the front picture is
    // "spr_hat_front_cap_star_red_9".
    const std::string motif = family.empty() ? "" : hat_picture_motif(e.name, family, e.place);
    const std::string look = motif.empty() ? family : family + "_" + motif;
    const std::string colour = picture_colour(e.name);
    t.set(r, HAT_NAME, e.name);
    t.set(r, HAT_PRICE, e.price);
    t.set(r, HAT_SPRITE_UI, pictured("spr_hat_ui_", look, r, colour));
    t.set(r, HAT_OWNED, 0);
    t.set(r, HAT_DESCRIPTION, "Description");
    t.set(r, HAT_SHINY, e.shiny);
    t.set(r, HAT_QUANTITY, 0);
    t.set(r, HAT_SPRITE_FRONT, pictured("spr_hat_front_", look, r, colour));
    t.set(r, HAT_X, e.x);
    t.set(r, HAT_Y, e.y);
    t.set(r, HAT_PLACE, e.place);
    t.set(r, HAT_ID, r);
    t.set(r, HAT_SPRITE_BACK, pictured("spr_hat_back_", look, r, colour));
    t.set(r, HAT_SPECIAL, e.special);
    t.set(r, HAT_SELL_PRICE, e.sell);
    t.set(r, HAT_NEW, e.is_new);
    t.set(r, HAT_DOLL, e.doll);
    t.set(r, HAT_DOLL_BIRD, e.doll_bird);
  }
  scp_check_catalogue_prices(t, HAT_PRICE, HAT_NAME, "hat");
}

void scp_itemdb_misc() {
  eng::Table& t = global.itemMisc;
  t.clear();
  const eng::Value row0[MISC_COLUMNS] = {"None", 0, "spr_item_placeholder", "Description", 0, 0, 0, "Type", 0};
  for (int c = 0; c < MISC_COLUMNS; ++c) t.set(0, c, row0[c]);
  for (const MiscEntry& e : misc_entries()) {
    const int r = e.id;
    t.set(r, MISC_NAME, e.name);
    t.set(r, MISC_PRICE, e.price);
    const std::string look = misc_picture_family(e.name);
    // An item whose name yields no family falls back to its id alone, as in "spr_misc_7", and its
    // colour is then not looked up.
    t.set(r, MISC_SPRITE, look.empty() ? sprite("spr_misc_", r) : pictured("spr_misc_", look, r, picture_colour(e.name)));
    t.set(r, MISC_DESCRIPTION, "Description");
    t.set(r, MISC_SHINY, e.shiny);
    // Unlike the other three catalogues, quantity and owned start from the entry's own values, so
    // a new player can begin with some of these.
    t.set(r, MISC_QUANTITY, e.start_quantity);
    t.set(r, MISC_OWNED, e.start_owned);
    t.set(r, MISC_TYPE, e.type);
    t.set(r, MISC_ID, r);
  }
  scp_check_catalogue_prices(t, MISC_PRICE, MISC_NAME, "misc item");
}

void scp_toys_desc(std::vector<std::string>& toys_desc) { fill_descriptions(toy_entries(), toys_desc); }
void scp_gifts_desc(std::vector<std::string>& gifts_desc) { fill_descriptions(treat_entries(), gifts_desc); }
void scp_hats_desc(std::vector<std::string>& hats_desc) { fill_descriptions(hat_entries(), hats_desc); }
void scp_misc_desc(std::vector<std::string>& misc_desc) { fill_descriptions(misc_entries(), misc_desc); }

// Each of these four lookups rebuilds its full table per call; code that needs many descriptions
// does less work by filling one vector with the matching scp_*_desc function.
std::string scp_toys_desc_get(int id) { return description_of(scp_toys_desc, id); }
std::string scp_gifts_desc_get(int id) { return description_of(scp_gifts_desc, id); }
std::string scp_hats_desc_get(int id) { return description_of(scp_hats_desc, id); }
std::string scp_misc_desc_get(int id) { return description_of(scp_misc_desc, id); }

namespace {
// The load's steps 8 to 12 build the item tables.
[[maybe_unused]] const bool kStartTables =
    register_start_builder(StartTable::kMiscItems, [](StartLoadFields&) { scp_itemdb_misc(); }) &&
    register_start_builder(StartTable::kToys, [](StartLoadFields&) { scp_itemdb_toys(); }) &&
    register_start_builder(StartTable::kGifts, [](StartLoadFields&) { scp_itemdb_gifts(); }) &&
    register_start_builder(StartTable::kHats, [](StartLoadFields&) { scp_itemdb_hats(); });
}  // namespace

}  // namespace game
