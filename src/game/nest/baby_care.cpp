// The baby's care rules.
#include "game/nest/baby_care.h"

#include <algorithm>
#include <cmath>

#include "game/globals.h"
#include "game/nest/baby_tables.h"

namespace game {

namespace {

// Keeps each baby's stats and level points in one row of the shared user table. Time passing and
// acts of care both read the row through a guarded getter, change it and write it back clamped.
// Feeding is care on the food stat plus a colour change. Level is never stored: it is derived from
// the points on demand.
constexpr double kFallPerMinute = 2;
constexpr double kSleepRisePerMinute = 4;
constexpr double kMinutesPerYear = 525600;
// Past a week away every stat stands at its floor or ceiling: longer gaps change nothing more.
constexpr double kLongestGap = 7 * 24 * 60;

// A value that is not finite reads as 0, so it cannot spread through the sums back into the table.
double stat(int baby, int col) {
  const double v = global.babyBirdDataUser.num(baby, col);
  return std::isfinite(v) ? v : 0;
}

bool valid(int baby) { return baby >= 1 && baby <= BABY_COUNT; }

}  // namespace

std::string baby_stat_name(int s) {
  switch (s) {
    case STAT_FOOD: return "Food";
    case STAT_LOVE: return "Love";
    case STAT_CLEAN: return "Bath";
    case STAT_SLEEP: return "Sleep";
    default: return "";
  }
}

int baby_level(double points) {
  if (!std::isfinite(points) || points < 0) points = 0;
  points = std::min(points, BABY_POINTS_MAX);
  // Rounds down over nine equal steps: 1111 points give 0.9999 and level 1, 1112 give level 2, and
  // only the full 10000 give level 10.
  return 1 + static_cast<int>(std::floor(points * (BABY_LEVEL_MAX - 1) / BABY_POINTS_MAX));
}

double baby_minutes_between(double lastMinute, double lastYear, double minute, double year) {
  // The year term carries the count over New Year: from minute 525590 to minute 5 of the next year
  // is 525600 - 525585 = 15.
  const double m = (year - lastYear) * kMinutesPerYear + (minute - lastMinute);
  return std::isfinite(m) && m > 0 ? std::floor(m) : 0;
}

void baby_time_passes(int baby, double minutes, bool lightOn) {
  // Written as a negation so that NaN is turned away too.
  if (!valid(baby) || !(minutes > 0)) return;
  eng::Table& t = global.babyBirdDataUser;
  const int n = static_cast<int>(std::min(minutes, kLongestGap));
  double s[5] = {0, stat(baby, 1), stat(baby, 2), stat(baby, 3), stat(baby, 4)};
  double points = stat(baby, BABY_USER_LEVEL);
  for (int i = 0; i < n; ++i) {
    // Points are counted before the stats move, so a food stat of 504 pays at 504, 502 and 500,
    // three points in all, and then stops.
    for (int k = 1; k <= 4; ++k)
      if (s[k] >= BABY_STAT_MAX / 2) points += 1;
    for (int k = 1; k <= 4; ++k) {
      const double change = (k == STAT_SLEEP && !lightOn) ? kSleepRisePerMinute : -kFallPerMinute;
      s[k] = std::clamp(s[k] + change, 0.0, BABY_STAT_MAX);
    }
  }
  for (int k = 1; k <= 4; ++k) t.set(baby, k, s[k]);
  t.set(baby, BABY_USER_LEVEL, std::min(points, BABY_POINTS_MAX));
}

bool baby_care(int baby, int s, double amount, double points) {
  if (!valid(baby) || s < STAT_FOOD || s > STAT_SLEEP) return false;
  eng::Table& t = global.babyBirdDataUser;
  // Need is judged by the stat before this care. Washing by 125 from 740 gives 865 and pays; from
  // 750 it still gives 875, but pays nothing and returns false.
  const double before = stat(baby, s);
  t.set(baby, s, std::clamp(before + amount, 0.0, BABY_STAT_MAX));
  if (before >= BABY_NEEDS_BELOW) return false;
  t.set(baby, BABY_USER_LEVEL, std::min(stat(baby, BABY_USER_LEVEL) + points, BABY_POINTS_MAX));
  return true;
}

const std::vector<BabyFood>& baby_foods() {
  auto rgb = [](int r, int g, int b) { return static_cast<double>(r + g * 256 + b * 65536); };
  static const std::vector<BabyFood> foods = {
      {"Red Bean", rgb(230, 70, 60), 250, 150},     {"Orange Bean", rgb(245, 150, 45), 250, 150},
      {"Yellow Bean", rgb(245, 215, 70), 250, 150}, {"Green Bean", rgb(100, 190, 85), 250, 150},
      {"Blue Bean", rgb(75, 135, 230), 250, 150},   {"Purple Bean", rgb(165, 95, 205), 250, 150},
  };
  return foods;
}

bool baby_feed(int baby, int k) {
  const auto& foods = baby_foods();
  if (!valid(baby) || k < 0 || k >= static_cast<int>(foods.size())) return false;
  const BabyFood& f = foods[static_cast<size_t>(k)];
  // The colour changes even when the baby is not hungry, so a false result does not mean the
  // feeding had no effect.
  global.babyBirdDataUser.set(baby, BABY_USER_COLOUR, f.colour);
  return baby_care(baby, STAT_FOOD, f.amount, f.points);
}

}  // namespace game
