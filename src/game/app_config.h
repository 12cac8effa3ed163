#pragma once
// What the game tells the engine at start: its name, window title, data
// folder, command-line help, layout sizes and font table.
#include "engine/app.h"

namespace game {

eng::AppConfig app_config();

}  // namespace game
