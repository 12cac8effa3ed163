/*
 * Runs the cash shop screen, a scrolling column of rows of which one offers a reward video and
 * then waits out a cooldown. The control creates the scroll holder and the rows, and each row
 * takes its height from the holder every step. A video reward reaches the rows as user event 1,
 * which starts the cooldown and saves the "Video Timer" section. The countdown is worked out
 * afresh from the stored end, both here and in the older button for the main shop.
 * install_cash_shop registers the screen, its fades and the shop buttons.
 */
#include "game/shop/cash_shop.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>

#include <algorithm>

#include "engine/canvas.h"
#include "engine/input.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/ads.h"
#include "game/frame/alerts.h"
#include "game/frame/backgrounds.h"
#include "game/frame/button.h"
#include "game/frame/fade.h"
#include "game/frame/feather_counter.h"
#include "game/frame/fit.h"
#include "game/frame/log.h"
#include "game/frame/main_menu.h"
#include "game/frame/navigation.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/shop/shop_screen.h"
#include "game/shop/video_cooldown.h"
#include "platform/url.h"

namespace game {

namespace {
constexpr double kRowWidth = 560, kRowHeight = 130;
constexpr int kCashShopDepth = -500;
}  // namespace

// Hands out a writable reference: install_cash_shop fills it, and while it is empty the SUPPORT
// row opens nothing.
std::string& cash_shop_help_url() {
  static std::string url;
  return url;
}

void obj_iap_shop_control::on_create() {
  global.menuArea = "Cash Shop";
  scp_feather_display("None");
  // The holder comes before the rows because their first positions are taken from its y.
  auto& holder = world().create<obj_iap_shop_scroll>(x, 0, depth() - 1);
  const char* rows[] = {"WATCH ADS", "SUPPORT"};
  // The rows stand at 330 and 480. maxY ends 125 below the last one, at 605, and is the list
  // length the holder scrolls by.
  double offset = 330;
  for (const char* s : rows) {
    auto& b = world().create<obj_iap_shop_btn>(x, holder.y + offset, depth() - 2);
    b.state = s;
    b.placeOffsetY = offset;
    maxY = offset + 125;
    offset += 150;
  }
  holder.maxY = maxY;
  // The listener looks the rows up when the reward arrives instead of keeping pointers to them.
  set_video_reward_listener([] {
    eng::world().for_each<obj_iap_shop_btn>([](obj_iap_shop_btn& b) { b.on_user(1); });
  });
}

void obj_iap_shop_control::on_destroy() {
  // Cleared before the rows go, so a later reward is not sent to a closed screen.
  set_video_reward_listener(nullptr);
  world().destroy_all<obj_iap_shop_btn, obj_iap_shop_scroll>();
}

void obj_iap_shop_control::on_draw(eng::Canvas& c) {
  // Below the menu button's corner, above the first row.
  eng::SpriteDraw d;
  d.x = x;
  d.y = 185;
  c.sprite("spr_iap_title_ban", 0, d);
}

// ---- the scroll holder ----

void obj_iap_shop_scroll::on_create() {
  minY = 0;
  screenHeight = global.hh;
  scrollBarY_START = scrollBar_Y = 217;
}

// Turns a flick's length into one of three glide distances: 30 gives 50, 120 gives 200 and 350
// gives 500. The sign is turned round because d is start minus end: an upward flick has d above 0
// and must lower the list's y.
double obj_iap_shop_scroll::flick_glide(double d) {
  const double a = std::fabs(d);
  if (a == 0) return 0;
  const double g = a < 50 ? 50 : a <= 200 ? 200 : 500;
  return d > 0 ? -g : g;
}

double obj_iap_shop_scroll::thumb_height() const {
  const eng::SpriteInfo* t = eng::sprites().info("spr_iap_thumb");
  // 90 stands in when the thumb sprite is not known.
  return t ? t->height : 90;
}

void obj_iap_shop_scroll::on_global_left_press() {
  if (instance_exists("obj_online_loading")) return;
  // A glide left running would go on writing y against the drag.
  const double py = world().input().mouse_y;
  // A press takes hold of the list and stops a glide.
  if (glide != 0) eng::tween_stop(glide);
  glide = 0;
  grab = 1;
  // Keeps the list under the pointer: with y at -40 and a press at 300 the offset is -340, so
  // moving to 280 puts y at -60.
  grabOffset = y - py;
  smooth_grabY_start = py;
}

void obj_iap_shop_scroll::on_global_left_release() {
  // Without a press that took hold, the start position would be an old one.
  if (instance_exists("obj_online_loading") || grab == 0) return;
  grab = 0;
  smooth_grabY_end = world().input().mouse_y;
  // A hold of 15 steps or more counts as a drag and starts no glide.
  if (timeTouched >= 15) return;
  const double d = smooth_grabY_start - smooth_grabY_end;
  const double g = flick_glide(d);
  if (g == 0) return;
  scp_log(d > 0 ? "Flick Up" : "Flick Down");
  // A glide that would pass an end of the list does not start.
  const bool fits = g < 0 ? y + g > minY - maxY : y + g < minY;
  if (!fits) return;
  eng::TweenSpec spec;
  spec.duration = 30;
  spec.ease = eng::Ease::QuadOut;
  glide = eng::tween(this, &y, y, y + g, spec);
}

void obj_iap_shop_scroll::on_step() {
  if (instance_exists("obj_online_loading")) return;
  if (grab == 1) {
    y = world().input().mouse_y + grabOffset;
    // The thumb follows only while the list is held.
    const double top = scrollBarY_START, bottom = screenHeight - thumb_height();
    // Maps the scrolled share of the list onto the screen height: with maxY 605 and a screen of
    // 500, y at -60.5 gives 0.1 * 500 + 217 = 267.
    scrollBar_Y = maxY > 0 ? (-y / maxY) * screenHeight + scrollBarY_START : top;
    // The inner max keeps the lower limit from falling above the top one on a very short screen.
    scrollBar_Y = std::max(top, std::min(scrollBar_Y, std::max(top, bottom)));
  }
  // Held between the list's end and its top; a list shorter than the screen stays at the top.
  const double lowest = screenHeight - maxY;
  // For example, maxY 605 on a screen of 500 gives lowest -105, so y stays within -105 to 0.
  if (lowest > 0)
    y = minY;
  else
    y = std::max(lowest, std::min(y, minY));
  timeTouched = world().input().left_down ? timeTouched + 1 : 0;
}

void obj_iap_shop_scroll::on_draw(eng::Canvas& c) {
  c.rect(global.ww - 4, 0, global.ww, screenHeight, kBrown, 0.35);
  eng::SpriteDraw d;
  d.x = global.ww - 6;
  d.y = scrollBar_Y;
  c.sprite("spr_iap_thumb", 0, d);
}

// ---- the countdown ----

void VideoCountdown::derive(const eng::Instance& self) {
  // Cleared first, so that the early return below leaves no wait. The display strings keep their
  // old text then, but the drawing code reads them only while waitingTimer is 1.
  waitingTimer = 0;
  timeLeftMin = 0;
  timeSeconds = 0;
  const double now_s = static_cast<double>(self.world().clock().now().local_seconds());
  // The stored end is in minutes and the clock in seconds, hence the factor of 60.
  const double left_s = timeLeftGlobalMinute * 60 - now_s;
  const int whole = video_cooldown_minutes_left(timeLeftGlobalMinute, std::floor(now_s / 60));
  if (whole < 0 || left_s <= 0) return;
  waitingTimer = 1;
  // 125 seconds left become 2 minutes and 5 seconds, shown as "2 : 05" by the padding below.
  timeLeftMin = static_cast<int>(std::floor(left_s / 60));
  timeSeconds = left_s - timeLeftMin * 60.0;
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(timeSeconds));
  displaySeconds = buf;
  displayMinutes = std::to_string(timeLeftMin);
}

