// Toys (back and front layers around the bird, and a shop icon), hats (front
// and back, three frames, and a shop icon), treats, misc items and the
// eggs of the nest and the placeholder picture, each kind chosen from the id so neighbours differ.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "art/style.h"
#include "art/toy_pictures.h"

namespace art {

namespace {

// Registers the sprites of toys, hats, treats, misc items and nest eggs as families whose names
// are read when a sprite is asked for, instead of one entry per picture. Each family has two
// callbacks: one accepts or refuses a name and fills in its size, origin and frame count, the
// other parses the same name again and paints it. The parsers turn a name into an id, a family
// word, an optional colour and, for toys and hats, a layer; the painters then choose shapes by the
// family's place in its table or by its word. A name with a bare id gets its look from the id by
// remainders. The family tables, the parsers and the painters' cases therefore have to change
// together.
constexpr double kPi = 3.14159265358979323846;

// Reads PREFIX N SUFFIX with N in [lo, hi] (no leading zeros).
bool parse_id(std::string_view n, std::string_view prefix, std::string_view suffix, int lo, int hi, int& id) {
  // Asking for more characters than prefix and suffix hold leaves at least one digit, and keeps
  // the size subtractions below from wrapping. rfind with position 0 tests whether the name starts
  // with the prefix.
  if (n.size() <= prefix.size() + suffix.size() || n.rfind(prefix, 0) != 0) return false;
  if (n.substr(n.size() - suffix.size()) != suffix) return false;
  std::string_view num = n.substr(prefix.size(), n.size() - prefix.size() - suffix.size());
  // Four digits at most, so v cannot pass 9999 and never overflows. Refusing a leading zero rules
  // out 0 itself and gives each id a single spelling: "7" is read, "07" is not.
  if (num.empty() || num.size() > 4 || num[0] == '0') return false;
  int v = 0;
  for (char ch : num) {
    if (ch < '0' || ch > '9') return false;
    v = v * 10 + (ch - '0');
  }
  if (v < lo || v > hi) return false;
  // Written on success alone; after a false return `id` keeps what it held before.
  id = v;
  return true;
}

// Picks one of eight colours. Stepping by 7 modulo 8 is the same as stepping back by one, so
// neighbouring ids differ and the colours repeat every eight ids: id 1 gives entry 2, id 2 entry
// 1, id 3 entry 0, id 4 entry 7. The id must not be negative, as the remainder would then index
// before the table.
Rgb item_colour(int id) {
  static const unsigned kColours[] = {0xE85D75, 0x4FBEEC, 0x8CCB5E, 0xF5B841, 0xA77BCA, 0xF28C5A, 0x5AC8B8, 0xF7A1C4};
  return hex(kColours[(id * 7 + 3) % 8]);
}

// The colours a picture name may carry as its last word ("spr_treat_berries_blue_3").
bool colour_named(std::string_view word, Rgb& out) {
  // Maps a colour word to its value by a plain search; `out` is touched on a match alone, so
  // callers have to look at the result before they use the colour.
  static const struct {
    const char* word;
    unsigned rgb;
  } kNamed[] = {
      {"red", 0xE2473F},    {"pink", 0xF7A1C4},   {"orange", 0xF2852E}, {"peach", 0xF9B48A},  {"coral", 0xF27A62},
      {"yellow", 0xF7D23E}, {"gold", 0xF0B429},   {"amber", 0xE99A1E},  {"green", 0x79C257},  {"mint", 0x8FE3C2},
      {"blue", 0x4A86E0},   {"sky", 0x8CCFF2},    {"navy", 0x2E3C78},   {"purple", 0x8E57C2}, {"lilac", 0xC4A2EA},
      {"brown", 0x9A6232},  {"cocoa", 0x6E4326},  {"cream", 0xFFEFC8},  {"white", 0xFAFAF7},  {"silver", 0xC6CAD3},
      {"grey", 0x8E8A86},   {"black", 0x3A3440},
  };
  for (const auto& n : kNamed)
    if (word == n.word) {
      out = hex(n.rgb);
      return true;
    }
  return false;
}

// Takes a colour word off the end of WORDS ("berries_blue" -> "berries"); false when it ends in none.
bool take_colour(std::string& words, Rgb& out) {
  // Only the last word is looked at, and a lone word is never taken as a colour, so at least a
  // family word remains. The view into `words` is read before the resize shortens it. When the
  // answer is false, `words` is unchanged.
  const size_t cut = words.rfind('_');
  if (cut == std::string::npos || !colour_named(std::string_view(words).substr(cut + 1), out)) return false;
  words.resize(cut);
  return true;
}

// ---- toys: 160 by 160, origin at the bottom centre ----
constexpr int kToyW = 160, kToyH = 160;
// The number of looks paint_toy knows: cases 0 to 4 and the default. A new case needs this raised,
// or no id will reach it.
constexpr int kToyKinds = 6;

// Paints a toy known by its id alone, one layer per call. The back layer goes behind the bird and
// the front layer over it, so a part has to sit in the layer that puts it on the right side. Toys
// with a family word go to paint_toy_picture instead.
void paint_toy(cairo_t* cr, int id, bool front, int frame) {
  Rgb c = item_colour(id);
  int kind = id % kToyKinds;
  double sway = frame == 1 ? 3 : 0;  // a seated bird weighs the toy down a little
  switch (kind) {
    case 0:  // wooden perch on a post
      if (!front) {
        rounded_rect(cr, 74, 70, 12, 86, 4);
        fill_outline(cr, pal::wood, pal::brown, 3);
        ellipse(cr, 80, 154, 34, 6);
        fill_outline(cr, darker(pal::wood, 0.2), pal::brown, 3);
      } else {
        // Only the bar sinks under the bird. At rest it covers rows 62 to 74 and with a bird 65 to
        // 77, so it hides the top of the post, at row 70, either way.
        rounded_rect(cr, 30, 62 + sway, 100, 12, 6);
        fill_outline(cr, c, pal::brown, 3);
      }
      break;
    case 1:  // swing hanging from a frame
      if (!front) {
        cairo_set_line_width(cr, 3);
        set(cr, pal::brown);
        cairo_move_to(cr, 40, 6);
        // The ropes grow by the same sway as the seat in the front layer. They end 4 pixels below
        // the seat's top edge, so their ends stay hidden in both frames.
        cairo_line_to(cr, 40, 100 + sway);
        cairo_move_to(cr, 120, 6);
        cairo_line_to(cr, 120, 100 + sway);
        cairo_stroke(cr);
        // The beam is painted after the ropes and covers their upper ends.
        rounded_rect(cr, 24, 2, 112, 10, 5);
        fill_outline(cr, pal::wood, pal::brown, 3);
      } else {
        rounded_rect(cr, 32, 96 + sway, 96, 12, 6);
        fill_outline(cr, c, pal::brown, 3);
      }
      break;
    case 2:  // bird bath: basin behind, rim in front
      if (!front) {
        rounded_rect(cr, 68, 100, 24, 56, 6);
        fill_outline(cr, hex(0xC9C2B8), pal::brown, 3);
        ellipse(cr, 80, 96, 62, 16);
        fill_outline(cr, hex(0xDAD3C8), pal::brown, 3);
        ellipse(cr, 80, 94, 52, 10);
        fill_with(cr, pal::sky);
      } else {
        // A crescent along the basin's near edge: down across, a short step, and back. It covers
        // the lower part of a bird standing in the water, which is painted in the back layer.
        cairo_move_to(cr, 18, 96);
        cairo_curve_to(cr, 30, 124, 130, 124, 142, 96);
        cairo_line_to(cr, 142, 102);
        cairo_curve_to(cr, 130, 132, 30, 132, 18, 102);
        cairo_close_path(cr);
        fill_outline(cr, c, pal::brown, 3);
      }
      break;
    case 3:  // flower pot with a bloom
      if (!front) {
        set(cr, pal::leaf);
        cairo_set_line_width(cr, 5);
        cairo_move_to(cr, 80, 110);
        cairo_line_to(cr, 80, 40);
        cairo_stroke(cr);
        for (int i = 0; i < 6; ++i) {
          // Six petals, 60 degrees apart on a circle of 14 pixels. The golden centre comes after
          // them and covers the ends where they meet.
          double a = i * kPi / 3;
          ellipse(cr, 80 + 14 * std::cos(a), 36 + 14 * std::sin(a), 10, 10);
          fill_outline(cr, c, pal::brown, 2);
        }
        ellipse(cr, 80, 36, 8, 8);
        fill_outline(cr, pal::gold, pal::brown, 2);
      } else {
        // The pot belongs to the front layer and hides the foot of the stem, which ends at row 110
        // behind the rim.
        polygon(cr, {{44, 104}, {116, 104}, {106, 156}, {54, 156}});
        fill_outline(cr, hex(0xD9834F), pal::brown, 3);
        rounded_rect(cr, 38, 96, 84, 14, 4);
        fill_outline(cr, hex(0xE89A63), pal::brown, 3);
      }
      break;
    case 4:  // ball
      if (!front) {
        // The back layer holds nothing but a soft shadow on the ground. It does not move with the
        // ball, which sinks by half the sway, 1.5 pixels.
        ellipse(cr, 80, 150, 40, 7);
        fill_with(cr, pal::brown, 0.25);
      } else {
        ellipse(cr, 80, 124 + sway * 0.5, 32, 30);
        fill_outline(cr, c, pal::brown, 3);
        cairo_set_line_width(cr, 6);
        set(cr, pal::white);
        // A highlight on the upper left: angles grow clockwise here because y points down, so 1.1
        // to 1.6 pi runs from the left side over the top. It uses the ball's own centre, sway
        // included, to stay in place on it.
        cairo_arc(cr, 80, 124 + sway * 0.5, 22, kPi * 1.1, kPi * 1.6);
        cairo_stroke(cr);
      }
      break;
    // Reached by kind 5, the last remainder of id % kToyKinds.
    default:  // little house
      if (!front) {
        rounded_rect(cr, 40, 60, 80, 96, 6);
        fill_outline(cr, c, pal::brown, 3);
        ellipse(cr, 80, 96, 14, 14);
        fill_with(cr, pal::brown);
      } else {
        polygon(cr, {{28, 66}, {80, 22}, {132, 66}});
        fill_outline(cr, darker(c, 0.25), pal::brown, 3);
        rounded_rect(cr, 56, 120 + sway, 48, 8, 4);
        fill_outline(cr, pal::wood, pal::brown, 2);
      }
      break;
  }
}

// ---- hats: 80 by 70, origin at the brim's centre (60 down) ----
constexpr int kHatW = 80, kHatH = 70;
// How many kinds a bare id can choose from, which is fewer than kHatFamilies lists. Raising it
// would change the look of hats already named by id.
constexpr int kHatKinds = 8;

// The hat kinds by family word, in the order of the painter's cases.
const char* const kHatFamilies[] = {"tophat", "cone",   "beanie", "crown", "bow",  "cap",    "flowers", "glasses",
                                    "brim",   "scarf",  "band",   "ears",  "helmet", "beret", "doll",   "feather",
                                    "wings",  "star",   "umbrella", "board", "slice", "shell",
                                    "wedge",  "peel",
                                    "headphones", "muffs", "shades", "heartglasses", "mask", "monocle", "goggles",
                                    "nose", "pearls", "boa", "halo", "horn", "antlers", "antennae", "horns",
                                    "viking", "catears", "propeller", "toque", "fin", "bellcollar", "tricorn",
                                    "bowler", "fez", "ghost", "rainbowwig", "mane", "rainbowhat",
                                    "pumpkin", "hearthat", "leprechaun", "frog", "ladybird", "cupcake", "cowboy",
                                    "pineapple", "teacup", "icecream", "carrot", "sailor", "fruit", "santa",
                                    "witch", "nurse", "police", "firehelmet", "sushi", "toast", "headlamp",
                                    "eggshell"};
// Taken from the table's size, so a word added to the table is counted without further edits.
constexpr int kHatFamilyCount = sizeof kHatFamilies / sizeof kHatFamilies[0];

// The result is the word's place in the table, and the first eight places are the case numbers in
// paint_hat_shape. Those words must keep their order; the later ones are matched by word again.
// Unknown words give -1, which the painters would read as "choose by id", so parse_hat refuses
// them first.
int hat_kind_of(std::string_view family) {
  for (int k = 0; k < kHatFamilyCount; ++k)
    if (family == kHatFamilies[k]) return k;
  return -1;
}

// Declared ahead of its body because paint_hat_shape passes the later kinds on to it. Here `named`
// is a mere flag, and the colour itself is already in `c`.
void paint_more_hats(cairo_t* cr, int kind, Rgb c, bool front, bool named);

// `named`: the colour the hat's name gives, which then colours the whole hat.
void paint_hat_shape(cairo_t* cr, int id, bool front, int frame, int kind, const Rgb* named) {
  // The colour must be worked out the same way as in paint_hat, which compares emblems with it.
  // Without a colour in the name, `dark` is a fixed near-black used for the top hat's body and the
  // glasses' rims.
  const Rgb c = named ? *named : item_colour(id + 2);
  const Rgb dark = named ? *named : hex(0x3B3142);
  // A bare id cycles through the first eight kinds: id 8 is a top hat, id 9 a cone, id 15 round
  // glasses.
  if (kind < 0) kind = id % kHatKinds;
  cairo_save(cr);
  // Frame 1 tilts the hat back, frame 2 forward (pecking).
  double tilt = frame == 1 ? 0.12 : frame == 2 ? -0.18 : 0;
  // Turns the hat about (40, 60), the middle of the brim and the sprite's origin, so it rocks on
  // the head instead of sliding off it. The later kinds are painted inside the same save and
  // restore and so tilt as well.
  cairo_translate(cr, 40, 60);
  cairo_rotate(cr, tilt);
  cairo_translate(cr, -40, -60);
  switch (kind) {
    case 0:  // top hat: back is the far brim
      if (!front) {
        ellipse(cr, 40, 58, 30, 6);
        fill_outline(cr, darker(c, 0.5), pal::brown, 2);
      } else {
        rounded_rect(cr, 24, 18, 32, 40, 3);
        fill_outline(cr, dark, pal::brown, 2.5);
        rounded_rect(cr, 24, 44, 32, 8, 1);
        // On a hat whose name gives its colour the body already has colour c, so the band is
        // darkened to stay visible; otherwise the band carries c on a dark body.
        fill_with(cr, named ? darker(c, 0.3) : c);
        rounded_rect(cr, 12, 56, 56, 6, 3);
        fill_outline(cr, dark, pal::brown, 2.5);
      }
      break;
    case 1:  // party cone
      // Hats with no far side paint nothing for the back layer, and their back sprite stays empty.
      // The name is still valid, so both layers can be asked for without special cases.
      if (front) {
        polygon(cr, {{22, 60}, {40, 10}, {58, 60}});
        fill_outline(cr, c, pal::brown, 2.5);
        for (int i = 0; i < 3; ++i) {
          // The dots climb to the right, at (34, 50), (40, 38) and (46, 26).
          ellipse(cr, 34 + i * 6, 50 - i * 12, 3, 3);
          fill_with(cr, pal::white);
        }
        ellipse(cr, 40, 10, 6, 6);
        fill_outline(cr, pal::gold, pal::brown, 2);
      }
      break;
    case 2:  // beanie with a pompom: back is its lower rim
      if (!front) {
        ellipse(cr, 40, 56, 26, 6);
        fill_outline(cr, darker(c, 0.3), pal::brown, 2);
      } else {
        // From pi to 2 pi is the upper half of the circle, as y grows downward; closing the path
        // draws the flat lower edge. The other domed hats are built in the same way.
        cairo_arc(cr, 40, 56, 24, kPi, 2 * kPi);
        cairo_close_path(cr);
        fill_outline(cr, c, pal::brown, 2.5);
        rounded_rect(cr, 14, 50, 52, 10, 5);
        fill_outline(cr, lighter(c, 0.4), pal::brown, 2.5);
        ellipse(cr, 40, 28, 7, 7);
        fill_outline(cr, pal::white, pal::brown, 2);
      }
      break;
    case 3:  // crown
      if (front) {
        polygon(cr, {{16, 60}, {16, 30}, {28, 44}, {40, 24}, {52, 44}, {64, 30}, {64, 60}});
        // An unnamed crown is gold with a jewel in c. A named one is c all over, so its jewel is a
        // lighter shade to stand out.
        fill_outline(cr, named ? c : pal::gold, pal::brown, 2.5);
        ellipse(cr, 40, 50, 4, 4);
        fill_with(cr, named ? lighter(c, 0.5) : c);
      }
      break;
    case 4:  // bow: its ribbon tails hang behind
      if (!front) {
        for (double side : {-1.0, 1.0}) {
          // The factor `side` mirrors the tail about x = 40, the middle of the box. The paired
          // parts of the hats below use the same trick.
          polygon(cr, {{40, 52}, {40 + side * 12, 68}, {40 + side * 4, 66}});
          fill_outline(cr, darker(c, 0.2), pal::brown, 2);
        }
      } else {
        // Both loops start and end at the knot's place, (40, 50), and make a single outline. The
        // knot is painted last and covers the point where they meet.
        cairo_move_to(cr, 40, 50);
        cairo_curve_to(cr, 22, 30, 10, 40, 14, 58);
        cairo_curve_to(cr, 20, 64, 32, 58, 40, 50);
        cairo_curve_to(cr, 58, 30, 70, 40, 66, 58);
        cairo_curve_to(cr, 60, 64, 48, 58, 40, 50);
        fill_outline(cr, c, pal::brown, 2.5);
        ellipse(cr, 40, 51, 6, 6);
        fill_outline(cr, darker(c, 0.2), pal::brown, 2);
      }
      break;
    case 5:  // cap: back is the cap's far side, front the peak
      if (!front) {
        // The far side has radius 22 against 20 in front, so a thin darker edge shows round the
        // cap when both layers are in place.
        cairo_arc(cr, 42, 58, 22, kPi, 2 * kPi);
        cairo_close_path(cr);
        fill_outline(cr, darker(c, 0.2), pal::brown, 2);
      } else {
        cairo_arc(cr, 42, 58, 20, kPi, 2 * kPi);
        cairo_close_path(cr);
        fill_outline(cr, c, pal::brown, 2.5);
        ellipse(cr, 20, 58, 18, 5);
        fill_outline(cr, darker(c, 0.25), pal::brown, 2.5);
      }
      break;
    case 6:  // flower crown
      if (front) {
        for (int i = 0; i < 5; ++i) {
          // The five flowers follow a low arch: the sine lifts the middle one by 6 pixels and
          // leaves the outer two at row 56.
          double x = 14 + i * 13, y = 56 - std::sin(i * kPi / 4) * 6;
          for (int k = 0; k < 5; ++k) {
            double a = k * 2 * kPi / 5;
            ellipse(cr, x + 4 * std::cos(a), y + 4 * std::sin(a), 3.6, 3.6);
            // Flowers alternate between two colours, pink and white, or c and a lighter c when the
            // name gives a colour.
            fill_with(cr, named ? (i % 2 ? c : lighter(c, 0.3)) : i % 2 ? pal::pink : pal::white);
          }
          ellipse(cr, x, y, 2.4, 2.4);
          fill_with(cr, pal::gold);
        }
      } else {
        set(cr, pal::leaf);
        cairo_set_line_width(cr, 4);
        cairo_move_to(cr, 10, 58);
        cairo_curve_to(cr, 30, 50, 50, 50, 70, 58);
        cairo_stroke(cr);
      }
      break;
    case 7:  // round glasses (worn over the eyes)
      if (front) {
        cairo_set_line_width(cr, named ? 5 : 3);
        set(cr, dark);
        cairo_arc(cr, 28, 52, 9, 0, 2 * kPi);
        cairo_stroke(cr);
        cairo_arc(cr, 52, 52, 9, 0, 2 * kPi);
        cairo_stroke(cr);
        cairo_move_to(cr, 37, 51);
        cairo_line_to(cr, 43, 51);
        cairo_stroke(cr);
        ellipse(cr, 28, 52, 8, 8);
        ellipse(cr, 52, 52, 8, 8);
        // Both lenses are filled in one go at 0.35 opacity, so the bird's eyes show through them.
        fill_with(cr, named ? lighter(c, 0.5) : pal::sky, 0.35);
      }
      break;
    default:
      // Kinds from 8 upward arrive here, with the tilt already applied.
      paint_more_hats(cr, kind, c, front, named != nullptr);
      break;
  }
  cairo_restore(cr);
}

// The pictures a hat's name adds to its front ("Skull Bow", "Moon Crown",
// "Kitty Beanie"): an emblem on the hat, or ears or spikes on its top.
const char* const kHatMotifs[] = {"heart", "star", "moon", "snowflake", "skull", "clover", "flower", "cloud",
                                  "holly", "coin", "kitty", "fox", "bunny", "panda", "dino"};
// Kept in step with the table by its size, as the family count is.
constexpr int kHatMotifCount = sizeof kHatMotifs / sizeof kHatMotifs[0];

// The place in the table matters: paint_hat treats "kitty" and everything after it as ears or
// spikes. A new emblem therefore goes before "kitty", new ears after it. Unknown words give -1,
// the value for no motif.
int hat_motif_of(std::string_view word) {
  for (int m = 0; m < kHatMotifCount; ++m)
    if (word == kHatMotifs[m]) return m;
  return -1;
}

// The box round the painted part of a hat's front, in its 80 by 70 box.
struct HatBox {
  // These values remain when the probe in hat_front_box finds no pixel solid enough to count. The
  // right and bottom edges lie one past the last painted pixel, so r - l is the width.
  double l = 20, t = 30, r = 60, b = 60;
};

// Finds out where a hat's front really has paint by drawing it, untilted, on a small surface of
// its own and looking at the pixels. This lets one motif painter fit all the hats without a table
// of positions, at the cost of painting the shape one extra time.
HatBox hat_front_box(int id, int kind, const Rgb* named) {
  HatBox box;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kHatW, kHatH);
  cairo_t* t = cairo_create(s);
  paint_hat_shape(t, id, true, 0, kind, named);
  cairo_destroy(t);
  // Cairo may hold back drawing, so the surface is flushed before its bytes are read directly.
  cairo_surface_flush(s);
  const unsigned char* px = cairo_image_surface_get_data(s);
  // Rows may be padded, so the next row is found by the stride and not by the width times four.
  const int stride = cairo_image_surface_get_stride(s);
  // Starts inside out: the first counted pixel sets all four edges, and r staying at -1 means that
  // there was none.
  int l = kHatW, top = kHatH, r = -1, b = -1;
  // The alpha is read as the fourth byte of a pixel, which holds for ARGB32 on little-endian
  // machines. Only alpha above 100 counts, which leaves out faint edges and paint at 0.35 opacity
  // (about 89), such as the halo's glow.
  for (int y = 0; y < kHatH; ++y)
    for (int x = 0; x < kHatW; ++x)
      if (px[y * stride + x * 4 + 3] > 100) l = std::min(l, x), r = std::max(r, x), top = std::min(top, y), b = std::max(b, y);
  // The + 1 turns the last painted column and row into outer edges: columns 22 to 57 give l = 22,
  // r = 58 and a width of 36.
  if (r >= l) box = {double(l), double(top), double(r + 1), double(b + 1)};
  // Released after the loop, because `px` points into the surface's own memory.
  cairo_surface_destroy(s);
  return box;
}

// Whether two colours are near enough that one would not show on the other.
bool alike(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.45; }

// The emblem's own colour, or white where the hat is of much that colour already.
Rgb emblem_colour(Rgb own, Rgb hat) { return alike(own, hat) ? pal::white : own; }

// Draws one motif fitted to the measured box. `motif` must be a valid place in kHatMotifs, as it
// is used as an index unchecked. Emblems use the middle (cx, cy) and the size r; ears and spikes
// use the box's top edge and width.
void paint_hat_motif(cairo_t* cr, int motif, const HatBox& box, Rgb hat) {
  const std::string_view m = kHatMotifs[motif];
  const double cx = (box.l + box.r) / 2, w = box.r - box.l, h = box.b - box.t;
  // A little below the middle, since many hats taper towards the top.
  const double cy = box.t + h * 0.55;
  // About a quarter of the shorter side, held between 5 and 9 pixels: a side of 20 gives 4.8 and
  // becomes 5, 36 gives 8.64, and 40 gives 9.6 and becomes 9. A small bow still gets a readable
  // emblem and a big hat is not covered by one.
  const double r = std::clamp(std::min(w, h) * 0.24, 5.0, 9.0);
  const Rgb ink = hex(0x2E2A33);
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (m == "heart") {
    heart(cr, cx, cy, r * 2.2);
    fill_outline(cr, emblem_colour(pal::red, hat), pal::brown, 1.5);
  } else if (m == "star") {
    star(cr, cx, cy, r * 1.15, r * 0.5);
    fill_outline(cr, emblem_colour(pal::gold, hat), pal::brown, 1.5);
  } else if (m == "moon") {
    // The outer arc goes the long way round the left side, and the negative arc returns along a
    // smaller circle moved to the right. What lies between them is the crescent.
    cairo_arc(cr, cx, cy, r, 0.35 * kPi, 1.65 * kPi);
    cairo_arc_negative(cr, cx + r * 0.55, cy - r * 0.1, r * 0.8, 1.45 * kPi, 0.55 * kPi);
    cairo_close_path(cr);
    fill_outline(cr, emblem_colour(hex(0xF5D84A), hat), pal::brown, 1.5);
  } else if (m == "snowflake") {
    // White would vanish on a pale hat, so the flake turns light blue there.
    const Rgb ice = alike(pal::white, hat) ? hex(0x9AD4F0) : pal::white;
    for (int k = 0; k < 3; ++k) {
      // Three lines through the centre, 60 degrees apart, make the six arms.
      const double a = k * kPi / 3;
      // Each line is stroked twice, brown at 4 and then the flake's colour at 2, which leaves a
      // brown edge of one pixel on both sides.
      for (auto [wd, col] : {std::pair{4.0, pal::brown}, {2.0, ice}}) {
        cairo_set_line_width(cr, wd);
        set(cr, col);
        cairo_move_to(cr, cx - r * std::cos(a), cy - r * std::sin(a));
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        cairo_stroke(cr);
      }
    }
  } else if (m == "skull") {
    ellipse(cr, cx, cy - r * 0.15, r * 0.95, r * 0.85);
    fill_outline(cr, pal::white, pal::brown, 1.5);
    rounded_rect(cr, cx - r * 0.5, cy + r * 0.35, r, r * 0.55, 1.5);
    fill_outline(cr, pal::white, pal::brown, 1.5);
    for (double side : {-1.0, 1.0}) {
      ellipse(cr, cx + side * r * 0.4, cy - r * 0.15, r * 0.26, r * 0.3);
      set(cr, ink);
      cairo_fill(cr);
    }
  } else if (m == "clover") {
    const Rgb leaf = emblem_colour(hex(0x3E9A48), hat);
    for (int k = 0; k < 4; ++k) {
      // The quarter turn added at the start puts the four leaves on the diagonals.
      const double a = k * kPi / 2 + kPi / 4;
      ellipse(cr, cx + r * 0.5 * std::cos(a), cy + r * 0.5 * std::sin(a), r * 0.5, r * 0.5);
      fill_outline(cr, leaf, pal::brown, 1.2);
    }
  } else if (m == "flower") {
    const Rgb petal = alike(pal::white, hat) ? hex(0xF7B6CF) : pal::white;
    for (int k = 0; k < 5; ++k) {
      // Starting from minus a quarter turn points the first petal straight up.
      const double a = k * 2 * kPi / 5 - kPi / 2;
      ellipse(cr, cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.45, r * 0.45);
      fill_outline(cr, petal, pal::brown, 1.2);
    }
    ellipse(cr, cx, cy, r * 0.35, r * 0.35);
    fill_outline(cr, pal::gold, pal::brown, 1.2);
  } else if (m == "cloud") {
    // Begins with an empty path, and the new sub-paths keep cairo from drawing a line from the end
    // of one puff to the start of the next.
    cairo_new_path(cr);
    cairo_arc(cr, cx - r * 0.5, cy + r * 0.1, r * 0.45, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + r * 0.05, cy - r * 0.2, r * 0.6, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + r * 0.6, cy + r * 0.15, r * 0.42, 0, 2 * kPi);
    cairo_set_line_width(cr, 3);
    set(cr, pal::brown);
    // The path is stroked first and kept, then filled. The fill covers the inner half of the line
    // and the arcs inside the cloud, so only the outer outline remains.
    cairo_stroke_preserve(cr);
    set(cr, alike(pal::white, hat) ? hex(0xBFE3F5) : pal::white);
    cairo_fill(cr);
  } else if (m == "holly") {
    for (double side : {-1.0, 1.0}) {
      ellipse(cr, cx + side * r * 0.6, cy - r * 0.1, r * 0.7, r * 0.35);
      fill_outline(cr, emblem_colour(hex(0x2F7A3A), hat), pal::brown, 1.2);
    }
    // The berries stay red whatever the hat's colour; the leaves change to white when the hat is
    // close to their green.
    for (auto [dx, dy] : {std::pair{-0.25, 0.25}, {0.25, 0.25}, {0.0, -0.1}}) {
      ellipse(cr, cx + dx * r, cy + dy * r, r * 0.28, r * 0.28);
      fill_outline(cr, pal::red, pal::brown, 1);
    }
  } else if (m == "coin") {
    ellipse(cr, cx, cy, r, r);
    fill_outline(cr, emblem_colour(pal::gold, hat), pal::brown, 1.5);
    ellipse(cr, cx, cy, r * 0.6, r * 0.6);
    cairo_set_line_width(cr, 1.2);
    set(cr, darker(pal::gold, 0.3));
    cairo_stroke(cr);
  } else if (m == "kitty" || m == "fox") {  // two pointed ears on the top
    const Rgb inner = m == "fox" ? pal::white : hex(0xF7B6CF);
    for (double side : {-1.0, 1.0}) {
      // The ears stand a quarter of the hat's width, near enough, from the middle, so they spread
      // with a wide hat. Their feet reach 8 pixels below the top edge, where the hat painted
      // afterwards hides them.
      const double ex = cx + side * w * 0.24;
      cairo_move_to(cr, ex - 8, box.t + 8);
      cairo_line_to(cr, ex + side * 2, box.t - 11);
      cairo_line_to(cr, ex + 8, box.t + 8);
      cairo_close_path(cr);
      fill_outline(cr, hat, pal::brown, 2);
      cairo_move_to(cr, ex - 4, box.t + 5);
      cairo_line_to(cr, ex + side * 1.5, box.t - 5);
      cairo_line_to(cr, ex + 4, box.t + 5);
      cairo_close_path(cr);
      set(cr, inner);
      cairo_fill(cr);
    }
  } else if (m == "bunny") {  // two long ears standing up
    for (double side : {-1.0, 1.0}) {
      const double ex = cx + side * w * 0.16;
      // The lower end of the ear lies 7 pixels below the hat's top edge, so no gap shows between
      // the ear and the hat.
      ellipse(cr, ex + side * 2, box.t - 10, 6, 17);
      fill_outline(cr, hat, pal::brown, 2);
      ellipse(cr, ex + side * 2, box.t - 9, 2.8, 12);
      set(cr, hex(0xF7B6CF));
      cairo_fill(cr);
    }
  } else if (m == "panda") {  // round black ears
    for (double side : {-1.0, 1.0}) {
      ellipse(cr, cx + side * w * 0.3, box.t + 2, 7, 7);
      fill_outline(cr, ink, pal::brown, 2);
    }
  } else if (m == "dino") {  // a row of spikes along the top
    for (int k = -1; k <= 1; ++k) {
      // The outer spikes start 3 pixels lower than the middle one, which follows a rounded top.
      const double sx = cx + k * w * 0.2, base = box.t + 4 + std::abs(k) * 3;
      cairo_move_to(cr, sx - 6, base + 2);
      cairo_line_to(cr, sx, base - 10);
      cairo_line_to(cr, sx + 6, base + 2);
      cairo_close_path(cr);
      // Green spikes, or yellow ones when the hat is itself nearly that green.
      fill_outline(cr, alike(hex(0x6FBF5A), hat) ? hex(0xF2C230) : hex(0x6FBF5A), pal::brown, 1.5);
    }
  }
  cairo_restore(cr);
}

// A hat: its shape, and on its front the picture its name adds (`motif`, -1 for none).
void paint_hat(cairo_t* cr, int id, bool front, int frame, int kind = -1, const Rgb* named = nullptr, int motif = -1) {
  // Settled before anything is measured or painted, so the probe and the painting use the same
  // shape.
  if (kind < 0) kind = id % kHatKinds;
  // The animals' ears and spikes come from the motifs listed after the emblems.
  const bool ears = motif >= hat_motif_of("kitty");
  // The motif belongs to the front layer; the back layer of a hat with a motif is the plain back.
  if (!front || motif < 0) {
    paint_hat_shape(cr, id, front, frame, kind, named);
    return;
  }
  // The box is measured at frame 0. The motif is then drawn in those untilted coordinates under
  // the same turn as the hat, so it stays fixed to the hat in all three frames.
  const HatBox box = hat_front_box(id, kind, named);
  const Rgb c = named ? *named : item_colour(id + 2);
  cairo_save(cr);
  // These angles repeat the ones in paint_hat_shape. If the two ever differ, emblems and ears
  // slide off the hat in frames 1 and 2.
  const double tilt = frame == 1 ? 0.12 : frame == 2 ? -0.18 : 0;
  cairo_translate(cr, 40, 60);
  cairo_rotate(cr, tilt);
  cairo_translate(cr, -40, -60);
  // Ears stand behind the hat's top edge, emblems lie on its front.
  if (ears) paint_hat_motif(cr, motif, box, c);
  // The turn is undone first because paint_hat_shape applies its own; without this the hat would
  // tilt twice.
  cairo_restore(cr);
  paint_hat_shape(cr, id, front, frame, kind, named);
  // Ears are already behind the hat at this point. Emblems go on from here and are painted over
  // the finished shape, with the turn set up again.
  if (ears) return;
  cairo_save(cr);
  cairo_translate(cr, 40, 60);
  cairo_rotate(cr, tilt);
  cairo_translate(cr, -40, -60);
  paint_hat_motif(cr, motif, box, c);
  cairo_restore(cr);
}

// A filled, outlined disc for the hat pictures.
void disc_hat(cairo_t* cr, double x, double y, double r, Rgb fill) {
  ellipse(cr, x, y, r, r);
  fill_outline(cr, fill, pal::brown, 2);
}

// A brim in front of the head, from (x0, y) to (x1, y), gently curved.
void hat_brim(cairo_t* cr, double x0, double x1, double y, Rgb fill) {
  // The path returns to its starting point, so it needs no explicit close. With control points 6
  // below and 4 above y, the middle of the brim reaches 4.5 pixels down and 3 pixels up.
  cairo_move_to(cr, x0, y);
  cairo_curve_to(cr, x0 + 17, y + 6, x1 - 17, y + 6, x1, y);
  cairo_curve_to(cr, x1 - 17, y - 4, x0 + 17, y - 4, x0, y);
  fill_outline(cr, fill, pal::brown, 2.5);
}

// A band over the top of the head in colour c, outlined: the strap of a
// headband or a headlamp.
void head_band(cairo_t* cr, Rgb c, double outline_w, double band_w) {
  // The outline is a wider brown stroke under the coloured one, so `outline_w` has to be the
  // larger: 8 and 5 leave 1.5 pixels of brown on each side.
  cairo_set_line_width(cr, outline_w);
  set(cr, pal::brown);
  // Just short of a half circle over the top of the head, rising from near the left side and
  // ending near the right.
  cairo_arc(cr, 40, 62, 24, kPi * 1.05, kPi * 1.95);
  cairo_stroke(cr);
  cairo_set_line_width(cr, band_w);
  set(cr, c);
  cairo_arc(cr, 40, 62, 24, kPi * 1.05, kPi * 1.95);
  cairo_stroke(cr);
}

// The hats shaped as the thing their name names (a pumpkin, a frog, a cupcake) or
// dressed for their season; false for any other family.
bool paint_theme_hat(cairo_t* cr, std::string_view family, Rgb c, bool front, bool named) {
  const Rgb ink = hex(0x2E2A33);
  if (family == "pumpkin") {  // a ribbed pumpkin with its stalk and a leaf
    // True means that the family was recognised, even when its back layer has nothing to paint.
    // Returning false here would send the name on through the tests in paint_more_hats.
    if (!front) return true;
    ellipse(cr, 40, 44, 28, 18);
    fill_outline(cr, c, pal::brown, 2.5);
    cairo_set_line_width(cr, 2);
    set(cr, darker(c, 0.3));
    // Two narrower ellipses inside the fruit, drawn as lines, look like its ribs.
    for (double rx : {9.0, 19.0}) {
      ellipse(cr, 40, 44, rx, 17);
      cairo_stroke(cr);
    }
    rounded_rect(cr, 37, 18, 6, 10, 2);
    fill_outline(cr, hex(0x4E7A2E), pal::brown, 1.5);
    ellipse(cr, 50, 24, 8, 4);
    fill_outline(cr, pal::leaf, pal::brown, 1.5);
  } else if (family == "hearthat") {  // a plump heart sitting on the head
    if (!front) return true;
    // Several hats here have a natural colour of their own. They use c when the name gives a
    // colour, and otherwise ignore the colour that was picked from the id.
    const Rgb hat = named ? c : pal::red;
    heart(cr, 40, 42, 44);
    fill_outline(cr, hat, pal::brown, 2.5);
    heart(cr, 33, 34, 12);
    set(cr, pal::white, 0.5);
    cairo_fill(cr);
  } else if (family == "leprechaun") {  // a green top hat with a buckled band and a clover
    if (!front) {
      ellipse(cr, 40, 58, 30, 6);
      fill_outline(cr, darker(c, 0.4), pal::brown, 2);
      return true;
    }
    // This hat takes c in both cases, so it is green when the name says so and otherwise has the
    // colour chosen from the id. Band and buckle keep fixed colours, and the clover is a lighter
    // c.
    cairo_move_to(cr, 22, 56);
    cairo_line_to(cr, 26, 16);
    cairo_line_to(cr, 54, 16);
    cairo_line_to(cr, 58, 56);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 2.5);
    rounded_rect(cr, 24, 42, 32, 8, 1);
    set(cr, ink);
    cairo_fill(cr);
    rounded_rect(cr, 35, 41, 10, 10, 1.5);
    fill_outline(cr, pal::gold, pal::brown, 1.5);
    for (int i = 0; i < 4; ++i) {
      const double a = i * kPi / 2 + kPi / 4;
      ellipse(cr, 48 + 3.5 * std::cos(a), 28 + 3.5 * std::sin(a), 3.2, 3.2);
      set(cr, lighter(c, 0.45));
      cairo_fill(cr);
    }
    hat_brim(cr, 10, 70, 57, darker(c, 0.1));
  } else if (family == "frog") {  // a green dome with two bulging eyes and a smile
    if (!front) return true;
    cairo_arc(cr, 40, 58, 24, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 2.5);
    for (double side : {-1.0, 1.0}) {
      // Three discs on top of each other: a bulge in the hat's colour, the white of the eye, then
      // the pupil one pixel lower.
      disc_hat(cr, 40 + side * 13, 34, 9, c);
      disc_hat(cr, 40 + side * 13, 34, 5.5, pal::white);
      ellipse(cr, 40 + side * 13, 35, 2.6, 2.6);
      set(cr, ink);
      cairo_fill(cr);
    }
    cairo_set_line_width(cr, 2);
    set(cr, darker(c, 0.45));
    // The angles 0.2 to 0.8 pi lie in the lower half, since y points down, and so give a smile.
    cairo_arc(cr, 40, 44, 10, 0.2 * kPi, 0.8 * kPi);
    cairo_stroke(cr);
  } else if (family == "ladybird") {  // a red shell with black spots down its parting
    if (!front) return true;
    cairo_arc(cr, 40, 58, 24, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 2.5);
    cairo_set_line_width(cr, 2.5);
    set(cr, ink);
    cairo_move_to(cr, 40, 34);
    cairo_line_to(cr, 40, 58);
    cairo_stroke(cr);
    // Three pairs mirrored about the parting at x = 40.
    const double spots[][2] = {{28, 46}, {52, 46}, {32, 54}, {48, 54}, {33, 39}, {47, 39}};
    for (const auto& p : spots) {
      ellipse(cr, p[0], p[1], 3.4, 3.4);
      set(cr, ink);
      cairo_fill(cr);
    }
    cairo_arc(cr, 40, 36, 8, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_outline(cr, ink, pal::brown, 1.5);
  } else if (family == "cupcake") {  // a pleated case, a swirl of frosting and a cherry
    if (!front) return true;
    // With a named colour the case is a darker shade of the frosting, so the two parts can still
    // be told apart.
    const Rgb frosting = named ? c : pal::pink, wrap = named ? darker(c, 0.2) : hex(0xF6E3B4);
    cairo_move_to(cr, 20, 42);
    cairo_line_to(cr, 60, 42);
    cairo_line_to(cr, 54, 60);
    cairo_line_to(cr, 26, 60);
    cairo_close_path(cr);
    fill_outline(cr, wrap, pal::brown, 2.5);
    cairo_set_line_width(cr, 1.5);
    set(cr, darker(wrap, 0.25));
    for (int i = 1; i < 5; ++i) {
      // The pleats divide the slanting case into five equal parts: its top is 40 wide, giving
      // steps of 8, and its bottom 28 wide, giving steps of 5.6. The lines lean with the sides,
      // and one stroke after the loop draws them all.
      cairo_move_to(cr, 20 + i * 8, 43);
      cairo_line_to(cr, 26 + i * 5.6, 59);
    }
    cairo_stroke(cr);
    // Listed from the widest layer at the bottom to the smallest at the top, so each one overlaps
    // the layer beneath.
    for (auto [x, y, r] : {std::tuple{40.0, 38.0, 20.0}, {40.0, 28.0, 13.0}, {40.0, 20.0, 7.0}}) {
      ellipse(cr, x, y, r, r * 0.55);
      fill_outline(cr, frosting, pal::brown, 2);
    }
    ellipse(cr, 40, 12, 4.5, 4.5);
    fill_outline(cr, pal::red, pal::brown, 1.5);
  } else if (family == "cowboy") {  // a dented crown and a brim curled up at both sides
    const Rgb hat = named ? c : hex(0xB07A45);
    if (!front) {
      ellipse(cr, 40, 54, 34, 7);
      fill_outline(cr, darker(hat, 0.3), pal::brown, 2);
      return true;
    }
    cairo_move_to(cr, 24, 54);
    // The two humps at row 24 with a dip to row 30 between them make the dent in the crown.
    cairo_curve_to(cr, 22, 36, 26, 24, 32, 24);
    cairo_curve_to(cr, 36, 24, 38, 30, 40, 30);
    cairo_curve_to(cr, 42, 30, 44, 24, 48, 24);
    cairo_curve_to(cr, 54, 24, 58, 36, 56, 54);
    cairo_close_path(cr);
    fill_outline(cr, hat, pal::brown, 2.5);
    rounded_rect(cr, 24, 46, 32, 6, 1);
    set(cr, darker(hat, 0.45));
    cairo_fill(cr);
    // The brim's ends are at row 40 while its middle hangs down to about row 55, which makes both
    // sides look curled up. It comes last and covers the foot of the crown.
    cairo_move_to(cr, 2, 40);
    cairo_curve_to(cr, 8, 60, 72, 60, 78, 40);
    cairo_curve_to(cr, 70, 52, 10, 52, 2, 40);
    fill_outline(cr, lighter(hat, 0.1), pal::brown, 2.5);
  } else if (family == "pineapple") {  // a criss-crossed fruit with its spiky leaves
    if (!front) return true;
    const Rgb fruit = named ? c : hex(0xF2C230);
    for (int i = -2; i <= 2; ++i) {
      // The leaves fan out: their feet are 5 pixels apart and their tips 9, and the tips drop by 5
      // for each step from the middle, from (40, 6) to (58, 16).
      cairo_move_to(cr, 40 + i * 5, 30);
      cairo_line_to(cr, 40 + i * 9, 6 + std::abs(i) * 5);
      cairo_line_to(cr, 42 + i * 5, 30);
      cairo_close_path(cr);
      fill_outline(cr, hex(0x4E9A3A), pal::brown, 1.5);
    }
    ellipse(cr, 40, 46, 20, 16);
    fill_outline(cr, fruit, pal::brown, 2.5);
    cairo_save(cr);
    // The clip is one pixel inside the fruit's outline, so the crossing lines do not run over it.
    // The restore below lifts the clip again; without it, whatever is painted next would be cut to
    // this oval.
    ellipse(cr, 40, 46, 19, 15);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1.5);
    set(cr, darker(fruit, 0.35));
    for (int i = -4; i <= 4; ++i) {
      // Each step adds one line leaning each way, 8 pixels from the last. They run well past the
      // fruit and rely on the clip to be trimmed.
      cairo_move_to(cr, 40 + i * 8 - 20, 26);
      cairo_line_to(cr, 40 + i * 8 + 20, 66);
      cairo_move_to(cr, 40 + i * 8 + 20, 26);
      cairo_line_to(cr, 40 + i * 8 - 20, 66);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
  } else if (family == "teacup") {  // a tea cup on its saucer, worn upright
    if (!front) return true;
    ellipse(cr, 40, 58, 30, 5);
    fill_outline(cr, named ? lighter(c, 0.5) : pal::white, pal::brown, 2);
    cairo_set_line_width(cr, 6);
    set(cr, pal::brown);
    // The handle is a half circle on the right side, brown at 6 and then c at 3. It is painted
    // before the cup, which hides its two ends.
    cairo_arc(cr, 58, 42, 7, -kPi / 2, kPi / 2);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 3);
    set(cr, c);
    cairo_arc(cr, 58, 42, 7, -kPi / 2, kPi / 2);
    cairo_stroke(cr);
    cairo_move_to(cr, 20, 30);
    cairo_curve_to(cr, 20, 48, 28, 56, 40, 56);
    cairo_curve_to(cr, 52, 56, 60, 48, 60, 30);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 2.5);
    ellipse(cr, 40, 30, 20, 4);
    fill_outline(cr, hex(0xB06A36), pal::brown, 2);
  } else if (family == "icecream") {  // scoops in a waffle cone, worn point up
    if (!front) return true;
    // The point of the cone is at (40, 30) with the open end down on the head. The scoops come
    // afterwards and cover the point.
    cairo_move_to(cr, 26, 60);
    cairo_line_to(cr, 40, 30);
    cairo_line_to(cr, 54, 60);
    cairo_close_path(cr);
    fill_outline(cr, hex(0xE0A55A), pal::brown, 2.5);
    const Rgb scoops[] = {named ? c : pal::pink, named ? lighter(c, 0.3) : hex(0xF8F1DA)};
    disc_hat(cr, 40, 34, 14, scoops[0]);
    disc_hat(cr, 40, 18, 11, scoops[1]);
    ellipse(cr, 40, 6, 4, 4);
    fill_outline(cr, pal::red, pal::brown, 1.5);
  } else if (family == "carrot") {  // a carrot laid across the head, its greens at the thick end
    if (!front) return true;
    const Rgb root = named ? c : hex(0xF08A2C);
    for (int i = -1; i <= 1; ++i) {
      cairo_move_to(cr, 62, 42);
      // Three stalks leave the same point and end at rows 10, 20 and 30. The root is painted over
      // their lower ends.
      cairo_curve_to(cr, 66, 32 + i * 6, 72, 24 + i * 8, 76, 20 + i * 10);
      cairo_set_line_width(cr, 4);
      set(cr, hex(0x4E9A3A));
      cairo_stroke(cr);
    }
    cairo_move_to(cr, 6, 52);
    cairo_curve_to(cr, 30, 40, 50, 32, 64, 38);
    cairo_curve_to(cr, 70, 44, 66, 54, 56, 56);
    cairo_curve_to(cr, 40, 58, 24, 56, 6, 52);
    cairo_close_path(cr);
    fill_outline(cr, root, pal::brown, 2.5);
    cairo_set_line_width(cr, 1.5);
    set(cr, darker(root, 0.3));
    for (double x : {24.0, 38.0, 50.0}) {
      // The marks follow the root's slope, rising by 0.2 pixels for each pixel to the right: row
      // 47 at x = 24, about 44 at x = 38, about 42 at x = 50.
      cairo_move_to(cr, x, 47 - (x - 24) * 0.2);
      cairo_line_to(cr, x + 4, 50 - (x - 24) * 0.2);
    }
    cairo_stroke(cr);
  } else if (family == "sailor") {  // a white sailor's cap with a turned-up brim and a ribbon
    if (!front) return true;
    const Rgb cap = named ? c : pal::white;
    cairo_move_to(cr, 24, 56);
    cairo_curve_to(cr, 24, 30, 56, 30, 56, 56);
    cairo_close_path(cr);
    fill_outline(cr, cap, pal::brown, 2.5);
    rounded_rect(cr, 14, 44, 52, 14, 6);
    fill_outline(cr, lighter(cap, 0.1), pal::brown, 2.5);
    // The ribbon keeps its blue even when the name colours the cap, which leaves it visible on
    // most caps.
    rounded_rect(cr, 22, 48, 36, 5, 2);
    set(cr, hex(0x2F5E9E));
    cairo_fill(cr);
  } else if (family == "fruit") {  // a brimmed hat heaped with an apple, grapes and a banana
    const Rgb hat = named ? c : hex(0xE8C77A);
    if (!front) {
      ellipse(cr, 40, 56, 34, 7);
      fill_outline(cr, darker(hat, 0.3), pal::brown, 2);
      return true;
    }
    cairo_arc(cr, 40, 56, 16, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_outline(cr, hat, pal::brown, 2.5);
    // The grapes, the apple and the banana keep their colours whatever the name says; c goes to
    // the straw alone. The near brim is painted after the fruit and closes the heap at the bottom.
    for (auto [x, y] : {std::pair{46.0, 30.0}, {52.0, 34.0}, {46.0, 38.0}, {52.0, 26.0}, {58.0, 30.0}})
      disc_hat(cr, x, y, 4.5, hex(0x8A4FB8));
    disc_hat(cr, 30, 34, 9, pal::red);
    cairo_move_to(cr, 24, 24);
    cairo_curve_to(cr, 30, 12, 48, 12, 56, 18);
    cairo_curve_to(cr, 46, 18, 32, 20, 24, 24);
    fill_outline(cr, hex(0xF5D84A), pal::brown, 1.5);
    hat_brim(cr, 4, 76, 57, lighter(hat, 0.1));
  } else if (family == "santa") {  // a floppy red hat with a white fur trim and pompom
    if (!front) return true;
    const Rgb hat = named ? c : hex(0xD83A3A);
    cairo_move_to(cr, 18, 54);
    // The outline rises from the left, falls over to the right and comes back underneath itself,
    // which makes the floppy tip. The pompom sits at the end of that tip, near (62, 44).
    cairo_curve_to(cr, 22, 20, 48, 10, 66, 22);
    cairo_curve_to(cr, 70, 30, 66, 38, 62, 42);
    cairo_curve_to(cr, 60, 30, 54, 26, 50, 28);
    cairo_curve_to(cr, 58, 36, 62, 46, 62, 54);
    cairo_close_path(cr);
    fill_outline(cr, hat, pal::brown, 2.5);
    disc_hat(cr, 62, 44, 7, pal::white);
    // The fur trim comes last, so it covers the hat's lower edge. Trim and pompom stay white on a
    // hat with a named colour.
    rounded_rect(cr, 14, 50, 52, 12, 6);
    fill_outline(cr, pal::white, pal::brown, 2.5);
  } else if (family == "witch") {  // a tall crooked point over a wide brim, with a buckled band
    const Rgb hat = named ? c : hex(0x3B2E4A);
    if (!front) {
      ellipse(cr, 40, 56, 36, 7);
      fill_outline(cr, darker(hat, 0.3), pal::brown, 2);
      return true;
    }
    cairo_move_to(cr, 22, 56);
    // The sides curve inward to a tip at row 4, and the small hook to (56, 14) bends the point to
    // the right.
    cairo_curve_to(cr, 30, 40, 36, 24, 44, 4);
    cairo_curve_to(cr, 48, 14, 52, 12, 56, 14);
    cairo_curve_to(cr, 50, 24, 54, 40, 58, 56);
    cairo_close_path(cr);
    fill_outline(cr, hat, pal::brown, 2.5);
    rounded_rect(cr, 24, 46, 33, 6, 1);
    set(cr, hex(0x8A4FB8));
    cairo_fill(cr);
    rounded_rect(cr, 36, 45, 8, 8, 1.5);
    fill_outline(cr, pal::gold, pal::brown, 1.5);
    hat_brim(cr, 2, 78, 57, lighter(hat, 0.1));
  } else if (family == "nurse") {  // a folded white cap with a red cross on its front
    const Rgb cap = named ? c : hex(0xFBFAF7);
    if (!front) {
      // The back layer is the upper fold. It reaches up to row 30, above the front panel's top at
      // row 36, so it shows over it.
      polygon(cr, {{20, 40}, {60, 40}, {56, 30}, {24, 30}});
      fill_outline(cr, darker(cap, 0.12), pal::brown, 2);
      return true;
    }
    polygon(cr, {{12, 60}, {68, 60}, {62, 36}, {18, 36}});
    fill_outline(cr, cap, pal::brown, 2.5);
    cairo_move_to(cr, 14, 52);
    cairo_line_to(cr, 66, 52);
    stroke_with(cr, darker(cap, 0.2), 2);
    rounded_rect(cr, 36, 38, 8, 20, 1);
    // Two bars make the cross. On a cap with a named colour it is a much darker shade of that
    // colour instead of red.
    fill_with(cr, named ? darker(c, 0.4) : hex(0xD8322E));
    rounded_rect(cr, 30, 44, 20, 8, 1);
    fill_with(cr, named ? darker(c, 0.4) : hex(0xD8322E));
  } else if (family == "police") {  // a peaked cap: a wide flat top, a dark band, a badge and a black peak
    const Rgb cap = named ? c : hex(0x2F4A86);
    if (!front) {
      ellipse(cr, 40, 30, 32, 8);
      fill_outline(cr, darker(cap, 0.3), pal::brown, 2);
      return true;
    }
    cairo_move_to(cr, 20, 58);
    // The crown widens upward, from 40 pixels at the band to 62 at the top, as a peaked cap does.
    // The back layer's oval closes the top behind it.
    cairo_line_to(cr, 9, 32);
    cairo_curve_to(cr, 24, 38, 56, 38, 71, 32);
    cairo_line_to(cr, 60, 58);
    cairo_close_path(cr);
    fill_outline(cr, cap, pal::brown, 2.5);
    rounded_rect(cr, 19, 47, 42, 9, 2);
    fill_outline(cr, hex(0x23232B), pal::brown, 2);
    star(cr, 40, 42, 7, 3.2, 6);
    fill_outline(cr, pal::gold, pal::brown, 1.5);
    cairo_move_to(cr, 16, 56);
    // The lower edge curves further down than the upper one, which gives the peak its crescent
    // shape. The peak and the band stay dark on caps of any colour.
    cairo_curve_to(cr, 26, 64, 54, 64, 64, 56);
    cairo_curve_to(cr, 54, 59, 26, 59, 16, 56);
    fill_outline(cr, hex(0x23232B), pal::brown, 2);
  } else if (family == "firehelmet") {  // a red helmet with a ridged comb, a long back brim and a front shield
    const Rgb hat = named ? c : hex(0xD8322E);
    if (!front) {
      // The far brim runs nearly the full width of the box, much wider than the dome, so it shows
      // on both sides of the head.
      cairo_move_to(cr, 2, 58);
      cairo_curve_to(cr, 10, 52, 70, 52, 78, 60);
      cairo_curve_to(cr, 60, 66, 20, 64, 2, 58);
      fill_outline(cr, darker(hat, 0.25), pal::brown, 2);
      return true;
    }
    cairo_arc(cr, 40, 56, 24, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_outline(cr, hat, pal::brown, 2.5);
    rounded_rect(cr, 35, 28, 10, 30, 4);
    fill_outline(cr, lighter(hat, 0.2), pal::brown, 1.5);
    polygon(cr, {{31, 36}, {49, 36}, {49, 48}, {40, 54}, {31, 48}});
    fill_outline(cr, pal::gold, pal::brown, 1.5);
    hat_brim(cr, 8, 72, 57, darker(hat, 0.1));
  } else if (family == "sushi") {  // a maki roll: rice in its seaweed wrap, the filling on top
    if (!front) return true;
    rounded_rect(cr, 16, 30, 48, 30, 4);
    fill_outline(cr, hex(0x23402E), pal::brown, 2.5);
    ellipse(cr, 40, 30, 24, 8);
    // The top is stacked from the outside in: seaweed, rice, then the filling off to one side. A
    // colour in the name reaches the filling alone; the seaweed and rice stay as they are.
    fill_outline(cr, hex(0x23402E), pal::brown, 2);
    ellipse(cr, 40, 30, 20, 6);
    fill_with(cr, pal::white);
    ellipse(cr, 38, 30, 8, 3.5);
    fill_with(cr, named ? c : hex(0xF07A55));
    ellipse(cr, 48, 30, 3.5, 2);
    fill_with(cr, hex(0x7FC46A));
    rounded_rect(cr, 16, 40, 48, 5, 1);
    fill_with(cr, lighter(hex(0x23402E), 0.15));
  } else if (family == "toast") {  // a slice of toast standing on the head, a pat of butter melting on it
    if (!front) return true;
    const Rgb crust = named ? darker(c, 0.2) : hex(0xB9773A), bread = named ? c : hex(0xEDC27A);
    // Traces the slice's outline, drawn in by `in` pixels at the sides and top, and leaves the
    // path for the caller to fill. Called with 0 for the crust and with 5 for the bread, so an
    // even border of crust remains: the left edge moves from 16 to 21 and the right one from 64 to
    // 59.
    auto slice = [&](double in) {
      cairo_move_to(cr, 16 + in, 60 - in * 0.3);
      cairo_line_to(cr, 16 + in, 32);
      cairo_curve_to(cr, 6 + in * 1.6, 20 + in * 0.4, 18, 6 + in, 40, 8 + in);
      cairo_curve_to(cr, 62, 6 + in, 74 - in * 1.6, 20 + in * 0.4, 64 - in, 32);
      cairo_line_to(cr, 64 - in, 60 - in * 0.3);
      cairo_close_path(cr);
    };
    slice(0);
    fill_outline(cr, crust, pal::brown, 2.5);
    slice(5);
    fill_with(cr, bread);
    rounded_rect(cr, 32, 24, 16, 11, 2);
    fill_outline(cr, hex(0xFCE9A0), pal::brown, 1.5);
  } else if (family == "headlamp") {  // a strap round the head with a lamp on its front, shining
    if (!front) return true;
    head_band(cr, c, 8, 5);
    rounded_rect(cr, 28, 28, 24, 18, 5);
    fill_outline(cr, hex(0x5A5560), pal::brown, 2);
    ellipse(cr, 40, 37, 7, 7);
    fill_outline(cr, hex(0xFFF3A8), pal::brown, 1.5);
    cairo_set_line_width(cr, 2);
    set(cr, hex(0xF5D84A));
    for (int i = 0; i < 5; ++i) {
      // Five rays over the upper half, at 1.1, 1.3, 1.5, 1.7 and 1.9 pi. They begin 12 pixels from
      // the lamp's centre, clear of its radius of 7, and are stroked together after the loop.
      const double a = kPi * (1.1 + i * 0.2);
      cairo_move_to(cr, 40 + 12 * std::cos(a), 37 + 12 * std::sin(a));
      cairo_line_to(cr, 40 + 19 * std::cos(a), 37 + 19 * std::sin(a));
    }
    cairo_stroke(cr);
  } else if (family == "eggshell") {  // the top half of an egg, its broken edge jagged, worn like a cap
    if (!front) return true;
    const Rgb shell = named ? c : hex(0xF6EEDC);
    cairo_move_to(cr, 15, 58);
    const double teeth[] = {52, 60, 51, 59, 50, 60, 52, 59, 51};
    // The teeth stand 5 pixels apart, from x = 20 to 60, and alternate between high and low
    // values. The two ends at x = 15 and 65 are added separately, so a change to the number of
    // teeth has to change the 9 and the 10 as well.
    for (int i = 0; i < 9; ++i) cairo_line_to(cr, 15 + (i + 1) * 50.0 / 10, teeth[i]);
    cairo_line_to(cr, 65, 58);
    cairo_curve_to(cr, 66, 30, 54, 10, 40, 10);
    cairo_curve_to(cr, 26, 10, 14, 30, 15, 58);
    cairo_close_path(cr);
    fill_outline(cr, shell, pal::brown, 2.5);
    for (auto [x, y] : {std::pair{30.0, 26.0}, {48.0, 22.0}, {40.0, 38.0}, {26.0, 44.0}, {54.0, 42.0}})
    {
      ellipse(cr, x, y, 1.8, 1.4);
      fill_with(cr, darker(shell, 0.3));
    }
  } else {
    // Nothing has been drawn by this point, so the caller can safely go on to its own families.
    return false;
  }
  return true;
}

// The hats beyond the first eight kinds, in the 80 by 70 box with the brim's centre at (40, 60).
void paint_more_hats(cairo_t* cr, int kind, Rgb c, bool front, bool named) {
  // A kind outside the table becomes an empty word, which matches no branch, so nothing is
  // painted. The kinds below eight are handled by paint_hat_shape and do not come here through it.
  const std::string_view family = kind >= 0 && kind < kHatFamilyCount ? kHatFamilies[kind] : "";
  // The themed hats get the first try. A family word must therefore be handled in one of the two
  // functions, not in both.
  if (paint_theme_hat(cr, family, c, front, named)) return;
  if (family == "brim") {  // a brimmed hat: the far brim behind, crown and near brim in front
    if (!front) {
      ellipse(cr, 40, 56, 36, 7);
      fill_outline(cr, darker(c, 0.3), pal::brown, 2);
      return;
    }
    cairo_arc(cr, 40, 56, 18, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 2.5);
    rounded_rect(cr, 22, 48, 36, 6, 2);
    fill_with(cr, darker(c, 0.35));
    // The near brim is painted after the crown and its band, and hides the line where the crown
    // ends. The rainbow hat uses the same brim.
    cairo_move_to(cr, 3, 58);
    cairo_curve_to(cr, 20, 64, 60, 64, 77, 58);
    cairo_curve_to(cr, 60, 54, 20, 54, 3, 58);
    fill_outline(cr, lighter(c, 0.1), pal::brown, 2.5);
  } else if (family == "scarf") {  // wrapped round the neck, its end hanging
    if (!front) return;
    rounded_rect(cr, 10, 50, 60, 14, 7);
    fill_outline(cr, c, pal::brown, 2.5);
    // The hanging end comes after the wrap and reaches row 70, the last row of the box.
    rounded_rect(cr, 44, 56, 12, 14, 4);
    fill_outline(cr, darker(c, 0.15), pal::brown, 2);
  } else if (family == "band") {  // a headband with a jewel
    if (!front) return;
    head_band(cr, c, 7, 4);
    star(cr, 40, 38, 8, 4);
    fill_outline(cr, pal::gold, pal::brown, 1.5);
  } else if (family == "ears") {  // two ears on a band
    if (!front) return;
    for (double side : {-1.0, 1.0}) {
      // The whole ear is written as distances from x = 40 times `side`, so one set of numbers
      // gives both ears. The band painted afterwards covers their feet.
      cairo_move_to(cr, 40 + side * 10, 56);
      cairo_curve_to(cr, 40 + side * 8, 20, 40 + side * 22, 10, 40 + side * 24, 20);
      cairo_curve_to(cr, 40 + side * 26, 34, 40 + side * 22, 48, 40 + side * 20, 56);
      cairo_close_path(cr);
      fill_outline(cr, c, pal::brown, 2.5);
    }
    rounded_rect(cr, 14, 54, 52, 6, 3);
    fill_outline(cr, darker(c, 0.3), pal::brown, 2);
  } else if (family == "helmet") {  // a hard shell with a rim
    if (!front) return;
    cairo_arc(cr, 40, 58, 25, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 2.5);
    rounded_rect(cr, 10, 54, 60, 8, 4);
    fill_outline(cr, darker(c, 0.2), pal::brown, 2.5);
    rounded_rect(cr, 36, 34, 8, 22, 3);
    fill_with(cr, lighter(c, 0.4));
  } else if (family == "beret") {  // a soft flat cap leaning to one side
    if (!front) return;
    ellipse(cr, 44, 50, 28, 11);
    fill_outline(cr, c, pal::brown, 2.5);
    ellipse(cr, 48, 39, 3, 3);
    fill_outline(cr, darker(c, 0.3), pal::brown, 1.5);
  } else if (family == "doll") {  // a little plush bird sitting on the head
    if (!front) return;
    ellipse(cr, 40, 44, 18, 16);
    fill_outline(cr, named ? c : pal::white, pal::brown, 2.5);
    ellipse(cr, 34, 40, 2.5, 2.5);
    fill_with(cr, pal::brown);
    polygon(cr, {{22, 44}, {14, 46}, {22, 49}});
    fill_outline(cr, pal::gold, pal::brown, 1.5);
  } else if (family == "feather") {  // feathers standing up from a band
    if (!front) return;
    // The feathers lean outward by 0.3 radians to each side. The middle one has the full colour
    // and the outer two are lighter.
    for (int i = -1; i <= 1; ++i) feather(cr, 40 + i * 12, 32, 40, i * 0.3, i == 0 ? c : lighter(c, 0.3));
    rounded_rect(cr, 18, 52, 44, 8, 4);
    fill_outline(cr, darker(c, 0.3), pal::brown, 2);
  } else if (family == "wings") {  // a pair of small wings
    if (!front) return;
    for (double side : {-1.0, 1.0}) {
      cairo_move_to(cr, 40 + side * 6, 54);
      cairo_curve_to(cr, 40 + side * 20, 20, 40 + side * 36, 24, 40 + side * 38, 34);
      // The lower edge returns to the root two pixels below the start, so the wing is narrow near
      // the head and widest near its tip.
      cairo_curve_to(cr, 40 + side * 30, 40, 40 + side * 24, 50, 40 + side * 6, 56);
      cairo_close_path(cr);
      fill_outline(cr, c, pal::brown, 2.5);
    }
  } else if (family == "star") {
    if (!front) return;
    star(cr, 40, 40, 22, 10);
    fill_outline(cr, c, pal::brown, 2.5);
  } else if (family == "umbrella") {  // a tiny parasol on a stick
    if (!front) return;
    cairo_set_line_width(cr, 3);
    set(cr, pal::brown);
    cairo_move_to(cr, 40, 26);
    cairo_line_to(cr, 40, 60);
    cairo_stroke(cr);
    cairo_move_to(cr, 14, 30);
    cairo_curve_to(cr, 16, 6, 64, 6, 66, 30);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 2.5);
  } else if (family == "board") {  // a mortarboard with its tassel
    if (!front) return;
    // Dark unless the name gives a colour; the tassel stays gold in both cases.
    const Rgb board = named ? c : hex(0x3B3142);
    rounded_rect(cr, 24, 44, 32, 16, 3);
    fill_outline(cr, board, pal::brown, 2);
    polygon(cr, {{6, 42}, {40, 30}, {74, 42}, {40, 52}});
    fill_outline(cr, board, pal::brown, 2);
    cairo_set_line_width(cr, 2.5);
    set(cr, pal::gold);
    // From the middle of the board over its right edge and straight down, as a cord would hang.
    polyline(cr, {{40, 40}, {62, 46}, {62, 58}});
    cairo_stroke(cr);
  } else if (family == "slice") {  // a slice of fruit worn like a cap
    if (!front) return;
    cairo_arc(cr, 40, 58, 24, kPi, 2 * kPi);
    cairo_close_path(cr);
    // The rind is simply the outline, 5 pixels wide in c, around flesh of a much lighter c.
    fill_outline(cr, lighter(c, 0.55), c, 5);
    for (int i = 0; i < 5; ++i) {
      ellipse(cr, 24 + i * 8, 50 - (i % 2) * 6, 2, 3);
      fill_with(cr, pal::brown);
    }
  } else if (family == "shell") {  // a dome worn on the head (shell, lid, bun, wig)
    if (!front) return;
    cairo_arc(cr, 40, 58, 22, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 2.5);
    cairo_set_line_width(cr, 2.5);
    set(cr, darker(c, 0.3));
    // A sweep of 1.6 pi is four fifths of a circle, left open so that it reads as a curl.
    cairo_arc(cr, 40, 52, 10, kPi, 2.6 * kPi);
    cairo_stroke(cr);
  } else if (family == "wedge") {  // a wedge of cheese with its holes, worn point up
    if (!front) return;
    // The whole wedge is painted first, then its upper face in a lighter shade over it, which
    // gives the block its depth.
    polygon(cr, {{8, 60}, {72, 60}, {72, 42}, {22, 14}});
    fill_outline(cr, c, pal::brown, 2.5);
    polygon(cr, {{22, 14}, {72, 42}, {62, 44}, {18, 20}});
    fill_with(cr, lighter(c, 0.35));
    // Each hole is x, y and radius; the height is 0.85 of the width, so the holes look slightly
    // flattened.
    const double holes[][3] = {{30, 48, 4.5}, {50, 52, 3.5}, {60, 50, 2.5}, {38, 36, 3}, {24, 54, 2.5}};
    for (const auto& h : holes) {
      ellipse(cr, h[0], h[1], h[2], h[2] * 0.85);
      fill_with(cr, darker(c, 0.25));
    }
  } else if (family == "peel") {  // a banana peel, its flaps hanging round the head
    if (!front) {
      // The far flap shows the pale inside of the peel, so it keeps a fixed colour and does not
      // use c.
      cairo_move_to(cr, 30, 58);
      cairo_curve_to(cr, 36, 40, 44, 40, 50, 58);
      cairo_close_path(cr);
      fill_outline(cr, hex(0xFFF3C4), pal::brown, 2);
      return;
    }
    for (double side : {-1.0, 1.0}) {
      cairo_move_to(cr, 40 + side * 4, 40);
      cairo_curve_to(cr, 40 + side * 20, 40, 40 + side * 34, 52, 40 + side * 36, 68);
      cairo_curve_to(cr, 40 + side * 30, 66, 40 + side * 22, 58, 40 + side * 10, 56);
      cairo_close_path(cr);
      fill_outline(cr, c, pal::brown, 2.5);
    }
    // The middle of the peel follows the two side flaps and covers their upper ends, and the stalk
    // then covers its tip.
    cairo_move_to(cr, 30, 58);
    cairo_curve_to(cr, 30, 36, 34, 18, 40, 10);
    cairo_curve_to(cr, 46, 18, 50, 36, 50, 58);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 2.5);
    rounded_rect(cr, 37, 4, 6, 8, 2);
    fill_outline(cr, hex(0x6B4A2A), pal::brown, 1.5);
  } else if (family == "headphones") {  // a band over the head, a cup on each side
    if (!front) return;
    // The same arc is stroked at 7 in brown and at 4 in colour, which leaves an outline of 1.5
    // pixels on each side.
    cairo_set_line_width(cr, 7);
    set(cr, pal::brown);
    cairo_arc(cr, 40, 58, 26, kPi, 2 * kPi);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    set(cr, named ? c : hex(0x4A4F5C));
    cairo_arc(cr, 40, 58, 26, kPi, 2 * kPi);
    cairo_stroke(cr);
    for (double side : {-1.0, 1.0}) {
      // The cups are centred 27 pixels from the middle, covering columns 5 to 21 and 59 to 75, so
      // they hide the ends of the band, 26 pixels out.
      rounded_rect(cr, 40 + side * 27 - 8, 46, 16, 22, 6);
      fill_outline(cr, named ? c : hex(0x4A4F5C), pal::brown, 2.5);
      rounded_rect(cr, 40 + side * 27 - 4, 50, 8, 14, 3);
      fill_with(cr, named ? darker(c, 0.3) : hex(0xE0505A));
    }
  } else if (family == "muffs") {  // two fluffy muffs joined by a thin band
    if (!front) return;
    cairo_set_line_width(cr, 4);
    set(cr, pal::brown);
    cairo_arc(cr, 40, 58, 24, kPi * 1.05, kPi * 1.95);
    cairo_stroke(cr);
    for (double side : {-1.0, 1.0}) {
      const double x = 40 + side * 25;
      // Seven puffs in a ring go into one path and share one fill and outline. The plain disc
      // afterwards covers the lines where they cross, so the outline remains at the fluffy edge.
      for (int k = 0; k < 7; ++k) {
        const double a = k * 2 * kPi / 7;
        ellipse(cr, x + 6 * std::cos(a), 57 + 6 * std::sin(a), 6, 6);
      }
      fill_outline(cr, c, pal::brown, 2);
      ellipse(cr, x, 57, 8, 8);
      fill_with(cr, c);
    }
  } else if (family == "shades" || family == "heartglasses") {  // tinted lenses: dark, or hearts
    if (!front) return;
    const bool hearts = family == "heartglasses";
    // Unnamed glasses are pink hearts or dark lenses, whatever colour the id would give.
    const Rgb lens = hearts ? (named ? c : pal::pink) : (named ? c : hex(0x2A2A36));
    for (double x : {27.0, 53.0}) {
      if (hearts) {
        // Starts and ends at the heart's lower point, with the notch between the lobes at (x, 46).
        cairo_move_to(cr, x, 62);
        cairo_curve_to(cr, x - 16, 52, x - 10, 38, x, 46);
        cairo_curve_to(cr, x + 10, 38, x + 16, 52, x, 62);
        cairo_close_path(cr);
      } else {
        rounded_rect(cr, x - 11, 45, 22, 15, 6);
      }
      fill_outline(cr, lens, pal::brown, 2.5);
    }
    cairo_set_line_width(cr, 3);
    set(cr, pal::brown);
    cairo_move_to(cr, 37, 50);
    cairo_line_to(cr, 43, 50);
    cairo_stroke(cr);
    if (!hearts) {  // a glint on each lens
      // The glints begin 5 pixels left of the lens centres at 27 and 53, the same on both lenses
      // as light from one side would fall.
      for (double x : {22.0, 48.0}) {
        cairo_move_to(cr, x, 49);
        cairo_line_to(cr, x + 5, 49);
        stroke_with(cr, pal::white, 2, 0.7);
      }
    }
  } else if (family == "mask") {  // a band mask across the eyes with two eye holes
    if (!front) return;
    cairo_move_to(cr, 6, 48);
    cairo_curve_to(cr, 20, 40, 60, 40, 74, 48);
    cairo_curve_to(cr, 72, 60, 60, 64, 40, 58);
    cairo_curve_to(cr, 20, 64, 8, 60, 6, 48);
    cairo_close_path(cr);
    fill_outline(cr, named ? c : hex(0x2F6FD0), pal::brown, 2.5);
    for (double x : {27.0, 53.0}) {
      ellipse(cr, x, 51, 7, 4.5);
      fill_with(cr, pal::white);
      ellipse(cr, x, 51, 3, 3);
      fill_with(cr, pal::brown);
    }
  } else if (family == "monocle") {  // one round lens and its chain
    if (!front) return;
    // The lens is tinted at 0.35 before the rim is stroked, so the eye shows through and the rim
    // stays solid.
    ellipse(cr, 50, 51, 10, 10);
    fill_with(cr, pal::sky, 0.35);
    cairo_set_line_width(cr, 4);
    set(cr, named ? c : pal::gold);
    cairo_arc(cr, 50, 51, 10, 0, 2 * kPi);
    cairo_stroke(cr);
    // No new colour is set, so the chain is drawn in the rim's colour.
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 56, 59);
    cairo_curve_to(cr, 62, 66, 54, 70, 46, 68);
    cairo_stroke(cr);
  } else if (family == "goggles") {  // two big rimmed lenses on a strap
    if (!front) return;
    // The strap comes first; both rims are painted over it and appear to sit on it.
    rounded_rect(cr, 4, 47, 72, 8, 4);
    fill_outline(cr, hex(0x6B4A2A), pal::brown, 2);
    for (double x : {27.0, 53.0}) {
      ellipse(cr, x, 51, 12, 11);
      fill_outline(cr, named ? c : hex(0x9AA3AE), pal::brown, 2.5);
      ellipse(cr, x, 51, 8, 7);
      fill_with(cr, lighter(pal::sky, 0.3));
      ellipse(cr, x - 3, 48, 2.5, 2);
      fill_with(cr, pal::white);
    }
  } else if (family == "nose") {  // a round red nose worn over the beak
    if (!front) return;
    ellipse(cr, 40, 54, 12, 12);
    fill_outline(cr, named ? c : hex(0xE0303A), pal::brown, 2.5);
    ellipse(cr, 36, 50, 3.5, 3);
    fill_with(cr, pal::white, 0.8);
  } else if (family == "pearls") {  // a string of round beads hanging round the neck
    if (!front) return;
    for (int i = 0; i <= 10; ++i) {
      // Eleven beads on the lower part of an oval, from 0.08 to 0.92 pi. The string starts near
      // (11, 50), is lowest at (40, 62) for i = 5 and ends as far to the right; leaving out both
      // ends keeps the beads from climbing behind the head.
      const double a = kPi * (0.08 + 0.84 * i / 10.0);
      const double x = 40 - 30 * std::cos(a), y = 46 + 16 * std::sin(a);
      ellipse(cr, x, y, 4.6, 4.6);
      fill_outline(cr, named ? c : pal::white, pal::brown, 1.5);
      ellipse(cr, x - 1.5, y - 1.5, 1.4, 1.4);
      fill_with(cr, pal::white);
    }
  } else if (family == "boa" || family == "mane") {  // a fluffy rope round the neck, its ends hanging
    if (!front) return;
    // Changes the local copy of the colour only. A boa without a colour in its name keeps the one
    // chosen from the id.
    if (family == "mane" && !named) c = hex(0xC8782A);  // a lion's tawny mane
    // Adds a ring of eight small circles to the current path and paints nothing, so that many
    // tufts can share one outline.
    auto fluff = [&](double x, double y, double r) {
      for (int k = 0; k < 8; ++k) {
        const double a = k * 2 * kPi / 8;
        ellipse(cr, x + r * 0.6 * std::cos(a), y + r * 0.6 * std::sin(a), r * 0.6, r * 0.6);
      }
    };
    for (int i = 0; i <= 8; ++i) fluff(10 + i * 7.5, 54 + std::sin(i * kPi / 8) * 4, 8);
    fluff(14, 62, 7);
    fluff(66, 62, 7);
    // The rope and both hanging ends are filled and outlined together here. The lighter discs in
    // the next loop follow the same curve and hide the lines left inside it.
    fill_outline(cr, c, darker(c, 0.4), 2);
    for (int i = 0; i <= 8; ++i) {
      ellipse(cr, 10 + i * 7.5, 54 + std::sin(i * kPi / 8) * 4, 4, 4);
      fill_with(cr, lighter(c, 0.3));
    }
  } else if (family == "halo") {  // a glowing ring floating over the head
    if (!front) return;
    const Rgb ring = named ? c : pal::gold;
    // Three rings from wide to narrow: a faint glow at 12, brown at 8, then the ring's colour at
    // 5. The brown shows 1.5 pixels on either side. The oval is added again before each stroke,
    // since stroking uses up the path.
    ellipse(cr, 40, 30, 30, 10);
    stroke_with(cr, lighter(ring, 0.5), 12, 0.35);
    ellipse(cr, 40, 30, 26, 8);
    stroke_with(cr, pal::brown, 8);
    ellipse(cr, 40, 30, 26, 8);
    stroke_with(cr, ring, 5);
  } else if (family == "horn") {  // a single spiral horn standing from the brow
    if (!front) return;
    polygon(cr, {{30, 58}, {40, 6}, {50, 58}});
    fill_outline(cr, named ? c : pal::gold, pal::brown, 2.5);
    cairo_set_line_width(cr, 2);
    set(cr, darker(named ? c : pal::gold, 0.3));
    for (int i = 0; i < 4; ++i) {
      // The stripes get shorter as the horn narrows: half widths 9, 7, 5 and 3 at rows 50, 39, 28
      // and 17. Each one slants, which suggests a spiral.
      const double y = 50 - i * 11, half = 9 - i * 2;
      cairo_move_to(cr, 40 - half, y + 3);
      cairo_line_to(cr, 40 + half, y - 3);
      cairo_stroke(cr);
    }
  } else if (family == "antlers" || family == "horns" || family == "antennae" || family == "catears") {
    if (!front) return;
    // Antlers, horns and antennae have their own colours when the name gives none. Cat ears have
    // none and use the id's colour.
    const Rgb col = named ? c
                    : family == "antlers"  ? hex(0x9A6B3F)
                    : family == "horns"    ? hex(0xE8E0D0)
                    : family == "antennae" ? hex(0x3B3142)
                                           : c;
    for (double side : {-1.0, 1.0}) {
      if (family == "antlers") {  // a branched beam with two tines
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The beam and both tines are drawn whole in brown and then whole in colour. Outlining the
        // branches one at a time would leave brown lines across the places where they join.
        for (int pass = 0; pass < 2; ++pass) {
          cairo_set_line_width(cr, pass == 0 ? 10 : 6);
          set(cr, pass == 0 ? pal::brown : col);
          cairo_move_to(cr, 40 + side * 10, 58);
          cairo_curve_to(cr, 40 + side * 14, 40, 40 + side * 26, 30, 40 + side * 30, 10);
          cairo_move_to(cr, 40 + side * 18, 38);
          cairo_line_to(cr, 40 + side * 34, 30);
          cairo_move_to(cr, 40 + side * 24, 26);
          cairo_line_to(cr, 40 + side * 20, 12);
          cairo_stroke(cr);
        }
      } else if (family == "horns") {  // curved pointed horns
        cairo_move_to(cr, 40 + side * 6, 58);
        cairo_curve_to(cr, 40 + side * 10, 36, 40 + side * 26, 30, 40 + side * 30, 14);
        cairo_curve_to(cr, 40 + side * 34, 34, 40 + side * 26, 52, 40 + side * 20, 58);
        cairo_close_path(cr);
        fill_outline(cr, col, pal::brown, 2.5);
      } else if (family == "antennae") {  // thin stalks with a bobble at each tip
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 4);
        set(cr, pal::brown);
        cairo_move_to(cr, 40 + side * 8, 58);
        cairo_curve_to(cr, 40 + side * 8, 36, 40 + side * 20, 26, 40 + side * 22, 16);
        cairo_stroke(cr);
        ellipse(cr, 40 + side * 22, 14, 8, 8);
        fill_outline(cr, named ? c : pal::gold, pal::brown, 2.5);
      } else {  // cat ears: pointed triangles with a pink inside
        // The inner triangle has the same slope idea at a smaller size, and stays pink whatever
        // the colour of the ear.
        polygon(cr, {{40 + side * 6, 58}, {40 + side * 18, 20}, {40 + side * 30, 58}});
        fill_outline(cr, col, pal::brown, 2.5);
        polygon(cr, {{40 + side * 12, 56}, {40 + side * 18, 32}, {40 + side * 24, 56}});
        fill_with(cr, pal::pink);
      }
    }
    // Antennae and cat ears sit on a band, painted last so that it hides their feet. Antlers and
    // horns go without one.
    if (family == "antennae" || family == "catears") {
      rounded_rect(cr, 14, 55, 52, 6, 3);
      fill_outline(cr, family == "antennae" ? hex(0x3B3142) : darker(col, 0.3), pal::brown, 2);
    }
  } else if (family == "viking") {  // a round helmet with two horns
    if (!front) return;
    // The horns are painted before the dome, which covers their roots, and keep their ivory colour
    // on a helmet of any colour.
    for (double side : {-1.0, 1.0}) {
      cairo_move_to(cr, 40 + side * 18, 46);
      cairo_curve_to(cr, 40 + side * 34, 44, 40 + side * 38, 30, 40 + side * 34, 12);
      cairo_curve_to(cr, 40 + side * 30, 26, 40 + side * 26, 34, 40 + side * 16, 36);
      cairo_close_path(cr);
      fill_outline(cr, hex(0xF1E6CC), pal::brown, 2.5);
    }
    cairo_arc(cr, 40, 58, 24, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 2.5);
    rounded_rect(cr, 12, 53, 56, 8, 3);
    fill_outline(cr, pal::gold, pal::brown, 2);
  } else if (family == "propeller") {  // a cap with a little propeller on top
    if (!front) return;
    cairo_arc(cr, 40, 58, 20, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 2.5);
    ellipse(cr, 20, 58, 16, 5);
    fill_outline(cr, darker(c, 0.25), pal::brown, 2.5);
    rounded_rect(cr, 38, 26, 4, 14, 1);
    fill_outline(cr, pal::gold, pal::brown, 1.5);
    for (double side : {-1.0, 1.0}) {
      ellipse(cr, 40 + side * 13, 25, 13, 4);
      // One blade is red and the other blue in every case; c colours the cap alone.
      fill_outline(cr, side < 0 ? hex(0xE0505A) : hex(0x3F8FD8), pal::brown, 2);
    }
    ellipse(cr, 40, 25, 3, 3);
    fill_outline(cr, pal::gold, pal::brown, 1.5);
  } else if (family == "toque") {  // a chef's tall puffed hat
    if (!front) return;
    const Rgb w = named ? c : pal::white;
    rounded_rect(cr, 24, 36, 32, 24, 3);
    fill_outline(cr, w, pal::brown, 2.5);
    // The three puffs share one path, fill and outline. The plain rectangle that follows hides the
    // lines between the puffs and the top edge of the band, so the hat looks like one piece of
    // cloth.
    ellipse(cr, 28, 26, 12, 12);
    ellipse(cr, 52, 26, 12, 12);
    ellipse(cr, 40, 18, 14, 13);
    fill_outline(cr, w, pal::brown, 2.5);
    rounded_rect(cr, 25, 30, 30, 12, 2);
    fill_with(cr, w);
    cairo_set_line_width(cr, 2);
    set(cr, darker(w, 0.2));
    for (double x : {33.0, 40.0, 47.0}) {
      cairo_move_to(cr, x, 42);
      cairo_line_to(cr, x, 56);
      cairo_stroke(cr);
    }
  } else if (family == "fin") {  // a shark's fin standing on the head
    if (!front) return;
    // Both edges curve to a tip at row 6, a little right of the middle, so the fin leans like a
    // shark's. The white belly line at its foot is drawn afterwards.
    cairo_move_to(cr, 18, 60);
    cairo_curve_to(cr, 30, 44, 40, 24, 44, 6);
    cairo_curve_to(cr, 52, 26, 58, 46, 64, 60);
    cairo_close_path(cr);
    fill_outline(cr, named ? c : hex(0x7F93A8), pal::brown, 2.5);
    cairo_move_to(cr, 26, 60);
    cairo_curve_to(cr, 36, 54, 50, 54, 60, 60);
    cairo_close_path(cr);
    fill_with(cr, pal::white, 0.8);
  } else if (family == "bellcollar") {  // a collar with a round bell in front
    if (!front) return;
    rounded_rect(cr, 10, 48, 60, 10, 5);
    fill_outline(cr, c, pal::brown, 2.5);
    // The bell hangs below the collar and is painted over it; the line across its middle is the
    // slot.
    ellipse(cr, 40, 61, 8, 8);
    fill_outline(cr, pal::gold, pal::brown, 2);
    cairo_set_line_width(cr, 2);
    set(cr, pal::brown);
    cairo_move_to(cr, 34, 61);
    cairo_line_to(cr, 46, 61);
    cairo_stroke(cr);
  } else if (family == "tricorn") {  // a pirate's three-cornered hat with a skull
    if (!front) return;
    const Rgb hat = named ? c : hex(0x2E2A33);
    cairo_move_to(cr, 2, 50);
    cairo_curve_to(cr, 20, 52, 28, 24, 40, 22);
    cairo_curve_to(cr, 52, 24, 60, 52, 78, 50);
    cairo_curve_to(cr, 70, 62, 10, 62, 2, 50);
    cairo_close_path(cr);
    fill_outline(cr, hat, pal::brown, 2.5);
    cairo_move_to(cr, 6, 52);
    cairo_curve_to(cr, 30, 58, 50, 58, 74, 52);
    stroke_with(cr, pal::gold, 3);
    ellipse(cr, 40, 40, 6, 5.5);
    fill_with(cr, pal::white);
    for (double x : {37.5, 42.5}) {
      ellipse(cr, x, 40, 1.6, 1.6);
      // The eye sockets have the hat's own colour, so they look like holes through the skull.
      fill_with(cr, hat);
    }
  } else if (family == "bowler") {  // a round dome with a narrow curled brim
    if (!front) {
      ellipse(cr, 40, 58, 24, 5);
      fill_outline(cr, darker(c, 0.3), pal::brown, 2);
      return;
    }
    const Rgb hat = named ? c : hex(0x3B3142);
    cairo_arc(cr, 40, 56, 17, kPi, 2 * kPi);
    cairo_line_to(cr, 57, 56);
    cairo_close_path(cr);
    fill_outline(cr, hat, pal::brown, 2.5);
    rounded_rect(cr, 23, 49, 34, 5, 1);
    fill_with(cr, darker(hat, 0.35));
    // The brim curves down by 4.5 pixels at its lower edge and by 1.5 at its upper one, thin
    // enough to look curled against the dome.
    cairo_move_to(cr, 14, 56);
    cairo_curve_to(cr, 26, 62, 54, 62, 66, 56);
    cairo_curve_to(cr, 54, 58, 26, 58, 14, 56);
    fill_outline(cr, hat, pal::brown, 2.5);
  } else if (family == "ghost") {  // a sheet over the head, wavy at its hem, two eye holes
    if (!front) return;
    const Rgb sheet = named ? c : pal::white;
    cairo_move_to(cr, 14, 64);
    cairo_curve_to(cr, 12, 20, 68, 20, 66, 64);
    for (int i = 0; i < 4; ++i) {
      // Four scallops of 13 pixels lead from x = 66 back to x = 14, where the sheet began.
      // Changing their number means changing their width, so that 52 pixels are still covered.
      const double x0 = 66 - i * 13;
      cairo_curve_to(cr, x0 - 3, 58, x0 - 10, 58, x0 - 13, 64);
    }
    cairo_close_path(cr);
    fill_outline(cr, sheet, pal::brown, 2.5);
    for (double x : {32.0, 48.0}) {
      ellipse(cr, x, 42, 4, 6);
      fill_with(cr, pal::brown);
    }
  } else if (family == "rainbowwig") {  // curls in the colours of the rainbow
    if (!front) return;
    const Rgb bands[] = {hex(0xE8505A), hex(0xF59A3C), hex(0xF5D04A), hex(0x6CC06A), hex(0x4A9CE0), hex(0x9A6AD0)};
    for (int i = 0; i < 6; ++i) {
      // Six curls from 1.05 to 1.95 pi, spaced evenly over the top of the head. Without a named
      // colour each gets its rainbow colour; with one they alternate between c and a lighter c.
      const double a = kPi * (1.05 + 0.9 * i / 5.0);
      ellipse(cr, 40 + 24 * std::cos(a), 58 + 22 * std::sin(a), 11, 11);
      fill_outline(cr, named ? (i % 2 ? c : lighter(c, 0.3)) : bands[i], pal::brown, 2);
    }
    ellipse(cr, 40, 42, 14, 12);
    fill_outline(cr, named ? c : bands[2], pal::brown, 2);
  } else if (family == "rainbowhat") {  // a brimmed hat with a rainbow arching over its crown
    if (!front) {
      ellipse(cr, 40, 56, 36, 7);
      fill_outline(cr, darker(c, 0.3), pal::brown, 2);
      return;
    }
    cairo_arc(cr, 40, 56, 18, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_outline(cr, pal::white, pal::brown, 2.5);
    const Rgb bands[] = {hex(0xE8505A), hex(0xF59A3C), hex(0xF5D04A), hex(0x6CC06A), hex(0x4A9CE0)};
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 5; ++i) {
      set(cr, bands[i]);
      // The radii 15, 12, 9, 6 and 3 differ by exactly the line width, so the bands touch without
      // a gap. The outermost reaches 16.5 and stays within the crown's radius of 18.
      cairo_arc(cr, 40, 56, 15 - i * 3, kPi, 2 * kPi);
      cairo_stroke(cr);
    }
    cairo_move_to(cr, 3, 58);
    cairo_curve_to(cr, 20, 64, 60, 64, 77, 58);
    cairo_curve_to(cr, 60, 54, 20, 54, 3, 58);
    fill_outline(cr, named ? c : hex(0x4A9CE0), pal::brown, 2.5);
  } else if (family == "fez") {  // a short flat-topped cone with a tassel
    if (!front) return;
    const Rgb hat = named ? c : hex(0xC8323C);
    // Narrower at the top than at the foot. The flat oval on top is as wide as the upper edge and
    // hides it.
    polygon(cr, {{22, 60}, {27, 30}, {53, 30}, {58, 60}});
    fill_outline(cr, hat, pal::brown, 2.5);
    ellipse(cr, 40, 30, 13, 3);
    fill_outline(cr, darker(hat, 0.2), pal::brown, 2);
    cairo_set_line_width(cr, 2.5);
    set(cr, pal::gold);
    // The cord starts in the middle of the flat top and bends over the right side to the tassel's
    // end at (56, 48).
    cairo_move_to(cr, 40, 30);
    cairo_curve_to(cr, 50, 30, 56, 36, 56, 46);
    cairo_stroke(cr);
    ellipse(cr, 56, 48, 3, 4);
    fill_with(cr, pal::gold);
  }
}

