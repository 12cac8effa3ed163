/*
 * Keeps a seed feeder in place on the scrolling stage, shows whether it is full and passes taps to
 * a replaceable handler.
 */
#include "game/garden/food.h"

#include "engine/world.h"
#include "game/garden/stage.h"
#include "engine/registry.h"

namespace game {

Seam<void(obj_food&)>& food_tap_hook() {
  static Seam<void(obj_food&)> hook{"food_tap"};
  static const bool reset = eng::add_registry_reset([] { hook = nullptr; });
  (void)reset;
  return hook;
}

void obj_food::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.push_back({"foodSide", foodSide});
  out.push_back({"foodFull", foodFull});
}

void obj_food::on_create() {
  // The placement relative to the stage; on_step rebuilds x from it, so a later change to x alone
  // is lost.
  xstart = x;
  sprite_index = "spr_food";
  image_speed = 0;
}

void obj_food::on_step() {
  if (obj_bgarea* stage = eng::world().find<obj_bgarea>()) x = stage->x + xstart;
  image_index = foodFull == 1 ? 1 : 0;
}

void obj_food::on_left_release() {
  if (food_tap_hook()) food_tap_hook()(*this);
}

}  // namespace game
