// Toy pictures by kind. Each toy sprite name carries its picture family and
// the way a bird sits on it ("spr_toy_back_swing_special1_5"); every painter
// puts the seat where that bird's feet land and keeps its front layer below
// the seat, so a seated bird is drawn in front of the toy's back and behind
// only what stands in front of its feet.
#include "art/toy_pictures.h"

#include <cmath>
#include <map>
#include <tuple>

#include "art/style.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGround = 156;  // the toy sprite's origin row: the spot's point

void rect(cairo_t* cr, double x, double y, double w, double h, Rgb fill, double r = 4, double line = 3) {
  rounded_rect(cr, x, y, w, h, r);
  fill_outline(cr, fill, pal::brown, line);
}

void disc(cairo_t* cr, double x, double y, double rx, double ry, Rgb fill, double line = 3) {
  ellipse(cr, x, y, rx, ry);
  fill_outline(cr, fill, pal::brown, line);
}

void shadow(cairo_t* cr, double x, double w) {
  ellipse(cr, x, kGround - 2, w, 5);
  fill_with(cr, pal::brown, 0.22);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double w) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, w);
  set(cr, c);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// Each painter: the back layer (behind the bird) or the front layer (only
// below the seat line), with the seat point `s` and the toy's colour.
using Painter = void (*)(cairo_t*, Seat s, Rgb c, bool front);

// A plank on a post.
void perch(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    disc(cr, s.x, kGround - 4, 26, 5, darker(pal::wood, 0.2), 2.5);
    return;
  }
  shadow(cr, s.x, 30);
  rect(cr, s.x - 6, s.y + 6, 12, kGround - s.y - 8, pal::wood);
  rect(cr, s.x - 48, s.y, 96, 11, c, 5);
}

// A seat plank hanging on two ropes from a frame.
void swing(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    rect(cr, s.x - 44, s.y, 88, 11, c, 5);
    return;
  }
  shadow(cr, s.x, 50);
  for (double side : {-1.0, 1.0}) line(cr, s.x + side * 38, 10, s.x + side * 38, s.y + 2, pal::brown, 3);
  for (double side : {-1.0, 1.0}) line(cr, s.x + side * 62, 8, s.x + side * 70, kGround - 2, pal::wood, 7);
  rect(cr, s.x - 70, 2, 140, 10, pal::wood, 5);
}

// A basin of water on a pedestal; the bird stands on the rim.
void bath(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    cairo_move_to(cr, s.x - 60, s.y);
    cairo_curve_to(cr, s.x - 48, s.y + 26, s.x + 48, s.y + 26, s.x + 60, s.y);
    cairo_line_to(cr, s.x + 60, s.y + 6);
    cairo_curve_to(cr, s.x + 48, s.y + 32, s.x - 48, s.y + 32, s.x - 60, s.y + 6);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 3);
    return;
  }
  shadow(cr, s.x, 34);
  rect(cr, s.x - 12, s.y + 10, 24, kGround - s.y - 10, hex(0xC9C2B8), 6);
  disc(cr, s.x, s.y, 60, 12, hex(0xDAD3C8));
  ellipse(cr, s.x, s.y - 1, 50, 7);
  fill_with(cr, pal::sky);
}

// A terracotta pot with a flower growing up beside the bird; the bird sits on the rim.
void pot(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    polygon(cr, {{s.x - 34, s.y + 8}, {s.x + 34, s.y + 8}, {s.x + 26, kGround}, {s.x - 26, kGround}});
    fill_outline(cr, hex(0xD9834F), pal::brown, 3);
    rect(cr, s.x - 40, s.y, 80, 12, hex(0xE89A63), 4);
    return;
  }
  const double fx = s.x + 30, top = std::max(16.0, s.y - 86);
  line(cr, fx - 14, s.y + 4, fx, top + 8, pal::leaf, 5);
  ellipse(cr, fx - 10, (s.y + top) / 2 + 10, 12, 6);
  fill_outline(cr, pal::leaf, pal::brown, 2);
  for (int i = 0; i < 6; ++i) {
    const double a = i * kPi / 3;
    disc(cr, fx + 13 * std::cos(a), top + 13 * std::sin(a), 9, 9, c, 2);
  }
  disc(cr, fx, top, 7, 7, pal::gold, 2);
}

