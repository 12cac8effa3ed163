/*
 * Trades feathers for shiny feathers and back through a small window over the shop. The shop's
 * button creates the window and raises menuTier from 2 to 3, and the window gives each of its two
 * cards a cost and a reward. A tapped card passes those numbers to a yes/no prompt; user event 1
 * or 2 on the window then runs the trade with the window's own fields. A completed trade closes
 * everything back to the shop, while a refused one leaves the window standing. global.menuArea
 * says which layer is live, so the cards react only while it reads "Feather Exchange".
 */
#include "game/shop/exchange.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/award.h"
#include "game/frame/back.h"
#include "game/frame/feather_counter.h"
#include "game/frame/navigation.h"
#include "game/frame/prompt.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/saves/wallet.h"
#include "game/shop/shop_screen.h"

namespace game {

namespace {

// One item speaks for the whole strip, and a shop with no items counts as at rest, so an empty
// strip does not block the button.
bool shop_strip_at_rest() {
  obj_shop_item* first = eng::world().find<obj_shop_item>();
  return first == nullptr || first->at_rest();
}

// Rounds to a whole number first, because std::to_string on a double would print 250 as
// "250.000000".
std::string whole(double v) { return std::to_string(static_cast<long long>(std::llround(v))); }

}  // namespace

// ---- the shop's button ----

void obj_btn_exchange_feathers::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_btn_exchange";
  image_xscale = image_yscale = 0.8;
  image_speed = 0;
}

void obj_btn_exchange_feathers::on_left_release() {
  // Tier 2 is the shop itself. Opening the window sets tier 3, so a second tap cannot stack
  // another window.
  if (global.gameIsPaused != 0 || global.tutorialOn != 0 || !shop_strip_at_rest() || global.menuTier != 2) return;
  scp_snd_btn_click();
  world().create<obj_shop_fexchange>(global.ww / 2, global.hh / 2, kShopDepth - 30);
  global.menuTier = 3;
}

// ---- the window ----

void obj_shop_fexchange::on_create() {
  global.menuArea = "Feather Exchange";
  eng::World& w = world();
  auto& normal = w.create<obj_shop_fexchange_btn_normal>(x - 125, y - 20, depth() - 1);
  auto& shiny = w.create<obj_shop_fexchange_btn_shiny>(x + 125, y - 20, depth() - 1);
  w.create<obj_btn_close>(x + 260, y - 150, depth() - 2);
  // The window's fields are the one source of the rates; the cards only hold copies for drawing
  // and for the prompt.
  normal.cost = featherCost;
  normal.reward = featherReward;
  shiny.cost = sfeatherCost;
  shiny.reward = sfeatherReward;
}

void obj_shop_fexchange::on_destroy() {
  // The cards and the X are instances of their own, so they would stay on the screen if the window
  // did not remove them.
  world().destroy_all<obj_shop_fexchange_btn, obj_btn_close>();
}

void obj_shop_fexchange::on_user(int n) {
  if (n != 1 && n != 2) return;
  // The names follow the offer and not the currency paid: sfeatherCost is 750 normal feathers,
  // spent to get sfeatherReward, 10 shiny ones.
  const bool to_shiny = n == 2;
  if (!scp_exchange_trade(to_shiny, to_shiny ? sfeatherCost : featherCost, to_shiny ? sfeatherReward : featherReward))
    return;
  scp_close_prompts();
  destroy();
  // Written after the close, so that the shop's area and tier are the values that stand.
  global.menuArea = "Main Shop Menu";
  global.menuTier = 2;
}

void obj_shop_fexchange::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  // 680 wide, narrower on a phone so the window stays on the screen (both cards and the X still fit).
  const int width = global.desktopMode == 1 ? 680 : std::min(680, static_cast<int>(global.ww) - 20);
  // The width becomes part of the sprite's name: a phone screen 640 wide asks for
  // "spr_panel_620x460".
  c.sprite("spr_panel_" + std::to_string(width) + "x460", 0, {x, y, 1, 1, 0, eng::c_white, 1});
  c.sprite("spr_panel_300x66", 0, {x, y - 150, 1, 1, 0, eng::c_white, 1});
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown);
  c.text(x, y - 150, "Exchange");
  c.sprite("spr_hud_feather", 0, {x - 40, y + 114, 0.6, 0.6, 0, eng::c_white, 1});
  c.sprite("spr_hud_sfeather", 0, {x + 40, y + 114, 0.6, 0.6, 0, eng::c_white, 1});
}

