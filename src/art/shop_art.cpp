// The main shop's pictures: its backdrop tile and title, tabs and arrows,
// price plate and marks, the bird-head stand for hats, and the buy dialog's
// frames and answer buttons.
#include "art/style.h"

namespace art {

namespace {

void plain_panel(const std::string& name, int w, int h, Rgb fill) {
  add_fixed(name, w, h, w / 2.0, h / 2.0, 1,
            [=](cairo_t* cr, int, const eng::SpriteInfo&) { panel(cr, 0, 0, w, h, fill, std::min(w, h) * 0.1); });
}

void answer(const std::string& name, const std::string& text, Rgb colour) {
  add_fixed(name, 170, 80, 85, 40, 2, [=](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    button(cr, 0, 0, 170, 80, colour, frame == 1);
    label(cr, text, 85, 38, 34, pal::white, true, 140, 2.5);
  });
}

void round_mark(const std::string& name, const std::string& what, Rgb colour, int size) {
  add_fixed(name, size, size, size / 2.0, size / 2.0, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, size / 2.0, size / 2.0, size / 2.0 - 3, size / 2.0 - 3);
    fill_outline(cr, colour, pal::brown, 3);
    icon(cr, what, size / 2.0, size / 2.0, size * 0.62, pal::white);
  });
}

}  // namespace

void register_shop_art() {
  add_fixed("spr_shop_tile", 96, 96, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_rectangle(cr, 0, 0, 96, 96);
    set(cr, hex(0xFBE9C8));
    cairo_fill(cr);
    for (double cx : {24.0, 72.0}) {
      ellipse(cr, cx, cx, 8, 8);
      set(cr, hex(0xF4D9A8));
      cairo_fill(cr);
    }
  });
  add_fixed("spr_shop_title_ban", 420, 90, 210, 45, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 20, 6, 380, 70, 14);
    fill_outline(cr, pal::gold, pal::brown, 3);
    label(cr, "Shop", 210, 40, 38, pal::white, true, 340, 2.5);
  });
  add_fixed("spr_shop_tab", 170, 76, 85, 38, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    rounded_rect(cr, 4, 4, 162, 68, 18);
    fill_outline(cr, frame == 1 ? pal::cream : pal::blue, pal::brown, 3);
  });
  add_fixed("spr_shop_tab_arrow", 30, 18, 15, 9, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_move_to(cr, 3, 3);
    cairo_line_to(cr, 27, 3);
    cairo_line_to(cr, 15, 16);
    cairo_close_path(cr);
    fill_outline(cr, pal::cream, pal::brown, 2);
  });
  add_fixed("spr_shop_arrow", 80, 110, 40, 55, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    cairo_move_to(cr, 12, 8);
    cairo_line_to(cr, 72, 55);
    cairo_line_to(cr, 12, 102);
    cairo_close_path(cr);
    fill_outline(cr, frame == 1 ? darker(pal::leaf, 0.2) : pal::leaf, pal::brown, 4);
  });
  add_fixed("spr_shop_price_plate", 150, 50, 75, 25, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 3, 3, 144, 44, 20);
    fill_outline(cr, pal::wood, pal::brown, 3);
  });
  add_fixed("spr_shop_sold", 150, 50, 75, 25, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 3, 3, 144, 44, 20);
    fill_outline(cr, pal::red, pal::brown, 3);
    label(cr, "Sold", 75, 24, 26, pal::white, true, 130, 2);
  });
  add_fixed("spr_shop_slot", 224, 190, 112, 95, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 2, 2, 220, 186, pal::paper, 18);
  });
  round_mark("spr_shop_owned", "check", pal::leaf, 44);
  add_fixed("spr_shop_bird_head", 120, 110, 60, 55, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, 60, 60, 48, 44);
    fill_outline(cr, hex(0xD8C7B0), pal::brown, 3);
    ellipse(cr, 78, 52, 6, 6);
    set(cr, pal::brown);
    cairo_fill(cr);
  });
  add_fixed("spr_shop_doll_tint", 120, 110, 60, 55, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, 60, 40, 40, 22);
    set(cr, pal::white, 0.8);
    cairo_fill(cr);
  });
  plain_panel("spr_shop_buy_bg", 480, 520, pal::cream);
  plain_panel("spr_shop_notice_bg", 420, 360, pal::cream);
  plain_panel("spr_shop_item_area", 220, 170, pal::paper);
  answer("spr_shop_buy_yes", "Yes", pal::leaf);
  answer("spr_shop_buy_no", "No", pal::red);
  answer("spr_shop_buy_ok", "OK", pal::leaf);
}

}  // namespace art
