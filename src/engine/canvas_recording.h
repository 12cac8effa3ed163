#pragma once
// The recording canvas: a canvas over another that records each frame's
// screen layer and draws it through the other in one go, at the frame's end,
// or, when lazy, only when a capture or screenshot reads the screen.
#include <memory>

#include "engine/canvas.h"

namespace eng {

// Whether a frame that begins as the last one did starts from the screen's
// picture kept after those draws: when that saves at least two draws, always,
// or never.
enum class ScreenReuse { Auto, Always, Never };

// `width` by `height`: the screen's size in the inner canvas's pixels.
std::unique_ptr<Canvas> make_recording_canvas(std::unique_ptr<Canvas> inner, int width, int height, bool lazy,
                                              ScreenReuse reuse = ScreenReuse::Auto);

}  // namespace eng
