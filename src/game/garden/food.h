#pragma once
// A seed feeder of the garden: one on the right half, one on the left.
#include <functional>
#include <string>

#include "engine/instance.h"
#include "game/hook.h"
#include "game/saves/feeder.h"

namespace game {

class obj_food : public eng::Instance, public SavedFeeder {
  OBJECT_TYPE(obj_food, eng::Instance)

 public:
  std::string foodSide;  // "Right" or "Left"
  // foodFull (SavedFeeder): 1 while the feeder holds seed

  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  // Follows the stage's scroll and shows seed while full.
  void on_step() override;
  void on_left_release() override;
};

// The tap on a feeder opens the seed menu (garden/seed_menu.cpp sets this
// seam at start; a test leaves it unset to try a feeder alone).
Seam<void(obj_food&)>& food_tap_hook();

}  // namespace game
