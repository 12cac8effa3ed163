#pragma once
// The garden stage: the ground of the garden screen. It draws the backdrop of
// the style in use, makes the eleven spots and the two feeders, and is the
// point every spot and feeder is placed against. On phones with the garden
// expanded it is dragged sideways between the two halves.
#include <string>

#include "engine/instance.h"

namespace game {

class obj_bgarea : public eng::Instance {
  OBJECT_TYPE(obj_bgarea, eng::Instance)

  std::string backdrop;  // picture of the style in use
  int grab = 0;          // 1 while the pointer holds the stage
  double xx = 0;         // grip offset: stage x minus pointer x at the press
  double smooth_grabX_start = 0, smooth_grabX_end = 0;
  int desktopMode = 1;

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_global_left_press() override;
  void on_global_left_release() override;
  void named_fields(eng::NamedFields& out) const override;

  // Width of the backdrop as laid out: the desktop screen, or both phone halves.
  double backdrop_width() const;
};

// A style's layout: (dx, dy) of R1..R5, L1..L6, the right and the left feeder.
struct GardenLayout {
  double dx[13], dy[13];
};
// The layout of style 1 to 12; null for any other id.
const GardenLayout* garden_layout(int id);

// Applies style `id` to the garden stage `stage`: talk bubbles go; for an id
// above 0 the backdrop changes, styles 1 to 12 move the spots and feeders,
// and the in-use mark moves to that row.
void scp_garden_select(obj_bgarea& stage, int id);

// Shows or hides the stage with its spots and feeders.
void garden_stage_visible(bool visible);

}  // namespace game