// ---- treats: 64 by 64, centred ----
const char* const kTreatFamilies[] = {"cookie", "berries", "seeds",   "slice",   "worm",   "cake",    "fruit", "cube",
                                      "drop",   "corn",    "rice",    "strawberry", "cupcake", "pancake", "roll", "macaron",
                                      "nut",    "bean",    "melon",   "lemon",   "pretzel", "chip"};
// Follows the table's size, so added words are counted by themselves.
constexpr int kTreatFamilyCount = sizeof kTreatFamilies / sizeof kTreatFamilies[0];

// The place in the table decides the painter: 0 to 4 are the cases of paint_treat, 5 to 10 those
// of paint_more_treats, and from 11 on the word itself is matched. The first eleven words must
// keep their order. An unknown word gives -1, which parse_treat refuses.
int treat_kind_of(std::string_view family) {
  for (int k = 0; k < kTreatFamilyCount; ++k)
    if (family == kTreatFamilies[k]) return k;
  return -1;
}

// Needed ahead of its body because paint_more_treats hands the later kinds to it.
void paint_newer_treats(cairo_t* cr, int kind, Rgb c);

void paint_more_treats(cairo_t* cr, int kind, Rgb c) {
  // Eleven is the place of "strawberry" in kTreatFamilies, the first family matched by word.
  if (kind >= 11) {
    paint_newer_treats(cr, kind, c);
    return;
  }
  switch (kind) {
    case 5:  // cake: a frosted slice with a cherry
      rounded_rect(cr, 12, 28, 40, 26, 5);
      fill_outline(cr, hex(0xE8C089), pal::brown, 2.5);
      rounded_rect(cr, 10, 22, 44, 12, 6);
      fill_outline(cr, lighter(c, 0.5), pal::brown, 2.5);
      ellipse(cr, 32, 18, 6, 6);
      fill_outline(cr, pal::red, pal::brown, 2);
      break;
    case 6:  // a round fruit with a leaf
      ellipse(cr, 32, 36, 20, 19);
      fill_outline(cr, c, pal::brown, 2.5);
      ellipse(cr, 38, 14, 7, 4);
      fill_with(cr, pal::leaf);
      break;
    case 7:  // a cube
      // A hexagon is the cube's silhouette; the three lines that meet at (32, 34) divide it into
      // the top and two sides. All three are stroked as one path.
      polygon(cr, {{14, 24}, {32, 14}, {50, 24}, {50, 46}, {32, 56}, {14, 46}});
      fill_outline(cr, lighter(c, 0.3), pal::brown, 2.5);
      polyline(cr, {{14, 24}, {32, 34}, {50, 24}});
      cairo_move_to(cr, 32, 34);
      cairo_line_to(cr, 32, 56);
      stroke_with(cr, pal::brown, 2);
      break;
    case 8:  // a drop
      cairo_move_to(cr, 32, 8);
      cairo_curve_to(cr, 44, 26, 52, 34, 52, 42);
      cairo_curve_to(cr, 52, 56, 12, 56, 12, 42);
      cairo_curve_to(cr, 12, 34, 20, 26, 32, 8);
      fill_outline(cr, c, pal::brown, 2.5);
      break;
    case 9:  // a corn cob in its husk
      ellipse(cr, 32, 32, 12, 24);
      // The cob is gold and the rice ball below white in every case; neither uses c.
      fill_outline(cr, pal::gold, pal::brown, 2.5);
      for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 22, 16 + i * 8);
        cairo_line_to(cr, 42, 16 + i * 8);
      }
      stroke_with(cr, darker(pal::gold, 0.3), 1.5);
      break;
    // Reached by kind 10, "rice", as 5 to 9 have their own cases and later ones have already left.
    default:  // a rice ball with its seaweed band
      cairo_move_to(cr, 32, 10);
      cairo_curve_to(cr, 50, 24, 56, 52, 32, 54);
      cairo_curve_to(cr, 8, 52, 14, 24, 32, 10);
      fill_outline(cr, pal::white, pal::brown, 2.5);
      rounded_rect(cr, 22, 40, 20, 14, 2);
      fill_with(cr, hex(0x2F3B2F));
      break;
  }
}

