// The credits room, as far as the room changes need it: the credits music and
// a back button to the title. The scrolling credits are still to come.
#include "game/meta/credits.h"

#include "engine/world.h"
#include "game/frame/cursor.h"
#include "game/frame/fade.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/saves/sections.h"

namespace game {

void obj_control_credits::on_create() {
  scp_define_dimensions();
  game_audio().stop_all();
  scp_create_cursor();
  world().create<obj_credits_back>(global.ww - 60, global.hh - 60, depth() - 10);
  scp_data_load("options");
  if (global.music == 1) game_audio().play("snd_music_credits", 10, false, global.musVolume);
}

void obj_credits_back::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_credits_back";
  okayGo = 1;
}

void obj_credits_back::on_left_release() {
  if (!okayGo) return;
  okayGo = 0;
  scp_fade_transition("Title From Game", kFadeWhite, 0.1);
}

}  // namespace game
