// The menu button, the tier icons, the input rest and the tier teardowns.
#include "game/frame/menu_button.h"

#include <map>

#include "engine/world.h"
#include "game/frame/ads.h"
#include "game/frame/back.h"
#include "game/frame/fade.h"
#include "game/frame/log.h"
#include "game/frame/main_menu.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/hook.h"

namespace game {

// Any tier from 2 up shares the back icon and a negative tier counts as 0, so every int gives a
// sprite name.
std::string scp_menu_tier_icon(int tier) {
  if (tier <= 0) return "spr_ui_btn_menu";
  if (tier == 1) return "spr_ui_btn_close";
  return "spr_ui_btn_back";
}

// The area is checked before the tier: in that one area, tier 2 gives spr_ui_btn_back_garden
// instead of spr_ui_btn_back.
std::string scp_menu_button_icon() {
  if (global.menuArea == "Main Inv Menu Garden Shortcut") return "spr_ui_btn_back_garden";
  return scp_menu_tier_icon(global.menuTier);
}

void obj_btn_menu::on_create() {
  obj_generic_btn::on_create();
  sprite_index = scp_menu_tier_icon(global.menuTier);
}

void obj_btn_menu::on_left_release() { on_user(1); }

void obj_btn_menu::on_user(int n) {
  if (n == 1) menu_action();
}

// With the tutorial off, the stage is not looked at and the back step does the work. With it on,
// only stages 1, 14, 20, 23 and 28 respond; at any other stage the tap changes nothing.
void obj_btn_menu::menu_action() {
  if (global.gameIsPaused == 1) return;
  eng::World& w = world();
  if (global.tutorialOn == 0) {
    if (navigation_hooks().spots_state_none) navigation_hooks().spots_state_none();
    global.buttonsPause = 0;
    destroy_named("obj_display_image");
    scp_btn_menu_actions();
    scp_log("global Menu Area: " + global.menuArea);
    return;
  }
  if (instance_exists("obj_npc_popup_control")) return;
  // Read once, so one tap advances at most one stage.
  const int stage = global.tutorialStage;
  if (stage == 1 || stage == 20 || stage == 23 || stage == 28) {
    scp_snd_btn_click();
    w.create<obj_main_menu>(global.ww / 2, global.hh / 2 + 32, kMainMenuDepth);
    global.menuTier = 1;
    if (global.adsEnabled == 1) {
      scp_log("Show Ad: Top");
      scp_ads_banner_show();
    }
    global.menuArea = "Main Menu";
    destroy_named("obj_egg_talk");
    // The last arm is reached only with 28, so each of the four stages moves on by one.
    global.tutorialStage = stage == 1 ? 2 : stage == 20 ? 21 : stage == 23 ? 24 : 29;
  } else if (stage == 14) {
    scp_snd_btn_close();
    // The area and tier are set right after this call, without waiting for the fade to cover the
    // screen.
    scp_fade_transition("Main Menu Shop Menu", kFadeBlack, 0.1);
    global.menuArea = "Main Menu";
    global.menuTier = 1;
    global.tutorialStage = 15;
  }
}

void obj_btn_menu::on_draw(eng::Canvas& c) {
  // Chosen again on each draw, so a changed area or tier shows without a call to
  // scp_ad_menu_y_MENU.
  sprite_index = scp_menu_button_icon();
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  d.blend = btnPressed == 1 ? eng::make_colour(255, 255, 0) : eng::c_white;
  d.alpha = image_alpha;
  c.sprite(sprite_index, 0, d);
}

void scp_ad_menu_y_MENU() {
  const std::string icon = scp_menu_tier_icon(global.menuTier);
  eng::world().for_each<obj_btn_menu>([&](obj_btn_menu& b) { b.sprite_index = icon; });
}

void scp_ad_menu_y_GARDEN() {
  scp_ad_menu_y_MENU();
  scp_ads_banner_remove();
}

void scp_delay_bgscroll() {
  auto controls = eng::world().by_type_name("obj_control");
  // Leaves before the pause flag is set: the controller's alarm times the rest, so without a
  // controller none is started.
  if (controls.empty()) return;
  global.gameIsPaused = 1;
  for (eng::Instance* control : controls) control->alarm[10] = 5;
}

namespace {

void show_garden() {
  for (const char* type : {"obj_bgarea", "obj_food", "obj_mail_box"}) set_visible_named(type, true);
}

}  // namespace

namespace {

std::map<std::string, int>& tiers() {
  static Registered<std::map<std::string, int>> m;
  return m.value;
}

void destroy_tier(int tier) {
  for (const auto& [type, t] : tiers())
    if (t == tier) destroy_named(type);
}

}  // namespace

void scp_register_tier(const std::string& type, int tier) { tiers()[type] = tier; }

// Uses find rather than [], so asking about an unknown type does not add it to the map.
int scp_screen_tier(const std::string& type) {
  auto it = tiers().find(type);
  return it == tiers().end() ? 0 : it->second;
}

void scp_destroy_t1Menus() {
  destroy_tier(1);
  show_garden();
}

void scp_destroy_t2Menus() {
  destroy_tier(2);
  show_garden();
}

// Unlike the other two, leaves the garden's visibility as it is.
void scp_destroy_t3Menus() { destroy_tier(3); }

}  // namespace game
