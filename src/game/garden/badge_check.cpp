/*
 * Copies each non-null garden spot's state into a list and hands it to the overload taking spots.
 */
#include "game/garden/badge_check.h"

#include <vector>

#include "game/garden/spot.h"
#include "game/rewards/badges.h"

namespace game {

void scp_check_for_badges() {
  std::vector<BadgeSpot> spots;
  for (obj_bird_spot* s : garden_spots())
    if (s) spots.push_back({s->birdOn, s->birdID, s->toyID, s->hat()});
  scp_check_for_badges(spots);
}

}  // namespace game
