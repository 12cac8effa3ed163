// The mini-game rooms' set-up code and the back button of games 1 to 4.
#include "game/minigames/game_rooms.h"

#include "engine/canvas_sdl.h"
#include "engine/world.h"
#include "game/frame/cursor.h"
#include "game/frame/fade.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/minigames/game1_flip.h"
#include "game/minigames/game2_tweet.h"
#include "game/minigames/game3_drop.h"
#include "game/minigames/game4_stack.h"
#include "game/minigames/game5_screen.h"

namespace game {

void scp_set_smooth_filtering(bool on) { eng::sdl_set_smooth_filtering(on); }
bool scp_smooth_filtering() { return eng::sdl_smooth_filtering(); }

int game_room_number(const std::string& room) {
  if (room.size() == 8 && room.rfind("rm_game", 0) == 0 && room[7] >= '1' && room[7] <= '5') return room[7] - '0';
  return 0;
}

void obj_game_room_control::on_create() {
  const int n = game_room_number(world().room());
  if (n != 4) scp_create_cursor();
  if (n >= 1 && n <= 4) world().create<obj_game_btn_back>(80, 60, -1000);
  // Game 3's enlarged pixel art stays sharp; game 5's birds are smoothed.
  if (n == 3) scp_set_smooth_filtering(false);
  if (n == 1) scp_game1_build_room();
  if (n == 2) scp_game2_build_room();
  if (n == 3) scp_game3_build_room();
  if (n == 4) scp_game4_build_room();
  if (n == 5) {
    scp_set_smooth_filtering(true);
    scp_game5_build_room();
  }
}

// Leaving game 3's room turns smoothing back on (its manager does too, after writing its file).
void obj_game_room_control::on_cleanup() {
  if (game_room_number(world().room()) == 3) scp_set_smooth_filtering(true);
}

void obj_game_btn_back::on_create() {
  sprite_index = "spr_game_btn_back";
  image_speed = 0;
}

void obj_game_btn_back::on_left_press() {
  scp_fade_transition("Start", kFadeBlack, 0.1);
  scp_snd_btn_close();
}

void obj_game_btn_back::on_draw_gui(eng::Canvas& c) { draw_self(c); }

// Drawn on the screen layer: the pointer counts relative to the view.
bool obj_game_btn_back::hit(double px, double py) const {
  return Instance::hit(px - world().view_x(), py - world().view_y());
}

// Bird Stack's camera climbs with the stack: the button stays where it is drawn, on the screen.
void obj_game_btn_back::reach_point(double& px, double& py) const {
  Instance::reach_point(px, py);
  px += world().view_x();
  py += world().view_y();
}

}  // namespace game
