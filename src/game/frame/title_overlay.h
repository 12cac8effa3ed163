#pragma once
// A screen that opens over the title and holds the title's input while it is open.
#include <string>

#include "game/frame/navigation.h"
#include "game/globals.h"

namespace game {

// The registration of such a screen, made as T, in menu area `area`: its back
// step plays the click sound, closes it, gives the title its input back and
// returns to "Title Screen", tier 1.
template <class T>
ScreenRegistration scp_title_overlay(const std::string& type, const std::string& area) {
  ScreenRegistration r;
  r.type = type;
  r.make = scp_maker<T>();
  r.area = area;
  r.back_close_sound = false;
  r.back = [close = scp_back_by_close(type, "Title Screen", 1)] {
    close();
    global.gameIsPaused = 0;
  };
  return r;
}

}  // namespace game
