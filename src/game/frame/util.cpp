/*
 * Formats amounts, remaps ranges and draws the modal backdrop.
 */
#include "game/frame/util.h"

#include <cmath>
#include <cstdlib>

#include "engine/world.h"
#include "game/globals.h"

namespace game {

std::string string_thousands(const eng::Value& n) {
  double d = n.is_text() ? std::strtod(n.text().c_str(), nullptr) : n.real();
  // Infinity and NaN become 0, since neither can be converted to an integer.
  if (!std::isfinite(d)) d = 0;
  d = std::floor(d);
  // Beyond what a long long holds no amount of the game goes; clamp rather than overflow.
  d = std::clamp(d, -9.0e18, 9.0e18);
  long long whole = static_cast<long long>(d);
  bool negative = whole < 0;
  // The clamp keeps the value clear of the smallest long long, so negating it cannot overflow.
  std::string digits = std::to_string(negative ? -whole : whole);
  if (digits.size() > 3) {
    // The leading group has 1 to 3 digits: 1234567 has 7, giving (6 % 3) + 1 = 1 and "1,234,567".
    size_t first = ((digits.size() - 1) % 3) + 1;
    std::string out = digits.substr(0, first);
    for (size_t i = first; i < digits.size(); i += 3) out += "," + digits.substr(i, 3);
    digits = out;
  }
  return negative ? "-" + digits : digits;
}

double scp_change_range(double startValue, double minRange, double maxRange, double minRangeNew,
                        double maxRangeNew) {
  // The old range must not be empty, as its width is the divisor.
  return (startValue - minRange) * (maxRangeNew - minRangeNew) / (maxRange - minRange) + minRangeNew;
}

double inverse_lerp(double a, double b, double value) { return (value - a) / (b - a); }

void scp_draw_fadebg(eng::Canvas& c) {
  double vx = 0, vy = 0;
  if (eng::World::has_current()) {
    vx = eng::world().view_x();
    vy = eng::world().view_y();
  }
  c.rect(vx, vy, vx + global.ww, vy + global.hh, kBrown, 0.5);
  // Leaves full-opacity brown set for the caller's next drawing.
  c.set_colour(kBrown, 1);
}

}  // namespace game
