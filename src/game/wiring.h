#pragma once
// Connects the hooks of each part to the parts of the game that answer them. Each
// hook stays a no-op until the part it waits for exists.

namespace game {

// Every screen's registration (each owner's install_...): factories, tiers,
// back steps, fade rows, prompt answers and main-menu buttons.
void install_screens();

// The hooks, then install_screens().
void scp_wire_hooks();

}  // namespace game
