// The back step. Each open screen names itself in menuArea; its row here says
// how to leave it. Rows for the screens over the garden room come with those screens.
#include "game/frame/back.h"

#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/cursor.h"
#include "game/frame/fade.h"
#include "game/frame/log.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/meta/news.h"
#include "game/meta/options.h"
#include "game/online/account.h"

namespace game {

namespace {

// Closes the on-screen keyboard when it is open; true when it was.
bool close_keyboard_first() {
  auto open = eng::world().by_type_name("obj_kb_control");
  if (open.empty()) return false;
  for (eng::Instance* kb : open) kb->destroy();
  return true;
}

bool online_guard_clear() { return !eng::world().exists<obj_online_loading>(); }

}  // namespace

void scp_pause_click_delay() {
  global.gameIsPaused = 1;
  for (eng::Instance* control : eng::world().by_type_name("obj_control")) control->alarm[10] = 5;
}

void scp_btn_menu_actions() {
  eng::World& w = eng::world();
  w.for_each<obj_cursor>([](obj_cursor& c) { c.sprite_index = "spr_cursor"; });
  const std::string area = global.menuArea;

  if (area == "Options") {
    scp_snd_btn_close();
    if (close_keyboard_first()) return;
    scp_fade_transition("Main Menu Options Menu", kFadeBlack, 0.1);
  } else if (area == "Options - Audio" || area == "Options - Misc" || area == "Options - Display") {
    scp_options_page_close();
  } else if (area == "Whats New") {
    scp_news_whatsnew_close();
  } else if (area == "News") {
    scp_snd_btn_click();
    w.destroy_all<obj_news>();
    global.gameIsPaused = 0;
    global.menuArea = "Title Screen";
    global.menuTier = 1;
  } else if (area == "BE Marrowfen Nest" || area == "BE Logged In") {
    if (!online_guard_clear() || global.checkIsInputOpen != 0) return;
    if (close_keyboard_first()) return;
    scp_snd_btn_close();
    w.destroy_all<obj_be_marrowfen_nest>();
    global.menuArea = "Title Screen";
  }
}

void obj_btn_close::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_ui_btn_close";
}

void obj_btn_close::on_left_release() {
  scp_pause_click_delay();
  scp_btn_menu_actions();
}

}  // namespace game
