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

constexpr double kPi = 3.14159265358979323846;

// Reads PREFIX N SUFFIX with N in [lo, hi] (no leading zeros).
bool parse_id(std::string_view n, std::string_view prefix, std::string_view suffix, int lo, int hi, int& id) {
  if (n.size() <= prefix.size() + suffix.size() || n.rfind(prefix, 0) != 0) return false;
  if (n.substr(n.size() - suffix.size()) != suffix) return false;
  std::string_view num = n.substr(prefix.size(), n.size() - prefix.size() - suffix.size());
  if (num.empty() || num.size() > 4 || num[0] == '0') return false;
  int v = 0;
  for (char ch : num) {
    if (ch < '0' || ch > '9') return false;
    v = v * 10 + (ch - '0');
  }
  if (v < lo || v > hi) return false;
  id = v;
  return true;
}

Rgb item_colour(int id) {
  static const unsigned kColours[] = {0xE85D75, 0x4FBEEC, 0x8CCB5E, 0xF5B841, 0xA77BCA, 0xF28C5A, 0x5AC8B8, 0xF7A1C4};
  return hex(kColours[(id * 7 + 3) % 8]);
}

// ---- toys: 160 by 160, origin at the bottom centre ----
constexpr int kToyW = 160, kToyH = 160;
constexpr int kToyKinds = 6;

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
        rounded_rect(cr, 30, 62 + sway, 100, 12, 6);
        fill_outline(cr, c, pal::brown, 3);
      }
      break;
    case 1:  // swing hanging from a frame
      if (!front) {
        cairo_set_line_width(cr, 3);
        set(cr, pal::brown);
        cairo_move_to(cr, 40, 6);
        cairo_line_to(cr, 40, 100 + sway);
        cairo_move_to(cr, 120, 6);
        cairo_line_to(cr, 120, 100 + sway);
        cairo_stroke(cr);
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
        set(cr, pal::sky);
        cairo_fill(cr);
      } else {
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
          double a = i * kPi / 3;
          ellipse(cr, 80 + 14 * std::cos(a), 36 + 14 * std::sin(a), 10, 10);
          fill_outline(cr, c, pal::brown, 2);
        }
        ellipse(cr, 80, 36, 8, 8);
        fill_outline(cr, pal::gold, pal::brown, 2);
      } else {
        cairo_move_to(cr, 44, 104);
        cairo_line_to(cr, 116, 104);
        cairo_line_to(cr, 106, 156);
        cairo_line_to(cr, 54, 156);
        cairo_close_path(cr);
        fill_outline(cr, hex(0xD9834F), pal::brown, 3);
        rounded_rect(cr, 38, 96, 84, 14, 4);
        fill_outline(cr, hex(0xE89A63), pal::brown, 3);
      }
      break;
    case 4:  // ball
      if (!front) {
        ellipse(cr, 80, 150, 40, 7);
        set(cr, pal::brown, 0.25);
        cairo_fill(cr);
      } else {
        ellipse(cr, 80, 124 + sway * 0.5, 32, 30);
        fill_outline(cr, c, pal::brown, 3);
        cairo_set_line_width(cr, 6);
        set(cr, pal::white);
        cairo_arc(cr, 80, 124 + sway * 0.5, 22, kPi * 1.1, kPi * 1.6);
        cairo_stroke(cr);
      }
      break;
    default:  // little house
      if (!front) {
        rounded_rect(cr, 40, 60, 80, 96, 6);
        fill_outline(cr, c, pal::brown, 3);
        ellipse(cr, 80, 96, 14, 14);
        set(cr, pal::brown);
        cairo_fill(cr);
      } else {
        cairo_move_to(cr, 28, 66);
        cairo_line_to(cr, 80, 22);
        cairo_line_to(cr, 132, 66);
        cairo_close_path(cr);
        fill_outline(cr, darker(c, 0.25), pal::brown, 3);
        rounded_rect(cr, 56, 120 + sway, 48, 8, 4);
        fill_outline(cr, pal::wood, pal::brown, 2);
      }
      break;
  }
}

// ---- hats: 80 by 70, origin at the brim's centre (60 down) ----
constexpr int kHatW = 80, kHatH = 70;
constexpr int kHatKinds = 8;

// The hat kinds by family word, in the order of the painter's cases.
const char* const kHatFamilies[] = {"tophat", "cone",   "beanie", "crown", "bow",  "cap",    "flowers", "glasses",
                                    "brim",   "scarf",  "band",   "ears",  "helmet", "beret", "doll",   "feather",
                                    "wings",  "star",   "umbrella", "board", "slice", "shell"};
