// The on-screen keyboard's and the scroll list's images: the keyboard band,
// its keys, field and buttons; the list's tiled backgrounds and its thumbs.
#include <cmath>

#include "art/style.h"

namespace art {

namespace {

// A key-like button of w by h with two frames (up, pressed).
void key_sprite(const std::string& name, int w, int h, Rgb fill) {
  add_fixed(name, w, h, w / 2.0, h / 2.0, 2, [=](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    button(cr, 1, 1, w - 2, h - 2, fill, frame == 1);
  });
}

// A seamless tile of soft dots on a plain ground.
void dotted_tile(const std::string& name, Rgb ground, Rgb dot, int frames = 1) {
  add_fixed(name, 64, 64, 0, 0, frames, [=](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    set(cr, ground);
    cairo_paint(cr);
    const double r = 5 + frame % 3;
    set(cr, dot, 0.6);
    for (auto [cx, cy] : {std::pair{16.0, 16.0}, std::pair{48.0, 48.0}}) {
      ellipse(cr, cx, cy, r, r);
      cairo_fill(cr);
    }
  });
}

}  // namespace

void register_widgets() {
  // The keyboard.
  dotted_tile("spr_kb_bg", lighter(pal::wood, 0.55), lighter(pal::wood, 0.3));
  add_fixed("spr_kb_border", 64, 16, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_rectangle(cr, 0, 0, 64, 16);
    fill_gradient(cr, 0, 16, pal::wood, darker(pal::wood, 0.3));
    set(cr, pal::brown);
    cairo_rectangle(cr, 0, 0, 64, 2);
    cairo_rectangle(cr, 0, 14, 64, 2);
    cairo_fill(cr);
  });
  key_sprite("spr_kb_key", 50, 60, pal::cream);
  key_sprite("spr_kb_space", 380, 60, pal::cream);
  key_sprite("spr_kb_caps", 160, 60, lighter(pal::blue, 0.4));
  key_sprite("spr_kb_okay", 160, 70, pal::leaf);
  add_fixed("spr_kb_backspace", 110, 60, 55, 30, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    button(cr, 1, 1, 108, 58, lighter(pal::red, 0.35), frame == 1);
    // A left-pointing key shape with a cross.
    polygon(cr, {{28, 28}, {44, 14}, {84, 14}, {84, 42}, {44, 42}});
    fill_outline(cr, pal::white, pal::brown, 3);
    set(cr, pal::brown);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 56, 20);
    cairo_line_to(cr, 72, 36);
    cairo_move_to(cr, 72, 20);
    cairo_line_to(cr, 56, 36);
    cairo_stroke(cr);
  });
  add_fixed("spr_kb_field", 520, 64, 260, 32, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 2, 2, 516, 60, 14);
    fill_outline(cr, pal::white, pal::brown, 4);
  });

  // The scroll list.
  dotted_tile("spr_scroll_bg", pal::paper, lighter(pal::wood, 0.45));
  dotted_tile("spr_news_tile", lighter(pal::sky, 0.55), pal::white, 3);
  // The window's frame as a nine-piece border: corners and edges of one rounded
  // wooden rim, 34 by 34 each; the edges stretch along the window's sides.
  const char* pieces[3][3] = {{"TL", "T", "TR"}, {"L", "", "R"}, {"BL", "B", "BR"}};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1) continue;
      add_fixed(std::string("spr_scroll_frame_") + pieces[row][col], 34, 34, 0, 0, 1,
                [row, col](cairo_t* cr, int, const eng::SpriteInfo&) {
                  cairo_translate(cr, -34.0 * col, -34.0 * row);
                  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                  rounded_rect(cr, 2, 2, 98, 98, 18);
                  cairo_rectangle(cr, 33, 33, 36, 36);
                  fill_outline(cr, pal::wood, pal::brown, 4);
                });
    }

  // The phone thumb hangs left of its column at the surface's right edge.
  add_fixed("spr_scroll_thumb", 16, 80, 16, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 2, 2, 12, 76, 6);
    fill_outline(cr, pal::wood, pal::brown, 2);
  });
  // The desktop thumb, over the window frame's right edge.
  add_fixed("spr_scroll_bar", 34, 90, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 4, 3, 26, 84, 12);
    fill_outline(cr, pal::gold, pal::brown, 3);
    set(cr, pal::brown, 0.6);
    cairo_set_line_width(cr, 2);
    for (double ly : {37.0, 45.0, 53.0}) {
      cairo_move_to(cr, 11, ly);
      cairo_line_to(cr, 23, ly);
    }
    cairo_stroke(cr);
  });
}

}  // namespace art
