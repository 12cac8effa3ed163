// The talk icon over a garden bird: a little round speech bubble with three dots.
#include <cmath>

#include "art/style.h"

namespace art {

void register_talk() {
  add_fixed("spr_egg_talk", 64, 56, 32, 28, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, 32, 25, 27, 20);
    fill_outline(cr, pal::white, pal::brown, 3);
    polyline(cr, {{24, 42}, {20, 53}, {33, 44}});
    fill_outline(cr, pal::white, pal::brown, 3);
    // Cover the seam between the tail and the round part.
    ellipse(cr, 30, 40, 7, 3);
    fill_with(cr, pal::white);
    for (int i = -1; i <= 1; ++i) {
      cairo_arc(cr, 32 + i * 11, 25, 3.5, 0, 2 * M_PI);
      fill_with(cr, pal::brown);
    }
  });
}

}  // namespace art
