// The pop-up's hooks into the redeem codes.
#include "game/npcs/popup_pages.h"

namespace game {

PopupHooks& popup_hooks() {
  static PopupHooks hooks;
  return hooks;
}

}  // namespace game
