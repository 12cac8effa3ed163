#pragma once
// Notices a machine that slept while the game ran. On the Linux desktop the
// game loop keeps running when the window loses focus, and a system sleep is
// not reported as a pause: it shows only as a jump of the wall clock between
// two frames. A jump of more than two minutes counts as a wake-up.

namespace eng {

class WakeWatch {
 public:
  static constexpr double kGapSeconds = 120;

  // Notes the wall-clock time (seconds) of a frame; true when more than
  // kGapSeconds passed since the frame noted before. A clock set back is no wake-up.
  bool note(double wall_seconds) {
    const bool woke = seen_ && wall_seconds - last_ > kGapSeconds;
    seen_ = true;
    last_ = wall_seconds;
    return woke;
  }

 private:
  bool seen_ = false;
  double last_ = 0;
};

}  // namespace eng
