#pragma once
// Keeping a text or a picture inside the box it is given: a text is wrapped at
// the box's width first and drawn smaller only when wrapping is not enough; a
// picture is drawn smaller when it is larger than its box, centred in it.
#include <string>
#include <vector>

#include "engine/canvas.h"

namespace game {

// A box on the screen: its centre and size.
struct FitBox {
  double cx = 0, cy = 0, w = 0, h = 0;
};

// How a text is drawn to fit: its scale and the width it wraps at, before scaling.
struct TextFit {
  double scale = 1;
  double wrap = -1;  // -1: one line
};

// The largest scale (at most `max_scale`, at least `min_scale`) at which the
// text in the canvas's current font fits w by h, wrapped at the box's width when
// one line is too wide (`wrap` false keeps one line). `sep` is the line spacing.
TextFit scp_fit_text(eng::Canvas& c, const std::string& text, double w, double h, bool wrap = true,
                     double max_scale = 1, double sep = -1, double min_scale = 0.3);

// Draws the text in the box in the current font and colour, fitted as above,
// centred in it (`align` Left: against its left side, centred in height). With
// `outline` > 0 the text gets an outline of that width in `outline_colour`.
void scp_draw_text_fit(eng::Canvas& c, const FitBox& box, const std::string& text, bool wrap = true,
                       double max_scale = 1, double outline = 0, eng::Colour outline_colour = 0, double sep = -1,
                       eng::HAlign align = eng::HAlign::Center);

// The draw of a sprite frame that puts its whole picture centred in the box,
// scaled down when it is larger (never up beyond `max_scale`).
eng::SpriteDraw scp_fit_sprite(const std::string& sprite, const FitBox& box, double max_scale = 1);
// The same for the painted part of frame 0 of one or more sprites drawn at one
// place (a toy's back and front layers), so empty margins take no room.
eng::SpriteDraw scp_fit_painted(const std::vector<std::string>& layers, const FitBox& box, double max_scale = 1);

}  // namespace game
