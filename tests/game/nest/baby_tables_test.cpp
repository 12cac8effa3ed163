// The baby tables and the nest's load.
#include <gtest/gtest.h>

#include <set>

#include "engine/log.h"
#include "engine/map.h"
#include "engine/protected_file.h"
#include "game/globals.h"
#include "game/nest/baby_tables.h"
#include "support/harness.h"

using namespace game;

// Checks the rows that the baby table builders put into global, and that a load with no save files
// changes nothing. Babies count from 1 to BABY_COUNT, so each table has one row more, row 0. The
// table tests reset global before and after themselves to keep their rows from other tests.
TEST(BabyTables, EachBabyGrowsIntoADifferentNestBird) {
  global = Globals{};
  scp_baby_bird_data();
  std::set<int> adults;
  ASSERT_EQ(global.babyBirdData.height(), BABY_COUNT + 1);
  for (int b = 1; b <= BABY_COUNT; ++b) {
    const int a = static_cast<int>(global.babyBirdData.num(b, BABY_ADULT_BIRD));
    EXPECT_TRUE((a >= 113 && a <= 120) || (a >= 133 && a <= 136)) << b;
    adults.insert(a);
  }
  // The set drops duplicates, so a size of 12 means that the babies fill all 8 + 4 ids of the two
  // ranges.
  EXPECT_EQ(adults.size(), 12u);
  global = Globals{};
}

TEST(BabyTables, NewPlayersBabiesStartFresh) {
  global = Globals{};
  scp_baby_bird_data_user();
  const eng::Table& u = global.babyBirdDataUser;
  ASSERT_EQ(u.height(), BABY_COUNT + 1);
  for (int c = 0; c < BABY_USER_COLUMNS; ++c) EXPECT_EQ(u.num(0, c), 0);
  for (int b = 1; b <= BABY_COUNT; ++b) {
    EXPECT_EQ(u.num(b, BABY_USER_LEVEL), 0);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(u.num(b, s), 500);
    EXPECT_EQ(u.num(b, BABY_USER_COLOUR), BABY_WHITE);
    EXPECT_EQ(u.num(b, BABY_USER_LEFT), 0);
  }
  global = Globals{};
}

TEST(BabyTables, LoadWithoutFilesKeepsEverythingAndSaysSo) {
  test::Harness h;
  std::vector<std::string> lines;
  eng::set_log_watcher([&](const std::string& l) { lines.push_back(l); });
  scp_baby_bird_data_user();
  const eng::Table before = global.babyBirdDataUser;
  BabyVisitFields f;
  f.lightOn = 1;
  scp_baby_load(f);
  // The watcher holds a reference to the local lines, so it must be removed before the test
  // returns.
  eng::set_log_watcher(nullptr);
  EXPECT_EQ(global.babyBirdDataUser, before);
  EXPECT_EQ(f.lightOn, 1);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "DATA NOT FOUND: Baby Data"), lines.end());
}
