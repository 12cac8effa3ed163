// The online account screen, as far as the title needs it: it opens over the
// title and its close button takes the player back. The log-in, register and
// gift pages are still to come.
#include "game/online/account.h"

#include "engine/world.h"
#include "game/frame/back.h"
#include "game/globals.h"
#include "game/saves/sections.h"

namespace game {

void obj_be_marrowfen_nest::on_create() {
  sprite_index = "spr_be_panel";
  image_speed = 0;
  global.menuArea = "BE Marrowfen Nest";
  world().destroy_all<obj_btn_close>();
  world().create<obj_btn_close>(x + 380, y - 300, depth() - 1);
}

void obj_be_marrowfen_nest::on_destroy() {
  world().destroy_all<obj_be_async>();
  world().destroy_all<obj_be_btn_gift>();
  world().destroy_all<obj_btn_close>();
  global.menuArea = "Title Screen";
  global.gameIsPaused = 0;
  scp_data_save("options");
}

// No gift list is fetched yet, so there is nothing to give.
void scp_be_give_gifts(obj_be_async&) {}

}  // namespace game
