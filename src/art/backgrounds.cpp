// Backgrounds and backdrops: garden scenes, the title's sky with its cloud
// bands and logo, the profile backdrops "spr_backdrop_TOWN", the garden styles
// "spr_garden_bg_N" and "spr_garden_thumb_N", the family
// "spr_bg_WORDS", the credits' end logo and cloud, the styles' leafy border band and the art of
// the mini-games.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "art/birds.h"
#include "art/art.h"
#include "art/style.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

void cloud(cairo_t* cr, double x, double y, double s, double alpha = 1) {
  ellipse(cr, x, y, s, s * 0.6);
  ellipse(cr, x + s * 0.8, y + s * 0.1, s * 0.75, s * 0.5);
  ellipse(cr, x - s * 0.8, y + s * 0.15, s * 0.7, s * 0.45);
  ellipse(cr, x + s * 0.2, y - s * 0.35, s * 0.6, s * 0.5);
  fill_with(cr, pal::white, alpha);
}

// A leafy frame 1920 by 1080 around a clear middle.
void leafy_border(cairo_t* cr) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, 1920, 1080);
  rounded_rect(cr, 40, 40, 1840, 1000, 60);
  fill_outline(cr, hex(0x6FA85A), pal::brown, 6);
  for (int i = 0; i < 60; ++i) {
    double t = i / 60.0 * 2 * kPi;
    double x = 960 + 940 * std::cos(t), y = 540 + 520 * std::sin(t);
    x = std::clamp(x, 20.0, 1900.0);
    y = std::clamp(y, 20.0, 1060.0);
    ellipse(cr, x, y, 26, 16);
    fill_outline(cr, i % 2 ? pal::leaf : hex(0x5E9A4A), pal::brown, 2);
  }
}

// A premultiplied Cairo pixel as straight red, green, blue and alpha (0..255).
void straight(uint32_t p, uint32_t out[4]) {
  const uint32_t a = p >> 24;
  out[3] = a;
  for (int k = 0; k < 3; ++k) {
    const uint32_t v = (p >> (16 - 8 * k)) & 255;
    out[k] = a > 0 ? std::min<uint32_t>(255, (v * 255 + a / 2) / a) : 0;
  }
}

// A garden scene: sky, far hills, near lawn, a few flowers; `tint` varies it.
// `lawn` is the height fraction around which the near lawn begins.
void scene(cairo_t* cr, double w, double h, Rgb sky_top, Rgb sky_low, Rgb ground, unsigned seed, double lawn = 0.68) {
  cairo_rectangle(cr, 0, 0, w, h);
  fill_gradient(cr, 0, h * (lawn + 0.02), sky_top, sky_low);
  cairo_move_to(cr, 0, h * (lawn - 0.06));
  for (int i = 0; i <= 8; ++i) {
    double x = w * i / 8.0;
    cairo_curve_to(cr, x - w / 16, h * (lawn - 0.16 + 0.04 * ((seed >> i) & 1)), x - w / 32, h * (lawn - 0.13), x,
                   h * (lawn - 0.08));
  }
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  fill_with(cr, lighter(ground, 0.25));
  cairo_move_to(cr, 0, h * (lawn + 0.04));
  cairo_curve_to(cr, w * 0.3, h * (lawn - 0.02), w * 0.7, h * (lawn + 0.10), w, h * (lawn + 0.02));
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  fill_with(cr, ground);
  for (int i = 0; i < 3; ++i) cloud(cr, w * (0.15 + 0.33 * i + 0.05 * ((seed >> (i * 3)) & 3)), h * (0.12 + 0.05 * i), h * 0.05);
  for (int i = 0; i < 24; ++i) {
    unsigned r = (seed * 2654435761u) ^ (i * 40503u);
    double x = (r % 1000) / 1000.0 * w, y = h * (lawn + 0.10) + ((r >> 10) % 1000) / 1000.0 * h * (0.88 - lawn);
    ellipse(cr, x, y, h * 0.006, h * 0.006);
    fill_with(cr, i % 3 == 0 ? pal::pink : i % 3 == 1 ? pal::white : pal::gold);
  }
}

void logo(cairo_t* cr, double cx, double cy, double size, double grow = 1) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, grow, grow);
  label(cr, "Pellowick", 0, 0, size, hex(0xFFD25E), true, 0, size * 0.09, pal::brown);
  // A little bird sits on the last letter.
  cairo_translate(cr, size * 2.05, -size * 0.62);
  cairo_scale(cr, size / 160, size / 160);
  cairo_translate(cr, -kBirdXOrigin, -kBirdYOrigin);
  paint_bird(cr, 7, "idle", 0);
  cairo_restore(cr);
}

