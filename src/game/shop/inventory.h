#pragma once
// The inventory: what the player holds, in four tabs (Toys, Treats, Hats,
// Misc), paged 4 a page on phones and 8 on desktop. A tap on a toy, treat or
// hat slot hands the item to the garden: it writes the pending id
// (tempToyID, tempGiftID, tempHatID), puts the spots into the matching mode
// and closes; the next tap on a spot completes it.
#include <string>

#include "engine/instance.h"
#include "game/frame/button.h"
#include "game/frame/paging.h"
#include "game/hook.h"

namespace game {

inline constexpr int kInvDepth = -1000;

// The inventory's lists, rebuilt in full from the catalogues.
void scp_reset_inv_toys();     // toys owned
void scp_reset_inv_gifts();    // treats held
void scp_reset_inv_hats();     // hats held
void scp_reset_sticker_inv();  // stickers owned
void scp_reset_inv_misc();     // the Misc tab: the seeds and the whistle, counts 0 included

// Page count of a list of height `height` (row 0 included) at `per_page` a page:
// the items rounded up to whole pages, 0 for an empty list.
int scp_inv_page_count(int height, int per_page);
// Items a page (4 phones, 8 desktop) and the list height from which the arrows show (6, 10).
int inv_page_size();
int inv_arrow_threshold();

// The open tab: 0 Toys, 1 Treats, 2 Hats, 3 Misc.
int inv_open_tab();
// Height of a tab's list.
int inv_list_height(int tab);

class obj_inv : public eng::Instance {
  OBJECT_TYPE(obj_inv, eng::Instance)
  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

// A tab button; the kind is 0 Toys, 1 Treats, 2 Hats, 3 Misc.
class obj_inv_btn_tab : public obj_tab_btn {
  OBJECT_TYPE(obj_inv_btn_tab, obj_tab_btn)
  obj_inv_btn_tab() { arrowDy = 28; }
  void on_left_release() override;
  bool is_open() const override;
};
PW_ITEM_TABS(obj_inv_btn_tab, obj_inv_btn_toys, obj_inv_btn_gifts, obj_inv_btn_hats, obj_inv_btn_misc)

// The page arrows: left turns to the previous page, right to the next.
PW_PAGE_ARROWS(obj_inv_page_arrow, obj_inv_btn_larrow, obj_inv_btn_rarrow)

// A labelled button below the panel; `act` runs on a release it accepts.
class obj_inv_btn_extra : public obj_generic_btn {
  OBJECT_TYPE(obj_inv_btn_extra, obj_generic_btn)
  void on_create() override;
};
class obj_inv_btn_resell : public obj_inv_btn_extra {
  OBJECT_TYPE(obj_inv_btn_resell, obj_inv_btn_extra)
  int ready = 1;
  void on_create() override;
  void on_left_release() override;
};
class obj_inv_btn_codes : public obj_inv_btn_extra {
  OBJECT_TYPE(obj_inv_btn_codes, obj_inv_btn_extra)
  void on_create() override;
  void on_left_release() override;
};
class obj_inv_btn_dom : public obj_inv_btn_extra {
  OBJECT_TYPE(obj_inv_btn_dom, obj_inv_btn_extra)
  void on_create() override;
  void on_left_release() override;
};
class obj_inv_btn_remove_toys : public obj_inv_btn_extra {
  OBJECT_TYPE(obj_inv_btn_remove_toys, obj_inv_btn_extra)
  void on_create() override;
  void on_left_release() override;
};
class obj_inv_btn_autoset_toys : public obj_inv_btn_extra {
  OBJECT_TYPE(obj_inv_btn_autoset_toys, obj_inv_btn_extra)
  void on_create() override;
  void on_left_release() override;
};

// One item slot.
// itemNo is the row of the tab's list (Misc: the misc id).
class obj_inv_item : public obj_page_slot {
  OBJECT_TYPE(obj_inv_item, obj_page_slot)
  std::string itemName;
  std::string itemSprite, itemSpriteBack, itemSpriteFront, itemHatSprBack, itemHatSprFront, itemType;
  int itemQuantity = 0;
  int itemID = 0;  // the catalogue id
  int dollHat = 0;
  eng::Colour dollHatColor = 0;

  void on_global_left_press() override;
  void on_left_release() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  double list_x() const override;

  void load(int kind, int row);
  // During the tutorial: whether this tap is the one the stage waits for.
  bool tutorial_tap_wanted() const;
  // Whether its toy stands in the garden now (read from the catalogue).
  bool toy_in_use() const;
};

// Creates and loads the twelve slots of the current page (the caller removed the old ones).
void scp_inv_fill_items();
void scp_inv_next_page();
void scp_inv_prev_page();
// Selects a tab, refills at page 1 and shows the arrows by the threshold.
void scp_inv_show_tab(int tab);
// The remove and autoset buttons (Toys tab), and the sell button (Treats and Hats).
void scp_autoset_create_btns();
void scp_autoset_destroy_btns();
void scp_sellitems_create_btns();
void scp_sellitems_destroy_btns();

// Opens the inventory from a garden bird's treat or hat button on that tab
// (1 Treats, 2 Hats): the Toys tab's extra buttons stay and no sell button shows.
void scp_inv_open_from_garden(int tab);

// What the inventory asks of the garden above it.
struct InventoryHooks {
  // Every spot's State becomes `state`; with `right_only`, only the five right
  // spots take it and the six left spots "None".
  Hook<void(const std::string& state, bool right_only)> set_spot_states{"set_spot_states"};
  Hook<void()> remove_toy{"remove_toy"};  // the remove mode
};
InventoryHooks& inventory_hooks();

// The tutorial stages an inventory tap advances, kept for the tutorial to drive:
// it may answer whether an item tap at its stage is the one it asked for.
struct InventoryTutorial {
  // The item a stage's tap must name (0: any item of the tab).
  Hook<int(int stage)> wanted_item{"tutorial wanted_item"};
};
InventoryTutorial& inventory_tutorial();

// Registers the screen, its back steps and fades.
void install_inventory();

}  // namespace game
