#pragma once
// The item catalogues: toys, treats, hats and misc items. Each builder writes
// its whole table into the globals (row 0 a placeholder, one row per id, the
// player's columns at their new-game values); the content lives in compiled
// tables, one item a line, in the *_data.cpp files beside this one.
#include <string>
#include <vector>

#include "engine/table.h"
#include "engine/value.h"

namespace game {

// One toy of the catalogue.
struct ToyEntry {
  int id;
  const char* name;
  int price;
  int shiny;            // 1: the price is in shiny feathers
  const char* stance;   // how a bird perches on it
  int bird_x, bird_y;   // offset of the perched bird
  int toy_x, toy_y;     // offset of the toy on its spot
  int special;          // rare
  int is_new;           // the shop's "new" mark
  const char* type;     // a bird type or "All"
  const char* desc;
};

// One treat of the catalogue.
struct TreatEntry {
  int id;
  const char* name;
  int price;
  int shiny;
  int special;
  int sell;             // sell price in normal feathers
  int rare;
  const char* desc;
};

// One hat of the catalogue.
struct HatEntry {
  int id;
  const char* name;
  int price;
  int shiny;
  const char* place;    // "Head", "Eyes" or "Neck"
  int x, y;             // offset from the bird's drawing point at rest
  int special;
  int sell;
  int is_new;
  int doll;             // 1: tinted by the colour of `doll_bird`
  int doll_bird;
  const char* desc;
};

// One misc item: a seed kind, the whistle or a sticker.
struct MiscEntry {
  int id;
  const char* name;
  int price;
  int shiny;
  const char* type;
  int start_quantity;   // what a new player holds
  int start_owned;
  const char* desc;
};

// The compiled content, in id order from id 1 with no gap.
const std::vector<ToyEntry>& toy_entries();
const std::vector<TreatEntry>& treat_entries();
const std::vector<HatEntry>& hat_entries();
const std::vector<MiscEntry>& misc_entries();

// Builders of `itemToys`, `itemGifts`, `itemHats` and `itemMisc`.
void scp_itemdb_toys();
void scp_itemdb_gifts();
void scp_itemdb_hats();
void scp_itemdb_misc();

// Whether a catalogue price is sound: a number, whole, from 0 to the wallet's
// cap (999999).
bool catalogue_price_ok(const eng::Value& price);
// What a refused price becomes: a text no store sells.
inline constexpr const char* kNotForSale = "not for sale";
// Checks the price column of a freshly built catalogue (rows 1 and up). A
// price that is not sound is refused: the cell becomes kNotForSale and the log
// says "item catalogue: <kind> <id> (<name>): price <value> refused, not for
// sale". Every builder runs it; the count refused is returned.
int scp_check_catalogue_prices(eng::Table& t, int price_col, int name_col, const std::string& kind);

// Description tables: each fills the caller's array so that entry i is the
// description of item i (entry 0 the placeholder's).
void scp_toys_desc(std::vector<std::string>& toys_desc);
void scp_gifts_desc(std::vector<std::string>& gifts_desc);
void scp_hats_desc(std::vector<std::string>& hats_desc);
void scp_misc_desc(std::vector<std::string>& misc_desc);

// The description of one item, or "" for an id the catalogue lacks.
std::string scp_toys_desc_get(int id);
std::string scp_gifts_desc_get(int id);
std::string scp_hats_desc_get(int id);
std::string scp_misc_desc_get(int id);

}  // namespace game
