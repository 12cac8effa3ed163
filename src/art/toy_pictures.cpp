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

// A rod or leg: a brown outline round a `w` wide line of colour `c`.
void rod(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double w) {
  line(cr, x0, y0, x1, y1, pal::brown, w + 3);
  line(cr, x0, y0, x1, y1, c, w);
}

// A small unoutlined dot.
void dot(cairo_t* cr, double x, double y, double r, Rgb c) {
  ellipse(cr, x, y, r, r);
  fill_with(cr, c);
}

// Each painter: the back layer (behind the bird) or the front layer (only
// below the seat line), with the seat point `s` and the toy's colour;
// `named` when the toy's name gives that colour (its finish), which then
// colours the whole toy, its frame and stand too.
using Painter = void (*)(cairo_t*, Seat s, Rgb c, bool front, bool named);

// A plank on a post.
void perch(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    disc(cr, s.x, kGround - 4, 26, 5, darker(pal::wood, 0.2), 2.5);
    return;
  }
  shadow(cr, s.x, 30);
  rect(cr, s.x - 6, s.y + 6, 12, kGround - s.y - 8, pal::wood);
  rect(cr, s.x - 48, s.y, 96, 11, c, 5);
}

// A seat plank hanging on two ropes from a frame.
void swing(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    rect(cr, s.x - 44, s.y, 88, 11, c, 5);
    return;
  }
  shadow(cr, s.x, 50);
  for (double side : {-1.0, 1.0}) line(cr, s.x + side * 38, 10, s.x + side * 38, s.y + 2, pal::brown, 3);
  const Rgb frame = named ? darker(c, 0.1) : pal::wood;
  for (double side : {-1.0, 1.0}) line(cr, s.x + side * 62, 8, s.x + side * 70, kGround - 2, frame, 7);
  rect(cr, s.x - 70, 2, 140, 10, frame, 5);
}

// A basin of water on a pedestal; the bird stands on the rim.
void bath(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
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
  rect(cr, s.x - 12, s.y + 10, 24, kGround - s.y - 10, named ? darker(c, 0.1) : hex(0xC9C2B8), 6);
  disc(cr, s.x, s.y, 60, 12, named ? lighter(c, 0.15) : hex(0xDAD3C8));
  ellipse(cr, s.x, s.y - 1, 50, 7);
  // A named basin's water mirrors its stone.
  set(cr, named ? mix(pal::sky, c, 0.7) : pal::sky);
  cairo_fill(cr);
}

// A terracotta pot with a flower growing up beside the bird; the bird sits on the rim.
void pot(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    polygon(cr, {{s.x - 34, s.y + 8}, {s.x + 34, s.y + 8}, {s.x + 26, kGround}, {s.x - 26, kGround}});
    fill_outline(cr, named ? c : hex(0xD9834F), pal::brown, 3);
    rect(cr, s.x - 40, s.y, 80, 12, named ? lighter(c, 0.15) : hex(0xE89A63), 4);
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
void tree(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) return;
  shadow(cr, s.x, 40);
  rect(cr, s.x - 10, 60, 20, kGround - 60, darker(pal::wood, 0.1), 4);
  const Rgb green = mix(pal::leaf, c, 0.25);
  for (auto [dx, dy, r] : {std::tuple{-30.0, 44.0, 30.0}, {30.0, 44.0, 30.0}, {0.0, 28.0, 34.0}})
    disc(cr, s.x + dx, dy, r, r * 0.9, green);
  rect(cr, s.x - 46, s.y, 92, 9, pal::wood, 4);
}

// A little house; the bird stands on the ledge in front of its door.
void house(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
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
void box(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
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
void seat(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    for (double side : {-1.0, 1.0}) rect(cr, s.x + side * 36 - 5, s.y + 12, 10, kGround - s.y - 12, pal::wood, 3);
    rect(cr, s.x - 50, s.y, 100, 14, lighter(c, 0.15), 6);
    return;
  }
  shadow(cr, s.x, 46);
  rect(cr, s.x - 48, std::max(20.0, s.y - 76), 96, 80, c, 12);
  for (double side : {-1.0, 1.0}) rect(cr, s.x + side * 56 - 6, s.y - 24, 12, 38, darker(c, 0.2), 5);
}

// A round thing (ball, globe, egg) as large as the bird's other toys, lying
// behind it; the bird sits on the little stand in front.
void ball(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    rect(cr, s.x - 30, s.y, 60, kGround - s.y - 1, darker(c, 0.25), 5);
    rect(cr, s.x - 34, s.y, 68, 8, darker(c, 0.1), 4);
    return;
  }
  shadow(cr, s.x + 10, 62);
  const double r = 50, cx = s.x + 22, cy = kGround - r - 2;
  disc(cr, cx, cy, r, r, c);
  cairo_set_line_width(cr, 6);
  set(cr, pal::white, 0.8);
  cairo_arc(cr, cx, cy, r * 0.72, kPi * 1.1, kPi * 1.5);
  cairo_stroke(cr);
}

// A round pumpkin with its ribs and stalk beside the bird's stand, orange
// unless its name gives a colour; `carved` shows a grin lit from inside.
void pumpkin_of(cairo_t* cr, Seat s, Rgb c, bool front, bool named, bool carved) {
  if (!named) c = hex(0xF08A2C);
  if (front) {
    rect(cr, s.x - 30, s.y, 60, kGround - s.y - 1, hex(0x7A5230), 5);
    return;
  }
  shadow(cr, s.x + 10, 62);
  const double cx = s.x + 22, cy = kGround - 46, rx = 56, ry = 44;
  rect(cr, cx - 5, cy - ry - 14, 10, 18, hex(0x4E7A2E), 3, 2);
  disc(cr, cx, cy, rx, ry, c);
  cairo_set_line_width(cr, 3);
  set(cr, darker(c, 0.3));
  for (double k : {0.35, 0.7}) {
    ellipse(cr, cx, cy, rx * k, ry - 1);
    cairo_stroke(cr);
  }
  if (!carved) return;
  const Rgb glow = hex(0xFFE27A);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + side * 26, cy - 8);
    cairo_line_to(cr, cx + side * 14, cy - 24);
    cairo_line_to(cr, cx + side * 6, cy - 8);
    cairo_close_path(cr);
    fill_outline(cr, glow, pal::brown, 2);
  }
  cairo_move_to(cr, cx - 32, cy + 6);
  cairo_line_to(cr, cx - 20, cy + 14);
  cairo_line_to(cr, cx - 10, cy + 8);
  cairo_line_to(cr, cx, cy + 16);
  cairo_line_to(cr, cx + 10, cy + 8);
  cairo_line_to(cr, cx + 20, cy + 14);
  cairo_line_to(cr, cx + 32, cy + 6);
  cairo_curve_to(cr, cx + 24, cy + 30, cx - 24, cy + 30, cx - 32, cy + 6);
  cairo_close_path(cr);
  fill_outline(cr, glow, pal::brown, 2);
}

// A drum (or bell) under the bird, its skin the seat.
void drum(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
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
void strings(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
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
void keys(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    rect(cr, s.x - 56, s.y, 112, 24, c, 4);
    for (int i = 0; i < 7; ++i) rect(cr, s.x - 52 + i * 15, s.y + 10, 13, 12, pal::white, 1, 1.5);
    for (double side : {-1.0, 1.0}) rect(cr, s.x + side * 46 - 4, s.y + 24, 8, kGround - s.y - 24, darker(c, 0.3), 2);
    return;
  }
  shadow(cr, s.x, 56);
}

// A horn on a box (a gramophone); the bird sits on the box.
void horn(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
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
void vessel(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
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
void statue(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    rect(cr, s.x - 40, s.y, 80, kGround - s.y, named ? lighter(c, 0.25) : hex(0xD8D2C6), 4);
    return;
  }
  const double fx = s.x + 44;
  disc(cr, fx, s.y - 20, 20, 26, c);
  disc(cr, fx, s.y - 56, 15, 15, lighter(c, 0.2));
  for (double side : {-1.0, 1.0}) disc(cr, fx + side * 6, s.y - 58, 2.5, 2.5, pal::brown, 1);
}

// A trophy cup on a plinth; the bird sits on the plinth beside it.
void trophy(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    rect(cr, s.x - 44, s.y, 88, kGround - s.y, hex(0x4A3426), 4);
    return;
  }
  const double tx = s.x + 40;
  const Rgb metal = named ? c : mix(pal::gold, c, 0.2);
  rect(cr, tx - 6, s.y - 30, 12, 30, metal, 2, 2);
  cairo_move_to(cr, tx - 24, s.y - 78);
  cairo_line_to(cr, tx + 24, s.y - 78);
  cairo_curve_to(cr, tx + 22, s.y - 40, tx + 8, s.y - 32, tx, s.y - 30);
  cairo_curve_to(cr, tx - 8, s.y - 32, tx - 22, s.y - 40, tx - 24, s.y - 78);
  cairo_close_path(cr);
  fill_outline(cr, metal, pal::brown, 3);
}

// A lamp on a post; the bird perches on the arm beneath the light.
void lamp(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) return;
  shadow(cr, s.x, 28);
  const double px = s.x + 36;
  const Rgb iron = named ? darker(c, 0.2) : hex(0x3E3E44);
  rect(cr, px - 5, 30, 10, kGround - 32, iron, 3);
  disc(cr, px, 28, 22, 22, lighter(c, 0.25));
  ellipse(cr, px - 7, 21, 6, 5);
  set(cr, pal::white, 0.7);
  cairo_fill(cr);
  rect(cr, px - 16, 44, 32, 8, iron, 3);
  rect(cr, s.x - 40, s.y, px - s.x + 46, 9, iron, 4);
}

