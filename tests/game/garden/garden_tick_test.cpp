// The garden tick: seed decay and the letters of finished visits.
#include <gtest/gtest.h>

#include <vector>

#include "engine/world.h"
#include "game/garden/flights.h"
#include "game/garden/food.h"
#include "game/garden/garden_tick.h"
#include "game/garden/spot.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "game/saves/save_fixture.h"
#include "support/harness.h"

using namespace game;

namespace {

class GardenTickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savetest::fresh_start(1);
    global.gardenAreaHeight = global.gardenArea.height();
    h.world().create<obj_bgarea>(1600, 1080, 900);
    global.seedYear = 2026;
  }
  void TearDown() override { garden_tick_hooks() = GardenTickHooks{}; }
  void at_minute(int m) { h.world().clock().set_fixed(eng::DateTime{2026, 1, 1, 0, 0, 0}.add_minutes(m)); }
  // The absolute minute of minute m of 2026 (visit times are absolute minutes).
  static double abs_minute(int m, int year = 2026) {
    return static_cast<double>(eng::DateTime{year, 1, 1, 0, 0, 0}.add_minutes(m).epoch_seconds() / 60);
  }
  obj_food& right_feeder() { return *dynamic_cast<obj_food*>(h.world().by_id(global.foodRight)); }
  test::Harness h;
};

TEST_F(GardenTickTest, KindOneSeedDecaysByTheMinute) {
  const struct {
    int minute, level, full;
  } cases[] = {{1024, 5, 1}, {1025, 4, 1}, {1049, 3, 1}, {1073, 2, 1}, {1097, 1, 1}, {1120, 1, 1}, {1121, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minute);
    global.seedFilledRight = 1;
    global.seedLevelRight = 5;
    global.rightScheduleTime = abs_minute(1000);
    right_feeder().foodFull = 1;
    at_minute(c.minute);
    scp_schedule_timer_check();
    EXPECT_EQ(global.seedLevelRight, c.level);
    EXPECT_EQ(right_feeder().foodFull, c.full);
    EXPECT_DOUBLE_EQ(global.rightScheduleTime_END, abs_minute(1120));
  }
}

TEST_F(GardenTickTest, ClockBeforeSeedingEmptiesBothFeedersButNewYearDoesNot) {
  global.seedFilledRight = 1;
  global.seedLevelRight = 5;
  global.rightScheduleTime = abs_minute(1000);
  right_feeder().foodFull = 1;
  at_minute(990);
  scp_schedule_timer_check();
  EXPECT_EQ(global.seedLevelRight, 0);
  EXPECT_EQ(right_feeder().foodFull, 0);

  // Seeded at 23:00 on New Year's Eve: the seed runs on through midnight.
  global.seedLevelRight = 5;
  right_feeder().foodFull = 1;
  global.seedYear = 2025;
  global.rightScheduleTime = abs_minute(-60);
  at_minute(10);
  scp_schedule_timer_check();
  EXPECT_EQ(global.seedLevelRight, 3);
  EXPECT_EQ(right_feeder().foodFull, 1);
}

TEST_F(GardenTickTest, SeedingOfTheOldYearDoesNotEmptyAFeederFilledInTheNewOne) {
  obj_food& left = *dynamic_cast<obj_food*>(h.world().by_id(global.foodLeft));
  global.seedYear = 2025;
  global.seedFilledLeft = 2;
  global.seedLevelLeft = 3;
  global.leftScheduleTime = abs_minute(500000, 2025);  // seeded last December
  left.foodFull = 1;
  at_minute(1440);
  scp_schedule_timer_check();
  EXPECT_EQ(global.seedLevelLeft, 0);
  EXPECT_EQ(left.foodFull, 0);

  // The right feeder filled on 2 January keeps its seed at the next ticks.
  global.seedYear = 2026;
  global.seedFilledRight = 1;
  global.seedLevelRight = 5;
  global.rightScheduleTime = abs_minute(1500);
  right_feeder().foodFull = 1;
  for (int m : {1510, 1530}) {
    at_minute(m);
    scp_schedule_timer_check();
    EXPECT_EQ(global.seedLevelRight, m < 1525 ? 5 : 4) << m;
    EXPECT_EQ(right_feeder().foodFull, 1) << m;
  }
}

