// The shiny-feather shop: its rows, the press that first selects, the video
// row behind the ad layer (inert without an ad network, recorded by a
// stand-in), and the cooldown kept as an absolute end minute.
#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/frame/award.h"
#include "game/globals.h"
#include "game/meta/ads.h"
#include "game/shop/cash_shop.h"
#include "game/shop/video_cooldown.h"
#include "platform/ads.h"
#include "support/harness.h"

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
    eng::RoomDef r;
    r.name = "rm";
    h.world().add_room(r);
    h.world().start_room("rm");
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

}  // namespace
