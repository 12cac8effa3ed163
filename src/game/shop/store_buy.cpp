/*
 * Builds the items sold in the seed and recolor stores and runs their buy dialogs. A list row
 * becomes a StoreItem, and open_dialog hands it to a new dialog and to its yes button. A yes that
 * succeeds calls show_bought, which turns the dialog into a thank-you notice and swaps the two
 * answers for one accept button; no and accept destroy the dialog, and its on_destroy removes the
 * buttons and puts global.menuArea back. The two stores share drawing, hit test and button timing
 * through obj_store_buy and obj_store_answer, and differ in their purchase calls and area names.
 */
#include "game/shop/store_buy.h"

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/feather_counter.h"
#include "game/frame/fit.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/item_columns.h"
#include "game/shop/buy_dialog.h"
#include "game/shop/item_catalogue.h"
#include "game/shop/seed_shop.h"
#include "game/shop/stores.h"

namespace game {

namespace {

// Blocks both the answers and a tap on the dialog itself while a message is up or the buttons are
// paused.
bool alert_open() { return instance_exists("obj_alert_message") || global.buttonsPause != 0; }

// The answers stand 200 below the dialog's centre, 100 to each side; the
// accept button 120 below it.
constexpr double kAnswerDx = 100, kAnswerDy = 200, kAcceptDy = 120;
// The quantity badge of a bundle, beside the picture.
constexpr double kBundleDx = 122;

// A store dialog of kind Dialog made at (x, y) for `item`; its yes answer
// (of kind Yes) carries the item too.
template <class Dialog, class Yes>
Dialog& open_dialog(const StoreItem& item, double x, double y, int depth) {
  // Creating the dialog runs its on_create, which already makes the answers, so the yes button
  // exists before the item is known. That is why the item is passed on to it afterwards.
  auto& d = eng::world().create<Dialog>(x, y, depth);
  d.item = item;
  eng::world().for_each<Yes>([&](Yes& yes) { yes.item = item; });
  return d;
}

// A dialog's two answers: yes to the left, no to the right.
template <class Yes, class No>
void place_answers(obj_store_buy& d) {
  // For a dialog at (400, 300), yes stands at (300, 500) and no at (500, 500).
  d.world().create<Yes>(d.x - kAnswerDx, d.y + kAnswerDy, d.depth() - 2);
  d.world().create<No>(d.x + kAnswerDx, d.y + kAnswerDy, d.depth() - 2);
}

// After a purchase the answers give way to the accept button.
template <class Yes, class No, class Accept>
void place_accept(obj_store_buy& d) {
  // This runs from inside the yes button's own answer(), by way of show_bought(), and destroys
  // that very button. Code that follows show_bought() in answer() must therefore not use the
  // button's members.
  d.world().destroy_all<No>();
  d.world().create<Accept>(d.x, d.y + kAcceptDy, d.depth() - 2);
  d.world().destroy_all<Yes>();
}

void refill_store_page() {
  // The slots are drawn from the rebuilt list on the same page; only the
  // swipe comes back to rest.
  eng::world().for_each<obj_store_pages>([](obj_store_pages& s) {
    s.slide = 0;
    s.grab = 0;
  });
}

}  // namespace

// ---- the items ----

StoreItem misc_store_item(int row) {
  // The list row is used just to find the item's id; everything shown is read from the catalogue,
  // whose quantity and owned columns are the current ones. A bad row or id returns a blank item
  // that has its kind and nothing else.
  StoreItem it;
  it.kind = 3;
  if (row <= 0 || row >= global.invMiscHeight) return it;
  const int id = static_cast<int>(global.invMisc.whole(row, MISC_ID));
  const eng::Table& t = global.itemMisc;
  if (id <= 0 || id >= t.height()) return it;
  it.itemNo = id;
  it.itemName = t.get(id, MISC_NAME).to_string();
  it.itemCost = t.get(id, MISC_PRICE).to_string();
  it.itemSprite = t.get(id, MISC_SPRITE).to_string();
  it.itemDescription = t.get(id, MISC_DESCRIPTION).to_string();
  // The catalogue's own line when its description column is the placeholder.
  if (it.itemDescription == "Description" || it.itemDescription.empty()) it.itemDescription = scp_misc_desc_get(id);
  it.itemShiny = static_cast<int>(t.whole(id, MISC_SHINY));
  it.itemQuantity = static_cast<int>(t.whole(id, MISC_QUANTITY));
  it.itemOwned = static_cast<int>(t.whole(id, MISC_OWNED));
  it.itemID = static_cast<int>(t.whole(id, MISC_ID));
  return it;
}

StoreItem recolor_store_item(int tab, int row) {
  StoreItem it;
  // The kinds use the main shop's tab numbers: 0 toys, 2 hats, and 3 for the misc items above.
  it.kind = tab == 0 ? 0 : 2;
  const eng::Table& l = tab == 0 ? global.invRecolorToys : global.invRecolorHats;
  const int h = tab == 0 ? global.invRecolorToysHeight : global.invRecolorHatsHeight;
  if (row <= 0 || row >= h) return it;
  // Here itemNo is the row in the store's list, unlike the seed item above, where it is the
  // catalogue id. Purchases go by itemID, not by this.
  it.itemNo = row;
  it.itemName = l.get(row, 0).to_string();
  it.itemCost = l.get(row, 1).to_string();
  it.itemSprite = l.get(row, 2).to_string();
  it.itemOwned = static_cast<int>(l.whole(row, 3));
  it.itemDescription = l.get(row, 4).to_string();
  it.itemShiny = static_cast<int>(l.whole(row, 5));
  it.itemQuantity = static_cast<int>(l.whole(row, 6));
  // The rows are copies of catalogue rows, and toys and hats part ways after column 6. Column 7 is
  // a toy's id but a hat's front sprite, so the two branches cannot share their numbers.
  if (tab == 0) {
    it.itemID = static_cast<int>(l.whole(row, 7));
    it.spriteBack = l.get(row, 9).to_string();
    it.spriteFront = l.get(row, 10).to_string();
    if (it.itemDescription == "Description") it.itemDescription = scp_toys_desc_get(it.itemID);
  } else {
    it.itemID = static_cast<int>(l.whole(row, 11));
    it.spriteFront = l.get(row, 7).to_string();
    it.spriteBack = l.get(row, 12).to_string();
    if (it.itemDescription == "Description") it.itemDescription = scp_hats_desc_get(it.itemID);
  }
  return it;
}

// ---- the dialog ----

void obj_store_buy::make_answers() {}

// The flag switches hit() and on_draw() to the smaller notice. The dialog itself stays open until
// the accept button destroys it.
void obj_store_buy::show_bought() {
  boughtItem = 1;
  make_accept();
}

// Tests against the frame now on show, so the area shrinks with the notice after a purchase. The
// edges do not count: with the fallback half width of 240 and x at 400, a point hits from just
// above 160 to just below 640.
bool obj_store_buy::hit(double px, double py) const {
  const char* frame = boughtItem == 1 ? "spr_shop_notice_bg" : "spr_shop_buy_bg";
  const eng::SpriteInfo* info = eng::sprites().info(frame);
  const double hw = info ? info->width / 2.0 : 240, hh = info ? info->height / 2.0 : 260;
  return px > x - hw && px < x + hw && py > y - hh && py < y + hh;
}

// Goes by the answers' shared base type, so it removes yes, no or accept, whichever are there. The
// derived on_destroy methods call it before they restore the area.
void obj_store_buy::on_destroy() {
  world().destroy_all<obj_store_answer>();
}

void obj_store_buy::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  auto at = [&](const std::string& name, double dx, double dy, double scale = 1) {
    c.sprite_scaled(name, 0, x + dx, y + dy, scale);
  };
  const bool bought = boughtItem == 1;
  // Asking: the ribbon, the name, the picture, the price and the description,
  // each in its own band; thanked: a small notice with the ribbon, the
  // picture and the name above the accept button.
  const double name_y = bought ? 38 : kBuyNameDy, item_y = bought ? -35 : kBuyPictureDy;
  if (bought) {
    at("spr_shop_notice_bg", 0, 0);
    at("spr_shop_buy_thanks_ban", 0, -125, 0.9);
  } else {
    at("spr_shop_buy_bg", 0, 0);
    at("spr_shop_buy_ban", 0, kBuyBannerDy, 0.9);
  }
  at("spr_shop_item_area", 0, item_y, bought ? 0.62 : 0.8);
  // The picture box follows item_y, so it moves and shrinks with the dialog's state: 92 high on
  // the notice.
  const FitBox picture{x, y + item_y, kBuyPictureW, bought ? 92.0 : kBuyPictureH};
  if (item.kind == 0) {
    const eng::SpriteDraw fit = scp_fit_painted({item.spriteBack, item.spriteFront}, picture);
    for (const std::string& layer : {item.spriteBack, item.spriteFront})
      if (!layer.empty()) c.sprite(layer, 0, fit);
  } else if (item.kind == 2) {
    // The same scale shrinks the sizes and the gap between hat and head. On the notice, with
    // item_y at -35, the hat layers are drawn at -35 - 7 = -42 and the head at -35 + 7 = -28, at
    // 0.9 * 0.7 = 0.63.
    const double s = bought ? 0.7 : 1;
    at(item.spriteBack, 0, item_y - 10 * s, s);
    at("spr_shop_bird_head", 0, item_y + 10 * s, 0.9 * s);
    at(item.spriteFront, 0, item_y - 10 * s, s);
  } else if (!item.itemSprite.empty()) {
    c.sprite(item.itemSprite, 0, scp_fit_sprite(item.itemSprite, picture));
  }
  at("spr_shop_item_banner", 0, name_y, bought ? 0.75 : 0.9);
  c.set_font("fnt_main");
  c.set_colour(eng::c_white);
  scp_draw_text_fit(c, {x, y + name_y - 2, bought ? 200.0 : kBuyNameW, kBuyNameH}, item.itemName);
  // Seeds are sold by the bundle, so the badge tells how many one purchase brings. It has no place
  // on the notice.
  if (item.kind == 3 && !bought) {
    at("spr_inv_quantity_bg", kBundleDx, kBuyPictureDy + 40);
    c.set_colour(kBrown);
    scp_draw_text_fit(c, {x + kBundleDx, y + kBuyPictureDy + 40, 48, 36}, "x" + std::to_string(kSeedBundle), false);
  }
  // A bought hat keeps its price on show: it can be bought again.
  if (!bought || item.kind == 2) {
    const double py = bought ? 0 : kBuyPriceDy;
    if (!bought) {
      at("spr_shop_price_plate", 0, py);
      at(item.itemShiny == 1 ? "spr_shop_sfeather" : "spr_shop_nfeather", -50, py);
      c.set_colour(eng::c_white);
      scp_draw_text_fit(c, {x + 12, y + py, 84, 40}, item.itemCost, false, 1, 3, kBrown);
    } else {
      // On the notice the price moves to the right of the picture and is drawn smaller, as the
      // name now takes the space below.
      at("spr_shop_price_plate", 135, item_y, 0.7);
      at(item.itemShiny == 1 ? "spr_shop_sfeather" : "spr_shop_nfeather", 100, item_y, 0.7);
      c.set_colour(eng::c_white);
      scp_draw_text_fit(c, {x + 145, y + item_y, 60, 30}, item.itemCost, false, 1, 3, kBrown);
    }
  }
  // The notice carries no description.
  if (bought) return;
  c.set_colour(kBrown);
  scp_draw_text_fit(c, {x, y + kBuyTextDy, kBuyTextW, kBuyTextH}, item.itemDescription);
}

