#pragma once
// What the five mini-game rooms share: their controller, with each room's
// set-up, and the back button of games 1 to 4.
#include <string>

#include "engine/instance.h"

namespace game {

// Sets up a mini-game room when it starts: the pointer (all but game 4's
// room), the back button of games 1 to 4, the smoothing of scaled images
// (off in game 3's room, on in game 5's) and game 5's screen.
class obj_game_room_control : public eng::Instance {
  OBJECT_TYPE(obj_game_room_control, eng::Instance)

  void on_create() override;
  void on_cleanup() override;
  void on_draw(eng::Canvas&) override {}
};

// The game number of a mini-game room ("rm_game3" is 3), or 0.
int game_room_number(const std::string& room);

// The back button of the mini-games: a press inside it leaves for the garden.
class obj_game_btn_back : public eng::Instance {
  OBJECT_TYPE(obj_game_btn_back, eng::Instance)

  void on_create() override;
  void on_left_press() override;
  void on_draw(eng::Canvas&) override {}
  void on_draw_gui(eng::Canvas& c) override;
  bool hit(double px, double py) const override;
  void reach_point(double& px, double& py) const override;
};

// The one switch for smooth filtering of scaled images.
void scp_set_smooth_filtering(bool on);
bool scp_smooth_filtering();

}  // namespace game
