/*
 * Books one side's visits: the side's time is stamped first, then each spot present draws its own
 * gap and chains its slots from that same moment.
 */
#include "game/garden/schedule.h"

#include <cmath>

#include "engine/world.h"
#include "game/garden/spot.h"
#include "game/garden/visitors.h"
#include "game/globals.h"

namespace game {

// An index outside 0 to kSpotCount - 1 gives the grid of spot 0.
eng::Grid& schedule_grid(int index) {
  return global.spots[index < 0 || index >= kSpotCount ? 0 : index].schedule;
}

BirdSpacing scp_schedule_bird_spacing() {
  // Every seed kind spaces its visits alike.
  BirdSpacing s;
  s.timeSpace1 = static_cast<int>(std::floor(eng::world().random().real(1, 5)));
  s.timeSpace2 = global.seedSpacing1;
  return s;
}

// With start 1000, gap 3 and length 30, slot 0 runs 1003 to 1033 and slot 1 runs 1036 to 1066.
void scp_set_schedule_action(eng::Grid& grid, obj_bird_spot& spot, double start) {
  const BirdSpacing spacing = scp_schedule_bird_spacing();
  const int toy = spot.toyID;
  double end = start;
  for (int slot = 0; slot < SCHEDULE_SLOTS; ++slot) {
    const int bird = scp_birdID_rand_Toy(toy);
    const double from = end + spacing.timeSpace1;
    end = from + spacing.timeSpace2;
    grid.set(slot, SCHEDULE_BIRD, bird);
    grid.set(slot, SCHEDULE_START, from);
    grid.set(slot, SCHEDULE_END, end);
    grid.set(slot, 3, 0);
    // The grid is reused, so a 1 left from the last booking would mark the new visit's letter as
    // handled.
    grid.set(slot, SCHEDULE_LETTER, 0);
  }
}

void scp_set_schedule(const std::string& side) {
  const bool right = side == "Right";
  if (!right && side != "Left") return;
  auto& g = global;
  g.currentMinute = eng::world().clock().minute_of_year();
  g.currentTime = static_cast<double>(eng::world().clock().epoch_minute());
  const double now = g.currentTime;
  (right ? g.rightScheduleTime : g.leftScheduleTime) = now;
  const auto spots = garden_spots();
  // Half-open ranges: right is 0 to 4, left 5 to 10. A null spot keeps its old grid.
  const int first = right ? 0 : 5, last = right ? 5 : 11;
  for (int i = first; i < last; ++i)
    if (spots[static_cast<size_t>(i)]) scp_set_schedule_action(schedule_grid(i), *spots[static_cast<size_t>(i)], now);
}

}  // namespace game
