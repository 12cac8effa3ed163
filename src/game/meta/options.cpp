// The options screen's front page and its links.
#include "game/meta/options.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/ads.h"
#include "game/frame/alerts.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/cursor.h"
#include "game/frame/fade.h"
#include "game/frame/log.h"
#include "game/frame/navigation.h"
#include "game/frame/quiet_hold.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/garden/border.h"
#include "game/globals.h"
#include "game/meta/meta_hooks.h"
#include "game/meta/options_pages.h"
#include "game/meta/social_bar.h"
#include "platform/cloud.h"
#include "platform/text_dialog.h"
#include "platform/url.h"

namespace game {

namespace {

constexpr eng::Colour kPressedTint = eng::make_colour(255, 255, 0);
constexpr double kVersionInsetDesktop = 100;  // the border's vines reach about 80 in
constexpr int kButtonsInFront = 20;  // icons and buttons stand this far in front of the front page

// The image each icon state shows.
std::string icon_sprite(const std::string& state) {
  std::string s;
  for (char ch : state) s += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
  return "spr_options_icon_" + s;
}

}  // namespace

bool options_input_free() {
  return global.gameIsPaused == 0 && !instance_exists("obj_npc_popup_control");
}

// ---- the front page ----

void obj_options::on_create() {
  eng::World& w = world();
  scp_define_dimensions();
  x = global.midPosX;
  y = global.midPosY;
  scp_create_cursor();
  versionNumber = global.verNo;
  const double ww = global.ww, top = global.midPosY - kOptionsBandTop;

  // The corner buttons stand over the desktop border's right edge: they go in front of it.
  const int corner = std::min(depth() - kButtonsInFront, kBorderDepth - 1);
  if (!w.exists<obj_btn_close>()) w.create<obj_btn_close>(ww - 55, top + 50, corner);
  if (!w.exists<obj_btn_option_close>()) w.create<obj_btn_option_close>(ww - 60, 60, corner);
  // The desktop border frames the options too; it goes with the options room.
  if (global.desktopMode == 1 && w.by_type_name("obj_borDeco").empty()) scp_create_screen("obj_borDeco", 0, 0, 0);

  // The online client starts once and keeps running across rebuilt front pages.
  scp_cloud_start_client();

  global.gameIsPaused = 0;
  global.buttonsPause = 0;
  global.checkIsInputOpen = 0;
  global.menuArea = "Options";

  if (!w.exists<obj_options_ban>()) w.create<obj_options_ban>(x, top - 70, depth() - kButtonsInFront);

  // The redeem codes start from an empty claims map; the claims file, read
  // before every check, is their record.
  global.checkPrizes = eng::Map();
  const int d = depth() - kButtonsInFront;
  const bool phone = global.desktopMode == 0;
  const double icon_dx = phone ? 145 : 230;
  const char* icons[] = {"Audio", "Misc", "Code"};
  for (int i = 0; i < 3; ++i) {
    auto& icon = w.create<obj_options_btn_icon>(x + (i - 1) * icon_dx, y - 120, d);
    icon.iconState = icons[i];
    icon.sprite_index = icon_sprite(icons[i]);
  }
  if (phone) {
    w.create<obj_options_btn_website>(x - 140, y + 40, d);
    w.create<obj_options_btn_help>(x + 140, y + 40, d);
    w.create<obj_options_btn_eula>(x - 140, y + 140, d);
    w.create<obj_options_btn_privacy>(x + 140, y + 140, d);
  } else {
    w.create<obj_options_btn_help>(x - 170, y + 60, d);
    w.create<obj_options_btn_eula>(x + 170, y + 60, d);
  }
  scp_social_bar_create(*this);

  scp_switch_bg("Options");
  scp_snd_music_main();
}

void obj_options::on_step() {
  // The short hold after a close or a "no" ends after 5 quiet frames: no
  // garden controller runs here to end it.
  end_hold_when_quiet(holdFrames, scp_modal_dialog_present() || instance_exists("obj_kb_control") ||
                                      instance_exists("obj_npc_popup_control"));
}

void obj_options::on_destroy() {
  eng::World& w = world();
  w.destroy_all<obj_options_ban, obj_options_btn_music, obj_options_btn_sounds, obj_options_btn_icon,
      obj_options_link_btn, obj_question, obj_btn_close>();
  scp_social_bar_destroy();
}

void obj_options::on_draw(eng::Canvas& c) {
  const double ww = global.ww, top = y - kOptionsBandTop;
  // The band, tiled; its tile is one third of the band high.
  const eng::SpriteInfo* tile = eng::sprites().info("spr_options_tile");
  if (tile && tile->width > 0 && tile->height > 0) {
    for (double ty = top; ty < top + panelHeight; ty += tile->height)
      for (double tx = 0; tx < ww; tx += tile->width) c.sprite("spr_options_tile", 0, {tx, ty});
  } else {
    c.rect(0, top, ww, top + panelHeight, eng::make_colour(250, 236, 204), 1);
  }
  c.sprite_stretched("spr_options_border", 0, 0, top - borderHeight, ww, borderHeight);
  c.sprite_stretched("spr_options_border", 0, 0, top + panelHeight, ww, borderHeight);

  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Right, eng::VAlign::Middle);
  c.set_colour(eng::c_black, 0.6);
  // Inside the desktop border, which covers the screen's edges.
  const double ver_x = global.desktopMode == 1 ? ww - kVersionInsetDesktop : ww - 18;
  c.text(ver_x + 1, y + 340 + 1, versionNumber);
  c.set_colour(eng::c_white, 1);
  c.text(ver_x, y + 340, versionNumber);

