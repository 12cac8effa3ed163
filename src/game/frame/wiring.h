#pragma once
// Connects the frame's hooks to the parts of the game that answer them. Each
// hook stays a no-op until the part it waits for exists.

namespace game {

void scp_wire_frame_hooks();

}  // namespace game
