#pragma once
// Two scrolling lists over a bird's profile page (menu tier 4): the treats
// list (every treat of the shop, marked where the bird has received it) and
// the quotes list (one card per talk line of the bird, its text once the
// player has read it in the garden, else "? ? ?"). Both count under the list:
// received or read, " / ", and the total. They change nothing and save nothing.
#include <cstdint>
#include <string>

#include "game/frame/scroll_list.h"

namespace game {

// What the two lists share: the bird they list for, and the count under the
// list with its place.
class obj_birds_tally : public obj_scroll_holder {
  OBJECT_TYPE(obj_birds_tally, obj_scroll_holder)

  int birdID = 0;
  std::string displayTotal = "0 / 0";
  double counterX = 0, counterY = 0;
  uint64_t banner = 0;  // the banner above the list, which goes with it

  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;

 protected:
  // The list's start: the menu area `area`, the list window, the counter's
  // place below it and the bird of the profile page.
  void open_list(const char* area);
  // Lays out `count` cards of kind Item, two a row on desktop and one on
  // phones, the first row at `top` and one each `step`; a last row's missing
  // card is made but hidden. `fill(card, i)` fills shown card i (from 0) and
  // answers whether it counts as had. Then the list's range ends `tail` past
  // the rows, and the counter reads "had / count". Returns how many are had.
  template <class Item, class Fill>
  int lay_cards(int count, double top, double step, double tail, Fill fill);
};

class obj_birds_quotes : public obj_birds_tally {
  OBJECT_TYPE(obj_birds_quotes, obj_birds_tally)

  int thisWidth = 0;  // cards: the bird's current talk lines
  int quotesOwned = 0, quotesTotal = 0;

  void on_create() override;
};

class obj_birds_quotes_item : public obj_scroll_item {
  OBJECT_TYPE(obj_birds_quotes_item, obj_scroll_item)

  int quoteNo = 0;
  std::string quoteDesc = "???";
  std::string birdSprite = "spr_item_placeholder";

  void draw_item(eng::Canvas& c, double x, double y) override;
};

class obj_birds_treats : public obj_birds_tally {
  OBJECT_TYPE(obj_birds_treats, obj_birds_tally)

  int giftsOwned = 0, giftsTotal = 0;

  void on_create() override;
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