constexpr int kHatFamilyCount = sizeof kHatFamilies / sizeof kHatFamilies[0];

int hat_kind_of(std::string_view family) {
  for (int k = 0; k < kHatFamilyCount; ++k)
    if (family == kHatFamilies[k]) return k;
  return -1;
}

void paint_more_hats(cairo_t* cr, int kind, Rgb c, bool front);

void paint_hat(cairo_t* cr, int id, bool front, int frame, int kind = -1) {
  Rgb c = item_colour(id + 2);
  if (kind < 0) kind = id % kHatKinds;
  cairo_save(cr);
  // Frame 1 tilts the hat back, frame 2 forward (pecking).
  double tilt = frame == 1 ? 0.12 : frame == 2 ? -0.18 : 0;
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
        fill_outline(cr, hex(0x3B3142), pal::brown, 2.5);
        rounded_rect(cr, 24, 44, 32, 8, 1);
        set(cr, c);
        cairo_fill(cr);
        rounded_rect(cr, 12, 56, 56, 6, 3);
        fill_outline(cr, hex(0x3B3142), pal::brown, 2.5);
      }
      break;
    case 1:  // party cone
      if (front) {
        cairo_move_to(cr, 22, 60);
        cairo_line_to(cr, 40, 10);
        cairo_line_to(cr, 58, 60);
        cairo_close_path(cr);
        fill_outline(cr, c, pal::brown, 2.5);
        for (int i = 0; i < 3; ++i) {
          ellipse(cr, 34 + i * 6, 50 - i * 12, 3, 3);
          set(cr, pal::white);
          cairo_fill(cr);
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
        cairo_move_to(cr, 16, 60);
        cairo_line_to(cr, 16, 30);
        cairo_line_to(cr, 28, 44);
        cairo_line_to(cr, 40, 24);
        cairo_line_to(cr, 52, 44);
        cairo_line_to(cr, 64, 30);
        cairo_line_to(cr, 64, 60);
        cairo_close_path(cr);
        fill_outline(cr, pal::gold, pal::brown, 2.5);
        ellipse(cr, 40, 50, 4, 4);
        set(cr, c);
        cairo_fill(cr);
      }
      break;
    case 4:  // bow: its ribbon tails hang behind
      if (!front) {
        for (double side : {-1.0, 1.0}) {
          cairo_move_to(cr, 40, 52);
          cairo_line_to(cr, 40 + side * 12, 68);
          cairo_line_to(cr, 40 + side * 4, 66);
          cairo_close_path(cr);
          fill_outline(cr, darker(c, 0.2), pal::brown, 2);
        }
      } else {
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
          double x = 14 + i * 13, y = 56 - std::sin(i * kPi / 4) * 6;
          for (int k = 0; k < 5; ++k) {
            double a = k * 2 * kPi / 5;
            ellipse(cr, x + 4 * std::cos(a), y + 4 * std::sin(a), 3.6, 3.6);
            set(cr, i % 2 ? pal::pink : pal::white);
            cairo_fill(cr);
          }
          ellipse(cr, x, y, 2.4, 2.4);
          set(cr, pal::gold);
          cairo_fill(cr);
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
        cairo_set_line_width(cr, 3);
        set(cr, hex(0x3B3142));
        cairo_arc(cr, 28, 52, 9, 0, 2 * kPi);
        cairo_stroke(cr);
        cairo_arc(cr, 52, 52, 9, 0, 2 * kPi);
        cairo_stroke(cr);
        cairo_move_to(cr, 37, 51);
        cairo_line_to(cr, 43, 51);
        cairo_stroke(cr);
        ellipse(cr, 28, 52, 8, 8);
        ellipse(cr, 52, 52, 8, 8);
        set(cr, pal::sky, 0.35);
        cairo_fill(cr);
      }
      break;
    default:
      paint_more_hats(cr, kind, c, front);
      break;
  }
  cairo_restore(cr);
}

