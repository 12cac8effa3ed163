#pragma once
// The blinking alert mark ("spr_notify_alert") that buttons with news draw.

namespace game {

// One step of the mark's frame: 0.05 a step, back to 0 once past 2.
inline void scp_alert_mark_step(double& frame) {
  frame += 0.05;
  if (frame > 2) frame = 0;
}

}  // namespace game
