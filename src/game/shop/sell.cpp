/*
 * Runs the sell screen, from the list of treats and hats the player holds to the confirm dialog
 * and the sale itself. A row carries an offer made when the list was built; a tap opens the dialog
 * with it, the Yes button gets a copy, and the sale then reads the live count again.
 * global.menuArea decides which layer reacts: the dialog switches it to a confirm area and turns
 * it back when destroyed. After a Yes the whole screen is destroyed and built afresh, so the rows
 * follow the new counts.
 */
#include "game/shop/sell.h"

#include <cmath>

#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/backgrounds.h"
#include "game/frame/fade.h"
#include "game/frame/log.h"
#include "game/frame/feather_counter.h"
#include "game/frame/navigation.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/saves/wallet.h"
#include "game/shop/inventory.h"
#include "game/item_columns.h"
#include "game/shop/shop_lists.h"

namespace game {

namespace {

// The row frame is 180 high, so a step of 200 leaves 20 between two rows.
constexpr double kRowStep = 200;
constexpr int kSellDepth = -1000;

std::string text_of(const eng::Value& v) { return v.is_text() ? v.text() : v.to_string(); }

// Any section other than "Gifts" is read as a hat, here and in sell_price and scp_sell_one. A
// treat fills sprite and a hat fills the back and front pair, so the drawing has to branch on the
// section as well.
SellOffer offer_of(const std::string& section, int id) {
  SellOffer o;
  o.sellSection = section;
  o.id = id;
  if (section == "Gifts") {
    const eng::Table& t = global.itemGifts;
    o.name = text_of(t.get(id, TREAT_NAME));
    o.sprite = text_of(t.get(id, TREAT_SPRITE));
    o.quantity = static_cast<int>(t.whole(id, TREAT_QUANTITY));
  } else {
    const eng::Table& t = global.itemHats;
    o.name = text_of(t.get(id, HAT_NAME));
    o.spriteBack = text_of(t.get(id, HAT_SPRITE_BACK));
    o.spriteFront = text_of(t.get(id, HAT_SPRITE_FRONT));
    o.quantity = static_cast<int>(t.whole(id, HAT_QUANTITY));
  }
  o.price = sell_price(section, id);
  return o;
}

// While the dialog stands, menuArea is one of the confirm areas, so taps on the rows beneath it do
// nothing.
bool list_area() { return global.menuArea == "Sell" || global.menuArea == "Sell Shortcut"; }

// The item's picture centred at (x, y) on its backdrop (drawn at `backdrop` of
// its size): a treat, or a hat on its stand.
void draw_offer(eng::Canvas& c, const SellOffer& o, double x, double y, double backdrop = 0.6) {
  c.sprite("spr_shop_item_bg", 0, {x, y, backdrop, backdrop, 0, eng::c_white, 1});
  if (o.sellSection == "Gifts") {
    c.sprite(o.sprite, 0, {x, y, 1, 1, 0, eng::c_white, 1});
    return;
  }
  // The head goes between the hat's back and front, so this order has to stay. The offsets shrink
  // with the pictures: 28 * 0.7 puts the head 19.6 below y.
  const double s = 0.7;
  if (!o.spriteBack.empty()) c.sprite(o.spriteBack, 0, {x, y + 5 * s, s, s, 0, eng::c_white, 1});
  c.sprite("spr_shop_bird_head", 0, {x + 3 * s, y + 28 * s, s, s, 0, eng::c_white, 1});
  if (!o.spriteFront.empty()) c.sprite(o.spriteFront, 0, {x, y + 5 * s, s, s, 0, eng::c_white, 1});
}

// The name on its banner, centred at (x, y).
void draw_name(eng::Canvas& c, const std::string& name, double x, double y) {
  c.sprite("spr_shop_item_banner", 0, {x, y, 0.62, 0.62, 0, eng::c_white, 1});
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white);
  c.text(x, y - 2, name, 0.7, 0.7);
}

// Expects a whole number such as sell_price returns, since the cast would cut a fraction off.
void draw_price(eng::Canvas& c, double x, double y, double price) {
  c.sprite("spr_shop_price_plate", 0, {x, y, 0.8, 0.8, 0, eng::c_white, 1});
  c.sprite("spr_shop_nfeather", 0, {x - 43, y, 0.8, 0.8, 0, eng::c_white, 1});
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white);
  c.text_outline(x + 10, y, std::to_string(static_cast<long long>(price)), 3, kBrown, 8);
}

void open_sell_screen() { eng::world().create<obj_sell>(0, 0, kSellDepth); }

}  // namespace