// ---- the rows ----

void obj_iap_shop_btn::on_create() {
  coolDownMinutes = kVideoCooldownMinutes;
}

void obj_iap_shop_btn::on_step() {
  // Loading waits for the first step because the control sets state only after create has
  // returned; on_create could not tell which row this is.
  if (state == "WATCH ADS" && !loaded_) {
    loaded_ = true;
    scp_data_load("Video Timer", this);
  }
  if (obj_iap_shop_scroll* h = world().find<obj_iap_shop_scroll>()) y = h->y + placeOffsetY;
  // The countdown is derived from the stored end every frame, so it counts
  // real time and a stale end can never run.
  if (state == "WATCH ADS") derive();
}

void obj_iap_shop_btn::on_left_press() {
  btnPressed = 1;
  // The first press on a row only selects it, and a press on the row already selected acts.
  if (btnSelected == 1) {
    scp_snd_btn_click();
    if (state == "WATCH ADS") {
      if (waitingTimer == 1)
        scp_display_message("Please wait for timer.");
      else
        scp_ads_video_show();
    } else if (state == "SUPPORT") {
      if (!cash_shop_help_url().empty()) platform::open_url(cash_shop_help_url());
    }
  }
  // Clearing all rows before marking this one keeps at most one selected.
  world().for_each<obj_iap_shop_btn>([](obj_iap_shop_btn& b) { b.btnSelected = 0; });
  btnSelected = 1;
}

