// The garden styles table.
#include <gtest/gtest.h>

#include "game/garden/garden_styles.h"
#include "game/globals.h"

using namespace game;

TEST(GardenStyles, TableHoldsTwelveStylesAndTrailingRowsWithoutPlayerState) {
  global = Globals{};
  scp_gardendb();
  const eng::Table& g = global.gardenArea;
  ASSERT_EQ(g.height(), 1 + GARDEN_STYLES + GARDEN_TRAILING_ROWS);
  int in_use = 0;
  for (int r = 0; r < g.height(); ++r) {
    EXPECT_EQ(g.length(r), GARDEN_COLUMNS) << r;
    EXPECT_EQ(g.num(r, GARDEN_ID), r) << r;
    in_use += g.num(r, GARDEN_IN_USE) == 1;
  }
  EXPECT_EQ(in_use, 1);
  EXPECT_EQ(g.num(1, GARDEN_OWNED), 1);
  EXPECT_EQ(g.num(1, GARDEN_IN_USE), 1);
  // The seasonal sets grant styles 5, 6, 8 and 9; none is owned at first.
  for (int s : {5, 6, 8, 9}) {
    EXPECT_EQ(g.num(s, GARDEN_OWNED), 0);
    EXPECT_FALSE(g.str(s, GARDEN_NAME).empty());
  }
  // The garden file's last three rows are never read back: they must hold nothing a player can gain.
  for (int r = g.height() - GARDEN_TRAILING_ROWS; r < g.height(); ++r) {
    EXPECT_GT(r, GARDEN_STYLES);
    EXPECT_EQ(g.num(r, GARDEN_OWNED), 0);
    EXPECT_EQ(g.num(r, GARDEN_IN_USE), 0);
    EXPECT_EQ(g.num(r, GARDEN_AVAILABLE), 0);
  }
  global = Globals{};
}
