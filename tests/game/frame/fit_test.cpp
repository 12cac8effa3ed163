// A text given a box stays inside it: on one line when it fits, wrapped at the
// box's width next, smaller last; a picture larger than its box is drawn
// smaller and centred in it.
#include "game/frame/fit.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/sprites.h"
#include "engine/world.h"
#include "support/harness.h"

using namespace game;

TEST(Fit, TextIsWrappedThenShrunkToStayInItsBox) {
  test::Harness h;
  eng::Canvas& c = h.world().canvas();
  c.set_font("fnt_main");
  const std::string word = "Swing", sentence = "A terracotta pot with a cheerful daisy.";
  const eng::TextSize one = c.measure(word), line = c.measure(sentence);
  ASSERT_GT(one.w, 0);
  struct Case {
    const char* what;
    std::string text;
    double w, h;
    bool wrap;
    bool whole_size;
    int wrapped;  // 1 wrapped, 0 one line, -1 either
  };
  const Case cases[] = {
      {"fits as it is", word, one.w + 10, one.h + 4, true, true, 0},
      {"too wide: wrapped", sentence, line.w * 0.6, line.h * 2.6, true, true, 1},
      {"too wide, one line only: smaller", sentence, line.w * 0.6, line.h * 1.2, false, false, 0},
      {"too wide and too low to wrap: smaller", sentence, line.w * 0.5, line.h * 1.1, true, false, -1},
      {"a long word alone: smaller", "Supercalifragilistic", one.w, one.h * 3, true, false, -1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const TextFit fit = scp_fit_text(c, k.text, k.w, k.h, k.wrap);
    EXPECT_EQ(fit.scale >= 0.999, k.whole_size) << fit.scale;
    if (k.wrapped >= 0) {
      EXPECT_EQ(fit.wrap > 0, k.wrapped == 1);
    }
    const eng::TextSize drawn = c.measure(k.text, fit.wrap);
    EXPECT_LE(drawn.w * fit.scale, k.w + 0.5);
    EXPECT_LE(drawn.h * fit.scale, k.h + 0.5);
  }
  // A larger scale is never asked for, and a small one is the floor.
  EXPECT_DOUBLE_EQ(scp_fit_text(c, word, 1000, 1000, true, 0.7).scale, 0.7);
  EXPECT_NEAR(scp_fit_text(c, sentence, 4, 4).scale, 0.3, 1e-9);
}

TEST(Fit, APictureShrinksIntoItsBoxAndIsCentred) {
  test::Harness h;
  eng::Pixels px;
  px.width = 160;
  px.height = 160;
  px.rgba.assign(160 * 160 * 4, 255);
  eng::sprites().add_sprite("spr_test_fit_toy", px, 80, 156);  // origin at the bottom centre
  const eng::SpriteDraw big = scp_fit_sprite("spr_test_fit_toy", {500, 300, 196, 100});
  EXPECT_DOUBLE_EQ(big.xscale, 100.0 / 160);
  EXPECT_DOUBLE_EQ(big.yscale, big.xscale);
  // The picture's top and bottom lie on the box's.
  EXPECT_NEAR(big.y - 156 * big.yscale, 250, 1e-9);
  EXPECT_NEAR(big.y + 4 * big.yscale, 350, 1e-9);
  EXPECT_NEAR(big.x, 500, 1e-9);
  const eng::SpriteDraw small = scp_fit_sprite("spr_test_fit_toy", {500, 300, 400, 400});
  EXPECT_DOUBLE_EQ(small.xscale, 1);
  EXPECT_NEAR(small.y - 156, 300 - 80, 1e-9);
  eng::sprites().remove_sprite("spr_test_fit_toy");
}
