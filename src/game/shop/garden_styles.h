#pragma once
// The garden styles table `gardenArea` [style id, column], which the stores
// sell from and the garden lays out; its column numbers are in
// game/item_columns.h.
#include "game/item_columns.h"

namespace game {

// One garden style of the catalogue.
struct GardenEntry {
  int id;
  const char* name;
  int price;
  int shiny;
  int rare;
  int start_owned;   // owned by a new player
  const char* desc;
};

// The highest style id a saved `gardenID` or `borderID` may name: the last
// style with a layout (a value above it, or below 1, is refused and the
// start value 1 stays).
long long garden_style_top();

// Styles 1 to 12, in id order.
const GardenEntry* garden_entries(int* count);

// Builds `gardenArea`: row 0 the template, rows 1 to 12 the styles, then the
// trailing rows that no menu lists. Style 1 is owned and in use.
void scp_gardendb();

// Rebuilds the garden styles menu's list `gardenInv` from the styles table.
void scp_reset_inv_garden();
// Appends the listed styles (every style with a layout, in id order).
void scp_garden_order();

}  // namespace game