// ---- the seed shop's dialog ----

obj_misc_buy& scp_misc_open_buy(const StoreItem& item, double x, double y, int depth) {
  return open_dialog<obj_misc_buy, obj_misc_buy_yes>(item, x, y, depth);
}

// The area name records which way the store was entered. It gets a matching "Buy" name here, and
// on_destroy turns it back, so the two lists of names must stay in step. An area outside these
// pairs is left alone.
void obj_misc_buy::on_create() {
  global.menuTier = 3;
  if (global.menuArea == "Seed Shortcut") global.menuArea = "Seed Shortcut Buy";
  if (global.menuArea == "Misc Shop") global.menuArea = "Misc Buy";
  boughtItem = 0;
  make_answers();
}

void obj_misc_buy::make_answers() { place_answers<obj_misc_buy_yes, obj_misc_buy_no>(*this); }

void obj_misc_buy::make_accept() { place_accept<obj_misc_buy_yes, obj_misc_buy_no, obj_misc_buy_accept>(*this); }

void obj_misc_buy::on_destroy() {
  obj_store_buy::on_destroy();
  if (global.menuArea == "Seed Shortcut Buy") global.menuArea = "Seed Shortcut";
  if (global.menuArea == "Misc Buy") global.menuArea = "Misc Shop";
}

