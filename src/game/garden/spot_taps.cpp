#include "game/garden/spot_taps.h"

#include <string>

#include "engine/world.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/button.h"
#include "game/frame/fade.h"
#include "game/frame/log.h"
#include "game/frame/menu_button.h"
#include "game/frame/prompt.h"
#include "game/frame/sound.h"
#include "game/garden/garden_actions.h"
#include "game/garden/garden_tick.h"
#include "game/garden/giving.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/item_columns.h"

namespace game {

namespace {

// Puts the pending toy on the spot, freeing the toy that stood there.
void place_toy(obj_bird_spot& self) {
  scp_snd_btn_click();
  auto& toys = global.itemToys;
  toys.set(self.toyID, TOY_IN_USE, 0);
  self.toyID = global.tempToyID;
  global.tempToyID = 0;
  toys.set(self.toyID, TOY_IN_USE, 1);
  scp_log("toyID: " + std::to_string(self.toyID));
  self.toyOn = 1;
  scp_reset_spot_toy(self);
  eng::world().for_each<obj_bird_spot>([](obj_bird_spot& s) { s.State = "None"; });
  scp_data_save("toyData");
  scp_data_save("objectSpots");
  global.menuArea = "None";
  global.menuTier = 0;
  if (self.birdOn == 1) self.on_user(kFlyAway);
  if (global.tutorialStage == 17) {
    global.tutorialStage = 18;
    giving_hooks().npc_popup("Tutorial Pop 18");
  }
}

// Takes the spot's toy back into the inventory; the other spots stay in the mode.
void remove_toy(obj_bird_spot& self) {
  scp_snd_btn_close();
  global.itemToys.set(self.toyID, TOY_IN_USE, 0);
  self.toyOn = 0;
  self.toyID = 0;
  self.State = "None";
  scp_data_save("toyData");
  scp_data_save("objectSpots");
  if (self.birdOn == 1) self.on_user(kFlyAway);
  scp_data_save("objectSpots");
}

}  // namespace

namespace {

// Whether the tutorial's current stage waits for a tap in this mode.
bool tutorial_needs(const obj_bird_spot& self) {
  if (global.tutorialOn != 1) return false;
  const int stage = global.tutorialStage;
  return (stage == 17 && self.State == "ItemPlace") || (stage == 27 && self.State == "GiftPlace") ||
         (stage == 32 && self.State == "HatPlace");
}

// Whether a tap on a spot may act now: not while the game is paused or a
// dialog is up, so the release that closes an alert does not also place a toy.
bool spot_tap_allowed(const obj_bird_spot& self) {
  const bool alert = global.buttonsPause != 0 || instance_exists("obj_alert_message");
  if (alert) return false;
  if (global.gameIsPaused == 0 && !scp_modal_dialog_present()) return true;
  return tutorial_needs(self);
}

}  // namespace

void scp_bird_spot_click(obj_bird_spot& self) {
  if (!spot_tap_allowed(self)) return;
  if (self.State == "None") {
    scp_spot_tap_bird(self);
  } else if (self.State == "ItemPlace") {
    // A pending toy that names no row of the catalogue places nothing.
    if (global.tempToyID <= 0 || global.tempToyID >= global.itemToys.height()) return;
    place_toy(self);
  } else if (self.State == "ItemRemove") {
    if (self.toyID <= 0) return;
    remove_toy(self);
  } else if (self.State == "GiftPlace") {
    scp_give_treat(self);
  } else if (self.State == "HatPlace") {
    scp_give_hat(self);
  } else if (self.State == "Camera") {
    if (self.cameraReady == 1 && self.birdOn == 1) garden_action_hooks().camera_tap(self);
  }
}

namespace {

// The toy-placing steps at full cover of the "Toy Place" fade.
void toy_place(obj_fade_transition&) {
  destroy_named("obj_basic_prompt");
  int right = 0;
  eng::world().for_each<obj_bird_spot>([&](obj_bird_spot& s) {
    bool is_right = false;
    for (int i = 0; i < kRightSpots; ++i) is_right = is_right || (global.spots[i].id != 0 && global.spots[i].id == s.id());
    if (global.gardenExpand == 1 || is_right) {
      s.State = "ItemPlace";
      ++right;
    } else {
      s.State = "None";
    }
  });
  scp_destroy_t2Menus();
  scp_switch_bg("Main Menu");
  if (eng::real_eq(global.itemToys.num(global.tempToyID, TOY_IN_USE), 0)) {
    scp_log("Place Down Item");
    global.menuTier = 0;
  }
}

}  // namespace

void install_spot_taps() {
  spot_hooks().click = [](obj_bird_spot& s) { scp_bird_spot_click(s); };
  scp_fade_register_action("Toy Place", toy_place);
  // Closing the main menu notes an empty garden.
  navigation_hooks().check_if_garden_empty = [] { scp_check_if_garden_empty(); };
}

}  // namespace game
