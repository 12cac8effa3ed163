// The garden stage and the styles' layouts: where each spot and feeder stands
// on both layouts, what a selection changes, and the phone's drag and flick.
#include <gtest/gtest.h>

#include "engine/tween.h"
#include "engine/world.h"
#include "game/garden/food.h"
#include "game/garden/garden_styles.h"
#include "game/garden/spot.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "support/harness.h"

using namespace game;

namespace {

// Compares the placed spots and feeders with the style's layout table, on desktop and on phones,
// and then moves the stage by selection, drag and flick. garden() sets the screen globals, fills
// the styles table and creates the stage; placed() and rows_in_use() read the result back. Since
// the objects' places derive from the stage's x, the phone motion tests can check the stage alone.
class StageTest : public ::testing::Test {
 protected:
  // The globals and the styles table must be set before the stage is created, as it lays out its
  // objects from them. The frame that follows brings the objects to their resting places.
  obj_bgarea& garden(bool desktop, int style = 1) {
    global.desktopMode = desktop ? 1 : 0;
    global.ww = desktop ? 1920 : 640;
    global.hh = desktop ? 1080 : 1136;
    global.garToysOffsetX = desktop ? 960 : 0;
    scp_gardendb();
    global.gardenAreaHeight = global.gardenArea.height();
    global.gardenID = style;
    auto& s = h.world().create<obj_bgarea>(desktop ? 1600 : 640, global.hh, 900);
    h.frames(1);
    return s;
  }
  // The thirteen placed objects in layout order.
  std::array<eng::Instance*, 13> placed() {
    std::array<eng::Instance*, 13> out{};
    auto spots = garden_spots();
    for (int i = 0; i < 11; ++i) out[i] = spots[i];
    out[11] = h.world().by_id(global.foodRight);
    out[12] = h.world().by_id(global.foodLeft);
    return out;
  }
  // Counts the marked rows, so a test can tell a mark that moved from one that was added while the
  // old one stayed.
  int rows_in_use() {
    int n = 0;
    for (int r = 0; r < global.gardenArea.height(); ++r) n += global.gardenArea.num(r, GARDEN_IN_USE) == 1;
    return n;
  }
  test::Harness h;
};

TEST_F(StageTest, EachObjectRestsAtTwiceTheStageXLessItsOffsetOnBothLayouts) {
  struct Case {
    bool desktop;
    int style;
  };
  const Case cases[] = {{true, 2}, {false, 2}, {true, 7}, {false, 7}, {true, 12}, {false, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.desktop ? "desktop" : "phone") + " style " + std::to_string(c.style));
    obj_bgarea& stage = garden(c.desktop, c.style);
    const GardenLayout* l = garden_layout(c.style);
    ASSERT_NE(l, nullptr);
    auto objs = placed();
    for (int i = 0; i < 13; ++i) {
      ASSERT_NE(objs[i], nullptr) << i;
      // Phones: 1280 - dx; desktop: 960 px further right (3200 - dx - 960).
      const double rest = c.desktop ? 2240 - l->dx[i] : 1280 - l->dx[i];
      EXPECT_DOUBLE_EQ(objs[i]->x, rest) << i;
      // xstart holds the place without the stage's current x; adding that x gives the resting
      // place. On desktop 1600 - dx - 960 is 640 - dx, and 1600 more gives 2240 - dx.
      EXPECT_DOUBLE_EQ(objs[i]->xstart, stage.xstart - l->dx[i] - global.garToysOffsetX) << i;
      EXPECT_DOUBLE_EQ(objs[i]->y, global.hh - l->dy[i]) << i;
    }
    EXPECT_EQ(rows_in_use(), 1);
    EXPECT_EQ(global.gardenArea.num(c.style, GARDEN_IN_USE), 1);
    EXPECT_EQ(stage.backdrop, "spr_garden_bg_" + std::to_string(c.style));
    // Old spots and feeders must be gone before the next case builds its own, or lookups could
    // find objects laid out for the previous style.
    h.world().destroy_all<obj_bgarea>();
    h.world().destroy_all<obj_bird_spot>();
    h.world().destroy_all<obj_food>();
    h.frames(1);
  }
  // Style 2's first right spot, (1100, 150), by hand.
  garden(true, 2);
  // 2240 - 1100 = 1140 across and 1080 - 150 = 930 down.
  EXPECT_DOUBLE_EQ(garden_spots()[0]->x, 1140);
  EXPECT_DOUBLE_EQ(garden_spots()[0]->y, 930);
}

