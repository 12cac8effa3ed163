#pragma once
// The Ruva Vediv screen around the board: the set's bird icons and their
// progress bars (which pay each bird's toy), the set meter, the idle-hint
// figure and the shuffle button, the help panel, the back button, the bobbing
// shopkeeper figure and the scrolling background.
#include <cstdint>
#include <vector>

#include "engine/instance.h"

namespace game {

// A plain tile that only draws its sprite (shared by the games' backgrounds).
class obj_game2_background_tile : public eng::Instance {
  OBJECT_TYPE(obj_game2_background_tile, eng::Instance)
};

// One of the five bird icons of the current set.
class obj_game5_bird_counter : public eng::Instance {
  OBJECT_TYPE(obj_game5_bird_counter, eng::Instance)
 public:
  int type = -1;
  void on_create() override { image_speed = 0; }
};

// A bird type's progress toward its toy; pays the toy once full.
class obj_game5_bird_progress_bar : public eng::Instance {
  OBJECT_TYPE(obj_game5_bird_progress_bar, eng::Instance)
 public:
  int type = -1;
  double progress = 0;
  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
};

// The set meter: counted pops since the set was chosen, filling upward.
class obj_game5_starmeter : public eng::Instance {
  OBJECT_TYPE(obj_game5_starmeter, eng::Instance)
 public:
  double progress = 0;
  void on_create() override;
  void on_draw(eng::Canvas& c) override;
};

// The idle-hint figure: shown after 30 s of stillness, larger after 60 s.
class obj_game5_bird : public eng::Instance {
  OBJECT_TYPE(obj_game5_bird, eng::Instance)
 public:
  void on_create() override;
  void on_step() override;
};

// The shuffle button, offered with the first idle hint.
class obj_game5_btn_shuffle : public eng::Instance {
  OBJECT_TYPE(obj_game5_btn_shuffle, eng::Instance)
 public:
  void on_create() override;
  void on_step() override;
  void on_left_press() override;
};

// The help button: flips the help panel and its close button.
class obj_game5_btn_help : public eng::Instance {
  OBJECT_TYPE(obj_game5_btn_help, eng::Instance)
 public:
  void on_create() override;
  void on_left_press() override;
};

// The help panel: a picture, hidden at first.
class obj_game5_info : public eng::Instance {
  OBJECT_TYPE(obj_game5_info, eng::Instance)
 public:
  void on_create() override;
};

// The help panel's close button.
class obj_game5_btn_info_exit : public eng::Instance {
  OBJECT_TYPE(obj_game5_btn_info_exit, eng::Instance)
 public:
  void on_create() override;
  void on_left_press() override;
};

// The back button: leaves for the garden in any state, paused included.
class obj_game5_btn_back : public eng::Instance {
  OBJECT_TYPE(obj_game5_btn_back, eng::Instance)
 public:
  void on_create() override;
  void on_left_release() override;
};

// The shopkeeper's figure: drifts, bobs and blinks by the game clock.
class obj_game5_josie : public eng::Instance {
  OBJECT_TYPE(obj_game5_josie, eng::Instance)
 public:
  double startx = 0, starty = 0;
  int curState = 0;
  int64_t timeCurState = 0;
  int64_t timeLastBlink = 0;
  double timeBlinkWait = 3;
  double timeBlink2Wait = 0.1, timeBlink3Wait = 0.2;
  void on_create() override;
  void on_step() override;
};

// The scrolling background: tiles of one picture moving left.
class obj_game5_background : public eng::Instance {
  OBJECT_TYPE(obj_game5_background, eng::Instance)
 public:
  std::string sprite = "spr_game5_background";
  std::vector<uint64_t> listBG;  // tile ids, oldest first
  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_draw(eng::Canvas&) override {}
  void on_cleanup() override;
  // Adds a tile at (x, 0).
  void add_tile(double x);
};

// The panel behind the board.
class obj_game5_board_frame : public eng::Instance {
  OBJECT_TYPE(obj_game5_board_frame, eng::Instance)
 public:
  void on_create() override { sprite_index = "spr_game5_board"; }
};

// Places the screen's objects and the board manager in the room.
void scp_game5_build_room();

}  // namespace game
