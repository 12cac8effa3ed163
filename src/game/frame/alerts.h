#pragma once
// Alerts, short notes, the help icon and the online wait veil: the small
// modal pieces any screen can put up.
#include <cstdint>
#include <string>

#include "engine/instance.h"
#include "game/frame/button.h"
#include "game/hook.h"

namespace game {

// Raises the alert box with `text` (one alert at a time: while one is up a second is not raised).
void scp_display_message(const std::string& text);
// The same, raised by an instance: the box stands 100 depth units in front of it.
void scp_display_message(const std::string& text, const eng::Instance* raiser);
// Shows a short note at the screen centre for 120 frames.
void scp_notifyMessage(const std::string& text);

// Vertical distance of the OK below the box centre for each box frame (large, medium, small).
inline constexpr double kAlertOkOffset[3] = {239, 170, 102};

// The alert box: a message in a box sized by its length, with its OK.
class obj_alert_message : public eng::Instance {
  OBJECT_TYPE(obj_alert_message, eng::Instance)

  std::string message = "None.";
  int bgFrameSelect = 0;   // 0 large, 1 medium, 2 small
  double textScale = 0.9;  // scales in to 1
  uint64_t okButton = 0;   // the OK it owns

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;

  // Picks the box frame and places the OK for the message's length.
  void fit_to_message();
};

// The box frame for a message of that many characters: 2 up to 90, 1 up to 199, else 0.
int alert_frame_for_length(size_t characters);

// The alert's OK: any release anywhere, from 5 frames after it appears,
// closes the alert 2 frames later.
class obj_alert_OK : public obj_modal_btn {
  OBJECT_TYPE(obj_alert_OK, obj_modal_btn)

  int wait = 1;        // 1 for the first 5 frames
  int closing = 0;     // the close step is under way
  int inputOver = 0;   // the dismissal's own input has been handled (its frame's step ran)

  void on_step() override;

  void on_create() override;
  void on_alarm(int n) override;
  void on_global_left_release() override;
};

// The help icon: a release over it shows its text as an alert.
class obj_question : public obj_generic_btn {
  OBJECT_TYPE(obj_question, obj_generic_btn)

  std::string message = ". . .";

  void on_create() override;
  void on_left_release() override;
};

// The short note: shows for 120 frames, takes no input.
class obj_message : public eng::Instance {
  OBJECT_TYPE(obj_message, eng::Instance)

  std::string noteMessage = "NA";

  void on_create() override;
  void on_alarm(int n) override;
  void on_draw(eng::Canvas&) override {}
  void on_draw_gui(eng::Canvas& c) override;
};

// The online wait veil: a dimmed screen with a spinner while a request is under way.
// User event 0 (the answer arrived) fades it out over 15 frames; its owner may
// remove it at once. It times out after 500 frames, except while the request
// that raised it is still in flight (its owner still exists): a second request
// cannot start under it then, and it stays until that request ends.
class obj_online_loading : public eng::Instance {
  OBJECT_TYPE(obj_online_loading, eng::Instance)

  double veilAlpha = 0;  // current opacity
  uint64_t owner = 0;    // the requester, when it named itself
  int ending = 0;        // fading out after the answer

  void on_create() override;
  void on_alarm(int n) override;
  void on_user(int n) override;
  void on_draw(eng::Canvas& c) override;
};

// Shows the online wait veil at (x, y), `in_front` depth units in front of the requester.
obj_online_loading& scp_online_loading_show(eng::Instance& requester, double x, double y, int in_front = 5);

// Closing a message or an award while the account screen's gift button is up
// gives the next waiting gift (set by the account screen at start).
struct AlertHooks {
  Hook<void()> give_next_gift{"give_next_gift"};
};
AlertHooks& alert_hooks();

}  // namespace game
