// Toys (back and front layers around the bird, and a shop icon), hats (front
// and back, three frames, and a shop icon), treats, misc items and the
// eggs of the nest and the placeholder picture, each kind chosen from the id so neighbours differ.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "art/style.h"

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

void paint_hat(cairo_t* cr, int id, bool front, int frame) {
  Rgb c = item_colour(id + 2);
  int kind = id % kHatKinds;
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
    case 4:  // bow
      if (front) {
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
    default:  // round glasses (worn over the eyes)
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
  }
  cairo_restore(cr);
}

// ---- treats: 64 by 64, centred ----
void paint_treat(cairo_t* cr, int id) {
  Rgb c = item_colour(id + 5);
  switch (id % 5) {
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



// Reads one of PREFIXES followed by N in [1, hi]; which prefix matched goes to `kind`.
bool parse_kind(std::string_view n, std::initializer_list<std::string_view> prefixes, int hi, int& kind, int& id) {
  kind = 0;
  for (std::string_view p : prefixes) {
    if (parse_id(n, p, "", 1, hi, id)) return true;
    ++kind;
  }
  return false;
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
  // "spr_toy_back_N" and "spr_toy_front_N" (frame 0 empty, 1 with a bird), "spr_toy_ui_N" the shop icon.
  eng::sprites().add_family({"toys",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               int kind, id;
                               if (!parse_kind(n, {"spr_toy_back_", "spr_toy_front_", "spr_toy_ui_"}, kToyLast, kind, id))
                                 return false;
                               if (kind == 2)
                                 out = {kIconSize, kIconSize, kIconSize / 2.0, kIconSize / 2.0, 1, 0};
                               else
                                 out = {kToyW, kToyH, kToyW / 2.0, kToyH - 4.0, 2, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int frame, const eng::SpriteInfo&) {
                               int kind, id;
                               if (!parse_kind(n, {"spr_toy_back_", "spr_toy_front_", "spr_toy_ui_"}, kToyLast, kind, id))
                                 return;
                               if (kind < 2) {
                                 paint_toy(cr, id, kind == 1, frame);
                                 return;
                               }
                               paint_icon(cr, kIconSize, kToyW, kToyH, [id](cairo_t* c) {
                                 paint_toy(c, id, false, 0);
                                 paint_toy(c, id, true, 0);
                               });
                             }});
  // "spr_hat_back_N" and "spr_hat_front_N" (frames 0 rest, 1 tilted, 2 pecking), "spr_hat_ui_N" the shop icon.
  eng::sprites().add_family({"hats",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               int kind, id;
                               if (!parse_kind(n, {"spr_hat_back_", "spr_hat_front_", "spr_hat_ui_"}, kHatLast, kind, id))
                                 return false;
                               if (kind == 2)
                                 out = {kIconSize, kIconSize, kIconSize / 2.0, kIconSize / 2.0, 1, 0};
                               else
                                 out = {kHatW, kHatH, kHatW / 2.0, 60, 3, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int frame, const eng::SpriteInfo&) {
                               int kind, id;
                               if (!parse_kind(n, {"spr_hat_back_", "spr_hat_front_", "spr_hat_ui_"}, kHatLast, kind, id))
                                 return;
                               if (kind < 2) {
                                 paint_hat(cr, id, kind == 1, frame);
                                 return;
                               }
                               paint_icon(cr, kIconSize, kHatW, kHatH, [id](cairo_t* c) {
                                 paint_hat(c, id, false, 0);
                                 paint_hat(c, id, true, 0);
                               });
                             }});
  eng::sprites().add_family({"treats",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               int id;
                               if (!parse_id(n, "spr_treat_", "", 1, kTreatLast, id)) return false;
                               out = {64, 64, 32, 32, 1, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int, const eng::SpriteInfo&) {
                               int id;
                               if (parse_id(n, "spr_treat_", "", 1, kTreatLast, id)) paint_treat(cr, id);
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
