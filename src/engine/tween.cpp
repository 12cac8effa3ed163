// Stub until tweens land: a tween jumps to its end value.
#include "engine/tween.h"

namespace eng {
double ease(Ease, double t) { return t; }
TweenId tween(Instance*, double* target, double, double to, const TweenSpec&) {
  if (target) *target = to;
  return 0;
}
TweenId tween2(Instance*, double* x, double* y, double, double, double x1, double y1, const TweenSpec&) {
  if (x) *x = x1;
  if (y) *y = y1;
  return 0;
}
void tween_stop(TweenId) {}
bool tween_running(TweenId) { return false; }
void tween_update() {}
void tween_clear() {}
}  // namespace eng
