// Pictures of the options pages, the news screen and the credits room.
#include <cmath>
#include <string>

#include "art/style.h"

namespace art {

namespace {

// Registers the sprites of the debug and testing rooms, the cloud, options and news screens and
// the credits. The helpers come in two kinds: some draw a shape into a given context, others
// register a whole family of look-alike sprites under different names. register_meta_screens calls
// add_fixed with a name, size, origin, frame count and painter, and the painter receives the frame
// to draw. Painters take loop values and strings by copy, so they do not lean on locals of the
// registering call.
constexpr double kTau = 6.283185307179586;

// The stem ends at the height of the head's centre and overlaps its right side, and the flag
// starts inside the stem. Fill and outline are the same brown throughout, so the three parts read
// as one shape.
void note(cairo_t* cr, double cx, double cy, double s) {
  ellipse(cr, cx - s * 0.25, cy + s * 0.25, s * 0.18, s * 0.14);
  fill_outline(cr, pal::brown, pal::brown, 2);
  cairo_rectangle(cr, cx - s * 0.1, cy - s * 0.35, s * 0.06, s * 0.6);
  fill_outline(cr, pal::brown, pal::brown, 1);
  polygon(cr, {{cx - s * 0.07, cy - s * 0.35}, {cx + s * 0.25, cy - s * 0.2}, {cx + s * 0.25, cy - s * 0.05},
               {cx - s * 0.07, cy - s * 0.2}});
  fill_outline(cr, pal::brown, pal::brown, 1);
}

// The horn is one six-point polygon, and the waves are arcs of 0.8 radians either side of angle 0,
// which opens them to the right. At s = 70 their radii are 14 and 23.8 px.
void speaker(cairo_t* cr, double cx, double cy, double s) {
  polygon(cr, {{cx - s * 0.35, cy - s * 0.12}, {cx - s * 0.15, cy - s * 0.12}, {cx + s * 0.08, cy - s * 0.32},
               {cx + s * 0.08, cy + s * 0.32}, {cx - s * 0.15, cy + s * 0.12}, {cx - s * 0.35, cy + s * 0.12}});
  fill_outline(cr, pal::brown, pal::brown, 2);
  set(cr, pal::brown);
  cairo_set_line_width(cr, s * 0.05);
  for (double r : {0.2, 0.34}) {
    // Starts from an empty path, since cairo_arc would otherwise draw a straight line from a
    // leftover current point to the arc's start.
    cairo_new_path(cr);
    cairo_arc(cr, cx + s * 0.1, cy, s * r, -0.8, 0.8);
    cairo_stroke(cr);
  }
}

// Here s is the size of the whole picture. The teeth stay in the path until the disc joins them,
// so one fill_outline covers both. The cream hub matches the cream plate in option_icon and looks
// like a hole.
void gear(cairo_t* cr, double cx, double cy, double s) {
  gear_teeth(cr, cx, cy, s * 0.26, -s * 0.07, s * 0.14, s * 0.14);
  ellipse(cr, cx, cy, s * 0.3, s * 0.3);
  fill_outline(cr, pal::grey, pal::brown, 2);
  ellipse(cr, cx, cy, s * 0.11, s * 0.11);
  fill_outline(cr, pal::cream, pal::brown, 2);
}

// A round icon with a picture and a caption under it.
void option_icon(const std::string& name, const std::string& caption, Rgb colour, int kind) {
  add_fixed(name, 150, 150, 75, 75, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, 75, 66, 60, 60);
    fill_outline(cr, colour, pal::brown, 4);
    ellipse(cr, 75, 66, 46, 46);
    fill_outline(cr, pal::cream, pal::brown, 2);
    // kind picks the picture: 0 speaker, 1 gear, 2 a "#", 3 the caption's first letter. Any other
    // value leaves the plate empty.
    if (kind == 0) speaker(cr, 75, 66, 70);
    if (kind == 1) gear(cr, 75, 66, 70);
    if (kind == 2) label(cr, "#", 75, 64, 48, pal::brown);
    // Takes one byte, so "Display" gives "D". A caption starting with a letter outside ASCII would
    // be cut in the middle of its UTF-8 sequence. An empty caption gives an empty string.
    if (kind == 3) label(cr, caption.substr(0, 1), 75, 64, 44, pal::brown);
    label(cr, caption, 75, 134, 22, pal::white, true, 146, 3);
  });
}

