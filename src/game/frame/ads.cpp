// The ad glue over the platform's ad layer.
#include "game/frame/ads.h"

#include <algorithm>

#include "engine/value.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/award.h"
#include "game/globals.h"
#include "platform/ads.h"

namespace game {

namespace {
// The function-local static is built on first use, so the listener can be set or tested at any
// time. It starts empty, which means that nobody listens.
std::function<void()>& reward_listener() {
  static std::function<void()> f;
  return f;
}

// Null when there is no current world or no controller in it; the callers take null as the sign to
// do nothing.
obj_ads* controller() { return eng::World::has_current() ? eng::world().find<obj_ads>() : nullptr; }

}  // namespace

void obj_ads::on_create() {
  persistent = true;  // it lives on across rooms, so the way back from the options still hides the banner
  platform::AdService& a = platform::ad_service();
  if (a.present()) {
    a.load_interstitial();
    // Stays 0 until on_step sees that the network has one ready, so the gate cannot open on a
    // request that is still loading.
    interstitial_loaded = 0;
    a.banner(false);
    a.load_video();
  }
  popUpGo = 0;
  popUpTime = 0;
  popUpEndTime = kAdPopUpFrames;
}

void obj_ads::on_step() {
  if (platform::ad_service().interstitial_ready()) interstitial_loaded = 1;
  // The count stops at popUpEndTime and does not run on: with 4000 frames, popUpGo turns 1 on the
  // 4000th step and stays 1 until a shown interstitial resets the count.
  popUpTime = std::clamp(popUpTime + 1, 0, popUpEndTime);
  popUpGo = popUpTime >= popUpEndTime ? 1 : 0;
}

void scp_ads_create_controller() {
  // The controller is persistent, so a later entry to the garden room finds the old one and leaves
  // its pacing count alone.
  if (global.adsEnabled != 1 || global.desktopMode == 1 || controller()) return;
  eng::world().create<obj_ads>(global.ww / 2, global.hh / 2, 0);
}

void scp_ads_banner_show() {
  if (!controller()) return;
  platform::ad_service().banner(global.adsEnabled == 1);
}

void scp_ads_banner_remove() {
  if (controller()) platform::ad_service().banner(false);
}

void scp_ads_popup_show() {
  obj_ads* c = controller();
  if (!c || global.adsEnabled != 1 || c->popUpGo != 1 || c->interstitial_loaded != 1) return;
  // popUpGo keeps its old 1 until the next step recomputes it, so clearing this flag is what stops
  // a second call in the same frame.
  c->interstitial_loaded = 0;
  platform::ad_service().show_interstitial();
  c->popUpTime = 0;
}

void scp_ads_interstitial_closed() {
  if (controller()) platform::ad_service().load_interstitial();
}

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
  if (!a.present()) return;
  if (watched_to_end) {
    // The feathers are granted and saved before the listener runs, so a listener that reads the
    // wallet finds the reward in it.
    scp_give_item_prompt("Feathers", eng::Value("Shiny"), 5);
    if (reward_listener()) reward_listener()();
  } else {
    scp_display_message("Video was closed before reward.");
  }
  a.load_video();
}

// Replaces the listener set before; an empty function removes it.
void set_video_reward_listener(std::function<void()> f) { reward_listener() = std::move(f); }

}  // namespace game