// A round-topped tree; the bird sits on a branch in front of the trunk.
void tree(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) return;
  shadow(cr, s.x, 40);
  rect(cr, s.x - 10, 60, 20, kGround - 60, darker(pal::wood, 0.1), 4);
  const Rgb green = mix(pal::leaf, c, 0.25);
  for (auto [dx, dy, r] : {std::tuple{-30.0, 44.0, 30.0}, {30.0, 44.0, 30.0}, {0.0, 28.0, 34.0}})
    disc(cr, s.x + dx, dy, r, r * 0.9, green);
  rect(cr, s.x - 46, s.y, 92, 9, pal::wood, 4);
}

// A little house; the bird stands on the ledge in front of its door.
void house(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    rect(cr, s.x - 42, s.y, 84, 10, pal::wood, 4);
    return;
  }
  const double top = std::max(48.0, s.y - 70);
  rect(cr, s.x - 48, top, 96, kGround - top, c, 6);
  ellipse(cr, s.x, s.y - 26, 14, 16);
  fill_with(cr, pal::brown);
  polygon(cr, {{s.x - 62, top + 6}, {s.x, top - 44}, {s.x + 62, top + 6}});
  fill_outline(cr, darker(c, 0.3), pal::brown, 3);
}

// A box with a lid and a ribbon; the bird sits on the lid.
void box(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    rect(cr, s.x - 42, s.y + 8, 84, kGround - s.y - 8, c, 4);
    rect(cr, s.x - 46, s.y, 92, 12, lighter(c, 0.2), 4);
    rect(cr, s.x - 6, s.y + 1, 12, kGround - s.y - 2, pal::gold, 2, 2);
    return;
  }
  shadow(cr, s.x, 46);
  for (double side : {-1.0, 1.0}) disc(cr, s.x + 34 + side * 10, s.y - 8, 10, 7, pal::gold, 2);
}

// A chair: its back rises behind the bird, its legs stand in front.
void seat(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    for (double side : {-1.0, 1.0}) rect(cr, s.x + side * 36 - 5, s.y + 12, 10, kGround - s.y - 12, pal::wood, 3);
    rect(cr, s.x - 50, s.y, 100, 14, lighter(c, 0.15), 6);
    return;
  }
  shadow(cr, s.x, 46);
  rect(cr, s.x - 48, std::max(20.0, s.y - 76), 96, 80, c, 12);
  for (double side : {-1.0, 1.0}) rect(cr, s.x + side * 56 - 6, s.y - 24, 12, 38, darker(c, 0.2), 5);
}

// A round thing (ball, globe, apple, egg) under the bird.
void ball(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (!front) {
    shadow(cr, s.x, 34);
    return;
  }
  const double r = std::max(12.0, (kGround - s.y) / 2);
  disc(cr, s.x, s.y + r, r + 6, r, c);
  cairo_set_line_width(cr, 4);
  set(cr, pal::white, 0.8);
  cairo_arc(cr, s.x, s.y + r, r * 0.7, kPi * 1.1, kPi * 1.6);
  cairo_stroke(cr);
}

// A drum (or bell) under the bird, its skin the seat.
void drum(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (!front) {
    shadow(cr, s.x, 40);
    line(cr, s.x + 40, s.y - 40, s.x + 22, s.y + 4, pal::wood, 5);
    disc(cr, s.x + 41, s.y - 42, 5, 5, pal::white, 2);
    return;
  }
  rect(cr, s.x - 40, s.y + 4, 80, kGround - s.y - 8, c, 6);
  for (int i = 0; i < 4; ++i) line(cr, s.x - 30 + i * 20, s.y + 10, s.x - 20 + i * 20, kGround - 10, pal::gold, 2.5);
  disc(cr, s.x, s.y + 4, 40, 8, pal::cream, 3);
}

