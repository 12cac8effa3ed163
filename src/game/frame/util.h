#pragma once
// The small helpers every screen shares: the thousands separator of shown
// amounts, range remaps, the game's brown, the dim backdrop under modal screens
// and the placing of a sprite.
#include <string>

#include "engine/canvas.h"
#include "engine/instance.h"
#include "engine/value.h"

namespace game {

// The whole part of `n` (a number or a text holding one) with "," between groups of three digits.
std::string string_thousands(const eng::Value& n);
// Maps startValue linearly from [minRange, maxRange] onto [minRangeNew, maxRangeNew]; not clamped.
double scp_change_range(double startValue, double minRange, double maxRange, double minRangeNew,
                        double maxRangeNew);
// Where `value` lies between a (0) and b (1); not clamped.
double inverse_lerp(double a, double b, double value);

// The game's brown, used for dialog text, outlines and the dim backdrop.
inline constexpr eng::Colour kBrown = eng::make_colour(64, 26, 0);

// Dims the visible area in the game's brown at half opacity (drawn first by modal screens).
void scp_draw_fadebg(eng::Canvas& c);

// A sprite drawn at (x, y), scaled evenly by `scale`, with `alpha` and `blend`.
eng::SpriteDraw sprite_at(double x, double y, double scale = 1, double alpha = 1, eng::Colour blend = eng::c_white);
// At an instance's place and scaled as it is; the rest of the look plain
// (no angle, white blend, opaque).
eng::SpriteDraw placed_like(const eng::Instance& i);
// An instance's own look (its scales, angle, blend and alpha, as draw_self
// draws it), placed at (x, y).
eng::SpriteDraw own_look_at(const eng::Instance& i, double x, double y);

}  // namespace game
