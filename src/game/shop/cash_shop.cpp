#include "game/shop/cash_shop.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>

#include "engine/canvas.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/backgrounds.h"
#include "game/frame/fade.h"
#include "game/frame/feather_counter.h"
#include "game/frame/main_menu.h"
#include "game/frame/navigation.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/meta/ads.h"
#include "game/saves/sections.h"
#include "game/shop/video_cooldown.h"
#include "platform/url.h"

namespace game {

namespace {
constexpr double kRowWidth = 560, kRowHeight = 130;
constexpr int kCashShopDepth = -500;
}  // namespace

std::string& cash_shop_help_url() {
  static std::string url;
  return url;
}

void obj_iap_shop_control::on_create() {
  global.menuArea = "Cash Shop";
  scp_feather_display("None");
  const char* rows[] = {"WATCH ADS", "SUPPORT"};
  double offset = 330;
  for (const char* s : rows) {
    auto& b = world().create<obj_iap_shop_btn>(x, offset, depth() - 1);
    b.state = s;
    b.placeOffsetY = offset;
    maxY = offset + 125;
    offset += 150;
  }
  set_video_reward_listener([] {
    eng::world().for_each<obj_iap_shop_btn>([](obj_iap_shop_btn& b) { b.on_user(1); });
  });
}

void obj_iap_shop_control::on_destroy() {
  set_video_reward_listener(nullptr);
  world().destroy_all<obj_iap_shop_btn>();
}

void obj_iap_shop_control::on_draw(eng::Canvas& c) {
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white);
  c.text_outline(x, 120, "Shiny Shop", 3, kBrown, 8);
}

void obj_iap_shop_btn::on_create() {
  coolDownMinutes = kVideoCooldownMinutes;
}

void obj_iap_shop_btn::derive() {
  waitingTimer = 0;
  timeLeftMin = 0;
  timeSeconds = 0;
  const double now_s = static_cast<double>(world().clock().now().local_seconds());
  const double left_s = timeLeftGlobalMinute * 60 - now_s;
  const int whole = video_cooldown_minutes_left(timeLeftGlobalMinute, std::floor(now_s / 60));
  if (whole < 0 || left_s <= 0) return;
  waitingTimer = 1;
  timeLeftMin = static_cast<int>(std::floor(left_s / 60));
  timeSeconds = left_s - timeLeftMin * 60.0;
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", static_cast<int>(timeSeconds));
  displaySeconds = buf;
  displayMinutes = std::to_string(timeLeftMin);
}

void obj_iap_shop_btn::on_step() {
  if (state == "WATCH ADS" && !loaded_) {
    loaded_ = true;
    scp_data_load("Video Timer", this);
  }
  // The countdown is derived from the stored end every frame, so it counts
  // real time and a stale end can never run.
  if (state == "WATCH ADS") derive();
}

void obj_iap_shop_btn::on_left_press() {
  btnPressed = 1;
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
  world().for_each<obj_iap_shop_btn>([](obj_iap_shop_btn& b) { b.btnSelected = 0; });
  btnSelected = 1;
}

void obj_iap_shop_btn::on_global_left_release() { btnPressed = 0; }

void obj_iap_shop_btn::on_user(int n) {
  if (n != 1 || state != "WATCH ADS") return;
  video_cooldown_start(*this);
  derive();
  scp_data_save("Video Timer", this);
}

bool obj_iap_shop_btn::hit(double px, double py) const {
  return px > x - kRowWidth / 2 && px < x + kRowWidth / 2 && py > y - kRowHeight / 2 && py < y + kRowHeight / 2;
}

void obj_iap_shop_btn::on_draw(eng::Canvas& c) {
  const bool lit = btnPressed == 1 || btnSelected == 1;
  c.rect(x - kRowWidth / 2, y - kRowHeight / 2, x + kRowWidth / 2, y + kRowHeight / 2,
         lit ? eng::make_colour(255, 236, 190) : eng::make_colour(250, 246, 230), 1);
  c.rect(x - kRowWidth / 2, y - kRowHeight / 2, x + kRowWidth / 2, y + kRowHeight / 2, kBrown, 1, true);
  c.set_font("fnt_main");
  c.set_colour(kBrown);
  if (state == "WATCH ADS") {
    c.set_align(eng::HAlign::Left, eng::VAlign::Middle);
    c.text(x - 230, y, "Watch For Feathers");
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    const std::string tag = waitingTimer == 1 ? displayMinutes + " : " + displaySeconds : "FREE";
    c.text(x + 190, y, tag);
  } else {
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.text(x, y, "Help & Support");
  }
}

void install_cash_shop() {
  if (const char* v = std::getenv("PELLOWICK_HELP_URL")) cash_shop_help_url() = v;
  ScreenRegistration r;
  r.type = "obj_iap_shop_control";
  r.make = [](double x, double y, int depth) -> eng::Instance* {
    return &eng::world().create<obj_iap_shop_control>(x, y, depth);
  };
  r.fades = {{"Cash Shop",
              [](obj_fade_transition&) {
                destroy_named("obj_main_menu");
                destroy_named("obj_shop");
                eng::world().create<obj_iap_shop_control>(global.ww / 2, 0, kCashShopDepth);
                scp_switch_bg("Cash Shop");
                global.menuTier = 2;
                scp_ads_banner_remove();
              }},
             {"Main From Cash Shop", [](obj_fade_transition&) {
                scp_ads_banner_remove();
                destroy_named("obj_iap_shop_control");
                scp_open_main_menu();
                scp_switch_bg("Main Menu");
              }}};
  scp_register(std::move(r));
}

}  // namespace game
