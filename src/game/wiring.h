#pragma once
// Connects the hooks of each part to the parts of the game that answer them. Each
// hook stays a no-op until the part it waits for exists.

namespace game {

void scp_wire_hooks();

}  // namespace game
