// The options screen, as far as the room changes need it: it opens with the
// garden track and its close button leads back to where it was opened from.
// Its pages are still to come.
#include "game/meta/options.h"

#include "engine/world.h"
#include "game/frame/back.h"
#include "game/frame/sound.h"
#include "game/globals.h"

namespace game {

void obj_options::on_create() {
  sprite_index = "spr_options_panel";
  image_speed = 0;
  global.gameIsPaused = 0;
  global.buttonsPause = 0;
  global.checkIsInputOpen = 0;
  global.menuArea = "Options";
  if (!world().exists<obj_btn_close>()) world().create<obj_btn_close>(x + 400, y - 380, depth() - 1);
  scp_snd_music_main();
}

void obj_options::on_destroy() { world().destroy_all<obj_btn_close>(); }

void obj_options::on_draw(eng::Canvas& c) {
  draw_self(c);
  c.set_font("fnt_title_ver");
  c.set_align(eng::HAlign::Left, eng::VAlign::Bottom);
  c.set_colour(eng::c_black, 1);
  c.text(20, global.hh - 20, global.verNo);
}

}  // namespace game
