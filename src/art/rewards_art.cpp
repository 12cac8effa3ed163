// The rewards' pictures: the badge list's rows and marks, the collection
// page's rows and check box, and the daily prize machine.
#include "art/style.h"

namespace art {

namespace {

// The point cx, cy is the middle of the box with its lid, not of the whole picture: the box ends
// at cy + s / 2, but the bow rises to cy - 0.7 s. The order matters, as the lid covers the top of
// the box and the gold band crosses both.
void present(cairo_t* cr, double cx, double cy, double s) {
  rounded_rect(cr, cx - s / 2, cy - s / 2 + s * 0.15, s, s * 0.85, s * 0.08);
  fill_outline(cr, pal::red, pal::brown, 3);
  rounded_rect(cr, cx - s * 0.58, cy - s / 2, s * 1.16, s * 0.3, s * 0.06);
  fill_outline(cr, lighter(pal::red, 0.2), pal::brown, 3);
  cairo_rectangle(cr, cx - s * 0.09, cy - s / 2, s * 0.18, s);
  fill_with(cr, pal::gold);
  for (int side : {-1, 1}) {
    ellipse(cr, cx + side * s * 0.2, cy - s * 0.58, s * 0.2, s * 0.12);
    fill_outline(cr, pal::gold, pal::brown, 2);
  }
}

}  // namespace

void register_rewards_art() {
  // Badge list.
  add_fixed("spr_badges_item", 470, 196, 235, 98, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 2, 2, 466, 192, pal::paper, 22);
    // The disc's centre is at (100, 98), which is 135 left of the row's origin, so whatever is to
    // sit on it needs that offset.
    ellipse(cr, 100, 98, 88, 88);
    fill_with(cr, lighter(pal::wood, 0.55));
  });
  // A feather standing upright: the panel behind a row's present or mark.
  add_fixed("spr_badges_feather", 76, 170, 38, 85, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    // Two mirrored curves form the vane. Their control points lie 36 to either side of x = 38, but
    // the curves themselves swing out only 27.
    cairo_move_to(cr, 38, 4);
    cairo_curve_to(cr, 74, 40, 74, 120, 38, 150);
    cairo_curve_to(cr, 2, 120, 2, 40, 38, 4);
    cairo_close_path(cr);
    fill_outline(cr, lighter(pal::blue, 0.35), pal::brown, 3);
    cairo_move_to(cr, 38, 20);
    cairo_line_to(cr, 38, 166);
    stroke_with(cr, pal::brown, 3);
  });
  // Centred at 36 and not 32 to make room for the bow: with s = 44 the present spans about 5 to 58
  // of the 64.
  add_fixed("spr_badges_present", 64, 64, 32, 32, 1,
            [](cairo_t* cr, int, const eng::SpriteInfo&) { present(cr, 32, 36, 44); });
  // Has the present's size and origin, so either can be drawn at the same position.
  add_fixed("spr_badges_collected", 64, 64, 32, 32, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, 32, 32, 28, 28);
    fill_outline(cr, pal::leaf, pal::brown, 3);
    icon(cr, "check", 32, 32, 36, pal::white);
  });
  add_ribbon_banner("spr_badges_banner", "Awards", pal::gold);
  add_fixed("spr_badges_total", 220, 64, 110, 32, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 3, 3, 214, 58, 26);
    fill_outline(cr, pal::wood, pal::brown, 3);
  });

  // Collection page.
  add_fixed("spr_collect_item", 500, 62, 250, 31, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 2, 2, 496, 58, pal::paper, 16);
  });
  add_fixed("spr_collect_check", 44, 44, 22, 22, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    rounded_rect(cr, 4, 4, 36, 36, 8);
    fill_outline(cr, pal::white, pal::brown, 3);
    if (frame == 1) icon(cr, "check", 22, 22, 34, pal::leaf);
  });
  add_ribbon_banner("spr_collect_banner", "Collection", hex(0x6CBFA8));
  add_fixed("spr_collect_tab_arrow", 40, 24, 20, 12, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    polygon(cr, {{4, 4}, {36, 4}, {20, 20}});
    fill_outline(cr, pal::gold, pal::brown, 2);
  });

  // Daily prize machine.
  add_ribbon_banner("spr_daily_banner", "Daily Prize", pal::pink);
  add_fixed("spr_daily_machine", 360, 440, 180, 220, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    // The glass dome with eggs inside, on a red stand.
    ellipse(cr, 180, 150, 150, 140);
    fill_outline(cr, lighter(pal::sky, 0.6), pal::brown, 4, 0.9);
    static const unsigned kEggs[] = {0xF4A9C0, 0xF2C14E, 0x8CCB5E, 0x7CC7F2, 0xB7A6E8, 0xF2C14E, 0xF4A9C0};
    // Integer division sets the rows: k 0 to 3 stand at x 90 to 270 on y 200, and k 4 to 6 at x
    // 120 to 240 on y 140, above the gaps. The 7 is the length of kEggs; a larger count would read
    // past its end.
    for (int k = 0; k < 7; ++k) {
      const double ex = 90 + (k % 4) * 60 + (k / 4) * 30, ey = 200 - (k / 4) * 60;
      ellipse(cr, ex, ey, 24, 30);
      fill_outline(cr, hex(kEggs[k]), pal::brown, 2);
    }
    // Drawn after the dome, whose lower end reaches 290, so the stand hides its last 20 and the
    // dome seems to sit in it.
    rounded_rect(cr, 40, 270, 280, 160, 24);
    fill_outline(cr, pal::red, pal::brown, 4);
    rounded_rect(cr, 130, 380, 100, 40, 8);
    fill_outline(cr, darker(pal::red, 0.4), pal::brown, 3);
  });
  add_fixed("spr_daily_btn", 90, 90, 45, 45, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    ellipse(cr, 45, 45, 40, 40);
    fill_outline(cr, frame ? darker(pal::gold, 0.15) : pal::gold, pal::brown, 4);
    rounded_rect(cr, 17, 37, 56, 16, 6);
    fill_outline(cr, pal::white, pal::brown, 2);
  });
  add_fixed("spr_daily_egg", 70, 86, 35, 43, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, 35, 45, 30, 38);
    fill_outline(cr, pal::cream, pal::brown, 3);
    star(cr, 35, 45, 14, 6);
    fill_outline(cr, pal::gold, pal::brown, 1.5);
  });
  // The collect panel: from 235 above its centre (clear of the banner) to 300 below.
  add_fixed("spr_daily_panel", 540, 535, 270, 235, 1,
            [](cairo_t* cr, int, const eng::SpriteInfo&) { panel(cr, 2, 2, 536, 531, pal::cream, 26); });
}

}  // namespace art
