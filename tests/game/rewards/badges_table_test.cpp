// The badge table.
#include <gtest/gtest.h>

#include <set>

#include "game/globals.h"
#include "game/rewards/badges_table.h"

using namespace game;

TEST(BadgesTable, TwentyFourUnearnedBadgesWithNamesIconsAndDescriptions) {
  global = Globals{};
  scp_badges_db();
  const eng::Table& t = global.itemBadges;
  ASSERT_EQ(t.height(), 25);
  std::set<std::string> names;
  for (int r = 0; r < t.height(); ++r) {
    EXPECT_EQ(t.length(r), BADGE_COLUMNS);
    EXPECT_EQ(t.num(r, BADGE_ID), r);
    EXPECT_EQ(t.num(r, BADGE_STATE), 0);
    // Row 0 is held to the same width, numbering and zero state, but not to texts, so 25 rows give
    // 24 badges.
    if (r == 0) continue;
    // insert gives false for a name already in the set, so a duplicate fails here.
    EXPECT_TRUE(names.insert(t.str(r, BADGE_NAME)).second) << r;
    EXPECT_FALSE(t.str(r, BADGE_ICON).empty());
    EXPECT_FALSE(t.str(r, BADGE_DESCRIPTION).empty());
  }
  global = Globals{};
}