  if (global.menuArea == "Options") {
    c.set_font("fnt_small");
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.set_colour(kBrown, 1);
    c.text(x, y + 260, kBirdSoundsCredit, 1, 1, global.ww - 40);
  }
}

void obj_options_ban::on_create() {
  sprite_index = "spr_options_ban";
  image_speed = 0;
  if (global.desktopMode == 0) image_xscale = image_yscale = 0.8;
}

// ---- the back control ----

void obj_btn_option_close::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_ui_btn_back";
}

void obj_btn_option_close::on_left_release() {
  // The same back step as the close button.
  scp_pause_click_delay();
  scp_btn_menu_actions();
}

// ---- icons ----

void obj_options_btn_icon::on_create() {
  obj_generic_btn::on_create();
  iconState = "Placeholder";
  asyncString = "NA";
  sprite_index = icon_sprite(iconState);
}

void obj_options_btn_icon::on_left_release() {
  if (global.gameIsPaused != 0) {
    scp_log("global.gameIsPaused: " + std::to_string(global.gameIsPaused));
    return;
  }
  if (instance_exists("obj_npc_popup_control")) return;
  scp_snd_btn_click();
  eng::World& w = world();
  const MetaHooks& hk = meta_hooks();
  const std::string state = iconState;
  const double cx = global.midPosX, cy = global.midPosY;
  const int page_depth = depth() + 5;
  if (state == "Audio") {
    scp_destroy_option_btns();
    w.create<obj_options_audio>(cx, cy, page_depth);
  } else if (state == "Misc") {
    scp_destroy_option_btns();
    w.create<obj_options_misc>(cx, cy, page_depth);
  } else if (state == "Display") {
    scp_destroy_option_btns();
    w.create<obj_options_display>(cx, cy, page_depth);
  } else if (state == "Code") {
    if (global.desktopMode == 0) {
      asyncString = std::to_string(platform::text_dialog_open("Enter Code", ""));
      global.checkIsInputOpen = 1;
    } else if (hk.input_desktop) {
      hk.input_desktop("Code", "Enter Code", "", 0);
    }
  } else if (state == "Cloud") {
    scp_destroy_option_btns();
    scp_create_screen("obj_options_cloud", global.midPosX, global.midPosY, -1000);
  } else if (state == "Leaderboard") {
    scp_destroy_option_btns();
    log_not_built("the " + state + " screen");
  } else if (state == "Twitter") {
    platform::open_url(global.urlTwitter);
  } else if (state == "Facebook") {
    platform::open_url(global.urlFacebook);
  } else if (state == "Instagram") {
    platform::open_url(global.urlInstagram);
  } else if (state == "Placeholder") {
    scp_display_message("This is a Test Icon");
    scp_destroy_option_btns();
  }
}