// Food heaped on a plate or a stand; the bird pecks at it from the plate.
void food(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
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
void wheels(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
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
void board(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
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
  fill_outline(cr, named ? lighter(c, 0.3) : pal::white, pal::brown, 2.5);
}

// A balloon (or kite) above a basket the bird rides in.
void balloon(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    rect(cr, s.x - 30, s.y, 60, std::max(14.0, kGround - s.y - 14), darker(pal::wood, 0.05), 5);
    return;
  }
  for (double side : {-1.0, 1.0}) line(cr, s.x + side * 30, s.y + 2, s.x + side * 46, 60, pal::brown, 2);
  disc(cr, s.x, 34, 56, 32, c);
  line(cr, s.x - 40, 34, s.x + 40, 34, lighter(c, 0.5), 4);
}

// A rocket standing on its fins; the bird sits on the launch step.
void rocket(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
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
  fill_outline(cr, named ? lighter(c, 0.15) : pal::white, pal::brown, 3);
  disc(cr, rx, 56, 9, 9, pal::sky, 2.5);
  for (double side : {-1.0, 1.0}) {
    polygon(cr, {{rx + side * 18, kGround - 46}, {rx + side * 32, kGround - 4}, {rx + side * 12, kGround - 16}});
    fill_outline(cr, c, pal::brown, 2.5);
  }
}

// A horse (carousel or rocking); the bird sits in its saddle.
void horse(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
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
void arch(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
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
void fire(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    rect(cr, s.x - 50, s.y, 100, 14, named ? darker(c, 0.1) : darker(pal::wood, 0.1), 7);
    rect(cr, s.x - 40, s.y + 16, 80, kGround - s.y - 18, named ? c : pal::wood, 7);
    return;
  }
  const double fx = s.x + 40;
  for (auto [r, col] : {std::pair{26.0, pal::red}, std::pair{16.0, pal::gold}}) {
    cairo_move_to(cr, fx - r, s.y);
    cairo_curve_to(cr, fx - r, s.y - r * 1.6, fx, s.y - r * 2.2, fx, s.y - r * 3);
    cairo_curve_to(cr, fx, s.y - r * 2.2, fx + r, s.y - r * 1.6, fx + r, s.y);
    cairo_close_path(cr);
    fill_outline(cr, named ? mix(col, c, 0.85) : mix(col, c, 0.1), pal::brown, 2.5);
  }
}

// A mossy log lying on the lawn; the bird sits on top.
void mossy_log(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (!front) {
    shadow(cr, s.x, 60);
    return;
  }
  rect(cr, s.x - 60, s.y, 120, kGround - s.y - 2, pal::wood, (kGround - s.y) / 2);
  disc(cr, s.x + 50, (s.y + kGround) / 2, 10, (kGround - s.y) / 2 - 2, lighter(pal::wood, 0.3), 2.5);
  rect(cr, s.x - 50, s.y - 2, 60, 8, mix(pal::leaf, c, 0.2), 4, 2);
}

// A parasol on a pole; the bird perches on the table beneath it.
void umbrella(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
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
void dish(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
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
void basket(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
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

void pumpkin(cairo_t* cr, Seat s, Rgb c, bool front, bool named) { pumpkin_of(cr, s, c, front, named, false); }
// A jack-o'-lantern: the pumpkin with its carved grin.
void jack(cairo_t* cr, Seat s, Rgb c, bool front, bool named) { pumpkin_of(cr, s, c, front, named, true); }

// A tent with its door flaps tied open; the bird stands on the groundsheet before it.
void tent(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  if (!named) c = hex(0x5FA35A);
  if (front) {
    rect(cr, s.x - 50, s.y, 100, 8, darker(c, 0.3), 3);
    return;
  }
  shadow(cr, s.x, 72);
  cairo_move_to(cr, s.x - 72, s.y + 4);
  cairo_line_to(cr, s.x, 14);
  cairo_line_to(cr, s.x + 72, s.y + 4);
  cairo_close_path(cr);
  fill_outline(cr, c, pal::brown, 3);
  // The dark doorway and its two flaps.
  cairo_move_to(cr, s.x - 26, s.y + 4);
  cairo_line_to(cr, s.x, 40);
  cairo_line_to(cr, s.x + 26, s.y + 4);
  cairo_close_path(cr);
  fill_outline(cr, darker(c, 0.55), pal::brown, 2.5);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, s.x, 40);
    cairo_line_to(cr, s.x + side * 26, s.y + 4);
    cairo_line_to(cr, s.x + side * 40, s.y + 4);
    cairo_close_path(cr);
    fill_outline(cr, lighter(c, 0.2), pal::brown, 2.5);
  }
  // The pole's tip and the guy ropes.
  line(cr, s.x, 14, s.x, 4, pal::brown, 3);
  for (double side : {-1.0, 1.0}) line(cr, s.x + side * 36, 60, s.x + side * 76, kGround - 4, pal::brown, 1.5);
}

// A festive stocking hung on a little stand, its white cuff at the top; the bird sits on the stand's step.
void stocking(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  if (!named) c = pal::red;
  if (front) {
    rect(cr, s.x - 40, s.y, 80, 10, pal::wood, 4);
    for (double side : {-1.0, 1.0}) rect(cr, s.x + side * 30 - 4, s.y + 10, 8, kGround - s.y - 10, darker(pal::wood, 0.15), 2);
    return;
  }
  const double sx = s.x + 30;
  rect(cr, sx - 4, 8, 8, s.y, darker(pal::wood, 0.15), 2);
  line(cr, sx - 24, 10, sx + 20, 10, darker(pal::wood, 0.15), 6);
  // The stocking: a leg down from the hook, its foot turned toward the bird.
  cairo_move_to(cr, sx - 22, 24);
  cairo_line_to(cr, sx + 14, 24);
  cairo_line_to(cr, sx + 14, 92);
  cairo_curve_to(cr, sx + 14, 112, sx - 6, 118, sx - 30, 116);
  cairo_curve_to(cr, sx - 50, 114, sx - 52, 94, sx - 36, 90);
  cairo_line_to(cr, sx - 22, 86);
  cairo_close_path(cr);
  fill_outline(cr, c, pal::brown, 3);
  rect(cr, sx - 26, 16, 44, 18, hex(0xFBF8F1), 6);
  // A stripe and a toe patch.
  rect(cr, sx - 22, 56, 36, 8, lighter(c, 0.45), 2, 2);
  ellipse(cr, sx - 38, 104, 9, 9);
  set(cr, lighter(c, 0.45));
  cairo_fill(cr);
}

// A black iron pot on three short legs: heaped with gold coins (a pot of gold)
// or bubbling green (a cauldron); the bird perches on its rim.
void cauldron(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  if (!named) c = hex(0x7BC043);
  const Rgb iron = hex(0x3B3A40);
  // A bird that pecks stands low beside the pot, so the whole pot stands behind it.
  const bool beside = s.y > 130;
  const double px = beside ? s.x - 34 : s.x, rim = beside ? 96 : s.y;
  auto body = [&] {
    cairo_move_to(cr, px - 52, rim + 4);
    cairo_curve_to(cr, px - 56, kGround - 4, px + 56, kGround - 4, px + 52, rim + 4);
    cairo_close_path(cr);
    fill_outline(cr, iron, pal::brown, 3);
    rect(cr, px - 56, rim, 112, 10, lighter(iron, 0.2), 5);
  };
  if (front) {
    if (!beside) body();
    return;
  }
  shadow(cr, px, 60);
  // What fills it, heaped above the rim.
  for (int i = 0; i < 9; ++i) {
    const double x = px - 40 + i * 10, y = rim - 4 - (i % 3) * 6 - (4 - std::abs(i - 4)) * 5;
    disc(cr, x, y, 11, 8, c, 2);
  }
  if (beside) body();
}

// A giant striped candy cane standing hooked over the bird, which sits on the little stand at its foot.
void candycane(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb stripe = named ? c : pal::red;
  if (front) {
    rect(cr, s.x - 34, s.y, 68, kGround - s.y - 1, hex(0xFBF8F1), 5);
    rect(cr, s.x - 34, s.y + 10, 68, 8, stripe, 2, 1.5);
    return;
  }
  shadow(cr, s.x + 20, 50);
  const double px = s.x + 40;
  // The cane: up the pole and over in a hook toward the bird.
  auto path = [&] {
    cairo_move_to(cr, px, kGround - 4);
    cairo_line_to(cr, px, 44);
    cairo_arc_negative(cr, px - 24, 44, 24, 0, kPi);
    cairo_line_to(cr, px - 48, 58);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  path();
  cairo_set_line_width(cr, 22);
  set(cr, pal::brown);
  cairo_stroke(cr);
  path();
  cairo_set_line_width(cr, 16);
  set(cr, hex(0xFBF8F1));
  cairo_stroke(cr);
  // Slanting stripes down the pole and round the hook.
  cairo_set_line_width(cr, 6);
  set(cr, stripe);
  for (double y = 56; y < kGround - 12; y += 18) {
    cairo_move_to(cr, px - 7, y + 6);
    cairo_line_to(cr, px + 7, y - 4);
  }
  cairo_stroke(cr);
  for (int k = 1; k < 5; ++k) {
    const double a = kPi + k * kPi / 5;
    cairo_move_to(cr, px - 24 + 17 * std::cos(a), 44 + 17 * std::sin(a));
    cairo_line_to(cr, px - 24 + 31 * std::cos(a + 0.15), 44 + 31 * std::sin(a + 0.15));
  }
  cairo_stroke(cr);
}

// A stack of three thick books, with two tall ones standing behind; the bird sits on the top of the stack.
void books(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb covers[] = {named ? c : hex(0x4F7CC4), named ? darker(c, 0.2) : hex(0xD9534F), named ? lighter(c, 0.2) : hex(0x5FA35A)};
  if (!front) {
    shadow(cr, s.x, 66);
    for (int i = 0; i < 2; ++i) {
      const double x = s.x + 22 + i * 24, top = 40 + i * 12;
      rect(cr, x, top, 22, kGround - top - 2, covers[(i + 1) % 3], 3);
      rect(cr, x + 4, top + 14, 14, 6, pal::gold, 1, 1);
    }
    return;
  }
  const double h = (kGround - s.y) / 3.0;
  const double shift[] = {-4, 6, -2}, width[] = {104, 96, 110};
  for (int i = 0; i < 3; ++i) {
    const double top = s.y + i * h, w = width[i], x = s.x - w / 2 + shift[i];
    rect(cr, x, top, w, h, covers[i], 3);
    // The pages' edge and a band on the spine.
    rect(cr, x + w - 14, top + 4, 10, h - 8, hex(0xFBF8F1), 1, 1.5);
    rect(cr, x + 12, top + 3, 6, h - 6, pal::gold, 1, 1);
  }
}

// A big die (or a puzzle cube) with its pips standing behind the bird, which sits on the little stand before it.
void dice(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb face = named ? c : pal::white;
  if (front) {
    rect(cr, s.x - 30, s.y, 60, kGround - s.y - 1, darker(pal::wood, 0.1), 5);
    return;
  }
  shadow(cr, s.x + 14, 64);
  const double size = 84, x = s.x - 20, top = kGround - size - 2;
  // The top and side faces in a slant, then the front face.
  cairo_move_to(cr, x, top + 12);
  cairo_line_to(cr, x + 18, top);
  cairo_line_to(cr, x + size + 18, top);
  cairo_line_to(cr, x + size, top + 12);
  cairo_close_path(cr);
  fill_outline(cr, lighter(face, 0.3), pal::brown, 2.5);
  cairo_move_to(cr, x + size, top + 12);
  cairo_line_to(cr, x + size + 18, top);
  cairo_line_to(cr, x + size + 18, top + size - 12);
  cairo_line_to(cr, x + size, top + size);
  cairo_close_path(cr);
  fill_outline(cr, darker(face, 0.15), pal::brown, 2.5);
  rect(cr, x, top + 12, size, size - 12, face, 6);
  const Rgb pip = named ? pal::white : hex(0x3B3142);
  const double cx = x + size / 2, cy = top + 12 + (size - 12) / 2, d = 22;
  for (auto [dx, dy] : {std::pair{-1.0, -1.0}, {1.0, 1.0}, {0.0, 0.0}, {1.0, -1.0}, {-1.0, 1.0}})
    disc(cr, cx + dx * d, cy + dy * d, 6, 6, pip, 1.5);
}

// A china tea cup on its saucer; the bird perches on the cup's rim.
void cup(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  const Rgb china = hex(0xFBF8F1);
  if (!front) {
    shadow(cr, s.x, 58);
    disc(cr, s.x, s.y + 2, 46, 10, china);
    ellipse(cr, s.x, s.y + 3, 39, 6);
    set(cr, hex(0xB06A36));
    cairo_fill(cr);
    return;
  }
  disc(cr, s.x, kGround - 7, 62, 7, china);
  ellipse(cr, s.x, kGround - 8, 40, 3);
  set(cr, c, 0.6);
  cairo_fill(cr);
  // The handle on the right, clear of the bird.
  cairo_set_line_width(cr, 9);
  set(cr, pal::brown);
  cairo_arc(cr, s.x + 44, s.y + 18, 11, -kPi / 2, kPi / 2);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 4.5);
  set(cr, china);
  cairo_arc(cr, s.x + 44, s.y + 18, 11, -kPi / 2, kPi / 2);
  cairo_stroke(cr);
  cairo_move_to(cr, s.x - 46, s.y + 2);
  cairo_curve_to(cr, s.x - 44, s.y + 26, s.x - 30, kGround - 12, s.x - 18, kGround - 11);
  cairo_line_to(cr, s.x + 18, kGround - 11);
  cairo_curve_to(cr, s.x + 30, kGround - 12, s.x + 44, s.y + 26, s.x + 46, s.y + 2);
  cairo_curve_to(cr, s.x + 30, s.y + 14, s.x - 30, s.y + 14, s.x - 46, s.y + 2);
  cairo_close_path(cr);
  fill_outline(cr, china, pal::brown, 3);
  // A painted band and a little flower on the side.
  cairo_set_line_width(cr, 4);
  set(cr, c);
  cairo_move_to(cr, s.x - 44, s.y + 14);
  cairo_curve_to(cr, s.x - 28, s.y + 24, s.x + 28, s.y + 24, s.x + 44, s.y + 14);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5;
    ellipse(cr, s.x + 5 * std::cos(a), s.y + 28 + 5 * std::sin(a), 3.5, 3.5);
    set(cr, c);
    cairo_fill(cr);
  }
}

// A round wheel of cheese with a wedge cut out, on a wooden board the bird pecks from.
void cheese(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    rect(cr, 6, s.y, s.x + 40 - 6, kGround - s.y - 1, pal::wood, 3, 2.5);
    return;
  }
  shadow(cr, s.x - 30, 64);
  const double cx = s.x - 40, top = s.y - 46, bottom = s.y - 6, rx = 44, ry = 13;
  const Rgb rind = darker(c, 0.12), inside = lighter(c, 0.3);
  // The side of the wheel, then its top face.
  cairo_move_to(cr, cx - rx, top);
  cairo_line_to(cr, cx - rx, bottom);
  cairo_curve_to(cr, cx - rx, bottom + ry * 1.3, cx + rx, bottom + ry * 1.3, cx + rx, bottom);
  cairo_line_to(cr, cx + rx, top);
  cairo_close_path(cr);
  fill_outline(cr, rind, pal::brown, 3);
  disc(cr, cx, top, rx, ry, c);
  // The cut: a wedge missing from the front right shows the pale inside and its holes.
  cairo_move_to(cr, cx, top);
  cairo_line_to(cr, cx + rx * 0.55, top + ry * 0.84);
  cairo_line_to(cr, cx + rx * 0.55, bottom + ry * 0.84);
  cairo_line_to(cr, cx, bottom);
  cairo_close_path(cr);
  fill_outline(cr, inside, pal::brown, 2.5);
  const double holes[][3] = {{-26, 18, 5}, {-8, 26, 4}, {-30, 34, 3.5}, {14, 22, 3}, {20, 36, 3.5}, {-16, 6, 3}};
  for (const auto& h : holes) {
    ellipse(cr, cx + h[0], top + h[1], h[2], h[2] * 0.8);
    set(cr, darker(c, 0.3));
    cairo_fill(cr);
  }
}

// A lucky horseshoe standing ends up in a wooden block; the bird stands in its bend.
void horseshoe(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    rect(cr, s.x - 40, s.y + 10, 80, kGround - s.y - 10, pal::wood, 4);
    return;
  }
  shadow(cr, s.x, 44);
  const double cx = s.x, cy = s.y - 36, R = 58, r = 36, top = 12;
  cairo_move_to(cr, cx + R, top);
  cairo_line_to(cr, cx + R, cy);
  cairo_arc(cr, cx, cy, R, 0, kPi);
  cairo_line_to(cr, cx - R, top);
  cairo_line_to(cr, cx - r, top);
  cairo_line_to(cr, cx - r, cy);
  cairo_arc_negative(cr, cx, cy, r, kPi, 0);
  cairo_line_to(cr, cx + r, top);
  cairo_close_path(cr);
  fill_outline(cr, c, pal::brown, 3);
  // The nail holes along the shoe.
  for (int i = 0; i < 8; ++i) {
    const double a = kPi * (i + 0.5) / 8;
    disc(cr, cx + 47 * std::cos(a), cy + 47 * std::sin(a), 2.5, 2.5, darker(c, 0.45), 1);
  }
  for (double side : {-1.0, 1.0})
    for (double y : {28.0, 52.0}) disc(cr, cx + side * 47, y, 2.5, 2.5, darker(c, 0.45), 1);
  // A shine down the left side.
  cairo_set_line_width(cr, 3);
  set(cr, pal::white, 0.6);
  cairo_move_to(cr, cx - R + 6, top + 8);
  cairo_line_to(cr, cx - R + 6, cy);
  cairo_stroke(cr);
}

// A fir decked for the winter feast: baubles, a star on top and a present the bird sits on.
void fir(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    rect(cr, s.x - 30, s.y, 60, kGround - s.y - 1, pal::red, 4);
    rect(cr, s.x - 5, s.y + 1, 10, kGround - s.y - 3, pal::gold, 2, 2);
    return;
  }
  shadow(cr, s.x, 60);
  rect(cr, s.x - 9, 128, 18, kGround - 130, darker(pal::wood, 0.2), 3);
  const Rgb green = mix(hex(0x2F8A4A), c, 0.15);
  const double tiers[][3] = {{138, 68, 82}, {100, 54, 50}, {66, 40, 20}};  // bottom, half width, top
  for (const auto& t : tiers) {
    cairo_move_to(cr, s.x - t[1], t[0]);
    cairo_line_to(cr, s.x, t[2]);
    cairo_line_to(cr, s.x + t[1], t[0]);
    cairo_curve_to(cr, s.x + t[1] * 0.4, t[0] + 6, s.x - t[1] * 0.4, t[0] + 6, s.x - t[1], t[0]);
    cairo_close_path(cr);
    fill_outline(cr, green, pal::brown, 3);
  }
  const Rgb baubles[] = {pal::red, pal::gold, pal::blue, pal::pink};
  const double spots[][2] = {{-52, 130}, {44, 126}, {-34, 94}, {30, 92}, {-18, 60}, {16, 58}, {58, 134}, {-4, 76}};
  int k = 0;
  for (const auto& p : spots) disc(cr, s.x + p[0], p[1], 5, 5, baubles[k++ % 4], 1.5);
  star(cr, s.x, 18, 13, 6);
  fill_outline(cr, pal::gold, pal::brown, 2);
}

// A snowman in a top hat and scarf beside the snow mound the bird sits on.
void snowman(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    cairo_move_to(cr, s.x - 60, kGround);
    cairo_curve_to(cr, s.x - 52, s.y - 2, s.x + 40, s.y - 2, s.x + 52, kGround);
    cairo_close_path(cr);
    fill_outline(cr, hex(0xF4F8FB), pal::brown, 3);
    return;
  }
  shadow(cr, s.x + 20, 58);
  const double x = s.x + 40;
  const Rgb snow = mix(hex(0xF6FAFD), c, 0.1);
  disc(cr, x, 122, 32, 30, snow);
  disc(cr, x, 76, 24, 22, snow);
  disc(cr, x, 40, 18, 17, snow);
  for (double y : {68.0, 82.0}) disc(cr, x - 6, y, 2.5, 2.5, hex(0x3B3142), 1);
  for (double dx : {-13.0, -3.0}) disc(cr, x + dx, 36, 2.4, 2.4, hex(0x3B3142), 1);
  // The carrot nose points toward the bird.
  cairo_move_to(cr, x - 8, 41);
  cairo_line_to(cr, x - 28, 45);
  cairo_line_to(cr, x - 8, 46);
  cairo_close_path(cr);
  fill_outline(cr, hex(0xF08A2C), pal::brown, 1.5);
  rect(cr, x - 22, 54, 44, 9, pal::red, 4, 2);
  rect(cr, x + 6, 56, 9, 22, pal::red, 3, 2);
  rect(cr, x - 22, 20, 44, 6, hex(0x3B3142), 3, 2);
  rect(cr, x - 13, 2, 26, 20, hex(0x3B3142), 3, 2);
}

