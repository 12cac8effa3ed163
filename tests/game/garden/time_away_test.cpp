// Visits across New Year, midnight, long absences, a clock set back and
// daylight-saving changes: every visit that ended within the seed leaves its
// letter exactly once. Old schedule files, in minutes of the year, still load.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/protected_file.h"
#include "engine/text_form.h"
#include "engine/world.h"
#include "game/garden/food.h"
#include "game/garden/garden_tick.h"
#include "game/garden/spot.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "game/saves/save_files.h"
#include "game/saves/save_fixture.h"
#include "game/saves/sections.h"
#include "support/harness.h"

using namespace game;

namespace {

// The zone rules of a place with summer time (last Sunday of March at 01:00
// UTC, last Sunday of October at 01:00 UTC), written out so no zone files are needed.
constexpr const char* kSummerTimeZone = "GMT0BST,M3.5.0/1,M10.5.0";

// Sets the process's time zone for the life of the object.
class ZoneScope {
 public:
  explicit ZoneScope(const char* tz) {
    if (const char* old = std::getenv("TZ")) had_ = true, old_ = old;
    if (tz) setenv("TZ", tz, 1), tzset();
  }
  ~ZoneScope() {
    if (had_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool had_ = false;
  std::string old_;
};

class TimeAwayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savetest::fresh_start(1);
    global.gardenAreaHeight = global.gardenArea.height();
    h.world().create<obj_bgarea>(1600, 1080, 900);
    garden_tick_hooks().birds_add_mail = [this](obj_bird_spot&, int bird) { letters.push_back(bird); };
  }
  void TearDown() override { garden_tick_hooks() = GardenTickHooks{}; }
  obj_food& right_feeder() { return *dynamic_cast<obj_food*>(h.world().by_id(global.foodRight)); }
  void set_clock(const char* local) {
    eng::DateTime t;
    ASSERT_TRUE(eng::DateTime::parse(local, t)) << local;
    h.world().clock().set_fixed(t);
  }
  // Fills the right feeder with kind 1 seed now: spot 1 holds a toy and its
  // ten visits start a minute apart, bird 40 + slot (slot g runs from
  // T + (g + 1) + 30g to T + 31(g + 1); slots 0 to 3 leave letters).
  void seed_now() {
    const double T = static_cast<double>(h.world().clock().epoch_minute());
    global.seedFilledRight = 1;
    global.seedLevelRight = 5;
    global.rightScheduleTime = T;
    global.seedYear = h.world().clock().year();
    right_feeder().foodFull = 1;
    for (int g = 0; g < 10; ++g) {
      global.spots[0].schedule.set(g, 0, 40 + g);
      global.spots[0].schedule.set(g, 1, T + (g + 1) + 30 * g);
      global.spots[0].schedule.set(g, 2, T + 31 * (g + 1));
      global.spots[0].schedule.set(g, 4, 0);
    }
    obj_bird_spot& spot = *garden_spots()[0];
    spot.toyID = 1;
    spot.toyOn = 1;
  }
  test::Harness h;
  std::vector<int> letters;
};

const std::vector<int> kAllFour = {40, 41, 42, 43};

}  // namespace

