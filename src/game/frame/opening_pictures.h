// The pictures each screen shows in its first frames, so they can be painted
// on the painting worker before the screen opens: while the fade that leads
// to it covers the screen, or while the menu that offers it stands.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/canvas.h"

namespace game {

// The pictures the screen that a fade id (or a screen type opened straight
// from the main menu) shows first, for the current layout; empty for others.
std::vector<std::string> opening_pictures(const std::string& id);

// A screen of a folder above this one names its own opening pictures.
void scp_register_opening_pictures(const std::string& id, std::vector<std::string> (*list)(bool desktop));

// A screen names the colours it first draws some of its pictures in.
void scp_register_opening_tints(const std::string& id,
                                std::vector<std::pair<std::string, eng::Colour>> (*list)(bool desktop));

// Asks the canvas to paint them ahead.
void scp_paint_ahead_opening(const std::string& id);
// The same for a screen the one standing offers (a button opens it at once):
// painted after what was asked before, which the next frames show first.
void scp_paint_offered_opening(const std::string& id);
// The same for several screens offered at once, in their order (one ask).
void scp_paint_offered_openings(const std::vector<std::string>& ids);

}  // namespace game