// frame == 1 selects the pressed look, so a button registered with a single frame has just the
// normal one. Of the callers below, "Help" asks for two.
void link_button(const std::string& name, const std::string& text, Rgb colour, int frames) {
  add_fixed(
      name, 240, 80, 120, 40, frames,
      [=](cairo_t* cr, int frame, const eng::SpriteInfo&) {
        button(cr, 4, 4, 232, 72, colour, frame == 1);
        label(cr, text, 120, 38, 30, pal::white, true, 210, 2.5);
      },
      0);
}

// A soft band of round clouds along the bottom of a w by h image.
void clouds(cairo_t* cr, double w, double h, Rgb colour, double alpha, unsigned seed) {
  set(cr, colour, alpha);
  // Dividing by 13 puts the first circle's centre on the left edge and the fourteenth's on the
  // right, so the bank spans the full width.
  for (int i = 0; i < 14; ++i) {
    // A cheap repeatable scatter: unsigned arithmetic wraps on overflow, so the same seed and i
    // give the same v each time. v % 100 is 0 to 99, which makes r between 0.25 h and 0.4975 h.
    unsigned v = (seed * 2654435761u + i * 40503u) >> 7;
    double cx = w * i / 13.0, r = h * (0.25 + (v % 100) / 400.0);
    // Without a new subpath, cairo_arc would join each circle to the previous one with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, h - r * 0.5, r, 0, kTau);
  }
  // Fills the gaps under the circles. The smallest circle tops out at h - 1.5 * 0.25 h = 0.625 h,
  // above this block's edge at 0.7 h, so the outline stays bumpy.
  cairo_rectangle(cr, 0, h * 0.7, w, h * 0.3);
  // One fill for the whole path matters because alpha is below 1: filling the circles one by one
  // would show darker patches where they overlap.
  cairo_fill(cr);
}

}  // namespace

