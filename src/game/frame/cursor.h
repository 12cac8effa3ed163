#pragma once
// The pointer image that follows the mouse or finger.
#include "engine/instance.h"

namespace game {

inline constexpr int kCursorDepth = -900000;

class obj_cursor : public eng::Instance {
  OBJECT_TYPE(obj_cursor, eng::Instance)

  int desktopMode = 1;  // copy of the global at creation
  int drawCursor = 1;   // 1 while it is drawn

  void on_create() override;
  void on_begin_step() override;
  void on_step() override;
  void on_end_step() override;
  void on_draw(eng::Canvas&) override {}
  void on_draw_gui_end(eng::Canvas& c) override;

  // Moves to the pointer.
  void follow();
};

// Creates the cursor in front of everything but the fades, unless one exists.
void scp_create_cursor();

}  // namespace game
