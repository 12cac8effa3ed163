#pragma once
// The shiny-feather shop: a screen of tall rows on a holder that scrolls under
// the finger (a short touch flicks it), the watch-a-video row with its
// ten-minute cooldown and the help row. Opened by the fade "Cash Shop".
// Also the main shop's older watch-for-feathers button, which no screen places.
#include <string>

#include "engine/instance.h"
#include "engine/tween.h"
#include "game/frame/button.h"
#include "game/saves/video_timer.h"

namespace game {

class obj_iap_shop_control : public eng::Instance {
  OBJECT_TYPE(obj_iap_shop_control, eng::Instance)
 public:
  double maxY = 0;
  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

// The scroll holder: the rows hang below it at their fixed offsets.
class obj_iap_shop_scroll : public eng::Instance {
  OBJECT_TYPE(obj_iap_shop_scroll, eng::Instance)
 public:
  double minY = 0;
  double maxY = 0;          // the list's length: the last row's offset + 125
  double screenHeight = 0;
  int grab = 0;
  double grabOffset = 0;    // holder y minus pointer y at the press
  double smooth_grabY_start = 0, smooth_grabY_end = 0;
  int timeTouched = 0;
  double scrollBarY_START = 217;
  double scrollBar_Y = 217;
  eng::TweenId glide = 0;

  void on_create() override;
  void on_step() override;
  void on_global_left_press() override;
  void on_global_left_release() override;
  void on_draw(eng::Canvas& c) override;
  // The glide of a flick of `d` units (positive: the pointer moved up), 0 for none.
  static double flick_glide(double d);
  double thumb_height() const;
};

// The countdown a watch-for-feathers control shows, derived from the stored end.
struct VideoCountdown : VideoTimerFields {
  double coolDownMinutes = 10;
  int timeLeftMin = 0;     // whole minutes left
  double timeSeconds = 0;  // seconds left in the current minute
  std::string displayMinutes, displaySeconds;
  // Re-derives the countdown from the stored end and the clock.
  void derive(const eng::Instance& self);
};

class obj_iap_shop_btn : public eng::Instance, public VideoCountdown {
  OBJECT_TYPE(obj_iap_shop_btn, eng::Instance)
 public:
  std::string state;  // "WATCH ADS" or "SUPPORT"
  double placeOffsetY = 0;
  double y_start_offset = 65;
  int btnSelected = 0;
  int btnPressed = 0;

  void on_create() override;
  void on_step() override;
  void on_left_press() override;
  void on_global_left_release() override;
  void on_user(int n) override;
  void on_draw(eng::Canvas& c) override;
  void derive() { VideoCountdown::derive(*this); }
  bool hit(double px, double py) const override;

 private:
  bool loaded_ = false;
};

// The main shop's older single watch-for-feathers button.
class obj_btn_watch_feathers : public eng::Instance, public VideoCountdown {
  OBJECT_TYPE(obj_btn_watch_feathers, eng::Instance)
 public:
  int btnPressed = 0;
  void on_create() override;
  void on_step() override;
  void on_left_held() override;
  void on_global_left_release() override;
  void on_left_release() override;
  void on_user(int n) override;
  void on_draw(eng::Canvas& c) override;
};

// The main shop's shiny-shop button (phones): the fade "Cash Shop".
class obj_btn_IAP_feathers : public obj_generic_btn {
  OBJECT_TYPE(obj_btn_IAP_feathers, obj_generic_btn)
 public:
  void on_create() override;
  void on_left_release() override;
};

// The help page the help row opens (a setting; empty opens nothing).
std::string& cash_shop_help_url();

void install_cash_shop();

}  // namespace game