// The hats beyond the first eight kinds, in the 80 by 70 box with the brim's centre at (40, 60).
void paint_more_hats(cairo_t* cr, int kind, Rgb c, bool front) {
  const std::string_view family = kind >= 0 && kind < kHatFamilyCount ? kHatFamilies[kind] : "";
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
    set(cr, darker(c, 0.35));
    cairo_fill(cr);
    cairo_move_to(cr, 3, 58);
    cairo_curve_to(cr, 20, 64, 60, 64, 77, 58);
    cairo_curve_to(cr, 60, 54, 20, 54, 3, 58);
    fill_outline(cr, lighter(c, 0.1), pal::brown, 2.5);
  } else if (family == "scarf") {  // wrapped round the neck, its end hanging
    if (!front) return;
    rounded_rect(cr, 10, 50, 60, 14, 7);
    fill_outline(cr, c, pal::brown, 2.5);
    rounded_rect(cr, 44, 56, 12, 14, 4);
    fill_outline(cr, darker(c, 0.15), pal::brown, 2);
  } else if (family == "band") {  // a headband with a jewel
    if (!front) return;
    cairo_set_line_width(cr, 7);
    set(cr, pal::brown);
    cairo_arc(cr, 40, 62, 24, kPi * 1.05, kPi * 1.95);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 4);
    set(cr, c);
    cairo_arc(cr, 40, 62, 24, kPi * 1.05, kPi * 1.95);
    cairo_stroke(cr);
    star(cr, 40, 38, 8, 4);
    fill_outline(cr, pal::gold, pal::brown, 1.5);
  } else if (family == "ears") {  // two ears on a band
    if (!front) return;
    for (double side : {-1.0, 1.0}) {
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
    set(cr, lighter(c, 0.4));
    cairo_fill(cr);
  } else if (family == "beret") {  // a soft flat cap leaning to one side
    if (!front) return;
    ellipse(cr, 44, 50, 28, 11);
    fill_outline(cr, c, pal::brown, 2.5);
    ellipse(cr, 48, 39, 3, 3);
    fill_outline(cr, darker(c, 0.3), pal::brown, 1.5);
  } else if (family == "doll") {  // a little plush bird sitting on the head
    if (!front) return;
    ellipse(cr, 40, 44, 18, 16);
    fill_outline(cr, pal::white, pal::brown, 2.5);
    ellipse(cr, 34, 40, 2.5, 2.5);
    set(cr, pal::brown);
    cairo_fill(cr);
    cairo_move_to(cr, 22, 44);
    cairo_line_to(cr, 14, 46);
    cairo_line_to(cr, 22, 49);
    cairo_close_path(cr);
    fill_outline(cr, pal::gold, pal::brown, 1.5);
  } else if (family == "feather") {  // feathers standing up from a band
    if (!front) return;
    for (int i = -1; i <= 1; ++i) feather(cr, 40 + i * 12, 32, 40, i * 0.3, i == 0 ? c : lighter(c, 0.3));
    rounded_rect(cr, 18, 52, 44, 8, 4);
    fill_outline(cr, darker(c, 0.3), pal::brown, 2);
  } else if (family == "wings") {  // a pair of small wings
    if (!front) return;
    for (double side : {-1.0, 1.0}) {
      cairo_move_to(cr, 40 + side * 6, 54);
      cairo_curve_to(cr, 40 + side * 20, 20, 40 + side * 36, 24, 40 + side * 38, 34);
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
    rounded_rect(cr, 24, 44, 32, 16, 3);
    fill_outline(cr, hex(0x3B3142), pal::brown, 2);
    cairo_move_to(cr, 6, 42);
    cairo_line_to(cr, 40, 30);
    cairo_line_to(cr, 74, 42);
    cairo_line_to(cr, 40, 52);
    cairo_close_path(cr);
    fill_outline(cr, hex(0x3B3142), pal::brown, 2);
    cairo_set_line_width(cr, 2.5);
    set(cr, pal::gold);
    cairo_move_to(cr, 40, 40);
    cairo_line_to(cr, 62, 46);
    cairo_line_to(cr, 62, 58);
    cairo_stroke(cr);
  } else if (family == "slice") {  // a slice of fruit worn like a cap
    if (!front) return;
    cairo_arc(cr, 40, 58, 24, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_outline(cr, lighter(c, 0.55), c, 5);
    for (int i = 0; i < 5; ++i) {
      ellipse(cr, 24 + i * 8, 50 - (i % 2) * 6, 2, 3);
      set(cr, pal::brown);
      cairo_fill(cr);
    }
  } else if (family == "shell") {  // a dome worn on the head (shell, lid, bun, wig)
    if (!front) return;
    cairo_arc(cr, 40, 58, 22, kPi, 2 * kPi);
    cairo_close_path(cr);
    fill_outline(cr, c, pal::brown, 2.5);
    cairo_set_line_width(cr, 2.5);
    set(cr, darker(c, 0.3));
    cairo_arc(cr, 40, 52, 10, kPi, 2.6 * kPi);
    cairo_stroke(cr);
  }
}

// ---- treats: 64 by 64, centred ----
const char* const kTreatFamilies[] = {"cookie", "berries", "seeds", "slice", "worm", "cake", "fruit", "cube", "drop", "corn", "rice"};
constexpr int kTreatFamilyCount = sizeof kTreatFamilies / sizeof kTreatFamilies[0];

int treat_kind_of(std::string_view family) {
  for (int k = 0; k < kTreatFamilyCount; ++k)
    if (family == kTreatFamilies[k]) return k;
  return -1;
}

void paint_more_treats(cairo_t* cr, int kind, Rgb c) {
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
      set(cr, pal::leaf);
      cairo_fill(cr);
      break;
    case 7:  // a cube
      cairo_move_to(cr, 14, 24);
      cairo_line_to(cr, 32, 14);
      cairo_line_to(cr, 50, 24);
      cairo_line_to(cr, 50, 46);
      cairo_line_to(cr, 32, 56);
      cairo_line_to(cr, 14, 46);
      cairo_close_path(cr);
      fill_outline(cr, lighter(c, 0.3), pal::brown, 2.5);
      cairo_move_to(cr, 14, 24);
      cairo_line_to(cr, 32, 34);
      cairo_line_to(cr, 50, 24);
      cairo_move_to(cr, 32, 34);
      cairo_line_to(cr, 32, 56);
      set(cr, pal::brown);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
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
      fill_outline(cr, pal::gold, pal::brown, 2.5);
      for (int i = 0; i < 5; ++i) {
        cairo_move_to(cr, 22, 16 + i * 8);
        cairo_line_to(cr, 42, 16 + i * 8);
      }
      set(cr, darker(pal::gold, 0.3));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      break;
    default:  // a rice ball with its seaweed band
      cairo_move_to(cr, 32, 10);
      cairo_curve_to(cr, 50, 24, 56, 52, 32, 54);
      cairo_curve_to(cr, 8, 52, 14, 24, 32, 10);
      fill_outline(cr, pal::white, pal::brown, 2.5);
      rounded_rect(cr, 22, 40, 20, 14, 2);
      set(cr, hex(0x2F3B2F));
      cairo_fill(cr);
      break;
  }
}

void paint_treat(cairo_t* cr, int id, int kind = -1) {
  Rgb c = item_colour(id + 5);
  if (kind >= 5) {
    paint_more_treats(cr, kind, c);
    return;
  }
  switch (kind >= 0 ? kind : id % 5) {
    case 0:  // cookie
      ellipse(cr, 32, 32, 24, 24);
      fill_outline(cr, hex(0xE0A96D), pal::brown, 3);
      for (int i = 0; i < 5; ++i) {
        ellipse(cr, 22 + (i * 37 % 22), 22 + (i * 23 % 22), 3, 3);
        set(cr, pal::brown);
        cairo_fill(cr);
      }
      break;
    case 1:  // berries
      for (int i = 0; i < 3; ++i) {
        ellipse(cr, 22 + i * 10, 38 - (i == 1 ? 10 : 0), 10, 10);
        fill_outline(cr, c, pal::brown, 2.5);
      }
      set(cr, pal::leaf);
      ellipse(cr, 34, 16, 8, 4);
      cairo_fill(cr);
      break;
    case 2:  // seed pile
      for (int i = 0; i < 7; ++i) {
        ellipse(cr, 16 + i * 5, 44 - (i % 3) * 7, 5, 7);
        fill_outline(cr, hex(0xD9B26F), pal::brown, 1.6);
      }
      break;
    case 3:  // apple slice
      cairo_arc(cr, 32, 30, 22, 0, kPi);
      cairo_close_path(cr);
      fill_outline(cr, hex(0xFFF3D6), c, 5);
      break;
    default:  // worm candy
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_width(cr, 12);
      cairo_move_to(cr, 12, 40);
      cairo_curve_to(cr, 22, 20, 32, 50, 52, 26);
      set(cr, pal::brown);
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 7);
      set(cr, c);
      cairo_stroke(cr);
      break;
  }
}



