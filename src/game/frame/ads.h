#pragma once
// The ad glue the navigation and the shops call. One controller, obj_ads,
// owns the ad network on phones: it is made when the garden room is entered
// with ads on (never on desktop), keeps the interstitial's loaded state and
// counts the frames since the last interstitial. The banner and the
// interstitial go through it and do nothing without it; the rewarded video
// goes through the platform's ad layer, inert where no ad network runs.
#include <functional>

#include "engine/instance.h"

namespace game {

// Frames that must pass between two interstitials.
inline constexpr int kAdPopUpFrames = 4000;

class obj_ads : public eng::Instance {
  OBJECT_TYPE(obj_ads, eng::Instance)

  int interstitial_loaded = 0;
  int popUpTime = 0;  // frames since the controller was made or the last interstitial, 0 to popUpEndTime
  int popUpEndTime = kAdPopUpFrames;
  int popUpGo = 0;    // 1 while popUpTime has reached popUpEndTime

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas&) override {}
};

// Makes the controller when ads are on, the game is not in desktop mode and none exists.
void scp_ads_create_controller();

// Shows the banner when ads are on, else hides it.
void scp_ads_banner_show();
// Hides the banner.
void scp_ads_banner_remove();
// The interstitial gate: shows one only when ads are on, the pacing count has
// reached its end and one is loaded; then the count starts again at 0.
void scp_ads_popup_show();
// The network closed an interstitial: the next one is asked for.
void scp_ads_interstitial_closed();
// Plays a loaded rewarded video, or says that none is loaded; inert without an ad network.
void scp_ads_video_show();
// The result of a rewarded video: watched to the end pays 5 shiny feathers
// and runs the listeners (the open watch-a-video rows start their cooldown);
// closed early says so. The next video is asked for either way.
void scp_ads_video_result(bool watched_to_end);
// Where the open watch-a-video rows hear of a reward (one listener at a time).
void set_video_reward_listener(std::function<void()> f);

}  // namespace game
