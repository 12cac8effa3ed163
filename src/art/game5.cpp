// Ruva Vediv's art: the 25 board birds on their tiles (rest and pop images),
// the board panel, the selection mark, the special markers and stars, the
// progress bars, the set meter, the hint bird, the buttons, the help panel,
// the shopkeeper's three blink images and the scrolling sky.
#include <cmath>
#include <string>

#include "art/birds.h"
#include "art/style.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kTileW = 140, kTileH = 98;

// The catalogue bird that pictures board type t: spread over the catalogue so the five of a set differ.
int bird_of_type(int t) { return 1 + (t * 37) % kBirdCount; }

// Set colours behind the birds, one per bird of a set.
const Rgb kTileColours[5] = {hex(0xf7c46c), hex(0x9fd8f2), hex(0xf2a6b8), hex(0xb5e08c), hex(0xd3b7f0)};

void paint_tile_bird(cairo_t* cr, int type, int frame) {
  const double cx = kTileW / 2.0;
  Rgb tile = kTileColours[type % 5];
  if (frame == 1) tile = lighter(tile, 0.5);
  rounded_rect(cr, cx - 47, 2, 94, 94, 20);
  fill_outline(cr, tile, darker(tile, 0.45), 3);
  cairo_save(cr);
  const double s = 0.72;
  cairo_translate(cr, cx - kBirdXOrigin * s, 49 - kBirdYOrigin * s + 6);
  cairo_scale(cr, s, s);
  paint_bird(cr, bird_of_type(type), "idle", 0);
  cairo_restore(cr);
  if (frame == 1) {  // popping: a bright flash ring
    ellipse(cr, cx, 49, 44, 44);
    stroke_with(cr, pal::white, 6, 0.55);
  }
}

void marker(const std::string& name, bool across, bool down) {
  add_fixed(name, 98, 98, 49, 0, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    auto arrow = [&](double x1, double y1, double x2, double y2) {
      cairo_move_to(cr, x1, y1);
      cairo_line_to(cr, x2, y2);
      set(cr, pal::white, 0.95);
      cairo_set_line_width(cr, 7);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    };
    if (across) {
      arrow(8, 86, 90, 86);
      arrow(8, 86, 18, 78);
      arrow(90, 86, 80, 78);
    }
    if (down) {
      arrow(88, 8, 88, 90);
      arrow(88, 8, 80, 18);
      arrow(88, 90, 80, 80);
    }
    rounded_rect(cr, 4, 4, 90, 90, 20);
    stroke_with(cr, pal::gold, 4, 0.95);
  });
}

void text_button(const std::string& name, const std::string& text, Rgb colour, int w, int h) {
  add_fixed(name, w, h, w / 2.0, h / 2.0, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    button(cr, 0, 0, w, h, colour, false);
    label(cr, text, w / 2.0, h / 2.0 - 2, h * 0.42, pal::white, true, w - 24, 2.5);
  });
}

void josie(const std::string& name, double eyes_open) {
  add_fixed(name, 180, 200, 90, 100, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    // Apron and body.
    rounded_rect(cr, 40, 110, 100, 86, 30);
    fill_outline(cr, hex(0x7fb7e0));
    rounded_rect(cr, 62, 124, 56, 70, 14);
    fill_outline(cr, pal::cream);
    // Head and hair.
    ellipse(cr, 90, 70, 52, 52);
    fill_outline(cr, hex(0xa0582c));
    ellipse(cr, 90, 80, 40, 38);
    fill_outline(cr, hex(0xffd9b8));
    // Eyes: open, half closed or shut.
    for (double ex : {74.0, 106.0}) {
      if (eyes_open > 0.6) {
        ellipse(cr, ex, 78, 5, 7);
        fill_with(cr, pal::brown);
      } else {
        cairo_move_to(cr, ex - 7, 79);
        cairo_line_to(cr, ex + 7, 79);
        stroke_with(cr, pal::brown, eyes_open > 0.2 ? 5 : 3);
      }
    }
    cairo_arc(cr, 90, 94, 10, 0.15 * kPi, 0.85 * kPi);
    stroke_with(cr, pal::brown, 3);
    ellipse(cr, 66, 92, 7, 4);
    ellipse(cr, 114, 92, 7, 4);
    fill_with(cr, pal::pink, 0.8);
  });
}

}  // namespace