void register_meta_screens() {
  // ---- debug menu and testing room ----
  // A debug entry's row: its label is drawn from 165 left of the row's centre.
  add_fixed("spr_debug_btn", 470, 60, 235, 30, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    rounded_rect(cr, 3, 3, 464, 54, 14);
    fill_outline(cr, frame ? darker(pal::paper, 0.12) : pal::white, pal::brown, 3);
  });
  add_fixed("spr_test_area_bg", 170, 130, 85, 65, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    panel(cr, 0, 0, 170, 130, hex(0xE8F4FA), 16);
  });
  // Points down; the room turns it to point left or right.
  add_fixed("spr_test_arrow", 40, 40, 20, 20, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    // The origin is the middle of a square image, so a quarter turn keeps the arrow inside the
    // same 40 by 40 area.
    polygon(cr, {{6, 10}, {34, 10}, {20, 34}});
    fill_outline(cr, frame ? darker(pal::blue, 0.2) : pal::blue, pal::brown, 3);
  });
  add_fixed("spr_test_btn", 200, 46, 100, 23, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    rounded_rect(cr, 3, 3, 194, 40, 12);
    fill_outline(cr, frame ? darker(pal::gold, 0.15) : lighter(pal::gold, 0.3), pal::brown, 3);
  });
  add_fixed("spr_test_toggle_mask", 70, 70, 35, 35, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    ellipse(cr, 35, 35, 31, 31);
    fill_outline(cr, frame ? darker(pal::red, 0.2) : pal::red, pal::brown, 3);
    cairo_rectangle(cr, 20, 18, 30, 34);
    fill_outline(cr, lighter(pal::red, 0.6), pal::white, 3, 0.8);
  });

  // ---- cloud screen ----
  // Its toggles: a box (ticked in frame 1) with the label to its right.
  const struct {
    const char* name;
    const char* text;
    int width;
  } cloud_toggles[] = {{"spr_cloud_stay_logged_in", "Stay logged in", 300},
                       {"spr_cloud_skip_warning", "Don't show this again", 400}};
  for (const auto& t : cloud_toggles) {
    // Copies for the painter to capture: t refers to an array that ends with this function.
    const std::string text = t.text;
    const int w = t.width;
    add_fixed(t.name, w, 64, w / 2.0, 32, 2, [text, w](cairo_t* cr, int frame, const eng::SpriteInfo&) {
      rounded_rect(cr, 6, 8, 48, 48, 10);
      fill_outline(cr, pal::white, pal::brown, 4);
      if (frame == 1) icon(cr, "check", 30, 32, 40, pal::leaf);
      // Centres the label in the space right of the box. For w = 300 the centre is 66 + 117 = 183
      // and the width passed is 228, so the text area runs from 69 to 297.
      label(cr, text, 66 + (w - 66) / 2.0, 32, 28, pal::brown, true, w - 72);
    });
  }

  // ---- options ----
  add_fixed("spr_options_tile", 160, 190, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    set(cr, pal::paper);
    // Paints the whole surface, so the tile is opaque and needs no rectangle.
    cairo_paint(cr);
    set(cr, darker(pal::paper, 0.06));
    for (int i = 0; i < 4; ++i) {
      // Spots 40 px apart alternate between y 30 and y 75. Four steps equal the tile's 160 px
      // width, so this row keeps its rhythm across a join.
      ellipse(cr, 20 + 40 * i, 30 + 45 * (i % 2), 9, 6);
      cairo_fill(cr);
      ellipse(cr, 40 + 40 * i, 120 + 30 * (i % 2), 7, 5);
      cairo_fill(cr);
    }
  });
  add_fixed("spr_news_tile", 160, 190, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    set(cr, lighter(pal::sky, 0.55));
    cairo_paint(cr);
    set(cr, lighter(pal::sky, 0.35));
    for (int i = 0; i < 3; ++i) star(cr, 30 + 50 * i, 40 + 50 * (i % 2), 8, 4);
    cairo_fill(cr);
  });
  add_fixed("spr_options_border", 64, 24, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_rectangle(cr, 0, 0, 64, 24);
    fill_gradient(cr, 0, 24, pal::wood, darker(pal::wood, 0.3));
  });
  add_fixed("spr_options_ban", 560, 120, 280, 60, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    button(cr, 10, 10, 540, 100, pal::leaf);
    label(cr, "Options", 280, 58, 56, pal::white, true, 500, 4);
  });
  add_fixed("spr_news_ban", 560, 120, 280, 60, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    button(cr, 10, 10, 540, 100, pal::blue);
    label(cr, "News", 280, 58, 56, pal::white, true, 500, 4);
  });
  option_icon("spr_options_icon_audio", "Sound", pal::blue, 0);
  option_icon("spr_options_icon_misc", "General", pal::leaf, 1);
  option_icon("spr_options_icon_code", "Code", pal::gold, 2);
  option_icon("spr_options_icon_display", "Display", pal::pink, 3);
  option_icon("spr_options_icon_cloud", "Cloud", pal::sky, 3);
  option_icon("spr_options_icon_leaderboard", "Scores", pal::gold, 3);
  option_icon("spr_options_icon_twitter", "Twitter", hex(0x4FB2EC), 3);
  option_icon("spr_options_icon_facebook", "Facebook", hex(0x4A6FB5), 3);
  option_icon("spr_options_icon_instagram", "Instagram", hex(0xC8508A), 3);
  option_icon("spr_options_icon_placeholder", "Test", pal::grey, 3);
  link_button("spr_options_btn_website", "Website", pal::blue, 1);
  link_button("spr_options_btn_help", "Help", pal::leaf, 2);
  link_button("spr_options_btn_eula", "EULA", pal::gold, 1);
  link_button("spr_options_btn_privacy", "Privacy", pal::pink, 1);
  link_button("spr_options_btn_credits", "Credits", pal::blue, 1);
  add_fixed("spr_options_btn_okay", 140, 70, 70, 35, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    button(cr, 4, 4, 132, 62, pal::red);
    label(cr, "Okay", 70, 33, 28, pal::white, true, 120, 2.5);
  });
  // The origin is at the left end, halfway down, so the bar extends to the right of its position.
  // The knob's origin is its own centre.
  add_fixed("spr_options_volbar_bg", 360, 40, 0, 20, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 4, 10, 352, 20, 10);
    fill_gradient(cr, 10, 30, darker(pal::cream, 0.2), pal::cream);
    // The outline is laid again for the stroke, because filling a cairo path normally uses it up.
    rounded_rect(cr, 4, 10, 352, 20, 10);
    stroke_with(cr, pal::brown, 3);
  });
  add_fixed("spr_options_volbar_knob", 44, 64, 22, 32, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 4, 4, 36, 56, 14);
    fill_outline(cr, pal::gold, pal::brown, 3);
  });
  add_fixed("spr_options_music", 120, 120, 60, 60, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, 60, 60, 54, 54);
    fill_outline(cr, pal::cream, pal::brown, 3);
    note(cr, 62, 60, 80);
  });
  add_fixed("spr_options_sound", 120, 120, 60, 60, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    ellipse(cr, 60, 60, 54, 54);
    fill_outline(cr, pal::cream, pal::brown, 3);
    speaker(cr, 60, 60, 80);
  });
  add_fixed("spr_options_row_plate", 520, 76, 260, 38, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 3, 3, 514, 70, 20);
    fill_outline(cr, lighter(pal::wood, 0.55), pal::brown, 3);
  });
  add_fixed("spr_news_list_bg", 128, 128, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    set(cr, pal::cream);
    cairo_paint(cr);
  });

  // ---- credits (the cards: credits_cards.cpp) ----
  // The backdrop strip: eight tiles standing on the bottom edge, dawn to dusk.
  static const unsigned kSkies[8] = {0x9AD4F5, 0x8CCDF2, 0x7CC7F2, 0x86C2E8, 0xF6C99A, 0xF4A98C, 0xB48FC8, 0x5E6AA8};
  // kSkies is static, so the painters can read it without capturing it and after this function has
  // returned. Only i is copied into each one.
  for (int i = 0; i < 8; ++i) {
    add_fixed("spr_credits_bg_" + std::to_string(i), 1280, 1136, 0, 1136, 1,
              [i](cairo_t* cr, int, const eng::SpriteInfo&) {
                // Each tile's sky runs into the next tile's, so the strip has no seams.
                const Rgb a = hex(kSkies[i]), b = hex(kSkies[i < 7 ? i + 1 : 7]);
                // The sky changes from left to right. Tile 3 ends in 0xF6C99A, the colour tile 4
                // starts with, while tile 7 has no successor and uses its own colour at both ends.
                cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 1280, 0);
                cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
                cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
                cairo_rectangle(cr, 0, 0, 1280, 1136);
                cairo_set_source(cr, g);
                cairo_fill(cr);
                // The context holds its own reference to the pattern, so this gives up just the
                // one from the create call. Leaving it out would leak a pattern on each draw.
                cairo_pattern_destroy(g);
                cairo_rectangle(cr, 0, 0, 1280, 1136);
                fill_with(cr, pal::white, 0.0);
                set(cr, pal::leaf);
                // The outline starts and ends on the bottom edge with one full sine wave between.
                // Height is 980 at x 0 and x 1280, which is why neighbours meet. As y grows
                // downwards, the dip is at x 320 (1020) and the crest at x 960 (940).
                cairo_move_to(cr, 0, 1136);
                // Hills that meet the neighbouring tiles at the same height.
                for (int k = 0; k <= 8; ++k) cairo_line_to(cr, k * 160, 980 + 40 * std::sin(k * kTau / 8));
                cairo_line_to(cr, 1280, 1136);
                cairo_close_path(cr);
                cairo_fill(cr);
              });
  }
  // Cloud layers, four looks each: white, golden, rosy, night.
  const Rgb looks[4] = {pal::white, hex(0xFCE3B0), hex(0xF6C3CF), hex(0x8E93C4)};
  for (int layer = 0; layer < 2; ++layer) {
    const std::string name = layer == 0 ? "spr_credits_clouds_front" : "spr_credits_clouds_back";
    const double h = layer == 0 ? 260 : 360;
    add_fixed(
        name, 1920, static_cast<int>(h), 0, h, 4,
        [=](cairo_t* cr, int frame, const eng::SpriteInfo&) {
          // The seed comes from the name and not the frame, so the four frames share one cloud
          // shape and differ in colour alone. The two layers pass different names, heights and
          // alphas.
          clouds(cr, 1920, h, looks[frame % 4], layer == 0 ? 0.95 : 0.7, hash(name));
        },
        0);
  }
  add_fixed(
      "spr_credits_balloon", 160, 230, 80, 115, 6,
      [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
        const Rgb colours[6] = {pal::red, pal::blue, pal::leaf, pal::gold, pal::pink, hex(0xB48FC8)};
        // The balloon's top stays within 65 of its origin: the next balloon of
        // the same column rises about 313 lower and must clear this one's sign
        // (which ends 238 below the origin).
        set(cr, pal::brown);
        cairo_set_line_width(cr, 2);
        // The string starts at y 172, the balloon's lowest point (112 + 60), and is drawn first so
        // the balloon's outline covers the joint.
        cairo_move_to(cr, 80, 172);
        cairo_curve_to(cr, 72, 192, 88, 210, 80, 230);
        cairo_stroke(cr);
        // The top edge is at 112 - 60 = 52, or 50.5 with half the outline. That is 64.5 above the
        // origin at 115, just within the limit of 65, so a taller balloon or a thicker outline
        // would break it.
        ellipse(cr, 80, 112, 54, 60);
        fill_outline(cr, colours[frame % 6], pal::brown, 3);
        ellipse(cr, 61, 90, 11, 18);
        fill_with(cr, pal::white, 0.5);
      },
      0);
  // The name sign under each balloon (replaces any earlier picture of the name).
  // Its origin sits 10 above its middle: the names are centred 175 to 183 below
  // the balloon and the sign 170, so two lines with their descenders fit.
  add_fixed(
      "spr_cre_textballoon", 200, 116, 100, 48, 6,
      [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
        const Rgb colours[6] = {pal::wood, hex(0x9A6B43), hex(0x6FA85A), hex(0x5C8FB8), hex(0xB86B6B), hex(0x8A7BB0)};
        // The plate spans y 4 to 112, so its middle is 58, against an origin at 48. Placed 170
        // below the balloon, the image ends at 170 + 116 - 48 = 238, the figure the balloon's
        // spacing relies on.
        rounded_rect(cr, 4, 4, 192, 108, 18);
        fill_outline(cr, colours[frame % 6], pal::brown, 3);
      },
      0);
  add_fixed(
      "spr_star_poof", 40, 40, 20, 20, 12,
      [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
        const Rgb colours[4] = {pal::gold, pal::pink, pal::sky, pal::white};
        // frame / 4 is integer division, so the star shrinks in three steps of four frames, and
        // the colour changes on each frame. Frame 5 has radii 14 and 6 and is pink.
        star(cr, 20, 20, 17 - (frame / 4) * 3, 7 - frame / 4, 5);
        fill_outline(cr, colours[frame % 4], pal::brown, 2);
      },
      0);
}

}  // namespace art
