// Bird pictures. Every bird is one round body with a head, belly, wing, tail,
// eye and beak, in its own colours; a pose moves these parts (lean, look,
// wings up, eyes shut) and adds small signs (sleep bubbles, sparkles, a tear).
// The art faces left; the game mirrors it to face right.
#include "art/birds.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

#include "art/style.h"
#include "engine/sprites.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct PoseWord {
  const char* word;
  int frames;
};
// This table decides which pose words exist: a name whose word is missing here is refused, even if
// pose_for could draw it, as with "special2_lookdl". A new pose needs a row here and, unless it
// should look like idle, a branch in pose_for that covers its frames.
const PoseWord kPoses[] = {
    {"idle", 1},           {"idle_preen", 3},     {"idle_lookul", 2},    {"idle_lookur", 2},
    {"idle_lookdl", 2},    {"idle_dance", 4},     {"idle_peck", 2},      {"idle_nap", 3},
    {"act_happy", 3},      {"act_sad", 2},        {"act_superh", 2},     {"act_fly", 6},
    {"special1_idle", 1},  {"special1_happy", 2}, {"special1_sad", 2},   {"special1_lookul", 2},
    {"special1_lookdl", 2}, {"special1_lookur", 2}, {"special2_idle", 1}, {"special2_happy", 2},
    {"special2_sad", 2},   {"special2_lookul", 2}, {"special2_lookur", 2},
};

enum class Eye { Open, Shut, Happy, Sad };

// Where the parts of a bird stand in one pose frame.
struct Pose {
  double dx = 0, dy = 0;      // whole bird
  double lean = 0;            // radians about the feet, negative leans forward (left)
  double sx = 1, sy = 1;      // squash about the feet
  double hx = 0, hy = 0;      // head moved against the body
  // Read by the open eye alone, at 0.6 of its value; the other eye shapes ignore it.
  double look_x = 0, look_y = 0;  // pupil
  Eye eye = Eye::Open;
  // Flying goes a little past both ends, from -0.2 to 1.1.
  double wing = 0;            // 0 folded .. 1 straight up
  bool feet = true;
  bool beak_open = false;
  bool preen = false;         // beak turned into the wing
  // Zero draws nothing. The first two and hearts set how many signs appear, tear sets how far the
  // drop has fallen, and note picks the side: 1 left, 2 right.
  int zzz = 0, sparkle = 0, tear = 0, note = 0, hearts = 0;
};

