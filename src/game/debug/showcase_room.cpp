#include "game/debug/showcase_room.h"

#include <utility>

#include "engine/world.h"
#include "game/frame/screen.h"
#include "game/globals.h"

namespace game {

namespace {

class obj_showcase_backdrop : public eng::Instance {
  OBJECT_TYPE(obj_showcase_backdrop, eng::Instance)
 public:
  std::string picture;
  void on_draw(eng::Canvas& c) override { c.sprite_stretched(picture, 0, 0, 0, global.ww, global.hh); }
};

}  // namespace

void add_showcase_room(eng::World& w, const std::string& name, const std::string& backdrop,
                       std::function<void(eng::World&)> fill) {
  eng::RoomDef r;
  r.name = name;
  r.creation = [&w, backdrop, fill = std::move(fill)] {
    scp_define_dimensions();
    w.create<obj_showcase_backdrop>(0, 0, 1000).picture = backdrop;
    fill(w);
  };
  w.add_room(r);
}

}  // namespace game
