/*
 * Lifts global.gameIsPaused through a counter the caller owns, which has to keep its value between
 * frames.
 */
#include "game/frame/quiet_hold.h"

#include "game/globals.h"

namespace game {

void end_hold_when_quiet(int& quietFrames, bool busy) {
  if (global.gameIsPaused == 0 || busy) {
    quietFrames = 0;
    return;
  }
  if (++quietFrames >= 5) {
    global.gameIsPaused = 0;
    quietFrames = 0;
  }
}

}  // namespace game
