// The mini-game rooms, as far as the room changes need them: each has the
// pointer and the back button to the garden. The games are still to come.
#include "game/minigames/game_rooms.h"

#include "engine/world.h"
#include "game/frame/cursor.h"
#include "game/frame/fade.h"
#include "game/frame/sound.h"
#include "game/globals.h"

namespace game {

void obj_game_room_control::on_create() {
  scp_create_cursor();
  world().create<obj_game_btn_back>(80, 60, -1000);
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

}  // namespace game