void cloud_band(cairo_t* cr, double w, double h, double alpha, unsigned seed) {
  cairo_rectangle(cr, 0, h * 0.6, w, h * 0.4);
  fill_with(cr, pal::white, alpha);
  for (int i = 0; i < 9; ++i) {
    double s = h * (0.25 + 0.1 * ((seed >> i) & 3));
    cloud(cr, w * i / 8.0, h * 0.62, s, alpha);
  }
}

constexpr int kGardenLast = 40;

// A garden style's scene: sky and ground from its number, so neighbours differ.
void garden_scene(cairo_t* cr, double w, double h, int k) {
  static const unsigned kSky[] = {0x7CC7F2, 0xF6B98C, 0x2E3A6B, 0x9FD8CB, 0xF4A9C0, 0xB7A6E8};
  static const unsigned kGround[] = {0x8CCB5E, 0xEAD7A0, 0xA7D49B, 0xF4F6F8, 0xC9B27C};
  // The garden's lawn reaches far back, so every spot and feeder stands on it.
  scene(cr, w, h, hex(kSky[k % 6]), hex(0xF4FBFE), hex(kGround[k % 5]), static_cast<unsigned>(k) * 7919u,
        kGardenLawnTop + 0.02);
}

void background(const std::string& name, int w, int h, Rgb top, Rgb low, Rgb ground) {
  unsigned seed = hash(name);
  add_fixed(name, w, h, 0, 0, 1,
            [=](cairo_t* cr, int, const eng::SpriteInfo&) { scene(cr, w, h, top, low, ground, seed); });
}

}  // namespace

