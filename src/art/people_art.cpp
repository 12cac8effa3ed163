// The character pop-up's marks, the tutorial's pointing arrow and the
// shopkeepers' small pictures.
#include "art/style.h"

namespace art {

void register_people_art() {
  // The speech box of the character pop-up, one size a layout.
  add_fixed("spr_npc_popup_box", 900, 220, 450, 110, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 4, 4, 892, 212, pal::cream, 34);
  });
  add_fixed("spr_npc_popup_box_phone", 440, 240, 220, 120, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 4, 4, 432, 232, pal::cream, 30);
  });
  // "More to come": a small triangle pointing down.
  add_fixed("spr_npc_popup_next", 40, 32, 20, 16, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    polygon(cr, {{4, 4}, {36, 4}, {20, 28}});
    fill_outline(cr, pal::gold, pal::brown, 3);
  });
  // The last page's mark.
  add_fixed("spr_npc_popup_ok", 72, 44, 36, 22, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 3, 3, 66, 38, 18);
    fill_outline(cr, pal::leaf, pal::brown, 3);
    label(cr, "OK", 36, 21, 22, pal::white, true);
  });
  // The tutorial's arrow, pointing down at its target.
  add_fixed("spr_tutorial_arrow", 80, 100, 40, 50, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    polygon(cr, {{24, 6}, {56, 6}, {56, 52}, {76, 52}, {40, 94}, {4, 52}, {24, 52}});
    fill_outline(cr, pal::red, pal::brown, 4);
  });
  // A shopkeeper's gift: a wrapped box.
  add_fixed("spr_npc_gift", 90, 90, 45, 45, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 10, 30, 70, 54, 8);
    fill_outline(cr, pal::pink, pal::brown, 3);
    cairo_rectangle(cr, 40, 30, 10, 54);
    fill_outline(cr, pal::gold, pal::brown, 2);
    ellipse(cr, 34, 22, 12, 8);
    fill_outline(cr, pal::gold, pal::brown, 2);
    ellipse(cr, 56, 22, 12, 8);
    fill_outline(cr, pal::gold, pal::brown, 2);
  });
  // A chapter still locked.
  add_fixed("spr_story_locked", 60, 60, 30, 30, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    icon(cr, "lock", 30, 30, 48, pal::brown);
  });
}

}  // namespace art
