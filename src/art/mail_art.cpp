// The mail screen's pictures: the letter card, the title banner, the accept
// all button and the round colour layer behind a bird's picture.
#include "art/style.h"

namespace art {

void register_mail_art() {
  // The card: its origin is 240 px from the left, so the feather box at
  // -204 and the bird at +155 both sit inside it.
  add_fixed("spr_mail_card", 472, 210, 240, 105, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 2, 2, 468, 206, pal::paper, 22);
    // A stamp-like frame on the right, where the bird sits.
    rounded_rect(cr, 346, 46, 98, 98, 16);
    fill_outline(cr, lighter(pal::sky, 0.45), pal::brown, 2);
  });
  add_ribbon_banner("spr_mail_banner", "Mail", pal::blue);
  add_fixed("spr_mail_accept_all", 300, 90, 150, 45, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    button(cr, 0, 0, 300, 90, pal::leaf, frame == 1);
    label(cr, "Accept All", 150, 43, 36, pal::white, true, 260, 2.5);
  });
  add_fixed("spr_mail_color_layer", 96, 96, 48, 48, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, 48, 48, 44, 44);
    fill_with(cr, pal::white, 0.55);
  });
}

}  // namespace art