void obj_options_btn_icon::on_async(const eng::AsyncEvent& e) {
  // The phone's text dialog answers with its request id; a confirmed answer is a code to check.
  if (e.kind != platform::kDialogEvent) return;
  // Every answer ends the text input; only the answer to this icon's dialog is a code.
  global.checkIsInputOpen = 0;
  if (asyncString == "NA" || std::to_string(e.id) != asyncString) return;
  asyncString = "NA";
  if (e.status == 1) meta_hooks().code_message(e.result);
}

// The front page's icons and links keep image 0 and turn yellow while pressed.
void draw_tinted_when_pressed(eng::Canvas& c, const obj_generic_btn& b) {
  c.sprite(b.sprite_index, 0,
           {b.x, b.y, b.image_xscale, b.image_yscale, b.image_angle, b.btnPressed ? kPressedTint : b.image_blend,
            b.image_alpha});
}

void obj_options_btn_icon::on_draw(eng::Canvas& c) { draw_tinted_when_pressed(c, *this); }

// ---- link buttons ----

void obj_options_link_btn::on_left_release() {
  if (!options_input_free()) return;
  scp_snd_btn_click();
  meta_prompt(prompt_key());
}

void obj_options_link_btn::on_draw(eng::Canvas& c) {
  if (!tinted()) {
    obj_generic_btn::on_draw(c);
    return;
  }
  draw_tinted_when_pressed(c, *this);
}

void obj_options_link_btn::on_create() {
  obj_generic_btn::on_create();
  sprite_index = look();
}

void obj_options_btn_credits::on_left_release() {
  if (!options_input_free()) return;
  scp_ads_banner_remove();
  scp_snd_btn_click();
  scp_fade_transition("Credits", kFadeBlack, 0.1);
}

void scp_destroy_option_btns() {
  eng::World& w = eng::world();
  w.destroy_all<obj_options_link_btn, obj_options_btn_icon>();
}

std::string options_link_address(const std::string& key) {
  const bool phone = global.desktopMode == 0;
  if (key == "Options Website") return global.urlWebsite;
  if (key == "Options Help") return global.urlHelpDesk;
  if (key == "Options EULA") return phone ? global.urlEulaPhone : global.urlEulaDesktop;
  if (key == "Options PRIVACY") return phone ? global.urlPrivacyPhone : global.urlPrivacyDesktop;
  return "";
}

bool scp_options_open_link(const std::string& key) {
  const std::string address = options_link_address(key);
  if (address.empty()) return false;
  return platform::open_url(address);
}

void scp_options_page_close() {
  eng::World& w = eng::world();
  scp_snd_btn_close();
  int front_depth = 0;
  if (auto* front = w.find<obj_options>()) front_depth = front->depth();
  w.destroy_all<obj_options_audio, obj_options_misc, obj_options_display, obj_options>();
  w.create<obj_options>(global.midPosX, global.midPosY, front_depth);
}

// ---- registration ----

// The options screen and one of its pages go; the options screen opens again at the old one's depth.
void scp_back_to_options(const std::string& page) {
  int depth = 0;
  if (auto* old = eng::world().find<obj_options>()) depth = old->depth();
  destroy_named(page);
  eng::world().destroy_all<obj_options>();
  eng::world().create<obj_options>(global.midPosX, global.midPosY, depth);
}

void install_options() {
  ScreenRegistration r;
  r.type = "obj_options";
  r.tier = 2;
  r.area = "Options";
  r.back = [] {
    if (scp_back_close_keyboard()) return;
    scp_fade_transition("Main Menu Options Menu", kFadeBlack, 0.1);
  };
  // Each page goes back to the front page.
  for (auto [area, page] : {std::pair{"Options - Audio", "obj_options_audio"}, {"Options - Display", "obj_options_display"},
                            {"Options - Misc", "obj_options_misc"}})
    r.more_back.push_back({area, [p = std::string(page)] { scp_back_to_options(p); }});
  r.menu = scp_menu_slot<obj_btn_options>("obj_btn_options", MenuOffset{375, 60}, MenuOffset{77, 200});
  scp_register(std::move(r));
}

void scp_cloud_start_client() {
  auto setting = [](const char* name) -> std::string {
    const char* v = std::getenv(name);
    return v ? v : "";
  };
  if (!platform::cloud_running())
    platform::cloud_init(setting("PELLOWICK_CLOUD_GAME_ID"), setting("PELLOWICK_CLOUD_GAME_KEY"), global.verNo);
}

}  // namespace game