// A price of 12.7 sells for 12, and anything not above 0 gives 0. The offer shown and the payment
// both come through here, so they round alike.
double sell_price(const std::string& section, int id) {
  const double p = section == "Gifts" ? global.itemGifts.num(id, TREAT_SELL_PRICE) : global.itemHats.num(id, HAT_SELL_PRICE);
  return p > 0 ? std::floor(p) : 0;
}

// ---- the list ----

void obj_sell::on_create() {
  scp_scroll_surface_setup(*this);
  scp_switch_bg("Mail");
  const double left = scrollSurf_X, top = scrollSurf_Y;
  const double row_x = left + (global.desktopMode == 1 ? 500 : 270);
  double running = top + 50;
  // Both calls move the same running position, so the hats follow straight on from the treats. A
  // row's centre lies 100 below running.
  auto add = [&](const std::string& section, const eng::Table& t, int quantity_col) {
    for (int id = 1; id < t.height(); ++id) {
      if (t.num(id, quantity_col) <= 0) continue;
      auto& row = world().create<obj_sell_item>(row_x, running + 100, depth() - 5);
      row.holder = this->id();
      row.offer = offer_of(section, id);
      running += kRowStep;
    }
  };
  add("Gifts", global.itemGifts, TREAT_QUANTITY);
  add("Hats", global.itemHats, HAT_QUANTITY);
  // Scrolls until the last row shows whole at the bottom of the box.
  list_max_Y = running + 50 - top - scrollSurf_HEIGHT;
  // In a 900-high box, five rows leave running at top + 1050 and list_max_Y at 200.
  scp_scroll_share_range(*this);
  scp_scroll_surface_setup_end(*this);
}

void obj_sell::on_destroy() {
  obj_scroll_holder::on_destroy();
  // The rows and an open dialog are objects of their own and would stay behind if the screen did
  // not remove them.
  world().destroy_all<obj_sell_item, obj_sell_confirm>();
}

void obj_sell::on_step() {
  if (global.desktopMode != 1) scp_scroll_control(*this);
}

void obj_sell::on_draw(eng::Canvas& c) {
  scp_scroll_draw(*this, c);
  const bool desktop = global.desktopMode == 1;
  const double bx = global.ww / 2, by = desktop ? 100 : 200, s = desktop ? 1 : 0.7;
  c.sprite("spr_panel_360x80", 0, {bx, by, s, s, 0, eng::c_white, 1});
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown);
  c.text(bx, by, "Sell", s, s);
}

void obj_sell_item::on_create() {
  obj_scroll_item::on_create();
  sprite_index = "spr_panel_460x180";  // the row's frame, also its tap area
}

void obj_sell_item::on_left_release() {
  if (!list_area() || !tappable()) return;
  scp_snd_btn_click();
  scp_sell_confirm(offer);
}

void obj_sell_item::draw_item(eng::Canvas& c, double ix, double iy) {
  c.sprite(sprite_index, 0, {ix, iy, 1, 1, 0, eng::c_white, 1});
  // The backdrop (300 high) at 0.52 stays inside the row's 180-high frame.
  draw_offer(c, offer, ix - 120, iy + 4, 0.52);
  draw_name(c, offer.name, ix - 120, iy - 62);
  draw_price(c, ix + 120, iy, offer.price);
}

// ---- the confirm dialog ----

void scp_sell_confirm(const SellOffer& offer) {
  eng::World& w = eng::world();
  auto& d = w.create<obj_sell_confirm>(global.ww / 2, global.hh / 2, kSellDepth - 50);
  d.offer = offer;
  // The button was made in the dialog's on_create, before the offer was set, so it has to be given
  // the offer here.
  w.for_each<obj_sell_confirm_yes>([&](obj_sell_confirm_yes& y) { y.offer = offer; });
}

void obj_sell_confirm::on_create() {
  // The "Shortcut" ending is kept so that on_destroy can tell which way the screen was entered and
  // restore the matching area.
  if (global.menuArea == "Sell") global.menuArea = "Sell Confirm";
  if (global.menuArea == "Sell Shortcut") global.menuArea = "Sell Confirm Shortcut";
  world().create<obj_sell_confirm_yes>(x - 95, y + 180, depth() - 1);
  world().create<obj_sell_confirm_no>(x + 95, y + 180, depth() - 1);
}

void obj_sell_confirm::on_destroy() {
  world().destroy_all<obj_sell_confirm_yes, obj_sell_confirm_no>();
  // The area is restored only while it is still a confirm area, so one set by other code in the
  // meantime is left alone.
  if (global.menuArea == "Sell Confirm") global.menuArea = "Sell";
  if (global.menuArea == "Sell Confirm Shortcut") global.menuArea = "Sell Shortcut";
}

