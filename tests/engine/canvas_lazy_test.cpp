// The lazy offscreen canvas (headless runs) records each frame's screen layer
// and rasterizes it only when a capture reads the screen: every capture must
// read exactly what a canvas that draws at once would have drawn, and the
// texts of every frame are recorded all the same.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/fonts.h"
#include "engine/canvas_sdl.h"
#include "engine/sprites.h"
#include "support/param_name.h"

using namespace eng;

namespace {

constexpr Colour kRed = make_colour(255, 0, 0);
constexpr Colour kBlue = make_colour(0, 0, 255);
constexpr Colour kGreen = make_colour(0, 200, 0);

std::unique_ptr<Canvas> offscreen(bool lazy) {
  SdlCanvasConfig cfg;
  cfg.window = false;
  cfg.width = 160;
  cfg.height = 90;
  cfg.lazy_screen = lazy;
  std::string err;
  auto c = make_sdl_canvas(cfg, &err);
  EXPECT_TRUE(c) << err;
  return c;
}

// What a case saw: every capture's pixels (empty when it failed) and every frame's texts.
struct Seen {
  std::vector<std::vector<uint8_t>> shots;
  std::vector<std::vector<std::string>> texts;
};

void shoot(Canvas& c, Seen& seen, SurfaceId s = 0) {
  sprites().remove_sprite("spr_test_lazy_shot");
  if (!c.capture_sprite(s, 0, 0, 0, 0, "spr_test_lazy_shot")) {
    seen.shots.push_back({});
    return;
  }
  const PictureBytes& px = sprites().pixels("spr_test_lazy_shot", 0)->rgba;
  seen.shots.emplace_back(px.begin(), px.end());
}

void end(Canvas& c, Seen& seen) {
  c.end_frame();
  seen.texts.push_back(c.last_frame_texts());
}

// A frame with state changes, shapes, a sprite, texts and a surface shown on the screen.
void scene(Canvas& c, SurfaceId s, Colour clear, double shift) {
  c.begin_frame(clear);
  c.set_view(shift, 0, 160, 90);
  c.rect(10 + shift, 10, 50 + shift, 30, kRed, 1);
  c.circle(80 + shift, 45, 12, kGreen, 0.5);
  c.line(0 + shift, 80, 160 + shift, 70, 3, c_white, 1);
  c.set_font("fnt_small");
  c.set_colour(kBlue, 1);
  c.text(20 + shift, 50, "lazy");
  c.sprite("spr_test_lazy_dot", 0, SpriteDraw{120 + shift, 20});
  c.set_gui(true);
  c.set_gui_size(80, 45);  // the interface layer at twice the size
  c.surface_draw(s, 50, 25);
  c.text_outline(5, 5, "gui", 1, c_black, 8);
}

void paint_surface(Canvas& c, SurfaceId s, Colour col) {
  c.surface_set_target(s);
  c.surface_clear(col, 1);
  c.set_colour(c_white, 1);  // state changed while a surface is the target shapes later screen draws
  c.rect(2, 2, 6, 6, c_white, 1);
  c.surface_reset_target();
}

struct LazyCase {
  const char* what;
  std::function<void(Canvas&, SurfaceId, Seen&)> play;
};

const LazyCase kCases[] = {
    {"the last frame", [](Canvas& c, SurfaceId s, Seen& seen) {
       scene(c, s, c_black, 0);
       end(c, seen);
       shoot(c, seen);
     }},
    {"only the last of several frames", [](Canvas& c, SurfaceId s, Seen& seen) {
       for (int i = 0; i < 3; ++i) {
         scene(c, s, i == 2 ? kGreen : c_black, i * 7);
         end(c, seen);
       }
       shoot(c, seen);
       shoot(c, seen);  // a second capture of the same frame reads the same pixels
     }},
    {"a capture during the next frame reads the finished one", [](Canvas& c, SurfaceId s, Seen& seen) {
       scene(c, s, c_black, 0);
       end(c, seen);
       scene(c, s, kBlue, 20);
       shoot(c, seen);
       end(c, seen);
       shoot(c, seen);
     }},
    {"a capture while a surface is the target", [](Canvas& c, SurfaceId s, Seen& seen) {
       scene(c, s, c_black, 0);
       end(c, seen);
       c.begin_frame(c_black);
       c.surface_set_target(s);
       shoot(c, seen);
       c.rect(0, 0, 4, 4, kGreen, 1);  // still draws into the surface
       c.surface_reset_target();
       shoot(c, seen, s);
       end(c, seen);
     }},
    {"a surface shown and then repainted in the same frame", [](Canvas& c, SurfaceId s, Seen& seen) {
       scene(c, s, c_black, 0);
       paint_surface(c, s, kRed);  // after it was shown: the screen keeps the old picture
       c.rect(0, 0, 20, 20, kBlue, 1);
       end(c, seen);
       shoot(c, seen);
       shoot(c, seen, s);
     }},
    {"a surface shown and then freed in the same frame", [](Canvas& c, SurfaceId s, Seen& seen) {
       scene(c, s, c_black, 0);
       c.surface_free(s);
       end(c, seen);
       shoot(c, seen);
     }},
    {"a surface repainted before it is shown", [](Canvas& c, SurfaceId s, Seen& seen) {
       scene(c, s, c_black, 0);
       end(c, seen);
       c.begin_frame(c_black);
       paint_surface(c, s, kGreen);
       c.surface_draw(s, 0, 0);
       end(c, seen);
       shoot(c, seen);
     }},
};

void PrintTo(const LazyCase& c, std::ostream* os) { *os << c.what; }

class LazyCanvasTest : public ::testing::TestWithParam<LazyCase> {
 protected:
  void SetUp() override {
    Pixels px;
    px.width = px.height = 6;
    px.rgba.assign(6 * 6 * 4, 255);
    sprites().add_sprite("spr_test_lazy_dot", px, 3, 3);
  }
  void TearDown() override {
    sprites().remove_sprite("spr_test_lazy_dot");
    sprites().remove_sprite("spr_test_lazy_shot");
  }
  Seen run(bool lazy) {
    auto c = offscreen(lazy);
    Seen seen;
    if (!c) return seen;
    SurfaceId s = c->surface_create(30, 20);
    paint_surface(*c, s, kBlue);
    GetParam().play(*c, s, seen);
    return seen;
  }
};

TEST_P(LazyCanvasTest, CapturesReadWhatDrawingAtOnceWouldHaveDrawn) {
  test::ScopedFontTable fonts_in_use(test::small_font_table());
  Seen eager = run(false), lazy = run(true);
  ASSERT_FALSE(eager.shots.empty());
  ASSERT_EQ(lazy.shots.size(), eager.shots.size());
  for (size_t i = 0; i < eager.shots.size(); ++i) {
    EXPECT_FALSE(eager.shots[i].empty()) << "capture " << i;
    EXPECT_TRUE(lazy.shots[i] == eager.shots[i]) << "capture " << i << " differs";
  }
  EXPECT_EQ(lazy.texts, eager.texts);
}

INSTANTIATE_TEST_SUITE_P(Frames, LazyCanvasTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return test::param_name(info.param.what); });

// A frame that nobody captures draws nothing, but its texts are still the last frame's.
TEST(LazyCanvas, UncapturedFramesStillRecordTheirTexts) {
  test::ScopedFontTable fonts_in_use(test::small_font_table());
  auto c = offscreen(true);
  ASSERT_TRUE(c);
  c->begin_frame(c_black);
  c->text(1, 1, "one");
  c->text_outline(1, 1, "two", 2, c_black, 8);
  EXPECT_EQ(c->texts_drawn(), (std::vector<std::string>{"one", "two"}));
  c->end_frame();
  EXPECT_EQ(c->last_frame_texts(), (std::vector<std::string>{"one", "two"}));
  // Capturing it replays the frame without recording its texts a second time.
  ASSERT_TRUE(c->capture_sprite(0, 0, 0, 4, 4, "spr_test_lazy_shot"));
  EXPECT_EQ(c->last_frame_texts(), (std::vector<std::string>{"one", "two"}));
  sprites().remove_sprite("spr_test_lazy_shot");
}

}  // namespace
