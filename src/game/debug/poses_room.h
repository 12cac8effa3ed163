#pragma once
// A debugging room for looking at seated birds in their poses and a bird in
// flight: "rm_poses_showcase" (start it with --room NAME).
#include "engine/world.h"

namespace game {
void register_poses_room(eng::World& w);
}
