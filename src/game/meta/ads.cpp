// The ad glue over the platform's ad layer.
#include "game/meta/ads.h"

#include "engine/value.h"
#include "game/frame/alerts.h"
#include "game/frame/award.h"
#include "platform/ads.h"

namespace game {

namespace {
// Built on first use, so it exists for any caller, whatever order the program's static objects
// start in.
std::function<void()>& reward_listener() {
  static std::function<void()> f;
  return f;
}
}  // namespace

void scp_ads_banner_show() {}
void scp_ads_banner_remove() {
  platform::AdService& a = platform::ad_service();
  if (a.present()) a.banner(false);
}
void scp_ads_popup_show() {}

void scp_ads_video_show() {
  platform::AdService& a = platform::ad_service();
  if (!a.present()) return;
  if (a.video_loaded()) {
    a.show_video();
  } else {
    scp_display_message("Ad not loaded. Please check your connection or try again later.");
  }
}

void scp_ads_video_result(bool watched_to_end) {
  platform::AdService& a = platform::ad_service();
  // With no ad network present a result pays nothing, runs no listener and loads nothing.
  if (!a.present()) return;
  if (watched_to_end) {
    scp_give_item_prompt("Feathers", eng::Value("Shiny"), 5);
    // Calling an empty std::function throws, so the listener is tested first. It runs after the
    // feathers are given.
    if (reward_listener()) reward_listener()();
  } else {
    scp_display_message("Video was closed before reward.");
  }
  a.load_video();
}

// Replaces the listener set before; an empty function clears it.
void set_video_reward_listener(std::function<void()> f) { reward_listener() = std::move(f); }

}  // namespace game