// The treats past the first eleven kinds, in the 64 by 64 box.
void paint_newer_treats(cairo_t* cr, int kind, Rgb c) {
  // `kind` has to be a valid place in the table, as it is used unchecked; it comes from
  // treat_kind_of by way of parse_treat.
  const std::string_view family = kTreatFamilies[kind];
  if (family == "strawberry") {  // a red berry with seeds and a leafy top
    cairo_move_to(cr, 32, 58);
    cairo_curve_to(cr, 14, 46, 8, 30, 14, 22);
    cairo_curve_to(cr, 20, 14, 44, 14, 50, 22);
    cairo_curve_to(cr, 56, 30, 50, 46, 32, 58);
    fill_outline(cr, c, pal::brown, 2.5);
    for (int i = 0; i < 9; ++i) {
      // Nine seeds in rows of three. The middle row is moved 5 pixels to the right, because i / 3
      // % 2 is 1 for i = 3 to 5.
      ellipse(cr, 20 + (i % 3) * 12 + (i / 3 % 2) * 5, 26 + (i / 3) * 9, 1.4, 2);
      fill_with(cr, hex(0xFFF1A8));
    }
    for (int i = 0; i < 5; ++i) {
      // Five leaves spread over the upper half, from the left side to the right. Each is a thin
      // triangle 0.4 radians wide at its end, flattened from 14 across to 8 up.
      const double a = kPi + i * kPi / 4;
      polygon(cr, {{32, 18}, {32 + 14 * std::cos(a - 0.2), 18 + 8 * std::sin(a - 0.2) + 2},
                   {32 + 14 * std::cos(a + 0.2), 18 + 8 * std::sin(a + 0.2) + 2}});
      fill_outline(cr, pal::leaf, pal::brown, 1.2);
    }
  } else if (family == "cupcake") {  // a frosted cupcake in its paper case
    polygon(cr, {{14, 34}, {50, 34}, {44, 58}, {20, 58}});
    fill_outline(cr, lighter(c, 0.55), pal::brown, 2.5);
    cairo_move_to(cr, 10, 36);
    cairo_curve_to(cr, 8, 22, 20, 20, 24, 18);
    cairo_curve_to(cr, 28, 6, 40, 8, 42, 18);
    cairo_curve_to(cr, 50, 18, 58, 26, 54, 36);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 2.5);
    ellipse(cr, 34, 10, 4, 4);
    fill_outline(cr, pal::red, pal::brown, 1.5);
  } else if (family == "pancake") {  // a stack of pancakes with syrup
    for (int i = 0; i < 3; ++i) {
      // Painted from the bottom up, at rows 48, 39 and 30, so the top pancake lies over the others
      // and the syrup over all three.
      ellipse(cr, 32, 48 - i * 9, 24, 7);
      fill_outline(cr, c, pal::brown, 2.5);
    }
    cairo_move_to(cr, 14, 30);
    cairo_curve_to(cr, 20, 24, 44, 24, 50, 30);
    cairo_line_to(cr, 48, 38);
    cairo_line_to(cr, 44, 33);
    cairo_line_to(cr, 24, 34);
    cairo_line_to(cr, 18, 40);
    cairo_close_path(cr);
    fill_with(cr, hex(0xA8581E));
    rounded_rect(cr, 27, 23, 10, 6, 2);
    fill_outline(cr, hex(0xFFF1A8), pal::brown, 1.5);
  } else if (family == "roll") {  // a round roll with its spiral
    ellipse(cr, 32, 34, 24, 22);
    fill_outline(cr, c, pal::brown, 2.5);
    cairo_set_line_width(cr, 3);
    set(cr, darker(c, 0.35));
    cairo_move_to(cr, 32, 34);
    for (int i = 1; i <= 40; ++i) {
      // A spiral in 40 short lines: angle and radius grow together to 16.8 radians, about 2.7
      // turns, and 19.2 pixels. The height is multiplied by 0.9 to suit the slightly flat roll,
      // and the end stays inside its edge.
      const double a = i * 0.42, r = i * 0.48;
      cairo_line_to(cr, 32 + r * std::cos(a), 34 + r * std::sin(a) * 0.9);
    }
    cairo_stroke(cr);
  } else if (family == "macaron") {  // two shells and a cream filling
    // The lower shell first, then the upper. The filling goes on last and covers the line where
    // the two overlap.
    for (double y : {40.0, 26.0}) {
      ellipse(cr, 32, y, 22, 9);
      fill_outline(cr, c, pal::brown, 2.5);
    }
    rounded_rect(cr, 12, 30, 40, 6, 3);
    fill_outline(cr, pal::cream, pal::brown, 2);
  } else if (family == "nut") {  // a nut in its shell
    cairo_move_to(cr, 32, 8);
    cairo_curve_to(cr, 50, 10, 52, 28, 44, 34);
    cairo_curve_to(cr, 52, 42, 46, 58, 32, 58);
    cairo_curve_to(cr, 18, 58, 12, 42, 20, 34);
    cairo_curve_to(cr, 12, 28, 14, 10, 32, 8);
    fill_outline(cr, c, pal::brown, 2.5);
    for (int i = 0; i < 4; ++i) {
      ellipse(cr, 26 + (i % 2) * 12, 20 + i * 9, 2, 1.4);
      fill_with(cr, darker(c, 0.3));
    }
  } else if (family == "bean") {  // a shiny bean
    cairo_move_to(cr, 14, 38);
    cairo_curve_to(cr, 8, 20, 30, 10, 40, 18);
    cairo_curve_to(cr, 44, 22, 40, 26, 46, 28);
    cairo_curve_to(cr, 58, 32, 54, 52, 36, 52);
    cairo_curve_to(cr, 24, 52, 18, 48, 14, 38);
    fill_outline(cr, c, pal::brown, 2.5);
    ellipse(cr, 24, 24, 5, 3);
    fill_with(cr, pal::white, 0.7);
  } else if (family == "melon") {  // a wedge of watermelon: red flesh, seeds, green rind
    cairo_move_to(cr, 6, 20);
    cairo_line_to(cr, 58, 20);
    cairo_curve_to(cr, 56, 48, 8, 48, 6, 20);
    fill_outline(cr, hex(0x4E9A3A), pal::brown, 2.5);
    // The flesh repeats the rind's shape a little smaller, so a green border is left along the
    // curve while the cut edge at row 20 stays bare. The colour c goes to the flesh; the rind
    // keeps its green.
    cairo_move_to(cr, 11, 20);
    cairo_line_to(cr, 53, 20);
    cairo_curve_to(cr, 50, 40, 14, 40, 11, 20);
    fill_with(cr, c);
    for (int i = 0; i < 5; ++i) {
      ellipse(cr, 18 + i * 7, 26 + (i % 2) * 4, 1.6, 2.4);
      fill_with(cr, hex(0x2E2424));
    }
  } else if (family == "lemon") {  // a lemon, pointed at both ends
    cairo_move_to(cr, 6, 34);
    cairo_curve_to(cr, 12, 10, 52, 10, 58, 34);
    cairo_curve_to(cr, 52, 58, 12, 58, 6, 34);
    fill_outline(cr, c, pal::brown, 2.5);
    ellipse(cr, 24, 26, 6, 3);
    fill_with(cr, pal::white, 0.6);
  } else if (family == "pretzel") {  // a twisted knot of dough with salt
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The whole knot is stroked in brown at 10 and then in c at 6, which leaves an outline of 2
    // pixels. Round caps close the two ends.
    for (int pass = 0; pass < 2; ++pass) {
      set(cr, pass ? c : pal::brown);
      cairo_set_line_width(cr, pass ? 6 : 10);
      cairo_move_to(cr, 14, 50);
      cairo_curve_to(cr, 20, 30, 54, 12, 48, 26);
      cairo_curve_to(cr, 44, 40, 20, 40, 16, 26);
      cairo_curve_to(cr, 10, 12, 44, 30, 50, 50);
      cairo_stroke(cr);
    }
    for (int i = 0; i < 5; ++i) {
      rounded_rect(cr, 18 + i * 7, 22 + (i % 2) * 14, 2.5, 2.5, 1);
      fill_with(cr, pal::white);
    }
  } else if (family == "chip") {  // a round slice, paler at the heart, with seeds
    ellipse(cr, 32, 32, 24, 24);
    fill_outline(cr, c, pal::brown, 2.5);
    ellipse(cr, 32, 32, 16, 16);
    fill_with(cr, lighter(c, 0.3));
    for (int i = 0; i < 8; ++i) {
      // Eight seeds, one every 45 degrees, 10 pixels from the centre and so well inside the paler
      // disc of 16.
      const double a = i * kPi / 4;
      ellipse(cr, 32 + 10 * std::cos(a), 32 + 10 * std::sin(a), 1.5, 1.5);
      fill_with(cr, darker(c, 0.6));
    }
  }
}

