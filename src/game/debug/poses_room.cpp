#include "game/debug/poses_room.h"

#include "game/frame/screen.h"
#include "game/garden/flights.h"
#include "game/garden/poses.h"
#include "game/garden/spot.h"
#include "game/globals.h"

namespace game {

namespace {

class obj_poses_backdrop : public eng::Instance {
  OBJECT_TYPE(obj_poses_backdrop, eng::Instance)
  void on_draw(eng::Canvas& c) override { c.sprite_stretched("spr_bg_garden", 0, 0, 0, global.ww, global.hh); }
};

void start(eng::World& w) {
  scp_define_dimensions();
  w.create<obj_poses_backdrop>(0, 0, 1000);
  // Five seated birds, each in a pose of its own, and one arriving.
  const char* poses[5] = {"Idle", "IdleDance", "IdlePreen", "ActHappy", "IdleNap"};
  for (int i = 0; i < 5; ++i) {
    auto& s = w.create<obj_bird_spot>(300 + 300.0 * i, 700, 0);
    s.toyBirdY = -40;
    scp_reset_spot_bird(s, 1 + 7 * i);
    s.animateState = poses[i];
    s.frameUp = 0;
  }
  auto& s = w.create<obj_bird_spot>(1000, 950, 0);
  s.tempBirdID = 40;
  s.on_user(kFlyIn);
}

}  // namespace

void register_poses_room(eng::World& w) {
  eng::RoomDef r;
  r.name = "rm_poses_showcase";
  r.creation = [&w] { start(w); };
  w.add_room(r);
}

}  // namespace game
