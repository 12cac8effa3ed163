// The shared drawing style and the fixed-name sprite table.
#include "art/style.h"

#include "art/credits_cards.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "art/art.h"

namespace art {

namespace {
// Draws the game's shapes, text and icons on a cairo context and keeps the table of sprites that
// are looked up by exact name. The shape helpers, such as rounded_rect, heart and star, just add
// to the current path, and the caller then paints it with fill_with, stroke_with, fill_outline or
// fill_gradient, which use that path up. Larger pieces, such as panel, button and feather, chain
// both steps. Sprites stored through add_fixed hold a size and a paint function, which
// register_fixed_family offers to the engine's sprite registry. register_all sets up all the art
// and does its work on the first call only.
constexpr double kPi = 3.14159265358979323846;
}

// Reads v as 0xRRGGBB and ignores higher bits: 0xFF8000 gives r = 1, g = 128/255 (about 0.5) and b
// = 0.
Rgb hex(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }
// t = 0 gives a and t = 1 gives b. t isn't clamped, so a value outside 0 to 1 extrapolates past
// the two colours.
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb lighter(Rgb c, double t) { return mix(c, pal::white, t); }
Rgb darker(Rgb c, double t) { return mix(c, Rgb{0, 0, 0}, t); }

void set(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void fill_with(cairo_t* cr, Rgb c, double a) {
  set(cr, c, a);
  cairo_fill(cr);
}

// The colour and width stay set on the context afterwards, and feather relies on that for its
// shaft. Line caps and joins are whatever the context already had.
void stroke_with(cairo_t* cr, Rgb c, double width, double a) {
  set(cr, c, a);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// The first point is a move, so the line starts a subpath of its own and never joins onto what was
// drawn before. An empty list adds nothing.
void polyline(cairo_t* cr, std::initializer_list<Pt> points) {
  bool first = true;
  for (const Pt& p : points) {
    if (first)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
    first = false;
  }
}

void polygon(cairo_t* cr, std::initializer_list<Pt> points) {
  polyline(cr, points);
  cairo_close_path(cr);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Keeps the radius within half of the shorter side so that opposite corners can't overlap. A 100
  // by 30 box with r = 22 gets 15, which makes its short ends half circles.
  r = std::max(0.0, std::min({r, w / 2, h / 2}));
  // Without a new subpath, cairo_arc would draw a line from the current point to the first corner.
  // The straight sides come from the same rule: each arc is joined to the end of the one before.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A scale of zero can't be inverted and would put the whole context into an error state, so a
  // flat ellipse adds no path at all.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  // The path survives the restore but the scaling doesn't, so a later stroke has an even width
  // instead of one stretched by rx and ry.
  cairo_restore(cr);
}

// The stroke is centred on the path, so half of the width lies outside the shape. Callers that
// must stay within a box inset the path by width / 2 first.
void fill_outline(cairo_t* cr, Rgb fill, Rgb line, double width, double alpha) {
  set(cr, fill, alpha);
  cairo_fill_preserve(cr);
  if (width > 0) {
    set(cr, line, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    // The fill kept the path for the stroke. With no stroke it has to be dropped here, or it would
    // become part of the next shape.
    cairo_new_path(cr);
  }
}

// The colours run from y0 to y1 in the caller's coordinates, and beyond those ends the nearest end
// colour continues.
void fill_gradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the pattern as its source, so this releases just ours.
  cairo_pattern_destroy(p);
}

void panel(cairo_t* cr, double x, double y, double w, double h, Rgb fill, double radius) {
  // The border is 4% of the shorter side, kept between 2 and 6. For 200 by 100 it is 4: the
  // outline path is inset by 2, so its outer edge meets the box, and the pale inner line is inset
  // by 8.
  double lw = std::clamp(std::min(w, h) * 0.04, 2.0, 6.0);
  rounded_rect(cr, x + lw / 2, y + lw / 2, w - lw, h - lw, radius);
  fill_outline(cr, fill, pal::brown, lw);
  rounded_rect(cr, x + lw * 2, y + lw * 2, w - lw * 4, h - lw * 4, std::max(2.0, radius - lw * 1.5));
  stroke_with(cr, pal::white, lw * 0.6, 0.55);
}

void button(cairo_t* cr, double x, double y, double w, double h, Rgb fill, bool pressed) {
  Rgb f = pressed ? darker(fill, 0.15) : fill;
  double r = std::min(h / 2, 22.0);
  double lw = std::clamp(h * 0.05, 2.0, 4.0);
  // The dark base ends 4 units below the face, which gives the button its raised edge. With h =
  // 50, lw is 2.5, the base ends at y + 48.75 and the face at y + 44.75. Pressing changes the face
  // colour only, not the geometry.
  rounded_rect(cr, x + lw / 2, y + lw / 2 + 3, w - lw, h - lw - 3, r);
  fill_with(cr, darker(fill, 0.35));
  rounded_rect(cr, x + lw / 2, y + lw / 2, w - lw, h - lw - 4, r);
  fill_outline(cr, f, pal::brown, lw);
  // The gloss covers the upper part of the face and is painted last so that it lies over the fill.
  rounded_rect(cr, x + lw * 2.5, y + lw * 2, w - lw * 5, (h - lw * 4) * 0.42, r * 0.7);
  fill_with(cr, pal::white, 0.35);
}

// The text is centred on (cx, cy). Start with an empty path: the glyphs are appended to the
// current one, and the fill at the end would paint anything left in it.
void label(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb colour, bool bold,
           double maxw, double outline, Rgb outline_colour) {
  if (text.empty()) return;
  cairo_save(cr);
  cairo_select_font_face(cr, "Comfortaa", CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, text.c_str(), &ext);
  // Text that is too wide is shrunk in proportion, never wrapped: an advance of 480 with maxw =
  // 360 turns size 40 into 30. It is measured again because the centring below needs the new
  // advance.
  if (maxw > 0 && ext.x_advance > maxw) {
    size *= maxw / ext.x_advance;
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, text.c_str(), &ext);
  }
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double x = cx - ext.x_advance / 2;
  // Centres by the font's ascent and descent, not by the ink of this text, so labels of one size
  // share a baseline whether or not they have tall or hanging letters.
  double y = cy + (fe.ascent - fe.descent) / 2;
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, text.c_str());
  if (outline > 0) {
    set(cr, outline_colour);
    // Twice the width, because the fill painted afterwards covers the inner half of the stroke and
    // leaves `outline` units showing around the letters.
    cairo_set_line_width(cr, outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  fill_with(cr, colour);
  cairo_restore(cr);
}

// One closed path from the bottom tip up the left lobe to the notch and back down the right. It
// spans from 0.45 s below cy, with the notch 0.3 s above it.
void heart(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.45);
  cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.1, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
  cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.1, cx, cy + s * 0.45);
  cairo_close_path(cr);
}

// x, y, w and h place one tooth relative to the centre. It is repeated every 45 degrees, and since
// restore keeps the path, all eight teeth can be painted with one fill.
void gear_teeth(cairo_t* cr, double cx, double cy, double x, double y, double w, double h) {
  for (int i = 0; i < 8; ++i) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, i * kPi / 4);
    cairo_rectangle(cr, x, y, w, h);
    cairo_restore(cr);
  }
}

