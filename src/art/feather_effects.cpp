// The feather counter's effects: the shines that flash over the two currency
// icons while a gain counts up, and the not-enough notice under an icon.
#include <cmath>

#include "art/style.h"

namespace art {

namespace {

// A soft round glow with a four-pointed sparkle, the size of a counter icon.
void shine(const std::string& name, Rgb glow) {
  add_fixed(name, 96, 96, 48, 48, 1, [=](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_pattern_t* p = cairo_pattern_create_radial(48, 48, 4, 48, 48, 46);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.45, glow.r, glow.g, glow.b, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, glow.r, glow.g, glow.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 48, 48, 46, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    star(cr, 48, 48, 40, 7, 4);
    fill_with(cr, pal::white, 0.9);
  });
}

}  // namespace

void register_feather_effects() {
  shine("spr_ve_feathershine", pal::gold);
  shine("spr_ve_sfeathershine", pal::blue);
  // A speech bubble whose tip points up at the icon above it (the origin is
  // the tip): a warning mark beside the feather that is lacking, drawn as its
  // counter's icon: frame 0 a feather, frame 1 a shiny feather.
  add_fixed("spr_need_more", 120, 70, 30, 0, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    polygon(cr, {{18, 16}, {30, 2}, {44, 16}});
    fill_outline(cr, pal::red, pal::brown, 3);
    rounded_rect(cr, 3, 14, 114, 52, 18);
    fill_outline(cr, pal::red, pal::brown, 3);
    icon(cr, "exclaim", 36, 40, 34, pal::white);
    feather(cr, 82, 40, 40, 0.6, hex(0xF7F1E3), frame == 1);
  });
}

}  // namespace art