TEST_F(StageTest, SelectionZeroOnlyDropsTalkAndAnIdPastTheLayoutsMovesBackdropAndMarkOnly) {
  obj_bgarea& stage = garden(true, 3);
  int bubbles_removed = 0;
  // The hooks are shared state outside the fixture and this one refers to a local counter, so they
  // are reset at the end of the test, before the counter goes away.
  spot_hooks().remove_talk_bubbles = [&] { ++bubbles_removed; };
  const double x0 = garden_spots()[4]->x, y0 = garden_spots()[4]->y;

  // Id 0 selects no style: backdrop and mark stay on 3, yet the bubbles are still removed.
  scp_garden_select(stage, 0);
  EXPECT_EQ(bubbles_removed, 1);
  EXPECT_EQ(stage.backdrop, "spr_garden_bg_3");
  EXPECT_EQ(global.gardenArea.num(3, GARDEN_IN_USE), 1);
  EXPECT_EQ(rows_in_use(), 1);

  // Row 13 has no layout: the backdrop and the mark move, the spots stay.
  scp_garden_select(stage, 13);
  EXPECT_EQ(bubbles_removed, 2);
  EXPECT_EQ(stage.backdrop, global.gardenArea.str(13, GARDEN_BACKDROP));
  EXPECT_EQ(global.gardenArea.num(13, GARDEN_IN_USE), 1);
  EXPECT_EQ(rows_in_use(), 1);
  h.frames(1);
  EXPECT_DOUBLE_EQ(garden_spots()[4]->x, x0);
  EXPECT_DOUBLE_EQ(garden_spots()[4]->y, y0);

  // The style in use again: same places, bubbles gone once more.
  scp_garden_select(stage, 3);
  EXPECT_EQ(bubbles_removed, 3);
  h.frames(1);
  EXPECT_DOUBLE_EQ(garden_spots()[4]->x, x0);
  spot_hooks() = SpotHooks{};
}

TEST_F(StageTest, PhoneFlickGlidesOnlyPastFiftyAndEndsInsideTheBounds) {
  struct Case {
    const char* name;
    double at;     // stage x before the flick, from its start x
    double from, to;  // pointer x at press and release
    double after;  // stage x after the glide, from its start x
  };
  // A glide covers a fixed 50 and needs a flick of more than 50. It is refused when its end would
  // reach a bound: from 50 leftwards it would end at 0, and from 590 rightwards at 640, the right
  // bound. From 51 leftwards it ends at 1, just inside.
  const Case cases[] = {
      {"left by exactly 50: no glide", 200, 400, 350, 200},
      {"left by 51 from start+51: ends at start+1", 51, 400, 349, 1},
      {"left from start+50: the end would not lie right of start", 50, 400, 300, 50},
      {"right by exactly 50: no glide", 200, 300, 350, 200},
      {"right by 51: 50 further", 200, 300, 351, 250},
      {"right near the right bound: no glide", 590, 300, 400, 590},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    obj_bgarea& stage = garden(false);
    global.gardenExpand = 1;
    global.menuTier = 0;
    global.gameIsPaused = 0;
    stage.x = stage.xstart + c.at;
    // Press and release without moving in between: no drag, only the flick.
    h.world().queue_input({eng::InputKind::LeftPress, c.from, 600});
    h.frames(1);
    // Set a second time, so that the release starts from c.at whatever the press frame did to x.
    stage.x = stage.xstart + c.at;
    h.world().queue_input({eng::InputKind::LeftRelease, c.to, 600});
    // Twelve frames give the glide time to finish; its end is compared with a small tolerance.
    h.frames(12);
    EXPECT_NEAR(stage.x - stage.xstart, c.after, 1e-6);
    h.world().destroy_all<obj_bgarea>();
    h.world().destroy_all<obj_bird_spot>();
    h.world().destroy_all<obj_food>();
    h.frames(1);
  }
}

TEST_F(StageTest, TheDesktopStageNeverMovesAndMenusOrPauseStopThePhoneDrag) {
  obj_bgarea& stage = garden(true);
  // The expansion is on, so it cannot be what holds the desktop stage still.
  global.gardenExpand = 1;
  const double rest = garden_spots()[0]->x;
  h.press(800, 600);
  h.world().queue_input({eng::InputKind::Move, 1400, 600});
  h.frames(2);
  h.release(1400, 600);
  h.frames(12);
  EXPECT_DOUBLE_EQ(stage.x, stage.xstart);
  EXPECT_DOUBLE_EQ(garden_spots()[0]->x, rest);
  h.world().destroy_all<obj_bgarea>();
  h.frames(1);

  // Pass 0 has a menu open while the game runs, pass 1 a paused game without a menu, so each block
  // is tested by itself.
  for (int blocked = 0; blocked < 2; ++blocked) {
    obj_bgarea& phone = garden(false);
    global.gardenExpand = 1;
    global.menuTier = blocked == 0 ? 2 : 0;
    global.gameIsPaused = blocked == 1 ? 1 : 0;
    h.press(300, 600);
    h.world().queue_input({eng::InputKind::Move, 500, 600});
    h.frames(2);
    // The pointer has gone 200 to the right, well past the flick limit of 50, so the twelve frames
    // also show that no glide starts.
    h.release(500, 600);
    h.frames(12);
    EXPECT_DOUBLE_EQ(phone.x, phone.xstart) << blocked;
    h.world().destroy_all<obj_bgarea>();
    h.frames(1);
  }
}

}  // namespace