// A harp standing at the bird's side, the bird on its plinth.
void harp(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  if (front) {
    rect(cr, s.x - 42, s.y, 112, kGround - s.y - 1, named ? darker(c, 0.3) : darker(pal::wood, 0.1), 4);
    return;
  }
  shadow(cr, s.x + 20, 60);
  const double foot = s.y + 2, px = s.x + 66, nx = s.x + 14;
  // The strings, from the curved neck down to the slanting soundbox.
  cairo_set_line_width(cr, 1.5);
  set(cr, hex(0xF3EAD2));
  for (int i = 1; i < 7; ++i) {
    const double x = nx + (px - nx) * i / 7.0;
    const double top = 22 + 8 * std::sin(kPi * i / 7.0);
    const double low = 36 + (foot - 36) * (x - nx) / (px - nx);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, low);
  }
  cairo_stroke(cr);
  line(cr, nx, 36, px, foot, pal::brown, 15);
  line(cr, nx, 36, px, foot, c, 10);
  line(cr, px, foot, px, 14, pal::brown, 10);
  line(cr, px, foot, px, 14, c, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, nx, 36);
  cairo_curve_to(cr, nx + 10, 8, px - 26, 40, px, 12);
  cairo_set_line_width(cr, 11);
  set(cr, pal::brown);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 6);
  set(cr, c);
  cairo_stroke(cr);
  disc(cr, px, 12, 6, 6, c, 2);
}

// A brass-trimmed telescope on a tripod, its tube rising past the bird, which
// stands on the tripod's head.
void telescope(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    rect(cr, s.x - 24, s.y, 48, 10, darker(pal::wood, 0.15), 4);
    disc(cr, s.x, s.y + 14, 8, 6, pal::gold, 2);
    return;
  }
  shadow(cr, s.x, 44);
  for (double fx : {-40.0, 40.0, 6.0}) rod(cr, s.x, s.y + 8, s.x + fx, kGround - 2, pal::wood, 4);
  // The tube widens from the eyepiece (low left) to the lens (high right).
  const double x0 = s.x - 52, y0 = s.y - 6, x1 = s.x + 58, y1 = s.y - 78;
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy), nx = -dy / len, ny = dx / len;
  polygon(cr, {{x0 + nx * 6, y0 + ny * 6}, {x1 + nx * 12, y1 + ny * 12}, {x1 - nx * 12, y1 - ny * 12}, {x0 - nx * 6, y0 - ny * 6}});
  fill_outline(cr, c, pal::brown, 3);
  for (double t : {0.3, 0.62}) {
    const double bx = x0 + dx * t, by = y0 + dy * t, w = 7 + 6 * t;
    polygon(cr, {{bx + nx * w, by + ny * w}, {bx + nx * w + dx / len * 6, by + ny * w + dy / len * 6},
                 {bx - nx * w + dx / len * 6, by - ny * w + dy / len * 6}, {bx - nx * w, by - ny * w}});
    fill_outline(cr, pal::gold, pal::brown, 1.5);
  }
  cairo_save(cr);
  cairo_translate(cr, x1, y1);
  cairo_rotate(cr, std::atan2(dy, dx));
  ellipse(cr, 0, 0, 5, 14);
  fill_outline(cr, pal::gold, pal::brown, 2);
  ellipse(cr, 1, 0, 3, 10);
  fill_with(cr, pal::sky);
  cairo_restore(cr);
  rect(cr, x0 - 8, y0 - 3, 10, 8, darker(c, 0.3), 2, 2);
}

// Sunglasses in a frame colour, for the stand's arms.
void shades_pair(cairo_t* cr, double cx, double cy, Rgb frame) {
  line(cr, cx - 4, cy - 3, cx + 4, cy - 3, frame, 3);
  for (double side : {-1.0, 1.0}) {
    rounded_rect(cr, cx + side * 10 - 8, cy - 6, 16, 12, 5);
    fill_outline(cr, hex(0x2E2A33), frame, 2.5);
    line(cr, cx + side * 10 - 3, cy - 2, cx + side * 10 + 1, cy - 4, pal::white, 1.5);
  }
}

// A spinning rack of sunglasses: a pole with arms, shades hanging at each
// end; the bird sits on its counter shelf.
void shadesrack(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb pole = named ? darker(c, 0.15) : hex(0xB9BEC6);
  if (front) {
    rect(cr, s.x - 4, s.y + 8, 8, kGround - s.y - 12, pole, 2, 2);
    disc(cr, s.x, kGround - 4, 30, 5, pole, 2.5);
    rect(cr, s.x - 42, s.y, 84, 10, c, 4);
    return;
  }
  shadow(cr, s.x, 34);
  rect(cr, s.x - 4, 14, 8, s.y - 12, pole, 2, 2);
  disc(cr, s.x, 12, 7, 7, c, 2);
  const Rgb frames[] = {pal::red, pal::gold, pal::pink, pal::blue};
  int k = 0;
  for (double y : {30.0, 72.0}) {
    rect(cr, s.x - 66, y - 3, 132, 6, pole, 3, 2);
    for (double side : {-1.0, 1.0}) {
      shades_pair(cr, s.x + side * 46, y + 14, named ? lighter(c, 0.2 * k) : frames[k % 4]);
      ++k;
    }
  }
}

// A hat stand: a pole with a top hat on its peg and an arm the bird sits on.
void hatstand(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const double px = s.x + 48;
  const Rgb wood = named ? darker(c, 0.1) : darker(pal::wood, 0.1);
  if (front) {
    rect(cr, s.x - 36, s.y, px - s.x + 42, 9, wood, 4);
    rect(cr, px - 4, s.y + 8, 8, kGround - s.y - 12, wood, 2, 2);
    for (double side : {-1.0, 1.0}) line(cr, px, kGround - 14, px + side * 20, kGround - 2, pal::brown, 5);
    return;
  }
  shadow(cr, px - 16, 40);
  rect(cr, px - 4, 40, 8, s.y - 34, wood, 2, 2);
  // A curled peg on the left, and the hat on the top.
  cairo_set_line_width(cr, 4);
  set(cr, pal::brown);
  cairo_arc(cr, px - 10, 66, 8, 0, kPi * 1.2);
  cairo_stroke(cr);
  const Rgb felt = hex(0x3B3142);
  rect(cr, px - 15, 8, 30, 28, felt, 3, 2.5);
  rect(cr, px - 15, 26, 30, 6, named ? c : pal::red, 1, 1.5);
  disc(cr, px, 37, 24, 5, felt, 2.5);
}

// A stone sundial: the dial the bird stands on, its hour marks, and the
// gnomon standing to the bird's side with its shadow.
void sundial(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb stone = named ? c : hex(0xCFC8BC), dial = named ? lighter(c, 0.25) : hex(0xD9B35A);
  if (!front) {
    shadow(cr, s.x, 40);
    return;
  }
  rect(cr, s.x - 30, kGround - 12, 60, 10, darker(stone, 0.1), 3);
  rect(cr, s.x - 14, s.y + 12, 28, kGround - s.y - 22, stone, 3);
  disc(cr, s.x, s.y + 6, 56, 11, stone);
  disc(cr, s.x, s.y + 4, 46, 7, dial, 2);
  cairo_set_line_width(cr, 2);
  set(cr, darker(dial, 0.45));
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    cairo_move_to(cr, s.x + 40 * std::cos(a), s.y + 4 + 6 * std::sin(a));
    cairo_line_to(cr, s.x + 45 * std::cos(a), s.y + 4 + 6.8 * std::sin(a));
  }
  cairo_stroke(cr);
  // The shadow falls from the gnomon across the dial.
  polygon(cr, {{s.x + 30, s.y + 6}, {s.x + 44, s.y + 2}, {s.x + 46, s.y + 5}});
  fill_with(cr, pal::brown, 0.35);
  polygon(cr, {{s.x + 28, s.y + 5}, {s.x + 28, s.y - 26}, {s.x + 52, s.y + 4}});
  fill_outline(cr, darker(dial, 0.2), pal::brown, 2.5);
}

// A painter's easel: a canvas with a little landscape, the bird on its tray.
void easel(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  const Rgb wood = named ? c : pal::wood;
  if (front) {
    rect(cr, s.x - 58, s.y, 116, 9, wood, 3);
    // A palette on the tray's end, its dabs of paint.
    ellipse(cr, s.x + 46, s.y - 4, 14, 7);
    fill_outline(cr, hex(0xF3E2C0), pal::brown, 2);
    const Rgb dabs[] = {pal::red, pal::blue, pal::gold, pal::leaf};
    for (int i = 0; i < 4; ++i) disc(cr, s.x + 38 + i * 5, s.y - 6 + (i % 2) * 3, 2.2, 2.2, dabs[i], 1);
    return;
  }
  shadow(cr, s.x, 56);
  line(cr, s.x + 6, 14, s.x + 12, kGround - 6, darker(wood, 0.3), 6);
  for (double side : {-1.0, 1.0}) rod(cr, s.x + side * 8, 4, s.x + side * 54, kGround - 2, wood, 5);
  const double x = s.x - 50, y = 16, w = 100, h = s.y - 20;
  rect(cr, x, y, w, h, hex(0xFBF8F1), 2, 3);
  cairo_save(cr);
  cairo_rectangle(cr, x + 4, y + 4, w - 8, h - 8);
  cairo_clip(cr);
  cairo_rectangle(cr, x, y, w, h);
  fill_with(cr, pal::sky);
  ellipse(cr, x + 30, y + h + 20, 70, 50);
  fill_with(cr, pal::leaf);
  ellipse(cr, x + 90, y + h + 24, 50, 44);
  fill_with(cr, darker(pal::leaf, 0.15));
  disc(cr, x + 78, y + 20, 10, 10, named ? lighter(c, 0.3) : pal::gold, 1.5);
  cairo_restore(cr);
  rect(cr, x + 6, y - 8, w - 12, 8, wood, 2, 2);
}

// A rounded headstone with a pea pod carved on it (it rests in peas), the
// bird on the stone plinth before it.
void tombstone(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb stone = named ? c : hex(0xB7B5BC);
  if (front) {
    rect(cr, s.x - 50, s.y, 100, kGround - s.y - 1, darker(stone, 0.08), 4);
    for (int i = 0; i < 3; ++i) disc(cr, s.x - 14 + i * 14, s.y + 20, 5, 5, hex(0x7FB24A), 1.5);
    for (double side : {-1.0, 1.0})
      for (int i = 0; i < 3; ++i) line(cr, s.x + side * (44 + i * 5), kGround - 1, s.x + side * (42 + i * 6), kGround - 10 - i * 3, pal::leaf, 3);
    return;
  }
  shadow(cr, s.x, 56);
  const double top = 22, r = 42;
  cairo_move_to(cr, s.x - r, s.y + 4);
  cairo_line_to(cr, s.x - r, top + r);
  cairo_arc(cr, s.x, top + r, r, kPi, 2 * kPi);
  cairo_line_to(cr, s.x + r, s.y + 4);
  cairo_close_path(cr);
  fill_outline(cr, stone, pal::brown, 3);
  // The carved pod, open, with its peas.
  ellipse(cr, s.x, top + 20, 24, 9);
  fill_outline(cr, hex(0x5E9A3A), darker(stone, 0.45), 2);
  for (int i = 0; i < 4; ++i) disc(cr, s.x - 13 + i * 9, top + 19, 4, 4, hex(0x9BD067), 1);
  cairo_set_line_width(cr, 2);
  set(cr, darker(stone, 0.35));
  cairo_move_to(cr, s.x + 30, top + 40);
  cairo_line_to(cr, s.x + 24, top + 52);
  cairo_line_to(cr, s.x + 32, top + 62);
  cairo_stroke(cr);
}

// A jewellery box standing open: the lid with its mirror behind the bird,
// pearls spilling over the rim, the bird on the box's front edge.
void jewelbox(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    rect(cr, s.x - 44, s.y + 6, 88, kGround - s.y - 8, c, 4);
    rect(cr, s.x - 48, s.y, 96, 10, darker(c, 0.15), 4);
    for (double side : {-1.0, 1.0}) rect(cr, s.x + side * 38 - 6, s.y + 10, 12, kGround - s.y - 14, pal::gold, 2, 1.5);
    rect(cr, s.x - 7, s.y + 12, 14, 12, pal::gold, 3, 2);
    disc(cr, s.x, s.y + 17, 2.5, 2.5, pal::brown, 1);
    // A string of pearls hangs over the rim at the side.
    for (int i = 0; i < 6; ++i) disc(cr, s.x + 30 + i * 3, s.y + 2 + i * 5, 3.5, 3.5, hex(0xFBF3EA), 1);
    return;
  }
  shadow(cr, s.x, 52);
  rect(cr, s.x - 44, s.y - 58, 88, 62, darker(c, 0.1), 6);
  rect(cr, s.x - 36, s.y - 50, 72, 48, hex(0xE9A3B8), 4, 2);
  ellipse(cr, s.x, s.y - 28, 22, 18);
  fill_outline(cr, lighter(pal::sky, 0.4), pal::gold, 3);
  const Rgb gems[] = {pal::red, pal::blue, hex(0x5FC46A)};
  for (int i = 0; i < 3; ++i) {
    star(cr, s.x - 40 + i * 8, s.y - 4, 5, 2.5, 4);
    fill_outline(cr, gems[i], pal::brown, 1.2);
  }
}

// A chess piece standing on the board: a pawn, or a king with its cross.
void chessman(cairo_t* cr, double x, double foot, Rgb c, bool king) {
  const double h = king ? 34 : 22;
  polygon(cr, {{x - 8, foot}, {x + 8, foot}, {x + 4, foot - h + 6}, {x - 4, foot - h + 6}});
  fill_outline(cr, c, pal::brown, 2);
  rect(cr, x - 10, foot - 4, 20, 5, c, 2, 2);
  disc(cr, x, foot - h + 4, king ? 6 : 6.5, king ? 5 : 6.5, c, 2);
  if (king) {
    rect(cr, x - 1.5, foot - h - 8, 3, 9, c, 1, 1.5);
    rect(cr, x - 4.5, foot - h - 5, 9, 3, c, 1, 1.5);
  }
}

// A chess board on a little table, checked in perspective, a king and pawns
// standing to the bird's sides; the bird stands on the board.
void chess(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb light = named ? lighter(c, 0.45) : hex(0xF3E6CC), dark = named ? c : hex(0x8A5A35);
  if (!front) {
    shadow(cr, s.x, 56);
    return;
  }
  rect(cr, s.x - 8, s.y + 18, 16, kGround - s.y - 24, darker(pal::wood, 0.2), 3);
  rect(cr, s.x - 32, kGround - 8, 64, 7, darker(pal::wood, 0.2), 3);
  const double far = s.y - 3, near = s.y + 13, fw = 52, nw = 64;
  polygon(cr, {{s.x - fw, far}, {s.x + fw, far}, {s.x + nw, near}, {s.x - nw, near}});
  fill_outline(cr, light, pal::brown, 3);
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 8; ++col) {
      if ((row + col) % 2 == 0) continue;
      auto at = [&](double r, double k) {
        const double y = far + (near - far) * r / 4, w = fw + (nw - fw) * r / 4;
        return Pt{s.x - w + 2 * w * k / 8, y};
      };
      const Pt a = at(row, col), b = at(row, col + 1), d = at(row + 1, col + 1), e = at(row + 1, col);
      polygon(cr, {a, b, d, e});
      fill_with(cr, dark);
    }
  polygon(cr, {{s.x - fw, far}, {s.x + fw, far}, {s.x + nw, near}, {s.x - nw, near}});
  stroke_with(cr, pal::brown, 3);
  rect(cr, s.x - nw, near, 2 * nw, 6, darker(dark, 0.2), 2, 2);
  chessman(cr, s.x + 34, s.y + 4, hex(0x3B3142), true);
  chessman(cr, s.x + 50, s.y + 10, hex(0x3B3142), false);
  chessman(cr, s.x - 40, s.y + 8, hex(0xFBF8F1), false);
}

