// What the software canvas saves itself redrawing must look the same: a veil
// blended straight into the screen gives the colour a blended fill gives; a
// surface cleared and drawn again shows exactly its last draws (the same ones
// kept, a shorter or different sequence redrawn, nothing older left on it);
// a frame started from the picture the last one kept aside, or drawn again
// only around what changed (a text whose colour changed among them), is the
// frame drawn in full; frames painted ahead are the frames the painter paints; and a
// picture the sprite cache dropped is painted again ahead when its screen
// opens again, also when its list named it before the cache dropped it; the
// pictures a frame shows for the first time are painted together, each once.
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
#include <set>
#include <cairo.h>

#include "engine/canvas_sdl.h"
#include "engine/sprites.h"
#include "support/fonts.h"

using namespace eng;

namespace {

constexpr Colour kRed = make_colour(255, 0, 0);
constexpr Colour kGreen = make_colour(0, 200, 0);

std::unique_ptr<Canvas> offscreen(ScreenReuse reuse = ScreenReuse::Auto) {
  SdlCanvasConfig cfg;
  cfg.window = false;
  cfg.width = 120;
  cfg.height = 80;
  cfg.reuse_screen = reuse;
  std::string err;
  auto c = make_sdl_canvas(cfg, &err);
  EXPECT_TRUE(c) << err;
  return c;
}

std::vector<uint8_t> screen(Canvas& c) {
  sprites().remove_sprite("spr_test_redraw_shot");
  if (!c.capture_sprite(0, 0, 0, 0, 0, "spr_test_redraw_shot")) return {};
  const PictureBytes& px = sprites().pixels("spr_test_redraw_shot", 0)->rgba;
  return {px.begin(), px.end()};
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
  auto red_word = [](Canvas& c) {
    c.set_font("fnt_small");
    c.set_colour(kRed, 1);
    c.text(2, 2, "ab");
    c.set_colour(c_white, 1);
  };
  auto title_font = [](Canvas& c) { c.set_font("fnt_title"); };  // the current font changes, nothing is drawn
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
      {"a text in another colour", seq({tile, word}), seq({tile, red_word})},
      {"a text drawn again in the font it was asked in", seq({word, red}), seq({word, title_font, block_at(40)})},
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

// Frames that begin with the same draws as the one before: every frame of a
// canvas that starts from the kept picture reads what drawing it all gives,
// when the shared start changes in a way only its inputs show (a sprite's
// pixels replaced, a surface repainted, a state set, a veil's run cut).
TEST(SdlCanvasRedraw, AFrameStartedFromTheKeptPictureIsTheFrameDrawnInFull) {
  test::ScopedFontTable fonts_in_use(test::small_font_table());
  auto paint = [](Canvas& c, SurfaceId s, Colour col) {
    c.surface_set_target(s);
    c.surface_clear(col, 1);
    c.surface_reset_target();
  };
  auto block = [](uint8_t blue) {
    Pixels px;
    px.width = px.height = 8;
    px.rgba.assign(8 * 8 * 4, 255);
    for (int i = 0; i < 64; ++i) px.rgba[i * 4 + 2] = blue;
    sprites().add_sprite("spr_test_redraw_block", px, 0, 0);
  };
  // The frame: a backdrop, a sprite, a surface, a text and two veils, then
  // what moves, with what changes from frame to frame set by `k`.
  auto frame = [](Canvas& c, SurfaceId s, int k) {
    c.begin_frame(c_black);
    c.set_view(k == 5 ? 4 : 0, 0, 120, 80);
    c.rect(0, 0, 120, 80, kGreen, 1);
    c.sprite("spr_test_redraw_block", 0, SpriteDraw{10, 10});
    c.surface_draw(s, 30, 5);
    c.set_font("fnt_small");
    c.set_colour(k == 6 ? kRed : c_white, 1);
    c.text(5, 60, "still");
    c.rect(-10, -10, 130, 90, c_black, 0.3);
    if (k != 7) c.rect(-10, -10, 130, 90, kRed, 0.2);
    c.circle(60 + k, 40, 8, c_white, 1);
    if (k == 2) c.line(0, 0, 120, 80, 2, kRed, 1);
    c.end_frame();
  };
  struct Step {
    const char* what;
    int k;
    std::function<void(Canvas&, SurfaceId)> before;
  };
  const Step steps[] = {
      {"the first frame", 0, nullptr},
      {"the same start, a draw moved", 1, nullptr},
      {"a draw more at the end", 2, nullptr},
      {"the same frame again", 2, nullptr},
      {"a sprite's pixels replaced", 2, [&](Canvas&, SurfaceId) { block(40); }},
      {"the same frame again", 2, nullptr},
      {"a surface repainted", 2, [&](Canvas& c, SurfaceId s) { paint(c, s, kRed); }},
      {"a surface made the target and left as it was", 2,
       [&](Canvas& c, SurfaceId s) {
         c.surface_set_target(s);
         c.surface_reset_target();
       }},
      {"the view moved", 5, nullptr},
      {"a colour set differently", 6, nullptr},
      {"a veil fewer", 7, nullptr},
      {"back to the first", 0, nullptr},
      {"and once more", 0, nullptr},
  };
  block(200);
  auto reused = offscreen(ScreenReuse::Always);
  auto drawn = offscreen(ScreenReuse::Never);
  ASSERT_TRUE(reused && drawn);
  const SurfaceId rs = reused->surface_create(20, 20), ds = drawn->surface_create(20, 20);
  paint(*reused, rs, c_white);
  paint(*drawn, ds, c_white);
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    if (st.before) {
      st.before(*reused, rs);
      st.before(*drawn, ds);
    }
    frame(*reused, rs, st.k);
    frame(*drawn, ds, st.k);
    const auto want = screen(*drawn);
    ASSERT_FALSE(want.empty());
    EXPECT_TRUE(screen(*reused) == want);
  }
  sprites().remove_sprite("spr_test_redraw_block");
}

// A frame that differs from the last only in a small draw is drawn again
// only around it; every draw it meets is cut there or taken whole, and the
// screen reads what drawing it all gives: a block moving under and over a
// stretched, a mirrored and a turned picture, a veil and a text, half a
// pixel at a time, then standing still.
TEST(SdlCanvasRedraw, AFrameDrawnAgainAroundWhatMovedIsTheFrameDrawnInFull) {
  test::ScopedFontTable fonts_in_use(test::small_font_table());
  add_block();
  auto frame = [](Canvas& c, double x) {
    c.begin_frame(c_black);
    c.rect(0, 0, 120, 80, kGreen, 1);
    c.sprite("spr_test_redraw_block", 0, SpriteDraw{x, 30});
    c.sprite_stretched("spr_test_redraw_block", 0, 20, 20, 27, 13, c_white, 1);
    c.sprite("spr_test_redraw_block", 0, SpriteDraw{60, 28, -1.5, 1, 0, kRed, 0.7});
    c.sprite("spr_test_redraw_block", 0, SpriteDraw{80, 34, 1, 1, 30});
    c.rect(-10, -10, 130, 90, c_black, 0.4);
    c.set_font("fnt_small");
    c.text(x + 3, 44, "ab");
    c.sprite("spr_test_redraw_block", 0, SpriteDraw{100 - x, 36, 1, 1, 0, c_white, 0.5});
    c.end_frame();
  };
  auto redrawn = offscreen(ScreenReuse::Auto);
  auto drawn = offscreen(ScreenReuse::Never);
  ASSERT_TRUE(redrawn && drawn);
  for (double x : {4.0, 4.5, 11.0, 24.0, 37.5, 52.0, 58.0, 66.5, 79.0, 85.0, 85.0, 85.0, 4.0}) {
    SCOPED_TRACE(x);
    frame(*redrawn, x);
    frame(*drawn, x);
    const auto want = screen(*drawn);
    ASSERT_FALSE(want.empty());
    EXPECT_TRUE(screen(*redrawn) == want);
  }
  sprites().remove_sprite("spr_test_redraw_block");
}

// Texts keep their font, alignment and colour in their own keys, so a text
// fading in changes only itself: the frames around it, drawn again only where
// the text was, read as drawn in full, also when a text reads the state the
// last frame left set (its colour set after it, at the frame's end).
TEST(SdlCanvasRedraw, ATextWhoseStateChangesIsDrawnAsInFull) {
  test::ScopedFontTable fonts_in_use(test::small_font_table());
  add_block();
  struct Step {
    const char* what;
    double fade;
    HAlign align;
    const char* font;
    Colour left;  // the colour the frame ends set to, which the next frame's first text reads
  };
  const Step steps[] = {
      {"the first frame", 0, HAlign::Left, "fnt_small", c_white},
      {"fading in", 0.2, HAlign::Left, "fnt_small", c_white},
      {"fading in more", 0.6, HAlign::Left, "fnt_small", c_white},
      {"the same again", 0.6, HAlign::Left, "fnt_small", c_white},
      {"aligned otherwise", 0.6, HAlign::Center, "fnt_small", c_white},
      {"the state left for the next frame changed", 0.6, HAlign::Center, "fnt_small", kRed},
      {"drawn with the state the last frame left", 0.6, HAlign::Center, "fnt_small", kRed},
      {"another font", 1, HAlign::Center, "fnt_title", c_white},
      {"back to the first", 0, HAlign::Left, "fnt_small", c_white},
  };
  auto frame = [](Canvas& c, const Step& st) {
    c.begin_frame(c_black);
    c.rect(0, 0, 120, 80, kGreen, 1);
    c.text(4, 4, "left");  // with the font, alignment and colour the last frame left
    c.sprite("spr_test_redraw_block", 0, SpriteDraw{60, 30});
    c.rect(-10, -10, 130, 90, c_black, 0.4);
    c.set_font(st.font);
    c.set_align(st.align, VAlign::Top);
    c.set_colour(c_white, st.fade);
    c.text(60, 50, "fade");
    c.sprite("spr_test_redraw_block", 0, SpriteDraw{100, 60});
    c.set_colour(st.left, 1);
    c.end_frame();
  };
  auto redrawn = offscreen(ScreenReuse::Auto);
  auto drawn = offscreen(ScreenReuse::Never);
  ASSERT_TRUE(redrawn && drawn);
  for (const Step& st : steps) {
    SCOPED_TRACE(st.what);
    frame(*redrawn, st);
    frame(*drawn, st);
    const auto want = screen(*drawn);
    ASSERT_FALSE(want.empty());
    EXPECT_TRUE(screen(*redrawn) == want);
  }
  sprites().remove_sprite("spr_test_redraw_block");
}

// A sprite drawn wholly outside the screen is not made a texture (a tall
// backdrop's far tiles wait until they come in); one reaching in by a pixel,
// scaled, mirrored or turned in, is drawn as before.
TEST(SdlTextureCache, ASpriteWhollyOffTheScreenIsNoTexture) {
  add_block();  // 8 by 8, its origin at its top left corner
  struct Case {
    const char* what;
    SpriteDraw d;
    bool shown;
  };
  const Case cases[] = {
      {"left of the screen", {-10, 10}, false},
      {"right of it", {121, 10}, false},
      {"above it", {10, -10}, false},
      {"below it", {10, 82}, false},
      {"mirrored, left of it", {-2, 10, -1, 1}, false},
      {"in by its right column", {-7, 10}, true},
      {"in by its bottom row", {10, -7}, true},
      {"scaled in from the left", {-20, 10, 3, 1}, true},
      {"mirrored in from the left", {3, 10, -1, 1}, true},
      {"turned half round, in from below", {20, 85, 1, 1, 180}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = offscreen();
    ASSERT_TRUE(c);
    c->mark_textures();
    c->begin_frame(c_black);
    c->sprite("spr_test_redraw_block", 0, k.d);
    c->end_frame();
    const auto px = screen(*c);
    ASSERT_FALSE(px.empty());
    bool blue = false;
    for (size_t i = 0; i < px.size(); i += 4) blue = blue || px[i + 2] > 128;
    EXPECT_EQ(blue, k.shown);
    EXPECT_EQ(c->texture_stats().drawn_bytes > 0, k.shown);
  }
  sprites().remove_sprite("spr_test_redraw_block");
}

// A frame that shows several pictures for the first time has them painted
// side by side before it is drawn: each once, on more than one thread where
// there are cores for it, none that lies off the screen, and the frame shows
// each where it is drawn.
TEST(SpritesPaintedTogether, AFramesNewPicturesArePaintedOnceEachSideBySide) {
  struct Seen {
    std::mutex mu;
    std::multiset<std::string> painted;
    std::set<std::thread::id> threads;
  };
  auto seen = std::make_shared<Seen>();
  SpriteFamily fam;
  fam.name = "together test";
  fam.describe = [](const std::string& n, SpriteInfo& out) {
    if (n.rfind("spr_test_together_", 0) != 0) return false;
    out.width = out.height = 10;
    return true;
  };
  fam.paint = [seen](cairo_t* cr, const std::string& n, int, const SpriteInfo&) {
    // Slow enough that one thread could not take them all before the others start.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const int k = n.back() - '0';
    cairo_set_source_rgb(cr, k / 6.0, 1 - k / 6.0, 0.5);
    cairo_paint(cr);
    std::lock_guard<std::mutex> lock(seen->mu);
    seen->painted.insert(n);
    seen->threads.insert(std::this_thread::get_id());
  };
  sprites().add_family(fam);
  auto c = offscreen();
  ASSERT_TRUE(c);
  c->begin_frame(c_black);
  for (int k = 0; k < 6; ++k) c->sprite("spr_test_together_" + std::to_string(k), 0, SpriteDraw{k * 12.0, 10});
  c->sprite("spr_test_together_9", 0, SpriteDraw{300, 10});  // off the screen
  c->end_frame();
  const auto px = screen(*c);
  ASSERT_FALSE(px.empty());
  {
    std::lock_guard<std::mutex> lock(seen->mu);
    EXPECT_EQ(seen->painted.size(), 6u);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(seen->painted.count("spr_test_together_" + std::to_string(k)), 1u) << k;
    if (std::thread::hardware_concurrency() > 1) {
      EXPECT_GT(seen->threads.size(), 1u);
    }
  }
  for (int k = 0; k < 6; ++k) {
    const size_t at = (static_cast<size_t>(15) * 120 + k * 12 + 5) * 4;  // each picture's middle
    EXPECT_NEAR(px[at], std::lround(255 * k / 6.0), 1) << k;
    EXPECT_NEAR(px[at + 1], std::lround(255 * (1 - k / 6.0)), 1) << k;
  }
  // The next frame, the same, paints nothing again.
  c->begin_frame(c_black);
  for (int k = 0; k < 6; ++k) c->sprite("spr_test_together_" + std::to_string(k), 0, SpriteDraw{k * 12.0, 12});
  c->end_frame();
  {
    std::lock_guard<std::mutex> lock(seen->mu);
    EXPECT_EQ(seen->painted.size(), 6u);
  }
  c.reset();
  sprites().forget_lookups();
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

// Frames asked for screens that may open are painted only while the painted
// frames waiting for their use stay within 16 MiB (here four of 4 MiB); a
// frame used makes room, and an ask for the screen opening paints at once.
TEST(SpritesPaintedAhead, AskedForLaterWaitForRoom) {
  SpriteFamily fam;
  fam.name = "later test";
  fam.describe = [](const std::string& n, SpriteInfo& out) {
    if (n != "spr_test_later") return false;
    out.width = out.height = 1024;
    out.frames = 6;
    return true;
  };
  auto count = std::make_shared<std::atomic<int>>(0);
  fam.paint = [count](cairo_t*, const std::string&, int, const SpriteInfo&) { ++*count; };
  sprites().add_family(fam);
  sprites().paint_ahead({"spr_test_later"}, true);
  sprites().wait_painted_ahead();
  EXPECT_EQ(count->load(), 4);
  EXPECT_FALSE(sprites().painted_ahead("spr_test_later", 4));
  ASSERT_TRUE(sprites().pixels("spr_test_later", 0));  // taken: room for one more
  sprites().wait_painted_ahead();
  EXPECT_EQ(count->load(), 5);
  EXPECT_TRUE(sprites().painted_ahead("spr_test_later", 4));
  sprites().paint_ahead({"spr_test_later"});  // the screen opening: its last frame is painted now
  sprites().wait_painted_ahead();
  EXPECT_EQ(count->load(), 6);
  EXPECT_TRUE(sprites().painted_ahead("spr_test_later", 5));
  sprites().forget_lookups();
}

// Two 32 by 32 pictures, `prefix`a and `prefix`b, under a cache that holds
// one of them (and a half); counts the paints made on the game thread, that
// is in a frame.
struct TwoPictures {
  std::shared_ptr<std::atomic<int>> in_frame = std::make_shared<std::atomic<int>>(0);
  std::unique_ptr<Canvas> c;
  explicit TwoPictures(const std::string& prefix) {
    SpriteFamily fam;
    fam.name = prefix;
    fam.describe = [prefix](const std::string& n, SpriteInfo& out) {
      if (n != prefix + "a" && n != prefix + "b") return false;
      out.width = out.height = 32;
      return true;
    };
    const std::thread::id game_thread = std::this_thread::get_id();
    fam.paint = [count = in_frame, game_thread](cairo_t*, const std::string&, int, const SpriteInfo&) {
      if (std::this_thread::get_id() == game_thread) ++*count;
    };
    sprites().add_family(fam);
    c = offscreen();
    if (c) c->set_texture_limit(32 * 32 * 4 * 3 / 2);
  }
  ~TwoPictures() { sprites().forget_lookups(); }
  void frame_drawing(const std::string& name) {
    c->begin_frame(c_black);
    c->sprite(name, 0, SpriteDraw{1, 1});
    c->end_frame();
  }
};

// Two 32 by 32 pictures under a cache that holds one: the screen opened by
// a list draws `a`, another draws `b` and pushes `a` out. Drawn again with
// no opening, `a` is painted in the frame; after the list opens its screen
// again, it is painted on the worker and the frame only uploads it.
TEST(SdlTextureCache, WhatItDroppedIsPaintedAheadWhenItsScreenOpensAgain) {
  TwoPictures p("spr_test_cache_");
  ASSERT_TRUE(p.c);
  Canvas* c = p.c.get();
  auto& in_frame = p.in_frame;
  auto frame_drawing = [&](const char* name) { p.frame_drawing(name); };
  auto open_screen = [&] {
    c->paint_ahead({"spr_test_cache_screen"});  // a list naming no sprite of its own
    sprites().wait_painted_ahead();
  };
  open_screen();
  frame_drawing("spr_test_cache_a");
  frame_drawing("spr_test_cache_b");
  EXPECT_EQ(c->texture_stats().evicted, 1u);
  int painted = in_frame->load();
  frame_drawing("spr_test_cache_a");  // no opening: painted again in the frame
  EXPECT_EQ(in_frame->load(), painted + 1);
  EXPECT_EQ(c->texture_stats().repainted, 1u);

  frame_drawing("spr_test_cache_b");  // `a` dropped again (and `b` painted again)
  open_screen();
  painted = in_frame->load();
  const size_t repainted = c->texture_stats().repainted;
  frame_drawing("spr_test_cache_a");
  EXPECT_EQ(in_frame->load(), painted);
  EXPECT_EQ(c->texture_stats().repainted, repainted);
}

// A picture an opening's list names while it is still a texture counts as
// wanted; when the cache drops it before its screen draws it (the screen
// leaving uploads another), it is painted ahead again, so the screen's first
// frame paints nothing. Each return to the screen goes the same way.
TEST(SdlTextureCache, APictureWantedAndDroppedBeforeItsScreenIsPaintedAheadAgain) {
  TwoPictures p("spr_test_wanted_");
  ASSERT_TRUE(p.c);
  Canvas* c = p.c.get();
  auto& in_frame = p.in_frame;
  auto frame_drawing = [&](const char* name) { p.frame_drawing(name); };
  frame_drawing("spr_test_wanted_a");
  for (int visit = 1; visit <= 3; ++visit) {
    c->paint_ahead({"spr_test_wanted_a"});  // `a` is still a texture: nothing to paint
    frame_drawing("spr_test_wanted_b");      // the screen leaving pushes `a` out
    sprites().wait_painted_ahead();
    const int painted = in_frame->load();
    frame_drawing("spr_test_wanted_a");
    EXPECT_EQ(in_frame->load(), painted) << "visit " << visit;
  }
}

// The newest ask is painted first (it names the screen about to open), and a
// frame of an older ask asked again moves up with it; an ask that can wait
// goes behind them all but ahead of the older asks that can wait (the screen
// standing now offers it), taking along their frames it names, while a frame
// asked without waiting keeps its place.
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
  sprites().paint_ahead({"spr_test_order_d", "spr_test_order_a", "spr_test_order_e"}, true);
  sprites().paint_ahead({"spr_test_order_f", "spr_test_order_e", "spr_test_order_c"}, true);
  log->open = true;
  sprites().wait_painted_ahead();
  EXPECT_EQ(log->order, (std::vector<std::string>{"gate0", "b0", "b1", "c0", "a0", "f0", "e0", "d0"}));
  sprites().forget_lookups();
}

// Pictures painted together while the worker paints one of them: the
// others are painted on the caller's threads meanwhile, and the worker's is
// taken when it is done, not painted twice.
TEST(SpritesPaintedAhead, PaintedTogetherBesideTheOneTheWorkerPaints) {
  SpriteFamily fam;
  fam.name = "beside test";
  fam.describe = [](const std::string& n, SpriteInfo& out) {
    if (n.rfind("spr_test_beside_", 0) != 0) return false;
    out.width = out.height = 2;
    return true;
  };
  struct Log {
    std::atomic<int> slow{0}, others{0};
    std::atomic<bool> started{false}, open{false};
  };
  auto log = std::make_shared<Log>();
  fam.paint = [log](cairo_t*, const std::string& n, int, const SpriteInfo&) {
    if (n != "spr_test_beside_slow") {
      ++log->others;
      return;
    }
    ++log->slow;
    log->started = true;
    while (!log->open) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  };
  sprites().add_family(fam);
  sprites().paint_ahead({"spr_test_beside_slow", "spr_test_beside_a", "spr_test_beside_b"});
  while (!log->started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::thread frame([] {
    sprites().paint_together({{"spr_test_beside_slow", 0}, {"spr_test_beside_a", 0}, {"spr_test_beside_b", 0}});
  });
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (log->others < 2 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(log->others.load(), 2);  // painted while the worker still holds the slow one
  log->open = true;
  frame.join();
  for (const char* n : {"spr_test_beside_slow", "spr_test_beside_a", "spr_test_beside_b"})
    EXPECT_TRUE(sprites().pixels_ready(n, 0)) << n;
  EXPECT_EQ(log->slow.load(), 1);
  EXPECT_EQ(log->others.load(), 2);
  sprites().forget_lookups();
}

}  // namespace