// `named`: the colour the treat's name gives, which then colours the whole treat.
void paint_treat(cairo_t* cr, int id, int kind = -1, const Rgb* named = nullptr) {
  // The id is shifted by 5 before the colour is chosen, so a treat and a hat with the same id,
  // which shifts by 2, get different colours.
  const Rgb c = named ? *named : item_colour(id + 5);
  // A kind of 5 or more can only come from a family word, since bare ids give 0 to 4.
  if (kind >= 5) {
    paint_more_treats(cr, kind, c);
    return;
  }
  // Without a family the id picks among the first five kinds: id 5 is a cookie, id 6 berries, id 9
  // worm candy.
  switch (kind >= 0 ? kind : id % 5) {
    case 0:  // cookie
      ellipse(cr, 32, 32, 24, 24);
      fill_outline(cr, named ? *named : hex(0xE0A96D), pal::brown, 3);
      for (int i = 0; i < 5; ++i) {
        ellipse(cr, 22 + (i * 37 % 22), 22 + (i * 23 % 22), 3, 3);
        fill_with(cr, pal::brown);
      }
      break;
    case 1:  // berries
      for (int i = 0; i < 3; ++i) {
        // Three berries side by side, the middle one raised by 10 pixels.
        ellipse(cr, 22 + i * 10, 38 - (i == 1 ? 10 : 0), 10, 10);
        fill_outline(cr, c, pal::brown, 2.5);
      }
      set(cr, pal::leaf);
      ellipse(cr, 34, 16, 8, 4);
      cairo_fill(cr);
      break;
    case 2:  // seed pile
      for (int i = 0; i < 7; ++i) {
        // The heights repeat every three seeds, 44, 37, 30, which makes an uneven heap.
        ellipse(cr, 16 + i * 5, 44 - (i % 3) * 7, 5, 7);
        fill_outline(cr, named ? *named : hex(0xD9B26F), pal::brown, 1.6);
      }
      break;
    case 3:  // apple slice
      // From 0 to pi is the lower half of the circle, as y grows downward. The skin is the outline
      // itself, 5 pixels wide in c.
      cairo_arc(cr, 32, 30, 22, 0, kPi);
      cairo_close_path(cr);
      fill_outline(cr, hex(0xFFF3D6), c, 5);
      for (int i = 0; i < 3; ++i) {
        ellipse(cr, 24 + i * 8, 36, 1.6, 2.6);
        fill_with(cr, hex(0x5A3A1A));
      }
      break;
    default:  // worm candy
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_width(cr, 12);
      cairo_move_to(cr, 12, 40);
      cairo_curve_to(cr, 22, 20, 32, 50, 52, 26);
      set(cr, pal::brown);
      // The path is kept after the brown stroke of 12 and stroked again in c at 7, which leaves
      // 2.5 pixels of outline on each side.
      cairo_stroke_preserve(cr);
      stroke_with(cr, c, 7);
      break;
  }
}