// Reads PREFIX WORDS "_" N with WORDS lower-case words joined by "_" and N in [1, hi].
bool parse_named(std::string_view n, std::string_view prefix, int hi, std::string& words, int& id) {
  if (n.rfind(prefix, 0) != 0) return false;
  std::string_view rest = n.substr(prefix.size());
  const size_t cut = rest.rfind('_');
  if (cut == std::string_view::npos || cut == 0) return false;
  std::string_view w = rest.substr(0, cut);
  for (char ch : w)
    if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_')) return false;
  if (w.front() == '_' || w.back() == '_') return false;
  if (!parse_id(rest.substr(cut + 1), "", "", 1, hi, id)) return false;
  words = std::string(w);
  return true;
}

// A toy named by its picture family and way of sitting: FAMILY "_" STANCE.
bool toy_look(const std::string& words, std::string& family, Seat& seat) {
  const size_t cut = words.rfind('_');
  if (cut == std::string::npos) return false;
  family = words.substr(0, cut);
  return toy_family_known(family) && toy_seat(words.substr(cut + 1), seat);
}

// Reads a toy sprite name, old (by id) or by look; `layer` 0 back, 1 front, 2 shop icon.
bool parse_toy(std::string_view n, int hi, int& layer, int& id, std::string& family, Seat& seat) {
  const std::string_view prefixes[] = {"spr_toy_back_", "spr_toy_front_", "spr_toy_ui_"};
  for (layer = 0; layer < 3; ++layer) {
    std::string words;
    if (parse_named(n, prefixes[layer], hi, words, id)) return toy_look(words, family, seat);
    if (parse_id(n, prefixes[layer], "", 1, hi, id)) {
      family.clear();
      return true;
    }
  }
  return false;
}

