#pragma once
// The pages over the options front page: sound (switches and volume bars),
// general (seed reminders or full screen, and delete-all) and display.
#include <string>

#include "engine/instance.h"
#include "game/frame/button.h"

namespace game {

// The track the music switch and the music bar act on.
inline constexpr const char* kOptionsMusicTrack = "snd_music_populated";

// What every page shares: its title drawn outlined above its centre.
class obj_options_page : public eng::Instance {
  OBJECT_TYPE(obj_options_page, eng::Instance)

  std::string title;

  void on_draw(eng::Canvas& c) override;
  // Removes the page's switches, bars and help icons.
  void remove_controls();
};

class obj_options_audio : public obj_options_page {
  OBJECT_TYPE(obj_options_audio, obj_options_page)

  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

class obj_options_misc : public obj_options_page {
  OBJECT_TYPE(obj_options_misc, obj_options_page)

  void on_create() override;
  void on_destroy() override;
};

// Offered by no page; changes made here are not saved.
class obj_options_display : public obj_options_page {
  OBJECT_TYPE(obj_options_display, obj_options_page)

  void on_create() override;
  void on_destroy() override;
};

// An on/off switch of the audio page over one global setting (1 on, 0 off).
// Its sound is heard either way: the close sound before it goes off, the
// click once it is on.
class obj_options_audio_switch : public obj_generic_btn {
  OBJECT_TYPE(obj_options_audio_switch, obj_generic_btn)

  void on_create() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
  virtual int& setting() const = 0;
  // What else follows the switch.
  virtual void switched(bool /*on*/) {}
};

// The music switch; its state is `music`.
class obj_options_btn_music : public obj_options_audio_switch {
  OBJECT_TYPE(obj_options_btn_music, obj_options_audio_switch)
  int& setting() const override;
  void switched(bool on) override;
};

// The sound switch; its state is `sound`.
class obj_options_btn_sounds : public obj_options_audio_switch {
  OBJECT_TYPE(obj_options_btn_sounds, obj_options_audio_switch)
  int& setting() const override;
};

// A labelled switch of the general page. The creator sets settingState and
// settingTitle, then runs user event 5 (the initialisation).
class obj_options_btn_setting : public obj_generic_btn {
  OBJECT_TYPE(obj_options_btn_setting, obj_generic_btn)

  std::string settingState = "NA";
  std::string settingTitle = "NA";
  int toggle = 1;

  void on_create() override;
  void on_user(int n) override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
  // The switch's off or on action for its state.
  virtual void set_switch(bool on);
};

// A labelled switch of the window settings.
class obj_options_btn_display : public obj_options_btn_setting {
  OBJECT_TYPE(obj_options_btn_display, obj_options_btn_setting)

  void set_switch(bool on) override;
};

// A volume bar's knob. It is made at the bar's left end, which stays its
// origin; the value is the knob's offset from 20 to barlength - 20 mapped onto 0 to 1.
class obj_options_volbar : public eng::Instance {
  OBJECT_TYPE(obj_options_volbar, eng::Instance)

  double barlength = 0;  // width of the bar image
  int okMove = 0;        // pressed on the knob, until a release or the pointer leaves
  int grab = 0;
  double xx = 0;         // knob minus pointer, taken at the press
  int pressedNow = 0;    // a left press arrived this frame

  void on_create() override;
  void on_global_left_press() override;
  void on_left_press() override;
  void on_global_left_release() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  // The knob's offset from the origin and the value it stands for.
  double offset() const { return x - xstart; }
  double value() const;
  // Puts the knob at a value.
  void place(double v);
  // The setting the bar shows.
  virtual double setting() const { return 0; }
};

class obj_options_volbar_mus : public obj_options_volbar {
  OBJECT_TYPE(obj_options_volbar_mus, obj_options_volbar)
  void on_left_held() override;
  double setting() const override;
};

class obj_options_volbar_snd : public obj_options_volbar {
  OBJECT_TYPE(obj_options_volbar_snd, obj_options_volbar)
  void on_left_release() override;
  double setting() const override;
};

}  // namespace game