// Reads PREFIX WORDS "_" N with WORDS lower-case words joined by "_" and N in [1, hi].
bool parse_named(std::string_view n, std::string_view prefix, int hi, std::string& words, int& id) {
  // Tests that the name starts with the prefix, which also makes the substr below valid.
  if (n.rfind(prefix, 0) != 0) return false;
  std::string_view rest = n.substr(prefix.size());
  // The last underscore separates the words from the id: "spr_treat_berries_blue_3" gives the
  // words "berries_blue" and the id 3. A bare id has no underscore left and is refused here, so
  // callers try parse_id next.
  const size_t cut = rest.rfind('_');
  if (cut == std::string_view::npos || cut == 0) return false;
  std::string_view w = rest.substr(0, cut);
  for (char ch : w)
    if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_')) return false;
  // `w` is not empty, because a cut at 0 was refused above, so front and back may be read. With
  // this test the words have a real first and last word to take apart later.
  if (w.front() == '_' || w.back() == '_') return false;
  // The same number rules as for bare ids: no leading zero, no more than four digits, and 1 to
  // `hi`.
  if (!parse_id(rest.substr(cut + 1), "", "", 1, hi, id)) return false;
  words = std::string(w);
  return true;
}

// A toy named by its picture family and way of sitting: FAMILY "_" STANCE.
bool toy_look(const std::string& words, std::string& family, Seat& seat) {
  // The stance is the last word, so a family may itself contain underscores. The colour has to be
  // taken off beforehand, or it would be read as the stance. `family` may be set even when the
  // answer is false.
  const size_t cut = words.rfind('_');
  if (cut == std::string::npos) return false;
  family = words.substr(0, cut);
  return toy_family_known(family) && toy_seat(words.substr(cut + 1), seat);
}

