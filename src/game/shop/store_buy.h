#pragma once
// The buy dialogs of the seed shop (`obj_misc_buy`, a bundle of three) and of
// the recolor store (`obj_recolors_buy`, one toy or one hat): the item's
// picture, name, price and description with yes and no; yes pays and grants,
// then the dialog thanks the player and offers an accept button.
#include <string>

#include "engine/instance.h"
#include "game/frame/button.h"

namespace game {

// What a buy dialog and its yes button hold of the tapped slot.
struct StoreItem {
  int kind = 3;  // 0 toy, 2 hat, 3 misc
  int itemNo = 0;
  std::string itemName = "NA";
  std::string itemCost = "0";
  std::string itemSprite;
  int itemOwned = 0;
  std::string itemDescription;
  int itemShiny = 0;
  int itemQuantity = 0;
  int itemID = 0;
  std::string spriteBack, spriteFront;  // toys and hats
};

class obj_store_buy : public eng::Instance {
  OBJECT_TYPE(obj_store_buy, eng::Instance)
 public:
  StoreItem item;
  int boughtItem = 0;  // 1 after a purchase: the thank-you look

  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
  // The dialog's frame (asking) or its small notice (thanked).
  bool hit(double px, double py) const override;
  // Puts the accept button in place of yes and no.
  void show_bought();
  virtual void make_answers();
  virtual void make_accept() = 0;
};

class obj_misc_buy : public obj_store_buy {
  OBJECT_TYPE(obj_misc_buy, obj_store_buy)
 public:
  void on_create() override;
  void on_destroy() override;
  void on_left_release() override;  // the description in an alert
  void make_answers() override;
  void make_accept() override;
};

class obj_recolors_buy : public obj_store_buy {
  OBJECT_TYPE(obj_recolors_buy, obj_store_buy)
 public:
  void on_create() override;
  void on_destroy() override;
  void make_answers() override;
  void make_accept() override;
};

// The answers: each ignores releases for its first 5 frames, so the tap that
// made it never presses it.
class obj_store_answer : public obj_generic_btn {
  OBJECT_TYPE(obj_store_answer, obj_generic_btn)
 public:
  int waitOneMoment = 1;
  void on_create() override;
  void on_alarm(int n) override;
  void on_left_release() override;
  virtual void answer() = 0;
};

class obj_misc_buy_yes : public obj_store_answer {
  OBJECT_TYPE(obj_misc_buy_yes, obj_store_answer)
 public:
  StoreItem item;
  void on_create() override;
  void answer() override;
};
class obj_misc_buy_no : public obj_store_answer {
  OBJECT_TYPE(obj_misc_buy_no, obj_store_answer)
  void on_create() override;
  void answer() override;
};
class obj_misc_buy_accept : public obj_store_answer {
  OBJECT_TYPE(obj_misc_buy_accept, obj_store_answer)
  void on_create() override;
  void answer() override;
};

class obj_recolors_buy_yes : public obj_store_answer {
  OBJECT_TYPE(obj_recolors_buy_yes, obj_store_answer)
 public:
  StoreItem item;
  void on_create() override;
  void answer() override;
};
class obj_recolors_buy_no : public obj_store_answer {
  OBJECT_TYPE(obj_recolors_buy_no, obj_store_answer)
  void on_create() override;
  void answer() override;
};
class obj_recolors_buy_accept : public obj_store_answer {
  OBJECT_TYPE(obj_recolors_buy_accept, obj_store_answer)
  void on_create() override;
  void answer() override;
};

// Opens a dialog over the store at (x, y) for the item, and hands the item to its yes button.
obj_misc_buy& scp_misc_open_buy(const StoreItem& item, double x, double y, int depth);
obj_recolors_buy& scp_recolors_open_buy(const StoreItem& item, double x, double y, int depth);

// The item of seed-shop list row `row`, and of recolor-store list row `row` of tab 0 or 2.
StoreItem misc_store_item(int row);
StoreItem recolor_store_item(int tab, int row);

}  // namespace game
