// The back step. Each open screen names itself in menuArea; its row here says
// how to leave it: a sound, the teardown of the screen, the screen below it
// (at once, or behind a fade whose action swaps the screens), and the menu
// area and tier it returns to. Screens that other parts own are reached by
// type name, through the screen factories and through the navigation hooks.
#include "game/frame/back.h"

#include <algorithm>
#include <map>

#include "engine/registry.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/backgrounds.h"
#include "game/frame/cursor.h"
#include "game/frame/fade.h"
#include "game/frame/log.h"
#include "game/frame/main_menu.h"
#include "game/frame/menu_button.h"
#include "game/frame/prompt.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/hook.h"
#include "game/meta/ads.h"
#include "game/meta/news.h"
#include "game/meta/options.h"

namespace game {

NavigationHooks& navigation_hooks() {
  static NavigationHooks hooks;
  static const bool reset = eng::add_registry_reset([] { hooks = NavigationHooks{}; });
  (void)reset;
  return hooks;
}

namespace {

std::map<std::string, ScreenFactory>& factories() {
  static std::map<std::string, ScreenFactory> f;
  static const bool reset = eng::add_registry_reset([] { f.clear(); });
  (void)reset;
  return f;
}

template <class F, class... A>
void call(const F& hook, A&&... args) {
  if (hook) hook(std::forward<A>(args)...);
}

// Closes the on-screen keyboard when it is open; true when it was.
bool close_keyboard_first() { return destroy_named("obj_kb_control") > 0; }

bool online_guard_clear() { return !eng::world().exists<obj_online_loading>(); }

// The cloud's pages step back only with no question open over them: an upload,
// download or bank prompt answered after the page under it went would act
// from the wrong page.
bool cloud_back_clear() {
  bool asking = false;
  eng::world().for_each<obj_basic_prompt_btn>([&](obj_basic_prompt_btn& b) {
    asking = asking || b.state == "Cloud - Upload" || b.state == "Cloud - Download" || b.state == "Bank Deposit" ||
             b.state == "Bank Withdraw";
  });
  return online_guard_clear() && !asking;
}

void to(const std::string& area, int tier) {
  global.menuArea = area;
  global.menuTier = tier;
}

// Screens that the back step re-opens stand at the centre, at the main menu's depth.
void open(const std::string& type) { scp_create_screen(type, global.ww / 2, global.hh / 2, kMainMenuDepth); }

void fade(const std::string& id) { scp_fade_transition(id, kFadeBlack, 0.1); }

void talk_bubbles_visible(bool on) { set_visible_named("obj_egg_talk", on); }

// Closes a tier-2 screen and puts the main menu back.
void back_to_main_menu(const std::string& screen) {
  destroy_named(screen);
  scp_open_main_menu();
  to("Main Menu", 1);
}

}  // namespace

// The options screen and one of its pages go; the options screen opens again at the old one's depth.
void scp_back_to_options(const std::string& page) {
  int depth = 0;
  if (auto* old = eng::world().find<obj_options>()) depth = old->depth();
  destroy_named(page);
  eng::world().destroy_all<obj_options>();
  eng::world().create<obj_options>(global.midPosX, global.midPosY, depth);
}

namespace {

// From an album photo back to the bird's album page.
void back_to_album(const std::string& area) {
  call(navigation_hooks().open_album_from_viewer);
  destroy_named("obj_display_image_album");
  scp_switch_bg("Photos");
  call(navigation_hooks().album_frames_pressable);
  to(area, 2);
}

void back_to_bank(const std::string& kind, const std::string& action_button) {
  global.menuArea = "Cloud - Bank";
  destroy_named(action_button);
  call(navigation_hooks().cloud_bank_back, kind);
  destroy_named("obj_cloud_btn_num");
  global.gameIsPaused = 0;
}

using Row = std::function<void()>;
using Sound = void (*)();

// A row that plays its sound first, then its steps.
Row with(Sound sound, Row steps) {
  return [sound, steps] {
    sound();
    steps();
  };
}

// The rows of screens that do not register their own yet. A screen that lands
// moves its rows from here into its registration (scp_register).
std::map<std::string, Row> build_rows() {
  std::map<std::string, Row> r;
  const Sound close = scp_snd_btn_close, click = scp_snd_btn_click;

  // The garden and the main menu.
  r["None"] = with(click, [] {
    scp_open_main_menu();
    talk_bubbles_visible(false);
    to("Main Menu", 1);
  });
  r["Main Menu"] = with(close, [] {
    destroy_named("obj_main_menu");
    scp_ads_banner_remove();
    to("None", 0);
    talk_bubbles_visible(true);
    scp_ad_menu_y_GARDEN();
    call(navigation_hooks().feather_display, std::string("Top"));
    call(navigation_hooks().check_if_garden_empty);
  });
  r["Main Seed Menu"] = with(close, [] {
    destroy_named("obj_fill_food");
    scp_ads_banner_remove();
    to("None", 0);
  });
  r["Take Garden Photo"] = with(close, [] {
    call(navigation_hooks().spots_state_none);
    // Not saved: ads stay off until the next entry into the garden room loads the flag.
    global.adsEnabled = 0;
    to("None", 0);
  });
  r["View Photo Preview"] = with(close, [] {
    destroy_named("obj_photo_take_preview");
    to("None", 0);
  });
  r["Main Mail"] = with(close, [] {
    fade("Main From Mail");
    to("None", 0);
  });
  r["Main Inv Menu Garden Shortcut"] = with(close, [] {
    scp_ad_menu_y_GARDEN();
    destroy_named("obj_inv");
    to("None", 0);
  });
  r["Main Bird Menu"] = with(close, [] { back_to_main_menu("obj_birds"); });
  r["Main Inv Menu"] = with(close, [] { back_to_main_menu("obj_inv"); });
  r["Main Debug"] = with(close, [] { back_to_main_menu("obj_debug"); });
  for (auto [area, id] : {std::pair{"Main Customize Menu", "Main From Customize"}, {"Collect", "Main From Collect"},
                          {"Cash Shop", "Main From Cash Shop"}}) {
    std::string fade_id = id;
    r[area] = with(close, [fade_id] {
      fade(fade_id);
      to("Main Menu", 1);
    });
  }
  // The badges screen's return writes the area and tier itself.
  r["Badges"] = with(close, [] { fade("Main From Badges"); });
  r["Options"] = with(close, [] {
    if (close_keyboard_first()) return;
    fade("Main Menu Options Menu");
  });

  // Shop, inventory and garden styles.
  auto destroy_to = [](const char* screen, const char* area, int tier) {
    std::string s = screen, a = area;
    return [s, a, tier] {
      destroy_named(s);
      global.menuArea = a;
      if (tier >= 0) global.menuTier = tier;
    };
  };
  r["Feather Exchange"] = with(close, destroy_to("obj_shop_fexchange", "Main Shop Menu", 2));
  r["Feather Exchange Prompt"] = with(close, destroy_to("obj_basic_prompt", "Feather Exchange", 3));
  r["Customize Buy"] = with(close, destroy_to("obj_garden_buy", "Main Customize Menu", 2));
  r["Customize Use"] = with(close, destroy_to("obj_garden_use", "Main Customize Menu", 2));
  r["Sell Shortcut"] = with(close, [] { fade("Inv From Sell"); });
  r["Sell Confirm Shortcut"] = with(close, destroy_to("obj_sell_confirm", "Sell Shortcut", -1));

  // Birds and photos.
  r["Bird Profile"] = with(close, [] {
    if (global.lastOptionFrom == "Main Bird Menu") {
      if (close_keyboard_first()) return;
      destroy_named("obj_birds_profile");
      open("obj_birds");
      to("Main Bird Menu", 2);
    } else if (global.lastOptionFrom.empty()) {
      if (close_keyboard_first()) return;
      destroy_named("obj_birds_profile");
      destroy_named("obj_birds");
      scp_ads_banner_remove();
      to("None", 0);
    }
  });
  r["Bird Dressup"] = with(close, [] {
    scp_ads_banner_remove();
    destroy_named("obj_birds_profile");
    destroy_named("obj_birds_dressup");
    to("None", 0);
  });
  r["Birds Treats"] = with(close, destroy_to("obj_birds_treats", "Bird Profile", 3));
  r["Birds Quotes"] = with(close, destroy_to("obj_birds_quotes", "Bird Profile", 3));
  r["View Image Album"] = with(close, [] { back_to_album("Bird Album From Photos"); });
  r["View Image Album Profile"] = with(close, [] { back_to_album("Bird Album"); });

  // The title side, options and online screens.
  r["News"] = with(click, [] {
    eng::world().destroy_all<obj_news>();
    global.gameIsPaused = 0;
    to("Title Screen", 1);
  });
  r["Whats New"] = with(click, destroy_to("obj_news_whatsnew_info", "News", 1));
  r["Daily Reward"] = with(click, [] {
    destroy_named("obj_daily_reward");
    global.gameIsPaused = 0;
    to("Title Screen", 1);
  });
  r["Options - Audio"] = with(close, [] { scp_back_to_options("obj_options_audio"); });
  r["Options - Display"] = with(close, [] { scp_back_to_options("obj_options_display"); });
  r["Options - Misc"] = with(close, [] { scp_back_to_options("obj_options_misc"); });
  r["Cloud"] = [close] {
    if (!cloud_back_clear() || global.checkIsInputOpen != 0) return;
    if (close_keyboard_first()) return;
    close();
    // Opened from the options, the cloud screen's destruction reopens them (and their area).
    global.menuArea = "Title Screen";
    destroy_named("obj_options_cloud");
  };
  r["Cloud - Backup"] = [close] {
    if (!cloud_back_clear()) return;
    close();
    global.menuArea = "Cloud";
    call(navigation_hooks().cloud_create_main_btns);
    destroy_named("obj_cloud_btn_upload");
    destroy_named("obj_cloud_btn_download");
    global.gameIsPaused = 0;
  };
  r["Cloud - Bank"] = [close] {
    if (!cloud_back_clear()) return;
    close();
    global.menuArea = "Cloud";
    destroy_named("obj_cloud_bank");
    call(navigation_hooks().cloud_create_main_btns);
    global.gameIsPaused = 0;
  };
  r["Cloud - Bank Deposit"] = [close] {
    if (!cloud_back_clear()) return;
    close();
    back_to_bank("Deposit", "obj_cloud_btn_deposit_action");
  };
  r["Cloud - Bank Withdraw"] = [close] {
    if (!cloud_back_clear()) return;
    close();
    back_to_bank("Withdraw", "obj_cloud_btn_withdraw_action");
  };
  for (auto [area, screen] : {std::pair{"Cloud Sync Warning", "obj_cloud_sync_warning"},
                              {"Cloud Backup Warning", "obj_cloud_backup_warning"}}) {
    std::string s = screen;
    r[area] = with(close, [s] {
      global.menuArea = "Cloud";
      destroy_named(s);
      global.gameIsPaused = 0;
    });
  }
  return r;
}

// The built-in rows, then the rows screens register for their own areas (the
// account screen and the shop register theirs; the rows above are for screens
// that reach the navigation only through it until they register their own).
std::map<std::string, Row>& rows() {
  static std::map<std::string, Row> table = build_rows();
  static const bool reset = eng::add_registry_reset([] { table = build_rows(); });
  (void)reset;
  return table;
}

}  // namespace

void scp_register_screen(const std::string& type, ScreenFactory make) { factories()[type] = std::move(make); }

bool scp_screen_registered(const std::string& type) {
  auto it = factories().find(type);
  return it != factories().end() && it->second;
}

eng::Instance* scp_create_screen(const std::string& type, double x, double y, int depth) {
  if (!scp_screen_registered(type)) {
    log_not_built(type);
    return nullptr;
  }
  return factories()[type](x, y, depth);
}

eng::Instance* scp_open_screen(const std::string& type, double x, double y, int depth) {
  if (!scp_screen_registered(type)) {
    scp_screen_not_ready(type);
    return nullptr;
  }
  return factories()[type](x, y, depth);
}

void scp_screen_not_ready(const std::string& what) {
  log_not_built(what);
  // One note at a time: taps while it shows do not stack more.
  if (!eng::world().exists<obj_message>()) scp_notifyMessage(kNotReadyNote);
}

bool scp_back_step_known(const std::string& area) { return rows().count(area) > 0; }

void scp_register_back_step(const std::string& area, BackStep step, bool close_sound) {
  rows()[area] = with(close_sound ? scp_snd_btn_close : scp_snd_btn_click, std::move(step));
}

void scp_register_back_row(const std::string& area, BackStep step) { rows()[area] = std::move(step); }

bool scp_back_online_clear() { return online_guard_clear(); }

bool scp_back_close_keyboard() { return close_keyboard_first(); }

void scp_pause_click_delay() {
  global.gameIsPaused = 1;
  for (eng::Instance* control : eng::world().by_type_name("obj_control")) control->alarm[10] = 5;
}

void scp_btn_menu_actions() {
  eng::world().for_each<obj_cursor>([](obj_cursor& c) { c.sprite_index = "spr_cursor"; });
  auto it = rows().find(global.menuArea);
  if (it != rows().end()) it->second();
}

void obj_btn_close::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_ui_btn_close";
}

void obj_btn_close::on_step() {
  obj_generic_btn::on_step();
  const eng::SpriteInfo* info = eng::sprites().info(sprite_index);
  if (!info) return;
  constexpr double kMargin = 6;
  const double left = info->xorig + kMargin, right = info->width - info->xorig + kMargin;
  const double top = info->yorig + kMargin, bottom = info->height - info->yorig + kMargin;
  x = std::clamp(x, left, std::max(left, global.ww - right));
  y = std::clamp(y, top, std::max(top, global.hh - bottom));
}

void obj_btn_close::on_left_release() {
  // While the tutorial runs a close would take away the screen its stage
  // waits on (the buy dialog, the seed menu, the shop ...) and strand it.
  if (global.tutorialOn == 1 && global.tutorialStage > 0) return;
  scp_pause_click_delay();
  scp_btn_menu_actions();
}

}  // namespace game
