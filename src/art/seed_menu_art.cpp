// The seed menu's page arrow: a round button pointing right (drawn mirrored
// for the left one), pressed in frame 1.
#include "art/style.h"

namespace art {

void register_seed_menu_art() {
  add_fixed("spr_fill_food_arrow", 100, 100, 50, 50, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    ellipse(cr, 50, 50, 44, 44);
    fill_outline(cr, frame == 1 ? darker(pal::gold, 0.2) : pal::gold, pal::brown, 4);
    polygon(cr, {{38, 26}, {70, 50}, {38, 74}});
    fill_outline(cr, pal::white, pal::brown, 3);
  });
}

}  // namespace art