// Reads a toy sprite name, old (by id) or by look; `layer` 0 back, 1 front, 2 shop icon.
bool parse_toy(std::string_view n, int hi, int& layer, int& id, std::string& family, Seat& seat, Rgb& colour,
               bool& named) {
  const std::string_view prefixes[] = {"spr_toy_back_", "spr_toy_front_", "spr_toy_ui_"};
  named = false;
  // The loop counter is the output itself: at a return from inside the loop it holds the place of
  // the matching prefix. After a failure it is 3, so callers must not use it then.
  for (layer = 0; layer < 3; ++layer) {
    std::string words;
    if (parse_named(n, prefixes[layer], hi, words, id)) {
      // Colour first, then family and stance, as the colour is the last word before the id.
      // `colour` is left unset when there is none; `named` tells the caller which case it is.
      named = take_colour(words, colour);
      // The answer is final: no other prefix can match a name that matched this one, so a bad
      // family or stance refuses the name.
      return toy_look(words, family, seat);
    }
    if (parse_id(n, prefixes[layer], "", 1, hi, id)) {
      // An empty family marks the old form, and the painter then lets the id choose the look.
      family.clear();
      return true;
    }
  }
  return false;
}

// Reads a hat sprite name, old (by id, kind -1) or by family.
bool parse_hat(std::string_view n, int hi, int& layer, int& id, int& kind, Rgb& colour, bool& named, int& motif) {
  const std::string_view prefixes[] = {"spr_hat_back_", "spr_hat_front_", "spr_hat_ui_"};
  named = false;
  // Both start at "none", so a name without a colour or motif leaves with defined values.
  motif = -1;
  for (layer = 0; layer < 3; ++layer) {
    std::string words;
    if (parse_named(n, prefixes[layer], hi, words, id)) {
      named = take_colour(words, colour);
      // FAMILY, or FAMILY "_" MOTIF for a hat its name adds a picture to.
      const size_t cut = words.rfind('_');
      // The whole remainder is tried as a family first; only if that fails is its last word read
      // as a motif. For example "spr_hat_ui_beanie_kitty_pink_12" gives layer 2, pink, the motif
      // "kitty", kind 2 and the id 12.
      if (hat_kind_of(words) < 0 && cut != std::string::npos) {
        if ((motif = hat_motif_of(std::string_view(words).substr(cut + 1))) < 0) return false;
        words.resize(cut);
      }
      // Assigns and tests at once. An unknown family is refused here because -1 would otherwise
      // let the id choose the hat.
      return (kind = hat_kind_of(words)) >= 0;
    }
    if (parse_id(n, prefixes[layer], "", 1, hi, id)) {
      kind = -1;
      return true;
    }
  }
  return false;
}

