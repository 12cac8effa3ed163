// The SDL canvas offscreen: pixels land where the transform says, surfaces
// survive a round trip through PNG files, failures report false, lost
// surfaces read as gone, and text measures the same as on the null canvas.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <utility>
#include <string>

#include "support/fonts.h"
#include "engine/canvas_sdl.h"
#include "engine/fonts.h"
#include "engine/sprites.h"

using namespace eng;

namespace {

constexpr Colour kRed = make_colour(255, 0, 0);
constexpr Colour kBlue = make_colour(0, 0, 255);

std::unique_ptr<Canvas> offscreen(int w = 320, int h = 180) {
  SdlCanvasConfig cfg;
  cfg.window = false;
  cfg.width = w;
  cfg.height = h;
  std::string err;
  auto c = make_sdl_canvas(cfg, &err);
  EXPECT_TRUE(c) << err;
  return c;
}

std::string temp_dir() {
  auto d = std::filesystem::temp_directory_path() / ("pw_canvas_" + std::to_string(::getpid()));
  std::filesystem::create_directories(d);
  return d.string();
}

// A 10 by 4 sprite: left half red, right half blue, origin at the top-left.
void add_halves_sprite() {
  Pixels px;
  px.width = 10;
  px.height = 4;
  px.rgba.resize(10 * 4 * 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 10; ++x) {
      uint8_t* p = &px.rgba[(y * 10 + x) * 4];
      p[0] = x < 5 ? 255 : 0;
      p[2] = x < 5 ? 0 : 255;
      p[3] = 255;
    }
  sprites().add_sprite("spr_test_halves", px, 0, 0);
}

// Reads one pixel of a surface (0: the last frame) as a colour.
Colour pixel_at(Canvas& c, SurfaceId s, int x, int y) {
  sprites().remove_sprite("spr_test_probe");
  if (!c.capture_sprite(s, x, y, 1, 1, "spr_test_probe")) return 0xFFFFFFFF;
  const Pixels* p = sprites().pixels("spr_test_probe", 0);
  return make_colour(p->rgba[0], p->rgba[1], p->rgba[2]);
}

TEST(SdlCanvas, OpensOffscreenWithoutADisplay) {
  auto c = offscreen();
  ASSERT_TRUE(c);
  c->begin_frame(kBlue);
  c->end_frame();
  EXPECT_EQ(pixel_at(*c, 0, 5, 5), kBlue);
}

TEST(SdlCanvas, SpritesLandWhereOriginScaleAndMirrorPutThem) {
  auto c = offscreen();
  ASSERT_TRUE(c);
  add_halves_sprite();
  SurfaceId s = c->surface_create(64, 32);
  ASSERT_TRUE(c->surface_set_target(s));
  c->surface_clear(c_black, 1);
  SpriteDraw plain;
  plain.x = 2;
  plain.y = 2;
  c->sprite("spr_test_halves", 0, plain);  // red 2..6, blue 7..11
  SpriteDraw mirrored;
  mirrored.x = 40;
  mirrored.y = 2;
  mirrored.xscale = -1;
  c->sprite("spr_test_halves", 0, mirrored);  // mirrored about x = 40: red 35..39, blue 30..34
  SpriteDraw doubled;
  doubled.x = 2;
  doubled.y = 10;
  doubled.xscale = doubled.yscale = 2;
  c->sprite("spr_test_halves", 0, doubled);  // red 2..11, blue 12..21, rows 10..17
  c->surface_reset_target();
  struct Case {
    int x, y;
    Colour want;
  } cases[] = {{3, 3, kRed},   {9, 3, kBlue},   {12, 3, c_black}, {38, 3, kRed},   {32, 3, kBlue},
               {41, 3, c_black}, {10, 16, kRed}, {20, 16, kBlue}, {20, 19, c_black}};
  for (const Case& k : cases) EXPECT_EQ(pixel_at(*c, s, k.x, k.y), k.want) << k.x << "," << k.y;
  sprites().remove_sprite("spr_test_halves");
}

TEST(SdlCanvas, InterfaceLayerIsScaledByItsOwnSizeAndRoomLayerByTheView) {
  auto c = offscreen(320, 180);
  ASSERT_TRUE(c);
  c->begin_frame(c_black);
  c->set_view(100, 0, 640, 360);  // the room is shown at half size, from x = 100
  c->rect(100, 0, 140, 20, kRed, 1);  // screen 0..20 by 0..10
  c->set_gui(true);
  c->set_gui_size(160, 90);  // interface units are two pixels
  c->rect(100, 50, 110, 60, kBlue, 1);  // screen 200..220 by 100..120
  c->end_frame();
  EXPECT_EQ(pixel_at(*c, 0, 10, 5), kRed);
  EXPECT_EQ(pixel_at(*c, 0, 25, 5), c_black);
  EXPECT_EQ(pixel_at(*c, 0, 210, 110), kBlue);
  EXPECT_EQ(pixel_at(*c, 0, 225, 110), c_black);
}

TEST(SdlCanvas, SurfaceCapturedAndSavedAsPngLoadsBackIdentical) {
  auto c = offscreen();
  ASSERT_TRUE(c);
  SurfaceId s = c->surface_create(40, 30);
  ASSERT_TRUE(c->surface_set_target(s));
  c->surface_clear(make_colour(10, 200, 30), 1);
  c->circle(20, 15, 9, kRed, 0.5);  // half-transparent over opaque
  c->rect(0, 0, 8, 8, kBlue, 1);
  c->rect(30, 20, 40, 30, c_white, 0.25);
  c->surface_reset_target();
  // A surface with see-through parts: cleared transparent, then a soft shape.
  SurfaceId t = c->surface_create(16, 16);
  ASSERT_TRUE(c->surface_set_target(t));
  c->surface_clear(c_black, 0);
  c->rect(2, 2, 12, 12, kBlue, 1);
  c->surface_reset_target();

  std::string dir = temp_dir();
  for (SurfaceId id : {s, t}) {
    ASSERT_TRUE(c->capture_sprite(id, 0, 0, 0, 0, "spr_test_capture", 3, 4));
    const Pixels* captured = sprites().pixels("spr_test_capture", 0);
    ASSERT_TRUE(captured);
    EXPECT_EQ(captured->width, c->surface_width(id));
    EXPECT_EQ(sprites().info("spr_test_capture")->xorig, 3);
    Pixels copy = *captured;

    std::string from_sprite = dir + "/sprite.png", from_surface = dir + "/surface.png";
    ASSERT_TRUE(sprites().save_png("spr_test_capture", 0, from_sprite));
    ASSERT_TRUE(c->save_png(id, 0, 0, 0, 0, from_surface));
    for (const std::string& f : {from_sprite, from_surface}) {
      ASSERT_TRUE(sprites().load_png_sprite("spr_test_loaded", f));
      const Pixels* back = sprites().pixels("spr_test_loaded", 0);
      ASSERT_TRUE(back);
      EXPECT_EQ(back->width, copy.width);
      EXPECT_EQ(back->height, copy.height);
      EXPECT_EQ(back->rgba, copy.rgba) << f;
    }
  }
  // A region is clipped to the surface.
  ASSERT_TRUE(c->capture_sprite(s, 30, 20, 50, 50, "spr_test_capture"));
  EXPECT_EQ(sprites().info("spr_test_capture")->width, 10);
  sprites().remove_sprite("spr_test_capture");
  sprites().remove_sprite("spr_test_loaded");
  std::filesystem::remove_all(dir);
}

// A surface keeps pixels only where it was drawn: what is drawn far apart
// stays, a clear forgets it all, a coloured clear fills it whole, and the
// surface lands on the screen the same wherever its pixels are kept.
TEST(SdlCanvas, SurfaceDrawnInPlacesKeepsEveryPlaceUntilCleared) {
  auto c = offscreen(320, 180);
  ASSERT_TRUE(c);
  add_halves_sprite();
  SurfaceId s = c->surface_create(200, 100);
  auto draw = [&](std::initializer_list<std::pair<double, double>> at) {
    ASSERT_TRUE(c->surface_set_target(s));
    c->surface_clear(c_black, 0);
    for (auto [x, y] : at) c->sprite("spr_test_halves", 0, {x, y});
    c->surface_reset_target();
  };
  struct Case {
    int x, y;
    Colour want;
  };
  auto expect = [&](SurfaceId from, std::initializer_list<Case> cases, const char* when) {
    for (const Case& k : cases) EXPECT_EQ(pixel_at(*c, from, k.x, k.y), k.want) << when << " " << k.x << "," << k.y;
  };
  draw({{100, 40}});
  expect(s, {{101, 41, kRed}, {106, 41, kBlue}, {99, 41, c_black}, {100, 50, c_black}}, "one place");
  ASSERT_TRUE(c->surface_set_target(s));
  c->surface_clear(c_black, 0);
  c->rect(60, 60, 62, 62, kRed, 1);  // smaller than what was drawn before
  c->surface_reset_target();
  expect(s, {{101, 41, c_black}, {60, 61, kRed}, {62, 61, c_black}, {67, 61, c_black}}, "cleared, a small draw");
  draw({{5, 5}, {120, 2}});  // the second far beside the first
  expect(s, {{61, 61, c_black}, {6, 6, kRed}, {11, 6, kBlue}, {121, 3, kRed}, {60, 5, c_black}}, "two places");
  c->begin_frame(make_colour(0, 90, 0));
  c->surface_draw(s, 20, 30);
  c->surface_draw_part(s, 120, 2, 8, 4, 250, 150);  // the red half and three columns of the blue
  c->end_frame();
  expect(0, {{26, 36, kRed}, {31, 36, kBlue}, {141, 33, kRed}, {100, 80, make_colour(0, 90, 0)}, {251, 151, kRed},
             {256, 151, kBlue}, {258, 151, make_colour(0, 90, 0)}},
         "shown");
  draw({{5, 5}, {120, 2}, {185, 90}});  // and a third in the far corner
  expect(s, {{6, 6, kRed}, {121, 3, kRed}, {186, 91, kRed}, {191, 93, kBlue}, {100, 50, c_black}}, "three places");

  ASSERT_TRUE(c->surface_set_target(s));
  c->surface_clear(kBlue, 1);
  c->surface_reset_target();
  expect(s, {{0, 0, kBlue}, {199, 99, kBlue}, {186, 91, kBlue}}, "coloured clear");
  sprites().remove_sprite("spr_test_halves");
}

TEST(SdlCanvas, FailuresReportFalse) {
  auto c = offscreen();
  ASSERT_TRUE(c);
  c->begin_frame(kRed);
  c->end_frame();
  SurfaceId s = c->surface_create(8, 8);
  const std::string nowhere = "/nonexistent-folder-pellowick/shot.png";
  EXPECT_FALSE(c->save_png(0, 0, 0, 0, 0, nowhere));
  EXPECT_FALSE(c->save_png(s, 0, 0, 0, 0, nowhere));
  EXPECT_FALSE(c->save_png(999, 0, 0, 0, 0, "/tmp/never.png"));       // no such surface
  EXPECT_FALSE(c->capture_sprite(s, 20, 20, 5, 5, "spr_test_none"));  // region outside it
  EXPECT_FALSE(sprites().exists("spr_test_none"));
  EXPECT_FALSE(sprites().save_png("spr_no_such_sprite", 0, "/tmp/never.png"));
  EXPECT_FALSE(sprites().load_png_sprite("spr_test_none", "/nonexistent-folder-pellowick/a.png"));
  EXPECT_EQ(c->surface_create(0, 10), 0);
  EXPECT_FALSE(c->surface_set_target(12345));
}

TEST(SdlCanvas, ScreenshotIsTheWholeLastFrame) {
  auto c = offscreen(64, 48);
  ASSERT_TRUE(c);
  c->begin_frame(kRed);
  c->end_frame();
  c->begin_frame(kBlue);  // a frame being drawn does not count yet
  std::string f = temp_dir() + "/frame.png";
  ASSERT_TRUE(c->save_png(0, 0, 0, 0, 0, f));
  Pixels px;
  ASSERT_TRUE(read_png(f, px));
  EXPECT_EQ(px.width, 64);
  EXPECT_EQ(px.height, 48);
  EXPECT_EQ(make_colour(px.rgba[0], px.rgba[1], px.rgba[2]), kRed);
  c->end_frame();
  std::filesystem::remove(f);
}

TEST(SdlCanvas, LostSurfacesReadAsGoneAndCanBeMadeAgain) {
  auto c = offscreen();
  ASSERT_TRUE(c);
  SurfaceId s = c->surface_create(16, 16);
  ASSERT_TRUE(c->surface_set_target(s));
  sdl_canvas_lose_surfaces(*c);  // while it is the target
  EXPECT_FALSE(c->surface_exists(s));
  EXPECT_EQ(c->surface_width(s), 0);
  c->surface_draw(s, 0, 0);  // drawing a lost surface draws nothing
  SurfaceId again = c->surface_create(16, 16);
  EXPECT_NE(again, 0);
  EXPECT_NE(again, s);
  EXPECT_TRUE(c->surface_set_target(again));
  c->surface_reset_target();
}

TEST(SdlCanvas, TextIsRecordedAndMeasuredLikeTheNullCanvas) {
  test::ScopedFontTable fonts_in_use(test::small_font_table());
  auto sdl = offscreen();
  ASSERT_TRUE(sdl);
  auto null = make_null_canvas();
  const std::string texts[] = {"Hello", "Ver 1.4.6", "It\u2019s time\u2026", "two\nlines",
                               "A longer sentence that has to wrap at a narrow width"};
  for (const std::string& font : {std::string(""), std::string("fnt_feathers"), std::string("fnt_small")}) {
    sdl->set_font(font);
    null->set_font(font);
    for (const std::string& t : texts) {
      TextSize a = sdl->measure(t, 200, -1), b = null->measure(t, 200, -1);
      EXPECT_DOUBLE_EQ(a.w, b.w) << font << ": " << t;
      EXPECT_DOUBLE_EQ(a.h, b.h) << font << ": " << t;
    }
  }
  sdl->begin_frame(c_black);
  sdl->text(10, 10, "first");
  sdl->text_outline(10, 40, "second", 3, c_black, 8);
  EXPECT_EQ(sdl->texts_drawn(), (std::vector<std::string>{"first", "second"}));
  sdl->end_frame();
  // Once the frame is done its texts are the last frame's, before the next frame begins.
  EXPECT_EQ(sdl->last_frame_texts(), (std::vector<std::string>{"first", "second"}));
  sdl->begin_frame(c_black);
  EXPECT_TRUE(sdl->texts_drawn().empty());
  sdl->end_frame();
  EXPECT_TRUE(sdl->last_frame_texts().empty());
}

TEST(SdlCanvas, OutlinedTextPaintsTheOutlineAroundTheFill) {
  test::ScopedFontTable fonts_in_use(test::small_font_table());
  auto c = offscreen(200, 100);
  ASSERT_TRUE(c);
  c->begin_frame(c_black);
  c->set_font("fnt_title");
  c->set_align(HAlign::Center, VAlign::Middle);
  c->set_colour(c_white, 1);
  c->text_outline(100, 50, "I", 4, kRed, 8);
  c->end_frame();
  // Across the middle row: black, then red outline, white stroke, red, black.
  std::vector<Colour> seen;
  for (int x = 60; x < 140; ++x) {
    Colour p = pixel_at(*c, 0, x, 50);
    Colour kind = p == c_black ? c_black : colour_red(p) > 200 && colour_green(p) < 60 ? kRed
                                         : colour_green(p) > 200                     ? c_white
                                                                                     : 1;
    if (kind != 1 && (seen.empty() || seen.back() != kind)) seen.push_back(kind);
  }
  EXPECT_EQ(seen, (std::vector<Colour>{c_black, kRed, c_white, kRed, c_black}));
}

}  // namespace

