#pragma once
// The main shop: a screen over the garden (menu tier 2) with four tabs (Toys,
// Treats, Hats, Misc), two page arrows, a page label and the paged item slots
// of the open tab. A tap on a slot opens the buy dialog.
#include <string>
#include <vector>

#include "engine/value.h"

#include "engine/instance.h"
#include "game/frame/button.h"
#include "game/frame/paging.h"

namespace game {

inline constexpr int kShopDepth = -1000;

// The shop screen, at the screen centre.
class obj_shop : public eng::Instance {
  OBJECT_TYPE(obj_shop, eng::Instance)

  int displayGlobalPage = 1;  // what the page label shows
  int displayItemHeight = 0;
  int drawPageNumber = 1;     // 1 shows the page label

  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;

  // Copies the page and page count into the label values.
  void copy_page_label();
};

// The shop's title banner above the panel.
class obj_shop_title : public eng::Instance {
  OBJECT_TYPE(obj_shop_title, eng::Instance)
  void on_create() override;
};

// A tab button; the kind is 0 Toys, 1 Treats, 2 Hats, 3 Misc.
class obj_shop_btn_tab : public obj_tab_btn {
  OBJECT_TYPE(obj_shop_btn_tab, obj_tab_btn)
  void on_left_release() override;
  bool is_open() const override;
};
PW_ITEM_TABS(obj_shop_btn_tab, obj_shop_btn_toys, obj_shop_btn_gifts, obj_shop_btn_hats, obj_shop_btn_misc)

// The page arrows: left turns to the previous page, right to the next.
PW_PAGE_ARROWS(obj_shop_page_arrow, obj_shop_btn_larrow, obj_shop_btn_rarrow)

// One item slot of the open tab.
// itemNo is the item id shown.
class obj_shop_item : public obj_page_slot {
  OBJECT_TYPE(obj_shop_item, obj_page_slot)

  std::string itemName = "NA";
  eng::Value itemCost = 0;
  std::string itemSprite = "spr_item_placeholder";
  int itemOwned = 0;
  std::string itemDescription = "NA";
  int itemShiny = 0;  // 1: priced in shiny feathers
  int itemQuantity = 0;
  int itemID = 0;
  std::string itemSpriteBack, itemSpriteFront;    // toys
  std::string itemHatSprBack, itemHatSprFront;    // hats
  std::string itemHatPlace;                        // how the hat is worn: "Head", "Eyes" or "Neck"
  int itemNew = 0;
  int dollHat = 0;
  eng::Colour dollHatColor = 0;

  void on_global_left_press() override;
  void on_left_release() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  double list_x() const override;

  // Loads the slot from the catalogue row of item `id` of tab `kind`.
  void load(int kind, int id);
};

// The open tab (0 Toys, 1 Treats, 2 Hats, 3 Misc), by the tab flags.
int shop_open_tab();
// Selects a tab: its flag 1 and the others 0.
void shop_select_tab(int tab);
// Height of the list of a tab.
int shop_list_height(int tab);
// Item id at row `row` of the list of a tab (0 at or beyond its height).
int shop_list_id(int tab, int row);

// The list rows the twelve slots show for page p of P pages at n a page, in
// creation order: the current page, then the next (phones) or out-of-reach
// slots (desktop), then the previous page.
std::vector<int> shop_slot_rows(int page, int pages, bool desktop);

// Where those twelve slots stand, in the same order, for a list centred on x
// with its upper and lower rows at y `up` and `down`: on desktop the eight
// slots of the page and four far off to the left; on phones the page, the
// next one to its right and the previous one to its left.
struct SlotPlace {
  double x, y;
};
std::vector<SlotPlace> shop_slot_places(double x, double up, double down, bool desktop);

// Creates and loads the twelve slots of the current page.
void scp_shop_fill_items();
// Turns to the next or previous page (wrapping) and refills.
void scp_shop_next_page();
void scp_shop_prev_page();
// The arrows' turns while a dialog is over the shop: they do nothing.
void scp_shop_next_page_desc();
void scp_shop_prev_page_desc();

// Registers the shop's fade rows and screen factory.
void scp_shop_register();

}  // namespace game
