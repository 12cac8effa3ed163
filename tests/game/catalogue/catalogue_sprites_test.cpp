// Every image a catalogue table names is one the art serves: the screens draw
// items, plates, backdrops, garden styles, badges, eggs and shopkeepers by
// these names.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "art/art.h"
#include "engine/sprites.h"
#include "game/catalogue/start_data.h"
#include "game/globals.h"
#include "support/harness.h"

using game::global;

TEST(CatalogueSprites, EveryNamedImageResolves) {
  test::Harness h;
  art::register_all();
  game::scp_load_start_data();
  const std::pair<const char*, const eng::Table*> tables[] = {
      {"bird", &global.bird},           {"itemToys", &global.itemToys},     {"itemGifts", &global.itemGifts},
      {"itemHats", &global.itemHats},   {"itemMisc", &global.itemMisc},     {"gardenArea", &global.gardenArea},
      {"itemBadges", &global.itemBadges}, {"npc", &global.npc},           {"babyBirdData", &global.babyBirdData},
  };
  for (const auto& [name, table] : tables) {
    SCOPED_TRACE(name);
    // Image columns are found by their content, so a column added later is walked too.
    std::map<int, int> named_per_column;
    for (int r = 0; r < table->height(); ++r)
      for (int c = 0; c < table->length(r); ++c) {
        const std::string& cell = table->str(r, c);
        if (cell.rfind("spr_", 0) != 0) continue;
        ++named_per_column[c];
        EXPECT_NE(eng::sprites().info(cell), nullptr) << "row " << r << " column " << c << ": " << cell;
      }
    EXPECT_FALSE(named_per_column.empty());
    for (const auto& [col, count] : named_per_column) {
      // Every row of an image column names an image (rows 1 on at least).
      EXPECT_GE(count, table->height() - 1) << "column " << col;
      // And the last row's image paints something.
      const std::string& last = table->str(table->height() - 1, col);
      const eng::Pixels* px = eng::sprites().pixels(last, 0);
      ASSERT_NE(px, nullptr) << last;
      bool drawn = false;
      for (size_t i = 3; i < px->rgba.size() && !drawn; i += 4) drawn = px->rgba[i] != 0;
      EXPECT_TRUE(drawn) << last;
    }
  }
  eng::sprites().flush_pixels();
}