void star(cairo_t* cr, double cx, double cy, double ro, double ri, int points) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Starts straight up and steps half a point at a time, alternating outer and inner radius.
    // With points = 4 the step is 45 degrees, giving outer tips at up, right, down and left.
    double a = -kPi / 2 + i * kPi / points;
    double r = i % 2 ? ri : ro;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Drawn upright around the origin, then turned by `angle`. For len = 100 the vane runs from -50 to
// 38 and the shaft goes on to 50 as a bare quill. A shiny feather ignores `colour`.
void feather(cairo_t* cr, double cx, double cy, double len, double angle, Rgb colour, bool shiny) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  double w = len * 0.3;
  cairo_move_to(cr, 0, -len / 2);
  cairo_curve_to(cr, w, -len * 0.3, w, len * 0.2, 0, len * 0.38);
  cairo_curve_to(cr, -w, len * 0.2, -w, -len * 0.3, 0, -len / 2);
  cairo_close_path(cr);
  if (shiny) {
    cairo_pattern_t* p = cairo_pattern_create_linear(-w, -len / 2, w, len / 2);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.75, 0.95, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.85, 0.7, 1.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 1.0, 0.85, 0.5);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
  } else {
    set(cr, colour);
    cairo_fill_preserve(cr);
  }
  stroke_with(cr, pal::brown, std::max(1.5, len * 0.04));
  // Uses the brown and the line width left by stroke_with, so it must come before the sparkle
  // changes the source to white.
  cairo_move_to(cr, 0, -len * 0.42);
  cairo_line_to(cr, 0, len / 2);
  cairo_stroke(cr);
  if (shiny) {
    set(cr, pal::white);
    star(cr, w * 0.8, -len * 0.3, len * 0.12, len * 0.04, 4);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Coordinates are fractions of s around (cx, cy), so an icon scales as a whole. Branches may
// change width and colour freely, since the restore at the end undoes it.
void icon(cairo_t* cr, const std::string& what, double cx, double cy, double s, Rgb c) {
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  double lw = s * 0.14;
  cairo_set_line_width(cr, lw);
  set(cr, c);
  if (what == "back") {
    polyline(cr, {{cx + s * 0.25, cy - s * 0.35}, {cx - s * 0.2, cy}, {cx + s * 0.25, cy + s * 0.35}});
    cairo_stroke(cr);
  } else if (what == "close") {
    cairo_move_to(cr, cx - s * 0.3, cy - s * 0.3);
    cairo_line_to(cr, cx + s * 0.3, cy + s * 0.3);
    cairo_move_to(cr, cx + s * 0.3, cy - s * 0.3);
    cairo_line_to(cr, cx - s * 0.3, cy + s * 0.3);
    cairo_stroke(cr);
  } else if (what == "menu") {
    for (int i = -1; i <= 1; ++i) {
      cairo_move_to(cr, cx - s * 0.32, cy + i * s * 0.27);
      cairo_line_to(cr, cx + s * 0.32, cy + i * s * 0.27);
    }
    cairo_stroke(cr);
  } else if (what == "mail") {
    cairo_set_line_width(cr, lw * 0.7);
    rounded_rect(cr, cx - s * 0.4, cy - s * 0.28, s * 0.8, s * 0.56, s * 0.06);
    cairo_stroke(cr);
    polyline(cr, {{cx - s * 0.38, cy - s * 0.24}, {cx, cy + s * 0.06}, {cx + s * 0.38, cy - s * 0.24}});
    cairo_stroke(cr);
  } else if (what == "check") {
    polyline(cr, {{cx - s * 0.32, cy}, {cx - s * 0.08, cy + s * 0.26}, {cx + s * 0.34, cy - s * 0.28}});
    cairo_stroke(cr);
  } else if (what == "garden") {
    polyline(cr, {{cx - s * 0.38, cy - s * 0.02}, {cx, cy - s * 0.36}, {cx + s * 0.38, cy - s * 0.02}});
    cairo_stroke(cr);
    cairo_set_line_width(cr, lw * 0.8);
    rounded_rect(cr, cx - s * 0.26, cy - s * 0.06, s * 0.52, s * 0.4, s * 0.04);
    cairo_stroke(cr);
  } else if (what == "lock") {
    cairo_set_line_width(cr, lw * 0.8);
    // With y pointing down, the arc from pi to 2 pi is the upper half circle. Its ends sit at the
    // top edge of the body drawn next.
    cairo_arc(cr, cx, cy - s * 0.08, s * 0.2, kPi, 2 * kPi);
    cairo_stroke(cr);
    rounded_rect(cr, cx - s * 0.3, cy - s * 0.08, s * 0.6, s * 0.44, s * 0.08);
    cairo_fill(cr);
  } else if (what == "arrow") {
    cairo_move_to(cr, cx - s * 0.35, cy);
    cairo_line_to(cr, cx + s * 0.3, cy);
    polyline(cr, {{cx + s * 0.05, cy - s * 0.25}, {cx + s * 0.32, cy}, {cx + s * 0.05, cy + s * 0.25}});
    cairo_stroke(cr);
  } else if (what == "whistle") {
    ellipse(cr, cx + s * 0.08, cy + s * 0.08, s * 0.26, s * 0.22);
    cairo_fill(cr);
    rounded_rect(cr, cx - s * 0.42, cy - s * 0.14, s * 0.4, s * 0.16, s * 0.05);
    cairo_fill(cr);
    cairo_set_line_width(cr, lw * 0.5);
    for (int i = 0; i < 3; ++i) {
      cairo_arc(cr, cx + s * 0.1, cy - s * 0.1, s * (0.34 + i * 0.06), -kPi * 0.45, -kPi * 0.2);
      // Stroking inside the loop clears the path each time; otherwise cairo would join one sound
      // arc to the next with a line.
      cairo_stroke(cr);
    }
  } else if (what == "camera") {
    rounded_rect(cr, cx - s * 0.4, cy - s * 0.22, s * 0.8, s * 0.5, s * 0.08);
    cairo_fill(cr);
    set(cr, pal::brown);
    cairo_arc(cr, cx, cy + s * 0.03, s * 0.16, 0, 2 * kPi);
    cairo_fill(cr);
    set(cr, c);
    // The lens switched the source to brown, so the icon's colour had to be set again before this
    // bump on top of the body.
    rounded_rect(cr, cx - s * 0.14, cy - s * 0.34, s * 0.28, s * 0.14, s * 0.03);
    cairo_fill(cr);
  } else if (what == "plus") {
    cairo_move_to(cr, cx - s * 0.3, cy);
    cairo_line_to(cr, cx + s * 0.3, cy);
    cairo_move_to(cr, cx, cy - s * 0.3);
    cairo_line_to(cr, cx, cy + s * 0.3);
    cairo_stroke(cr);
  } else if (what == "minus") {
    cairo_move_to(cr, cx - s * 0.3, cy);
    cairo_line_to(cr, cx + s * 0.3, cy);
    cairo_stroke(cr);
  } else if (what == "exclaim") {
    cairo_move_to(cr, cx, cy - s * 0.3);
    cairo_line_to(cr, cx, cy + s * 0.08);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy + s * 0.28, lw * 0.6, 0, 2 * kPi);
    cairo_fill(cr);
  } else if (what == "seed") {
    for (int i = 0; i < 3; ++i) {
      ellipse(cr, cx + (i - 1) * s * 0.22, cy + (i == 1 ? -s * 0.1 : s * 0.08), s * 0.12, s * 0.18);
      cairo_fill(cr);
    }
  } else if (what == "hat") {  // a top hat: its crown, band and brim
    rounded_rect(cr, cx - s * 0.24, cy - s * 0.38, s * 0.48, s * 0.56, s * 0.05);
    cairo_fill(cr);
    rounded_rect(cr, cx - s * 0.42, cy + s * 0.16, s * 0.84, s * 0.13, s * 0.06);
    cairo_fill(cr);
    set(cr, c, 0.55);
    cairo_rectangle(cr, cx - s * 0.24, cy + s * 0.02, s * 0.48, s * 0.08);
    cairo_fill(cr);
  } else if (what == "pose") {  // a little bird with a raised wing: the bird's way of standing
    ellipse(cr, cx - s * 0.02, cy + s * 0.1, s * 0.3, s * 0.24);
    cairo_fill(cr);
    ellipse(cr, cx + s * 0.2, cy - s * 0.2, s * 0.16, s * 0.16);
    cairo_fill(cr);
    polygon(cr, {{cx + s * 0.34, cy - s * 0.25}, {cx + s * 0.48, cy - s * 0.18}, {cx + s * 0.34, cy - s * 0.12}});
    cairo_fill(cr);
    polygon(cr, {{cx - s * 0.28, cy + s * 0.02}, {cx - s * 0.5, cy - s * 0.1}, {cx - s * 0.4, cy + s * 0.16}});
    cairo_fill(cr);
    polygon(cr, {{cx - s * 0.1, cy}, {cx - s * 0.22, cy - s * 0.4}, {cx + s * 0.08, cy - s * 0.04}});
    cairo_fill(cr);
  } else {  // a letter or two: the first characters of the name
    label(cr, what.substr(0, 2), cx, cy, s * 0.6, c);
  }
  cairo_restore(cr);
}

