#pragma once
// The seed shop and the recolor and set store: small paged stores of four
// slots a page. No control of the game opens either; the debugging rooms
// "rm_seed_shop" and "rm_recolor_store" (--room NAME) and the tests do.
#include <string>

#include "engine/instance.h"

namespace eng {
class World;
}

namespace game {

// Buys one store item: the recolor store's toy or hat (list row `row` of the
// open tab's list). A toy already owned is not sold again. True when bought.
bool scp_recolor_buy(int tab, int row);

// A store of four slots a page over one list.
class obj_store_pages : public eng::Instance {
  OBJECT_TYPE(obj_store_pages, eng::Instance)
 public:
  int page = 1, pages = 0;
  virtual int list_height() const = 0;
  void set_pages();
  void turn(int by);
  // The slot centre of place k (0..3) on the current page.
  void slot_place(int k, double& sx, double& sy) const;
  int slot_at(double px, double py) const;  // the list row under the point, or 0
  void on_global_left_release() override;
  virtual void slot_tapped(int row) = 0;
  virtual void draw_slot(eng::Canvas& c, int row, double sx, double sy) = 0;
  void draw_pages(eng::Canvas& c, const std::string& title);
};

class obj_shop_misc : public obj_store_pages {
  OBJECT_TYPE(obj_shop_misc, obj_store_pages)
 public:
  int list_height() const override;
  void on_create() override;
  void slot_tapped(int row) override;
  void draw_slot(eng::Canvas& c, int row, double sx, double sy) override;
  void on_draw(eng::Canvas& c) override { draw_pages(c, "Seed Shop"); }
};

class obj_recolors_shop : public obj_store_pages {
  OBJECT_TYPE(obj_recolors_shop, obj_store_pages)
 public:
  int tab = 1;  // 0 Toys, 1 Sets, 2 Hats
  int list_height() const override;
  void on_create() override;
  void on_destroy() override;
  void choose_tab(int t);
  void on_global_left_release() override;
  void slot_tapped(int row) override;
  void draw_slot(eng::Canvas& c, int row, double sx, double sy) override;
  void on_draw(eng::Canvas& c) override;
};

void install_stores();
void register_store_rooms(eng::World& w);

}  // namespace game
