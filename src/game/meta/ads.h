#pragma once
// The ad glue the navigation calls. Every call goes through the ad controller
// (phones only); with no controller it does nothing.
namespace game {

// Shows the banner when ads are on, else hides it.
void scp_ads_banner_show();
// Hides the banner.
void scp_ads_banner_remove();
// Shows an interstitial when ads are on, its pacing timer has run out and one is loaded.
void scp_ads_popup_show();

}  // namespace game