// A robot built from its kit, standing beside the kit's box the bird sits on.
void robot(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    rect(cr, s.x - 40, s.y, 80, kGround - s.y - 1, c, 4);
    rect(cr, s.x - 40, s.y, 80, 8, lighter(c, 0.2), 4, 2.5);
    // A cog printed on the box.
    cairo_set_line_width(cr, 4);
    set(cr, pal::white, 0.85);
    cairo_arc(cr, s.x, s.y + 22, 8, 0, 2 * kPi);
    cairo_stroke(cr);
    for (int i = 0; i < 8; ++i) {
      const double a = i * kPi / 4;
      line(cr, s.x + 10 * std::cos(a), s.y + 22 + 10 * std::sin(a), s.x + 13 * std::cos(a), s.y + 22 + 13 * std::sin(a), pal::white, 4);
    }
    return;
  }
  shadow(cr, s.x + 20, 56);
  const double px = s.x + 52;
  const Rgb metal = hex(0xBFC6CF);
  for (double side : {-1.0, 1.0}) rect(cr, px + side * 8 - 4, 108, 8, kGround - 110, darker(metal, 0.2), 2, 2);
  rod(cr, px + 14, 80, px + 24, 58, metal, 4);
  rect(cr, px - 16, 70, 32, 42, metal, 5);
  disc(cr, px, 88, 6, 6, named ? c : pal::red, 1.5);
  line(cr, px, 40, px, 28, pal::brown, 2);
  disc(cr, px, 26, 4, 4, named ? c : pal::red, 1.5);
  rect(cr, px - 14, 40, 28, 26, metal, 6);
  for (double side : {-1.0, 1.0}) disc(cr, px + side * 6, 51, 4, 4, hex(0x6FD6F2), 1.5);
  line(cr, px - 5, 60, px + 5, 60, pal::brown, 2);
}

// A boombox: its speakers and tape deck below the bird, the carrying handle
// and aerial behind it, a note or two in the air.
void boombox(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    rect(cr, s.x - 60, s.y + 2, 120, kGround - s.y - 4, c, 6);
    for (double side : {-1.0, 1.0}) {
      disc(cr, s.x + side * 36, s.y + 20, 15, 15, hex(0x3B3142), 2.5);
      disc(cr, s.x + side * 36, s.y + 20, 6, 6, hex(0x8E8893), 1.5);
    }
    rect(cr, s.x - 14, s.y + 10, 28, 18, hex(0x3B3142), 3, 2);
    for (double dx : {-6.0, 6.0}) disc(cr, s.x + dx, s.y + 19, 3, 3, pal::white, 1);
    for (int i = 0; i < 3; ++i) rect(cr, s.x - 12 + i * 9, s.y + 2, 6, 4, pal::gold, 1, 1);
    return;
  }
  shadow(cr, s.x, 62);
  cairo_set_line_width(cr, 9);
  set(cr, pal::brown);
  cairo_move_to(cr, s.x - 44, s.y + 4);
  cairo_curve_to(cr, s.x - 44, s.y - 28, s.x + 44, s.y - 28, s.x + 44, s.y + 4);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 5);
  set(cr, darker(c, 0.3));
  cairo_stroke(cr);
  line(cr, s.x + 52, s.y + 4, s.x + 66, 30, hex(0x8E8893), 2.5);
  disc(cr, s.x + 66, 30, 3, 3, hex(0x8E8893), 1);
  for (auto [x, y] : {std::pair{s.x - 52, 40.0}, {s.x - 30, 22.0}}) {
    disc(cr, x, y, 5, 4, hex(0x3B3142), 1);
    line(cr, x + 4, y, x + 4, y - 16, hex(0x3B3142), 2.5);
  }
}

// A big calculator standing behind the bird, its screen and keys, the bird on
// a block before it.
void calculator(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    rect(cr, s.x - 30, s.y, 60, kGround - s.y - 1, darker(pal::wood, 0.1), 5);
    return;
  }
  shadow(cr, s.x + 14, 60);
  const double x = s.x - 16, w = 84, top = 20;
  rect(cr, x, top, w, kGround - top - 2, c, 8);
  rect(cr, x + 8, top + 8, w - 16, 22, hex(0xC9DDB0), 3, 2);
  // The digits on the screen: three eights.
  for (int d = 0; d < 3; ++d) {
    const double dx = x + w - 22 - d * 14, y = top + 12;
    cairo_set_line_width(cr, 2);
    set(cr, hex(0x3E4A36));
    cairo_rectangle(cr, dx, y, 8, 7);
    cairo_rectangle(cr, dx, y + 7, 8, 7);
    cairo_stroke(cr);
  }
  for (int row = 0; row < 5; ++row)
    for (int col = 0; col < 4; ++col) {
      const Rgb key = col == 3 ? pal::gold : row == 0 ? darker(c, 0.3) : hex(0xF4F1EA);
      rect(cr, x + 8 + col * 18, top + 38 + row * 19, 14, 14, key, 3, 1.5);
    }
}

// A treasure chest standing open, as large as the bird's other toys: the lid
// raised behind with its lining, gold heaped over the rim, the bird on the front edge.
void treasure(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb wood = named ? c : hex(0x9A6235), band = hex(0x7C7A80);
  const double l = s.x - 60, w = 120;
  if (front) {
    rect(cr, l, s.y + 2, w, kGround - s.y - 3, wood, 4);
    for (double side : {-1.0, 1.0}) rect(cr, s.x + side * 42 - 5, s.y + 2, 10, kGround - s.y - 4, band, 2, 2);
    rect(cr, l, s.y + 20, w, 6, band, 2, 2);
    rect(cr, l - 3, s.y - 2, w + 6, 9, lighter(wood, 0.12), 3);
    rect(cr, s.x - 8, s.y + 10, 16, 18, pal::gold, 3, 2);
    disc(cr, s.x, s.y + 17, 2.5, 2.5, pal::brown, 1);
    rect(cr, s.x - 1, s.y + 18, 2, 6, pal::brown, 0.5, 1);
    for (auto [x, y] : {std::pair{l - 2, kGround - 5}, {l + w + 4, kGround - 6}, {l + w - 4, kGround - 3}})
      disc(cr, x, y, 7, 4, pal::gold, 1.5);
    return;
  }
  shadow(cr, s.x, 72);
  const double top = s.y - 66;
  cairo_move_to(cr, l + 2, s.y + 2);
  cairo_line_to(cr, l + 2, top + 18);
  cairo_curve_to(cr, l + 2, top - 6, l + w - 2, top - 6, l + w - 2, top + 18);
  cairo_line_to(cr, l + w - 2, s.y + 2);
  cairo_close_path(cr);
  fill_outline(cr, darker(wood, 0.1), pal::brown, 3);
  rect(cr, l + 10, top + 14, w - 20, s.y - top - 18, hex(0xA8303A), 6, 2);
  for (double side : {-1.0, 1.0}) rect(cr, s.x + side * 42 - 5, top + 2, 10, 14, band, 2, 2);
  // The treasure heaped above the rim: coins, a string of pearls and gems.
  for (int i = 0; i < 12; ++i) {
    const double x = l + 10 + i * 9.2, y = s.y - 4 - (i % 3) * 5 - (6 - std::abs(i - 5.5)) * 2.5;
    disc(cr, x, y, 8, 5, pal::gold, 1.5);
  }
  for (int i = 0; i < 7; ++i) disc(cr, l + 12 + i * 5, s.y - 14 + std::abs(i - 3) * 2.5, 3.2, 3.2, hex(0xFBF3EA), 1);
  const Rgb gems[] = {pal::red, hex(0x5FC46A), pal::blue};
  for (int i = 0; i < 3; ++i) {
    star(cr, l + w - 30 + i * 9, s.y - 22 + (i % 2) * 6, 6, 3, 4);
    fill_outline(cr, gems[i], pal::brown, 1.2);
  }
  for (auto [x, y] : {std::pair{l + 6, top + 4}, {l + w - 4, top + 10}}) {
    star(cr, x, y, 8, 2.5, 4);
    fill_with(cr, pal::gold);
  }
}

// A sandcastle: two crenellated towers and a keep with a flag, the bird on
// the front wall by its gate.
void sandcastle(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb sand = named ? c : hex(0xE8C98A);
  auto grains = [&](double x0, double y0, double w, double h) {
    for (int i = 0; i < 9; ++i) dot(cr, x0 + std::fmod(i * 23.0, w), y0 + std::fmod(i * 13.0, h), 1.2, darker(sand, 0.25));
  };
  auto tower = [&](double x, double w, double top) {
    rect(cr, x - w / 2, top, w, kGround - top - 1, sand, 2);
    for (int k = 0; k < 3; ++k) rect(cr, x - w / 2 + k * (w - 8) / 2, top - 8, 8, 10, sand, 1, 2.5);
    grains(x - w / 2 + 4, top + 6, w - 8, 40);
  };
  if (front) {
    rect(cr, s.x - 56, s.y, 112, kGround - s.y - 1, sand, 2);
    cairo_move_to(cr, s.x - 10, kGround - 1);
    cairo_line_to(cr, s.x - 10, s.y + 20);
    cairo_arc(cr, s.x, s.y + 20, 10, kPi, 2 * kPi);
    cairo_line_to(cr, s.x + 10, kGround - 1);
    cairo_close_path(cr);
    fill_outline(cr, darker(sand, 0.45), pal::brown, 2);
    grains(s.x - 50, s.y + 6, 36, 26);
    grains(s.x + 16, s.y + 6, 36, 26);
    return;
  }
  shadow(cr, s.x, 64);
  tower(s.x, 44, 44);
  line(cr, s.x, 44, s.x, 14, pal::brown, 2);
  polygon(cr, {{s.x + 1, 14}, {s.x + 20, 19}, {s.x + 1, 25}});
  fill_outline(cr, named ? lighter(c, 0.3) : pal::red, pal::brown, 1.5);
  for (double side : {-1.0, 1.0}) {
    tower(s.x + side * 46, 30, 70);
    rect(cr, s.x + side * 46 - 4, 82, 8, 12, darker(sand, 0.45), 4, 1.5);
  }
}

// A letterbox on a post, long enough to fill its card: the bird on its
// rounded top, a letter sealed with a heart poking from its door, its flag
// raised behind and little hearts in the air.
void letterbox(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb body = named ? c : hex(0xE0607A);
  const double l = s.x - 64, w = 130;
  if (front) {
    rect(cr, s.x - 8, kGround - 10, 16, 9, pal::wood, 2);
    rect(cr, s.x - 30, kGround - 5, 60, 5, darker(pal::wood, 0.15), 2, 2);
    rect(cr, l, s.y, w, kGround - s.y - 8, body, 16);
    line(cr, l + 14, kGround - 14, l + w - 14, kGround - 14, darker(body, 0.15), 3);
    ellipse(cr, l + 6, s.y + 15, 6, 14);
    fill_outline(cr, darker(body, 0.2), pal::brown, 2);
    heart(cr, s.x + 22, s.y + 20, 26);
    fill_outline(cr, pal::white, pal::brown, 1.5);
    rect(cr, l - 10, s.y + 6, 30, 19, hex(0xFBF8F1), 1, 2);
    heart(cr, l + 4, s.y + 16, 11);
    fill_with(cr, pal::red);
    return;
  }
  shadow(cr, s.x, 60);
  rod(cr, l + w - 16, s.y + 14, l + w - 16, s.y - 60, hex(0xF2D14A), 4);
  rect(cr, l + w - 16, s.y - 64, 22, 18, pal::red, 1, 2);
  for (auto [x, y, k] : {std::tuple{l + 8, s.y - 50, 26.0}, {l - 2, s.y - 88, 18.0}, {l + w - 34, s.y - 88, 20.0}}) {
    heart(cr, x, y, k);
    fill_outline(cr, lighter(body, 0.25), pal::brown, 1.5);
  }
}

// A straw skep hive, coil on coil, with its door and bees about it; the bird
// sits on the wooden stand before it.
void beehive(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb straw = named ? c : hex(0xE2B24A);
  if (front) {
    rect(cr, s.x - 30, s.y, 60, kGround - s.y - 1, darker(pal::wood, 0.15), 5);
    return;
  }
  shadow(cr, s.x + 16, 60);
  const double cx = s.x + 24;
  const double coils[][2] = {{56, 136}, {54, 118}, {48, 100}, {40, 84}, {30, 70}, {18, 58}};
  for (const auto& k : coils) {
    const double w = k[0], y = k[1];
    rect(cr, cx - w, y - 10, 2 * w, 22, straw, 10, 2.5);
  }
  cairo_move_to(cr, cx - 12, kGround - 4);
  cairo_line_to(cr, cx - 12, kGround - 12);
  cairo_arc(cr, cx, kGround - 12, 12, kPi, 2 * kPi);
  cairo_line_to(cr, cx + 12, kGround - 4);
  cairo_close_path(cr);
  fill_outline(cr, hex(0x3B3142), pal::brown, 2);
  for (auto [x, y] : {std::pair{s.x - 44, 40.0}, {s.x + 56, 28.0}, {s.x - 56, 78.0}}) {
    for (double side : {-1.0, 1.0}) {
      ellipse(cr, x + side * 3, y - 5, 4, 3);
      fill_outline(cr, pal::white, pal::brown, 1);
    }
    ellipse(cr, x, y, 6, 4.5);
    fill_outline(cr, hex(0xF6C934), pal::brown, 1.5);
    line(cr, x - 1, y - 4, x - 1, y + 4, hex(0x3B3142), 2);
    line(cr, x + 3, y - 3, x + 3, y + 3, hex(0x3B3142), 2);
  }
}

// A band stage: curtains and a scalloped pelmet with lights, a microphone at
// the front; the bird stands on the stage's boards.
void bandstage(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb cloth = named ? c : hex(0xC8373F);
  if (front) {
    rect(cr, s.x - 74, s.y, 148, kGround - s.y - 1, darker(pal::wood, 0.05), 3);
    rect(cr, s.x - 74, s.y + 10, 148, kGround - s.y - 11, darker(cloth, 0.1), 3);
    for (int i = 0; i < 7; ++i) {
      star(cr, s.x - 60 + i * 20, s.y + 24, 5, 2.2);
      fill_with(cr, pal::gold);
    }
    line(cr, s.x + 46, s.y + 2, s.x + 46, s.y - 46, hex(0x5A5560), 3);
    rect(cr, s.x + 36, s.y - 2, 20, 5, hex(0x5A5560), 2, 1.5);
    ellipse(cr, s.x + 46, s.y - 52, 5, 7);
    fill_outline(cr, hex(0x8E8893), pal::brown, 1.5);
    return;
  }
  shadow(cr, s.x, 72);
  rect(cr, 8, 10, 144, s.y, darker(cloth, 0.55), 2, 2);
  for (double side : {-1.0, 1.0}) {
    const double out = s.x + side * 72, in = s.x + side * 34;
    cairo_move_to(cr, out, 12);
    cairo_line_to(cr, in, 12);
    cairo_curve_to(cr, in + side * 4, 60, out - side * 4, 80, out - side * 10, s.y + 4);
    cairo_line_to(cr, out, s.y + 4);
    cairo_close_path(cr);
    fill_outline(cr, cloth, pal::brown, 2.5);
  }
  cairo_move_to(cr, 6, 6);
  cairo_line_to(cr, 154, 6);
  cairo_line_to(cr, 154, 22);
  for (int i = 0; i < 6; ++i) {
    const double x1 = 154 - i * 148.0 / 6, x0 = x1 - 148.0 / 6;
    cairo_curve_to(cr, x1 - 4, 32, x0 + 4, 32, x0, 22);
  }
  cairo_close_path(cr);
  fill_outline(cr, darker(cloth, 0.15), pal::brown, 2.5);
  for (int i = 0; i < 5; ++i) disc(cr, 30 + i * 25, 12, 3, 3, pal::gold, 1);
}

