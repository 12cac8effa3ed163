#pragma once
// The seed menu of a feeder: a tap on a feeder opens it on the seed kind in
// that feeder; its pages show the seed kinds, and the place-seed button puts
// the shown kind down (asking first while seed is left). Putting seed down
// books the side's visits and, for the right feeder, replaces the seed reminders.
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/instance.h"
#include "game/frame/button.h"

namespace game {

class obj_food;

// Rebuilds `invSeeds`: row 0 a placeholder, then every misc item of type
// "Seed" in id order, a copy of its misc columns 0 to 8.
void scp_reset_seeds();

// The tap on a feeder: opens its seed menu when nothing else is open.
void scp_food_tap(obj_food& feeder);

// The pictures the seed menu shows first, for the layout: the panel, the
// picture's box, the bags of the kinds in the feeders, the title, meter, banner and buttons.
std::vector<std::string> seed_menu_pictures(bool desktop);

// The seed menu of one feeder.
class obj_fill_food : public eng::Instance {
  OBJECT_TYPE(obj_fill_food, eng::Instance)

  std::string foodSide = "Right";
  int page = 1;  // the seed kind shown, 1 .. invSeedsHeight - 1
  std::string seedName, seedSprite, seedDescription;
  int seedQuantity = 0;
  int seedID = 1;

  void on_create() override;
  void on_draw(eng::Canvas& c) override;
  void on_left_release() override;
  void on_destroy() override;

  // Loads the fields of page `p` from the seed list.
  void load_page(int p);
  // The number of seed kinds listed.
  int kinds() const;
};

// The page arrows of the seed menu.
class obj_fill_food_btn_larrow : public obj_generic_btn {
  OBJECT_TYPE(obj_fill_food_btn_larrow, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_fill_food_btn_rarrow : public obj_generic_btn {
  OBJECT_TYPE(obj_fill_food_btn_rarrow, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};

// The place-seed button under the menu.
class obj_btn_fill_food : public obj_generic_btn {
  OBJECT_TYPE(obj_btn_fill_food, obj_generic_btn)

  int page = 1;
  std::string foodSide = "Right";

  void on_create() override;
  void on_alarm(int n) override;
  void on_left_release() override;
};

// Puts the open menu's shown seed into the feeder of `side` ("Right" or
// "Left"): books the side's visits, fills the feeder, uses one seed (kind 1
// is free), closes the menu and saves the misc items. Does nothing without
// an open seed menu.
void scp_set_seed(const std::string& side);

// Draws the seed meter for `level` 0..5 beside the menu's picture.
void scp_seed_draw_bar(const obj_fill_food& menu, eng::Canvas& c, int level);
// Where the seed meter stands in the menu.
struct SeedMeterBox {
  double l, t, r, b;
};
SeedMeterBox scp_seed_meter_box(const obj_fill_food& menu);

// One local reminder that the seed has run out.
struct SeedReminder {
  eng::DateTime when;
  std::string title, text;
  std::string data = "Seed Notif";
};
// The eight reminders for seed of `kind` put down at `now`.
std::vector<SeedReminder> seed_reminders(int kind, const eng::DateTime& now);
// Replaces the pending seed reminders (while the option to send them is on).
void scp_notif_seed(int kind);
// The reminders pending now. The desktop has no notification service, so
// they are kept here and delivered by none.
const std::vector<SeedReminder>& pending_seed_reminders();

// Sets the feeder tap and the "Refill Seeds" answer.
void install_seed_menu();

}  // namespace game