// Where the window opens: the asked size when the usable area holds it, else
// shrunk with the asked shape, and always wholly inside the area, centred.
TEST(WindowPlacement, FitsTheUsableAreaKeepingTheShape) {
  struct Case {
    const char* what;
    int want_w, want_h;
    WindowRect area;
    int left, top, right, bottom;
    WindowRect expected;
  };
  const Case cases[] = {
      {"desktop game on a screen of its size", 1920, 1080, {0, 0, 1920, 1080}, 0, 0, 0, 0, {0, 0, 1920, 1080}},
      {"desktop game on a larger screen", 1920, 1080, {0, 0, 2560, 1440}, 0, 0, 0, 0, {320, 180, 1920, 1080}},
      {"desktop game on 1366x768", 1920, 1080, {0, 0, 1366, 768}, 0, 0, 0, 0, {0, 0, 1365, 768}},
      {"desktop game on 1280x720", 1920, 1080, {0, 0, 1280, 720}, 0, 0, 0, 0, {0, 0, 1280, 720}},
      {"a panel takes the top of the screen", 1920, 1080, {0, 32, 1920, 1048}, 0, 0, 0, 0, {28, 32, 1863, 1048}},
      {"a second display to the right", 1920, 1080, {1920, 0, 1366, 768}, 0, 0, 0, 0, {1920, 0, 1365, 768}},
      {"decorations count against the room", 1920, 1080, {0, 0, 1920, 1080}, 2, 30, 2, 2,
       {28, 30, 1863, 1048}},
      {"phone game fits the screen's height", 640, 1136, {0, 0, 1920, 1080}, 0, 0, 0, 0, {656, 0, 608, 1080}},
      {"phone game on 1280x720", 640, 1136, {0, 0, 1280, 720}, 0, 0, 0, 0, {437, 0, 406, 720}},
      {"no display known: the asked size", 1920, 1080, {0, 0, 0, 0}, 0, 0, 0, 0, {0, 0, 1920, 1080}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WindowRect r = fit_window(c.want_w, c.want_h, c.area, c.left, c.top, c.right, c.bottom);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.w, c.expected.w);
    EXPECT_EQ(r.h, c.expected.h);
    if (c.area.w > 0) {
      // Frame and all inside the area, and the shape within a pixel of the asked one.
      EXPECT_GE(r.x - c.left, c.area.x);
      EXPECT_GE(r.y - c.top, c.area.y);
      EXPECT_LE(r.x + r.w + c.right, c.area.x + c.area.w);
      EXPECT_LE(r.y + r.h + c.bottom, c.area.y + c.area.h);
      EXPECT_NEAR(static_cast<double>(r.w) / r.h, static_cast<double>(c.want_w) / c.want_h,
                  static_cast<double>(c.want_w) / c.want_h / std::min(r.w, r.h) * 2);
    }
  }
}
