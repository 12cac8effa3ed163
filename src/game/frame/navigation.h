#pragma once
// One registration per screen: everything the navigation needs to know of a
// screen, given once by the subsystem that owns it (in its `install_...()`,
// called from the game's wiring at start): how to make it, its tier (which
// teardown closes it), its back step, its fade rows and prompt answers, and
// where its button stands on the main menu.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/world.h"
#include "game/frame/back.h"
#include "game/frame/fade.h"
#include "game/frame/main_menu.h"
#include "game/frame/prompt.h"
#include "game/frame/screen.h"

namespace game {

// The factory of a plain object type: made at (x, y) and depth.
template <class T>
ScreenFactory scp_maker() {
  return [](double x, double y, int depth) -> eng::Instance* { return &eng::world().create<T>(x, y, depth); };
}

// The main-menu button of type `type` (made as `Button`) at its desktop and phone slots.
template <class Button>
MainMenuButton scp_menu_slot(const std::string& type, std::optional<MenuOffset> desktop,
                             std::optional<MenuOffset> phone) {
  MainMenuButton b;
  b.type = type;
  b.make = scp_maker<Button>();
  b.desktop = desktop;
  b.phone = phone;
  return b;
}

// The two usual back steps. Each sets the menu area it returns to (and the
// tier, unless `tier` is negative).
// Raises the black fade `fade_id`, whose action swaps the screens.
BackStep scp_back_by_fade(const std::string& fade_id, const std::string& area, int tier);
// Closes the screens of `type` at once.
BackStep scp_back_by_close(const std::string& type, const std::string& area, int tier);

struct ScreenRegistration {
  std::string type;    // the screen's object type; opened by scp_create_screen(type, ...)
  ScreenFactory make;  // how to make it (none: the screen is not opened by type)
  int tier = 0;        // 1 to 3: scp_destroy_t<tier>Menus() closes it; 0: no tier teardown does
  std::string area;    // the menu area it sets while open (none: no back step)
  BackStep back;       // the back step in that area
  bool back_close_sound = true;                             // close sound, or the click sound
  std::vector<std::pair<std::string, BackStep>> more_back;  // back steps of its other areas (same sound)
  std::vector<std::pair<std::string, FadeAction>> fades;    // fade ids it answers at full cover
  std::vector<std::pair<std::string, PromptAnswerFn>> answers;  // prompt keys whose yes it owns
  std::optional<MainMenuButton> menu;  // its button on the main menu
  // The action of a main-menu button whose release is the owner's (the camera,
  // the whistle): registered for `menu_button_type`, or for the type of `menu`.
  MenuButtonAction menu_button;
  std::string menu_button_type;
};

// The parts every screen of the menus gives: its type `type`, made as T, the
// tier whose teardown closes it and the menu area it sets while open. The
// owner adds its back step, fades and the rest.
template <class T>
ScreenRegistration scp_screen_registration(const std::string& type, int tier, const std::string& area) {
  ScreenRegistration r;
  r.type = type;
  r.make = scp_maker<T>();
  r.tier = tier;
  r.area = area;
  return r;
}

// Registers every part given; parts left empty are not touched.
void scp_register(ScreenRegistration r);

}  // namespace game