// The result depends on the word and frame alone, so the bird, its colour layer and its special
// beak get the same placement when given the same pair. A word with no branch keeps the defaults,
// which is how "idle" is drawn.
Pose pose_for(const std::string& p, int f) {
  Pose s;
  std::string_view w = p;
  bool s1 = w.rfind("special1_", 0) == 0, s2 = w.rfind("special2_", 0) == 0;
  // Both prefixes are 9 characters long. What remains shares the branches of the plain poses:
  // "special1_lookul" becomes "lookul", and "special1_idle" becomes "idle" and keeps the defaults.
  if (s1 || s2) w.remove_prefix(9);
  if (w == "idle_preen" ) {
    s.preen = f != 0;
    s.hx = f == 0 ? 2 : 8;
    s.hy = f == 0 ? 0 : 4;
    s.lean = f == 2 ? 0.05 : 0;
  } else if (w == "idle_lookul" || w == "lookul") {
    s.hx = -2 - f;
    s.hy = -2 - 2 * f;
    s.look_x = -1.5;
    s.look_y = -2;
  } else if (w == "idle_lookur" || w == "lookur") {
    s.hx = 3 + f;
    s.hy = -2 - 2 * f;
    s.look_x = 2;
    s.look_y = -2;
  } else if (w == "idle_lookdl" || w == "lookdl") {
    s.hx = -2 - f;
    s.hy = 2 + 2 * f;
    s.look_x = -1.5;
    s.look_y = 2;
  } else if (w == "idle_dance") {
    static const double lean[] = {0, 0, -0.14, 0.14};
    static const double sy[] = {1.06, 0.9, 1, 1};
    s.lean = lean[f & 3];
    s.sy = sy[f & 3];
    // Width makes up for height: at a height of 0.9 the bird is 1.1 wide, so it seems to squash
    // rather than shrink.
    s.sx = 2 - s.sy;
    s.wing = f == 1 ? 0.25 : 0.1;
    s.note = 1 + (f & 1);
  } else if (w == "idle_peck") {
    s.lean = f == 0 ? -0.3 : -0.4;
    // Leaning about the feet swings the head far to the left, so the whole bird moves right to
    // make up for part of it.
    s.dx = f == 0 ? 6 : 10;
    s.beak_open = f == 1;
  } else if (w == "idle_nap") {
    s.eye = Eye::Shut;
    s.sy = 0.94;
    s.sx = 1.04;
    s.hy = 4;
    s.zzz = 1 + f;
  } else if (w == "act_happy" || w == "happy") {
    s.eye = Eye::Happy;
    s.wing = f == 1 ? 0.6 : 0.3;
    s.dy = f == 1 ? -4 : 0;
    s.beak_open = true;
    s.hearts = f == 2 ? 2 : 1;
  } else if (w == "act_sad" || w == "sad") {
    s.eye = Eye::Sad;
    s.hy = 3;
    s.sy = 0.95;
    s.tear = 1 + f;
  } else if (w == "act_superh") {
    s.eye = Eye::Happy;
    s.wing = f == 0 ? 0.8 : 1;
    s.dy = f == 0 ? -4 : -7;
    s.feet = true;
    s.beak_open = true;
    s.sparkle = 1 + f;
  } else if (w == "act_fly") {
    static const double wing[] = {1, 0.7, 0.35, 0, 0.35, 0.7};
    // The table's 1 to 0 is stretched to 1.1 to -0.2 for a wider beat. The remainder keeps the
    // index inside the six entries.
    s.wing = wing[f % 6] * 1.3 - 0.2;
    s.feet = false;
    s.dy = -4 + (f % 3);
    s.lean = -0.12;
  }
  // The special perches: the bird sits lower and to the right (on a ring or in water).
  if (s1) {
    // The perch is added to what the pose has set, so its own motion survives: the hop of
    // "special1_happy" at frame 1 gives -4 + 14 = 10.
    s.dx += 8;
    s.dy += 14;
    s.lean += 0.08;
  }
  if (s2) {
    s.dx += 6;
    s.dy += 22;
    s.feet = false;
  }
  return s;
}

// Builds the outline of the bird's silhouette parts into the path.
void body_path(cairo_t* cr) { ellipse(cr, 52, 68, 27, 25); }
// The centre and radii are repeated in bird_head, so a change here must be made there too.
void head_path(cairo_t* cr, const Pose& p) { ellipse(cr, 44 + p.hx, 46 + p.hy, 18, 17.5); }
void tail_path(cairo_t* cr) {
  cairo_move_to(cr, 74, 64);
  cairo_curve_to(cr, 84, 58, 92, 56, 96, 58);
  cairo_curve_to(cr, 94, 66, 88, 76, 76, 80);
  cairo_close_path(cr);
}
// The wing turns about the shoulder at (64, 62), from -0.35 radians folded to -1.95 raised. Cairo
// keeps path points already placed when the state is restored, so the caller strokes the turned
// shape with its own pen.
void wing_path(cairo_t* cr, const Pose& p) {
  cairo_save(cr);
  cairo_translate(cr, 64, 62);
  cairo_rotate(cr, -0.35 - p.wing * 1.6);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, -4, -6);
  cairo_curve_to(cr, 10, -12, 24, -4, 22, 6);
  cairo_curve_to(cr, 16, 14, 2, 14, -6, 8);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// Opening lifts the upper tip and lowers the lower one by the same amount; at 0 a single triangle
