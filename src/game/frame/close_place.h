#pragma once
// Where a screen puts its close button: it keeps one at a time.

namespace game {

class obj_btn_close;

// Removes every close button and puts the screen's one at (x, y).
obj_btn_close& scp_place_close(double x, double y, int depth);
// The same at (x, y) on desktops and at (phone_x, phone_y) on phones, whose
// panels are laid out apart.
obj_btn_close& scp_place_close(double x, double y, double phone_x, double phone_y, int depth);

}  // namespace game
