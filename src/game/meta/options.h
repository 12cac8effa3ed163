#pragma once
// The options screen in the options rooms.
#include "engine/instance.h"

namespace game {

class obj_options : public eng::Instance {
  OBJECT_TYPE(obj_options, eng::Instance)

  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

}  // namespace game