// is drawn. In a preen the beak points right from near the wing and follows just a fifth of the
// head's sideways shift: 60 + 8 * 0.2 = 61.6. paint_special_beak repeats this root.
void beak_path(cairo_t* cr, const Pose& p, double open) {
  double bx = 27 + p.hx, by = 49 + p.hy;
  if (p.preen) {
    bx = 60 + p.hx * 0.2;
    by = 52 + p.hy;
  }
  double dir = p.preen ? 1 : -1;
  polygon(cr, {{bx, by - 4}, {bx + dir * 10, by + 1 - open}, {bx, by + 5}});
  if (open > 0) {
    polygon(cr, {{bx, by + 2}, {bx + dir * 8, by + 4 + open}, {bx, by + 6}});
  }
}

// Places the drawing for a pose (everything but the floating signs).
void pose_transform(cairo_t* cr, const Pose& p) {
  cairo_translate(cr, p.dx, p.dy);
  // Moving the feet point (52, 92) to zero and back keeps it still while the bird leans and
  // squashes. Cairo applies the latest call to the points first, so the squash comes before the
  // lean, and bird_head must follow the same order.
  cairo_translate(cr, 52, 92);
  cairo_rotate(cr, p.lean);
  cairo_scale(cr, p.sx, p.sy);
  cairo_translate(cr, -52, -92);
}

void paint_signs(cairo_t* cr, const Pose& p) {
  if (p.zzz) {
    // The letters climb to the left and grow: sizes 10, 13 and 16 at x 24, 17 and 10.
    for (int i = 0; i < p.zzz; ++i) label(cr, "z", 24 - i * 7, 24 - i * 9, 10 + i * 3, pal::blue, true, 0, 1.2, pal::white);
  }
  if (p.sparkle) {
    // Step 1 gives three stars and step 2 four, on a circle of radius 44. The four stand evenly
    // about the top; with three, the rightmost place stays empty.
    for (int i = 0; i < 2 + p.sparkle; ++i) {
      double a = -kPi / 2 + (i - 1.5) * 0.7;
      star(cr, 50 + 44 * std::cos(a), 56 + 44 * std::sin(a), 6, 2.4, 4);
      fill_outline(cr, pal::gold, pal::brown, 1);
    }
  }
  if (p.hearts) {
    for (int i = 0; i < p.hearts; ++i) {
      heart(cr, 20 + i * 62, 18 + i * 4, 10);
      fill_outline(cr, pal::pink, pal::brown, 1.2);
    }
  }
  if (p.tear) {
    // The drop moves with the head and falls 3 pixels a frame: in "act_sad" y is 58, then 61.
    double y = 52 + p.hy + p.tear * 3;
    cairo_move_to(cr, 36 + p.hx, y - 5);
    cairo_curve_to(cr, 40 + p.hx, y, 38 + p.hx, y + 4, 36 + p.hx, y + 4);
    cairo_curve_to(cr, 34 + p.hx, y + 4, 32 + p.hx, y, 36 + p.hx, y - 5);
    fill_outline(cr, pal::blue, pal::brown, 1);
  }
  if (p.note) {
    double x = p.note == 1 ? 18 : 84, y = 20;
    ellipse(cr, x, y + 8, 3.5, 3);
    fill_with(cr, pal::brown);
    cairo_set_line_width(cr, 1.6);
    polyline(cr, {{x + 3.2, y + 8}, {x + 3.2, y - 4}, {x + 8, y - 1}});
    cairo_stroke(cr);
  }
}

}  // namespace

// Returns -1 for an unknown word, and the name parsers and bird_head use that as their test of a
// valid pose.
int bird_pose_frames(std::string_view pose) {
  for (const auto& p : kPoses)
    if (pose == p.word) return p.frames;
  return -1;
}