// A gingerbread house iced white, gum drops on its roof; the bird pecks in
// front of it on an icing-white board.
void gingerbread(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb ginger = named ? c : hex(0xB9773A);
  if (front) {
    rect(cr, s.x - 76, s.y, 146, std::max(8.0, kGround - s.y - 2), hex(0xFBF8F1), 4);
    return;
  }
  shadow(cr, s.x - 24, 64);
  const double hx = s.x - 30;
  rect(cr, hx - 40, 86, 80, s.y - 84, ginger, 3);
  polygon(cr, {{hx - 52, 90}, {hx, 38}, {hx + 52, 90}});
  fill_outline(cr, darker(ginger, 0.2), pal::brown, 3);
  // The icing along the eaves, in scallops.
  cairo_set_line_width(cr, 4);
  set(cr, pal::white);
  cairo_move_to(cr, hx - 48, 88);
  for (int i = 0; i < 6; ++i) {
    const double t0 = i / 6.0, t1 = (i + 1) / 6.0;
    const double ax = hx - 48 + 48 * t0, ay = 88 - 46 * t0, bx = hx - 48 + 48 * t1, by = 88 - 46 * t1;
    cairo_curve_to(cr, ax + 2, ay + 6, bx - 2, by + 6, bx, by);
  }
  for (int i = 0; i < 6; ++i) {
    const double t0 = i / 6.0, t1 = (i + 1) / 6.0;
    const double ax = hx + 48 * t0, ay = 42 + 46 * t0, bx = hx + 48 * t1, by = 42 + 46 * t1;
    cairo_curve_to(cr, ax + 2, ay + 6, bx - 2, by + 6, bx, by);
  }
  cairo_stroke(cr);
  const Rgb drops[] = {pal::red, pal::leaf, pal::gold, pal::pink};
  for (int i = 0; i < 4; ++i) disc(cr, hx - 26 + i * 16, 74 - (i == 1 || i == 2) * 12, 4.5, 4, drops[i], 1.5);
  rect(cr, hx - 10, s.y - 34, 20, 34, darker(ginger, 0.3), 9, 2);
  for (double side : {-1.0, 1.0}) {
    // A lit window in its frame of icing.
    rounded_rect(cr, hx + side * 26 - 10, 98, 20, 20, 3);
    fill_with(cr, pal::white);
    rect(cr, hx + side * 26 - 7, 101, 14, 14, hex(0xFFE27A), 2, 1.5);
  }
}

// A heart-shaped box of chocolates, its lid propped behind and each
// chocolate in its paper cup; the bird pecks at the box.
void chocolates(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) {
    rect(cr, s.x - 76, s.y, 146, std::max(8.0, kGround - s.y - 2), darker(c, 0.15), 4);
    return;
  }
  shadow(cr, s.x - 20, 64);
  const double hx = s.x - 34;
  heart(cr, hx + 6, 70, 100);
  fill_outline(cr, darker(c, 0.1), pal::brown, 3);
  heart(cr, hx + 6, 70, 58);
  fill_outline(cr, lighter(c, 0.25), pal::brown, 2);
  // The tray lies flat: a heart squashed to its depth.
  cairo_save(cr);
  cairo_translate(cr, hx, s.y - 14);
  cairo_scale(cr, 1, 0.45);
  heart(cr, 0, 0, 110);
  cairo_restore(cr);
  fill_outline(cr, c, pal::brown, 3);
  const double spots[][2] = {{-22, -24}, {0, -24}, {22, -24}, {-12, -12}, {12, -12}, {0, -2}};
  for (const auto& p : spots) {
    disc(cr, hx + p[0], s.y + p[1], 8, 4.5, pal::gold, 1);
    disc(cr, hx + p[0], s.y + p[1] - 2, 6, 3.8, hex(0x6B3A22), 1.2);
  }
}

// A wind chime on a shepherd's crook beside the bird, its tubes on strings
// and a sail beneath to catch the wind; the bird sits on the crook's arm.
void chime(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const double px = s.x + 64, hx = s.x + 38;
  const Rgb wood = named ? darker(c, 0.2) : darker(pal::wood, 0.1);
  if (front) {
    rect(cr, s.x - 36, s.y, px - s.x + 40, 9, wood, 4);
    return;
  }
  shadow(cr, px - 10, 30);
  rect(cr, px - 4, 20, 8, kGround - 22, wood, 3);
  cairo_set_line_width(cr, 8);
  set(cr, pal::brown);
  cairo_arc_negative(cr, px - 13, 20, 13, 0, kPi);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 4);
  set(cr, wood);
  cairo_stroke(cr);
  line(cr, hx, 22, hx, 32, pal::brown, 1.5);
  disc(cr, hx, 34, 20, 4, wood, 2);
  const double lens[] = {34, 44, 52, 42, 30};
  for (int i = 0; i < 5; ++i) {
    const double x = hx - 16 + i * 8;
    line(cr, x, 36, x, 42, pal::brown, 1);
    rect(cr, x - 3, 42, 6, lens[i], c, 3, 1.5);
  }
  line(cr, hx, 36, hx, 92, pal::brown, 1);
  disc(cr, hx, 68, 6, 2.5, wood, 1.5);
  polygon(cr, {{hx - 7, 92}, {hx + 7, 92}, {hx + 4, 110}, {hx - 4, 110}});
  fill_outline(cr, lighter(c, 0.3), pal::brown, 1.5);
}

// A rainbow rising over the bird from cloud to cloud; the bird rides the
// cloud in front. A rainbow named for a colour shows shades of it.
void rainbow(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  auto cloud = [&](double x, double y, double k) {
    for (auto [dx, dy, r] : {std::tuple{-1.2, 0.2, 0.8}, {0.0, -0.2, 1.0}, {1.2, 0.2, 0.8}}) {
      ellipse(cr, x + dx * 18 * k, y + dy * 18 * k, 18 * k * r, 16 * k * r);
      fill_outline(cr, pal::white, pal::brown, 2.5);
    }
    for (auto [dx, dy, r] : {std::tuple{-1.2, 0.2, 0.8}, {0.0, -0.2, 1.0}, {1.2, 0.2, 0.8}}) {
      ellipse(cr, x + dx * 18 * k, y + dy * 18 * k, 18 * k * r - 2.5, 16 * k * r - 2.5);
      fill_with(cr, pal::white);
    }
  };
  if (front) {
    cloud(s.x, s.y + 20, 1.05);
    return;
  }
  const Rgb hues[] = {pal::red, hex(0xF39A3C), pal::gold, pal::leaf, pal::blue, hex(0x9A7BD6)};
  for (int i = 0; i < 6; ++i) {
    cairo_set_line_width(cr, 10);
    set(cr, named ? (i < 3 ? darker(c, 0.24 - i * 0.08) : lighter(c, (i - 2) * 0.1)) : hues[i]);
    cairo_arc(cr, s.x, 140, 72 - i * 9, kPi, 2 * kPi);
    cairo_stroke(cr);
  }
  for (double side : {-1.0, 1.0}) cloud(s.x + side * 56, 140, 0.6);
}

// A stained glass window in a stone frame with a pointed top, its panes
// leaded in many colours; the bird on the sill.
void stainedglass(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb stone = hex(0xCFC8BC);
  if (front) {
    rect(cr, s.x - 56, s.y, 112, 10, stone, 3);
    for (double side : {-1.0, 1.0}) rect(cr, s.x + side * 40 - 7, s.y + 8, 14, kGround - s.y - 10, darker(stone, 0.1), 3);
    return;
  }
  shadow(cr, s.x, 54);
  const double l = s.x - 46, r = s.x + 46, top = 8, spring = 54, bottom = s.y + 2;
  auto outline = [&](double in) {
    cairo_move_to(cr, l + in, bottom);
    cairo_line_to(cr, l + in, spring);
    cairo_curve_to(cr, l + in, spring - 26, s.x - 10, top + 12 + in, s.x, top + in);
    cairo_curve_to(cr, s.x + 10, top + 12 + in, r - in, spring - 26, r - in, spring);
    cairo_line_to(cr, r - in, bottom);
    cairo_close_path(cr);
  };
  outline(0);
  fill_outline(cr, stone, pal::brown, 3);
  cairo_save(cr);
  outline(8);
  cairo_clip(cr);
  const Rgb panes[] = {pal::red, pal::blue, pal::gold, hex(0x5FC46A), hex(0x9A7BD6), named ? c : hex(0xF39A3C)};
  int k = 0;
  for (double y = top; y < bottom; y += 20)
    for (double x = l; x < r; x += 23) {
      polygon(cr, {{x, y + (k % 2) * 6}, {x + 23, y}, {x + 23, y + 20}, {x, y + 20 + (k % 3) * 4}});
      fill_with(cr, panes[k++ % 6]);
    }
  cairo_set_line_width(cr, 2.5);
  set(cr, hex(0x3B3142));
  for (double y = top + 20; y < bottom; y += 20) {
    cairo_move_to(cr, l, y);
    cairo_line_to(cr, r, y);
  }
  for (double x = l + 23; x < r; x += 23) {
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x, bottom);
  }
  cairo_stroke(cr);
  disc(cr, s.x, 40, 9, 9, pal::gold, 2.5);
  cairo_restore(cr);
}

// A round teapot: the bird sits in the round of its belly, the lid and knob
// behind it, the lower belly in front; the spout and handle to either side.
void teapot(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  const double cy = kGround - 19;
  if (front) {
    disc(cr, s.x, cy, 48, 19, c);
    for (double dx : {-30.0, 0.0, 30.0})
      for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * kPi / 5;
        dot(cr, s.x + dx + 4 * std::cos(a), cy + 6 + 4 * std::sin(a), 2.6, lighter(c, 0.6));
      }
    return;
  }
  shadow(cr, s.x, 52);
  // The belly's upper half and the lid rise behind the bird, the knob on top.
  disc(cr, s.x, kGround - 32, 50, 30, c);
  disc(cr, s.x, kGround - 58, 24, 6, darker(c, 0.12), 2.5);
  disc(cr, s.x, kGround - 66, 6, 5, darker(c, 0.2), 2);
  cairo_move_to(cr, s.x - 40, cy + 6);
  cairo_curve_to(cr, s.x - 58, cy + 4, s.x - 60, cy - 20, s.x - 74, cy - 30);
  cairo_line_to(cr, s.x - 66, cy - 36);
  cairo_curve_to(cr, s.x - 56, cy - 24, s.x - 52, cy - 10, s.x - 38, cy - 10);
  cairo_close_path(cr);
  fill_outline(cr, darker(c, 0.1), pal::brown, 3);
  cairo_set_line_width(cr, 10);
  set(cr, pal::brown);
  cairo_arc(cr, s.x + 46, cy - 2, 15, -kPi / 2, kPi / 2);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 5);
  set(cr, darker(c, 0.1));
  cairo_arc(cr, s.x + 46, cy - 2, 15, -kPi / 2, kPi / 2);
  cairo_stroke(cr);
}

// A curve or line stroked in colour `c`, `w` wide, inside a brown outline; `path` lays the path down.
template <typename Path>
void outlined_stroke(cairo_t* cr, Path path, Rgb c, double w) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  path();
  cairo_set_line_width(cr, w + 3);
  set(cr, pal::brown);
  cairo_stroke(cr);
  path();
  cairo_set_line_width(cr, w);
  set(cr, c);
  cairo_stroke(cr);
}

// Draws `paint` mirrored about the seat and pressed to `width` of its size,
// for a toy drawn going right whose front must lead the way a seated bird looks (left).
template <typename Paint>
void facing_left(cairo_t* cr, Seat s, double width, Paint paint) {
  cairo_save(cr);
  cairo_translate(cr, s.x, 0);
  cairo_scale(cr, -width, 1);
  cairo_translate(cr, -s.x, 0);
  paint();
  cairo_restore(cr);
}

// A sleigh on runners curled up at the front; the bird sits on its seat, the
// high curved back rising behind it. Red unless its name gives a colour.
void sleigh_going_right(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  if (!named) c = hex(0xD2403C);
  if (front) {
    for (double dx : {-40.0, 30.0}) rod(cr, s.x + dx, kGround - 14, s.x + dx, kGround - 5, pal::gold, 4);
    outlined_stroke(cr, [&] {
      cairo_move_to(cr, s.x - 68, kGround - 5);
      cairo_line_to(cr, s.x + 52, kGround - 5);
      cairo_curve_to(cr, s.x + 74, kGround - 5, s.x + 80, kGround - 24, s.x + 68, kGround - 28);
    }, pal::gold, 4);
    cairo_move_to(cr, s.x - 62, s.y);
    cairo_line_to(cr, s.x + 34, s.y);
    cairo_curve_to(cr, s.x + 56, s.y, s.x + 50, s.y - 42, s.x + 70, s.y - 44);
    cairo_curve_to(cr, s.x + 84, s.y - 44, s.x + 84, s.y - 24, s.x + 72, s.y - 24);
    cairo_curve_to(cr, s.x + 64, s.y - 10, s.x + 70, kGround - 14, s.x + 40, kGround - 13);
    cairo_line_to(cr, s.x - 54, kGround - 13);
    cairo_curve_to(cr, s.x - 64, kGround - 13, s.x - 66, s.y + 6, s.x - 62, s.y);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 3);
    line(cr, s.x - 56, s.y + 6, s.x + 36, s.y + 6, pal::gold, 3);
    disc(cr, s.x + 72, s.y - 34, 4, 4, pal::gold, 1.5);
    // A scroll painted on the side.
    cairo_set_line_width(cr, 2.5);
    set(cr, pal::gold);
    cairo_arc(cr, s.x - 20, s.y + 13, 5, 0, 1.6 * kPi);
    cairo_stroke(cr);
    cairo_arc(cr, s.x + 4, s.y + 13, 5, kPi, 2.6 * kPi);
    cairo_stroke(cr);
    return;
  }
  shadow(cr, s.x, 66);
  // The back: a tall curved board behind the seat, cushioned.
  cairo_move_to(cr, s.x - 62, s.y + 4);
  cairo_curve_to(cr, s.x - 70, s.y - 30, s.x - 64, s.y - 62, s.x - 50, s.y - 64);
  cairo_curve_to(cr, s.x - 36, s.y - 66, s.x - 40, s.y - 46, s.x - 24, s.y - 40);
  cairo_curve_to(cr, s.x, s.y - 32, s.x + 20, s.y - 20, s.x + 30, s.y + 4);
  cairo_close_path(cr);
  fill_outline(cr, darker(c, 0.15), pal::brown, 3);
  cairo_move_to(cr, s.x - 54, s.y + 2);
  cairo_curve_to(cr, s.x - 58, s.y - 26, s.x - 54, s.y - 48, s.x - 46, s.y - 50);
  cairo_curve_to(cr, s.x - 30, s.y - 36, s.x + 4, s.y - 20, s.x + 18, s.y + 2);
  cairo_close_path(cr);
  fill_outline(cr, lighter(c, 0.2), pal::brown, 2);
  disc(cr, s.x - 50, s.y - 58, 4, 4, pal::gold, 1.5);
}
void sleigh(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  facing_left(cr, s, 0.88, [&] { sleigh_going_right(cr, s, c, front, named); });
}

