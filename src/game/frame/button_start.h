#pragma once
// The usual start of a plain button kind.
#include "game/frame/button.h"

namespace game {

// The button's own start (obj_generic_btn's), then its still picture `sprite`
// at `scale`.
void start_button(obj_generic_btn& b, const char* sprite, double scale = 1);

}  // namespace game
