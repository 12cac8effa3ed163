#pragma once
// The garden: feeders and seed, the visit grids, mail, whistle, garden styles.
#include <array>
#include <cstdint>
#include <string>

#include "engine/grid.h"
#include "engine/table.h"
#include "game/saved_field.h"

namespace game {

// The garden's eleven spots: right 1 to 5, then left 1 to 6. Every list of
// spots in the game is an index into this order.
inline constexpr int kSpotCount = 11;
inline constexpr int kRightSpots = 5;

// What the game keeps per spot between frames and in its saves.
struct SpotSlot {
  eng::Grid schedule{10, 10};  // the ten visits booked for the spot
  int scheduleNo = 0;          // its current visit slot after the last tick (-4: all ten over)
  uint64_t id = 0;             // its obj_bird_spot in the garden room (0: none)
};

// The saved names of one spot: its schedule grid's key in "schedule.dat" and
// the global whose fields "objects.dat" stores ("global.<name>.toyID" ...).
struct SpotKeys {
  const char* schedule;
  const char* global;
  const char* side;  // "Right" or "Left"
};

inline constexpr std::array<SpotKeys, kSpotCount> kSpotKeys = {{
    {"global.scheduleSpot1", "rightSpot1ID", "Right"},
    {"global.scheduleSpot2", "rightSpot2ID", "Right"},
    {"global.scheduleSpot3", "rightSpot3ID", "Right"},
    {"global.scheduleSpot4", "rightSpot4ID", "Right"},
    {"global.scheduleSpot5", "rightSpot5ID", "Right"},
    {"global.scheduleSpotL1", "leftSpot1ID", "Left"},
    {"global.scheduleSpotL2", "leftSpot2ID", "Left"},
    {"global.scheduleSpotL3", "leftSpot3ID", "Left"},
    {"global.scheduleSpotL4", "leftSpot4ID", "Left"},
    {"global.scheduleSpotL5", "leftSpot5ID", "Left"},
    {"global.scheduleSpotL6", "leftSpot6ID", "Left"},
}};

inline constexpr bool spot_is_right(int index) { return index < kRightSpots; }

struct GardenState {
  double seedTiming1 = 24, seedTiming2 = 42, seedTiming3 = 24, seedTiming4 = 36, seedSpacing1 = 30;
  int seedFilledRight = 1, seedFilledLeft = 1;
  int seedLevelRight = 0, seedLevelLeft = 0;
  int seedYear = 0;
  // Visit times (the seeding minutes and seed ends here, the start and end
  // rows of the visit grids, the whistle and the pause checker's stamps) are
  // absolute minutes: whole minutes since 1970-01-01 00:00 UTC. They run on
  // across New Year and daylight-saving changes, so a visit ends when its
  // minutes have passed, however long the game was closed.
  double rightScheduleTime = 0, rightScheduleTime_END = 0;
  double leftScheduleTime = 0, leftScheduleTime_END = 0;
  std::array<SpotSlot, kSpotCount> spots{};  // in kSpotKeys order
  eng::Grid birdsMail{100, 7};
  int whistleActive = 0, whistleBirds = 0;
  double whistleTime = 0;  // absolute minute of the last whistle
  double garToysOffsetX = 960;
  // The game clock: minute of the year and the year, read by the garden start and every tick,
  // and the absolute minute beneath them, which the visits and the seed run on.
  int currentMinute = 0, currentYear = 0;
  double currentTime = 0;
  // The item the inventory handed to the garden, waiting for the next spot tap.
  int tempToyID = 0, tempGiftID = 0, tempHatID = 0;
  eng::Table gardenArea;
  int gardenAreaHeight = 0, gardenAreaLength = 0;
  int gardenID = 1;
  int gardenExpand = 0;
  // The styles menu's list: row 0 a template, rows 1..n a listed style id in column 7; not saved.
  eng::Table gardenInv;
  int invGardenHeight = 1;
  std::string newSprite;  // the last picture captured in the garden (a sprite name); empty for none
  // Ids of the feeder instances in the garden room (0: none).
  uint64_t foodRight = 0, foodLeft = 0;

  // The fields this state keeps in the save sections, each once.
  static std::span<const SavedField<GardenState>> saved_fields();
};

}  // namespace game