// A wheel of a bicycle: its tyre, spokes and hub.
void bike_wheel(cairo_t* cr, double x, double y, double r) {
  cairo_set_line_width(cr, 1.2);
  set(cr, hex(0xA9ADB5));
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 8;
    cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    cairo_line_to(cr, x - r * std::cos(a), y - r * std::sin(a));
  }
  cairo_stroke(cr);
  cairo_set_line_width(cr, 7);
  set(cr, pal::brown);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 4);
  set(cr, hex(0x3D3D44));
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  cairo_stroke(cr);
  disc(cr, x, y, 3.5, 3.5, hex(0xC9CDD4), 1.5);
}

// A step-through bicycle with a bell on its handlebar; the bird rides on its
// low frame between the wheels. Red unless its name gives a colour.
void bicycle_going_right(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  if (!named) c = hex(0xD9463E);
  const double hy = kGround - 28, rx = s.x - 42, fx = s.x + 42, r = 25;
  const double bbx = s.x - 14, bby = kGround - 16;
  if (front) {
    // The chain ring and a pedal, in front of the bird's feet.
    disc(cr, bbx, bby, 8, 8, hex(0xC9CDD4), 2);
    rod(cr, bbx, bby, bbx + 6, bby + 8, hex(0x3D3D44), 3);
    rect(cr, bbx + 1, bby + 7, 12, 4, hex(0x3D3D44), 1, 1.5);
    return;
  }
  shadow(cr, s.x, 74);
  bike_wheel(cr, rx, hy, r);
  bike_wheel(cr, fx, hy, r);
  // Mudguards over both wheels.
  for (double x : {rx, fx}) {
    outlined_stroke(cr, [&] { cairo_arc(cr, x, hy, r + 6, kPi * 1.15, kPi * 1.85); }, c, 4);
  }
  const Pt seat_top{s.x - 30, s.y - 40}, head_low{s.x + 40, s.y - 24}, head_top{s.x + 36, s.y - 44};
  rod(cr, bbx, bby, rx, hy, c, 5);
  rod(cr, seat_top.x, seat_top.y + 4, rx, hy, c, 4);
  rod(cr, bbx, bby, seat_top.x, seat_top.y, c, 6);
  // The low frame the bird stands on, from the pedals up to the head.
  outlined_stroke(cr, [&] {
    cairo_move_to(cr, bbx, bby);
    cairo_curve_to(cr, s.x + 10, s.y + 6, s.x + 32, s.y + 2, head_low.x, head_low.y);
  }, c, 7);
  rod(cr, head_low.x, head_low.y, head_top.x, head_top.y, c, 7);
  rod(cr, head_low.x, head_low.y, fx, hy, darker(c, 0.15), 5);
  // The saddle, the handlebar and the bell.
  rect(cr, seat_top.x - 14, seat_top.y - 6, 26, 8, hex(0x3B3142), 4, 2);
  rod(cr, head_top.x, head_top.y, head_top.x - 14, head_top.y - 6, hex(0x5A5560), 4);
  rect(cr, head_top.x - 24, head_top.y - 10, 12, 7, hex(0x3B3142), 3, 2);
  disc(cr, head_top.x + 2, head_top.y - 6, 5, 4.5, pal::gold, 1.5);
  // The chain guard.
  rect(cr, rx, bby - 5, bbx - rx + 8, 7, darker(c, 0.2), 3, 2);
}
void bicycle(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  facing_left(cr, s, 1.0, [&] { bicycle_going_right(cr, s, c, front, named); });
}

// A toy steam train: the bird rides in the cab, its roof on posts above and
// the boiler and chimney ahead; the wheels and frame stand in front.
void train_going_right(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb body = named ? c : hex(0xD9463E), boiler = named ? darker(c, 0.2) : hex(0x3E6FB8);
  const double cab0 = s.x - 36, cab1 = s.x + 30, nose = s.x + 80;
  if (front) {
    rect(cr, cab0 - 4, s.y + 2, nose - cab0 + 4, kGround - s.y - 14, body, 4);
    line(cr, cab0, s.y + 9, nose - 4, s.y + 9, pal::gold, 3);
    polygon(cr, {{nose - 6, kGround - 14}, {nose + 2, kGround - 2}, {nose - 16, kGround - 2}});
    fill_outline(cr, hex(0x5A5560), pal::brown, 2);
    for (double x : {s.x - 22, s.x + 12, s.x + 48}) {
      disc(cr, x, kGround - 11, 11, 11, hex(0x3B3142), 2.5);
      disc(cr, x, kGround - 11, 5, 5, pal::gold, 1.5);
    }
    rod(cr, s.x - 22, kGround - 13, s.x + 48, kGround - 13, hex(0xC9CDD4), 3);
    return;
  }
  shadow(cr, s.x + 20, 70);
  // The boiler ahead of the cab, its dome and chimney with a puff of smoke.
  rect(cr, cab1 - 4, s.y - 30, nose - cab1, 36, boiler, 14);
  for (double t : {0.35, 0.7}) line(cr, cab1 + (nose - cab1) * t, s.y - 28, cab1 + (nose - cab1) * t, s.y + 4, pal::gold, 3);
  disc(cr, nose - 6, s.y - 12, 6, 6, hex(0xFFE27A), 2);
  rect(cr, cab1 + 8, s.y - 44, 14, 16, pal::gold, 6, 2);
  polygon(cr, {{nose - 26, s.y - 28}, {nose - 14, s.y - 28}, {nose - 10, s.y - 60}, {nose - 30, s.y - 60}});
  fill_outline(cr, hex(0x3B3142), pal::brown, 2.5);
  for (auto [x, y, r] : {std::tuple{nose - 20, s.y - 74.0, 9.0}, {nose - 34, s.y - 88.0, 11.0}, {nose - 52, s.y - 100.0, 8.0}}) {
    ellipse(cr, x, y, r, r * 0.8);
    fill_outline(cr, hex(0xF1F1F4), hex(0xA9ADB5), 2);
  }
  // The cab: its back wall, the posts and the roof.
  rect(cr, cab0 - 4, s.y - 36, 12, 40, body, 3);
  rect(cr, cab1 - 10, s.y - 36, 12, 40, body, 3);
  for (double x : {cab0, cab1 - 6}) rect(cr, x - 2, 36, 6, s.y - 72, darker(body, 0.2), 2, 2);
  rect(cr, cab0 - 10, 26, cab1 - cab0 + 18, 12, boiler, 5);
}
void train(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  facing_left(cr, s, 0.9, [&] { train_going_right(cr, s, c, front, named); });
}

// Bats on a mobile: a shape with wings scalloped below and pricked ears.
void bat(cairo_t* cr, double x, double y, double k, Rgb c) {
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, x, y - 3 * k);
    cairo_curve_to(cr, x + side * 8 * k, y - 10 * k, x + side * 16 * k, y - 8 * k, x + side * 20 * k, y - 2 * k);
    cairo_curve_to(cr, x + side * 16 * k, y, x + side * 15 * k, y + 4 * k, x + side * 13 * k, y + 6 * k);
    cairo_curve_to(cr, x + side * 10 * k, y + 2 * k, x + side * 8 * k, y + 2 * k, x + side * 6 * k, y + 6 * k);
    cairo_curve_to(cr, x + side * 4 * k, y + 3 * k, x + side * 2 * k, y + 3 * k, x, y + 4 * k);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 2);
  }
  for (double side : {-1.0, 1.0}) polygon(cr, {{x + side * 2 * k, y - 6 * k}, {x + side * 5 * k, y - 12 * k}, {x + side * 6 * k, y - 4 * k}});
  fill_with(cr, darker(c, 0.2));
  disc(cr, x, y - 1, 6 * k, 7 * k, darker(c, 0.2), 2);
  for (double side : {-1.0, 1.0}) dot(cr, x + side * 2.5 * k, y - 3 * k, 1.6 * k, pal::white);
}

// A mobile of little bats hanging from a crook's arm, with a crescent moon;
// the bird perches on the bar across the stand.
void batmobile(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb bats = named ? c : mix(hex(0x4A3B5C), c, 0.2), wood = darker(pal::wood, 0.15);
  const double px = s.x + 64;
  if (front) {
    rect(cr, s.x - 40, s.y, px - s.x + 44, 9, wood, 4);
    for (double side : {-1.0, 1.0}) line(cr, px, kGround - 14, px + side * 14, kGround - 2, pal::brown, 5);
    return;
  }
  shadow(cr, px - 20, 40);
  rect(cr, px - 4, 12, 8, kGround - 14, wood, 3);
  rect(cr, 10, 8, px - 6, 8, wood, 4);
  // Each bat on its thread, at its own height.
  const double hang[][3] = {{28, 58, 1.2}, {50, 32, 1.0}, {116, 40, 1.1}, {30, 92, 1.0}};
  for (const auto& h : hang) {
    line(cr, h[0], 16, h[0], h[1] - 6 * h[2], pal::brown, 1.2);
    bat(cr, h[0], h[1], h[2], bats);
  }
  line(cr, 128, 16, 128, 70, pal::brown, 1.2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 126, 84, 13, -kPi * 0.6, kPi * 0.6);
  cairo_arc_negative(cr, 131, 84, 10, kPi * 0.55, -kPi * 0.55);
  cairo_close_path(cr);
  fill_outline(cr, hex(0xF6D55C), pal::brown, 2);
}

// A nutcracker soldier standing beside the toy drum the bird sits on: tall
// black hat, red coat, white beard and the jaw that cracks the nuts.
void nutcracker(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb coat = named ? c : hex(0xC8373F), dark = hex(0x2E2A33), skin = hex(0xF3CFA6);
  if (front) {
    rect(cr, s.x - 36, s.y + 4, 72, kGround - s.y - 6, hex(0x3E6FB8), 6);
    cairo_set_line_width(cr, 2.5);
    set(cr, pal::gold);
    cairo_move_to(cr, s.x - 32, s.y + 14);
    for (int i = 0; i < 6; ++i) cairo_line_to(cr, s.x - 32 + (i + 0.5) * 64 / 6.0, i % 2 ? s.y + 14 : kGround - 8);
    cairo_line_to(cr, s.x + 32, s.y + 14);
    cairo_stroke(cr);
    disc(cr, s.x, s.y + 4, 36, 7, pal::cream, 3);
    return;
  }
  shadow(cr, s.x + 20, 64);
  const double x = s.x + 50;
  for (double side : {-1.0, 1.0}) {
    rect(cr, x + side * 7 - 5, 104, 10, 36, pal::white, 3, 2.5);
    rect(cr, x + side * 8 - 7, 136, 14, kGround - 138, dark, 3, 2.5);
  }
  for (double side : {-1.0, 1.0}) {
    rect(cr, x + side * 20 - 5, 64, 10, 34, coat, 4, 2.5);
    disc(cr, x + side * 20, 100, 5, 5, pal::white, 2);
  }
  rect(cr, x - 16, 60, 32, 48, coat, 5);
  rect(cr, x - 16, 94, 32, 7, pal::white, 1, 2);
  for (double y : {70.0, 80.0}) disc(cr, x, y, 2.5, 2.5, pal::gold, 1);
  rect(cr, x - 14, 60, 28, 4, pal::gold, 1, 1.5);
  rect(cr, x - 12, 36, 24, 22, skin, 4);
  for (double side : {-1.0, 1.0}) {
    dot(cr, x + side * 5, 43, 2, dark);
    dot(cr, x + side * 8, 49, 3, lighter(pal::red, 0.3));
  }
  disc(cr, x, 48, 3, 3.5, skin, 1.5);
  // The white beard round the jaw, and the mouth's line across it.
  rect(cr, x - 13, 52, 26, 12, pal::white, 4, 2);
  line(cr, x - 6, 56, x + 6, 56, pal::brown, 2);
  rect(cr, x - 15, 8, 30, 32, dark, 4, 2.5);
  rect(cr, x - 15, 32, 30, 7, pal::gold, 1, 2);
  disc(cr, x, 8, 5, 5, pal::red, 1.5);
}

// A teddy bear sitting with its legs out; the bird sits on its near leg,
// the bear's head and ears beside it. Honey brown unless its name gives a colour.
void teddy(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb fur = named ? c : hex(0xB9773A), pale = lighter(fur, 0.45);
  const double bx = s.x + 42;
  if (front) {
    rect(cr, s.x - 34, s.y + 4, bx - s.x + 28, kGround - s.y - 6, fur, 16);
    // The foot turned up at the leg's end, its paw pads to the front.
    const double fx = s.x - 34, fy = s.y + 16;
    disc(cr, fx, fy, 16, 22, fur, 3);
    disc(cr, fx, fy + 7, 9, 9, pale, 2);
    for (double dx : {-8.0, 0.0, 8.0}) disc(cr, fx + dx, fy - 9 + std::abs(dx) * 0.4, 3.5, 3.5, pale, 1.5);
    return;
  }
  shadow(cr, s.x + 16, 68);
  // The far leg, the body and the arm, then the head with its ears and muzzle.
  rect(cr, bx - 4, kGround - 30, 34, 26, fur, 12);
  disc(cr, bx + 26, kGround - 17, 8, 12, pale, 2.5);
  disc(cr, bx, 100, 27, 36, fur);
  disc(cr, bx - 2, 106, 16, 20, pale, 2);
  disc(cr, bx + 24, 96, 9, 19, fur, 2.5);
  for (double side : {-1.0, 1.0}) {
    disc(cr, bx + side * 20, 26, 10, 10, fur);
    disc(cr, bx + side * 20, 26, 5, 5, pale, 1.5);
  }
  disc(cr, bx, 48, 26, 25, fur);
  disc(cr, bx - 4, 58, 12, 9, pale, 2);
  disc(cr, bx - 4, 53, 4, 3, hex(0x3B3142), 1);
  for (double dx : {-14.0, 8.0}) dot(cr, bx + dx, 44, 3, hex(0x3B3142));
  // A ribbon bow at the neck.
  for (double side : {-1.0, 1.0}) {
    polygon(cr, {{bx, 74}, {bx + side * 13, 67}, {bx + side * 13, 81}});
    fill_outline(cr, pal::red, pal::brown, 2);
  }
  disc(cr, bx, 74, 4, 4, pal::red, 1.5);
}