// A string instrument standing upright beside the bird, which sits on its case.
void strings(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    rect(cr, s.x - 44, s.y, 88, kGround - s.y, darker(c, 0.35), 6);
    return;
  }
  const double gx = s.x + 40;
  disc(cr, gx, s.y - 12, 22, 20, c);
  disc(cr, gx, s.y - 42, 16, 15, c);
  disc(cr, gx, s.y - 14, 6, 6, pal::brown, 1);
  rect(cr, gx - 4, 14, 8, s.y - 60, pal::wood, 2, 2);
  rect(cr, gx - 7, 8, 14, 12, darker(pal::wood, 0.2), 3, 2);
}

// A keyboard on legs; the bird perches on its lid.
void keys(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    rect(cr, s.x - 56, s.y, 112, 24, c, 4);
    for (int i = 0; i < 7; ++i) rect(cr, s.x - 52 + i * 15, s.y + 10, 13, 12, pal::white, 1, 1.5);
    for (double side : {-1.0, 1.0}) rect(cr, s.x + side * 46 - 4, s.y + 24, 8, kGround - s.y - 24, darker(c, 0.3), 2);
    return;
  }
  shadow(cr, s.x, 56);
}

// A horn on a box (a gramophone); the bird sits on the box.
void horn(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    rect(cr, s.x - 40, s.y, 80, kGround - s.y, darker(pal::wood, 0.1), 5);
    return;
  }
  shadow(cr, s.x, 42);
  cairo_move_to(cr, s.x + 20, s.y + 2);
  cairo_curve_to(cr, s.x + 30, s.y - 30, s.x + 40, s.y - 60, s.x + 66, s.y - 92);
  cairo_line_to(cr, s.x + 78, s.y - 52);
  cairo_curve_to(cr, s.x + 56, s.y - 40, s.x + 40, s.y - 20, s.x + 30, s.y + 2);
  cairo_close_path(cr);
  fill_outline(cr, pal::gold, pal::brown, 3);
}

// A can, teapot, cup or jar: a round-bellied vessel with a spout or handle, the bird on its lid.
void vessel(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    disc(cr, s.x, (s.y + kGround) / 2 + 2, 38, (kGround - s.y) / 2, c);
    return;
  }
  shadow(cr, s.x, 40);
  polygon(cr, {{s.x - 30, s.y + 14}, {s.x - 70, s.y - 14}, {s.x - 64, s.y - 22}, {s.x - 22, s.y + 4}});
  fill_outline(cr, darker(c, 0.15), pal::brown, 3);
  cairo_set_line_width(cr, 8);
  set(cr, pal::brown);
  cairo_arc(cr, s.x + 40, s.y + 20, 16, -kPi / 2, kPi / 2);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 5);
  set(cr, c);
  cairo_arc(cr, s.x + 40, s.y + 20, 16, -kPi / 2, kPi / 2);
  cairo_stroke(cr);
}

// A figure (statue, gnome, bear, cat) standing beside a plinth the bird sits on.
void statue(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    rect(cr, s.x - 40, s.y, 80, kGround - s.y, hex(0xD8D2C6), 4);
    return;
  }
  const double fx = s.x + 44;
  disc(cr, fx, s.y - 20, 20, 26, c);
  disc(cr, fx, s.y - 56, 15, 15, lighter(c, 0.2));
  for (double side : {-1.0, 1.0}) disc(cr, fx + side * 6, s.y - 58, 2.5, 2.5, pal::brown, 1);
}

// A trophy cup on a plinth; the bird sits on the plinth beside it.
void trophy(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    rect(cr, s.x - 44, s.y, 88, kGround - s.y, darker(pal::wood, 0.15), 4);
    return;
  }
  const double tx = s.x + 40;
  rect(cr, tx - 6, s.y - 30, 12, 30, pal::gold, 2, 2);
  cairo_move_to(cr, tx - 24, s.y - 78);
  cairo_line_to(cr, tx + 24, s.y - 78);
  cairo_curve_to(cr, tx + 22, s.y - 40, tx + 8, s.y - 32, tx, s.y - 30);
  cairo_curve_to(cr, tx - 8, s.y - 32, tx - 22, s.y - 40, tx - 24, s.y - 78);
  cairo_close_path(cr);
  fill_outline(cr, mix(pal::gold, c, 0.2), pal::brown, 3);
}

