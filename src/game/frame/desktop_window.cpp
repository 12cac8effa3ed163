/*
 * Keeps one persistent instance that looks after the window's shape and the function keys. F12
 * only files a request with the storefront; on_step collects pending requests and takes the
 * picture, so a key press and a storefront request follow one path. The picture function uses
 * eng::world() and does not need the instance.
 */
#include "game/frame/desktop_window.h"

#include <cmath>

#include "engine/files.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/screenshots.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "platform/storefront.h"

namespace game {

void obj_control_desktop::on_create() {
  testMode = global.testMode == 1 ? 1 : 0;
  persistent = true;
}

void obj_control_desktop::on_step() {
  eng::Canvas& c = world().canvas();
  if (!c.fullscreen()) {
    const int w = c.window_width();
    // The width stays and the height follows it: 1280 gives 1280 / 1.78 = 719.1, rounded to 719. A
    // width of 0 is left out, as it would ask for a window without height.
    if (w > 0 && w < kKeepAspectBelow) {
      const int h = static_cast<int>(std::lround(w / kWindowAspect));
      if (h != c.window_height()) c.set_window_size(w, h);
    }
  }
  if (platform::storefront_take_screenshot_request()) scp_desktop_screenshot();
}

void obj_control_desktop::on_key_release(int key) {
  if (key == eng::key_from_name("F11")) {
    // The window only: the saved setting decides the next start.
    eng::Canvas& c = world().canvas();
    c.set_fullscreen(!c.fullscreen());
  } else if (key == eng::key_from_name("F12")) {
    platform::storefront_request_screenshot();
  } else if (key == eng::key_from_name("F1") && testMode == 1) {
    world().game_end(0);
  }
}

bool scp_desktop_screenshot() {
  eng::World& w = eng::world();
  if (!eng::files::dir_exists("steam_ss") && !eng::files::make_dir("steam_ss")) {
    eng::log_line("SCREENSHOT FAILED: the folder steam_ss could not be made");
    scp_display_message("The screenshot could not be saved.");
    return false;
  }
  const std::string name = scp_steam_ss_next_name();
  const auto path = eng::files::resolve(name);
  if (!path || !w.canvas().save_png(0, 0, 0, 0, 0, *path)) {
    eng::log_line("SCREENSHOT FAILED: " + name + " could not be written");
    scp_display_message("The screenshot could not be saved.");
    return false;
  }
  platform::storefront_add_screenshot(*path, w.canvas().window_width(), w.canvas().window_height());
  // Reached only after a successful write, so a failed attempt does not use up a number.
  global.steamSSno += 1;
  scp_data_save("options");
  return true;
}

void scp_create_control_desktop() {
  eng::World& w = eng::world();
  if (!w.exists<obj_control_desktop>()) w.create<obj_control_desktop>(0, 0, 0);
}

}  // namespace game