void obj_iap_shop_btn::on_global_left_release() { btnPressed = 0; }

void obj_iap_shop_btn::on_user(int n) {
  // The listener signals each row, so the others must ignore the event.
  if (n != 1 || state != "WATCH ADS") return;
  video_cooldown_start(*this);
  // Derived at once, so a press before the next step already meets the wait.
  derive();
  scp_data_save("Video Timer", this);
}

bool obj_iap_shop_btn::hit(double px, double py) const {
  // The edges themselves do not count. Rows are 130 high and stand 150 apart, so the gap of 20
  // keeps one press from hitting two.
  return px > x - kRowWidth / 2 && px < x + kRowWidth / 2 && py > y - kRowHeight / 2 && py < y + kRowHeight / 2;
}

void obj_iap_shop_btn::on_draw(eng::Canvas& c) {
  const bool lit = btnPressed == 1 || btnSelected == 1;
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  c.sprite(state == "WATCH ADS" ? "spr_iap_row" : "spr_iap_btn", lit ? 1 : 0, d);
  const double top = y - y_start_offset;
  c.set_font("fnt_main");
  c.set_colour(kBrown);
  if (state == "WATCH ADS") {
    eng::SpriteDraw icon;
    icon.x = x - 230;
    icon.y = top + 62;
    icon.xscale = icon.yscale = 0.8;
    c.sprite("spr_iap_video_icon", 0, icon);
    // The box is placed by its centre, so 140, half its width, is added to put the left edge at x
    // - 170.
    scp_draw_text_fit(c, {x - 170 + 140, top + 64, 280, 60}, "Watch For Feathers", false, 1, 0, 0, -1, eng::HAlign::Left);
    eng::SpriteDraw tag;
    tag.x = x + 200;
    tag.y = top + 62;
    c.sprite("spr_iap_price_tag", 0, tag);
    c.set_colour(eng::c_white);
    if (waitingTimer == 1)
      scp_draw_text_fit(c, {x + 170 + 50, top + 62, 100, 44}, displayMinutes + " : " + displaySeconds, false, 1, 3, kBrown,
                        -1, eng::HAlign::Left);
    else
      scp_draw_text_fit(c, {x + 208, top + 62, 110, 44}, "FREE", false, 1, 3, kBrown);
  } else {
    scp_draw_text_fit(c, {x, top + 54, 500, 60}, "Help & Support", false);
  }
}

// ---- the main shop's shiny-shop button ----

void obj_btn_IAP_feathers::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_btn_IAP_feathers";
  image_xscale = image_yscale = 0.8;
  image_speed = 0;
}