// Reads a hat sprite name, old (by id, kind -1) or by family.
bool parse_hat(std::string_view n, int hi, int& layer, int& id, int& kind) {
  const std::string_view prefixes[] = {"spr_hat_back_", "spr_hat_front_", "spr_hat_ui_"};
  for (layer = 0; layer < 3; ++layer) {
    std::string words;
    if (parse_named(n, prefixes[layer], hi, words, id)) return (kind = hat_kind_of(words)) >= 0;
    if (parse_id(n, prefixes[layer], "", 1, hi, id)) {
      kind = -1;
      return true;
    }
  }
  return false;
}

bool parse_treat(std::string_view n, int hi, int& id, int& kind) {
  std::string words;
  if (parse_named(n, "spr_treat_", hi, words, id)) return (kind = treat_kind_of(words)) >= 0;
  kind = -1;
  return parse_id(n, "spr_treat_", "", 1, hi, id);
}

// An item's shop icon: its back and front at rest, scaled into a square of `size`.
void paint_icon(cairo_t* cr, int size, int w, int h, const std::function<void(cairo_t*)>& paint) {
  const double s = std::min(size / static_cast<double>(w), size / static_cast<double>(h));
  cairo_translate(cr, (size - w * s) / 2, (size - h * s) / 2);
  cairo_scale(cr, s, s);
  paint(cr);
}

constexpr int kToyLast = 320, kHatLast = 460, kTreatLast = 40, kMiscLast = 40, kEggLast = 20, kIconSize = 100;

// A nest egg, speckled in a colour of its own.
void paint_egg(cairo_t* cr, int id) {
  const Rgb c = item_colour(id * 13);
  ellipse(cr, 60, 82, 48, 62);
  fill_outline(cr, lighter(c, 0.55), pal::brown, 4);
  for (int i = 0; i < 7; ++i) {
    ellipse(cr, 34 + (i * 37) % 52, 50 + (i * 23) % 64, 5 + i % 3, 4 + i % 2);
    set(cr, c);
    cairo_fill(cr);
  }
}

// A misc item: seed bags, then the whistle, then stickers.
void paint_misc(cairo_t* cr, int id) {
  const Rgb c = item_colour(id * 7);
  if (id <= 4) {
    rounded_rect(cr, 18, 22, 64, 66, 12);
    fill_outline(cr, lighter(c, 0.3), pal::brown, 3);
    icon(cr, "seed", 50, 58, 34, pal::brown);
  } else if (id == 5) {
    icon(cr, "whistle", 50, 50, 70, hex(0xE8B84A));
  } else if (id % 2) {
    star(cr, 50, 50, 40, 18);
    fill_outline(cr, c, pal::brown, 3);
  } else {
    heart(cr, 50, 52, 70);
    fill_outline(cr, c, pal::brown, 3);
  }
}

}  // namespace

