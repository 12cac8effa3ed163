#pragma once
// What a tap on a garden spot does in the placing and removing modes: a
// pending toy goes onto the spot, or the spot's toy goes back to the inventory.
// The treat, hat and camera modes and the bird's action buttons come with
// their own screens.
#include "game/garden/spot.h"

namespace game {

// Runs as the tapped spot on a left release; acts by the spot's `State`.
void scp_bird_spot_click(obj_bird_spot& self);

// Sets the spots' tap handler.
void install_spot_taps();

}  // namespace game