void register_backgrounds() {
  background("spr_titleBG_desktop", 1920, 1080, hex(0x7CC7F2), hex(0xD8F0FB), hex(0x8CCB5E));
  background("spr_titleBG_mobile", 640, 1136, hex(0x7CC7F2), hex(0xD8F0FB), hex(0x8CCB5E));
  eng::sprites().add_family({"backgrounds",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               if (n.size() <= 7 || n.rfind("spr_bg_", 0) != 0) return false;
                               // "_portrait" at the end: the same scene painted for a phone's upright screen.
                               const bool portrait = n.size() > 16 && n.compare(n.size() - 9, 9, "_portrait") == 0;
                               out = portrait ? eng::SpriteInfo{640, 1136, 0, 0, 1, 0} : eng::SpriteInfo{1920, 1080, 0, 0, 1, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int, const eng::SpriteInfo& in) {
                               const bool portrait = in.height > in.width;
                               unsigned s = hash(portrait ? n.substr(0, n.size() - 9) : n);
                               Rgb top = mix(hex(0x6FBFEF), hex(0xF4A9C0), (s % 7) / 10.0);
                               scene(cr, in.width, in.height, top, hex(0xE6F6FC), mix(pal::leaf, hex(0xC9B27C), (s % 5) / 8.0), s);
                             }});
  // Profile backdrops "spr_backdrop_TOWN": a scene coloured from the town's name.
  eng::sprites().add_family({"profile backdrops",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               if (!word_after(n, "spr_backdrop_")) return false;
                               out = {600, 420, 300, 210, 1, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int, const eng::SpriteInfo& in) {
                               const unsigned k = hash(n);
                               static const unsigned kSky[] = {0x7CC7F2, 0xF6B98C, 0xB7A6E8, 0x9FD8CB, 0xF4A9C0};
                               static const unsigned kGround[] = {0xEAD7A0, 0x8CCB5E, 0x6BA3C9, 0xC9B27C, 0xA7D49B};
                               rounded_rect(cr, 0, 0, in.width, in.height, 30);
                               cairo_clip(cr);
                               scene(cr, in.width, in.height, hex(kSky[k % 5]), hex(0xF4FBFE), hex(kGround[(k / 5) % 5]), k);
                             }});
  // Garden styles: the full scene "spr_garden_bg_N", its thumbnail "spr_garden_thumb_N",
  // and "spr_garden_thumb_soon" for a style still to come.
  eng::sprites().add_family({"garden styles",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               if (number_after(n, "spr_garden_bg_", kGardenLast)) {
                                 out = {1920, 1080, 0, 0, 1, 0};
                                 return true;
                               }
                               if (n != "spr_garden_thumb_soon" && !number_after(n, "spr_garden_thumb_", kGardenLast))
                                 return false;
                               out = {320, 200, 160, 100, 1, 0};
                               return true;
                             },
                             [](cairo_t* cr, const std::string& n, int, const eng::SpriteInfo& in) {
                               if (int k = number_after(n, "spr_garden_bg_", kGardenLast)) {
                                 garden_scene(cr, in.width, in.height, k);
                                 return;
                               }
                               rounded_rect(cr, 2, 2, in.width - 4, in.height - 4, 20);
                               cairo_save(cr);
                               cairo_clip_preserve(cr);
                               if (int k = number_after(n, "spr_garden_thumb_", kGardenLast)) {
                                 garden_scene(cr, in.width, in.height, k);
                               } else {
                                 set(cr, hex(0xD9D4C7));
                                 cairo_paint(cr);
                                 icon(cr, "lock", in.width / 2.0, in.height / 2.0, 80, pal::brown);
                               }
                               cairo_restore(cr);
                               stroke_with(cr, pal::brown, 4);
                             }});
  add_fixed("spr_title_logo", 900, 300, 450, 150, 1,
            [](cairo_t* cr, int, const eng::SpriteInfo&) { logo(cr, 430, 170, 130); });
  add_fixed("spr_title_logo_desktop", 900, 360, 450, 180, 1,
            [](cairo_t* cr, int, const eng::SpriteInfo&) { logo(cr, 430, 200, 150); });
  add_fixed("spr_title_logo_mobile", 520, 240, 260, 120, 1,
            [](cairo_t* cr, int, const eng::SpriteInfo&) { logo(cr, 250, 135, 86); });
  // The end logo, small enough for the phone's width, with the bird on its last letter.
  add_fixed("spr_credits_end_logo", 600, 150, 300, 75, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_translate(cr, 300 - 0.5 * 450, 0);
    cairo_scale(cr, 0.5, 0.5);
    logo(cr, 430, 170, 130);
  });
  // The splash logo grows in over 26 images and rests on the 27th.
  for (const char* n : {"spr_splash_logo", "spr_splash_logo1"})
    add_fixed(n, 900, 300, 450, 150, 27, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
      double t = std::min(1.0, frame / 26.0);
      logo(cr, 430, 170, 130, 0.6 + 0.4 * (1 - (1 - t) * (1 - t)));
    });
  // The title's two cloud bands tile side by side as they scroll.
  add_fixed("spr_title_clouds_back", 1024, 260, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cloud_band(cr, 1024, 260, 0.7, hash("spr_title_clouds_back"));
  });
  add_fixed("spr_title_clouds_front", 1024, 200, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cloud_band(cr, 1024, 200, 1, hash("spr_title_clouds_front"));
  });
  // The end cloud: a few puffs under the logo, centred on its place.
  add_fixed("spr_credits_end_clouds", 600, 200, 300, 100, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    const double puffs[][3] = {{150, 120, 70}, {300, 95, 90}, {450, 125, 68}, {225, 150, 60}, {380, 152, 62}};
    for (const auto& p : puffs) cloud(cr, p[0], p[1], p[2]);
  });
  // The leafy border as the garden styles' band shows it: the 1920 by 1080
  // frame squeezed to 16 rows, painted at that size. Each row is the two rows of the
  // frame a linear filter reads for it, blended as the filter blends them, so
  // it draws as the squeezed frame did without painting the whole frame.
  add_fixed("spr_border_band", 1920, 16, 0, 0, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    cairo_surface_t* out = cairo_get_target(cr);
    cairo_surface_flush(out);
    unsigned char* o = cairo_image_surface_get_data(out);
    const int ostride = cairo_image_surface_get_stride(out);
    cairo_surface_t* pair = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1920, 2);
    const int pstride = cairo_image_surface_get_stride(pair);
    for (int row = 0; row < 16; ++row) {
      // The filter's sample for the row, its centre mapped into the frame, in
      // 128ths of a row (the filter's own step): rows `top` and `top` + 1.
      const int at = ((2 * row + 1) * 1080 * 64) / 16 - 64;
      const int top = at >> 7;
      const uint32_t low = static_cast<uint32_t>(at & 127);
      cairo_t* pc = cairo_create(pair);
      cairo_set_operator(pc, CAIRO_OPERATOR_CLEAR);
      cairo_paint(pc);
      cairo_set_operator(pc, CAIRO_OPERATOR_OVER);
      cairo_translate(pc, 0, -top);
      leafy_border(pc);
      cairo_destroy(pc);
      cairo_surface_flush(pair);
      const unsigned char* p = cairo_image_surface_get_data(pair);
      for (int x = 0; x < 1920; ++x) {
        // Blended as straight colour, as the filter sees the picture.
        uint32_t up[4], down[4], c[4];
        straight(reinterpret_cast<const uint32_t*>(p)[x], up);
        straight(reinterpret_cast<const uint32_t*>(p + pstride)[x], down);
        for (int k = 0; k < 4; ++k) c[k] = (up[k] * (128 - low) + down[k] * low) >> 7;
        // Premultiplied again, to the value that reads back as v where one does.
        auto ch = [&](uint32_t v) {
          const uint32_t a = c[3], q = (v * a + 127) / 255;
          if (a == 0 || a == 255) return q;
          for (uint32_t t : {q, q + 1, q - 1})
            if (t <= a && std::min<uint32_t>(255, (t * 255 + a / 2) / a) == v) return t;
          return q;
        };
        reinterpret_cast<uint32_t*>(o + row * ostride)[x] = c[3] << 24 | ch(c[0]) << 16 | ch(c[1]) << 8 | ch(c[2]);
      }
    }
    cairo_surface_destroy(pair);
    cairo_surface_mark_dirty(out);
  });
  for (int k = 1; k <= 3; ++k)
    add_fixed("spr_game5_josie" + std::to_string(k), 300, 420, 150, 420, 1, [k](cairo_t* cr, int, const eng::SpriteInfo&) {
      // The shopkeeper cheering the board on: a round figure with an apron.
      rounded_rect(cr, 60, 170, 180, 240, 80);
      fill_outline(cr, hex(0xF2A65A), pal::brown, 4);
      rounded_rect(cr, 100, 230, 100, 150, 30);
      fill_outline(cr, pal::white, pal::brown, 3);
      ellipse(cr, 150, 110, 80, 78);
      fill_outline(cr, hex(0xFCE2C4), pal::brown, 4);
      for (int s : {-1, 1}) {
        ellipse(cr, 150 + s * 28, 104, 7, k == 2 ? 3 : 9);
        fill_with(cr, pal::brown);
      }
      cairo_set_line_width(cr, 5);
      cairo_arc(cr, 150, 130, 22, 0.2, kPi - 0.2);
      cairo_stroke(cr);
      if (k == 3) {
        star(cr, 250, 60, 30, 12);
        fill_outline(cr, pal::gold, pal::brown, 3);
      }
    });
  add_fixed("spr_game5_selector", 98, 98, 49, 49, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    rounded_rect(cr, 4, 4, 90, 90, 16);
    stroke_with(cr, frame ? pal::gold : pal::white, 7);
  });
  add_fixed("spr_game5_star", 60, 60, 30, 30, 2, [](cairo_t* cr, int frame, const eng::SpriteInfo&) {
    star(cr, 30, 31, 27, 12);
    fill_outline(cr, frame ? lighter(pal::gold, 0.4) : pal::gold, pal::brown, 3);
  });
  add_fixed("spr_game5_topbar_birdstatus_star", 40, 40, 20, 20, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
    star(cr, 20, 21, 18, 8);
    fill_outline(cr, pal::gold, pal::brown, 2);
  });
  for (const char* n : {"spr_game5_marker_cross", "spr_game5_marker_horizontal", "spr_game5_marker_vertical"}) {
    std::string kind = n;
    add_fixed(n, 98, 98, 49, 49, 1, [kind](cairo_t* cr, int, const eng::SpriteInfo&) {
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_width(cr, 14);
      set(cr, pal::white, 0.9);
      bool h = kind.find("horizontal") != std::string::npos || kind.find("cross") != std::string::npos;
      bool v = kind.find("vertical") != std::string::npos || kind.find("cross") != std::string::npos;
      if (h) {
        cairo_move_to(cr, 12, 49);
        cairo_line_to(cr, 86, 49);
      }
      if (v) {
        cairo_move_to(cr, 49, 12);
        cairo_line_to(cr, 49, 86);
      }
      cairo_stroke(cr);
    });
  }
  for (const char* n : {"spr_game5_starmeter_bottom", "spr_game5_topbar_meter_bottom"})
    add_fixed(n, 300, 40, 0, 20, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
      rounded_rect(cr, 2, 2, 296, 36, 18);
      fill_outline(cr, pal::paper, pal::brown, 3);
    });
  for (const char* n : {"spr_game5_starmeter_color", "spr_game5_topbar_meter_color"})
    add_fixed(n, 300, 40, 0, 20, 1, [](cairo_t* cr, int, const eng::SpriteInfo&) {
      rounded_rect(cr, 6, 6, 288, 28, 14);
      fill_with(cr, pal::white);
    });
}

}  // namespace art