TEST_F(TimeAwayTest, EveryEndedVisitLeavesItsLetterOnceWhateverTheClockDid) {
  struct Step {
    double minutes;  // the clock moves by this many real minutes, then a tick runs
    size_t letters;  // letters written by then
    int level;       // the right feeder's seed level after the tick (-1: not checked)
  };
  struct Case {
    const char* name;
    const char* zone;  // null: the zone of the test run
    const char* seeded;
    std::vector<Step> steps;
  };
  const double year = 365 * 1440, ten_years = 3652 * 1440;
  const Case cases[] = {
      {"two hours in June", nullptr, "2026-06-10 20:00", {{120, 3, 1}, {600, 4, 0}}},
      {"twelve hours across New Year", nullptr, "2026-12-31 22:00", {{720, 4, 0}}},
      {"visits across midnight at New Year", nullptr, "2026-12-31 23:00",
       {{45, 1, 4}, {45, 2, 2}, {30, 3, 1}, {60, 4, 0}}},
      {"a year away", nullptr, "2026-06-01 12:00", {{year, 4, 0}}},
      {"ten years away", nullptr, "2026-06-01 12:00", {{ten_years, 4, 0}}},
      // Set back a day after the first letter: nothing is written or taken
      // back while the clock stands before the seeding; set right again, the
      // other three come, and the first not again.
      {"clock set back", nullptr, "2026-06-01 12:00", {{40, 1, 4}, {-1440, 1, 0}, {1440 + 200, 4, 0}}},
      // Summer time ends at 02:00: the local clock shows 01:05 again 55
      // minutes after a seeding at 01:10, but the seed has run 55 minutes.
      {"summer time ends", kSummerTimeZone, "2026-10-25 01:10", {{55, 1, 3}, {70, 4, 0}}},
      // Summer time starts at 01:00: 30 minutes after 00:50 the local clock shows 02:20.
      {"summer time starts", kSummerTimeZone, "2026-03-29 00:50", {{30, 0, 4}, {70, 3, 1}, {60, 4, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZoneScope zone(c.zone);
    letters.clear();
    set_clock(c.seeded);
    seed_now();
    for (const Step& s : c.steps) {
      SCOPED_TRACE(s.minutes);
      ASSERT_TRUE(h.world().clock().jump_minutes(s.minutes));
      scp_load_bird_spots();
      EXPECT_EQ(letters.size(), s.letters);
      if (s.level >= 0) {
        EXPECT_EQ(global.seedLevelRight, s.level);
      }
    }
    EXPECT_EQ(letters, kAllFour);
    // Later ticks write nothing more.
    h.world().clock().jump_minutes(60);
    scp_load_bird_spots();
    EXPECT_EQ(letters, kAllFour);
  }
}

namespace {

// A schedule file as the game wrote it before visit times were absolute:
// minutes of the year, no time base.
void write_old_schedule(double right_T, double left_T, int right_year_slots_from, int left_slots_from) {
  eng::Map m;
  m.put("global.rightScheduleTime", right_T);
  m.put("global.rightScheduleTime_END", right_T + 120);
  m.put("global.leftScheduleTime", left_T);
  m.put("global.leftScheduleTime_END", left_T + 210);
  for (int i = 0; i < kSpotCount; ++i) {
    eng::Grid g(10, 10);
    const double from = spot_is_right(i) ? right_year_slots_from : left_slots_from;
    if (i == 0 || i == kRightSpots)
      for (int s = 0; s < 10; ++s) {
        g.set(s, 0, 40 + s);
        g.set(s, 1, from + (s + 1) + 30 * s);
        g.set(s, 2, from + 31 * (s + 1));
      }
    m.put(kSpotKeys[i].schedule, eng::grid_to_text(g));
  }
  ASSERT_TRUE(save_map_file("schedule.dat", m));
}

void set_written(const std::string& path, const char* local) {
  eng::DateTime t;
  ASSERT_TRUE(eng::DateTime::parse(local, t));
  const timeval tv[2] = {{static_cast<time_t>(t.epoch_seconds()), 0}, {static_cast<time_t>(t.epoch_seconds()), 0}};
  ASSERT_EQ(::utimes(path.c_str(), tv), 0);
}

double abs_of(const char* local) {
  eng::DateTime t;
  eng::DateTime::parse(local, t);
  return static_cast<double>(t.epoch_seconds() / 60);
}

}  // namespace

TEST_F(TimeAwayTest, OldScheduleFilesTakeTheirMinutesAsOfTheYearTheyWereSavedIn) {
  // The right side filled on 2 January 2027 at 10:00 (minute 2040), the left
  // side on 17 December 2026 at 05:20 (minute 504,320 of 2026); the file was
  // last written on 2 January 2027 at noon, and the seeding stamped 2027.
  const double right_T = 2040, left_T = 504320;
  write_old_schedule(right_T, left_T, right_T, left_T);
  set_written(h.path("schedule.dat"), "2027-01-02 12:00");
  eng::Map seeds;
  seeds.put("global.seedYear", 2027);
  ASSERT_TRUE(save_map_file("seedlevels.dat", seeds));
  set_clock("2027-01-03 09:00");

  scp_data_load("schedule");
  EXPECT_EQ(global.rightScheduleTime, abs_of("2027-01-02 10:00"));
  EXPECT_EQ(global.rightScheduleTime_END, abs_of("2027-01-02 12:00"));
  EXPECT_EQ(global.leftScheduleTime, abs_of("2026-12-17 05:20"));
  EXPECT_EQ(global.spots[0].schedule.num(0, 1), abs_of("2027-01-02 10:01"));
  EXPECT_EQ(global.spots[5].schedule.num(9, 2), abs_of("2026-12-17 05:20") + 310);
  // Spots never seeded keep their zeros.
  EXPECT_EQ(global.spots[1].schedule.num(0, 2), 0);

  // Saved again, the file says its minutes are absolute and reads back as it is.
  scp_data_save("schedule");
  const double right = global.rightScheduleTime;
  global.rightScheduleTime = 0;
  set_written(h.path("schedule.dat"), "2031-01-01 00:00");
  scp_data_load("schedule");
  EXPECT_EQ(global.rightScheduleTime, right);

  // A side seeded late in December: its visits ran on past the year's end.
  write_old_schedule(525000, 0, 525000, 0);  // 31 December 2026, 14:00
  set_written(h.path("schedule.dat"), "2026-12-31 20:00");
  seeds.put("global.seedYear", 2026);
  ASSERT_TRUE(save_map_file("seedlevels.dat", seeds));
  scp_data_load("schedule");
  EXPECT_EQ(global.rightScheduleTime, abs_of("2026-12-31 14:00"));
  EXPECT_EQ(global.spots[0].schedule.num(9, 2), abs_of("2026-12-31 19:10"));
  // The tick of a later year mails the four visits within the seed.
  obj_bird_spot& spot = *garden_spots()[0];
  spot.toyID = 1;
  spot.toyOn = 1;
  set_clock("2028-02-01 08:00");
  scp_load_bird_spots();
  EXPECT_EQ(letters, kAllFour);
}
