#pragma once
// The splash and the title screen.
#include <array>
#include <string>

#include "engine/instance.h"
#include "game/frame/button.h"

namespace game {

// The splash room's controller and logo: fades in, plays its animation, then
// whitens and fades to the title.
class obj_splash : public eng::Instance {
  OBJECT_TYPE(obj_splash, eng::Instance)

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
};

// A white veil over the whole screen that rises and stays.
class obj_fade_in_white : public eng::Instance {
  OBJECT_TYPE(obj_fade_in_white, eng::Instance)

  double alpha = 0;
  int fade = 1;

  void on_step() override;
  void on_draw(eng::Canvas&) override {}
  void on_draw_gui_end(eng::Canvas& c) override;
};

// The title room's controller: sets the game up and draws the title background.
class obj_title_screen : public eng::Instance {
  OBJECT_TYPE(obj_title_screen, eng::Instance)

  int desktopMode = 1;

  void on_create() override;
  void on_key_release(int key) override;
  void on_draw(eng::Canvas& c) override;
};

// One title button; `state` names its action.
class obj_title_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_title_btn, obj_generic_btn)

  std::string state;
  int okayGo = 1;       // 1 until a one-shot action has run
  int newsCheck = 1;    // 1 when this version's news was read
  double alertSpeed = 0;  // frame of the news alert mark, 0 to 2
  eng::Colour highlightColour = eng::c_white;

  void on_create() override;
  void on_step() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

// A band of three cloud images scrolling left along the bottom edge.
class obj_title_clouds : public eng::Instance {
  OBJECT_TYPE(obj_title_clouds, eng::Instance)

  std::array<double, 3> xs{};  // the copies' horizontal positions
  double w = 0;                // the image's width
  double speed = 1;

  // Takes the band's image and speed and lays out the three copies.
  void setup(const std::string& sprite, double band_speed);
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
};

class obj_title_clouds_back : public obj_title_clouds {
  OBJECT_TYPE(obj_title_clouds_back, obj_title_clouds)
  void on_create() override { setup("spr_title_clouds_back", 0.5); }
};

class obj_title_clouds_front : public obj_title_clouds {
  OBJECT_TYPE(obj_title_clouds_front, obj_title_clouds)
  void on_create() override { setup("spr_title_clouds_front", 1); }
};

// The version text at the bottom-left corner.
class obj_title_verNo : public eng::Instance {
  OBJECT_TYPE(obj_title_verNo, eng::Instance)

  std::string verNo;

  void on_create() override;
  void on_draw(eng::Canvas& c) override;
};

// The logo image.
class obj_title_logo : public eng::Instance {
  OBJECT_TYPE(obj_title_logo, eng::Instance)

  void on_create() override;
};

// Sets the settings to their defaults, reads the saved options over them and
// starts the title track and the full data load.
void scp_start_game_title();

// The image of a title button for a state on the current layout.
std::string title_button_sprite(const std::string& state);

}  // namespace game