bool scp_exchange_trade(bool to_shiny, double cost, double reward) {
  const double have = to_shiny ? global.feathers : global.sfeathers;
  // A balance equal to the cost is enough: 10 shiny feathers buy the 250, 9 do not.
  if (have < cost) {
    scp_no_afford(to_shiny ? "feathers" : "shinyfeathers");
    return false;
  }
  // A reward the wallet cannot hold whole is refused before anything is paid.
  const double after = (to_shiny ? global.sfeathers : global.feathers) + reward;
  // One cap serves both currencies, and reaching it exactly is allowed. With a cap of 1000, a
  // reward of 250 passes at 750 feathers and is refused at 751.
  if (after > global.maxFeathers) {
    scp_display_message(to_shiny ? "You can't hold any more shiny feathers right now."
                                 : "You can't hold any more feathers right now.");
    return false;
  }
  // Only the payment is taken here; the reward is handed to the give prompt below.
  scp_feathers("take", to_shiny ? "normal" : "shiny", cost);
  scp_update_feather_display("Snap");
  scp_give_item_prompt("Feathers", std::string(to_shiny ? "Shiny" : "Normal"), reward);
  return true;
}

// ---- the offers ----

void obj_shop_fexchange_btn::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_panel_200x200";
}

void obj_shop_fexchange_btn_shiny::on_create() {
  obj_shop_fexchange_btn::on_create();
  shiny = 1;
}

void obj_shop_fexchange_btn::on_left_release() {
  // Opening the prompt changes the area, so neither card can open a second one over it.
  if (global.menuArea != "Feather Exchange") return;
  PromptContext ctx;
  if (shiny == 1) {
    ctx.sfeatherCost = cost;
    ctx.sfeatherReward = reward;
  } else {
    ctx.featherCost = cost;
    ctx.featherReward = reward;
  }
  scp_basic_prompt(shiny == 1 ? "Exchange Shiny" : "Exchange Normal", ctx);
  scp_snd_btn_click();
  global.menuArea = "Feather Exchange Prompt";
}

void obj_shop_fexchange_btn::on_draw(eng::Canvas& c) {
  c.sprite(sprite_index, 0, {x, y, 1, 1, 0, btnPressed ? eng::make_colour(220, 220, 220) : eng::c_white, 1});
  c.sprite(shiny == 1 ? "spr_hud_sfeather" : "spr_hud_feather", 0, {x, y - 10 - 25, 1, 1, 0, eng::c_white, 1});
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown);
  c.text(x, y + 22, "x" + whole(reward));
  c.sprite("spr_shop_price_plate", 0, {x, y + 66, 0.8, 0.8, 0, eng::c_white, 1});
  // The price plate shows the currency paid, the opposite of the reward pictured above it.
  c.sprite(shiny == 1 ? "spr_shop_nfeather" : "spr_shop_sfeather", 0, {x - 43, y + 66, 0.8, 0.8, 0, eng::c_white, 1});
  c.set_colour(eng::c_white);
  c.text_outline(x + 10, y + 66, whole(cost), 3, kBrown, 8);
}

void install_exchange() {
  ScreenRegistration r;
  r.type = "obj_btn_exchange_feathers";
  r.make = scp_maker<obj_btn_exchange_feathers>();
  scp_register(std::move(r));
  ScreenRegistration window;
  window.type = "obj_shop_fexchange";
  window.area = "Feather Exchange";
  window.back = scp_back_by_close("obj_shop_fexchange", "Main Shop Menu", 2);
  // Its question closes back to it.
  window.more_back = {{"Feather Exchange Prompt", [] {
                         destroy_named("obj_basic_prompt");
                         global.menuArea = "Feather Exchange";
                         // The window is still open under the prompt, so the tier goes back to 3
                         // and not to the shop's 2.
                         global.menuTier = 3;
                       }}};
  scp_register(std::move(window));
}

}  // namespace game