// Reads a treat sprite name: FAMILY ["_" COLOUR] "_" ID, or the ID alone; `named` tells whether it names a colour.
bool parse_treat(std::string_view n, int hi, int& id, int& kind, Rgb& colour, bool& named) {
  std::string words;
  named = false;
  if (parse_named(n, "spr_treat_", hi, words, id)) {
    // The colour must come off before the family is looked up, as the lookup compares whole words.
    named = take_colour(words, colour);
    return (kind = treat_kind_of(words)) >= 0;
  }
  // No words before the number: kind -1 tells paint_treat to choose by the id.
  kind = -1;
  return parse_id(n, "spr_treat_", "", 1, hi, id);
}

// An item's shop icon: its back and front at rest, scaled into a square of `size`.
void paint_icon(cairo_t* cr, int size, int w, int h, const std::function<void(cairo_t*)>& paint) {
  // The smaller of the two factors keeps the shape and fits it into the square; the translation
  // shares out what is left. An 80 by 70 hat in a 100 square is scaled by 1.25 and moved down by
  // 6.25. The scale stays on the context afterwards, so nothing more should be drawn here in icon
  // units.
  const double s = std::min(size / static_cast<double>(w), size / static_cast<double>(h));
  cairo_translate(cr, (size - w * s) / 2, (size - h * s) / 2);
  cairo_scale(cr, s, s);
  paint(cr);
}

// The highest id accepted for each kind of item. A name with a larger id is refused by the parser
// and so belongs to no family here; raise the number when a catalogue grows.
constexpr int kToyLast = 320, kHatLast = 460, kTreatLast = 40, kMiscLast = 40, kEggLast = 20, kIconSize = 100;

// A nest egg, speckled in a colour of its own.
void paint_egg(cairo_t* cr, int id) {
  // Multiplying by 13 makes neighbouring eggs step through the eight colours three at a time: id 1
  // gives entry 6 and id 2 entry 1.
  const Rgb c = item_colour(id * 13);
  ellipse(cr, 60, 82, 48, 62);
  fill_outline(cr, lighter(c, 0.55), pal::brown, 4);
  for (int i = 0; i < 7; ++i) {
    // Fixed remainders scatter the seven speckles: i = 1 lies at (71, 73) and i = 2 at (56, 96).
    // The ranges, 52 across and 64 down, are chosen small enough to keep them on the shell.
    ellipse(cr, 34 + (i * 37) % 52, 50 + (i * 23) % 64, 5 + i % 3, 4 + i % 2);
    fill_with(cr, c);
  }
}