// A croquet set on the lawn: a hoop, the striped winning post and a mallet;
// the bird stands on a striped ball.
void croquet(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb ball = named ? c : hex(0x3E6FB8);
  if (front) {
    const double r = (kGround - s.y) / 2;
    disc(cr, s.x, s.y + r, r, r, ball);
    cairo_save(cr);
    ellipse(cr, s.x, s.y + r, r - 1.5, r - 1.5);
    cairo_clip(cr);
    rect(cr, s.x - r, s.y + r - 4, 2 * r, 8, pal::white, 0, 0);
    cairo_restore(cr);
    cairo_set_line_width(cr, 3);
    set(cr, pal::white, 0.7);
    cairo_arc(cr, s.x, s.y + r, r * 0.7, kPi * 1.15, kPi * 1.45);
    cairo_stroke(cr);
    return;
  }
  shadow(cr, s.x, 70);
  // The hoop, standing in the grass.
  outlined_stroke(cr, [&] {
    cairo_move_to(cr, 14, kGround - 2);
    cairo_line_to(cr, 14, 98);
    cairo_arc(cr, 32, 98, 18, kPi, 2 * kPi);
    cairo_line_to(cr, 50, kGround - 2);
  }, pal::white, 4);
  disc(cr, 32, kGround - 9, 8, 8, pal::red, 2);
  // The winning post with its bands, and a mallet leaning on it.
  rod(cr, 148, kGround - 2, 148, 28, pal::white, 6);
  const Rgb bands[] = {hex(0x3E6FB8), pal::red, hex(0x3B3142), pal::gold};
  for (int i = 0; i < 4; ++i) rect(cr, 144, 36 + i * 14, 8, 8, bands[i], 1, 1.5);
  disc(cr, 148, 26, 5, 5, pal::white, 2);
  rod(cr, 140, 34, 118, kGround - 18, pal::wood, 4);
  cairo_save(cr);
  cairo_translate(cr, 116, kGround - 14);
  cairo_rotate(cr, -0.45);
  rect(cr, -18, -7, 36, 14, darker(pal::wood, 0.1), 3);
  rect(cr, -14, -7, 5, 14, pal::red, 0, 1.5);
  rect(cr, 9, -7, 5, 14, pal::red, 0, 1.5);
  cairo_restore(cr);
}

// A big love letter standing behind the bird, its flap sealed with a red
// heart, little hearts about it; the bird sits on a bundle of letters tied with ribbon.
void loveletter(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb paper = named ? lighter(c, 0.3) : hex(0xFCEFF1), ribbon = named ? darker(c, 0.2) : pal::red;
  if (front) {
    rect(cr, s.x - 44, s.y + 14, 88, kGround - s.y - 16, lighter(paper, 0.4), 2);
    rect(cr, s.x - 48, s.y, 92, 16, paper, 2);
    polyline(cr, {{s.x - 48, s.y}, {s.x - 2, s.y + 12}, {s.x + 44, s.y}});
    stroke_with(cr, pal::brown, 2);
    rect(cr, s.x + 14, s.y - 1, 8, kGround - s.y - 1, ribbon, 1, 2);
    for (double side : {-1.0, 1.0}) {
      ellipse(cr, s.x + 18 + side * 9, s.y + 2, 9, 5);
      fill_outline(cr, ribbon, pal::brown, 2);
    }
    disc(cr, s.x + 18, s.y + 2, 4, 4, ribbon, 1.5);
    return;
  }
  shadow(cr, s.x + 10, 66);
  cairo_save(cr);
  cairo_translate(cr, s.x + 26, 62);
  cairo_rotate(cr, 0.14);
  rect(cr, -44, -34, 88, 64, paper, 3);
  polygon(cr, {{-44, -34}, {0, 4}, {44, -34}});
  fill_outline(cr, darker(paper, 0.08), pal::brown, 2.5);
  polyline(cr, {{-44, 30}, {-10, 0}});
  polyline(cr, {{44, 30}, {10, 0}});
  stroke_with(cr, pal::brown, 2);
  heart(cr, 0, 6, 26);
  fill_outline(cr, pal::red, pal::brown, 2);
  cairo_restore(cr);
  for (auto [x, y, k] : {std::tuple{22.0, 40.0, 18.0}, {34.0, 14.0, 12.0}, {146.0, 112.0, 14.0}}) {
    heart(cr, x, y, k);
    fill_outline(cr, pal::pink, pal::brown, 1.5);
  }
}

// A round bubble, clear with a shine.
void bubble(cairo_t* cr, double x, double y, double r) {
  ellipse(cr, x, y, r, r);
  fill_with(cr, lighter(pal::sky, 0.4), 0.55);
  ellipse(cr, x, y, r, r);
  stroke_with(cr, hex(0x5E9FD0), 2);
  cairo_set_line_width(cr, 2);
  set(cr, pal::white);
  cairo_arc(cr, x, y, r * 0.65, kPi * 1.1, kPi * 1.45);
  cairo_stroke(cr);
}

// A bubble machine: a box with a dial and a turning wheel of wands that
// blows bubbles up about the bird, which sits on the machine's lid.
void bubbles(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb body = named ? c : mix(hex(0x5FC4B8), c, 0.2);
  if (front) {
    rect(cr, s.x - 44, s.y + 6, 88, kGround - s.y - 8, body, 6);
    rect(cr, s.x - 48, s.y, 96, 10, lighter(body, 0.25), 4);
    disc(cr, s.x - 24, s.y + 24, 9, 9, pal::white, 2);
    line(cr, s.x - 24, s.y + 24, s.x - 19, s.y + 19, pal::red, 2);
    for (int i = 0; i < 3; ++i) line(cr, s.x - 4 + i * 8, s.y + 18, s.x - 4 + i * 8, s.y + 30, darker(body, 0.3), 3);
    // The wheel of wands on its side, each wand a ring.
    const double wx = s.x + 54, wy = s.y + 12;
    disc(cr, wx, wy, 5, 5, pal::gold, 1.5);
    for (int i = 0; i < 6; ++i) {
      const double a = i * kPi / 3;
      line(cr, wx, wy, wx + 11 * std::cos(a), wy + 11 * std::sin(a), pal::brown, 2);
      ellipse(cr, wx + 15 * std::cos(a), wy + 15 * std::sin(a), 4.5, 4.5);
      stroke_with(cr, hex(0xE0607A), 2.5);
    }
    return;
  }
  shadow(cr, s.x, 52);
  // The nozzle rising from the back of the machine, bubbles streaming from its bell.
  rect(cr, s.x + 26, s.y - 40, 12, 44, hex(0xC9CDD4), 3);
  polygon(cr, {{s.x + 24, s.y - 38}, {s.x + 40, s.y - 38}, {s.x + 50, s.y - 56}, {s.x + 14, s.y - 56}});
  fill_outline(cr, lighter(body, 0.2), pal::brown, 3);
  const double spots[][3] = {{138, 94, 10}, {118, 44, 10}, {138, 56, 13}, {104, 16, 9}, {136, 14, 8},
                             {26, 62, 13}, {44, 30, 9}, {18, 100, 9},  {68, 12, 10}};
  for (const auto& b : spots) bubble(cr, b[0], b[1], b[2]);
}

// A big shiny apple with its stalk and leaf; the bird pecks at it from beside.
// Red unless its name gives a colour.
void apple(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  if (!named) c = hex(0xD8342E);
  if (front) return;
  shadow(cr, s.x - 30, 64);
  const double x = s.x - 42, y = s.y - 46, r = 44;
  rod(cr, x, y - r * 0.72, x + 5, y - r * 1.12, pal::wood, 4);
  cairo_save(cr);
  cairo_translate(cr, x + 18, y - r * 1.0);
  cairo_rotate(cr, -0.5);
  ellipse(cr, 0, 0, 13, 6);
  cairo_restore(cr);
  fill_outline(cr, pal::leaf, pal::brown, 2);
  cairo_move_to(cr, x, y - r * 0.74);
  cairo_curve_to(cr, x + r * 0.5, y - r * 1.06, x + r * 1.08, y - r * 0.72, x + r, y);
  cairo_curve_to(cr, x + r * 0.96, y + r * 0.8, x + r * 0.44, y + r * 1.04, x, y + r * 0.92);
  cairo_curve_to(cr, x - r * 0.44, y + r * 1.04, x - r * 0.96, y + r * 0.8, x - r, y);
  cairo_curve_to(cr, x - r * 1.08, y - r * 0.72, x - r * 0.5, y - r * 1.06, x, y - r * 0.74);
  cairo_close_path(cr);
  fill_outline(cr, c, pal::brown, 3);
  cairo_set_line_width(cr, 6);
  set(cr, pal::white, 0.75);
  cairo_arc(cr, x - 6, y, r * 0.66, kPi * 1.05, kPi * 1.4);
  cairo_stroke(cr);
  dot(cr, x + 22, y - 18, 4, lighter(c, 0.5));
}

// A two-tier birthday cake on a plate, iced and lit with candles; the bird pecks from the plate.
void bdaycake(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb icing = named ? c : pal::pink, sponge = hex(0xF6E3B8);
  if (front) {
    rect(cr, 4, s.y, s.x - 4 + 14, std::max(8.0, kGround - s.y - 2), pal::white, 5);
    return;
  }
  shadow(cr, s.x - 30, 66);
  const double x = s.x - 46;
  // Each tier: sponge with icing poured over its top and dripping down.
  auto tier = [&](double w, double top, double bottom, Rgb ice) {
    rect(cr, x - w, top, 2 * w, bottom - top, sponge, 4);
    cairo_move_to(cr, x - w, top + 4);
    cairo_line_to(cr, x - w, top + 12);
    const int drips = static_cast<int>(w / 7);
    for (int i = 0; i < drips; ++i) {
      const double x0 = x - w + i * 2 * w / drips, x1 = x0 + 2 * w / drips;
      cairo_curve_to(cr, x0 + 1, top + 22 + (i % 2) * 4, x1 - 1, top + 22 + (i % 2) * 4, x1, top + 12);
    }
    cairo_line_to(cr, x + w, top + 4);
    cairo_curve_to(cr, x + w, top - 2, x - w, top - 2, x - w, top + 4);
    cairo_close_path(cr);
    fill_outline(cr, ice, pal::brown, 2.5);
  };
  tier(40, 104, s.y, icing);
  tier(28, 72, 106, lighter(icing, 0.3));
  const Rgb sprinkles[] = {pal::gold, pal::blue, pal::leaf, pal::red};
  for (int i = 0; i < 8; ++i) dot(cr, x - 32 + i * 9, 136 - (i % 2) * 6, 2, sprinkles[i % 4]);
  for (int i = 0; i < 3; ++i) {
    const double cx = x - 14 + i * 14;
    rect(cr, cx - 3, 52, 6, 22, i == 1 ? pal::sky : pal::white, 1, 2);
    line(cr, cx - 2, 60, cx + 2, 56, pal::red, 1.5);
    line(cr, cx - 2, 68, cx + 2, 64, pal::red, 1.5);
    cairo_move_to(cr, cx, 36);
    cairo_curve_to(cr, cx + 6, 44, cx + 5, 50, cx, 50);
    cairo_curve_to(cr, cx - 5, 50, cx - 6, 44, cx, 36);
    cairo_close_path(cr);
    fill_outline(cr, hex(0xFFC23A), pal::brown, 1.5);
  }
}

// An open pizza box with one slice left in it, the lid standing up behind;
// the bird pecks at the slice.
void pizza(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb card = named ? c : hex(0xD9A866);
  if (front) return;
  shadow(cr, s.x - 30, 70);
  const double l = 4, r = s.x + 22;
  // The lid, its inside printed with a round red badge.
  rect(cr, l + 6, 34, r - l - 12, 76, lighter(card, 0.1), 3);
  rect(cr, l + 12, 40, r - l - 24, 64, lighter(card, 0.3), 2, 1.5);
  disc(cr, (l + r) / 2, 72, 20, 20, pal::red, 2);
  polygon(cr, {{(l + r) / 2 - 10, 64}, {(l + r) / 2 + 10, 64}, {(l + r) / 2, 84}});
  fill_outline(cr, hex(0xF6C84A), pal::brown, 1.5);
  // The tray in perspective, and the slice on it.
  polygon(cr, {{l + 10, 108}, {r - 10, 108}, {r, kGround - 2}, {l, kGround - 2}});
  fill_outline(cr, card, pal::brown, 3);
  polygon(cr, {{l + 18, 114}, {r - 18, 114}, {r - 10, kGround - 8}, {l + 8, kGround - 8}});
  fill_with(cr, lighter(card, 0.25));
  for (auto [x, y] : {std::pair{30.0, 124.0}, {96.0, 132.0}, {48.0, 144.0}}) dot(cr, x, y, 3, darker(card, 0.12));
  const double tip = s.x - 16;
  cairo_move_to(cr, tip, 134);
  cairo_line_to(cr, 22, 114);
  cairo_curve_to(cr, 14, 128, 16, 142, 26, 152);
  cairo_close_path(cr);
  fill_outline(cr, hex(0xF6C84A), pal::brown, 2.5);
  outlined_stroke(cr, [&] {
    cairo_move_to(cr, 22, 114);
    cairo_curve_to(cr, 14, 128, 16, 142, 26, 152);
  }, hex(0xD8914A), 6);
  for (auto [x, y] : {std::pair{38.0, 126.0}, {56.0, 134.0}, {36.0, 142.0}}) disc(cr, x, y, 5.5, 4.5, hex(0xC8373F), 1.2);
}

// An ice cream cart: a box on wheels under a striped awning, cones standing
// on its counter; the bird pecks at a cone from beside.
void icecart(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  if (!named) c = pal::white;
  const Rgb stripe = mix(c, pal::pink, 0.65);
  if (front) return;
  shadow(cr, s.x - 34, 64);
  const double l = 10, r = s.x + 8;
  for (double x : {l + 8, r - 8}) rect(cr, x - 3, 36, 6, 60, hex(0xC9CDD4), 2, 2);
  // The awning: stripes under a scalloped edge.
  cairo_save(cr);
  cairo_move_to(cr, l - 4, 40);
  cairo_curve_to(cr, l + 10, 16, r - 10, 16, r + 4, 40);
  const int n = 6;
  for (int i = 0; i < n; ++i) {
    const double x1 = r + 4 - i * (r - l + 8) / n, x0 = x1 - (r - l + 8) / n;
    cairo_curve_to(cr, x1 - 2, 50, x0 + 2, 50, x0, 40);
  }
  cairo_close_path(cr);
  cairo_path_t* awning = cairo_copy_path(cr);
  cairo_clip(cr);
  for (int i = 0; i < n; ++i) {
    cairo_rectangle(cr, l - 4 + i * (r - l + 8) / n, 10, (r - l + 8) / n, 44);
    fill_with(cr, i % 2 ? stripe : c);
  }
  cairo_restore(cr);
  cairo_append_path(cr, awning);
  cairo_path_destroy(awning);
  stroke_with(cr, pal::brown, 3);
  // The cones on the counter.
  const Rgb scoops[] = {hex(0xF6A5B8), hex(0xA8E6C8), hex(0x8A5A35)};
  for (int i = 0; i < 3; ++i) {
    const double x = l + 20 + i * 22;
    polygon(cr, {{x - 7, 86}, {x + 7, 86}, {x, 100}});
    fill_outline(cr, hex(0xE2B06A), pal::brown, 2);
    disc(cr, x, 82, 9, 8, scoops[i], 2);
  }
  rect(cr, l, 96, r - l, kGround - 14 - 96, c, 5);
  rect(cr, l + 8, 104, r - l - 16, 14, stripe, 3, 2);
  heart(cr, (l + r) / 2, 126, 14);
  fill_outline(cr, stripe, pal::brown, 1.5);
  rod(cr, l, 104, l - 2, 88, hex(0xC9CDD4), 4);
  for (double x : {l + 18, r - 18}) {
    disc(cr, x, kGround - 12, 11, 11, hex(0x3D3D44), 2.5);
    disc(cr, x, kGround - 12, 4, 4, hex(0xC9CDD4), 1.5);
  }
}

