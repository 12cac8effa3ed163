#pragma once
// A seed feeder of the garden: one on the right half, one on the left.
#include <string>

#include "engine/instance.h"

namespace game {

class obj_food : public eng::Instance {
  OBJECT_TYPE(obj_food, eng::Instance)

 public:
  std::string foodSide;  // "Right" or "Left"
  int foodFull = 0;      // 1 while the feeder holds seed
};

}  // namespace game
