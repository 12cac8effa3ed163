#pragma once
// The garden styles menu (menu tier 2, "Main Customize Menu"): a paged store
// of the garden styles. Each slot shows a style's thumbnail and name, its
// price and lock while locked, and a mark on the style in use. A locked style
// opens the buy dialog, an owned one not in use the use dialog (tier 3).
// Phones add the expansion button and a shortcut to the shiny-feather shop;
// desktop adds the border switch.
#include <string>

#include "engine/instance.h"
#include "game/frame/button.h"
#include "game/frame/paging.h"
#include "game/shop/garden_styles.h"

namespace game {

inline constexpr int kGardenMenuDepth = -1000;
inline constexpr double kExpansionCost = 200;

class obj_garden : public eng::Instance {
  OBJECT_TYPE(obj_garden, eng::Instance)
  int desktopMode = 1;
  int drawPageNumber = 0;
  double bandW = 0, bandH = 570;
  void on_create() override;
  void on_destroy() override;
  void on_global_left_press() override;
  void on_global_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

// The style fields a slot, a dialog and its yes button carry.
struct GardenStyleFields {
  std::string gardenName;
  int gardenUnlocked = 0, gardenInUse = 0, gardenPrice = 0;
  std::string gardenThumb;
  std::string gardenDesc;
  int gardenID = 0, gardenAvailable = 0, gardenShiny = 0;
  void copy_from_row(int row);
};

class obj_garden_item : public eng::Instance, public GardenStyleFields {
  OBJECT_TYPE(obj_garden_item, eng::Instance)
  int itemNo = 0;        // entry number, then the style id shown (0: empty)
  std::string itemPos;   // "TopLeft", "TopRight", "BotLeft", "BotRight"
  int grab = 0;
  double xx = 0;
  double offsetDraw = 420;
  void on_step() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
  bool hit(double px, double py) const override;
  void named_fields(eng::NamedFields& out) const override;
};

// The page arrows; on phones they stand near the screen's edges at half
// size, so they stay whole.
PW_PAGE_ARROWS(obj_garden_arrow, obj_garden_btn_larrow, obj_garden_btn_rarrow)

// The menu's title banner.
class obj_garden_ban : public eng::Instance {
  OBJECT_TYPE(obj_garden_ban, eng::Instance)
  void on_create() override;
};

// The buy and use dialogs (tier 3).
class obj_garden_buy : public eng::Instance, public GardenStyleFields {
  OBJECT_TYPE(obj_garden_buy, eng::Instance)
  std::string itemPos;
  uint64_t closeButton = 0;  // its own close button (the screen keeps its own)
  void on_create() override;
  void on_destroy() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};
class obj_garden_use : public eng::Instance, public GardenStyleFields {
  OBJECT_TYPE(obj_garden_use, eng::Instance)
  std::string itemPos;
  uint64_t closeButton = 0;
  void on_create() override;
  void on_destroy() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

class obj_garden_buy_yes : public obj_generic_btn, public GardenStyleFields {
  OBJECT_TYPE(obj_garden_buy_yes, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_garden_buy_no : public obj_generic_btn {
  OBJECT_TYPE(obj_garden_buy_no, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_garden_buy_accept : public obj_generic_btn {
  OBJECT_TYPE(obj_garden_buy_accept, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_garden_use_yes : public obj_generic_btn, public GardenStyleFields {
  OBJECT_TYPE(obj_garden_use_yes, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_garden_use_no : public obj_generic_btn {
  OBJECT_TYPE(obj_garden_use_no, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};

// Phones: the shortcut to the shiny-feather shop.
class obj_btn_garden_buy_feathers : public obj_generic_btn {
  OBJECT_TYPE(obj_btn_garden_buy_feathers, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};

// Phones: the garden expansion button.
class obj_garden_btn_expand : public obj_generic_btn {
  OBJECT_TYPE(obj_garden_btn_expand, obj_generic_btn)
  int expand = 0;
  double expansionCost = kExpansionCost;
  void on_create() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

// scp_reset_inv_garden() and scp_garden_order(), which build the menu's list
// `gardenInv`, are beside the styles table in shop/garden_styles.h.
// Slots per page: 4 on phones, 8 on desktop.
int garden_page_size();
// Page count of `n` listed styles.
int garden_page_count(int n);
// The entry number shown at slot `place` (0..3 phones, 0..7 desktop) of page `p`;
// 0 when it lies past the list.
int garden_entry_at(int p, int place);
// Builds the slots of the current page around the menu.
void scp_garden_fill_items();
void scp_garden_next_page();
void scp_garden_prev_page();
// Opens the dialogs for a slot's style.
void scp_garden_open_buy(const obj_garden_item& slot);
void scp_garden_open_use(const obj_garden_item& slot);
// The buy dialog's yes: true when the price was taken and the style applied.
bool scp_garden_buy_yes(obj_garden_buy_yes& self);
// The use dialog's yes.
void scp_garden_use_yes(obj_garden_use_yes& self);
// Puts style `id` in use: the stage (if there is one), `gardenID`, the saved section.
void scp_garden_apply(int id);
// The expansion purchase, cost from the expansion button (200 without one).
void scp_buy_expand();

// Registers the menu's screen, fades, back steps and prompt answer.
void install_garden_styles_menu();

}  // namespace game
