#pragma once
// Two scrolling lists over a bird's profile page (menu tier 4): the treats
// list (every treat of the shop, marked where the bird has received it) and
// the quotes list (one card per talk line of the bird, its text once the
// player has read it in the garden, else "? ? ?"). Both count under the list:
// received or read, " / ", and the total. They change nothing and save nothing.
#include <string>

#include "game/frame/scroll_list.h"

namespace game {

class obj_birds_quotes : public obj_scroll_holder {
  OBJECT_TYPE(obj_birds_quotes, obj_scroll_holder)

  int birdID = 0;
  int thisWidth = 0;  // cards: the bird's current talk lines
  int quotesOwned = 0, quotesTotal = 0;
  std::string displayTotal = "0 / 0";
  double counterX = 0, counterY = 0;

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;
};

class obj_birds_quotes_item : public obj_scroll_item {
  OBJECT_TYPE(obj_birds_quotes_item, obj_scroll_item)

  int quoteNo = 0;
  std::string quoteDesc = "???";
  std::string birdSprite = "spr_item_placeholder";

  void draw_item(eng::Canvas& c, double x, double y) override;
};

class obj_birds_treats : public obj_scroll_holder {
  OBJECT_TYPE(obj_birds_treats, obj_scroll_holder)

  int birdID = 0;
  int giftsOwned = 0, giftsTotal = 0;
  std::string displayTotal = "0 / 0";
  double counterX = 0, counterY = 0;

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;
};

class obj_birds_treats_item : public obj_scroll_item {
  OBJECT_TYPE(obj_birds_treats_item, obj_scroll_item)

  std::string giftName = "NA";
  std::string giftSprite = "spr_item_placeholder";
  int giftBirdOwned = 0;

  void draw_item(eng::Canvas& c, double x, double y) override;
};

// The banners above the two lists.
class obj_birds_quotes_banner : public eng::Instance {
  OBJECT_TYPE(obj_birds_quotes_banner, eng::Instance)
  void on_create() override;
};
class obj_birds_treats_banner : public eng::Instance {
  OBJECT_TYPE(obj_birds_treats_banner, eng::Instance)
  void on_create() override;
};

}  // namespace game
