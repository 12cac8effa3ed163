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

// The common case: one value of T (a table of hooks, say), made on first use
// and set back to a new T by every reset. Each T has its own.
template <class T>
T& resettable() {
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
