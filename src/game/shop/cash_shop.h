#pragma once
// The shiny-feather shop: a screen of tall rows, the watch-a-video row with
// its ten-minute cooldown and the help row. Opened by the fade "Cash Shop".
#include <string>

#include "engine/instance.h"
#include "game/shop/video_timer.h"

namespace game {

class obj_iap_shop_control : public eng::Instance {
  OBJECT_TYPE(obj_iap_shop_control, eng::Instance)
 public:
  double maxY = 0;
  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

class obj_iap_shop_btn : public eng::Instance, public VideoTimerFields {
  OBJECT_TYPE(obj_iap_shop_btn, eng::Instance)
 public:
  std::string state;          // "WATCH ADS" or "SUPPORT"
  double placeOffsetY = 0;
  int btnSelected = 0;
  int btnPressed = 0;
  double coolDownMinutes = 10;
  int timeLeftMin = 0;        // whole minutes left, derived from the stored end
  double timeSeconds = 0;     // seconds left in the current minute
  std::string displayMinutes, displaySeconds;

  void on_create() override;
  void on_step() override;
  void on_left_press() override;
  void on_global_left_release() override;
  void on_user(int n) override;
  void on_draw(eng::Canvas& c) override;
  // Re-derives the countdown from the stored end and the clock.
  void derive();
  bool hit(double px, double py) const override;

 private:
  bool loaded_ = false;
};

// The help page the help row opens (a setting; empty opens nothing).
std::string& cash_shop_help_url();

void install_cash_shop();

}  // namespace game
