#include "game/debug/poses_room.h"

#include "game/debug/showcase_room.h"
#include "game/garden/flights.h"
#include "game/garden/poses.h"
#include "game/garden/spot.h"
#include "game/globals.h"

namespace game {

namespace {

void start(eng::World& w) {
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

void register_poses_room(eng::World& w) { add_showcase_room(w, "rm_poses_showcase", "spr_bg_garden", start); }

}  // namespace game
