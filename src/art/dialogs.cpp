// The yes/no prompt and the item-award dialog: their boxes and buttons.
#include <cairo.h>

#include "art/style.h"

namespace art {

namespace {

void answer_button(const std::string& name, const std::string& text, Rgb colour) {
  add_fixed(name, 180, 80, 90, 40, 2, [=](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    button(cr, 0, 0, 180, 80, colour, frame == 1);
    label(cr, text, 90, 38, 34, pal::white, true, 150, 2.5);
  });
}

}  // namespace

void register_dialogs() {
  // The prompt box in three heights (large, medium, small), centred in one image.
  add_fixed("spr_basic_prompt", 600, 560, 300, 280, 3, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    const double h = frame == 0 ? 560 : frame == 1 ? 430 : 300;
    panel(cr, 0, (560 - h) / 2, 600, h, pal::cream, 48);
  });
  answer_button("spr_basic_prompt_yes", "Yes", pal::leaf);
  answer_button("spr_basic_prompt_no", "No", pal::red);

  // The award dialog's frame: a panel with a soft sunburst behind the item.
  add_fixed("spr_give_item", 540, 440, 270, 220, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 0, 0, 540, 440, pal::paper, 40);
    for (int i = 0; i < 12; ++i) {
      cairo_save(cr);
      cairo_translate(cr, 270, 220);
      cairo_rotate(cr, i * 3.14159265358979 / 6);
      polygon(cr, {{0, 0}, {-20, -190}, {20, -190}});
      fill_with(cr, pal::gold, 0.18);
      cairo_restore(cr);
    }
  });
  add_fixed("spr_give_item_accept", 220, 80, 110, 40, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    button(cr, 0, 0, 220, 80, pal::leaf, frame == 1);
    label(cr, "Accept", 110, 38, 32, pal::white, true, 190, 2.5);
  });
}

}  // namespace art
