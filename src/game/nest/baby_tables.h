#pragma once
// The baby tables and the load of the nest's two files.

#include "game/saved_field.h"

namespace game {

inline constexpr int BABY_COUNT = 12;

// `babyBirdData` columns.
inline constexpr int BABY_NAME = 0;
inline constexpr int BABY_ADULT_BIRD = 1;   // the nest-only bird row the baby grows into
inline constexpr int BABY_EGG_SPRITE = 2;
inline constexpr int BABY_COLUMNS = 3;

// `babyBirdDataUser` columns.
inline constexpr int BABY_USER_LEVEL = 0;   // level points 0 to 10000
inline constexpr int BABY_USER_STAT_1 = 1;  // 1 to 4: the care stats 0 to 1000
inline constexpr int BABY_USER_COLOUR = 5;
inline constexpr int BABY_USER_LEFT = 6;    // grown and left the nest
inline constexpr int BABY_USER_COLUMNS = 7;
inline constexpr double BABY_WHITE = 255 + 255 * 256 + 255 * 65536;

// The fields of the instance that runs the nest's load (a controller or an egg).
struct BabyVisitFields {
  double lastMinuteVisited = 0;
  double lastDayVisited = 0;
  double lastYearVisited = 0;
  double lightOn = 0;
  double birdID = 0;
  double birdActive = 0;

  // The fields kept in "babyStuff.dat" (with the nest's `babyTutorial`).
  static std::span<const SavedField<BabyVisitFields>> saved_fields();
};

// Builds `babyBirdData`.
void scp_baby_bird_data();
// Resets `babyBirdDataUser` to a new player's babies.
void scp_baby_bird_data_user();
// Lays "babyStuff.dat" over the caller's fields and `babyTutorial` (each key
// only when present) and copies the table of "babyMap.dat" cell by cell over
// `babyBirdDataUser`. A missing or damaged file leaves the values as they are.
void scp_baby_load(BabyVisitFields& caller);
// Writes the caller's fields and `babyTutorial` to "babyStuff.dat" and
// `babyBirdDataUser` to "babyMap.dat"; false when either write failed.
bool scp_baby_save(const BabyVisitFields& caller);

}  // namespace game
