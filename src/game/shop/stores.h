#pragma once
// The seed shop and the recolor and set store: small paged stores of four
// slots a page, each with its own buy dialog. No control in play opens the
// seed shop; the recolor store opens through the main shop's shortcut fades
// (whose buttons no screen places) or over Zoey's screen. The debugging rooms
// "rm_seed_shop" and "rm_recolor_store" (--room NAME) and the tests open both.
#include <string>

#include "engine/instance.h"
#include "game/frame/button.h"

namespace eng {
class World;
}

namespace game {

inline constexpr int kStoreDepth = -400;

// Buys one recolor-store item: the toy (tab 0) or hat (tab 2) of catalogue id
// `id`. A toy already owned is not sold again; a price that is not a number
// is never sold. True when bought (saved, lists rebuilt, paid).
bool scp_recolor_buy_id(int tab, int id);
// The same for list row `row` of the open tab's list.
bool scp_recolor_buy(int tab, int row);

// Where a page's slot k (0..3) rests, from the store's centre.
struct StoreSlotPlace {
  double dx, dy;
};

// A store of four slots a page over one list, paged by arrows and by a swipe:
// a press anywhere but on the menu button takes hold of the slots, which
// follow the pointer when the list has more than one page; released more than
// 20 from their places they glide on and the page turns, else they spring back.
class obj_store_pages : public eng::Instance {
  OBJECT_TYPE(obj_store_pages, eng::Instance)
 public:
  int page = 1, pages = 0;
  int drawPageNumber = 0;  // the page label
  double slide = 0;        // the slots' offset from their places (swipe)
  int grab = 0;            // 1 while a press holds the slots
  double grabOffset = 0;   // slide minus pointer x at the press
  int pressedOpen = 0;     // the last press began while the list was open

  virtual int list_height() const = 0;
  // The menu area in which the list, its swipe and its taps act.
  virtual bool list_open() const = 0;
  virtual bool arrows_need_list_open() const { return true; }
  virtual double row_dy(int upper) const = 0;

  void set_pages();
  void turn(int by);  // wraps; the slots come back to rest
  // The centre of slot k (0..3) of the page `which` (-1 previous, 0 current, 1 next).
  void slot_place(int k, double& sx, double& sy, int which = 0) const;
  // The list row shown by slot k of page `which`, 0 when empty.
  int slot_row(int k, int which = 0) const;
  int slot_at(double px, double py) const;  // the list row under the point, or 0
  bool neighbours_shown() const;
  bool at_rest() const;
  bool arrows_shown() const { return list_height() >= 6; }
  double arrow_dx() const;
  int arrow_at(double px, double py) const;  // -1 left, 1 right, 0 none

  void on_step() override;
  void on_global_left_press() override;
  void on_global_left_release() override;
  virtual void slot_tapped(int row) = 0;
  virtual void draw_slot(eng::Canvas& c, int row, double sx, double sy) = 0;
  void draw_band(eng::Canvas& c, const std::string& banner, double banner_dy);
  void draw_slots(eng::Canvas& c);
};

class obj_shop_misc : public obj_store_pages {
  OBJECT_TYPE(obj_shop_misc, obj_store_pages)
 public:
  int list_height() const override;
  bool list_open() const override;
  double row_dy(int upper) const override { return upper ? -100 : 110; }
  void on_create() override;
  void on_destroy() override;
  void slot_tapped(int row) override;
  void draw_slot(eng::Canvas& c, int row, double sx, double sy) override;
  void on_draw(eng::Canvas& c) override;
};

class obj_shop_recolors : public obj_store_pages {
  OBJECT_TYPE(obj_shop_recolors, obj_store_pages)
 public:
  int tab = 1;       // 0 Toys, 1 Sets, 2 Hats
  int pressedTab = -1;
  int list_height() const override;
  bool list_open() const override;
  bool arrows_need_list_open() const override { return false; }
  double row_dy(int upper) const override { return upper ? -60 : 140; }
  void on_create() override;
  void on_destroy() override;
  // Selects a tab: page 1, its slots, arrows and label (Sets: the set buttons).
  void choose_tab(int t);
  double tab_dx(int t) const;
  int tab_at(double px, double py) const;
  void on_global_left_press() override;
  void on_global_left_release() override;
  void slot_tapped(int row) override;
  void draw_slot(eng::Canvas& c, int row, double sx, double sy) override;
  void on_draw(eng::Canvas& c) override;
};

// The main shop's two shortcut buttons to the recolor store (no screen places them).
class obj_shop_btn_recolors : public obj_generic_btn {
  OBJECT_TYPE(obj_shop_btn_recolors, obj_generic_btn)
 public:
  virtual const char* fade_id() const { return "NPC Zoey Shop Shortcut Recolors"; }
  void on_create() override;
  void on_left_release() override;
};
class obj_shop_btn_sets : public obj_shop_btn_recolors {
  OBJECT_TYPE(obj_shop_btn_sets, obj_shop_btn_recolors)
 public:
  const char* fade_id() const override { return "NPC Zoey Shop Shortcut Sets"; }
  void on_create() override;
};

// The seed menu's shortcut to the seed shop (no screen places it).
class obj_btn_seed_vorav : public obj_generic_btn {
  OBJECT_TYPE(obj_btn_seed_vorav, obj_generic_btn)
 public:
  void on_create() override;
  void on_left_release() override;
};

void install_stores();
void register_store_rooms(eng::World& w);

}  // namespace game
