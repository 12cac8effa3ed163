// Stub until the save sections land.
#include "game/saves/sections.h"

namespace game {
void scp_data_save(const std::string&, eng::Instance*) {}
void scp_data_load(const std::string&, eng::Instance*) {}
}  // namespace game
