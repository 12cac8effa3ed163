#include "game/shop/buy_dialog.h"

#include "game/frame/fit.h"

#include <cmath>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/award.h"
#include "game/frame/back.h"
#include "game/frame/feather_counter.h"
#include "game/frame/log.h"
#include "game/frame/menu_button.h"
#include "game/frame/prompt.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/saves/wallet.h"
#include "game/item_columns.h"
#include "game/shop/shop_lists.h"
#include "game/shop/shop_screen.h"

namespace game {

namespace {

bool alert_open() { return instance_exists("obj_alert_message") || global.buttonsPause != 0; }

template <class F>
void call(const F& hook) {
  if (hook) hook();
}

obj_shop_buy* dialog() { return eng::world().find<obj_shop_buy>(); }

// The price as a number, whether the slot kept it as text or number; NaN
// for a price that is no number (a refused catalogue price), which is never sold.
double price_of(const eng::Value& v) {
  if (v.is_real()) return v.real();
  const std::string& t = v.text();
  size_t used = 0;
  try {
    const double p = std::stod(t, &used);
    if (used == t.size() && std::isfinite(p) && p >= 0) return p;
  } catch (...) {
  }
  return std::nan("");
}

// Marks the item bought in its catalogue, saves its section and rebuilds its lists.
void record_purchase(int tab, int id) {
  // What a purchase of each tab's kind changes. A toy is owned once; a treat
  // or a hat adds one to the player's count and a misc item three.
  struct Kind {
    eng::Table& items;
    int owned_col;
    int quantity_col;  // -1: no count
    int added;
    const char* section;
    const Hook<void()>* inventory_reset;  // null: no inventory list
    void (*shop_reset)();
  };
  const AwardHooks& inv = award_hooks();
  const Kind kinds[] = {
      {global.itemToys, TOY_OWNED, -1, 0, "toyData", &inv.reset_inv_toys, scp_reset_shop_toys},
      {global.itemGifts, TREAT_OWNED, TREAT_QUANTITY, 1, "giftsData", &inv.reset_inv_gifts, scp_reset_shop_gifts},
      {global.itemHats, HAT_OWNED, HAT_QUANTITY, 1, "hatsData", &inv.reset_inv_hats, scp_reset_shop_hats},
      {global.itemMisc, MISC_OWNED, MISC_QUANTITY, 3, "miscData", nullptr, scp_reset_shop_misc},
  };
  // Any other tab number buys a misc item.
  const Kind& k = kinds[tab >= 0 && tab <= 2 ? tab : 3];
  k.items.set(id, k.owned_col, 1);
  if (k.quantity_col >= 0) k.items.set(id, k.quantity_col, k.items.num(id, k.quantity_col) + k.added);
  scp_data_save(k.section);
  if (k.inventory_reset) call(*k.inventory_reset);
  k.shop_reset();
}

// The page count of the open tab after a rebuild: the rebuilt toy and hat
// lists set their own; another tab's list keeps the count it had.
void keep_page_count(int tab) {
  if (tab == 0 || tab == 2) return;
  global.itemHeight = scp_shop_page_count(shop_list_height(tab));
}

}  // namespace

obj_shop_buy& scp_shop_open_buy(const obj_shop_item& slot) {
  const double cx = global.ww / 2, cy = global.hh / 2;
  obj_shop* s = eng::world().find<obj_shop>();
  const double x = s ? s->x : cx, y = s ? s->y : cy;
  const int depth = (s ? s->depth() : kShopDepth) - 20;
  auto& d = eng::world().create<obj_shop_buy>(x, y, depth);
  d.tab = slot.tab;
  d.itemNo = slot.itemNo;
  d.itemName = slot.itemName;
  d.itemCost = slot.itemCost;
  d.itemSprite = slot.itemSprite;
  d.itemOwned = slot.itemOwned;
  d.itemDescription = slot.itemDescription;
  d.itemShiny = slot.itemShiny;
  d.itemID = slot.itemID;
  d.itemQuantity = slot.itemQuantity;
  d.itemSpriteBack = slot.itemSpriteBack;
  d.itemSpriteFront = slot.itemSpriteFront;
  d.itemHatSprBack = slot.itemHatSprBack;
  d.itemHatSprFront = slot.itemHatSprFront;
  d.dollHat = slot.dollHat;
  d.dollHatColor = slot.dollHatColor;
  d.world().for_each<obj_shop_buy_yes>([&](obj_shop_buy_yes& yes) {
    yes.itemCost = slot.itemCost;
    yes.itemShiny = slot.itemShiny;
    yes.itemID = slot.itemID;
  });
  // A toy already owned is offered with OK alone (outside the tutorial).
  if (slot.tab == 0 && slot.itemOwned == 1 && global.tutorialOn != 1) {
    d.world().destroy_all<obj_shop_buy_yes>();
    d.world().for_each<obj_shop_buy_no>([&](obj_shop_buy_no& no) {
      no.sprite_index = "spr_shop_buy_ok";
      no.x = d.x;
    });
  }
  return d;
}

void obj_shop_buy::on_create() {
  sprite_index = "spr_shop_buy_bg";
  image_speed = 0;
  global.menuTier = 3;
  global.menuArea = "Shop Buy";
  eng::World& w = world();
  // The close button at the dialog's top corner, clear of the "Buy?" ribbon.
  closeButton = eng::Handle<obj_btn_close>(w.create<obj_btn_close>(x + 262, y - 250, depth() - 2).id());
  w.create<obj_shop_buy_yes>(x - 95, y + 180, depth() - 2);
  w.create<obj_shop_buy_no>(x + 95, y + 180, depth() - 2);
}

void obj_shop_buy::on_destroy() {
  eng::World& w = world();
  w.destroy_all<obj_shop_buy_yes, obj_shop_buy_no, obj_shop_buy_accept>();
  if (obj_btn_close* close = closeButton.get()) close->destroy();
  global.menuArea = "Main Shop Menu";
}

void obj_shop_buy::on_left_release() {
  if (alert_open() || instance_exists("obj_basic_prompt") || boughtItem == 1 || global.tutorialOn == 1) return;
  // A release on one of the dialog's own buttons is that button's.
  const double px = world().input().mouse_x, py = world().input().mouse_y;
  bool on_button = false;
  for (const char* t : {"obj_shop_buy_yes", "obj_shop_buy_no", "obj_btn_close"})
    for (eng::Instance* i : world().by_type_name(t)) on_button = on_button || (i->visible && i->hit(px, py));
  if (on_button) return;
  scp_display_message(itemDescription);
}

void obj_shop_buy::on_draw(eng::Canvas& c) {
  c.rect(0, 0, global.ww, global.hh, eng::c_black, 0.5);
  auto at = [&](const std::string& name, double dx, double dy, double scale = 1, eng::Colour blend = eng::c_white) {
    c.sprite_scaled(name, 0, x + dx, y + dy, scale, blend);
  };
  // From the top: the "Buy?" ribbon, the item's name ribbon, its picture, its
  // price, its description and the answers, each in a band of its own.
  const bool bought = boughtItem == 1;
  const double name_y = bought ? -50 : kBuyNameDy, item_y = bought ? 55 : kBuyPictureDy;
  if (bought) {
    at("spr_shop_notice_bg", 0, 0);
    at("spr_shop_buy_thanks_ban", 0, -125, 0.9);
  } else {
    at(sprite_index, 0, 0);
    at("spr_shop_buy_ban", 0, kBuyBannerDy, 0.9);
  }
  at("spr_shop_item_area", 0, item_y, 0.8);
  const FitBox picture{x, y + item_y, kBuyPictureW, kBuyPictureH};
  if (tab == 0) {
    const eng::SpriteDraw fit = scp_fit_painted({itemSpriteBack, itemSpriteFront}, picture);
    for (const std::string& layer : {itemSpriteBack, itemSpriteFront})
      if (!layer.empty()) c.sprite(layer, 0, fit);
  } else if (tab == 2) {
    at(itemHatSprBack, 0, item_y - 10);
    at("spr_shop_bird_head", 0, item_y + 10, 0.9);
    if (dollHat == 1) at("spr_shop_doll_tint", 0, item_y - 10, 1, dollHatColor);
    at(itemHatSprFront, 0, item_y - 10);
  } else if (!itemSprite.empty()) {
    c.sprite(itemSprite, 0, scp_fit_sprite(itemSprite, picture));
  }
  at("spr_shop_item_banner", 0, name_y, 0.9);
  c.set_font("fnt_main");
  c.set_colour(eng::c_white);
  scp_draw_text_fit(c, {x, y + name_y - 2, kBuyNameW, kBuyNameH}, itemName);
  if (bought) return;
  if (tab == 0 && itemOwned == 1) {
    at("spr_shop_sold", 0, kBuyPriceDy);
  } else {
    at("spr_shop_price_plate", 0, kBuyPriceDy);
    at(itemShiny == 1 ? "spr_shop_sfeather" : "spr_shop_nfeather", -50, kBuyPriceDy);
    c.set_colour(eng::c_white);
    scp_draw_text_fit(c, {x + 12, y + kBuyPriceDy, 84, 40}, itemCost.to_string(), false, 1, 3, kBrown);
    if (tab == 3) scp_draw_text_fit(c, {x + 110, y + kBuyPriceDy, 50, 40}, "x3", false, 1, 3, kBrown);
  }
  c.set_colour(kBrown);
  scp_draw_text_fit(c, {x, y + kBuyTextDy, kBuyTextW, kBuyTextH}, itemDescription);
}

// ---- yes ----

void obj_shop_buy_yes::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_shop_buy_yes";
}

