// The scroll list: window sizes, the phone drag and fling, the desktop scroll
// bar (wheel, drag, percentage) and items following it, and drawing through
// surfaces of its own.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "art/art.h"
#include "engine/canvas_decorator.h"
#include "engine/sprites.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/frame/scroll_list.h"
#include "game/globals.h"
#include "support/harness.h"

using namespace game;

namespace {

// A screen with a list: ten rows 100 apart from the window's top.
class obj_test_list : public obj_scroll_holder {
  OBJECT_TYPE(obj_test_list, obj_scroll_holder)
  void on_step() override { scp_scroll_control(*this); }
  void on_draw(eng::Canvas& c) override { scp_scroll_draw(*this, c); }
};

class obj_test_row : public obj_scroll_item {
  OBJECT_TYPE(obj_test_row, obj_scroll_item)
  int drawn = 0;
  void draw_item(eng::Canvas&, double, double) override { ++drawn; }
};

// Counts draws into a surface the frame has already shown (the recording
// canvas has to draw the frame so far at once for each) and surfaces alive.
class SurfaceSpy : public eng::CanvasDecorator {
 public:
  using CanvasDecorator::CanvasDecorator;
  int drawn_into_after_shown = 0;
  int alive = 0;

  void begin_frame(eng::Colour clear) override {
    shown_.clear();
    CanvasDecorator::begin_frame(clear);
  }
  eng::SurfaceId surface_create(int w, int h) override {
    const eng::SurfaceId s = CanvasDecorator::surface_create(w, h);
    if (s) ++alive;
    return s;
  }
  void surface_free(eng::SurfaceId s) override {
    if (surface_exists(s)) --alive;
    CanvasDecorator::surface_free(s);
  }
  bool surface_set_target(eng::SurfaceId s) override {
    if (shown_.count(s)) ++drawn_into_after_shown;
    return CanvasDecorator::surface_set_target(s);
  }
  void surface_draw(eng::SurfaceId s, double x, double y, double xs, double ys, eng::Colour blend,
                    double alpha) override {
    shown_.insert(s);
    CanvasDecorator::surface_draw(s, x, y, xs, ys, blend, alpha);
  }

 private:
  std::set<eng::SurfaceId> shown_;
};

class ScrollListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    art::register_all();
    eng::tween_clear();
    h.world().add_system([] { eng::tween_update(); });
  }
  void TearDown() override { eng::tween_clear(); }

  void layout(bool phone) {
    global.desktopMode = phone ? 0 : 1;
    global.ww = phone ? 640 : 1920;
    global.hh = phone ? 1136 : 1080;
    global.midPosX = global.ww / 2;
    global.midPosY = global.hh / 2;
    eng::RoomDef r;
    r.name = "rm";
    r.width = static_cast<int>(global.ww);
    r.height = static_cast<int>(global.hh);
    h.world().add_room(r);
    h.world().start_room("rm");
  }

  // Builds a list whose range is `range` px, with `rows` items.
  obj_test_list& build(double range, int rows = 10) {
    obj_test_list& list = h.world().create<obj_test_list>(0, 300, 0);
    scp_scroll_surface_setup(list);
    for (int i = 0; i < rows; ++i) {
      obj_test_row& row = h.world().create<obj_test_row>(300, list.scrollSurf_Y + 50 + 100 * i, -5);
      row.holder = list.id();
      items.push_back(&row);
    }
    list.list_max_Y = range;
    scp_scroll_share_range(list);
    scp_scroll_surface_setup_end(list);
    return list;
  }
  obj_scroll_bar* bar() { return h.world().find<obj_scroll_bar>(); }

  // A phone swipe: press at y0, move to y1 over `held` frames in all, release there.
  void swipe(double y0, double y1, int held) {
    h.press(300, y0);
    for (int f = 1; f < held; ++f) {
      const double yf = y0 + (y1 - y0) * f / (held - 1);
      h.world().queue_input({eng::InputKind::Move, 300, yf});
      h.frames(1);
    }
    h.release(300, y1);
  }

  test::Harness h;
  std::vector<obj_test_row*> items;
};

}  // namespace

TEST_F(ScrollListTest, WindowSizeByPlatformAndScreen) {
  layout(false);
  struct Case {
    const char* area;
    int w, h;
  } cases[] = {{"Collect", 1100, 700}, {"Main Debug", 1100, 700}, {"Whats New", 532, 532}, {"Badges", 980, 700}};
  for (const auto& c : cases) {
    global.menuArea = c.area;
    const ScrollWindow win = scp_scroll_window();
    EXPECT_EQ(win.width, c.w) << c.area;
    EXPECT_EQ(win.height, c.h) << c.area;
    EXPECT_DOUBLE_EQ(win.x, (1920 - c.w) / 2.0) << c.area;
    EXPECT_DOUBLE_EQ(win.y, (1080 - c.h) / 2.0) << c.area;
  }
  global.desktopMode = 0;
  global.hh = 1136;
  global.menuArea = "Collect";
  const ScrollWindow phone = scp_scroll_window();
  EXPECT_EQ(phone.width, 532);
  EXPECT_EQ(phone.height, 532);
  EXPECT_DOUBLE_EQ(phone.x, 54);
  EXPECT_DOUBLE_EQ(phone.y, 1136 / 2.0 - 266);
}

