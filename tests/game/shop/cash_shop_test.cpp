// The shiny-feather shop: its rows, the press that first selects, the video
// row behind the ad layer (inert without an ad network, recorded by a
// stand-in), and the cooldown kept as an absolute end minute.
#include <gtest/gtest.h>

#include "art/art.h"
#include "engine/world.h"
#include "game/frame/ads.h"
#include "game/frame/alerts.h"
#include "game/frame/award.h"
#include "game/globals.h"
#include "game/shop/cash_shop.h"
#include "game/shop/video_cooldown.h"
#include "platform/ads.h"
#include "support/harness.h"
#include "support/screen_fixture.h"

using namespace game;

namespace {

class RecordingAds : public platform::AdService {
 public:
  bool loaded = true;
  int shown = 0, loads = 0;
  bool present() const override { return true; }
  bool video_loaded() const override { return loaded; }
  void show_video() override {
    ++shown;
    loaded = false;
  }
  void load_video() override { ++loads; }
  void banner(bool) override {}
};

class CashShop : public ::testing::Test {
 protected:
  void SetUp() override {
    test::open_empty_room(h.world(), false);
  }
  void TearDown() override { platform::set_ad_service(nullptr); }
  obj_iap_shop_btn* row(const std::string& state) {
    obj_iap_shop_btn* out = nullptr;
    h.world().for_each<obj_iap_shop_btn>([&](obj_iap_shop_btn& b) {
      if (b.state == state) out = &b;
    });
    return out;
  }
  void press(obj_iap_shop_btn* b) {
    h.press(b->x, b->y);
    h.frames(1);
    h.release(b->x, b->y);
    h.frames(1);
  }
  test::Harness h;
};

TEST_F(CashShop, TheVideoRowSelectsFirstThenPlaysThenWaits) {
  RecordingAds ads;
  platform::set_ad_service(&ads);
  h.world().create<obj_iap_shop_control>(960, 0, 0);
  h.frames(2);
  obj_iap_shop_btn* video = row("WATCH ADS");
  ASSERT_NE(video, nullptr);
  ASSERT_NE(row("SUPPORT"), nullptr);
  EXPECT_EQ(global.menuArea, "Cash Shop");
  press(video);  // the first press only selects
  EXPECT_EQ(ads.shown, 0);
  EXPECT_EQ(video->btnSelected, 1);
  press(video);
  EXPECT_EQ(ads.shown, 1);
  // Watched to the end: 5 shiny feathers through the award dialog, the cooldown starts.
  const double shiny = global.sfeathers;
  scp_ads_video_result(true);
  h.frames(1);
  EXPECT_EQ(global.sfeathers, shiny + 5);
  EXPECT_EQ(video->waitingTimer, 1);
  EXPECT_EQ(video->timeLeftGlobalMinute, video_now_minute() + 10);
  EXPECT_EQ(ads.loads, 1);
  ads.loaded = true;
  press(video);
  EXPECT_EQ(ads.shown, 1);  // waiting for the timer
  // The cooldown survives the screen: a new row reads it from the file.
  h.world().destroy_all<obj_iap_shop_control>();
  h.world().destroy_all<obj_iap_shop_btn>();
  h.world().create<obj_iap_shop_control>(960, 0, 0);
  h.frames(2);
  EXPECT_EQ(row("WATCH ADS")->waitingTimer, 1);
  const double left = row("WATCH ADS")->timeLeftMin * 60 + row("WATCH ADS")->timeSeconds;
  EXPECT_GT(left, 590);
  EXPECT_LE(left, 600);
  h.clock_minutes(11);
  h.frames(1);
  EXPECT_EQ(row("WATCH ADS")->waitingTimer, 0);
}

TEST_F(CashShop, WithoutAnAdNetworkTheVideoRowDoesNothing) {
  h.world().create<obj_iap_shop_control>(960, 0, 0);
  h.frames(2);
  obj_iap_shop_btn* video = row("WATCH ADS");
  const double shiny = global.sfeathers;
  press(video);
  press(video);
  scp_ads_video_result(true);
  h.frames(2);
  EXPECT_EQ(global.sfeathers, shiny);
  EXPECT_EQ(video->waitingTimer, 0);
}

TEST(CashShopScroll, AFlickGlidesByTheBandOfItsLength) {
  struct Case {
    double d, glide;
  } cases[] = {{0, 0},      {1, -50},    {49, -50},  {50, -200}, {120, -200}, {200, -200},
               {201, -500}, {-30, 50},   {-120, 200}, {-300, 500}};
  for (const Case& c : cases) EXPECT_EQ(obj_iap_shop_scroll::flick_glide(c.d), c.glide) << c.d;
}

TEST_F(CashShop, TheListScrollsUnderTheFingerAndAShortTouchFlicksIt) {
  art::register_all();
  h.world().create<obj_iap_shop_control>(960, 0, 0);
  h.frames(2);
  auto* holder = h.world().find<obj_iap_shop_scroll>();
  ASSERT_NE(holder, nullptr);
  // Two rows are shorter than the screen: the list stays at its top.
  // Returns the holder's place just before the release.
  auto drag = [&](double from, double to, int held) {
    h.press(960, from);
    h.world().queue_input({eng::InputKind::Move, 960, to});
    h.frames(held);
    const double y = holder->y;
    h.release(960, to);
    return y;
  };
  drag(700, 580, 5);
  h.frames(40);
  EXPECT_EQ(holder->y, 0);
  EXPECT_EQ(row("WATCH ADS")->y, 330);
  // A longer list: 120 up within 15 frames follows the finger, then glides 200 on.
  holder->maxY = 3000;
  EXPECT_EQ(drag(700, 580, 8), -120);
  EXPECT_DOUBLE_EQ(holder->scrollBar_Y, 120.0 / 3000 * holder->screenHeight + 217);
  h.frames(40);
  EXPECT_DOUBLE_EQ(holder->y, -320);
  EXPECT_DOUBLE_EQ(row("WATCH ADS")->y, 10);
  EXPECT_DOUBLE_EQ(holder->scrollBar_Y, 120.0 / 3000 * holder->screenHeight + 217);  // the thumb moves only while held
  // The same movement held 15 frames or more does not glide.
  drag(700, 580, 16);
  h.frames(40);
  EXPECT_DOUBLE_EQ(holder->y, -440);
  // At the top a flick down does not pass the start.
  holder->y = 0;
  drag(500, 530, 3);
  h.frames(40);
  EXPECT_EQ(holder->y, 0);
  // While a loading veil is up the list takes no input.
  h.world().create<obj_online_loading>(0, 0, 0);
  drag(700, 500, 3);
  h.frames(40);
  EXPECT_EQ(holder->y, 0);
}

TEST_F(CashShop, TheMainShopsOlderWatchButtonPlaysAVideoAndWaitsOutItsCooldown) {
  art::register_all();
  RecordingAds ads;
  platform::set_ad_service(&ads);
  global.tutorialOn = 0;
  global.menuArea = "Main Shop Menu";
  global.menuTier = 2;
  auto& b = h.world().create<obj_btn_watch_feathers>(400, 400, 0);
  h.frames(6);
  h.tap(400, 400);
  EXPECT_EQ(ads.shown, 1);
  // Only in the main shop's own area.
  ads.loaded = true;
  global.menuArea = "Shop Buy";
  h.tap(400, 400);
  EXPECT_EQ(ads.shown, 1);
  global.menuArea = "Main Shop Menu";
  // Its cooldown: no video, the countdown drawn over the dimmed picture, kept in the file.
  b.on_user(1);
  h.frames(2);
  EXPECT_EQ(b.waitingTimer, 1);
  h.tap(400, 400);
  EXPECT_EQ(ads.shown, 1);
  EXPECT_TRUE(h.drew("9 : 5") || h.drew("10 : 0")) << "countdown";
  auto& again = h.world().create<obj_btn_watch_feathers>(600, 400, 0);
  h.frames(1);
  EXPECT_EQ(again.waitingTimer, 1);
  h.clock_minutes(11);
  h.frames(1);
  EXPECT_EQ(again.waitingTimer, 0);
}

}  // namespace