// Accepts the prefix followed by one to three digits with no leading zero, up to hi. 0 means no
// match, so valid numbers start at 1. With prefix "egg" and hi = 40, "egg12" gives 12, while
// "egg", "egg012", "egg41" and "egg1a" give 0.
int number_after(std::string_view n, std::string_view prefix, int hi) {
  // The length test comes first: it guarantees that num[0] exists and, with at most three digits,
  // that v can't overflow.
  if (n.size() <= prefix.size() || n.size() > prefix.size() + 3 || n.rfind(prefix, 0) != 0) return 0;
  std::string_view num = n.substr(prefix.size());
  if (num[0] == '0') return 0;
  int v = 0;
  for (char ch : num) {
    if (ch < '0' || ch > '9') return 0;
    v = v * 10 + (ch - '0');
  }
  return v <= hi ? v : 0;
}

// The rest must be 1 to 20 letters from a to z. A digit, capital or underscore rejects the name,
// so a longer name with a further suffix doesn't match.
bool word_after(std::string_view n, std::string_view prefix) {
  if (n.size() <= prefix.size() || n.size() > prefix.size() + 20 || n.rfind(prefix, 0) != 0) return false;
  for (char ch : n.substr(prefix.size()))
    if (ch < 'a' || ch > 'z') return false;
  return true;
}

