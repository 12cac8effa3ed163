#pragma once
// What the five mini-game rooms share: their controller and the back button.
#include "engine/instance.h"

namespace game {

// Sets up a mini-game room: the pointer and the back button.
class obj_game_room_control : public eng::Instance {
  OBJECT_TYPE(obj_game_room_control, eng::Instance)

  void on_create() override;
};

// The back button of the mini-games: a press inside it leaves for the garden.
class obj_game_btn_back : public eng::Instance {
  OBJECT_TYPE(obj_game_btn_back, eng::Instance)

  void on_create() override;
  void on_left_press() override;
  void on_draw(eng::Canvas&) override {}
  void on_draw_gui(eng::Canvas& c) override;
  bool hit(double px, double py) const override;
};

}  // namespace game
