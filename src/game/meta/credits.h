#pragma once
// The credits room's controller and its back button.
#include "engine/instance.h"
#include "game/frame/button.h"

namespace game {

class obj_control_credits : public eng::Instance {
  OBJECT_TYPE(obj_control_credits, eng::Instance)

  void on_create() override;
};

// Leads back to the title behind a white fade.
class obj_credits_back : public obj_generic_btn {
  OBJECT_TYPE(obj_credits_back, obj_generic_btn)

  int okayGo = 1;

  void on_create() override;
  void on_left_release() override;
};

}  // namespace game