// 32-bit FNV-1a, which gives the same value for the same text on every run. Overflow wraps by
// design, and the unsigned char keeps bytes above 127 from being sign-extended.
unsigned hash(const std::string& s) {
  unsigned h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

// ---- fixed names ----

namespace {
struct Fixed {
  eng::SpriteInfo info;
  Paint paint;
};
// A static inside the function is built on first use, so the table is ready however early
// add_fixed is called.
std::unordered_map<std::string, Fixed>& fixed() {
  static std::unordered_map<std::string, Fixed> t;
  return t;
}
}  // namespace

// Adding a name again replaces its earlier entry. A frame count below 1 is stored as 1.
void add_fixed(const std::string& name, int w, int h, double xorig, double yorig, int frames, Paint paint,
               double speed) {
  Fixed f;
  f.info.width = w;
  f.info.height = h;
  f.info.xorig = xorig;
  f.info.yorig = yorig;
  f.info.frames = std::max(1, frames);
  f.info.speed = speed;
  f.paint = std::move(paint);
  fixed()[name] = std::move(f);
}

// Draws both tails, mirrored about the middle of w, with a V cut into each outer end. For w = 460,
// edge = 2, reach = 44 and notch = 14, the left tail spans 2 to 44 with its cut at 16, and the
// right one 458 to 416 with its cut at 444.
void ribbon_ends(cairo_t* cr, double w, double edge, double reach, double top, double bottom, double notch,
                 double notch_y, Rgb colour) {
  for (int side : {-1, 1}) {
    const double x0 = side < 0 ? edge : w - edge, x1 = side < 0 ? reach : w - reach;
    polygon(cr, {{x0, top}, {x1, top}, {x1, bottom}, {x0, bottom}, {x0 - side * notch, notch_y}});
    fill_outline(cr, darker(colour, 0.25), pal::brown, 3);
  }
}

void add_ribbon_banner(const std::string& name, const std::string& text, Rgb colour) {
  // The lambda captures text and colour by value because it runs later, when the arguments are
  // gone.
  add_fixed(name, 460, 100, 230, 50, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    // The tails go first so that the band, which starts at 28, covers their inner ends up to 44.
    ribbon_ends(cr, 460, 2, 44, 26, 94, 14, 60, colour);
    rounded_rect(cr, 28, 6, 404, 78, 12);
    fill_outline(cr, colour, pal::brown, 3);
    label(cr, text, 230, 44, 40, pal::white, true, 360, 3);
  });
}

// Both callbacks look in the table when they are called, so it makes no difference to them whether
// a sprite was added before or after this.
void register_fixed_family() {
  eng::sprites().add_family({"fixed",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               auto it = fixed().find(n);
                               if (it == fixed().end()) return false;
                               out = it->second.info;
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int frame, const eng::SpriteInfo& in) {
                               auto it = fixed().find(n);
                               if (it != fixed().end() && it->second.paint) it->second.paint(cr, frame, in);
                             }});
}

void register_all() {
  static bool done = false;
  if (done) return;
  // Set before the work starts, so a call made from within one of the registrations returns at
  // once too.
  done = true;
  // Later families are asked first: the birds, looked up most, come last.
  register_people_art();
  register_shop_art();
  register_album_art();
  register_photo_art();
  register_items();
  register_ui();
  register_dialogs();
  register_loading();
  register_backgrounds();
  register_feather_effects();
  register_menu();
  register_widgets();
  register_game5();
  register_games_art();
  register_meta_screens();
  register_credit_cards();
  register_mail_art();
  register_talk();
  register_seed_menu_art();
  register_garden_styles_art();
  register_rewards_art();
  register_fixed_family();
  register_birds();
}

}  // namespace art