void register_items() {
  // "spr_toy_back_", "spr_toy_front_" (frame 0 empty, 1 with a bird) and "spr_toy_ui_" (the shop icon),
  // each followed by FAMILY "_" STANCE "_" ID, or by the ID alone for a look chosen from the id.
  eng::sprites().add_family({"toys",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               int layer, id;
                               std::string family;
                               Seat seat{};
                               if (!parse_toy(n, kToyLast, layer, id, family, seat)) return false;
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
                               if (!parse_toy(n, kToyLast, layer, id, family, seat)) return;
                               auto paint = [&](cairo_t* c, bool front, int f) {
                                 if (family.empty())
                                   paint_toy(c, id, front, f);
                                 else
                                   paint_toy_picture(c, family, seat, item_colour(id), front, f);
                               };
                               if (layer < 2) {
                                 paint(cr, layer == 1, frame);
                                 return;
                               }
                               paint_icon(cr, kIconSize, kToyW, kToyH, [&](cairo_t* c) {
                                 paint(c, false, 0);
                                 paint(c, true, 0);
                               });
                             }});
  // "spr_hat_back_", "spr_hat_front_" (frames 0 rest, 1 tilted, 2 pecking) and "spr_hat_ui_" (the shop
  // icon), each followed by FAMILY "_" ID, or by the ID alone for a kind chosen from the id.
  eng::sprites().add_family({"hats",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               int layer, id, kind;
                               if (!parse_hat(n, kHatLast, layer, id, kind)) return false;
                               if (layer == 2)
                                 out = {kIconSize, kIconSize, kIconSize / 2.0, kIconSize / 2.0, 1, 0};
                               else
                                 out = {kHatW, kHatH, kHatW / 2.0, 60, 3, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int frame, const eng::SpriteInfo&) {
                               int layer, id, kind;
                               if (!parse_hat(n, kHatLast, layer, id, kind)) return;
                               if (layer < 2) {
                                 paint_hat(cr, id, layer == 1, frame, kind);
                                 return;
                               }
                               paint_icon(cr, kIconSize, kHatW, kHatH, [id, kind](cairo_t* c) {
                                 paint_hat(c, id, false, 0, kind);
                                 paint_hat(c, id, true, 0, kind);
                               });
                             }});
  // "spr_treat_" FAMILY "_" ID, or "spr_treat_" ID for a look chosen from the id.
  eng::sprites().add_family({"treats",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               int id, kind;
                               if (!parse_treat(n, kTreatLast, id, kind)) return false;
                               out = {64, 64, 32, 32, 1, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int, const eng::SpriteInfo&) {
                               int id, kind;
                               if (parse_treat(n, kTreatLast, id, kind)) paint_treat(cr, id, kind);
                             }});
  eng::sprites().add_family({"misc items",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               int id;
                               if (!parse_id(n, "spr_misc_", "", 1, kMiscLast, id)) return false;
                               out = {kIconSize, kIconSize, kIconSize / 2.0, kIconSize / 2.0, 1, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int, const eng::SpriteInfo&) {
                               int id;
                               if (parse_id(n, "spr_misc_", "", 1, kMiscLast, id)) paint_misc(cr, id);
                             }});
  eng::sprites().add_family({"eggs",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               int id;
                               if (!parse_id(n, "spr_egg_", "", 1, kEggLast, id)) return false;
                               out = {120, 150, 60, 75, 1, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int, const eng::SpriteInfo&) {
                               int id;
                               if (parse_id(n, "spr_egg_", "", 1, kEggLast, id)) paint_egg(cr, id);
                             }});
  // The picture of a catalogue's row 0, which no screen is meant to show.
  add_fixed("spr_item_placeholder", kIconSize, kIconSize, kIconSize / 2.0, kIconSize / 2.0, 1,
            [](cairo_t* cr, int, const eng::SpriteInfo&) {
              rounded_rect(cr, 8, 8, 84, 84, 14);
              fill_outline(cr, pal::paper, pal::brown, 3);
              label(cr, "?", 50, 50, 56, pal::brown);
            });
  // The doll-hat colour layer: a plain hat shape in white, tinted by the game.
  add_fixed("spr_doll_hat_color", kHatW, kHatH, kHatW / 2.0, 60, 3, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    cairo_arc(cr, 40, 56, 22, kPi, 2 * kPi);
    cairo_close_path(cr);
    set(cr, pal::white);
    cairo_fill(cr);
  });
}

}  // namespace art
