#pragma once
// The small helpers every screen shares: the thousands separator of shown
// amounts, range remaps, the game's brown and the dim backdrop under modal screens.
#include <string>

#include "engine/canvas.h"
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

}  // namespace game
