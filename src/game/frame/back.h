#pragma once
// The back step and the close button that runs it.
#include "game/frame/button.h"

namespace game {

// The one back step: resets the pointer image and does the step of the open screen (by menuArea).
void scp_btn_menu_actions();

// Input pause after a close: gameIsPaused 1; the garden-room controller ends it 5 frames later.
void scp_pause_click_delay();

// The close button screens put at their panel's corner: a release over it
// pauses input briefly and runs the back step, under any dialog.
class obj_btn_close : public obj_generic_btn {
  OBJECT_TYPE(obj_btn_close, obj_generic_btn)

  void on_create() override;
  void on_left_release() override;
};

}  // namespace game