// A tall cake of cream frosting, a cherry on top, on a pedestal cake stand;
// the bird pecks at it. The stand and the frosting's tint wear the toy's colour.
void cakestand(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb cream = mix(hex(0xFFF6E4), c, named ? 0.85 : 0.6);
  if (front) return;
  shadow(cr, s.x - 40, 52);
  const double x = s.x - 44;
  disc(cr, x, kGround - 6, 30, 6, c);
  rect(cr, x - 6, 120, 12, kGround - 126, c, 3);
  disc(cr, x, 118, 42, 8, c);
  // The cake: a tall round of frosting with piped swirls along its top and foot.
  rect(cr, x - 34, 48, 68, 68, cream, 8);
  disc(cr, x, 50, 34, 8, lighter(cream, 0.2), 2.5);
  for (int i = 0; i < 7; ++i) {
    disc(cr, x - 30 + i * 10, 112, 6, 5, lighter(c, 0.15), 1.5);
    disc(cr, x - 30 + i * 10, 46 + (i % 2) * 3, 5, 4, lighter(c, 0.3), 1.5);
  }
  cairo_set_line_width(cr, 3);
  set(cr, lighter(c, 0.2));
  cairo_move_to(cr, x - 34, 78);
  cairo_curve_to(cr, x - 14, 90, x + 14, 90, x + 34, 78);
  cairo_stroke(cr);
  disc(cr, x + 4, 34, 7, 7, pal::red, 2);
  line(cr, x + 4, 28, x + 10, 20, pal::brown, 1.8);
}

// A tower of frosted donuts with sprinkles stacked on a post; the bird pecks at it.
void donuts(cairo_t* cr, Seat s, Rgb c, bool front, [[maybe_unused]] bool named) {
  if (front) return;
  shadow(cr, s.x - 40, 56);
  const double x = s.x - 46;
  disc(cr, x, kGround - 6, 40, 7, c);
  rod(cr, x, kGround - 8, x, 16, darker(c, 0.1), 5);
  disc(cr, x, 14, 5, 5, darker(c, 0.1), 2);
  const Rgb icings[] = {hex(0xF6A5B8), hex(0x8A5A35), hex(0xF6D55C), hex(0xA8E6C8), hex(0xE0607A)};
  const Rgb sprinkles[] = {pal::white, pal::blue, pal::red, pal::leaf, pal::gold};
  for (int i = 0; i < 5; ++i) {
    const double y = kGround - 24 - i * 24, w = 36 - i * 2;
    disc(cr, x, y, w, 13, hex(0xD9A05B));
    // The icing with its wavy edge, then the hole with the post through it.
    cairo_move_to(cr, x - w + 3, y - 1);
    for (int k = 0; k < 6; ++k) {
      const double x0 = x - w + 3 + k * (2 * w - 6) / 6, x1 = x0 + (2 * w - 6) / 6;
      cairo_curve_to(cr, x0 + 2, y + 8, x1 - 2, y + 8, x1, y + 2 - (k % 2) * 2);
    }
    cairo_curve_to(cr, x + w, y - 16, x - w, y - 16, x - w + 3, y - 1);
    cairo_close_path(cr);
    fill_outline(cr, icings[i], pal::brown, 2);
    disc(cr, x, y - 3, 8, 3.5, darker(hex(0xD9A05B), 0.3), 1.5);
    line(cr, x, y - 5, x, y - 1, darker(c, 0.1), 5);
    for (int k = 0; k < 6; ++k) {
      const double sx = x - w + 10 + k * (2 * w - 20) / 5, sy = y - 4 + ((k + i) % 3) * 2 - (k == 2 || k == 3) * 4;
      line(cr, sx - 2, sy, sx + 2, sy - 1.5 + (k % 2) * 3, sprinkles[(k + i) % 5], 2);
    }
  }
}

// A little upright piano: the bird stands on its keys, the case with the
// music on its stand and a metronome on top rising behind.
void piano(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb wood = named ? c : mix(hex(0x7A4A2A), c, 0.3);
  if (front) {
    rect(cr, s.x - 58, s.y + 18, 116, kGround - s.y - 24, wood, 3);
    rect(cr, s.x - 48, s.y + 24, 96, kGround - s.y - 38, lighter(wood, 0.12), 3, 2);
    for (double side : {-1.0, 1.0}) rect(cr, s.x + side * 52 - 5, kGround - 8, 10, 7, darker(wood, 0.3), 2, 2);
    for (double dx : {-8.0, 8.0}) disc(cr, s.x + dx, kGround - 10, 4, 2.5, pal::gold, 1.5);
    rect(cr, s.x - 60, s.y, 120, 14, pal::white, 2, 2.5);
    cairo_set_line_width(cr, 1.5);
    set(cr, darker(pal::white, 0.3));
    for (int i = 1; i < 15; ++i) {
      cairo_move_to(cr, s.x - 60 + i * 8, s.y + 2);
      cairo_line_to(cr, s.x - 60 + i * 8, s.y + 13);
    }
    cairo_stroke(cr);
    for (int i = 1; i < 15; ++i) {
      if (i % 7 == 3 || i % 7 == 0) continue;
      rect(cr, s.x - 62.5 + i * 8, s.y + 1, 5, 8, hex(0x2E2A33), 1, 1);
    }
    rect(cr, s.x - 62, s.y + 13, 124, 7, darker(wood, 0.2), 2, 2.5);
    for (double side : {-1.0, 1.0}) rect(cr, s.x + side * 64 - 6, s.y - 10, 12, 30, wood, 3);
    return;
  }
  shadow(cr, s.x, 68);
  rect(cr, s.x - 62, 30, 124, s.y - 26, wood, 4);
  rect(cr, s.x - 54, 40, 108, s.y - 46, lighter(wood, 0.12), 3, 2);
  rect(cr, s.x - 66, 22, 132, 11, darker(wood, 0.2), 4);
  // The music on its stand, and the metronome on the lid.
  rect(cr, s.x - 52, 46, 40, 30, hex(0xFBF8F1), 1, 2);
  cairo_set_line_width(cr, 1.2);
  set(cr, hex(0x3B3142));
  for (double y : {54.0, 62.0, 70.0}) {
    cairo_move_to(cr, s.x - 48, y);
    cairo_line_to(cr, s.x - 16, y);
  }
  cairo_stroke(cr);
  for (auto [x, y] : {std::pair{s.x - 42, 56.0}, {s.x - 30, 60.0}, {s.x - 22, 66.0}}) dot(cr, x, y, 2.2, hex(0x3B3142));
  polygon(cr, {{s.x + 34, 23}, {s.x + 54, 23}, {s.x + 47, 2}, {s.x + 41, 2}});
  fill_outline(cr, darker(wood, 0.35), pal::brown, 2);
  line(cr, s.x + 44, 20, s.x + 49, 6, pal::gold, 1.8);
  for (double side : {-1.0, 1.0}) disc(cr, s.x + side * 40 + 10, 58, 4, 4, pal::gold, 1.5);
}

// An accordion standing on its end boards, the keys on the left and the
// buttons on the right; its bellows sag between them and the bird sits in the dip.
void accordion(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb body = named ? c : mix(hex(0xC8373F), c, 0.25);
  if (front) return;
  shadow(cr, s.x, 70);
  const double l = s.x - 40, r = s.x + 40, top = 84, low = kGround - 6;
  auto bellows = [&] {
    cairo_move_to(cr, l, top);
    cairo_curve_to(cr, l + 20, s.y + 4, r - 20, s.y + 4, r, top);
    cairo_line_to(cr, r, low - 4);
    cairo_curve_to(cr, r - 20, low + 4, l + 20, low + 4, l, low - 4);
    cairo_close_path(cr);
  };
  bellows();
  fill_outline(cr, hex(0xFBF8F1), pal::brown, 3);
  cairo_save(cr);
  bellows();
  cairo_clip(cr);
  for (int i = 0; i < 8; ++i) {
    cairo_rectangle(cr, l + i * 10, 60, 5, 100);
    fill_with(cr, body);
  }
  cairo_set_line_width(cr, 1.5);
  set(cr, pal::brown);
  for (int i = 1; i < 16; ++i) {
    cairo_move_to(cr, l + i * 5, 60);
    cairo_line_to(cr, l + i * 5, 160);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  bellows();
  stroke_with(cr, pal::brown, 3);
  // The ends: the keys on the left, the bass buttons on the right.
  rect(cr, 6, 46, l - 4, kGround - 48, body, 6);
  rect(cr, 12, 54, 16, kGround - 64, pal::white, 2, 2);
  for (int i = 0; i < 11; ++i) {
    line(cr, 12, 62 + i * 8, 28, 62 + i * 8, darker(pal::white, 0.3), 1.2);
    if (i % 7 != 2 && i % 7 != 6) rect(cr, 20, 58 + i * 8, 8, 5, hex(0x2E2A33), 1, 1);
  }
  rect(cr, r - 2, 46, 156 - r, kGround - 48, body, 6);
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 2; ++col) disc(cr, r + 10 + col * 12 + (row % 2) * 4, 60 + row * 13, 4, 4, hex(0xFBF3EA), 1.5);
  for (double x : {6.0 + (l - 4) / 2, r - 2 + (156 - r) / 2}) rect(cr, x - 8, kGround - 10, 16, 6, pal::gold, 2, 1.5);
}

// An arch of hearts on a white trellis over the bird, which stands on a heart-topped step.
void heartarch(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb pink = named ? c : hex(0xF28AA6);
  if (front) {
    rect(cr, s.x - 30, s.y, 60, kGround - s.y - 1, hex(0xFBF8F1), 5);
    heart(cr, s.x, s.y + 22, 20);
    fill_outline(cr, pink, pal::brown, 2);
    return;
  }
  const double cx = s.x, cy = kGround - 8, rx = 64, ry = 124;
  outlined_stroke(cr, [&] {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
  }, pal::white, 5);
  const int n = 11;
  for (int i = 0; i < n; ++i) {
    const double a = kPi + i * kPi / (n - 1);
    heart(cr, cx + rx * std::cos(a), cy + ry * std::sin(a) + 3, 26);
    fill_outline(cr, i % 2 ? lighter(pink, 0.3) : pink, pal::brown, 2);
  }
  for (double side : {-1.0, 1.0}) rect(cr, cx + side * rx - 8, kGround - 8, 16, 7, darker(pal::wood, 0.1), 2, 2);
}

// A playground slide striped in the rainbow's colours under a rainbow roof;
// the bird stands on the top step, the ladder behind on the left.
void slide(cairo_t* cr, Seat s, Rgb c, bool front, bool named) {
  const Rgb hues[] = {pal::red, hex(0xF39A3C), pal::gold, pal::leaf, pal::blue, hex(0x9A7BD6)};
  const Rgb deck = named ? c : pal::white;
  if (front) {
    auto chute = [&] {
      cairo_move_to(cr, s.x + 34, s.y + 6);
      cairo_curve_to(cr, s.x + 50, s.y + 6, s.x + 52, kGround - 10, s.x + 66, kGround - 10);
    };
    outlined_stroke(cr, chute, pal::brown, 18);
    for (int i = 0; i < 6; ++i) {
      chute();
      cairo_set_line_width(cr, 17 - i * 2.7);
      set(cr, hues[i]);
      cairo_stroke(cr);
    }
    rect(cr, s.x - 40, s.y, 80, 9, deck, 3);
    for (double side : {-1.0, 1.0}) rect(cr, s.x + side * 34 - 4, s.y + 8, 8, kGround - s.y - 10, hex(0xC9CDD4), 2, 2);
    return;
  }
  shadow(cr, s.x, 76);
  // The ladder up the left, its rungs and rails.
  for (double x : {8.0, 30.0}) rod(cr, x, kGround - 2, x + 12, s.y - 12, hex(0xC9CDD4), 4);
  for (int i = 0; i < 4; ++i) {
    const double t = (i + 0.5) / 4, y = kGround - 2 + (s.y - 10 - kGround) * t;
    rod(cr, 8 + 12 * t, y, 30 + 12 * t, y, hues[i], 3);
  }
  for (double side : {-1.0, 1.0}) rect(cr, s.x + side * 34 - 3, 44, 6, s.y - 42, hex(0xC9CDD4), 2, 2);
  for (int i = 0; i < 6; ++i) {
    cairo_set_line_width(cr, 6);
    set(cr, hues[i]);
    cairo_arc(cr, s.x, 54, 46 - i * 5, kPi, 2 * kPi);
    cairo_stroke(cr);
  }
  cairo_set_line_width(cr, 2);
  set(cr, pal::brown);
  cairo_arc(cr, s.x, 54, 49, kPi, 2 * kPi);
  cairo_stroke(cr);
  cairo_arc(cr, s.x, 54, 18, kPi, 2 * kPi);
  cairo_stroke(cr);
}

const std::map<std::string, Painter>& painters() {
  static const std::map<std::string, Painter> m = {
      {"perch", perch},     {"swing", swing},   {"bath", bath},     {"pot", pot},         {"tree", tree},
      {"house", house},     {"box", box},       {"seat", seat},     {"ball", ball},       {"drum", drum},
      {"strings", strings}, {"keys", keys},     {"horn", horn},     {"vessel", vessel},   {"statue", statue},
      {"trophy", trophy},   {"lamp", lamp},     {"food", food},     {"wheels", wheels},   {"board", board},
      {"balloon", balloon}, {"rocket", rocket}, {"horse", horse},   {"arch", arch},       {"fire", fire},
      {"log", mossy_log},        {"dish", dish},           {"basket", basket},        {"umbrella", umbrella},
      {"cup", cup},         {"cheese", cheese}, {"horseshoe", horseshoe}, {"fir", fir},    {"snowman", snowman},
      {"harp", harp},       {"pumpkin", pumpkin}, {"jack", jack}, {"tent", tent},   {"stocking", stocking}, {"cauldron", cauldron},
      {"candycane", candycane}, {"books", books}, {"dice", dice},
      {"telescope", telescope}, {"shadesrack", shadesrack}, {"hatstand", hatstand}, {"sundial", sundial},
      {"easel", easel},     {"tombstone", tombstone}, {"jewelbox", jewelbox}, {"chess", chess}, {"robot", robot},
      {"boombox", boombox}, {"calculator", calculator}, {"treasure", treasure}, {"sandcastle", sandcastle},
      {"letterbox", letterbox}, {"beehive", beehive}, {"bandstage", bandstage}, {"gingerbread", gingerbread},
      {"chocolates", chocolates}, {"chime", chime}, {"rainbow", rainbow}, {"stainedglass", stainedglass},
      {"teapot", teapot},
      {"sleigh", sleigh},   {"bicycle", bicycle}, {"train", train}, {"batmobile", batmobile}, {"nutcracker", nutcracker},
      {"teddy", teddy},     {"croquet", croquet}, {"loveletter", loveletter}, {"bubbles", bubbles}, {"apple", apple},
      {"bdaycake", bdaycake}, {"pizza", pizza},   {"icecart", icecart}, {"cakestand", cakestand}, {"donuts", donuts},
      {"piano", piano},     {"accordion", accordion}, {"heartarch", heartarch}, {"slide", slide},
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

void paint_toy_picture(cairo_t* cr, const std::string& family, Seat s, Rgb colour, bool named, bool front, int frame) {
  auto it = painters().find(family);
  if (it == painters().end()) return;
  // A seated bird weighs the toy's seat down a little.
  if (frame == 1) s.y += 2;
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  it->second(cr, s, colour, front, named);
  cairo_restore(cr);
}

}  // namespace art