// A tap on the dialog shows the full description as a message, as long as nothing has been bought
// and no alert is up.
void obj_misc_buy::on_left_release() {
  if (boughtItem != 0 || alert_open()) return;
  // A release on an answer is the answer's.
  const double px = world().input().mouse_x, py = world().input().mouse_y;
  bool on_answer = false;
  // The dialog gets this release as well when it lands on a button, so it asks each answer whether
  // the point is its own. Otherwise pressing yes or no would also bring up the message.
  world().for_each<obj_store_answer>([&](obj_store_answer& a) { on_answer = on_answer || a.hit(px, py); });
  if (!on_answer) scp_display_message(item.itemDescription);
}

// ---- the recolor store's dialog ----

obj_recolors_buy& scp_recolors_open_buy(const StoreItem& item, double x, double y, int depth) {
  return open_dialog<obj_recolors_buy, obj_recolors_buy_yes>(item, x, y, depth);
}

// Works like the seed dialog, with the recolor store's own pair of area names, which on_destroy
// turns back.
void obj_recolors_buy::on_create() {
  if (global.menuArea == "Recolor Shop") global.menuArea = "Recolor Buy";
  if (global.menuArea == "Recolor Shop Shortcut") global.menuArea = "Recolor Buy Shortcut";
  boughtItem = 0;
  make_answers();
}

