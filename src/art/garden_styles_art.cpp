// The garden styles menu's own pictures (its title banner, the expansion
// button) and the desktop border: one frame per garden style, a strip that
// stands at the window's right edge (its origin on its right side) and is
// drawn mirrored at the left edge.
#include <cmath>

#include "art/style.h"

namespace art {

namespace {

// Each style's border: a hedge colour and a blossom colour.
const unsigned kHedge[12] = {0x5E9A4A, 0xD9C08A, 0x3F7A3A, 0xE6A4BE, 0x5B3F7A, 0xDDEFF5,
                             0x5E8DA8, 0xE77C9A, 0x4FA45A, 0xC9743A, 0xD8B25E, 0x2E3A6B};
const unsigned kBloom[12] = {0xF7F1A0, 0xF4F1E8, 0xB8D98A, 0xFFF0F5, 0xF2A65A, 0xE84A4A,
                             0xF4FBFE, 0xFFD1DC, 0xF9D94A, 0xF6C25A, 0x7FD0C8, 0xF9F3B0};

Rgb hexc(unsigned v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

}  // namespace

void register_garden_styles_art() {
  add_fixed("spr_garden_ban", 420, 90, 210, 45, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    rounded_rect(cr, 6, 8, 408, 74, 30);
    fill_outline(cr, pal::leaf, pal::brown, 4);
    label(cr, "Gardens", 210, 45, 44, pal::white, true, 380, 4, pal::brown);
  });
  add_fixed("spr_garden_expand", 200, 120, 100, 60, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    button(cr, 6, 6, 188, 108, pal::gold, frame == 1);
    label(cr, "Expand", 100, 44, 30, pal::white, true, 170, 3, pal::brown);
    label(cr, "Garden", 100, 78, 30, pal::white, true, 170, 3, pal::brown);
  });
  add_fixed(
      "spr_border_deco", 200, 1080, 200, 0, 12,
      [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
        const int k = frame < 0 ? 0 : frame % 12;
        // A hedge along the window's edge with a wavy inner rim.
        // Its inner rim waves between 20 and 60 px from the strip's left side,
        // so even the largest push outward leaves a band in view.
        cairo_move_to(cr, 200, 0);
        cairo_line_to(cr, 40, 0);
        for (int y = 0; y <= 1080; y += 30) cairo_line_to(cr, 40 + 20 * std::sin(y / 45.0 + k), y);
        cairo_line_to(cr, 200, 1080);
        cairo_close_path(cr);
        fill_outline(cr, hexc(kHedge[k]), pal::brown, 5);
        for (int i = 0; i < 18; ++i) {
          const double y = 30 + i * 60, x = 75 + 18 * std::sin(i * 1.7 + k);
          ellipse(cr, x, y, 12, 12);
          fill_outline(cr, hexc(kBloom[k]), pal::brown, 2);
        }
      },
      0);
}

}  // namespace art
