/*
 * Turns the player's taps and menu choices into changes to the garden's spots. A tap on a seated
 * bird raises three buttons that lead to its profile or the inventory; autoset and the remove mode
 * work through the spots' toys; the whistle goes from button to checks to prompt to activation,
 * and the spots' own events then fly the birds. These paths share the global pause, menu and
 * tutorial state, which decides whether a press counts. install_garden_actions must run before the
 * inventory, prompts and menu can reach them.
 */
#include "game/garden/garden_actions.h"

#include <string>

#include "engine/registry.h"
#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/ads.h"
#include "game/frame/alerts.h"
#include "game/frame/back.h"
#include "game/frame/log.h"
#include "game/frame/main_menu.h"
#include "game/frame/menu_button.h"
#include "game/frame/navigation.h"
#include "game/frame/prompt.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/garden/garden_tick.h"
#include "game/garden/giving.h"
#include "game/globals.h"
#include "game/item_columns.h"
#include "game/saves/sections.h"
#include "game/shop/inventory.h"

namespace game {

namespace {

// Bounds the random draws for one spot, which would otherwise never end when each owned toy is in
// use.
constexpr int kAutosetTries = 50;
constexpr int kTutorialBird = 1;
// The press moves the tutorial from 21 to 22, and the whistled bird's landing in flights.cpp moves
// it from 22 to 23.
constexpr int kTutorialWhistleStage = 21;

// The left spots count only once the garden is expanded.
bool reachable(int index) { return global.gardenExpand == 1 || spot_is_right(index); }

// A give button's press, outside the tutorial: the inventory opens from the
// garden on `section` (1 the treats, 2 the hats) and the button goes.
void give_from_inventory(obj_bird_action_btn& button, int section) {
  if (global.tutorialOn != 0 || global.gameIsPaused != 0) return;
  scp_snd_btn_click();
  scp_inv_open_from_garden(section);
  button.destroy();
}

}  // namespace

GardenActionHooks& garden_action_hooks() { return eng::reset_value<GardenActionHooks>(); }

// ---- the bird buttons ----

void obj_bird_action_btn::on_create() {
  obj_generic_btn::on_create();
  image_xscale = image_yscale = 0.9;
  image_speed = 0;
}

void obj_bird_action_btn::on_global_left_release() {
  obj_generic_btn::on_global_left_release();
  const double px = world().input().mouse_x, py = world().input().mouse_y;
  if (hit(px, py)) return;
  // A release on a spot keeps the buttons: scp_spot_tap_bird reuses them for the newly tapped
  // bird.
  for (eng::Instance* s : world().by_type_name("obj_bird_spot"))
    if (s->hit(px, py)) return;
  destroy();
}

void obj_btn_profiles::on_create() {
  obj_bird_action_btn::on_create();
  sprite_index = "spr_btn_profile";
  // birdID is still 0 here, which gives white; the tap calls this event again once it has set the
  // bird.
  on_user(0);
}

void obj_btn_profiles::on_user(int n) {
  if (n != 0) return;
  babyColor = birdID > 0 ? static_cast<eng::Colour>(global.bird.whole(birdID, BIRD_TINT)) : eng::c_white;
}

void obj_btn_profiles::on_left_release() {
  if (global.tutorialOn != 0 || global.gameIsPaused != 0) return;
  scp_snd_btn_click();
  global.lastOptionFrom = "";
  // The menu state changes only when a page can open. Otherwise menuArea would stay at "Bird
  // Profile", and scp_spot_tap_bird ignores taps unless it is "None".
  if (garden_action_hooks().open_profile) {
    garden_action_hooks().open_profile(birdID);
    global.menuTier = 3;
    global.menuArea = "Bird Profile";
    if (global.adsEnabled == 1) {
      scp_log("Show Ad: Top");
      scp_ads_banner_show();
    }
    scp_ad_menu_y_MENU();
  } else {
    garden_action_hooks().open_profile(birdID);  // logs that the profile page is not built yet
  }
  destroy();
}

void obj_btn_profiles::on_draw(eng::Canvas& c) {
  obj_generic_btn::on_draw(c);
  if (birdID <= 0) return;
  const std::string id = std::to_string(birdID);
  // The bird sits inside the button, left of its label.
  const double bx = x - 72 * image_xscale, by = y - 12 * image_yscale;
  // The picture follows the button's scale at half size: at 0.9 it is drawn at 0.45, 64.8 left of
  // and 10.8 above the button's origin. The colour layer goes under the body.
  c.sprite("spr_bcolor_idle_nap_" + id, 0, {bx, by, image_xscale * 0.5, image_yscale * 0.5, 0, babyColor, image_alpha});
  c.sprite("spr_bird_idle_nap_" + id, 0, {bx, by, image_xscale * 0.5, image_yscale * 0.5, 0, eng::c_white, image_alpha});
}

void obj_btn_give_treat::on_create() {
  obj_bird_action_btn::on_create();
  sprite_index = "spr_btn_treat";
}

void obj_btn_give_treat::on_left_release() { give_from_inventory(*this, 1); }

void obj_btn_give_hat::on_create() {
  obj_bird_action_btn::on_create();
  sprite_index = "spr_btn_hat";
}

void obj_btn_give_hat::on_left_release() { give_from_inventory(*this, 2); }

void scp_spot_tap_bird(obj_bird_spot& self) {
  if (global.tutorialOn != 0 || self.birdOn != 1 || global.menuArea != "None" || global.gameIsPaused != 0) return;
  eng::World& w = eng::world();
  const double px = w.input().mouse_x, py = w.input().mouse_y;
  // A visible talk bubble lying over the bird takes the tap.
  for (eng::Instance* t : w.by_type_name("obj_egg_talk"))
    if (t->visible && t->hit(px, py)) return;
  scp_ads_banner_remove();
  // Phones: a row along the bottom edge; desktop: along the top.
  const bool desktop = global.desktopMode == 1;
  const double y = desktop ? 150 : global.hh - 110;
  // On a phone 720 wide the buttons stand at 150, 360 and 570.
  const double cx = global.ww / 2, dx = desktop ? 260 : 210;
  const int depth = -2000;
  if (!w.exists<obj_btn_profiles>()) w.create<obj_btn_profiles>(cx - dx, y, depth);
  if (!w.exists<obj_btn_give_treat>()) w.create<obj_btn_give_treat>(cx, y, depth);
  if (!w.exists<obj_btn_give_hat>()) w.create<obj_btn_give_hat>(cx + dx, y, depth);
  // Covers a button left from an earlier tap as well as a new one, so the profile shown is that of
  // the bird tapped last.
  w.for_each<obj_btn_profiles>([&](obj_btn_profiles& p) {
    p.birdID = self.birdID;
    p.on_user(0);
  });
  scp_spot_react(self, "happy");
  scp_random_tweet(self);
}

// ---- modes ----

void scp_set_spot_states(const std::string& state, bool right_only) {
  const auto spots = garden_spots();
  for (int i = 0; i < kSpotCount; ++i)
    if (spots[i]) spots[i]->State = (!right_only || spot_is_right(i)) ? state : "None";
}

void scp_remove_toy() {
  if (global.gameIsPaused != 0 || global.tutorialOn != 0) return;
  scp_snd_btn_click();
  scp_log("Remove Item");
  scp_destroy_t2Menus();
  global.menuTier = 0;
  scp_ads_banner_remove();
  scp_ad_menu_y_GARDEN();
  const auto spots = garden_spots();
  // Spots without a toy, or out of reach, keep the state they had.
  for (int i = 0; i < kSpotCount; ++i)
    if (spots[i] && reachable(i) && spots[i]->toyOn == 1) spots[i]->State = "ItemRemove";
}

void scp_autoset_spot(obj_bird_spot& self) {
  auto& toys = global.itemToys;
  // Freed before the draw, so this spot's old toy can be drawn again, here or by a later spot.
  toys.set(self.toyID, TOY_IN_USE, 0);
  self.toyOn = 0;
  self.toyID = 0;
  self.State = "None";
  const int rows = global.invToysHeight;
  // Row 0 is never drawn, so a single row means there is no toy to place and the spot stays empty.
  if (rows <= 1) return;
  eng::Random& rnd = eng::world().random();
  for (int t = 0; t < kAutosetTries && self.toyOn == 0; ++t) {
    self.randoToyID = static_cast<int>(rnd.real(1, rows));
    // Truncation gives 1 to rows - 1: with 4 rows, 3.7 becomes row 3. Only a draw of exactly 4
    // would pass the end, and it is pulled back to 3.
    if (self.randoToyID >= rows) self.randoToyID = rows - 1;
    const int toy = static_cast<int>(global.invToys.whole(self.randoToyID, TOY_ID));
    // A toy in use is skipped, and the chosen one is marked at once, so no two spots filled in one
    // pass get the same toy. If no try finds a free toy, the spot stays empty.
    if (toy <= 0 || toys.num(toy, TOY_IN_USE) != 0) continue;
    toys.set(toy, TOY_IN_USE, 1);
    self.toyID = toy;
    scp_log("toyID: " + std::to_string(toy));
    self.toyOn = 1;
    scp_reset_spot_toy(self);
  }
}

void scp_autoset() {
  // The list drawn from is the one the inventory showed; rebuild it in case it is stale.
  scp_reset_inv_toys();
  const auto spots = garden_spots();
  // Spots fill one after another, each seeing the toys taken before it; the saves wait until all
  // are done.
  for (int i = 0; i < kSpotCount; ++i)
    if (spots[i] && reachable(i)) scp_autoset_spot(*spots[i]);
  scp_data_save("toyData");
  scp_data_save("objectSpots");
  scp_ads_banner_remove();
  global.menuArea = "None";
  global.menuTier = 0;
  scp_log("Place Down Item");
  scp_destroy_t2Menus();
  for (obj_bird_spot* s : garden_spots())
    if (s && s->birdOn == 1) s->on_user(kFlyAway);
  scp_ad_menu_y_GARDEN();
}

// ---- the whistle ----

bool scp_whistle_checks() {
  // The first failed check shows its message and ends the call, so the player sees one reason at a
  // time.
  if (global.itemMisc.num(MISC_WHISTLE, MISC_QUANTITY) <= 0) {
    scp_display_message("You don't have any whistles right now. You can buy whistles in the Misc tab of the Shop.");
    return false;
  }
  // An expanded garden needs seed on both sides: right 2 and left 0 fails there, but passes in a
  // garden that is not expanded.
  const bool seeded = global.seedLevelRight > 0 && (global.gardenExpand != 1 || global.seedLevelLeft > 0);
  if (!seeded) {
    scp_display_message("Place seed down before using whistle.");
    return false;
  }
  // A whistle with nowhere for a bird to land would leave the garden paused.
  const auto spots = garden_spots();
  bool toy = false;
  for (int i = 0; i < kSpotCount; ++i) toy = toy || (spots[i] && reachable(i) && spots[i]->toyOn == 1);
  if (!toy) {
    scp_display_message("Please note that no birds will visit if there aren't any toys in the garden.");
    return false;
  }
  return true;
}

void scp_whistle_activate() {
  scp_snd_whistle();
  destroy_named("obj_main_menu");
  scp_ads_banner_remove();
  global.menuArea = "None";
  global.menuTier = 0;
  // Set before the spots are called; a whistled bird's landing, or a pick that finds no bird,
  // lifts it again.
  global.gameIsPaused = 1;
  bool called = false;
  for (obj_bird_spot* s : garden_spots()) {
    if (!s) continue;
    if (s->birdID > 0) {
      if (global.tutorialOn == 1) s->birdID = kTutorialBird;
      // The mail must come before the whistle event, because the departure sets birdID to 0. In
      // the tutorial the mail is from bird 1, whichever bird was seated.
      garden_tick_hooks().birds_add_mail(*s, s->birdID);
    }
    if (s->toyOn == 1) {
      // Reaches scp_bird_whistle through the spots' whistle hook. Spots without a toy are left
      // out, as a bird would have nothing to land on.
      s->on_user(kWhistle);
      called = true;
    }
  }
  // No spot to call a bird to: nothing would land to lift the pause.
  if (!called) global.gameIsPaused = 0;
  auto& misc = global.itemMisc;
  // Held at 0, since the tutorial's path comes here without scp_whistle_checks.
  misc.set(MISC_WHISTLE, MISC_QUANTITY, std::max(0.0, misc.num(MISC_WHISTLE, MISC_QUANTITY) - 1));
  global.whistleTime = static_cast<double>(eng::world().clock().epoch_minute());
  scp_data_save("whistle");
  destroy_named("obj_basic_prompt");
  scp_data_save("miscData");
}

namespace {

void whistle_release(eng::Instance&) {
  if (global.gameIsPaused != 0 || global.buttonsPause != 0 || instance_exists("obj_alert_message")) return;
  if (global.tutorialOn != 0) {
    if (global.tutorialStage != kTutorialWhistleStage) return;
    scp_snd_btn_click();
    // Advanced before the whistle is used, so that the landing finds stage 22. The tutorial skips
    // both the checks and the prompt.
    global.tutorialStage = kTutorialWhistleStage + 1;
    scp_whistle_activate();
    scp_ad_menu_y_GARDEN();
    return;
  }
  scp_snd_btn_click();
  if (!scp_whistle_checks()) return;
  // Nothing is used up yet: the whistle is spent only by the prompt's "yes", through the answer
  // registered under this same name.
  scp_basic_prompt("Whistle");
  scp_ad_menu_y_GARDEN();
}

}  // namespace

void install_garden_actions() {
  InventoryHooks& inv = inventory_hooks();
  inv.set_spot_states = [](const std::string& state, bool right_only) { scp_set_spot_states(state, right_only); };
  inv.remove_toy = [] { scp_remove_toy(); };
  navigation_hooks().spots_state_none = [] { scp_set_spot_states("None", false); };
  scp_prompt_register_answer("Autoset", [](obj_basic_prompt_yes&) { scp_autoset(); });
  scp_prompt_register_answer("Whistle", [](obj_basic_prompt_yes&) { scp_whistle_activate(); });
  ScreenRegistration r;
  r.menu = scp_menu_slot<obj_btn_whistle>("obj_btn_whistle", MenuOffset{100, 215}, MenuOffset{77, 360});
  r.menu_button.release = whistle_release;
  // Reads the quantity at each call, so the count follows purchases and uses.
  r.menu_button.count = [] { return static_cast<int>(global.itemMisc.whole(MISC_WHISTLE, MISC_QUANTITY)); };
  scp_register(std::move(r));
}

}  // namespace game
