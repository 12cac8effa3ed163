// The badge list screen.
#include "game/awards/badges_screen.h"

#include "engine/world.h"
#include "game/frame/alert_mark.h"
#include "game/frame/ads.h"
#include "game/frame/award.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/button.h"
#include "game/frame/fade.h"
#include "game/frame/fit.h"
#include "game/frame/main_menu.h"
#include "game/frame/navigation.h"
#include "game/frame/screen.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/rewards/badges.h"
#include "game/rewards/badges_table.h"
#include "game/saves/sections.h"

namespace game {

namespace {

constexpr double kRowStep = 212;
constexpr double kFirstRow = 150;  // the first row's centre below the window's top
// These offsets are subtracted from the screen's depth: with the screen at -1000 the rows sit at
// -1010 and the banner at -1050, so the banner covers rows that pass under it.
constexpr int kRowsInFront = 10;
constexpr int kBannerInFront = 50;

// The badge texts mark a line break with '#', so "A#B" is drawn on two lines. The argument is a
// copy, which leaves the caller's text as it was.
std::string with_breaks(std::string s) {
  for (char& c : s)
    if (c == '#') c = '\n';
  return s;
}

}  // namespace

// Badge numbers start at 1 and row 0 of the table holds no badge, so the loop skips it. The list
// is shifted the same way: order[0] goes to list row 1, and the stored height counts the unused
// row 0. With 24 badges the table's height and the list's height are both 25.
std::vector<int> scp_badge_list_reset() {
  global.itemBadgesList.clear();
  std::vector<int> order;
  for (int b = 1; b < global.itemBadges.height(); ++b) order.push_back(b);
  for (size_t i = 0; i < order.size(); ++i) global.itemBadgesList.set(static_cast<int>(i) + 1, 0, order[i]);
  global.itemBadgesListHeight = static_cast<int>(order.size()) + 1;
  return order;
}

void scp_badge_get_reward(int badge) {
  const int toy = badge_reward_toy(badge);
  // A badge without a toy gives 0 or less, and no dialog is raised for it.
  if (toy <= 0) return;
  scp_give_item_prompt("Toy", toy, 1);
}

void obj_badges::on_create() {
  eng::World& w = world();
  desktopMode = global.desktopMode;
  global.menuArea = "Badges";
  scp_scroll_surface_setup(*this);
  const std::vector<int> order = scp_badge_list_reset();
  scp_ads_banner_show();

  int collected = 0;
  // Only state 2, collected, counts here. A badge in state 1 is earned but its present still
  // waits.
  for (int b = 1; b < global.itemBadges.height(); ++b)
    if (global.itemBadges.num(b, BADGE_STATE) == 2) ++collected;
  displayTotal = std::to_string(collected) + " / " + std::to_string(global.itemBadges.height() - 1);

  scp_switch_bg("Mail");
  visible = true;  // the backdrop switch hides the garden's objects, this screen among them
  // Written again after the backdrop switch, so the area is "Badges" whatever the switch left
  // there.
  global.menuArea = "Badges";

  const bool desk = desktopMode == 1;
  // On phones the banner stands above the list's frame, so it covers no row.
  const double banner_y = desk ? 100 : scrollSurf_Y - 84;
  banner = w.create<obj_badge_banner>(global.ww / 2, banner_y, depth() - kBannerInFront).id();

  const double top = scrollSurf_Y;
  const double quarter = scrollSurf_WIDTH / 4.0;
  const int per_row = desk ? 2 : 1;
  // Rounds up so that an odd last badge still gets a row: 23 badges at two per row give (23 + 1) /
  // 2 = 12.
  const int list_rows = (static_cast<int>(order.size()) + per_row - 1) / per_row;
  for (size_t i = 0; i < order.size(); ++i) {
    const int row = static_cast<int>(i) / per_row, col = static_cast<int>(i) % per_row;
    // Two columns are centred at one and three quarters of the window: a width of 800 puts them
    // 200 and 600 from its left edge. A single column stands in the middle.
    const double cx = desk ? scrollSurf_X + quarter * (col == 0 ? 1 : 3) : scrollSurf_X + scrollSurf_WIDTH / 2.0;
    auto& item = w.create<obj_badges_item>(cx, top + kFirstRow + kRowStep * row, depth() - kRowsInFront);
    const int b = order[i];
    item.holder = id();
    item.badgeNo = b;
    item.badgeName = global.itemBadges.get(b, BADGE_NAME).to_string();
    // The row keeps its own copy of the state for drawing and for the tap check, so a change must
    // be written both here and in the table.
    item.badgeEarned = static_cast<int>(global.itemBadges.num(b, BADGE_STATE));
    item.badgeSprite = global.itemBadges.get(b, BADGE_ICON).to_string();
    item.badgeDesc = global.itemBadges.get(b, BADGE_DESCRIPTION).to_string();
  }
  // Each row adds 212 to the limit. With a top of 200, a window 800 high and 12 rows it is 200 +
  // 50 + 2544 - 800 - 200 = 1794. A very short list gives a negative number.
  list_max_Y = (top + 50 + kRowStep * list_rows) - scrollSurf_HEIGHT - 200;
  scp_scroll_share_range(*this);
  scp_scroll_surface_setup_end(*this);
}

void obj_badges::on_step() { scp_scroll_control(*this); }

void obj_badges::on_draw(eng::Canvas& c) {
  scp_scroll_draw(*this, c);
  // Placed from the window's bottom edge and not from a row, so the total stays put while the list
  // scrolls.
  const double ty = scrollSurf_Y + scrollSurf_HEIGHT + 75;
  c.sprite("spr_badges_total", 0, {global.ww / 2, ty});
  c.set_font("fnt_name");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white, 1);
  c.text_outline(global.ww / 2, ty, displayTotal, 3, kBrown, 8);
}