// A lamp on a post; the bird perches on the arm beneath the light.
void lamp(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) return;
  shadow(cr, s.x, 28);
  const double px = s.x + 36;
  rect(cr, px - 5, 30, 10, kGround - 32, hex(0x5A5A60), 3);
  ellipse(cr, px, 28, 22, 22);
  set(cr, lighter(c, 0.5), 0.7);
  cairo_fill_preserve(cr);
  stroke_with(cr, pal::brown, 3);
  rect(cr, px - 16, 44, 32, 8, hex(0x5A5A60), 3);
  rect(cr, s.x - 40, s.y, px - s.x + 46, 9, hex(0x6E6E76), 4);
}

// Food heaped on a plate or a stand; the bird pecks at it from the plate.
void food(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    rect(cr, s.x - 70, s.y, 140, std::max(8.0, kGround - s.y - 2), pal::white, 5);
    return;
  }
  shadow(cr, s.x - 10, 62);
  const double fx = s.x - 44, base = s.y;
  disc(cr, fx, base - 22, 26, 24, c);
  disc(cr, fx + 10, base - 44, 14, 12, lighter(c, 0.3));
  for (int i = 0; i < 4; ++i) disc(cr, fx - 14 + i * 9, base - 28 + (i % 2) * 10, 3, 3, pal::white, 1);
}

// Something on wheels; the bird rides on its deck.
void wheels(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    rect(cr, s.x - 56, s.y, 112, 10, c, 5);
    for (double side : {-1.0, 1.0}) {
      const double r = std::max(6.0, (kGround - s.y - 12) / 2);
      disc(cr, s.x + side * 36, kGround - r, r, r, hex(0x3D3D44), 2.5);
      disc(cr, s.x + side * 36, kGround - r, r * 0.4, r * 0.4, pal::grey, 1.5);
    }
    return;
  }
  shadow(cr, s.x, 56);
  line(cr, s.x + 50, s.y + 2, s.x + 58, s.y - 40, darker(c, 0.3), 5);
  rect(cr, s.x + 48, s.y - 46, 22, 8, hex(0x3D3D44), 4, 2);
}

// A board or hull that glides (surfboard, sled, boat); the bird rides on it.
void board(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    cairo_move_to(cr, s.x - 66, s.y);
    cairo_line_to(cr, s.x + 66, s.y);
    cairo_curve_to(cr, s.x + 60, kGround - 4, s.x - 60, kGround - 4, s.x - 66, s.y);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 3);
    line(cr, s.x - 50, s.y + 6, s.x + 50, s.y + 6, lighter(c, 0.5), 3);
    return;
  }
  shadow(cr, s.x, 60);
  polygon(cr, {{s.x + 30, s.y}, {s.x + 30, s.y - 70}, {s.x + 70, s.y - 10}});
  fill_outline(cr, pal::white, pal::brown, 2.5);
}

// A balloon (or kite) above a basket the bird rides in.
void balloon(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    rect(cr, s.x - 30, s.y, 60, std::max(14.0, kGround - s.y - 14), darker(pal::wood, 0.05), 5);
    return;
  }
  for (double side : {-1.0, 1.0}) line(cr, s.x + side * 30, s.y + 2, s.x + side * 46, 60, pal::brown, 2);
  disc(cr, s.x, 34, 56, 32, c);
  line(cr, s.x - 40, 34, s.x + 40, 34, lighter(c, 0.5), 4);
}

