// The logical screen size of each layout.
#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/frame/screen.h"
#include "game/globals.h"
#include "support/harness.h"
#include "support/screen_fixture.h"

using namespace game;

TEST(Screen, PhoneHeightFollowsTheDisplayAspect) {
  struct Case {
    double w, h, want;
  } cases[] = {
      {1080, 1920, 1137.7777777777778},  // 9:16
      {1000, 2000, 1280},                // twice as tall as wide
      {1170, 2532, 1385.0256410256410},  // tall enough for the lowered menu button
      {1536, 2048, 853.3333333333334},   // 3:4 tablet
      {640, 1380, 1380},
  };
  // Every expected height is 640 * h / w, the phone layout's fixed width scaled by the display's
  // shape: 1920 / 1080 * 640 = 1137.78. The narrow tolerance is there because several of these
  // quotients do not terminate.
  for (const auto& c : cases) EXPECT_NEAR(phone_height(c.w, c.h), c.want, 1e-9) << c.w << "x" << c.h;
  EXPECT_GT(phone_height(1170, 2532), 1380);
}

TEST(Screen, DefineDimensionsSetsEachLayout) {
  test::Harness h;
  test::open_empty_room(h.world(), false);

  PlatformInfo desktop;
  set_platform(desktop);
  scp_define_dimensions();
  EXPECT_EQ(global.desktopMode, 1);
  EXPECT_DOUBLE_EQ(global.ww, 1920);
  EXPECT_DOUBLE_EQ(global.hh, 1080);
  EXPECT_DOUBLE_EQ(global.midPosX, 960);
  EXPECT_DOUBLE_EQ(global.midPosY, 540);
  EXPECT_EQ(h.world().room_width(), 1920);

  PlatformInfo phone;
  phone.phone = true;
  // The aspect is width over height, so 0.5 with the fixed width of 640 must give a height of 640
  // / 0.5 = 1280 and a middle at 640.
  phone.display_aspect = 0.5;
  set_platform(phone);
  scp_define_dimensions();
  EXPECT_EQ(global.desktopMode, 0);
  EXPECT_DOUBLE_EQ(global.ww, 640);
  EXPECT_DOUBLE_EQ(global.hh, 1280);
  EXPECT_DOUBLE_EQ(global.midPosY, 640);
  EXPECT_EQ(h.world().room_height(), 1280);
  EXPECT_DOUBLE_EQ(h.world().gui_height(), 1280);
  // The platform is set through a free function and not through the harness, so the default is put
  // back for whatever test runs next.
  set_platform(PlatformInfo{});
}
