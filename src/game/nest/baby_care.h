#pragma once
// How a baby grows: its four care stats fall as real time passes (the sleep
// stat rises instead while the light is off), every minute with a stat at or
// above half adds a level point for that stat, and each kind of care fills its
// stat and pays level points while the baby needs it. 10000 level points make
// level 10, when the baby is grown and leaves the nest.
#include <string>
#include <vector>

#include "engine/value.h"

namespace game {

// The care stats' columns of `babyBirdDataUser`.
inline constexpr int STAT_FOOD = 1;
inline constexpr int STAT_LOVE = 2;   // petting
inline constexpr int STAT_CLEAN = 3;  // the bath
inline constexpr int STAT_SLEEP = 4;  // the light

inline constexpr double BABY_STAT_MAX = 1000;
inline constexpr double BABY_POINTS_MAX = 10000;
inline constexpr double BABY_NEEDS_BELOW = 750;  // care pays level points only while its stat is below this
inline constexpr int BABY_LEVEL_MAX = 10;

// The stat's name on the nest screen ("Food", "Love", "Bath", "Sleep").
std::string baby_stat_name(int stat);

// The level shown for these level points: 1 at 0, 10 at 10000.
int baby_level(double points);

// Minutes from the stamp (minute of the year, year) to now (minute, year);
// 0 when the clock stands before the stamp.
double baby_minutes_between(double lastMinute, double lastYear, double minute, double year);

// Lets `minutes` whole minutes pass for baby `baby` of `babyBirdDataUser`.
void baby_time_passes(int baby, double minutes, bool lightOn);

// One act of care: the stat rises by `amount` (up to the most) and, when the
// baby needed it, the level points rise by `points` (up to 10000). True when it paid points.
bool baby_care(int baby, int stat, double amount, double points);

// A food of the food choice: a coloured bean that feeds and colours the baby.
struct BabyFood {
  std::string name;
  double colour;  // red + green * 256 + blue * 65536
  double amount;  // food stat gained
  double points;  // level points when the baby was hungry
};
const std::vector<BabyFood>& baby_foods();

// Feeds food `k` to the baby: the food stat and points as care, and the baby takes the bean's colour.
bool baby_feed(int baby, int k);

// Petting strokes and bath scrubs.
inline constexpr double PET_AMOUNT = 100, PET_POINTS = 50;
inline constexpr double WASH_AMOUNT = 125, WASH_POINTS = 80;

}  // namespace game