void obj_shop_buy_yes::on_left_release() {
  if (alert_open()) return;
  scp_shop_buy_yes(*this);
}

bool scp_shop_buy_yes(obj_shop_buy_yes& self) {
  const double price = price_of(self.itemCost);
  if (std::isnan(price)) {
    scp_log("shop: item " + std::to_string(self.itemID) + " has no price that is a number; not sold");
    return false;
  }
  const bool shiny = self.itemShiny == 1;
  const double balance = shiny ? global.sfeathers : global.feathers;
  bool bought = false;
  if (eng::real_ge(balance, price)) {
    scp_feathers("take", shiny ? "shiny" : "normal", price);
    bought = true;
  } else {
    scp_no_afford(shiny ? "shinyfeathers" : "feathers");
  }
  if (bought) {
    const int tab = shop_open_tab();
    record_purchase(tab, self.itemID);
    keep_page_count(tab);
    if (tab != 3) scp_snd_btn_click();
    eng::World& w = self.world();
    if (obj_shop_buy* d = dialog()) d->boughtItem = 1;
    w.destroy_all<obj_shop_item>();
    scp_shop_fill_items();
    if (obj_shop* s = w.find<obj_shop>()) s->copy_page_label();
    w.destroy_all<obj_shop_buy_no>();
    obj_shop_buy* d = dialog();
    w.create<obj_shop_buy_accept>(d ? d->x : global.ww / 2, (d ? d->y : global.hh / 2) + 120,
                                  (d ? d->depth() : self.depth()) - 3);
    self.destroy();
    // The thank-you view is left by its OK alone.
    if (d)
      if (obj_btn_close* close = d->closeButton.get()) close->destroy();
  }
  scp_data_save("feathers");
  scp_update_feather_display("Snap");
  // The tutorial moves on only with the item bought: without it no OK is
  // shown and the stage waiting for the OK could never be reached.
  if (bought && global.tutorialOn == 1) {
    int& stage = global.tutorialStage;
    if (stage == 4 || stage == 8 || stage == 12) ++stage;
  }
  return bought;
}

