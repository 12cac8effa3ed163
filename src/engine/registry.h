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

// A process-wide table (a folder's hooks, a map of answers) that
// reset_registries() puts back to T{}. Make it a function's static so it
// exists on first use, whatever the order the files start in:
//   AwardHooks& award_hooks() {
//     static eng::Registered<AwardHooks> hooks;
//     return hooks.value;
//   }
template <class T>
struct Registered {
  Registered() {
    add_registry_reset([this] { value = T{}; });
  }
  Registered(const Registered&) = delete;
  Registered& operator=(const Registered&) = delete;

  T value{};
};

// The one Registered<T> of a type that names its registry (a table of hooks
// of its own, not a shared container): `return eng::reset_value<Hooks>();`.
template <class T>
T& reset_value() {
  static Registered<T> r;
  return r.value;
}

// Empties every registry that has registered a reset, drops every tween and
// timeline and the sprites added at run time (the painted art stays), and
// stops watching the log.
void reset_registries();

}  // namespace eng