// A rocket standing on its fins; the bird sits on the launch step.
void rocket(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    rect(cr, s.x - 40, s.y, 80, 10, hex(0x8E8E96), 4);
    return;
  }
  shadow(cr, s.x, 40);
  const double rx = s.x + 36;
  cairo_move_to(cr, rx, 4);
  cairo_curve_to(cr, rx + 26, 30, rx + 22, 90, rx + 18, kGround - 16);
  cairo_line_to(cr, rx - 18, kGround - 16);
  cairo_curve_to(cr, rx - 22, 90, rx - 26, 30, rx, 4);
  cairo_close_path(cr);
  fill_outline(cr, pal::white, pal::brown, 3);
  disc(cr, rx, 56, 9, 9, pal::sky, 2.5);
  for (double side : {-1.0, 1.0}) {
    polygon(cr, {{rx + side * 18, kGround - 46}, {rx + side * 32, kGround - 4}, {rx + side * 12, kGround - 16}});
    fill_outline(cr, c, pal::brown, 2.5);
  }
}

// A horse (carousel or rocking); the bird sits in its saddle.
void horse(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    rect(cr, s.x - 26, s.y, 52, 10, pal::red, 4);
    for (double side : {-1.0, 1.0}) rect(cr, s.x + side * 34 - 5, s.y + 12, 10, kGround - s.y - 24, lighter(c, 0.4), 3);
    cairo_set_line_width(cr, 6);
    set(cr, pal::wood);
    cairo_arc(cr, s.x, kGround - 80, 80, kPi * 0.32, kPi * 0.68);
    cairo_stroke(cr);
    return;
  }
  line(cr, s.x, 2, s.x, s.y, pal::gold, 5);
  disc(cr, s.x, s.y + 12, 46, 16, lighter(c, 0.4));
  disc(cr, s.x - 52, s.y - 14, 14, 22, lighter(c, 0.4));
  disc(cr, s.x - 56, s.y - 20, 3, 3, pal::brown, 1);
}

// An arch or frame standing over the bird (rainbow, heart arch, slide, wheel).
void arch(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    rect(cr, s.x - 40, s.y, 80, kGround - s.y, lighter(c, 0.35), 4);
    return;
  }
  const Rgb bands[] = {pal::red, pal::gold, pal::leaf, pal::blue};
  for (int i = 0; i < 4; ++i) {
    cairo_set_line_width(cr, 9);
    set(cr, bands[i]);
    cairo_arc(cr, s.x, kGround, 70 - i * 9, kPi, 2 * kPi);
    cairo_stroke(cr);
  }
  (void)c;
}

// A campfire: logs in front, flames behind; the bird sits on a log.
void fire(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    rect(cr, s.x - 50, s.y, 100, 14, darker(pal::wood, 0.1), 7);
    rect(cr, s.x - 40, s.y + 16, 80, kGround - s.y - 18, pal::wood, 7);
    return;
  }
  const double fx = s.x + 40;
  for (auto [r, col] : {std::pair{26.0, pal::red}, std::pair{16.0, pal::gold}}) {
    cairo_move_to(cr, fx - r, s.y);
    cairo_curve_to(cr, fx - r, s.y - r * 1.6, fx, s.y - r * 2.2, fx, s.y - r * 3);
    cairo_curve_to(cr, fx, s.y - r * 2.2, fx + r, s.y - r * 1.6, fx + r, s.y);
    cairo_close_path(cr);
    fill_outline(cr, mix(col, c, 0.1), pal::brown, 2.5);
  }
}

// A mossy log lying on the lawn; the bird sits on top.
void mossy_log(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (!front) {
    shadow(cr, s.x, 60);
    return;
  }
  rect(cr, s.x - 60, s.y, 120, kGround - s.y - 2, pal::wood, (kGround - s.y) / 2);
  disc(cr, s.x + 50, (s.y + kGround) / 2, 10, (kGround - s.y) / 2 - 2, lighter(pal::wood, 0.3), 2.5);
  rect(cr, s.x - 50, s.y - 2, 60, 8, mix(pal::leaf, c, 0.2), 4, 2);
}

