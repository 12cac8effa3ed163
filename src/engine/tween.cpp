// Value tweens. Each tween remembers its owner by id and the world it lives in,
// and checks the owner is still alive before every write, so a destroyed
// owner's tweens end without touching its memory.
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/world.h"

namespace eng {

namespace {

// Overshoot of the back curves: the classic value giving a 10% overshoot.
constexpr double kBackOvershoot = 1.70158;
// The in-out back curve scales the overshoot so each half overshoots as much.
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
// Elastic in-out: period 0.3 * 1.5 of the whole curve, amplitude 1, so the
// phase shift is a quarter period.
constexpr double kElasticPeriod = 0.3 * 1.5;
constexpr double kPi = 3.14159265358979323846;

struct Tween {
  TweenId id = 0;
  uint64_t owner = 0;       // 0: a tween on a global
  World* world = nullptr;   // the owner's world
  double* target[2] = {nullptr, nullptr};
  double from[2] = {0, 0};
  double to[2] = {0, 0};
  double duration = 1;  // frames
  double delay = 0;     // frames left
  double elapsed = 0;   // frames into the current leg
  bool backwards = false;
  Ease ease = Ease::Linear;
  TweenMode mode = TweenMode::Once;
  bool begun = false;
  uint64_t began = 0;   // order in which tweens began playing; the latest writes a shared value
  bool done = false;
};

std::vector<Tween> g_tweens;
TweenId g_next_id = 1;
uint64_t g_next_began = 1;

bool owner_alive(const Tween& t) {
  if (t.owner == 0) return true;
  if (!World::has_current() || &World::current() != t.world) return false;
  return t.world->by_id(t.owner) != nullptr;
}

void begin(Tween& t) {
  t.begun = true;
  t.began = g_next_began++;
  for (int k = 0; k < 2; ++k)
    if (t.target[k]) *t.target[k] = t.from[k];
}

// The curve's fraction at the tween's current place.
double fraction(const Tween& t) {
  double u = t.duration > 0 ? std::clamp(t.elapsed / t.duration, 0.0, 1.0) : 1.0;
  if (t.backwards) u = 1 - u;
  return ease(t.ease, u);
}

// Whether a later-begun tween that still plays writes this value.
bool overridden(const Tween& t, const double* target) {
  for (const Tween& o : g_tweens) {
    if (o.done || !o.begun || o.began <= t.began) continue;
    if (o.target[0] == target || o.target[1] == target) return true;
  }
  return false;
}

void write(Tween& t) {
  const double f = fraction(t);
  for (int k = 0; k < 2; ++k) {
    if (!t.target[k] || overridden(t, t.target[k])) continue;
    *t.target[k] = t.from[k] + (t.to[k] - t.from[k]) * f;
  }
}

TweenId start(Instance* owner, double* x, double* y, double x0, double y0, double x1, double y1,
              const TweenSpec& spec) {
  if (!x && !y) return 0;
  Tween t;
  t.id = g_next_id++;
  if (owner) {
    t.owner = owner->id();
    t.world = &owner->world();
  }
  t.target[0] = x;
  t.target[1] = y;
  t.from[0] = x0;
  t.from[1] = y0;
  t.to[0] = x1;
  t.to[1] = y1;
  const double unit = spec.seconds ? kFrameRate : 1;
  t.duration = std::max(0.0, spec.duration * unit);
  t.delay = std::max(0.0, spec.delay * unit);
  t.ease = spec.ease;
  t.mode = spec.mode;
  // The start value is set at once; a delayed tween sets it when its delay is over,
  // so a tween queued after another on the same value does not cut the first short.
  if (t.delay <= 0) begin(t);
  g_tweens.push_back(t);
  return t.id;
}

}  // namespace

double ease(Ease e, double t) {
  t = std::clamp(t, 0.0, 1.0);
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::QuadIn:
      return t * t;
    case Ease::QuadOut:
      return t * (2 - t);
    case Ease::QuadInOut:
      return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
    case Ease::CubicInOut:
      return t < 0.5 ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3) / 2;
    case Ease::ElasticInOut: {
      if (t == 0 || t == 1) return t;
      const double s = kElasticPeriod / 4;
      const double u = 2 * t - 1;
      const double wave = std::sin((u - s) * 2 * kPi / kElasticPeriod);
      if (u < 0) return -0.5 * std::pow(2, 10 * u) * wave;
      return 0.5 * std::pow(2, -10 * u) * wave + 1;
    }
    case Ease::BackIn: {
      const double c = kBackOvershoot;
      return t * t * ((c + 1) * t - c);
    }
    case Ease::BackOut: {
      const double c = kBackOvershoot;
      const double u = t - 1;
      return u * u * ((c + 1) * u + c) + 1;
    }
    case Ease::BackInOut: {
      const double c = kBackInOutOvershoot;
      if (t < 0.5) {
        const double u = 2 * t;
        return u * u * ((c + 1) * u - c) / 2;
      }
      const double u = 2 * t - 2;
      return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
  }
  return t;
}

TweenId tween(Instance* owner, double* target, double from, double to, const TweenSpec& spec) {
  return start(owner, target, nullptr, from, 0, to, 0, spec);
}

TweenId tween2(Instance* owner, double* x, double* y, double x0, double y0, double x1, double y1,
               const TweenSpec& spec) {
  return start(owner, x, y, x0, y0, x1, y1, spec);
}

void tween_stop(TweenId id) {
  for (Tween& t : g_tweens)
    if (t.id == id) t.done = true;
}

bool tween_running(TweenId id) {
  for (const Tween& t : g_tweens)
    if (t.id == id) return !t.done && owner_alive(t);
  return false;
}

void tween_update() {
  // Tweens started by a write below (none today) would join the next frame.
  const size_t n = g_tweens.size();
  for (size_t i = 0; i < n; ++i) {
    Tween& t = g_tweens[i];
    if (t.done) continue;
    if (!owner_alive(t)) {
      t.done = true;
      continue;
    }
    if (!t.begun) {
      t.delay -= 1;
      if (t.delay > 0) continue;
      begin(t);
      continue;
    }
    t.elapsed += 1;
    if (t.elapsed >= t.duration) {
      t.elapsed = t.duration;
      if (t.mode == TweenMode::Once) {
        write(t);
        t.done = true;
        continue;
      }
      write(t);
      // Patrol: turn round and play the leg the other way.
      t.elapsed = 0;
      t.backwards = !t.backwards;
      continue;
    }
    write(t);
  }
  g_tweens.erase(std::remove_if(g_tweens.begin(), g_tweens.end(), [](const Tween& t) { return t.done; }),
                 g_tweens.end());
}

void tween_clear() { g_tweens.clear(); }

void tween_drop_world(const World* w) {
  g_tweens.erase(std::remove_if(g_tweens.begin(), g_tweens.end(),
                                [w](const Tween& t) { return t.owner != 0 && t.world == w; }),
                 g_tweens.end());
}

}  // namespace eng
