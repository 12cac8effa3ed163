// A full-screen layer (an opaque picture stretched over the whole screen) is
// kept at the screen's size and copied while the same stretch comes again:
// every frame must read exactly as the stretch drawn directly, and a moved
// layer or a changed picture must show at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas_sdl.h"
#include "engine/sprites.h"

using namespace eng;

namespace {

constexpr int kW = 160, kH = 90;

std::unique_ptr<Canvas> eager() {
  SdlCanvasConfig cfg;
  cfg.window = false;
  cfg.width = kW;
  cfg.height = kH;
  std::string err;
  auto c = make_sdl_canvas(cfg, &err);
  EXPECT_TRUE(c) << err;
  return c;
}

// An opaque 37 by 23 picture whose every pixel differs from its neighbours,
// so any difference in the scaling shows.
void add_picture(int seed) {
  Pixels px;
  px.width = 37;
  px.height = 23;
  px.rgba.resize(static_cast<size_t>(px.width) * px.height * 4);
  for (int y = 0; y < px.height; ++y)
    for (int x = 0; x < px.width; ++x) {
      uint8_t* p = &px.rgba[(static_cast<size_t>(y) * px.width + x) * 4];
      p[0] = static_cast<uint8_t>(x * 7 + seed);
      p[1] = static_cast<uint8_t>(y * 11 + seed * 3);
      p[2] = static_cast<uint8_t>((x * y + seed) * 5);
      p[3] = 255;
    }
  sprites().add_sprite("spr_test_layer", px, 0, 0);
}

struct Rect {
  double x, y, w, h;
};

// Draws one frame with the picture stretched over r (and a small box on top)
// and returns the frame's pixels.
std::vector<uint8_t> frame(Canvas& c, const Rect& r) {
  c.begin_frame(c_black);
  c.set_gui(true);
  c.sprite_stretched("spr_test_layer", 0, r.x, r.y, r.w, r.h);
  c.rect(10, 10, 20, 20, make_colour(250, 250, 250), 1);
  c.end_frame();
  sprites().remove_sprite("spr_test_layer_shot");
  EXPECT_TRUE(c.capture_sprite(0, 0, 0, 0, 0, "spr_test_layer_shot"));
  const Pixels* px = sprites().pixels("spr_test_layer_shot", 0);
  return px ? std::vector<uint8_t>(px->rgba.begin(), px->rgba.end()) : std::vector<uint8_t>{};
}

// The frame as a fresh canvas draws it (its first stretch is drawn directly).
std::vector<uint8_t> direct(const Rect& r) {
  auto c = eager();
  return c ? frame(*c, r) : std::vector<uint8_t>{};
}

TEST(SdlCanvasLayer, EveryFrameReadsAsTheStretchDrawnDirectly) {
  add_picture(0);
  auto c = eager();
  ASSERT_TRUE(c);
  const Rect still{-3.5, -2.25, 170.7, 97.3};
  const std::vector<uint8_t> want = direct(still);
  ASSERT_FALSE(want.empty());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(frame(*c, still), want) << "frame " << i;

  // Moved: the new place shows at once, and stays right once kept again.
  const Rect moved{-9.0, -2.25, 170.7, 97.3};
  const std::vector<uint8_t> want_moved = direct(moved);
  ASSERT_NE(want_moved, want);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(*c, moved), want_moved) << "moved, frame " << i;

  // The picture painted again under its name: its new pixels show at once.
  add_picture(40);
  const std::vector<uint8_t> want_new = direct(moved);
  ASSERT_NE(want_new, want_moved);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(*c, moved), want_new) << "new picture, frame " << i;

  // A layer that does not cover the screen is drawn as it is, over what was under it.
  const Rect part{5, 5, 100, 60};
  const std::vector<uint8_t> want_part = direct(part);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(*c, part), want_part) << "part, frame " << i;

  // Textures flushed: the kept layer goes with them and comes back right.
  c->flush_textures();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(*c, moved), want_new) << "after a flush, frame " << i;
  sprites().remove_sprite("spr_test_layer");
  sprites().remove_sprite("spr_test_layer_shot");
}

}  // namespace
