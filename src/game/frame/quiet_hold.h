#pragma once
// The end of the short input hold after a close (scp_pause_click_delay) on
// screens over which no garden controller runs to end it.

namespace game {

// One frame of the hold: while the game is paused and nothing (`busy`) keeps
// it so, counts `quietFrames`; the fifth quiet frame in a row unpauses. A
// frame that is not quiet starts the count over.
void end_hold_when_quiet(int& quietFrames, bool busy);

}  // namespace game
