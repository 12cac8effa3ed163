#pragma once
// One registration per screen: everything the navigation needs to know of a
// screen, given once by the subsystem that owns it (usually in its
// `install_...()` called from the game's wiring at start).
//
//   scp_register(ScreenRegistration{
//       .type = "obj_games",
//       .make = [](double x, double y, int depth) -> eng::Instance* { return &eng::world().create<obj_games>(x, y, depth); },
//       .area = "Games",
//       .back = [] { ... },
//       .fades = {{"Games", [](obj_fade_transition&) { ... }}},
//   });
#include <string>
#include <utility>
#include <vector>

#include "game/frame/back.h"
#include "game/frame/fade.h"
#include "game/frame/main_menu.h"
#include "game/frame/prompt.h"

namespace game {

struct ScreenRegistration {
  std::string type;    // the screen's object type; opened by scp_create_screen(type, ...)
  ScreenFactory make;  // how to make it (none: the screen is not opened by type)
  std::string area;    // the menu area it sets while open (none: no back step)
  BackStep back;       // the back step in that area
  bool back_close_sound = true;                             // close sound, or the click sound
  std::vector<std::pair<std::string, FadeAction>> fades;    // fade ids it answers at full cover
  std::vector<std::pair<std::string, PromptAnswerFn>> answers;  // prompt keys whose yes it owns
  MenuButtonAction menu_button;  // the action of the main-menu button named by `menu_button_type`
  std::string menu_button_type;
};

// Registers every part given; parts left empty are not touched.
void scp_register(ScreenRegistration r);

}  // namespace game
