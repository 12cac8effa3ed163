#pragma once
// The buy dialog over the shop (menu tier 3, menu area "Shop Buy"): the item's
// picture, name, price and description with yes and no; yes pays, marks and
// counts the item, saves its section and refreshes the page, then thanks the
// player and offers OK.
#include <string>

#include "engine/instance.h"
#include "engine/value.h"
#include "engine/world.h"
#include "game/frame/back.h"
#include "game/frame/button.h"

namespace game {

class obj_shop_item;

// The dialog's bands from its centre, top to bottom, each clear of the next:
// the "Buy?" ribbon, the name ribbon and its writing box, the picture box, the
// price plate, the description's box; the answers stand at +180.
inline constexpr double kBuyBannerDy = -225;
inline constexpr double kBuyNameDy = -150, kBuyNameW = 240, kBuyNameH = 40;
inline constexpr double kBuyPictureDy = -45, kBuyPictureW = 170, kBuyPictureH = 128;
inline constexpr double kBuyPriceDy = 50;
inline constexpr double kBuyTextDy = 109, kBuyTextW = 420, kBuyTextH = 54;

class obj_shop_buy : public eng::Instance {
  OBJECT_TYPE(obj_shop_buy, eng::Instance)

  int itemNo = 0;
  std::string itemName = "NA";
  eng::Value itemCost = 0;
  std::string itemSprite = "spr_item_placeholder";
  int itemOwned = 0;
  std::string itemDescription = "NA";
  int itemShiny = 0;
  int itemQuantity = 0;
  int itemID = 0;
  std::string itemSpriteBack, itemSpriteFront, itemHatSprBack, itemHatSprFront;
  int dollHat = 0;
  eng::Colour dollHatColor = 0;
  int tab = 0;         // the kind on offer: 0 toy, 1 treat, 2 hat, 3 misc
  int boughtItem = 0;  // 1 after a purchase: the thank-you view
  // The dialog's own close button; the shop's stays when the dialog goes.
  eng::Handle<obj_btn_close> closeButton;

  void on_create() override;
  void on_destroy() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

class obj_shop_buy_yes : public obj_generic_btn {
  OBJECT_TYPE(obj_shop_buy_yes, obj_generic_btn)
  eng::Value itemCost = 0;
  int itemShiny = 0;
  int itemID = 0;
  void on_create() override;
  void on_left_release() override;
};

class obj_shop_buy_no : public obj_generic_btn {
  OBJECT_TYPE(obj_shop_buy_no, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};

// The OK of the thank-you view: inert for 5 frames, then any release closes.
class obj_shop_buy_accept : public obj_generic_btn {
  OBJECT_TYPE(obj_shop_buy_accept, obj_generic_btn)
  int waitOneMoment = 1;
  void on_create() override;
  void on_alarm(int n) override;
  void on_global_left_release() override;
};

// Opens the dialog over the shop for the item of a slot.
obj_shop_buy& scp_shop_open_buy(const obj_shop_item& slot);
// The yes button's purchase; true when the item was bought.
bool scp_shop_buy_yes(obj_shop_buy_yes& self);
// The OK's close: tutorial steps or the toy-placing prompt, tier 2, dialog gone.
void scp_shop_buy_accept(obj_shop_buy_accept& self);

}  // namespace game
