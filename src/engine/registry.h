#pragma once
// Process-wide registries (hooks, screen factories, answer tables, tweens,
// timelines, sprites added at run time) and the one call that empties them
// all, so a new game or a test starts from none of what an earlier one set.
#include <functional>

namespace eng {

// Adds a way back to a registry's starting state; returns true so a function's
// static registry can register itself where it is made:
//   static Hooks hooks;
//   static const bool reset = eng::add_registry_reset([] { hooks = Hooks{}; });
bool add_registry_reset(std::function<void()> reset);

// The one process-wide T, made on first use, that reset_registries() sets back
// to T{}: a folder's table of hooks is `return eng::reset_value<Hooks>();`.
// T names its registry, so it must be a type of its own, not a shared container.
template <class T>
T& reset_value() {
  static T value;
  static const bool reset = add_registry_reset([] { value = T{}; });
  (void)reset;
  return value;
}

// Empties every registry that has registered a reset, drops every tween and
// timeline and the sprites added at run time (the painted art stays), and
// stops watching the log.
void reset_registries();

}  // namespace eng
