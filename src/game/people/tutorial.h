#pragma once
// The first-run tutorial's pointing arrow and the table of what it points at
// stage by stage. The stages themselves are moved on by the controls they name.
#include <string>

#include "engine/instance.h"

namespace game {

inline constexpr int kTutorialArrowDepth = -800000;

// Which way the arrow points at its target.
enum class ArrowSide {
  kOffset,  // by (dx, dy) from the target, pointing down (up when turned)
  kLeft,    // just left of the target's picture, pointing right at it
  kRight,   // just right of the target's picture, pointing left at it
  kAbove,   // just above the target's picture, pointing down at it
};

// Where the arrow stands at a stage: beside `target` (an object type; "foodRight"
// for the right feeder) by (dx, dy), turned half a turn when `turned`; or,
// where the text or the button over the target would be covered, beside it.
struct ArrowPlace {
  std::string target;
  double dx = 0, dy = 0;
  bool turned = false;
  ArrowSide side = ArrowSide::kOffset;
};

// The gap between the arrow's tip and the side of the target it points at.
inline constexpr double kArrowSideGap = 6;

// What a stage does with the arrow.
enum class ArrowRule {
  kPoint,    // point at the stage's target (when it exists)
  kHide,     // hide it
  kRemove,   // hide it and remove it (the tutorial's last stage of taps)
  kNothing,  // leave it as it is
};

ArrowRule tutorial_arrow_rule(int stage);
// The place of a stage whose rule is kPoint.
ArrowPlace tutorial_arrow_place(int stage, bool desktop);
// The item a stage's inventory tap must name (toy 5, treat 5, hat 1), 0 for any.
int tutorial_wanted_item(int stage);

class obj_tutorial : public eng::Instance {
  OBJECT_TYPE(obj_tutorial, eng::Instance)

  int desktopMode = 0;
  bool turned = false;
  ArrowSide side = ArrowSide::kOffset;

  // Hidden; the tutorial starts (stage 1) with Josie's welcome.
  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;

 private:
  void bring_into_view(eng::Instance& target);
};

// The yes of "Tutorial Start", the inventory's wanted items.
void install_tutorial();

}  // namespace game