// Gives the head's centre from the sprite origin and its half sizes without painting. An unknown
// pose returns false and leaves the result untouched; the frame is not checked.
bool bird_head(const std::string& pose, int frame, HeadBox& out) {
  if (bird_pose_frames(pose) < 0) return false;
  const Pose p = pose_for(pose, frame);
  // The head ellipse of head_path, carried through pose_transform; its box
  // is that of the ellipse turned by the lean and squashed about the feet.
  const double hx = 44 + p.hx, hy = 46 + p.hy, r = 18, ry = 17.5;
  const double sx = (hx - 52) * p.sx, sy = (hy - 92) * p.sy;
  const double c = std::cos(p.lean), s = std::sin(p.lean);
  const double ax = r * p.sx, ay = ry * p.sy;
  // For "idle_peck" frame 1 the head starts at (-8, -46) from the feet; a lean of -0.4 takes it to
  // about (-25.3, -39.3), and the shift of 10 puts it near (36.7, 52.7) on the canvas, before the
  // origin is taken off.
  out.cx = 52 + p.dx + sx * c - sy * s - kBirdXOrigin;
  out.cy = 92 + p.dy + sx * s + sy * c - kBirdYOrigin;
  // Half the width and height of a turned ellipse; with no lean they are just the squashed radii,
  // 18 and 17.5 for "idle".
  out.rx = std::sqrt(ax * ax * c * c + ay * ay * s * s);
  out.ry = std::sqrt(ax * ax * s * s + ay * ay * c * c);
  return true;
}

bool bird_is_nest_only(int id) { return (id >= 113 && id <= 120) || (id >= 133 && id <= 136); }

// Parts go on from back to front, so their order decides what covers what. A number outside the
// table's range takes the colours of row 0.
void paint_bird(cairo_t* cr, int id, const std::string& pose, int frame) {
  const BirdColours& c = kBirdColours[id >= 0 && id <= kBirdCount ? id : 0];
  Rgb body = hex(c.body), belly = hex(c.belly), wing = hex(c.wing), beak = hex(c.beak);
  // A nest bird's body lets the tint layer beneath show through; its shading still shows.
  bool clear = bird_is_nest_only(id);
  Pose p = pose_for(pose, frame);
  const double lw = 2.6;

  cairo_save(cr);
  pose_transform(cr, p);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);

  // Feet.
  if (p.feet) {
    set(cr, hex(0xE0904A));
    cairo_set_line_width(cr, 3);
    for (double fx : {45.0, 58.0}) {
      cairo_move_to(cr, fx, 88);
      cairo_line_to(cr, fx, 95);
      cairo_move_to(cr, fx - 4, 96);
      cairo_line_to(cr, fx + 3, 96);
      cairo_stroke(cr);
    }
  }
  // Tail, body and head, outlined as one shape.
  tail_path(cr);
  fill_outline(cr, wing, pal::brown, lw, clear ? 0.6 : 1);
  body_path(cr);
  head_path(cr, p);
  set(cr, pal::brown);
  // The pen is twice the wanted width because the fill that follows covers its inner half, leaving
  // 2.6 outside. Stroking before filling also hides the line where head and body overlap. The path
  // must be preserved for that fill.
  cairo_set_line_width(cr, lw * 2);
  cairo_stroke_preserve(cr);
  if (clear) {
    // Clear the inside so only the outer outline stays and the tint shows whole.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // This erases whatever is already inside the shape, including the tail's root and the tops of
    // the legs. The tint layer must therefore be a separate picture, and the operator must go back
    // to OVER before the next part is painted.
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  } else {
    fill_with(cr, body);
  }
  // Crest.
  if (c.crest) {
    double hx = 44 + p.hx, hy = 29 + p.hy;
    // Kind 1 has two plumes 9 high; other non-zero kinds have three, 14 high.
    int n = c.crest == 1 ? 2 : 3;
    for (int i = 0; i < n; ++i) {
      double a = -0.5 + i * 0.45;
      double len = c.crest == 1 ? 9 : 14;
      cairo_move_to(cr, hx - 3 + i * 3, hy + 2);
      cairo_curve_to(cr, hx + len * std::sin(a) - 4, hy - len * 0.6, hx + len * std::sin(a), hy - len, hx + len * std::sin(a) + 2,
                     hy - len);
      cairo_curve_to(cr, hx + i * 3 + 2, hy - 3, hx + i * 3 + 2, hy, hx + i * 3 + 2, hy + 2);
      cairo_close_path(cr);
      fill_outline(cr, wing, pal::brown, 1.8);
    }
  }
  // Belly.
  ellipse(cr, 47, 74, 17, 15);
  fill_with(cr, belly, clear ? 0.45 : 1);
  // Wing.
  wing_path(cr, p);
  fill_outline(cr, wing, pal::brown, lw * 0.8, clear ? 0.55 : 1);
  // Cheek.
  if (c.cheek) {
    ellipse(cr, 37 + p.hx, 55 + p.hy, 5, 3.2);
    fill_with(cr, pal::pink, 0.8);
  }
  // Eye.
  double ex = 38 + p.hx, ey = 44 + p.hy;
  set(cr, pal::brown);
  cairo_set_line_width(cr, 2.2);
  switch (p.eye) {
    case Eye::Open:
      ellipse(cr, ex + p.look_x * 0.6, ey + p.look_y * 0.6, 3.6, 4.2);
      cairo_fill(cr);
      set(cr, pal::white);
      ellipse(cr, ex + p.look_x * 0.6 - 1.2, ey + p.look_y * 0.6 - 1.5, 1.2, 1.2);
      cairo_fill(cr);
      break;
    case Eye::Shut:
      // With y pointing down, this arc passes through the lower half, so a shut eye curves
      // downward; the happy eye below uses the upper half and arches.
      cairo_arc(cr, ex, ey, 3.5, 0.2, kPi - 0.2);
      cairo_stroke(cr);
      break;
    case Eye::Happy:
      cairo_arc(cr, ex, ey + 2, 3.8, kPi + 0.3, 2 * kPi - 0.3);
      cairo_stroke(cr);
      break;
    case Eye::Sad:
      ellipse(cr, ex, ey + 1, 3, 3.4);
      cairo_fill(cr);
      cairo_move_to(cr, ex - 5, ey - 6);
      cairo_line_to(cr, ex + 3, ey - 8);
      cairo_stroke(cr);
      break;
  }
  // Beak.
  beak_path(cr, p, p.beak_open ? 3 : 0);
  fill_outline(cr, beak, pal::brown, 1.6);
  cairo_restore(cr);

  cairo_save(cr);
  // The signs get the bird's shift but not its lean or squash, so letters and hearts stay upright
  // and keep their shape.
  cairo_translate(cr, p.dx, p.dy);
  paint_signs(cr, p);
  cairo_restore(cr);
}

