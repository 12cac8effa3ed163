/*
 * Builds the row of social icons and opens a service's page when its icon is released. The bar
 * creates the icons and gives each a service name, which social_url later turns into an address
 * from the settings. Destroying the bar removes the icons too.
 */
#include "game/meta/social_bar.h"

#include "engine/world.h"
#include "game/globals.h"
#include "platform/url.h"

namespace game {

namespace {

struct Service {
  const char* state;
  const char* sprite;
};
// Array order is the order on screen, at x 75, 170, 265 and 360. Each state must match a name in
// social_url, or its icon opens nothing.
constexpr Service kServices[4] = {{"Twitter", "spr_social_bar_twitter"},
                                  {"Facebook", "spr_social_bar_facebook"},
                                  {"Instagram", "spr_social_bar_instagram"},
                                  {"Patreon", "spr_social_bar_patreon"}};

}  // namespace

std::string social_url(const std::string& iconState) {
  if (iconState == "Twitter") return global.urlTwitter;
  if (iconState == "Facebook") return global.urlFacebook;
  if (iconState == "Instagram") return global.urlInstagram;
  if (iconState == "Patreon") return global.urlPatreon;
  return "";
}

void obj_social_bar::on_create() {
  for (int k = 0; k < 4; ++k) {
    auto& icon = world().create<obj_social_btn>(kSocialFirstX + kSocialStep * k, y, depth() - 1);
    icon.sprite_index = kServices[k].sprite;
    // Set after create, since the icon's on_create resets iconState to "NA".
    icon.iconState = kServices[k].state;
  }
}

void obj_social_bar::on_destroy() { world().destroy_all<obj_social_btn>(); }

void obj_social_btn::on_create() {
  obj_generic_btn::on_create();
  iconState = "NA";
}

void obj_social_btn::on_left_release() {
  if (global.gameIsPaused != 0 || instance_exists("obj_npc_popup_control")) return;
  const std::string url = social_url(iconState);
  if (!url.empty()) platform::open_url(url);
}

void scp_social_bar_create(const eng::Instance& caller) {
  eng::World& w = eng::world();
  if (w.exists<obj_social_bar>()) return;
  w.create<obj_social_bar>(0, global.hh - kSocialAboveBottom, caller.depth() - kSocialInFront);
}

void scp_social_bar_destroy() { eng::world().destroy_all<obj_social_bar>(); }

}  // namespace game