void register_game5() {
  for (int t = 0; t < 25; ++t)
    add_fixed("spr_game5_bird_" + std::to_string(t), kTileW, kTileH, kTileW / 2.0, 0, 2,
              [t](cairo_t* cr, int frame, const eng::SpriteInfo&) { paint_tile_bird(cr, t, frame); }, 0);

  add_fixed("spr_game5_board", 900, 900, 450, 450, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 6, 6, 888, 888, hex(0x6b4a2e), 34);
    for (int x = 0; x < 8; ++x)
      for (int y = 0; y < 8; ++y) {
        rounded_rect(cr, 8 + x * 111, 8 + y * 111, 106, 106, 16);  // the cells, 111 apart
        fill_with(cr, (x + y) % 2 ? hex(0x8a6442) : hex(0x7b573a));
      }
  });
  add_fixed("spr_game5_selector", 126, 126, 63, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 5, 5, 116, 116, 24);
    stroke_with(cr, pal::white, 8);
    rounded_rect(cr, 5, 5, 116, 116, 24);
    stroke_with(cr, pal::gold, 4);
  });
  marker("spr_game5_marker_cross", true, true);
  marker("spr_game5_marker_horizontal", true, false);
  marker("spr_game5_marker_vertical", false, true);
  add_fixed("spr_game5_star", 40, 40, 20, 20, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    star(cr, 20, 20, 18, 8);
    fill_outline(cr, pal::gold, darker(pal::gold, 0.4), 2);
  });

  // A bird's bar: a frame over an empty trough and a fill scaled from the left.
  add_fixed("spr_game5_topbar_meter", 360, 60, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 3, 3, 354, 54, 26);
    stroke_with(cr, pal::brown, 5);
  });
  add_fixed("spr_game5_topbar_meter_bottom", 320, 30, 0, 15, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 0, 0, 320, 30, 14);
    fill_with(cr, hex(0x5a3a22));
  });
  add_fixed("spr_game5_topbar_meter_color", 320, 30, 0, 15, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 0, 0, 320, 30, 14);
    fill_gradient(cr, 0, 30, lighter(pal::leaf, 0.3), pal::leaf);
  });
  add_fixed("spr_game5_topbar_birdstatus_star", 44, 44, 22, 22, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    star(cr, 22, 22, 20, 9);
    fill_outline(cr, pal::gold, pal::brown, 2.5);
  });

  // The set meter: a tall frame, its trough and a fill that rises from the bottom.
  add_fixed("spr_game5_starmeter", 100, 700, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 14, 40, 72, 620, 30);
    stroke_with(cr, pal::brown, 6);
    star(cr, 50, 36, 34, 15);
    fill_outline(cr, pal::gold, pal::brown, 3);
  });
  add_fixed("spr_game5_starmeter_bottom", 56, 590, 28, 590, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 0, 0, 56, 590, 24);
    fill_with(cr, hex(0x5a3a22));
  });
  add_fixed("spr_game5_starmeter_color", 56, 590, 28, 590, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 0, 0, 56, 590, 24);
    fill_gradient(cr, 0, 590, lighter(pal::gold, 0.3), hex(0xf0a020));
  });

  // The idle hint over the board's middle: a see-through roundel with two
  // arrows chasing each other, the shuffle's sign, shown large after a long
  // stillness. Only the arrows are solid, so the blocks under it stay in view.
  add_fixed("spr_game5_hint_bird", 40, 40, 20, 20, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_arc(cr, 20, 20, 18, 0, 2 * M_PI);
    set(cr, pal::white, 0.22);
    cairo_fill_preserve(cr);
    set(cr, pal::white, 0.7);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (int k = 0; k < 2; ++k) {
      cairo_save(cr);
      cairo_translate(cr, 20, 20);
      cairo_rotate(cr, k * M_PI);
      // An arc over the top, its head pointing down on the right.
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, 11, M_PI * 1.08, M_PI * 1.80);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      set(cr, pal::brown, 0.85);
      cairo_set_line_width(cr, 4.4);
      cairo_stroke_preserve(cr);
      set(cr, pal::gold);
      cairo_set_line_width(cr, 2.4);
      cairo_stroke(cr);
      const double a = M_PI * 1.86, hx = 11 * std::cos(a), hy = 11 * std::sin(a);
      cairo_move_to(cr, hx + 4.2, hy - 1.2);
      cairo_line_to(cr, hx - 3.0, hy - 3.4);
      cairo_line_to(cr, hx + 1.4, hy + 4.4);
      cairo_close_path(cr);
      fill_outline(cr, pal::gold, pal::brown, 1, 1);
      cairo_restore(cr);
    }
  });
  text_button("spr_game5_btn_shuffle", "Shuffle", pal::red, 220, 80);
  text_button("spr_game5_btn_help", "?", pal::blue, 90, 80);
  text_button("spr_game5_btn_info_exit", "X", pal::red, 70, 70);
  add_fixed("spr_game5_info", 760, 640, 380, 320, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 0, 0, 760, 640);
    label(cr, "How to play", 380, 60, 44, pal::brown);
    const char* lines[] = {"Press SPACE to start.",
                           "Pick two neighbouring birds to swap them.",
                           "Line up three or more alike birds to pop them.",
                           "Four in a line make a row or column bird;",
                           "crossing lines make a cross bird.",
                           "300 pops finish a set and pay a prize.",
                           "400 pops of one bird pay its toy.",
                           "ESC pauses the game."};
    double y = 140;
    for (const char* l : lines) {
      label(cr, l, 380, y, 27, pal::brown, false, 700);
      y += 58;
    }
  });
  josie("spr_game5_josie1", 1);
  josie("spr_game5_josie2", 0.4);
  josie("spr_game5_josie3", 0);

  add_fixed("spr_game5_background", 1920, 1080, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_rectangle(cr, 0, 0, 1920, 1080);
    fill_gradient(cr, 0, 1080, hex(0x8fd3f4), hex(0xe8f7ff));
    // Soft clouds that line up across the tile's edges.
    for (int i = 0; i < 7; ++i) {
      const double cx = 140 + i * 280, cy = 160 + 260 * std::fabs(std::sin(i * 1.7));
      for (int k = 0; k < 3; ++k) ellipse(cr, cx + k * 50 - 50, cy - (k == 1 ? 20 : 0), 70, 42);
      fill_with(cr, pal::white, 0.8);
    }
    cairo_rectangle(cr, 0, 930, 1920, 150);
    fill_with(cr, pal::leaf);
  });
}

}  // namespace art
