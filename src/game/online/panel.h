#pragma once
// What the account screen and the cloud screen share: a panel over the dimmed
// title with a close button at its corner, a heading along its top and the
// logged-in address at its foot.
#include <string>

#include "engine/canvas.h"
#include "engine/instance.h"

namespace game {

// Puts the panel's close button (the only one) in its top-right corner, pw by
// ph being the panel's size, and marks no text dialog open.
void open_online_panel(eng::Instance& panel, double pw, double ph);

// Draws the dimmed title, the panel and its heading, white outlined in brown,
// 70 below `top`, the panel's top edge; leaves the alignment centred.
// Phones, whose panel is narrower, take smaller type.
void draw_online_heading(eng::Canvas& c, const eng::Instance& panel, double top, const std::string& heading);

// Draws the logged-in address, small and brown, at the panel's bottom-left.
void draw_online_address(eng::Canvas& c, const eng::Instance& panel, double pw, double ph, const std::string& address);

}  // namespace game
