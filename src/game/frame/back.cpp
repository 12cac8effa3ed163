// The back step. Each open screen names itself in menuArea; the row its
// registration gives for that area says how to leave it: a sound, the teardown
// of the screen, the screen below it (at once, or behind a fade whose action
// swaps the screens), and the menu area and tier it returns to.
#include "game/frame/back.h"

#include <algorithm>
#include <map>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/cursor.h"
#include "game/frame/log.h"
#include "game/frame/screen.h"
#include "game/frame/main_menu.h"
#include "game/frame/sound.h"
#include "game/globals.h"

namespace game {

NavigationHooks& navigation_hooks() {
  static Registered<NavigationHooks> hooks;
  return hooks.value;
}

namespace {

std::map<std::string, ScreenFactory>& factories() {
  static Registered<std::map<std::string, ScreenFactory>> f;
  return f.value;
}

// Closes the on-screen keyboard when it is open; true when it was.
bool close_keyboard_first() { return destroy_named("obj_kb_control") > 0; }

bool online_guard_clear() { return !eng::world().exists<obj_online_loading>(); }

using Row = std::function<void()>;

// Every menu area's row, as its screen registered it.
std::map<std::string, Row>& rows() {
  static Registered<std::map<std::string, Row>> table;
  return table.value;
}

}  // namespace

void scp_back_to_main_menu(const std::string& screen) {
  destroy_named(screen);
  scp_open_main_menu();
  global.menuArea = "Main Menu";
  global.menuTier = 1;
}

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
  void (*sound)() = close_sound ? scp_snd_btn_close : scp_snd_btn_click;
  rows()[area] = [sound, step = std::move(step)] {
    sound();
    step();
  };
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
  if (!keepOnScreen) return;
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
