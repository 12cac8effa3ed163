#include "game/game.h"

#include "art/art.h"
#include "art/showcase.h"
#include "engine/world.h"

namespace game {

eng::GameHooks hooks() {
  eng::GameHooks h;
  h.start = [](eng::World& w, const eng::AppOptions& o) {
    art::register_all();
    art::register_showcase_room(w);
    eng::RoomDef r;
    r.name = "rm_init";
    r.width = o.phone ? 640 : 1920;
    r.height = o.phone ? 1136 : 1080;
    w.add_room(r);
    w.start_room(!o.room.empty() && w.has_room(o.room) ? o.room : "rm_init");
  };
  return h;
}

}  // namespace game
