// The heart rule and the friendship clamp.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/catalogue/bird_columns.h"
#include "game/catalogue/hearts.h"
#include "game/globals.h"

using namespace game;

// Checks the step from points to hearts and the changes to a bird's stored points. The first heart
// comes at 25 points and the second at 200, then one more for each further 200 up to ten: 1799
// gives nine, 1800 and 5000 give ten. Negative and NaN points give none.
TEST(Hearts, PointsGiveHeartsByTheSharedRule) {
  const std::pair<double, int> cases[] = {{0, 0},    {24, 0},    {25, 1},    {199, 1},   {200, 2},  {399, 2},
                                          {400, 3},  {1599, 8},  {1600, 9},  {1799, 9},  {1800, 10}, {5000, 10},
                                          {-30, 0},  {24.9, 0},  {1799.9, 9}, {std::nan(""), 0}};
  for (auto [points, hearts] : cases) EXPECT_EQ(scp_return_heart_level(points), hearts) << points;
  for (int n = 2; n <= 10; ++n) {
    EXPECT_EQ(scp_return_heart_level(200.0 * (n - 1)), n);
    EXPECT_EQ(scp_return_heart_level(200.0 * (n - 1) - 1), n - 1);
  }
}

TEST(Hearts, FriendLevelChangesAndClamps) {
  struct Case {
    double start;
    const char* op;
    double amount;
    double result;
  };
  // Results stay within 0 to 1800. An unknown word, "add" in small letters included, changes
  // nothing but still clamps: 2500 becomes 1800. An infinite amount is ignored.
  const Case cases[] = {
      {0, "Add", 2000, 1800},   {1790, "Add", 25, 1800},   {10, "Add", -25, 0},  {30, "Subtract", 50, 0},
      {100, "Add", 50, 150},    {100, "Subtract", 25, 75}, {2500, "Other", 5, 1800}, {-40, "Other", 5, 0},
      {500, "add", 100, 500},   {500, "Add", std::numeric_limits<double>::infinity(), 500},
  };
  for (const Case& c : cases) {
    global = Globals{};
    global.bird.set(7, BIRD_FRIEND_POINTS, c.start);
    scp_bird_friend_level(7, c.op, c.amount);
    EXPECT_EQ(global.bird.num(7, BIRD_FRIEND_POINTS), c.result) << c.start << " " << c.op << " " << c.amount;
  }
  global = Globals{};
}

TEST(Hearts, FriendLevelIgnoresIdsOutsideTheTable) {
  global = Globals{};
  global.bird.resize(137, 51);
  scp_bird_friend_level(137, "Add", 50);
  scp_bird_friend_level(-1, "Add", 50);
  // An unchanged height shows that id 137, one past the last row, did not add a row.
  EXPECT_EQ(global.bird.height(), 137);
  global = Globals{};
}