namespace {

// The colour layer: the bird's silhouette in white, tinted by the game.
void paint_colour_layer(cairo_t* cr, const std::string& pose, int frame) {
  // The same pose and transform as paint_bird keep this layer in line under the bird. Feet, beak
  // and crest are left out, so the tint does not reach them.
  Pose p = pose_for(pose, frame);
  cairo_save(cr);
  pose_transform(cr, p);
  body_path(cr);
  head_path(cr, p);
  fill_with(cr, pal::white);
  tail_path(cr);
  wing_path(cr, p);
  fill_with(cr, pal::white);
  cairo_restore(cr);
}

// A special beak over the plain one: 1 hooked, 2 long, 3 duck bill, 4 heart.
void paint_special_beak(cairo_t* cr, const std::string& pose, int frame, int n) {
  Pose p = pose_for(pose, frame);
  cairo_save(cr);
  pose_transform(cr, p);
  // The same root as in beak_path, so the overlay sits on the plain beak; change the two together.
  double bx = p.preen ? 60 + p.hx * 0.2 : 27 + p.hx, by = p.preen ? 52 + p.hy : 49 + p.hy;
  double dir = p.preen ? 1 : -1;
  switch (n) {
    case 1:
      cairo_move_to(cr, bx, by - 6);
      cairo_curve_to(cr, bx + dir * 12, by - 6, bx + dir * 14, by + 4, bx + dir * 8, by + 9);
      cairo_line_to(cr, bx, by + 6);
      cairo_close_path(cr);
      fill_outline(cr, hex(0xF2C14E), pal::brown, 1.6);
      break;
    case 2:
      polygon(cr, {{bx, by - 3}, {bx + dir * 22, by + 2}, {bx, by + 4}});
      fill_outline(cr, hex(0x5A4A42), pal::brown, 1.4);
      break;
    case 3:
      // The rectangle is given by its left edge, so a bill pointing left starts 14 pixels before
      // the root: from 13 to 27 on an unmoved head.
      rounded_rect(cr, dir > 0 ? bx : bx - 14, by - 3, 14, 8, 4);
      fill_outline(cr, hex(0xF28C28), pal::brown, 1.6);
      break;
    default:
      heart(cr, bx + dir * 5, by + 1, 12);
      fill_outline(cr, pal::pink, pal::brown, 1.4);
      break;
  }
  cairo_restore(cr);
}

// Parses "POSE_N" with N a decimal number without leading zeros in [lo, hi].
bool split_pose_id(std::string_view rest, int lo, int hi, std::string& pose, int& id) {
  // Pose words contain underscores themselves, so the split is at the last one:
  // "special1_lookul_12" gives "special1_lookul" and 12.
  size_t u = rest.rfind('_');
  if (u == std::string_view::npos || u + 1 >= rest.size()) return false;
  std::string_view num = rest.substr(u + 1);
  // The check above ensures a first character exists here. At most four digits keep the sum below
  // 10000, and refusing a leading zero gives a picture one spelling of its number.
  if (num.size() > 4 || num[0] == '0') return false;
  int v = 0;
  for (char ch : num) {
    if (ch < '0' || ch > '9') return false;
    v = v * 10 + (ch - '0');
  }
  if (v < lo || v > hi) return false;
  if (bird_pose_frames(rest.substr(0, u)) < 0) return false;
  // The results are written after the last check, so a refused name leaves them as they were.
  pose.assign(rest.substr(0, u));
  id = v;
  return true;
}

// The pose must be known already, or the frame count becomes -1; the callers test it first. The
// shared size and origin let bird, tint and beak be drawn at one position.
void bird_info(const std::string& pose, eng::SpriteInfo& out) {
  out.width = kBirdWidth;
  out.height = kBirdHeight;
  out.xorig = kBirdXOrigin;
  out.yorig = kBirdYOrigin;
  out.frames = bird_pose_frames(pose);
  out.speed = 0;  // the pose keyframes choose the frame
}

}  // namespace