// ---- no ----

void obj_shop_buy_no::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_shop_buy_no";
}

void obj_shop_buy_no::on_left_release() {
  if (alert_open() || global.tutorialOn == 1 || global.gameIsPaused != 0) return;
  scp_snd_btn_close();
  global.menuTier = 2;
  scp_destroy_t3Menus();
}

// ---- OK ----

void obj_shop_buy_accept::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_OK";
  waitOneMoment = 1;
  alarm[0] = 5;
}

void obj_shop_buy_accept::on_alarm(int n) {
  if (n == 0) waitOneMoment = 0;
}

void obj_shop_buy_accept::on_global_left_release() {
  obj_generic_btn::on_global_left_release();
  if (waitOneMoment == 1) return;
  const double px = world().input().mouse_x, py = world().input().mouse_y;
  if (hit(px, py)) scp_snd_btn_click();
  scp_shop_buy_accept(*this);
}

void scp_shop_buy_accept(obj_shop_buy_accept& self) {
  if (!self.alive()) return;
  self.waitOneMoment = 1;  // one close per release
  const obj_shop_buy* d = dialog();
  const int bought_toy = d && d->tab == 0 ? d->itemID : 0;
  if (global.tutorialOn == 1) {
    int& stage = global.tutorialStage;
    auto popup = navigation_hooks().npc_popup;
    if (stage == 5) {
      stage = 6;
      if (popup) popup("Tutorial Pop 6");
    } else if (stage == 9) {
      stage = 10;
    } else if (stage == 13) {
      stage = 14;
      if (popup) popup("Tutorial Pop 14");
    }
  } else if (shop_open_tab() == 0 && bought_toy != 0) {
    scp_basic_prompt("Toy Place");
    global.tempToyID = bought_toy;
  }
  global.menuTier = 2;
  self.world().destroy_all<obj_shop_buy>();
}

}  // namespace game