void obj_sell_confirm::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  c.sprite("spr_panel_520x500", 0, {x, y, 1, 1, 0, eng::c_white, 1});
  c.sprite("spr_panel_300x80", 0, {x, y - 190, 0.8, 0.8, 0, eng::c_white, 1});
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown);
  c.text(x, y - 190, "Sell");
  draw_offer(c, offer, x, y - 65);
  draw_name(c, offer.name, x, y - 128);
  // Only a treat shows how many are held, and the number is the count from when the list was
  // built.
  if (offer.sellSection == "Gifts") {
    c.sprite("spr_inv_quantity_bg", 0, {x + 74, y - 6, 1, 1, 0, eng::c_white, 1});
    c.set_font("fnt_main");
    c.set_colour(kBrown);
    c.text(x + 74, y - 6, std::to_string(offer.quantity));
  }
  draw_price(c, x, y + 40, offer.price);
  c.set_font("fnt_main");
  // draw_price leaves the colour white, so brown has to be set again for the question.
  c.set_colour(kBrown);
  c.text(x, y + 100, "Sell one of these items?", 1, 1, 310);
}

void obj_sell_confirm_yes::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_basic_prompt_yes";
}

void obj_sell_confirm_yes::on_left_release() {
  if (global.menuArea != "Sell Confirm" && global.menuArea != "Sell Confirm Shortcut") return;
  scp_snd_btn_click();
  // Destroying the dialog takes this button with it, so the sale works on a copy and only locals
  // are read after that.
  const SellOffer o = offer;
  const bool sold = scp_sell_one(o);
  // The list is built again from the catalogue, from its top.
  world().destroy_all<obj_sell_confirm, obj_sell>();
  open_sell_screen();
  if (sold) scp_update_feather_display("Count");
}

void obj_sell_confirm_no::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_basic_prompt_no";
}

void obj_sell_confirm_no::on_left_release() {
  scp_snd_btn_close();
  // The dialog's on_destroy removes both buttons and restores the area; the list stays open as it
  // was.
  world().destroy_all<obj_sell_confirm>();
}

// Returns false with count and feathers unchanged when the id is out of range, none is left or the
// payment would pass the cap; otherwise exactly one unit is sold.
bool scp_sell_one(const SellOffer& offer) {
  const bool treat = offer.sellSection == "Gifts";
  eng::Table& t = treat ? global.itemGifts : global.itemHats;
  const int col = treat ? TREAT_QUANTITY : HAT_QUANTITY;
  // The live count, not the one the row was built with.
  if (offer.id <= 0 || offer.id >= t.height() || t.num(offer.id, col) <= 0) return false;
  const double price = sell_price(offer.sellSection, offer.id);
  // Reaching the cap exactly is allowed: with a cap of 1000 and 990 held, a price of 10 sells and
  // 11 is refused.
  if (global.feathers + price > global.maxFeathers) {
    scp_display_message("You have too many feathers to sell this right now.");
    return false;
  }
  scp_feathers("give", "normal", price);
  t.set(offer.id, col, t.num(offer.id, col) - 1);
  // Saving and the list resets come after the count is lowered, so they work from the new count,
  // and only for the kind that was sold.
  if (treat) {
    scp_data_save("giftsData");
    scp_reset_inv_gifts();
    scp_reset_shop_gifts();
  } else {
    scp_data_save("hatsData");
    scp_reset_inv_hats();
    scp_reset_shop_hats();
  }
  return true;
}

void install_sell() {
  ScreenRegistration r;
  r.type = "obj_sell";
  r.area = "Sell Shortcut";
  r.back = [] { scp_fade_transition("Inv From Sell", kFadeBlack, 0.1); };
  // Going back from the dialog closes the dialog alone and leaves the list open.
  r.more_back = {{"Sell Confirm Shortcut", [] {
                    destroy_named("obj_sell_confirm");
                    global.menuArea = "Sell Shortcut";
                  }}};
  // Two ways in: "Sell Shortcut" takes the place of obj_inv and "Sell" that of obj_npc_dom. Each
  // sets menuArea before the screen is made, since the rows and the dialog go by it.
  r.fades = {{"Sell Shortcut",
              [](obj_fade_transition&) {
                global.menuArea = "Sell Shortcut";
                open_sell_screen();
                destroy_named("obj_inv");
              }},
             {"Sell", [](obj_fade_transition&) {
                global.menuArea = "Sell";
                open_sell_screen();
                destroy_named("obj_npc_dom");
              }}};
  scp_register(std::move(r));
}

}  // namespace game
