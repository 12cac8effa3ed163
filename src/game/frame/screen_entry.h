#pragma once
// The usual starts of a screen's registration, beyond scp_screen_registration
// (navigation.h).
#include <string>

#include "game/frame/back.h"
#include "game/frame/navigation.h"
#include "game/globals.h"

namespace game {

// A screen the main menu opens (tier 2): its back step closes it and puts the menu back.
template <class T>
ScreenRegistration scp_main_menu_screen(const std::string& type, const std::string& area) {
  ScreenRegistration r = scp_screen_registration<T>(type, 2, area);
  r.back = [type] { scp_back_to_main_menu(type); };
  return r;
}

// A screen that opens over the title and holds the title's input while it is
// open: its back step plays the click sound, closes it, gives the title its
// input back and returns to "Title Screen", tier 1.
template <class T>
ScreenRegistration scp_title_overlay(const std::string& type, const std::string& area) {
  ScreenRegistration r = scp_screen_registration<T>(type, 0, area);
  r.back_close_sound = false;
  r.back = [close = scp_back_by_close(type, "Title Screen", 1)] {
    close();
    global.gameIsPaused = 0;
  };
  return r;
}

}  // namespace game