void obj_recolors_buy::make_answers() { place_answers<obj_recolors_buy_yes, obj_recolors_buy_no>(*this); }

void obj_recolors_buy::make_accept() {
  place_accept<obj_recolors_buy_yes, obj_recolors_buy_no, obj_recolors_buy_accept>(*this);
}

void obj_recolors_buy::on_destroy() {
  obj_store_buy::on_destroy();
  if (global.menuArea == "Recolor Buy") global.menuArea = "Recolor Shop";
  if (global.menuArea == "Recolor Buy Shortcut") global.menuArea = "Recolor Shop Shortcut";
}

// ---- the answers ----

void obj_store_answer::on_create() {
  obj_generic_btn::on_create();
  waitOneMoment = 1;
  alarm[0] = 5;
}

void obj_store_answer::on_alarm(int n) {
  if (n == 0) waitOneMoment = 0;
}

// The wait and the alert check are made here once, so each button's answer() holds just what it
// does.
void obj_store_answer::on_left_release() {
  if (waitOneMoment == 1 || alert_open()) return;
  answer();
}

void obj_misc_buy_yes::on_create() {
  obj_store_answer::on_create();
  sprite_index = "spr_shop_buy_yes";
}

// A refused purchase leaves the dialog open with both answers in place. After a successful one the
// store page is reset before the notice appears. The feather counter is updated in either case.
void obj_misc_buy_yes::answer() {
  const bool bought = scp_misc_buy(item.itemID);
  if (bought) {
    scp_snd_btn_click();
    refill_store_page();
    if (obj_misc_buy* d = world().find<obj_misc_buy>()) d->show_bought();
  }
  scp_update_feather_display("Snap");
}

void obj_misc_buy_no::on_create() {
  obj_store_answer::on_create();
  sprite_index = "spr_shop_buy_no";
}

// Destroying the dialog also removes this button, through the dialog's on_destroy, so nothing
// after that call may use the button's members.
void obj_misc_buy_no::answer() {
  scp_snd_btn_close();
  world().destroy_all<obj_misc_buy>();
}

void obj_misc_buy_accept::on_create() {
  obj_store_answer::on_create();
  sprite_index = "spr_OK";
}

void obj_misc_buy_accept::answer() {
  scp_snd_btn_click();
  world().destroy_all<obj_misc_buy>();
}

void obj_recolors_buy_yes::on_create() {
  obj_store_answer::on_create();
  sprite_index = "spr_shop_buy_yes";
}

// The purchase goes by kind and catalogue id, and kinds other than 0 are passed as hats. If it
// fails, the dialog stays as it was, so the player can still answer no.
void obj_recolors_buy_yes::answer() {
  const bool bought = scp_recolor_buy_id(item.kind == 0 ? 0 : 2, item.itemID);
  if (bought) {
    refill_store_page();
    if (obj_recolors_buy* d = world().find<obj_recolors_buy>()) d->show_bought();
  }
}

void obj_recolors_buy_no::on_create() {
  obj_store_answer::on_create();
  sprite_index = "spr_shop_buy_no";
}

void obj_recolors_buy_no::answer() {
  world().destroy_all<obj_recolors_buy>();
  scp_snd_btn_close();
}

void obj_recolors_buy_accept::on_create() {
  obj_store_answer::on_create();
  sprite_index = "spr_OK";
}

// Puts the tier back to 2, the store's list, once the dialog is gone. Like the other closing
// answers, it uses no member of the button after the destroy call.
void obj_recolors_buy_accept::answer() {
  world().destroy_all<obj_recolors_buy>();
  global.menuTier = 2;
  scp_snd_btn_click();
}

}  // namespace game
