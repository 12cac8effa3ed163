#pragma once
// A stand-in for the garden controller's feather counter, so a test can see
// which refresh ("Snap" or "Count") a screen asked of the counter.
#include <string>
#include <vector>

#include "engine/instance.h"
#include "game/frame/feather_counter.h"
#include "game/globals.h"

namespace test {

class obj_counter_stand_in : public eng::Instance, public game::FeatherCounter {
  OBJECT_TYPE(obj_counter_stand_in, eng::Instance)
  static constexpr double kUntouched = -12345;
  void on_create() override { feathersDisplay = kUntouched; }
  void on_draw(eng::Canvas&) override {}
  // The refresh asked for so far: {"Count"}, {"Snap"} or nothing.
  std::vector<std::string> asked() const {
    if (countFeathers == 1) return {"Count"};
    if (feathersDisplay != kUntouched) return {"Snap"};
    return {};
  }
};

}  // namespace test
