#pragma once
// Booking the visits of a side when its feeder is filled: every spot of the
// side gets ten consecutive half-hour visit slots, each naming a bird chosen
// for the spot's toy. The garden tick reads the grids back.
#include <string>

#include "engine/grid.h"

namespace game {

class obj_bird_spot;

// Rows of a spot's schedule grid; column g is visit slot g.
inline constexpr int SCHEDULE_BIRD = 0;
inline constexpr int SCHEDULE_START = 1;   // minute of year
inline constexpr int SCHEDULE_END = 2;     // minute of year
inline constexpr int SCHEDULE_LETTER = 4;  // 1 once the visit's letter was handled
inline constexpr int SCHEDULE_SLOTS = 10;

// The spacing of one spot's slots: the gap before each slot and the slot length, in minutes.
struct BirdSpacing {
  int timeSpace1 = 1;
  double timeSpace2 = 30;
};
// Draws a spot's gap (1 to 4 minutes, the same for all its slots) and the slot length.
BirdSpacing scp_schedule_bird_spacing();

// Books the visits of side "Right" or "Left" from now; the side's seeding minute becomes now.
void scp_set_schedule(const std::string& side);
// Fills one spot's grid from `start` (minute of year) for the toy the spot holds now.
void scp_set_schedule_action(eng::Grid& grid, obj_bird_spot& spot, double start);

// The schedule grid of spot `index` in the fixed spot order (right 1..5, left 1..6).
eng::Grid& schedule_grid(int index);

}  // namespace game
