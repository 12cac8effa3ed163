// The generic button's hover box, pressed look under dialogs and how button kinds extend it.
#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/button.h"
#include "game/frame/frame_sprites.h"
#include "game/globals.h"
#include "support/harness.h"
#include "support/screen_fixture.h"

using namespace game;

namespace {

class obj_basic_prompt : public eng::Instance {
  OBJECT_TYPE(obj_basic_prompt, eng::Instance)
};
class obj_give_item : public eng::Instance {
  OBJECT_TYPE(obj_give_item, eng::Instance)
};

// A button kind that keeps the generic handlers and counts its releases.
class obj_counting_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_counting_btn, obj_generic_btn)
  int releases = 0;
  void on_create() override {
    obj_generic_btn::on_create();
    sprite_index = "spr_OK";  // 200 by 80, origin at the centre
  }
  void on_left_release() override { ++releases; }
};

class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::add_frame_sprites();
    test::open_empty_room(h.world(), false);
  }
  void move(double x, double y) {
    h.world().queue_input({eng::InputKind::Move, x, y});
    h.frames(1);
  }
  test::Harness h;
};

}  // namespace

TEST_F(ButtonTest, HoverBoxIsTheUnscaledSpriteWithStrictEdges) {
  auto& b = h.world().create<obj_counting_btn>(500, 300, 0);
  b.image_xscale = b.image_yscale = 0.9;  // drawn smaller, same hover box
  struct Case {
    double x, y;
    int inside;
  } cases[] = {
      {500, 300, 1}, {401, 300, 1}, {599, 339, 1},  // inside, also beyond the 0.9-scaled box (410..590)
      {400, 300, 0}, {600, 300, 0}, {500, 260, 0}, {500, 340, 0},  // on the edges
      {300, 300, 0},
  };
  for (const auto& c : cases) {
    move(c.x, c.y);
    EXPECT_EQ(b.highlight, c.inside) << c.x << "," << c.y;
    EXPECT_EQ(b.btnPressed, c.inside) << c.x << "," << c.y;
  }
  EXPECT_DOUBLE_EQ(b.highlightOffset, 110);
}

TEST_F(ButtonTest, NoPressedLookWhileAModalDialogExists) {
  auto& b = h.world().create<obj_counting_btn>(500, 300, 0);
  for (const char* kind : {"prompt", "award", "note", "alert"}) {
    eng::Instance* dialog = nullptr;
    const std::string k = kind;
    if (k == "prompt") dialog = &h.world().create<obj_basic_prompt>(0, 0, 0);
    if (k == "award") dialog = &h.world().create<obj_give_item>(0, 0, 0);
    if (k == "note") dialog = &h.world().create<obj_message>(0, 0, 0);
    if (k == "alert") dialog = &h.world().create<obj_alert_message>(0, 0, 0);
    h.press(500, 300);  // held over it, then the per-frame check
    h.frames(1);
    EXPECT_EQ(b.btnPressed, 0) << kind;
    EXPECT_EQ(b.highlight, 0) << kind;
    if (k == "alert") {
      // The alert's own OK keeps the check too.
      auto* ok = h.world().find<obj_alert_OK>();
      ASSERT_NE(ok, nullptr);
      move(ok->x, ok->y);
      EXPECT_EQ(ok->btnPressed, 0);
    }
    h.release(500, 300);
    h.world().destroy_all<obj_alert_OK>();
    dialog->destroy();
    global.buttonsPause = 0;
    h.frames(1);
  }
  move(500, 300);
  EXPECT_EQ(b.btnPressed, 1);
}

TEST_F(ButtonTest, ReleaseOverOverlappingButtonsReachesBoth) {
  auto& a = h.world().create<obj_counting_btn>(500, 300, 0);
  auto& b = h.world().create<obj_counting_btn>(520, 310, -1);
  h.tap(510, 305);
  EXPECT_EQ(a.releases, 1);
  EXPECT_EQ(b.releases, 1);
}
