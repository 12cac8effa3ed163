// The news screen, as far as the title needs it: it opens over the title with
// its two close buttons and closes again. Its pages are still to come.
#include "game/meta/news.h"

#include "engine/files.h"
#include "engine/map.h"
#include "engine/protected_file.h"
#include "engine/world.h"
#include "game/frame/back.h"
#include "game/globals.h"

namespace game {

void obj_news::on_create() {
  sprite_index = "spr_news_panel";
  image_speed = 0;
  global.menuArea = "News";
  world().destroy_all<obj_btn_close>();
  world().create<obj_btn_close>(x + 250, y - 400, depth() - 1);
  auto& corner = world().create<obj_btn_close>(global.ww - 60, 60, depth() - 1);
  corner.sprite_index = "spr_ui_btn_back";
}

void obj_news::on_destroy() {
  world().destroy_all<obj_btn_close>();
  for (eng::Instance* m : world().by_type_name("obj_btn_menu")) m->destroy();
}

int scp_check_read_update() {
  eng::Map m;
  if (eng::read_protected_map("newsCheck.dat", m) != eng::ReadResult::Ok) return 0;
  auto v = m.value("version");
  return v && v->to_string() == global.verNo ? 1 : 0;
}

}  // namespace game