void obj_badges::on_destroy() {
  obj_scroll_holder::on_destroy();
  // The banner is looked up by id, since it may already be gone. The line after it removes every
  // close button in the world, not just one made for this screen.
  if (eng::Instance* b = world().by_id(banner)) b->destroy();
  world().destroy_all<obj_btn_close>();
}

void obj_badges_item::on_create() {
  sprite_index = "spr_badges_item";
  image_speed = 0;
}

void obj_badges_item::on_step() {
  obj_scroll_item::on_step();
  scp_alert_mark_step(alertSpeed);
}

void obj_badges_item::on_left_release() {
  // An award or prompt on screen takes the tap, not the row under it.
  if (global.gameIsPaused != 0 || global.buttonsPause != 0 || scp_modal_dialog_present()) return;
  // Only state 1 has something to collect; a locked badge (0) and a collected one (2) ignore the
  // tap.
  if (!visible || !tappable() || badgeEarned != 1) return;
  // Row and table both go to 2 before the reward is given, so another tap stops at the check
  // above. The save is asked for last, after the table holds the new state.
  badgeEarned = 2;
  global.itemBadges.set(badgeNo, BADGE_STATE, 2);
  scp_badge_get_reward(badgeNo);
  scp_data_save("badgesData");
}

void obj_badges_item::named_fields(eng::NamedFields& out) const {
  obj_scroll_item::named_fields(out);
  out.emplace_back("badgeNo", badgeNo);
  out.emplace_back("badgeEarned", badgeEarned);
}

void obj_badges_item::draw_item(eng::Canvas& c, double ix, double iy) {
  c.sprite(sprite_index, 0, {ix, iy});
  eng::SpriteDraw icon{ix - 135, iy};
  icon.xscale = icon.yscale = 1.5;
  // States 1 and 2 both show the badge's own icon; only an unearned badge shows the locked one.
  c.sprite(badgeEarned > 0 ? badgeSprite : "spr_badge_locked", 0, icon);
  c.sprite("spr_badges_feather", 0, {ix + 195, iy});
  if (badgeEarned == 1) {
    c.sprite("spr_badges_present", 0, {ix + 195, iy + 10});
    c.sprite("spr_notify_alert", static_cast<int>(alertSpeed), {ix + 210, iy - 45});
  } else if (badgeEarned == 2) {
    c.sprite("spr_badges_collected", 0, {ix + 195, iy + 5});
  }
  c.set_font("fnt_name");
  c.set_colour(eng::c_white, 1);
  scp_draw_text_fit(c, {ix + 58, iy - 55, 196, 40}, with_breaks(badgeName), false, 1, 3, kBrown, -1,
                    eng::HAlign::Center);
  c.set_font("fnt_mail_text");
  c.set_colour(kBrown, 1);
  scp_draw_text_fit(c, {ix + 65, iy + 25, 200, 100}, with_breaks(badgeDesc), true, 1, 0, 0, 26, eng::HAlign::Left);
}

void obj_badge_banner::on_create() {
  sprite_index = "spr_badges_banner";
  image_speed = 0;
}

// The screen opens and closes through two named fades. The name used by the back action must match
// the one registered below, as the text is the only link between them.
void install_badges_screen() {
  ScreenRegistration r;
  r.type = "obj_badges";
  r.tier = 2;
  // The screen's return writes the area and tier itself.
  r.area = "Badges";
  r.back = [] { scp_fade_transition("Main From Badges", kFadeBlack, 0.1); };
  r.menu = scp_menu_slot<obj_btn_badges>("obj_btn_badges", MenuOffset{-75, 60}, MenuOffset{-77, 200});
  scp_register(std::move(r));
  scp_fade_register_action("Badges", [](obj_fade_transition&) {
    scp_ads_popup_show();
    // The menu goes before the list is made. The list writes the menu area itself as it is
    // created, so only the tier is left to set here.
    eng::world().destroy_all<obj_main_menu>();
    eng::world().create<obj_badges>(0, 0, kBadgesScreenDepth);
    global.menuTier = 2;
  });
  scp_fade_register_action("Main From Badges", [](obj_fade_transition&) {
    scp_ads_popup_show();
    // Destroying the screen also takes its banner and the close buttons, through its on_destroy.
    destroy_named("obj_badges");
    scp_switch_bg("Main Menu");
    global.menuArea = "Main Menu";
    global.menuTier = 1;
    scp_open_main_menu();
  });
}

}  // namespace game