TEST_F(ScrollListTest, FlingDistanceTable) {
  struct Case {
    double travel, moves;
  } cases[] = {{-30, -50}, {-50, -50}, {-120, -200}, {-200, -200}, {-250, -500},
               {30, 50},   {120, 200}, {250, 500},   {0, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(scp_scroll_fling_distance(c.travel), c.moves) << c.travel;
}

TEST_F(ScrollListTest, PhoneSwipeFlingsOnlyWhenQuick) {
  struct Case {
    int held;
    double up;      // finger travel up
    double offset;  // where the list ends, below its start (negative: up)
  } cases[] = {{14, 30, -80}, {15, 30, -30}, {10, 120, -320}, {10, 250, -750}};
  for (const auto& c : cases) {
    layout(true);
    items.clear();
    obj_test_list& list = build(2000);
    swipe(700, 700 - c.up, c.held);
    h.frames(40);
    EXPECT_DOUBLE_EQ(list.y - list.ystart, c.offset) << c.held << " " << c.up;
    // Items move with the holder.
    EXPECT_DOUBLE_EQ(items[3]->y - items[3]->ystart, c.offset) << c.held << " " << c.up;
  }
}

TEST_F(ScrollListTest, PhoneFlingPastTheEndIsNotMade) {
  layout(true);
  obj_test_list& list = build(400);
  swipe(700, 450, 10);  // 250 up: the 500 fling would pass the range's end
  h.frames(40);
  EXPECT_DOUBLE_EQ(list.y, list.ystart - 250);
  // Back down: 30 px down plus a 50 px fling, inside the range.
  swipe(500, 530, 5);
  h.frames(40);
  EXPECT_DOUBLE_EQ(list.y, list.ystart - 250 + 80);
}

TEST_F(ScrollListTest, PhoneDragStopsAtTheLimits) {
  layout(true);
  obj_test_list& list = build(300);
  h.press(300, 800);
  for (double y = 800; y >= 100; y -= 50) {
    h.world().queue_input({eng::InputKind::Move, 300, y});
    h.frames(1);
  }
  EXPECT_DOUBLE_EQ(list.y, list.ystart - 300);
  EXPECT_DOUBLE_EQ(items[0]->y, items[0]->ystart - 300);
  // The thumb reaches the bottom of the window, less its own height.
  EXPECT_DOUBLE_EQ(list.scrollBar_Y, 532 - eng::sprites().info("spr_scroll_thumb")->height);
  for (double y = 100; y <= 1100; y += 50) {
    h.world().queue_input({eng::InputKind::Move, 300, y});
    h.frames(1);
  }
  EXPECT_DOUBLE_EQ(list.y, list.ystart);
  EXPECT_DOUBLE_EQ(list.scrollBar_Y, 0);
  h.release(300, 1100);
  EXPECT_EQ(list.grab, 0);
}

TEST_F(ScrollListTest, ShortListStaysAtItsStart) {
  for (bool phone : {true, false}) {
    layout(phone);
    items.clear();
    obj_test_list& list = build(-150, 2);
    if (phone) {
      swipe(700, 500, 20);
      swipe(500, 900, 5);
    } else {
      for (int i = 0; i < 50; ++i) h.world().queue_input(eng::InputEvent(eng::InputKind::WheelDown));
    }
    h.frames(40);
    if (phone) {
      EXPECT_DOUBLE_EQ(list.y, list.ystart);
    }
    EXPECT_DOUBLE_EQ(items[1]->y, items[1]->ystart) << phone;
  }
}

TEST_F(ScrollListTest, DesktopWheelMovesTheThumbAndTheItems) {
  layout(false);
  obj_test_list& list = build(1000);
  ASSERT_NE(bar(), nullptr);
  EXPECT_DOUBLE_EQ(bar()->x, list.scrollSurf_X + 980);
  EXPECT_DOUBLE_EQ(bar()->y, list.scrollSurf_Y);
  EXPECT_DOUBLE_EQ(list.y, bar()->y);
  EXPECT_DOUBLE_EQ(bar()->scrollRange_end, 1000);
  h.frames(1);
  EXPECT_EQ(bar()->scrollBarPercent, 100);
  for (int i = 0; i < 3; ++i) h.world().queue_input(eng::InputEvent(eng::InputKind::WheelDown));
  h.frames(1);
  EXPECT_DOUBLE_EQ(bar()->y, bar()->top() + 30);
  const double span = bar()->bottom() - bar()->top();
  const int pct = static_cast<int>(std::lround((30 - span) / -span * 100));
  EXPECT_EQ(bar()->scrollBarPercent, pct);
  EXPECT_DOUBLE_EQ(items[2]->y, items[2]->ystart + (1000 / 100.0 * pct - 1000));
  // Notches past either end stop at the ends: 0 % at the bottom, 100 % at the top.
  for (int i = 0; i < 200; ++i) h.world().queue_input(eng::InputEvent(eng::InputKind::WheelDown));
  h.frames(1);
  EXPECT_EQ(bar()->scrollBarPercent, 0);
  EXPECT_DOUBLE_EQ(bar()->y, bar()->bottom());
  EXPECT_DOUBLE_EQ(items[0]->y, items[0]->ystart - 1000);
  for (int i = 0; i < 200; ++i) h.world().queue_input(eng::InputEvent(eng::InputKind::WheelUp));
  h.frames(1);
  EXPECT_EQ(bar()->scrollBarPercent, 100);
  EXPECT_DOUBLE_EQ(items[0]->y, items[0]->ystart);
}

TEST_F(ScrollListTest, DesktopThumbDrag) {
  layout(false);
  build(1000);
  obj_scroll_bar* b = bar();
  const double grab_x = b->x + 10, grab_y = b->y + 20;
  h.press(grab_x, grab_y);
  EXPECT_EQ(b->grab, 1);
  h.world().queue_input({eng::InputKind::Move, grab_x, grab_y + 100});
  h.frames(1);
  EXPECT_DOUBLE_EQ(b->y, b->top() + 100);
  // A wheel notch while the thumb is held does nothing.
  h.world().queue_input(eng::InputEvent(eng::InputKind::WheelDown));
  h.frames(1);
  EXPECT_DOUBLE_EQ(b->y, b->top() + 100);
  // Dragged past the bottom, it stops there; the release off the thumb ends the drag.
  h.world().queue_input({eng::InputKind::Move, grab_x, 2000});
  h.frames(1);
  EXPECT_DOUBLE_EQ(b->y, b->bottom());
  EXPECT_EQ(b->scrollBarPercent, 0);
  h.release(grab_x, 2000);
  EXPECT_EQ(b->grab, 0);
  // A later press elsewhere does not pick the thumb up again.
  h.press(400, 300);
  h.world().queue_input({eng::InputKind::Move, 400, 200});
  h.frames(1);
  EXPECT_EQ(b->grab, 0);
  EXPECT_DOUBLE_EQ(b->y, b->bottom());
  h.release(400, 200);
  // A press off the thumb never drags it.
  h.press(b->x + 10, b->top() + 5);
  EXPECT_EQ(b->grab, 0);
}

TEST_F(ScrollListTest, ItemsDrawOnlyNearTheWindowAndLostSurfaceReturns) {
  layout(false);
  obj_test_list& list = build(3000, 30);
  h.frames(1);
  // Rows far below the window's bottom (plus the band) do not draw.
  const double limit = list.scrollSurf_Y + list.scrollSurf_HEIGHT + 200;
  for (obj_test_row* row : items) EXPECT_EQ(row->drawn > 0, row->y < limit) << row->y;
  EXPECT_TRUE(items[2]->tappable());
  EXPECT_FALSE(items[20]->tappable());
  h.world().canvas().surface_free(list.scrollSurface);
  h.frames(1);
  EXPECT_TRUE(h.world().canvas().surface_exists(list.scrollSurface));
  // Closing the screen takes its items and the bar with it.
  list.destroy();
  h.frames(1);
  EXPECT_FALSE(h.world().exists<obj_scroll_bar>());
  EXPECT_FALSE(h.world().exists<obj_test_row>());
}

TEST_F(ScrollListTest, StandingItemsDrawIntoSurfacesNotYetShownAndClosingFreesThem) {
  layout(false);
  auto owned = std::make_unique<SurfaceSpy>(eng::make_null_canvas());
  SurfaceSpy& spy = *owned;
  h.world().set_canvas(std::move(owned));
  obj_scroll_holder& list = build(3000, 30);
  h.frames(30);  // the items' surfaces are made one a frame
  spy.drawn_into_after_shown = 0;
  h.frames(3);
  EXPECT_EQ(spy.drawn_into_after_shown, 0);
  EXPECT_GT(spy.alive, 2);  // the list's own and the items'
  list.destroy();
  h.frames(1);
  EXPECT_EQ(spy.alive, 0);
}
