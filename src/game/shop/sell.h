#pragma once
// The sell screen: one scrolling list of every treat and hat held, each with
// its sell price; a row asks to sell one unit, and yes pays it in normal
// feathers and rebuilds the list.
#include <string>

#include "engine/instance.h"
#include "game/frame/button.h"
#include "game/frame/scroll_list.h"

namespace game {

// What one row offers: a treat ("Gifts") or a hat ("Hats").
struct SellOffer {
  std::string sellSection = "Gifts";
  std::string name, sprite, spriteBack, spriteFront;
  int quantity = 0;
  int id = 0;
  double price = 0;  // whole feathers
};

// The sell price of an offer in whole feathers (a fraction is dropped).
double sell_price(const std::string& section, int id);

class obj_sell : public obj_scroll_holder {
  OBJECT_TYPE(obj_sell, obj_scroll_holder)
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
};

class obj_sell_item : public obj_scroll_item {
  OBJECT_TYPE(obj_sell_item, obj_scroll_item)
  SellOffer offer;
  void on_create() override;
  void on_left_release() override;
  void draw_item(eng::Canvas& c, double x, double y) override;
};

class obj_sell_confirm : public eng::Instance {
  OBJECT_TYPE(obj_sell_confirm, eng::Instance)
  SellOffer offer;
  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

class obj_sell_confirm_yes : public obj_generic_btn {
  OBJECT_TYPE(obj_sell_confirm_yes, obj_generic_btn)
  SellOffer offer;
  void on_create() override;
  void on_left_release() override;
};

class obj_sell_confirm_no : public obj_generic_btn {
  OBJECT_TYPE(obj_sell_confirm_no, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};

// Opens the confirm dialog for an offer.
void scp_sell_confirm(const SellOffer& offer);
// The sale of one unit. False when refused: none left, or the wallet is full.
bool scp_sell_one(const SellOffer& offer);

// Registers the fades that open the screen.
void install_sell();

}  // namespace game
