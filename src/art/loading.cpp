// The garden's loading pictures "spr_loading_1" to "spr_loading_5": a bird
// of the garden on a round plate, with three dots that light up in turn.
#include <string>

#include "art/birds.h"
#include "art/style.h"

namespace art {

namespace {

constexpr int kW = 260, kH = 240, kFrames = 4;
// The bird each picture shows.
constexpr int kBirds[5] = {1, 12, 27, 45, 88};

void paint_loading(cairo_t* cr, int which, int frame) {
  ellipse(cr, kW / 2.0, 100, 92, 92);
  fill_outline(cr, lighter(pal::sky, 0.45), pal::brown, 4);
  cairo_save(cr);
  cairo_translate(cr, kW / 2.0 - kBirdXOrigin, 100 - kBirdYOrigin - (frame % 2 ? 6 : 0));
  paint_bird(cr, kBirds[which], "idle", 0);
  cairo_restore(cr);
  for (int d = 0; d < 3; ++d) {
    ellipse(cr, kW / 2.0 - 40 + d * 40, 218, 11, 11);
    fill_outline(cr, d == frame % 3 ? pal::gold : pal::cream, pal::brown, 3);
  }
}

}  // namespace

void register_loading() {
  for (int k = 0; k < 5; ++k)
    add_fixed("spr_loading_" + std::to_string(k + 1), kW, kH, kW / 2.0, kH / 2.0, kFrames,
              [k](cairo_t* cr, int frame, const eng::SpriteInfo&) { paint_loading(cr, k, frame); });
}

}  // namespace art
