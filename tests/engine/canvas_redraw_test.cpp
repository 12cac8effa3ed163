// What the software canvas saves itself redrawing must look the same: a veil
// blended straight into the screen gives the colour a blended fill gives; a
// surface cleared and drawn again shows exactly its last draws (the same ones
// kept, a shorter or different sequence redrawn, nothing older left on it);
// and frames painted ahead are the frames the painter paints.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <cmath>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "engine/canvas_sdl.h"
#include "engine/sprites.h"
#include "support/fonts.h"

using namespace eng;

namespace {

constexpr Colour kRed = make_colour(255, 0, 0);
constexpr Colour kGreen = make_colour(0, 200, 0);

std::unique_ptr<Canvas> offscreen() {
  SdlCanvasConfig cfg;
  cfg.window = false;
  cfg.width = 120;
  cfg.height = 80;
  std::string err;
  auto c = make_sdl_canvas(cfg, &err);
  EXPECT_TRUE(c) << err;
  return c;
}

std::vector<uint8_t> screen(Canvas& c) {
  sprites().remove_sprite("spr_test_redraw_shot");
  if (!c.capture_sprite(0, 0, 0, 0, 0, "spr_test_redraw_shot")) return {};
  return sprites().pixels("spr_test_redraw_shot", 0)->rgba;
}

// An 8 by 8 sprite, opaque blue with a clear left column.
void add_block() {
  Pixels px;
  px.width = px.height = 8;
  px.rgba.assign(8 * 8 * 4, 0);
  for (int i = 0; i < 64; ++i)
    if (i % 8 != 0) {
      px.rgba[i * 4 + 2] = 255;
      px.rgba[i * 4 + 3] = 255;
    }
  sprites().add_sprite("spr_test_redraw_block", px, 0, 0);
}

TEST(SdlCanvasRedraw, AVeilOverTheScreenGivesTheColourOfABlendedFill) {
  struct Case {
    Colour under, veil;
    double alpha;
  };
  const Case cases[] = {{kRed, c_black, 0.5},
                        {c_white, make_colour(120, 80, 40), 0.8},
                        {make_colour(10, 200, 30), c_white, 0.1},
                        {kGreen, make_colour(255, 0, 255), 1.0 / 255}};
  for (const Case& k : cases) {
    auto c = offscreen();
    ASSERT_TRUE(c);
    c->begin_frame(k.under);
    c->rect(-10, -10, 200, 200, k.veil, k.alpha);  // over the whole screen
    c->rect(0, 0, 70, 70, k.veil, k.alpha);        // a large veil over part of it
    c->end_frame();
    const auto px = screen(*c);
    ASSERT_FALSE(px.empty());
    const int a = static_cast<int>(std::lround(k.alpha * 255));
    auto mix = [a](int d, int s) { return (s * a + d * (255 - a)) / 255.0; };
    const int under[3] = {colour_red(k.under), colour_green(k.under), colour_blue(k.under)};
    const int veil[3] = {colour_red(k.veil), colour_green(k.veil), colour_blue(k.veil)};
    for (int ch = 0; ch < 3; ++ch) {
      const double once = mix(under[ch], veil[ch]), twice = mix(static_cast<int>(std::lround(once)), veil[ch]);
      EXPECT_NEAR(px[(79 * 120 + 119) * 4 + ch], once, 1) << "outside the second veil, channel " << ch;
      EXPECT_NEAR(px[(10 * 120 + 10) * 4 + ch], twice, 1) << "under both veils, channel " << ch;
    }
  }
}

using Draws = std::function<void(Canvas&)>;

// Draws `draws` into a 60 by 40 surface cleared clear and shows it at (10, 10).
void show(Canvas& c, SurfaceId s, const Draws& draws) {
  c.begin_frame(kGreen);
  ASSERT_TRUE(c.surface_set_target(s));
  c.surface_clear(c_black, 0);
  draws(c);
  c.surface_reset_target();
  c.surface_draw(s, 10, 10);
  c.end_frame();
}

TEST(SdlCanvasRedraw, ASurfaceDrawnAgainShowsItsLastDrawsAndNothingOlder) {
  add_block();
  auto tile = [](Canvas& c) { c.sprite_tiled("spr_test_redraw_block", 0, 3, 2); };
  auto block_at = [](double x) { return [x](Canvas& c) { c.sprite("spr_test_redraw_block", 0, SpriteDraw{x, 5}); }; };
  auto red = [](Canvas& c) { c.rect(30, 20, 50, 35, kRed, 0.6); };
  auto word = [](Canvas& c) {
    c.set_font("fnt_small");
    c.text(2, 2, "ab");
  };
  auto seq = [](std::vector<Draws> d) {
    return [d](Canvas& c) {
      for (const Draws& f : d) f(c);
    };
  };
  struct Case {
    const char* name;
    Draws first, second;
  };
  const Case cases[] = {
      {"the same draws again", seq({tile, red}), seq({tile, red})},
      {"a shorter sequence", seq({tile, red}), seq({tile})},
      {"a longer sequence", seq({tile}), seq({tile, red})},
      {"a draw differs in the middle", seq({block_at(4), red, block_at(40)}), seq({block_at(4), block_at(20), block_at(40)})},
      {"a picture moved (only what was drawn is cleared)", block_at(4), block_at(44)},
      {"nothing drawn the second time", seq({block_at(4), red}), seq({})},
      {"a text among the draws", seq({tile, word}), seq({tile, word, red})},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    auto c = offscreen();
    ASSERT_TRUE(c);
    SurfaceId s = c->surface_create(60, 40);
    show(*c, s, k.first);
    show(*c, s, k.second);
    show(*c, s, k.second);  // and once more, as a screen standing still draws it
    const auto got = screen(*c);
    auto fresh = offscreen();
    SurfaceId t = fresh->surface_create(60, 40);
    show(*fresh, t, k.second);
    EXPECT_EQ(got, screen(*fresh));
  }
}

TEST(SpritesPaintedAhead, AreTheFramesThePainterPaints) {
  SpriteFamily fam;
  fam.name = "ahead test";
  fam.describe = [](const std::string& n, SpriteInfo& out) {
    if (n != "spr_test_ahead") return false;
    out.width = 6;
    out.height = 4;
    out.frames = 3;
    return true;
  };
  auto count = std::make_shared<std::atomic<int>>(0);
  fam.paint = [count](cairo_t*, const std::string&, int, const SpriteInfo&) { ++*count; };
  auto painted = [count] { return count->load(); };
  sprites().add_family(fam);
  sprites().paint_ahead({"spr_test_ahead", "spr_test_no_such_sprite"});
  sprites().wait_painted_ahead();
  EXPECT_EQ(painted(), 3);  // every frame, on the worker
  for (int f = 0; f < 3; ++f) EXPECT_TRUE(sprites().painted_ahead("spr_test_ahead", f)) << f;
  const Pixels* px = sprites().pixels("spr_test_ahead", 1);
  ASSERT_TRUE(px);
  EXPECT_EQ(px->width, 6);
  EXPECT_EQ(px->height, 4);
  EXPECT_FALSE(sprites().painted_ahead("spr_test_ahead", 1));  // taken by its first use
  EXPECT_EQ(painted(), 3);                                      // and not painted again
  sprites().paint_ahead({"spr_test_ahead"});  // frames held or waiting for their use are not painted again
  sprites().wait_painted_ahead();
  EXPECT_EQ(painted(), 3);
  EXPECT_TRUE(sprites().painted_ahead("spr_test_ahead", 2));
  sprites().forget_lookups();  // the painter's family goes with the test
}

// The newest ask is painted first (it names the screen about to open), and a
// frame of an older ask asked again moves up with it.
TEST(SpritesPaintedAhead, TheNewestAskGoesFirst) {
  SpriteFamily fam;
  fam.name = "ahead order test";
  fam.describe = [](const std::string& n, SpriteInfo& out) {
    if (n.rfind("spr_test_order_", 0) != 0) return false;
    out.width = out.height = 2;
    out.frames = n == "spr_test_order_b" ? 2 : 1;
    return true;
  };
  struct Log {
    std::mutex mu;
    std::vector<std::string> order;
    std::atomic<bool> started{false}, open{false};
  };
  auto log = std::make_shared<Log>();
  fam.paint = [log](cairo_t*, const std::string& n, int f, const SpriteInfo&) {
    if (n == "spr_test_order_gate") {
      log->started = true;
      while (!log->open) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::lock_guard<std::mutex> lock(log->mu);
    log->order.push_back(n.substr(15) + std::to_string(f));
  };
  sprites().add_family(fam);
  sprites().paint_ahead({"spr_test_order_gate"});  // holds the worker while the others are asked
  while (!log->started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  sprites().paint_ahead({"spr_test_order_a", "spr_test_order_c"});
  sprites().paint_ahead({"spr_test_order_b", "spr_test_order_c", "spr_test_order_gate"});
  log->open = true;
  sprites().wait_painted_ahead();
  EXPECT_EQ(log->order, (std::vector<std::string>{"gate0", "b0", "b1", "c0", "a0"}));
  sprites().forget_lookups();
}

}  // namespace