void obj_btn_IAP_feathers::on_left_release() {
  obj_shop_item* first = world().find<obj_shop_item>();
  // The first slot answers for the whole page, and a page with no slots counts as at rest.
  const bool at_rest = first == nullptr || first->at_rest();
  // The buy dialog sets menuTier to 3, so this button does nothing while the dialog is open.
  if (global.gameIsPaused != 0 || global.tutorialOn != 0 || !at_rest || global.menuTier != 2) return;
  scp_snd_btn_click();
  scp_fade_transition("Cash Shop", kFadeBlack, 0.1);
}

// ---- the older watch-for-feathers button ----

void obj_btn_watch_feathers::on_create() {
  sprite_index = "spr_btn_watch_feathers";
  image_speed = 0;
  coolDownMinutes = kVideoCooldownMinutes;
  // Unlike the rows, this button has no state to wait for, so it can load here; deriving at once
  // readies the countdown for the first draw.
  scp_data_load("Video Timer", this);
  derive(*this);
}

void obj_btn_watch_feathers::on_step() { derive(*this); }

void obj_btn_watch_feathers::on_left_held() {
  if (global.menuTier == 2) btnPressed = 1;
}

void obj_btn_watch_feathers::on_global_left_release() { btnPressed = 0; }

void obj_btn_watch_feathers::on_left_release() {
  obj_shop_item* first = world().find<obj_shop_item>();
  const bool at_rest = first == nullptr || first->at_rest();
  // The menuArea test shuts out the buy dialog too, as that changes the area to "Shop Buy".
  if (global.gameIsPaused != 0 || global.tutorialOn == 1 || !at_rest || global.menuArea != "Main Shop Menu") return;
  scp_snd_btn_click();
  // During the cooldown a release still clicks but shows no video.
  if (waitingTimer != 1) scp_ads_video_show();
}

void obj_btn_watch_feathers::on_user(int n) {
  if (n != 1) return;
  video_cooldown_start(*this);
  derive(*this);
  scp_data_save("Video Timer", this);
}

void obj_btn_watch_feathers::on_draw(eng::Canvas& c) {
  if (waitingTimer == 1) {
    draw_self_at(c, 0, x, y, eng::make_colour(64, 64, 64));
    c.set_font("fnt_main");
    c.set_colour(eng::c_white);
    scp_draw_text_fit(c, {x, y, 130, 50}, displayMinutes + " : " + displaySeconds, false, 1, 3, kBrown);
  } else {
    draw_self(c, btnPressed == 1 && global.menuTier == 2 ? 1 : 0);
  }
}

void install_cash_shop() {
  if (const char* v = std::getenv("PELLOWICK_HELP_URL")) cash_shop_help_url() = v;
  ScreenRegistration r = scp_screen_registration<obj_iap_shop_control>("obj_iap_shop_control", 2, "Cash Shop");
  // The fade name must match the second entry of r.fades, or going back would not reach its
  // handler.
  r.back = scp_back_by_fade("Main From Cash Shop", "Main Menu", 1);
  r.menu = scp_menu_slot<obj_btn_cash_shop>("obj_btn_cash_shop", std::nullopt, MenuOffset{230, -180});
  r.fades = {{"Cash Shop",
              [](obj_fade_transition&) {
                // Clears the screens that may be open beneath before the control is created.
                destroy_named("obj_main_menu");
                destroy_named("obj_bird_albums");
                destroy_named("obj_shop");
                destroy_named("obj_garden");
                eng::world().create<obj_iap_shop_control>(global.ww / 2, 0, kCashShopDepth);
                scp_switch_bg("Cash Shop");
                global.menuTier = 2;
                scp_ads_banner_remove();
              }},
             {"Main From Cash Shop", [](obj_fade_transition&) {
                scp_ads_banner_remove();
                // The control's on_destroy takes the rows, the holder and the reward listener with
                // it.
                destroy_named("obj_iap_shop_control");
                scp_open_main_menu();
                scp_switch_bg("Main Menu");
              }}};
  scp_register(std::move(r));
  scp_register_screen("obj_btn_IAP_feathers", scp_maker<obj_btn_IAP_feathers>());
  scp_register_screen("obj_btn_watch_feathers", scp_maker<obj_btn_watch_feathers>());
}

}  // namespace game