// Within a family, the first function accepts or refuses a name and fills in its size, and the
// second paints it. The painter gets the name rather than the parsed parts, so it splits the name
// again with the same limits.
void register_birds() {
  eng::sprites().add_family(
      {"birds",
       [](const std::string& n, eng::SpriteInfo& out) {
         std::string_view v = n;
         if (v.rfind("spr_bird_", 0) != 0) return false;
         std::string pose;
         int id;
         if (!split_pose_id(v.substr(9), 1, kBirdCount, pose, id)) return false;
         bird_info(pose, out);
         return true;
       },
       [](cairo_t* cr, const std::string& n, int frame, const eng::SpriteInfo&) {
         std::string pose;
         int id;
         if (split_pose_id(std::string_view(n).substr(9), 1, kBirdCount, pose, id)) paint_bird(cr, id, pose, frame);
       }});
  eng::sprites().add_family({"bird colour layers",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               if (n.rfind("spr_bcolor_", 0) != 0) return false;
                               // The rest of the name is the pose alone, with no bird number, so
                               // one layer serves all birds in that pose.
                               std::string pose = n.substr(11);
                               if (bird_pose_frames(pose) < 0) return false;
                               bird_info(pose, out);
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int frame, const eng::SpriteInfo&) {
                               paint_colour_layer(cr, n.substr(11), frame);
                             }});
  eng::sprites().add_family(
      {"special beaks",
       [](const std::string& n, eng::SpriteInfo& out) {
         std::string_view v = n;
         if (v.rfind("spr_spbeak_", 0) != 0) return false;
         std::string pose;
         int id;
         if (!split_pose_id(v.substr(11), 1, 4, pose, id)) return false;
         bird_info(pose, out);
         return true;
       },
       [](cairo_t* cr, const std::string& n, int frame, const eng::SpriteInfo&) {
         std::string pose;
         int id;
         if (split_pose_id(std::string_view(n).substr(11), 1, 4, pose, id)) paint_special_beak(cr, pose, frame, id);
       }});
}

}  // namespace art
