#include "game/debug/showcase_room.h"

#include <algorithm>
#include <utility>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/screen.h"
#include "game/globals.h"

namespace game {

namespace {

class obj_showcase_backdrop : public eng::Instance {
  OBJECT_TYPE(obj_showcase_backdrop, eng::Instance)
 public:
  std::string picture;
  // The backdrop keeps its shape: scaled alike on both axes to cover the
  // screen, centred, so the phone's tall screen shows its middle.
  void on_draw(eng::Canvas& c) override {
    const eng::SpriteInfo* s = eng::sprites().info(picture);
    if (!s || s->width <= 0 || s->height <= 0) return;
    const double k = std::max(global.ww / s->width, global.hh / s->height);
    const double w = s->width * k, h = s->height * k;
    c.sprite_stretched(picture, 0, (global.ww - w) / 2, (global.hh - h) / 2, w, h);
  }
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