// A parasol on a pole; the bird perches on the table beneath it.
void umbrella(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    rect(cr, s.x - 44, s.y, 88, 9, pal::white, 4);
    rect(cr, s.x - 5, s.y + 9, 10, kGround - s.y - 10, pal::wood, 3);
    return;
  }
  shadow(cr, s.x, 44);
  line(cr, s.x + 50, 30, s.x + 50, kGround - 4, pal::grey, 5);
  cairo_move_to(cr, s.x + 50 - 64, 40);
  cairo_curve_to(cr, s.x + 50 - 60, 0, s.x + 50 + 60, 0, s.x + 50 + 64, 40);
  cairo_close_path(cr);
  fill_outline(cr, c, pal::brown, 3);
}

// A shallow dish of seeds on the lawn; the bird stands at its rim and pecks.
void dish(cairo_t* cr, Seat s, Rgb c, bool front) {
  if (front) {
    cairo_move_to(cr, s.x - 76, s.y - 1);
    cairo_curve_to(cr, s.x - 66, kGround + 2, s.x + 30, kGround + 2, s.x + 40, s.y - 1);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 3);
    return;
  }
  shadow(cr, s.x - 18, 60);
  disc(cr, s.x - 18, s.y - 6, 58, 10, lighter(c, 0.3));
  for (int i = 0; i < 9; ++i) disc(cr, s.x - 58 + i * 10, s.y - 8 - (i % 3) * 2, 4, 3, hex(0xD9B26F), 1);
}

// A woven basket with a cloth over its food; the bird pecks at it from beside.
void basket(cairo_t* cr, Seat s, Rgb c, bool front) {
  // The basket stands beside the bird, so nothing of it is in front.
  if (front) return;
  shadow(cr, s.x - 20, 60);
  const double bx = s.x - 44, top = s.y - 50;
  rect(cr, bx - 36, top, 72, s.y - top, hex(0xD9A55B), 8);
  for (int i = 1; i < 4; ++i) line(cr, bx - 34, top + i * 12, bx + 34, top + i * 12, darker(hex(0xD9A55B), 0.25), 2);
  cairo_set_line_width(cr, 6);
  set(cr, pal::brown);
  cairo_arc(cr, bx, top, 28, kPi, 2 * kPi);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 3);
  set(cr, hex(0xD9A55B));
  cairo_arc(cr, bx, top, 28, kPi, 2 * kPi);
  cairo_stroke(cr);
  rect(cr, bx - 38, top - 6, 76, 12, c, 5);
}

const std::map<std::string, Painter>& painters() {
  static const std::map<std::string, Painter> m = {
      {"perch", perch},     {"swing", swing},   {"bath", bath},     {"pot", pot},         {"tree", tree},
      {"house", house},     {"box", box},       {"seat", seat},     {"ball", ball},       {"drum", drum},
      {"strings", strings}, {"keys", keys},     {"horn", horn},     {"vessel", vessel},   {"statue", statue},
      {"trophy", trophy},   {"lamp", lamp},     {"food", food},     {"wheels", wheels},   {"board", board},
      {"balloon", balloon}, {"rocket", rocket}, {"horse", horse},   {"arch", arch},       {"fire", fire},
      {"log", mossy_log},        {"dish", dish},           {"basket", basket},        {"umbrella", umbrella},
  };
  return m;
}

}  // namespace

bool toy_seat(const std::string& stance, Seat& out) {
  if (stance == "normal") out = {80, 118};
  else if (stance == "peck") out = {90, 148};
  else if (stance == "special1") out = {80, 108};
  else if (stance == "special2") out = {75, 133};
  else return false;
  return true;
}

bool toy_family_known(const std::string& family) { return painters().count(family) > 0; }

void paint_toy_picture(cairo_t* cr, const std::string& family, Seat s, Rgb colour, bool front, int frame) {
  auto it = painters().find(family);
  if (it == painters().end()) return;
  // A seated bird weighs the toy's seat down a little.
  if (frame == 1) s.y += 2;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  it->second(cr, s, colour, front);
  cairo_restore(cr);
}

}  // namespace art
