// The game clock: jumps that are not numbers or would leave the years the
// clock can show are refused and leave the clock where it was.
#include "engine/clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace eng;

TEST(Clock, JumpsOutOfRangeAreRefusedAndLeaveTheClock) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* start;
    double minutes;
    bool taken;
    const char* after;  // the clock after the jump
  } const cases[] = {
      {"2026-12-31 23:50", 20, true, "2027-01-01 00:10:00"},
      {"2026-06-01 12:00", -60, true, "2026-06-01 11:00:00"},
      {"2026-06-01 12:00", 0, true, "2026-06-01 12:00:00"},
      {"2026-06-01 12:00", inf, false, "2026-06-01 12:00:00"},
      {"2026-06-01 12:00", -inf, false, "2026-06-01 12:00:00"},
      {"2026-06-01 12:00", std::nan(""), false, "2026-06-01 12:00:00"},
      {"2026-06-01 12:00", 1e300, false, "2026-06-01 12:00:00"},
      {"2026-06-01 12:00", -1e300, false, "2026-06-01 12:00:00"},
      {"2026-06-01 12:00", Clock::kMaxJumpMinutes * 2, false, "2026-06-01 12:00:00"},
      // Inside the step limit, but past the year 9999 or before 1970.
      {"9999-12-31 23:00", 120, false, "9999-12-31 23:00:00"},
      {"1970-01-01 00:30", -60, false, "1970-01-01 00:30:00"},
      {"2026-06-01 12:00", 10.0 * 365 * 24 * 60, true, "2036-05-29 12:00:00"},
  };
  for (const Case& c : cases) {
    Clock clock;
    DateTime t;
    ASSERT_TRUE(DateTime::parse(c.start, t)) << c.start;
    clock.set_fixed(t);
    EXPECT_EQ(clock.jump_minutes(c.minutes), c.taken) << c.start << " + " << c.minutes;
    EXPECT_EQ(clock.now().to_string(), c.after) << c.start << " + " << c.minutes;
  }
}
