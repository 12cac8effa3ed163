// The ad controller: the interstitial's pacing gate, the banner, the video,
// all inert without a controller (desktop).
#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/frame/ads.h"
#include "game/frame/alerts.h"
#include "game/globals.h"
#include "platform/ads.h"
#include "support/harness.h"

using namespace game;

namespace {

// Runs each test in a started room with a recording ad service in place of the platform's. The two
// flags set here are the ones that let a controller be created: not desktop, and ads enabled.
class Ads : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::RoomDef room;
    room.name = "rm";
    h.world().add_room(room);
    h.world().start_room("rm");
    platform::set_ad_service(&ads);
    global.desktopMode = 0;
    global.adsEnabled = 1;
  }
  // The service is held by pointer, and members are destroyed in reverse order, so the recorder
  // goes before the harness and its world. The pointer has to be cleared first.
  void TearDown() override { platform::set_ad_service(nullptr); }
  // Dereferences the result of find, so call it only while the flags allow a controller. Calling
  // it again returns the one that already exists.
  obj_ads& controller() {
    scp_ads_create_controller();
    return *h.world().find<obj_ads>();
  }
  test::Harness h;
  platform::RecordingAds ads;
};

}  // namespace

TEST_F(Ads, TheControllerSetsUpHiddenAndLoads) {
  obj_ads& c = controller();
  // The exact list also fixes the order, and shows that setting up displays nothing.
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"load interstitial", "banner off", "load video"}));
  EXPECT_EQ(c.popUpTime, 0);
  EXPECT_EQ(c.popUpEndTime, 4000);
  scp_ads_create_controller();  // one at a time
  int n = 0;
  h.world().for_each<obj_ads>([&](obj_ads&) { ++n; });
  EXPECT_EQ(n, 1);
}

TEST_F(Ads, TheGateOpensAt4000FramesAndStartsCountingAgain) {
  obj_ads& c = controller();
  h.frames(1);
  EXPECT_EQ(c.interstitial_loaded, 1);  // the status poll found it ready
  // Starts just short of the end: one frame brings the count to 3999, where the gate is still
  // shut, and the next to 4000, where it opens.
  c.popUpTime = 3998;
  h.frames(1);  // 3999
  EXPECT_EQ(c.popUpGo, 0);
  // A refused show must leave the count alone; only a shown interstitial sets it back to 0.
  scp_ads_popup_show();
  EXPECT_EQ(ads.count("interstitial"), 0);
  EXPECT_EQ(c.popUpTime, 3999);
  h.frames(1);  // 4000
  EXPECT_EQ(c.popUpGo, 1);
  h.frames(5);
  EXPECT_EQ(c.popUpTime, 4000);  // held at the end
  scp_ads_popup_show();
  EXPECT_EQ(ads.count("interstitial"), 1);
  EXPECT_EQ(c.popUpTime, 0);
  EXPECT_EQ(c.interstitial_loaded, 0);
  scp_ads_popup_show();  // a second change in the same frame finds none loaded
  EXPECT_EQ(ads.count("interstitial"), 1);
  scp_ads_interstitial_closed();
  // The first load came from creating the controller; closing the interstitial asks for the next
  // one.
  EXPECT_EQ(ads.count("load interstitial"), 2);
}

// Without an interstitial the full count is kept, not restarted, so the first show after one is
// ready succeeds without another 4000 frames.
TEST_F(Ads, WithNoInterstitialLoadedTheCountWaitsAtItsEnd) {
  ads.interstitialLoaded = false;
  obj_ads& c = controller();
  c.popUpTime = 4000;
  h.frames(1);
  scp_ads_popup_show();
  EXPECT_EQ(ads.count("interstitial"), 0);
  EXPECT_EQ(c.popUpTime, 4000);
  ads.interstitialLoaded = true;
  // The controller learns of the loaded interstitial from its poll, so a frame has to pass before
  // the show.
  h.frames(1);
  scp_ads_popup_show();
  EXPECT_EQ(ads.count("interstitial"), 1);
}

// Ads are switched off after the controller exists, since none would be created otherwise. The
// flag then governs the banner and the interstitial, but not the video or its reward of 5 shiny
// feathers.
TEST_F(Ads, WithAdsOffTheBannerHidesAndTheGateStaysShutButTheVideoPays) {
  obj_ads& c = controller();
  global.adsEnabled = 0;
  // Forgets the calls made during set-up, which already include a "banner off".
  ads.calls.clear();
  scp_ads_banner_show();
  EXPECT_EQ(ads.calls, std::vector<std::string>{"banner off"});
  c.popUpTime = 4000;
  h.frames(1);
  scp_ads_popup_show();
  EXPECT_EQ(ads.count("interstitial"), 0);
  scp_ads_video_show();
  EXPECT_EQ(ads.count("video"), 1);
  const double shiny = global.sfeathers;
  scp_ads_video_result(true);
  EXPECT_EQ(global.sfeathers, shiny + 5);
  global.adsEnabled = 1;
  scp_ads_banner_show();
  EXPECT_TRUE(ads.bannerShown);
  scp_ads_banner_remove();
  EXPECT_FALSE(ads.bannerShown);
}

TEST_F(Ads, NoControllerOnDesktopLeavesTheBannerAndGateInert) {
  global.desktopMode = 1;
  scp_ads_create_controller();
  EXPECT_FALSE(h.world().exists<obj_ads>());
  scp_ads_banner_show();
  scp_ads_banner_remove();
  scp_ads_popup_show();
  EXPECT_TRUE(ads.calls.empty());
  // Nor with ads off when the garden was entered.
  global.desktopMode = 0;
  // Desktop mode is off again by now, so this flag alone is what prevents the controller.
  global.adsEnabled = 0;
  scp_ads_create_controller();
  EXPECT_FALSE(h.world().exists<obj_ads>());
}

// No controller is created here: the alert comes from the show call itself, and the video is never
// requested from the service.
TEST_F(Ads, AVideoNotLoadedSaysSo) {
  ads.videoLoaded = false;
  scp_ads_video_show();
  EXPECT_TRUE(h.world().exists<obj_alert_message>());
  EXPECT_EQ(ads.count("video"), 0);
}
