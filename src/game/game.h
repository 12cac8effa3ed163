#pragma once
// The game's entry: its rooms, systems and first room.
#include "engine/app.h"

namespace game {

eng::GameHooks hooks();

}  // namespace game
