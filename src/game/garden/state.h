#pragma once
// The garden: feeders and seed, the visit grids, mail, whistle, garden styles.
#include <cstdint>
#include <string>

#include "engine/grid.h"
#include "engine/table.h"

namespace game {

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
  eng::Grid scheduleSpot1{10, 10}, scheduleSpot2{10, 10}, scheduleSpot3{10, 10}, scheduleSpot4{10, 10},
      scheduleSpot5{10, 10};
  eng::Grid scheduleSpotL1{10, 10}, scheduleSpotL2{10, 10}, scheduleSpotL3{10, 10}, scheduleSpotL4{10, 10},
      scheduleSpotL5{10, 10}, scheduleSpotL6{10, 10};
  eng::Grid birdsMail{100, 7};
  int whistleActive = 0, whistleBirds = 0;
  double whistleTime = 0;  // absolute minute of the last whistle
  double garToysOffsetX = 960;
  // The game clock: minute of the year and the year, read by the garden start and every tick,
  // and the absolute minute beneath them, which the visits and the seed run on.
  int currentMinute = 0, currentYear = 0;
  double currentTime = 0;
  // Each spot's current visit slot after the last tick (-4: all ten over).
  int scheduleNoR1 = 0, scheduleNoR2 = 0, scheduleNoR3 = 0, scheduleNoR4 = 0, scheduleNoR5 = 0;
  int scheduleNoL1 = 0, scheduleNoL2 = 0, scheduleNoL3 = 0, scheduleNoL4 = 0, scheduleNoL5 = 0, scheduleNoL6 = 0;
  int tempToyID = 0;
  eng::Table gardenArea;
  int gardenAreaHeight = 0, gardenAreaLength = 0;
  int gardenID = 1;
  int gardenExpand = 0;
  std::string newSprite;  // the last picture captured in the garden (a sprite name); empty for none
  // Ids of the feeder and spot instances in the garden room (0: none).
  uint64_t foodRight = 0, foodLeft = 0;
  uint64_t rightSpot1ID = 0, rightSpot2ID = 0, rightSpot3ID = 0, rightSpot4ID = 0, rightSpot5ID = 0;
  uint64_t leftSpot1ID = 0, leftSpot2ID = 0, leftSpot3ID = 0, leftSpot4ID = 0, leftSpot5ID = 0, leftSpot6ID = 0;
};

}  // namespace game