// A misc item by its family: a seed bag, the whistle or a sticker, in the 100 by 100 box.
const char* const kMiscFamilies[] = {"seedbag", "whistle", "heart", "star",    "flower",  "rainbow",
                                     "cloud",   "sun",     "music", "feather", "sparkle", "crown"};

// Refusing unknown words matters because paint_misc_family would draw nothing for them and leave
// an empty picture. A new sticker needs both a word in the table and a branch there.
bool misc_family_known(std::string_view family) {
  for (const char* f : kMiscFamilies)
    if (family == f) return true;
  return false;
}

// Paints one misc item in the 100 by 100 box. It serves the names with a family word and, through
// paint_misc, the bare ids too, so a change shows in both.
void paint_misc_family(cairo_t* cr, std::string_view family, Rgb c) {
  if (family == "seedbag") {  // a tied sack of seed with seeds spilling before it
    cairo_move_to(cr, 26, 30);
    cairo_curve_to(cr, 12, 50, 12, 86, 30, 90);
    cairo_line_to(cr, 70, 90);
    cairo_curve_to(cr, 88, 86, 88, 50, 74, 30);
    cairo_close_path(cr);
    fill_outline(cr, lighter(c, 0.25), pal::brown, 3);
    polygon(cr, {{30, 30}, {22, 12}, {40, 20}, {50, 10}, {60, 20}, {78, 12}, {70, 30}});
    fill_outline(cr, lighter(c, 0.25), pal::brown, 3);
    // The tie covers the line where the sack's body and its gathered top meet, at row 30.
    rounded_rect(cr, 28, 26, 44, 8, 4);
    fill_outline(cr, darker(c, 0.3), pal::brown, 2);
    for (int i = 0; i < 5; ++i) {
      // Three seeds in the first row and two in the second, from i % 3 and i / 3.
      ellipse(cr, 36 + (i % 3) * 13, 54 + (i / 3) * 14, 5, 7);
      fill_outline(cr, darker(c, 0.15), pal::brown, 1.5);
    }
  } else if (family == "whistle") {
    icon(cr, "whistle", 50, 50, 80, c);
  } else if (family == "heart") {
    heart(cr, 50, 52, 80);
    fill_outline(cr, c, pal::brown, 3);
  } else if (family == "star") {
    star(cr, 50, 52, 44, 20);
    fill_outline(cr, c, pal::brown, 3);
  } else if (family == "flower") {  // five petals round a golden heart, on a leaf
    ellipse(cr, 72, 80, 16, 8);
    fill_outline(cr, pal::leaf, pal::brown, 2.5);
    for (int k = 0; k < 5; ++k) {
      // The first petal points straight up, the rest follow every 72 degrees, and the golden
      // centre covers where they meet.
      const double a = -kPi / 2 + k * 2 * kPi / 5;
      ellipse(cr, 50 + 22 * std::cos(a), 48 + 22 * std::sin(a), 16, 16);
      fill_outline(cr, c, pal::brown, 2.5);
    }
    ellipse(cr, 50, 48, 12, 12);
    fill_outline(cr, pal::gold, pal::brown, 2.5);
  } else if (family == "rainbow") {
    const unsigned bands[] = {0xE2473F, 0xF2852E, 0xF7D23E, 0x79C257, 0x4A86E0, 0x8E57C2};
    for (int i = 0; i < 6; ++i) {
      cairo_set_line_width(cr, 7);
      set(cr, hex(bands[i]));
      // The radii go down by 6 from 42 to 12 while the line is 7 wide, so each band overlaps the
      // one before by a pixel and no gap shows. The colours are fixed, and c is not used. The
      // small clouds afterwards sit over the feet of the outer bands.
      cairo_arc(cr, 50, 74, 42 - i * 6, kPi, 2 * kPi);
      cairo_stroke(cr);
    }
    for (double x : {14.0, 86.0}) {
      ellipse(cr, x, 76, 14, 9);
      fill_outline(cr, pal::white, pal::brown, 2);
    }
  } else if (family == "cloud") {
    cairo_new_path(cr);
    cairo_arc(cr, 34, 58, 18, 0, 2 * kPi);
    // Without a new sub-path cairo would join the end of one arc to the start of the next with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 54, 46, 22, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 72, 60, 16, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    rounded_rect(cr, 18, 58, 68, 18, 9);
    // The winding rule fills overlapping puffs as one solid shape; with the even-odd rule the
    // overlaps would turn into holes.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    set(cr, pal::brown);
    cairo_set_line_width(cr, 6);
    // Stroke before fill: the fill then hides the lines inside the cloud and the inner half of the
    // 6 pixel line, which leaves a 3 pixel outline.
    cairo_stroke_preserve(cr);
    fill_with(cr, c);
  } else if (family == "sun") {  // a smiling sun with its rays
    for (int k = 0; k < 12; ++k) {
      const double a = k * kPi / 6;
      // Twelve triangles, one every 30 degrees, with their feet at the disc's radius of 30 and
      // their tips at 46. The disc is painted afterwards and covers the feet.
      polygon(cr, {{50 + 30 * std::cos(a - 0.12), 50 + 30 * std::sin(a - 0.12)},
                   {50 + 46 * std::cos(a), 50 + 46 * std::sin(a)},
                   {50 + 30 * std::cos(a + 0.12), 50 + 30 * std::sin(a + 0.12)}});
      fill_outline(cr, darker(c, 0.08), pal::brown, 2);
    }
    ellipse(cr, 50, 50, 30, 30);
    fill_outline(cr, c, pal::brown, 3);
    for (double x : {40.0, 60.0}) {
      ellipse(cr, x, 45, 3, 4);
      fill_with(cr, pal::brown);
    }
    cairo_set_line_width(cr, 3);
    cairo_arc(cr, 50, 52, 12, 0.2 * kPi, 0.8 * kPi);
    cairo_stroke(cr);
  } else if (family == "music") {  // two notes joined by a beam
    for (double x : {30.0, 66.0}) {
      ellipse(cr, x, 76, 13, 10);
      fill_outline(cr, c, pal::brown, 3);
      // The stems are at x + 8, covering 38 to 44 and 74 to 80. The beam runs from 38 to 80, so
      // its ends meet the outer sides of both.
      rounded_rect(cr, x + 8, 24, 6, 52, 3);
      fill_outline(cr, c, pal::brown, 2.5);
    }
    polygon(cr, {{38, 22}, {80, 14}, {80, 28}, {38, 36}});
    fill_outline(cr, c, pal::brown, 2.5);
  } else if (family == "feather") {
    feather(cr, 50, 50, 84, 0.5, c);
  } else if (family == "sparkle") {  // three twinkling stars
    const double at[][3] = {{44, 54, 30}, {76, 26, 16}, {78, 76, 12}};
    for (const auto& a : at) {
      // An inner radius of 0.28 of the outer one makes long thin points. Each row of the table is
      // x, y and the outer radius.
      star(cr, a[0], a[1], a[2], a[2] * 0.28, 4);
      fill_outline(cr, c, pal::brown, 2.5);
    }
  } else if (family == "crown") {
    polygon(cr, {{14, 80}, {14, 34}, {32, 54}, {50, 24}, {68, 54}, {86, 34}, {86, 80}});
    fill_outline(cr, c, pal::brown, 3);
    for (double x : {32.0, 50.0, 68.0}) {
      ellipse(cr, x, 68, 5, 5);
      // The middle jewel is red and the outer two blue. Comparing doubles with == is fine here, as
      // x is one of the listed values unchanged.
      fill_outline(cr, x == 50 ? pal::red : pal::blue, pal::brown, 1.5);
    }
  }
}

// A misc item named by id alone: seed bags, then the whistle, then stickers.
void paint_misc(cairo_t* cr, int id) {
  // The same rule as for a family name without a colour in register_items. In steps of 7 the ids
  // walk through the eight colours in order.
  const Rgb c = item_colour(id * 7);
  // Ids 1 to 4 are bags and 5 is the whistle, in a fixed colour. From 6 on, even ids are hearts
  // and odd ones stars.
  if (id <= 4) {
    paint_misc_family(cr, "seedbag", c);
  } else if (id == 5) {
    paint_misc_family(cr, "whistle", hex(0xE8B84A));
  } else {
    paint_misc_family(cr, id % 2 ? "star" : "heart", c);
  }
}

// Reads a misc sprite name: FAMILY ["_" COLOUR] "_" ID, or the ID alone (family empty).
bool parse_misc(std::string_view n, int hi, int& id, std::string& family, Rgb& colour, bool& named) {
  named = false;
  // Cleared at the start, because an empty family is how the caller recognises a name with a bare
  // id.
  family.clear();
  std::string words;
  if (parse_named(n, "spr_misc_", hi, words, id)) {
    named = take_colour(words, colour);
    family = words;
    // The family is checked after the colour has been removed, and `family` is already set even
    // when the answer is false.
    return misc_family_known(family);
  }
  return parse_id(n, "spr_misc_", "", 1, hi, id);
}

}  // namespace

// Adds the five item families and two single sprites. The first callback must return true for
// exactly the names the second can paint; both call the same parser with the same highest id to
// make sure of it. Nothing parsed is kept between the two calls.
void register_items() {
  // "spr_toy_back_", "spr_toy_front_" (frame 0 empty, 1 with a bird) and "spr_toy_ui_" (the shop icon),
  // each followed by FAMILY "_" STANCE "_" ID, or by the ID alone for a look chosen from the id.
  eng::sprites().add_family({"toys",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               int layer, id;
                               std::string family;
                               Seat seat{};
                               Rgb colour;
                               bool named;
                               if (!parse_toy(n, kToyLast, layer, id, family, seat, colour, named)) return false;
                               // The layer decides the shape of the sprite: a shop icon is square
                               // with one frame and a central origin, while the back and front
                               // layers share one size, origin and frame count so that they fit
                               // together around the bird.
                               if (layer == 2)
                                 out = {kIconSize, kIconSize, kIconSize / 2.0, kIconSize / 2.0, 1, 0};
                               else
                                 out = {kToyW, kToyH, kToyW / 2.0, kToyH - 4.0, 2, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int frame, const eng::SpriteInfo&) {
                               int layer, id;
                               std::string family;
                               Seat seat{};
                               Rgb colour;
                               bool named;
                               // The name is parsed again because the painter receives nothing
                               // else to go by. The uninitialised variables above are read only
                               // after this has succeeded.
                               if (!parse_toy(n, kToyLast, layer, id, family, seat, colour, named)) return;
                               // One place decides between the old toys, chosen by id, and the
                               // family pictures, for single layers and icons alike. The parameter
                               // c is the context to paint on, not a colour.
                               auto paint = [&](cairo_t* c, bool front, int f) {
                                 if (family.empty())
                                   paint_toy(c, id, front, f);
                                 else
                                   paint_toy_picture(c, family, seat, named ? colour : item_colour(id), named, front, f);
                               };
                               if (layer < 2) {
                                 // Layer 1 is the front, layer 0 the back; both take the frame as
                                 // given.
                                 paint(cr, layer == 1, frame);
                                 return;
                               }
                               // An icon shows the toy empty: back first, then front over it, both
                               // at frame 0, scaled by 100 / 160.
                               paint_icon(cr, kIconSize, kToyW, kToyH, [&](cairo_t* c) {
                                 paint(c, false, 0);
                                 paint(c, true, 0);
                               });
                             }});
  // "spr_hat_back_", "spr_hat_front_" (frames 0 rest, 1 tilted, 2 pecking) and "spr_hat_ui_" (the shop
  // icon), each followed by FAMILY "_" ID, or by the ID alone for a kind chosen from the id.
  eng::sprites().add_family({"hats",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               int layer, id, kind, motif;
                               Rgb colour;
                               bool named;
                               // A false answer leaves `out` untouched and refuses the name.
                               if (!parse_hat(n, kHatLast, layer, id, kind, colour, named, motif)) return false;
                               if (layer == 2)
                                 out = {kIconSize, kIconSize, kIconSize / 2.0, kIconSize / 2.0, 1, 0};
                               else
                                 out = {kHatW, kHatH, kHatW / 2.0, 60, 3, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int frame, const eng::SpriteInfo&) {
                               int layer, id, kind, motif;
                               Rgb colour;
                               bool named;
                               if (!parse_hat(n, kHatLast, layer, id, kind, colour, named, motif)) return;
                               // Points at the local colour, or is null when the name gives none,
                               // which is how the hat painters tell the two cases apart. The
                               // pointer is used before this painter returns.
                               const Rgb* given = named ? &colour : nullptr;
                               if (layer < 2) {
                                 paint_hat(cr, id, layer == 1, frame, kind, given, motif);
                                 return;
                               }
                               // The back half, then the front with its motif, at rest. Without a
                               // bird between them they make the whole hat.
                               paint_icon(cr, kIconSize, kHatW, kHatH, [id, kind, given, motif](cairo_t* c) {
                                 paint_hat(c, id, false, 0, kind, given, motif);
                                 paint_hat(c, id, true, 0, kind, given, motif);
                               });
                             }});
  // "spr_treat_" FAMILY ["_" COLOUR] "_" ID, or "spr_treat_" ID for a look chosen from the id.
  eng::sprites().add_family({"treats",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               int id, kind;
                               Rgb colour;
                               bool named;
                               // The icon square is the treat's one and only size, so there is no
                               // layer to tell apart.
                               if (!parse_treat(n, kTreatLast, id, kind, colour, named)) return false;
                               out = {kIconSize, kIconSize, kIconSize / 2.0, kIconSize / 2.0, 1, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int, const eng::SpriteInfo&) {
                               int id, kind;
                               Rgb colour;
                               bool named;
                               if (!parse_treat(n, kTreatLast, id, kind, colour, named)) return;
                               // Painted in a 64 box, filling the icon square as the toys and hats do.
                               paint_icon(cr, kIconSize, 64, 64, [&](cairo_t* c) {
                                 // Takes the parsed values by reference, which is sound because
                                 // paint_icon calls it at once and does not keep it.
                                 paint_treat(c, id, kind, named ? &colour : nullptr);
                               });
                             }});
  eng::sprites().add_family({"misc items",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               int id;
                               std::string family;
                               Rgb colour;
                               bool named;
                               // Every misc item is a single icon-sized picture with its origin in
                               // the middle.
                               if (!parse_misc(n, kMiscLast, id, family, colour, named)) return false;
                               out = {kIconSize, kIconSize, kIconSize / 2.0, kIconSize / 2.0, 1, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int, const eng::SpriteInfo&) {
                               int id;
                               std::string family;
                               Rgb colour;
                               bool named;
                               if (!parse_misc(n, kMiscLast, id, family, colour, named)) return;
                               // A bare id lets paint_misc choose both picture and colour. With a
                               // family the picture is given, and the colour comes from the name
                               // or else from the id.
                               if (family.empty())
                                 paint_misc(cr, id);
                               else
                                 paint_misc_family(cr, family, named ? colour : item_colour(id * 7));
                             }});
  eng::sprites().add_family({"eggs",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               int id;
                               // Eggs have no family words, so the number alone is read: ids 1 to
                               // 20 are accepted, and 0 or 21 is refused.
                               if (!parse_id(n, "spr_egg_", "", 1, kEggLast, id)) return false;
                               out = {120, 150, 60, 75, 1, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int, const eng::SpriteInfo&) {
                               int id;
                               // The test guards the use of `id`, which has no value unless the
                               // name can be read.
                               if (parse_id(n, "spr_egg_", "", 1, kEggLast, id)) paint_egg(cr, id);
                             }});
  // The picture of a catalogue's row 0, which no screen is meant to show.
  add_fixed("spr_item_placeholder", kIconSize, kIconSize, kIconSize / 2.0, kIconSize / 2.0, 1,
            [](cairo_t* cr, int, const eng::SpriteInfo&) {
              // A sheet with a question mark, easy to notice if a catalogue's empty row ever
              // reaches the screen.
              rounded_rect(cr, 8, 8, 84, 84, 14);
              fill_outline(cr, pal::paper, pal::brown, 3);
              label(cr, "?", 50, 50, 56, pal::brown);
            });
  // The doll-hat colour layer: a plain hat shape in white, tinted by the game.
  add_fixed("spr_doll_hat_color", kHatW, kHatH, kHatW / 2.0, 60, 3, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    // The upper half of a disc without an outline. Plain white lets a tint come out as its own
    // colour, and a brown outline would be tinted too. The size and origin match the hat layers,
    // so it lies in the same place on the head.
    cairo_arc(cr, 40, 56, 22, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_with(cr, pal::white);
  });
}

}  // namespace art
