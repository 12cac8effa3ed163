#pragma once
// Value tweens: one value, or two coordinates together along a straight line,
// from a start value (set at once) to an end value, over frames or seconds,
// eased, played once or back and forth without end, after a delay.
#include <cstdint>

namespace eng {

class Instance;

enum class Ease { Linear, QuadIn, QuadOut, QuadInOut, CubicInOut, ElasticInOut, BackIn, BackOut, BackInOut };
enum class TweenMode { Once, Patrol };

// The eased fraction of t in [0, 1].
double ease(Ease e, double t);

using TweenId = int;  // 0 is none

// A tween in frames (or seconds, at 30 frames a second) sets its start value
// when it begins to play: at once, or at the end of its delay.
struct TweenSpec {
  double duration = 10;  // in frames, or in seconds when `seconds`
  bool seconds = false;
  Ease ease = Ease::Linear;
  TweenMode mode = TweenMode::Once;
  double delay = 0;  // same unit as duration
};

// Tweens *target from `from` to `to`. With an owner, the tween ends when the owner does
// (and never writes after). When two tweens move one value, the later-started sets it.
TweenId tween(Instance* owner, double* target, double from, double to, const TweenSpec& spec);
// Tweens two coordinates together along the straight line.
TweenId tween2(Instance* owner, double* x, double* y, double x0, double y0, double x1, double y1,
               const TweenSpec& spec);
void tween_stop(TweenId id);
bool tween_running(TweenId id);
// Advances every tween by one frame; the world runs it at its tweens stage.
void tween_update();
// Drops every tween (new game, tests).
void tween_clear();

class World;
// Drops the tweens owned by instances of a world that is going away.
void tween_drop_world(const World* w);

}  // namespace eng
