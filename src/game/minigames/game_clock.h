#pragma once
// What every mini-game manager keeps the same way: its own pause clock (ESC
// toggles it, the platform's app pause starts one that only ESC ends), the
// frame's elapsed time that motion is scaled by, and the pause veil.
#include <cstdint>

#include "engine/canvas.h"
#include "engine/instance.h"

namespace game {

class MiniGameClock {
 public:
  int paused = 0;
  int64_t pausedStart = 0;  // platform microseconds when the pause began
  int64_t pausedTime = 0;   // microseconds spent paused so far
  int64_t frameMicros = 0;  // elapsed microseconds of this frame, 0 while paused

  // Takes the clock's starting point from the instance's world.
  void start(eng::Instance& self);
  // First in a manager's frame: measures the frame, follows the app pause and
  // an ESC press (`esc` is cleared). True while the game stands paused.
  bool frame(eng::Instance& self, bool& esc);
  // The game clock: the platform clock less the time paused; it stands still while paused.
  int64_t game_clock(const eng::Instance& self) const;
  // Frame time in seconds.
  double dt() const { return static_cast<double>(frameMicros) / 1e6; }

 private:
  int64_t last_ = 0;
  int seenPauseEvents_ = 0;
};

// The pause veil on the screen layer: black at 35 % with "PAUSED" and "Press ESC to Play".
void scp_draw_pause_veil(eng::Canvas& c, double w, double h);

// Whether an award dialog or its accept button is open: a game waiting on a prize stays still.
bool game_award_open();

}  // namespace game
