// Art of the main menu: its grid buttons (a rounded tile with a pictogram),
// the band's tile pattern, the border strip and the title banner.
#include <cmath>
#include <string>

#include "art/style.h"

namespace art {

namespace {

// Registers the main menu's sprites. A key passed to menu_button names the sprite and also picks
// its pictogram, so the painter lays a button plate first and the white picture over it. Drawing
// happens in the callbacks handed to add_fixed, which hold their own copies of key and colour.
// Pictogram coordinates are fractions of a box size, so the pictures scale with the button height,
// while the tile, strip and banner are laid out on their own fixed canvases.
constexpr double kPi = 3.14159265358979323846;
constexpr int kBtnW = 124, kBtnH = 96;

// Teeth and disc are filled separately in the current source colour, so the caller sets the colour
// first. The overlap does not show because both fills are the same opaque colour.
void gear(cairo_t* cr, double cx, double cy, double r) {
  gear_teeth(cr, cx, cy, -r * 0.18, -r * 1.15, r * 0.36, r * 0.5);
  cairo_fill(cr);
  ellipse(cr, cx, cy, r * 0.8, r * 0.8);
  cairo_fill(cr);
}

// The pictogram of one menu button, white, centred at (cx, cy) in a box s wide.
void pictogram(cairo_t* cr, const std::string& key, double cx, double cy, double s) {
  // The save keeps the line width, caps, joins and colours set below from leaking into whatever is
  // drawn next. White is the starting colour, and branches that need another set it after their
  // white parts.
  cairo_save(cr);
  set(cr, pal::white);
  cairo_set_line_width(cr, s * 0.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (key == "birds") {
    ellipse(cr, cx, cy + s * 0.05, s * 0.38, s * 0.34);
    cairo_fill(cr);
    set(cr, pal::brown);
    ellipse(cr, cx + s * 0.12, cy - s * 0.06, s * 0.05, s * 0.05);
    cairo_fill(cr);
    set(cr, pal::gold);
    // The beak starts at 0.34 s, inside the body's right edge at 0.38 s, so no gap opens between
    // them.
    polygon(cr, {{cx + s * 0.34, cy - s * 0.02}, {cx + s * 0.52, cy + s * 0.05}, {cx + s * 0.34, cy + s * 0.12}});
    cairo_fill(cr);
  } else if (key == "inv") {
    rounded_rect(cr, cx - s * 0.36, cy - s * 0.15, s * 0.72, s * 0.55, s * 0.1);
    cairo_fill(cr);
    // Angles grow clockwise on screen because y points down, so pi to 2 pi is the upper half
    // circle: the bag's handle, standing on its top edge.
    cairo_arc(cr, cx, cy - s * 0.15, s * 0.18, kPi, 2 * kPi);
    cairo_stroke(cr);
  } else if (key == "shop") {
    cairo_rectangle(cr, cx - s * 0.34, cy - s * 0.05, s * 0.68, s * 0.45);
    cairo_fill(cr);
    // Four awning strips, each 0.2 s wide, run from -0.4 s to +0.4 s in red, white, red, white.
    // The half circle of radius 0.1 s below each strip has exactly its width and forms the
    // scalloped edge.
    for (int i = 0; i < 4; ++i) {
      set(cr, i % 2 ? pal::white : pal::red);
      cairo_arc(cr, cx - s * 0.3 + i * s * 0.2, cy - s * 0.12, s * 0.1, 0, kPi);
      cairo_rectangle(cr, cx - s * 0.4 + i * s * 0.2, cy - s * 0.42, s * 0.2, s * 0.3);
      cairo_fill(cr);
    }
  } else if (key == "cash_shop") {
    feather(cr, cx, cy, s * 0.9, 0.6, pal::white, true);
  } else if (key == "nest") {
    ellipse(cr, cx, cy - s * 0.1, s * 0.22, s * 0.3);
    cairo_fill(cr);
    set(cr, pal::wood);
    // Drawn after the egg so the bowl hides its lower part: the egg reaches down to cy + 0.2 s,
    // while the rim lies at cy.
    cairo_arc(cr, cx, cy, s * 0.4, 0, kPi);
    cairo_close_path(cr);
    fill_outline(cr, pal::wood, pal::brown, 2);
  } else if (key == "photos") {
    rounded_rect(cr, cx - s * 0.4, cy - s * 0.3, s * 0.8, s * 0.6, s * 0.06);
    cairo_fill(cr);
    set(cr, pal::leaf);
    polygon(cr, {{cx - s * 0.32, cy + s * 0.22}, {cx - s * 0.08, cy - s * 0.1}, {cx + s * 0.08, cy + s * 0.08},
                 {cx + s * 0.18, cy - s * 0.02}, {cx + s * 0.32, cy + s * 0.22}});
    cairo_fill(cr);
    set(cr, pal::gold);
    ellipse(cr, cx + s * 0.2, cy - s * 0.16, s * 0.06, s * 0.06);
    cairo_fill(cr);
  } else if (key == "npc") {
    rounded_rect(cr, cx - s * 0.4, cy - s * 0.32, s * 0.8, s * 0.5, s * 0.15);
    cairo_fill(cr);
    // The bubble's tail starts 0.03 s above the body's lower edge, so the two white shapes join.
    // The line is left open, but cairo_fill closes it.
    polyline(cr, {{cx - s * 0.18, cy + s * 0.15}, {cx - s * 0.26, cy + s * 0.38}, {cx + s * 0.02, cy + s * 0.15}});
    cairo_fill(cr);
  } else if (key == "collect" || key == "story") {
    // The two pages are mirror images: side flips the sign of the x offsets. "story" leaves them
    // blank, "collect" adds a star on the right page.
    for (int side : {-1, 1}) {
      cairo_move_to(cr, cx, cy - s * 0.22);
      cairo_curve_to(cr, cx + side * s * 0.15, cy - s * 0.32, cx + side * s * 0.3, cy - s * 0.32, cx + side * s * 0.42,
                     cy - s * 0.26);
      cairo_line_to(cr, cx + side * s * 0.42, cy + s * 0.3);
      cairo_curve_to(cr, cx + side * s * 0.3, cy + s * 0.24, cx + side * s * 0.15, cy + s * 0.24, cx, cy + s * 0.34);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
    if (key == "collect") {
      set(cr, pal::red);
      star(cr, cx + s * 0.2, cy - s * 0.02, s * 0.14, s * 0.06);
      cairo_fill(cr);
    }
  } else if (key == "badges") {
    ellipse(cr, cx, cy, s * 0.36, s * 0.36);
    cairo_fill(cr);
    set(cr, pal::gold);
    star(cr, cx, cy, s * 0.26, s * 0.11);
    cairo_fill(cr);
  } else if (key == "options") {
    gear(cr, cx, cy, s * 0.33);
    set(cr, pal::grey);
    // The hub is the same grey that register_menu passes for the "options" button, so it looks
    // like a hole in the gear. Change the two together.
    ellipse(cr, cx, cy, s * 0.13, s * 0.13);
    cairo_fill(cr);
  } else if (key == "exit") {
    rounded_rect(cr, cx - s * 0.24, cy - s * 0.4, s * 0.48, s * 0.8, s * 0.06);
    cairo_fill(cr);
    set(cr, pal::brown);
    ellipse(cr, cx + s * 0.13, cy + s * 0.02, s * 0.05, s * 0.05);
    cairo_fill(cr);
  } else if (key == "games") {
    rounded_rect(cr, cx - s * 0.42, cy - s * 0.2, s * 0.84, s * 0.42, s * 0.2);
    cairo_fill(cr);
    set(cr, pal::brown);
    cairo_set_line_width(cr, s * 0.07);
    // Two separate strokes make the cross of the direction pad. The line is thinned to 0.07 s
    // first, as the width set at the top would clog it.
    cairo_move_to(cr, cx - s * 0.3, cy);
    cairo_line_to(cr, cx - s * 0.12, cy);
    cairo_move_to(cr, cx - s * 0.21, cy - s * 0.09);
    cairo_line_to(cr, cx - s * 0.21, cy + s * 0.09);
    cairo_stroke(cr);
    ellipse(cr, cx + s * 0.2, cy - s * 0.04, s * 0.05, s * 0.05);
    ellipse(cr, cx + s * 0.3, cy + s * 0.06, s * 0.05, s * 0.05);
    cairo_fill(cr);
  } else if (key == "gift") {
    cairo_rectangle(cr, cx - s * 0.32, cy - s * 0.12, s * 0.64, s * 0.48);
    cairo_fill(cr);
    set(cr, pal::red);
    cairo_rectangle(cr, cx - s * 0.06, cy - s * 0.12, s * 0.12, s * 0.48);
    cairo_fill(cr);
  } else if (key == "customize") {
    icon(cr, "garden", cx, cy, s, pal::white);
  } else if (key == "camera" || key == "whistle" || key == "mail" || key == "plus") {
    icon(cr, key, cx, cy, s, pal::white);
  } else {
    // The catch-all: "help" gives "?", "debug" gives "D" and any other key, such as "contact",
    // gives "C". A misspelt key therefore ends here without an error.
    icon(cr, key == "help" ? "?" : key == "debug" ? "D" : "C", cx, cy, s, pal::white);
  }
  cairo_restore(cr);
}

void menu_button(const std::string& key, Rgb colour) {
  add_fixed("spr_menu_btn_" + key, kBtnW, kBtnH, kBtnW / 2.0, kBtnH / 2.0, 2,
            [=](cairo_t* cr, int frame, const eng::SpriteInfo&) {
              button(cr, 2, 2, kBtnW - 4, kBtnH - 4, colour, frame == 1);
              // The picture's box is 96 * 0.62 = 59.52 px wide and its centre is (62, 46), 2 px
              // above the button's middle.
              pictogram(cr, key, kBtnW / 2.0, kBtnH / 2.0 - 2, kBtnH * 0.62);
            });
}

}  // namespace

void register_menu() {
  menu_button("birds", pal::blue);
  menu_button("inv", pal::wood);
  menu_button("shop", hex(0x5FB3E0));
  menu_button("cash_shop", pal::gold);
  menu_button("nest", pal::pink);
  menu_button("photos", hex(0x8E7CC3));
  menu_button("customize", pal::leaf);
  menu_button("npc", hex(0xE89A5A));
  menu_button("collect", hex(0x6CBFA8));
  menu_button("badges", hex(0xE0B13C));
  menu_button("options", pal::grey);
  menu_button("exit", pal::red);
  menu_button("story", hex(0xB5835A));
  menu_button("games", hex(0x5C9BD6));
  menu_button("camera", pal::pink);
  menu_button("whistle", pal::gold);
  menu_button("debug", pal::grey);
  menu_button("help", pal::blue);
  menu_button("contact", pal::blue);
  menu_button("gift", pal::pink);
  menu_button("borders", pal::leaf);

  // The band's tile: cream with a soft leaf motif, opaque so the garden does not show through the menu.
  add_fixed("spr_menu_tile", 96, 96, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_rectangle(cr, 0, 0, 96, 96);
    fill_with(cr, pal::cream, 1);
    set(cr, lighter(pal::leaf, 0.55), 0.6);
    // The leaves sit 48 px apart on the diagonal, and 72 + 48 = 120 is 24 in the next tile, so the
    // pattern runs on across joins. The first element names std::pair because the list's type is
    // deduced from it.
    for (auto [px, py] : {std::pair{24.0, 24.0}, {72.0, 72.0}}) {
      ellipse(cr, px, py, 9, 5);
      cairo_fill(cr);
    }
  });
  // The border strip above and below the band.
  add_fixed("spr_menu_border", 64, 20, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_rectangle(cr, 0, 0, 64, 20);
    fill_with(cr, pal::wood);
    // The light top edge and the dark bottom edge are painted over the wood, which stays visible
    // between y 5 and y 15.
    cairo_rectangle(cr, 0, 0, 64, 5);
    fill_with(cr, lighter(pal::wood, 0.4));
    cairo_rectangle(cr, 0, 15, 64, 5);
    fill_with(cr, pal::brown);
  });
  // The title banner: a ribbon reading "Menu".
  add_fixed("spr_menu_ban", 420, 90, 210, 45, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    const double w = 420, h = 90;
    ribbon_ends(cr, w, 2, 40, h * 0.25, h - 4, 14, h * 0.62, pal::leaf);
    // Comes after the ribbon ends so the band lies over them. It spans y 4 to 76, which puts its
    // middle at 40, the same height as the label's h / 2 - 5.
    rounded_rect(cr, 26, 4, w - 52, h - 18, 12);
    fill_outline(cr, pal::leaf, pal::brown, 3);
    label(cr, "Menu", w / 2, h / 2 - 5, h * 0.42, pal::white, true, w - 90, 2.5);
  });
}

}  // namespace art
