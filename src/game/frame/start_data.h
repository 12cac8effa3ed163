#pragma once
// The full data load at the title and at each garden entry: every catalogue
// built and measured, then the player's saved columns laid over it.
namespace game {

void scp_load_start_data();

}  // namespace game
