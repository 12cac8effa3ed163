#include "game/game.h"

#include "engine/world.h"

namespace game {

eng::GameHooks hooks() {
  eng::GameHooks h;
  h.start = [](eng::World& w, const eng::AppOptions& o) {
    eng::RoomDef r;
    r.name = "rm_init";
    r.width = o.phone ? 640 : 1920;
    r.height = o.phone ? 1136 : 1080;
    w.add_room(r);
    w.start_room("rm_init");
  };
  return h;
}

}  // namespace game