TEST_F(GardenTickTest, LettersForVisitsWithinTheSeed) {
  // Kind 1 seeded at T with a gap of 1: slot g runs T + (g + 1) + 30g to T + 31(g + 1).
  const double T = abs_minute(1000);
  global.seedFilledRight = 1;
  global.seedLevelRight = 5;
  global.rightScheduleTime = T;
  right_feeder().foodFull = 1;
  for (int g = 0; g < 10; ++g) {
    global.spots[0].schedule.set(g, 0, 40 + g);
    global.spots[0].schedule.set(g, 1, T + (g + 1) + 30 * g);
    global.spots[0].schedule.set(g, 2, T + 31 * (g + 1));
  }
  obj_bird_spot& spot = *garden_spots()[0];
  spot.toyID = 1;
  spot.toyOn = 1;
  std::vector<int> letters;
  garden_tick_hooks().birds_add_mail = [&](obj_bird_spot&, int bird) { letters.push_back(bird); };
  at_minute(1000 + 400);
  scp_load_bird_spots();
  // Slots 0 to 2 end within the seed and slot 3 runs over its end; slot 4 began after it.
  EXPECT_EQ(letters, (std::vector<int>{40, 41, 42, 43}));
  for (int g = 0; g < 10; ++g) EXPECT_EQ(global.spots[0].schedule.num(g, 4), g < 4 ? 1 : 0) << g;
  EXPECT_EQ(global.spots[0].scheduleNo, -4);
  // A spot without a toy is left alone and its slots stay unmailed.
  EXPECT_EQ(global.spots[1].schedule.num(0, 4), 0);
  letters.clear();
  scp_load_bird_spots();
  EXPECT_TRUE(letters.empty());
}

// A visitor whose end minute no tick saw (the clock stepped over it) leaves at
// the next tick unless the current visit is its own; it never sits on through
// a later visit.
TEST_F(GardenTickTest, AVisitorWhoseEndNoTickSawLeavesAtTheNextTick) {
  struct Case {
    const char* name;
    int nextBird;   // the bird of slot 1
    int tickAt;     // minute of the tick, after slot 0's end at 1030
    bool stays;
  };
  const Case cases[] = {
      {"stepped into the gap", 9, 1033, false},
      {"stepped into the next visit", 9, 1040, false},
      {"the next visit is its own", 7, 1040, true},
      {"its own end minute", 9, 1030, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    global.seedFilledRight = 1;
    global.seedLevelRight = 5;
    global.rightScheduleTime = abs_minute(990);
    right_feeder().foodFull = 1;
    global.spots[0].schedule = eng::Grid(10, 10);
    const int slots[][3] = {{7, 1000, 1030}, {c.nextBird, 1035, 1065}, {11, 1070, 1100}};
    for (int g = 0; g < 3; ++g)
      for (int k = 0; k < 3; ++k) global.spots[0].schedule.set(g, k, k == 0 ? slots[g][k] : abs_minute(slots[g][k]));
    obj_bird_spot& spot = *garden_spots()[0];
    spot.toyID = 1;
    spot.toyOn = 1;
    scp_reset_spot_bird(spot, 7);
    ASSERT_EQ(spot.birdOn, 1);
    at_minute(c.tickAt);
    scp_load_bird_spots();
    EXPECT_EQ(spot.birdOn, c.stays ? 1 : 0);
    h.world().destroy_all<obj_bird_fly_away>();
    spot.birdOn = 0;
    spot.birdID = 0;
  }
}

TEST_F(GardenTickTest, FavouriteToyFoundOnlyForASeatedBird) {
  obj_bird_spot& spot = *garden_spots()[0];
  spot.toyID = 9;
  spot.toyOn = 1;
  global.bird.set(5, 24, 9);  // the bird's second favourite toy
  global.bird.set(5, 25, 0);
  spot.birdID = 5;
  spot.birdOn = 0;
  scp_check_for_favorites();
  EXPECT_EQ(global.bird.num(5, 25), 0);
  spot.birdOn = 1;
  scp_check_for_favorites();
  EXPECT_EQ(global.bird.num(5, 25), 1);
}

}  // namespace
