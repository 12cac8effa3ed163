// The garden styles table.
#include "game/shop/garden_styles.h"

#include <algorithm>
#include <string>

#include "game/catalogue/start_data.h"
#include "game/globals.h"

namespace game {

namespace {

// id, name, price, shiny, rare, owned at start, description
constexpr GardenEntry kGardens[] = {
    {1, "Meadow Garden", 0, 0, 0, 1, "A sunny lawn with clover and a crooked old fence. Every garden starts here."},
    {2, "Seaside Garden", 2500, 0, 0, 0, "Warm sand, shells and a salty breeze that birds adore."},
    {3, "Forest Glade", 3000, 0, 0, 0, "Tall pines and soft moss, with dappled light on the ground."},
    {4, "Blossom Park", 40, 1, 0, 0, "Pink petals drift down from the cherry trees all day long."},
    {5, "Spooky Garden", 300, 1, 1, 0, "Pumpkins glow and friendly bats flutter under a purple moon."},
    {6, "Jolly Garden", 300, 1, 1, 0, "Snow-dusted hedges and twinkling lights for the coldest nights."},
    {7, "Mountain Lake", 5000, 0, 0, 0, "A still lake beneath snowy peaks, perfect for quiet visitors."},
    {8, "Lovely Garden", 300, 1, 1, 0, "Heart-shaped hedges and roses in every shade of pink."},
    {9, "Lucky Garden", 300, 1, 1, 0, "Clover fields and rainbows, with a pot of gold somewhere nearby."},
    {10, "Autumn Grove", 4000, 0, 0, 0, "Crunchy leaves in red and gold, and the smell of warm cider."},
    {11, "Desert Oasis", 60, 1, 0, 0, "A cool spring among palms, where the sunsets last for ages."},
    {12, "Starry Night", 80, 1, 1, 0, "A moonlit garden under a sky full of twinkling stars."},
};

}  // namespace

// The table also holds the trailing rows above the last style, so the cap keeps their ids from
// passing as valid ones. A table with fewer rows gives its own lower top.
long long garden_style_top() {
  const long long top = top_row(global.gardenArea);
  return top < GARDEN_STYLES ? top : GARDEN_STYLES;
}

// The array lives as long as the program, so the pointer stays valid. `count` is written without a
// check and must not be null.
const GardenEntry* garden_entries(int* count) {
  *count = static_cast<int>(sizeof kGardens / sizeof kGardens[0]);
  return kGardens;
}

// Clears the table and writes the start values, so ownership and the style in use are reset too;
// saved values have to be applied after this.
void scp_gardendb() {
  eng::Table& t = global.gardenArea;
  t.clear();
  // Row 0: a template no screen shows.
  const eng::Value row0[GARDEN_COLUMNS] = {"Test", 0, 0, 0, "spr_garden_bg_1", "spr_garden_thumb_1",
                                           "Description", 0, 0, 0, 0};
  for (int c = 0; c < GARDEN_COLUMNS; ++c) t.set(0, c, row0[c]);
  for (const GardenEntry& g : kGardens) {
    // The id is also the row number, so ids must be unique and follow on from 1: a repeated id
    // would overwrite the earlier style's row.
    const int r = g.id;
    t.set(r, GARDEN_NAME, g.name);
    t.set(r, GARDEN_OWNED, g.start_owned);
    t.set(r, GARDEN_IN_USE, r == 1 ? 1 : 0);
    t.set(r, GARDEN_PRICE, g.price);
    // Both sprite names come from the id, so style 7 needs "spr_garden_bg_7" and
    // "spr_garden_thumb_7".
    t.set(r, GARDEN_BACKDROP, "spr_garden_bg_" + std::to_string(r));
    t.set(r, GARDEN_THUMB, "spr_garden_thumb_" + std::to_string(r));
    t.set(r, GARDEN_DESCRIPTION, g.desc);
    t.set(r, GARDEN_ID, r);
    t.set(r, GARDEN_AVAILABLE, g.start_owned);
    t.set(r, GARDEN_SHINY, g.shiny);
    t.set(r, GARDEN_RARE, g.rare);
  }
  // Trailing rows: styles still being planted. They are never owned, used or
  // listed, so the garden file skipping its last three rows loses nothing.
  for (int k = 1; k <= GARDEN_TRAILING_ROWS; ++k) {
    const int r = GARDEN_STYLES + k;
    const eng::Value row[GARDEN_COLUMNS] = {"Coming Soon", 0, 0, 0, "spr_garden_bg_1", "spr_garden_thumb_soon",
                                            "A new garden is growing here.", r, 0, 0, 0};
    for (int c = 0; c < GARDEN_COLUMNS; ++c) t.set(r, c, row[c]);
  }
}

void scp_garden_order() {
  // Every style with a layout, in id order; the trailing rows are not offered.
  eng::Table& inv = global.gardenInv;
  // Height counts row 0, so the last row is height - 1. With only the template present this gives
  // 0 and the loop adds nothing.
  const int last = std::min(global.gardenArea.height() - 1, GARDEN_STYLES);
  for (int r = 1; r <= last; ++r) {
    // The height is read again on each pass because the write below adds a row. Only the id is
    // stored, and calling this twice without a reset lists each style twice.
    const int row = inv.height();
    inv.set(row, GARDEN_ID, global.gardenArea.get(r, GARDEN_ID));
  }
}

void scp_reset_inv_garden() {
  eng::Table& inv = global.gardenInv;
  inv.clear();
  const eng::Value row0[10] = {"Test", 0, 0, 0, "spr_item_placeholder", 0, "Description", 0, 1, 0};
  for (int c = 0; c < 10; ++c) inv.set(0, c, row0[c]);
  // Row 0 must exist by now, or the first style would land in it.
  scp_garden_order();
  // Taken after the fill and counting row 0, so 12 listed styles give 13.
  global.invGardenHeight = inv.height();
}

namespace {
// The initialiser registers the builder while the program starts up; the constant itself is only
// there to make that happen.
[[maybe_unused]] const bool kStartTable =
    register_start_builder(StartTable::kGardenStyles, [](StartLoadFields&) { scp_gardendb(); });
}  // namespace

}  // namespace game
