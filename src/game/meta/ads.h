#pragma once
// The ad glue the navigation and the shops call. Every call goes through the
// platform's ad layer; where no ad network runs (this desktop build) it does
// nothing.
#include <functional>

namespace game {

// Shows the banner when ads are on, else hides it.
void scp_ads_banner_show();
// Hides the banner.
void scp_ads_banner_remove();
// Shows an interstitial when ads are on, its pacing timer has run out and one is loaded.
void scp_ads_popup_show();
// Plays a loaded rewarded video, or says that none is loaded; inert without an ad network.
void scp_ads_video_show();
// The result of a rewarded video: watched to the end pays 5 shiny feathers
// and runs the listeners (the open watch-a-video rows start their cooldown);
// closed early says so. The next video is asked for either way.
void scp_ads_video_result(bool watched_to_end);
// Where the open watch-a-video rows hear of a reward (one listener at a time).
void set_video_reward_listener(std::function<void()> f);

}  // namespace game
