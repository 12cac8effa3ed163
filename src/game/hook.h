#pragma once
// Two kinds of settable call, alike in use but not in purpose:
//
// Hook<Sig>: a call from a lower folder to a screen or mechanism of a higher
// one, set by its owner when the game starts. It inverts a dependency: the
// lower folder cannot include the higher one, so the higher one hands the call
// down. Called while still unset it does nothing, returns a default value and
// logs "not built: <name>" once, so a missing part shows in the log instead of
// failing silently.
//
// Seam<Sig>: a call inside a folder or down to a lower one that a direct call
// could make, kept settable so that a test can watch it or leave it unset to
// try a part alone (a spot without its poses, the back step without the
// feather counter). The game's wiring sets it to the plain call. It behaves
// exactly as a Hook; the name says that no dependency needs it.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/log.h"
#include "engine/registry.h"

namespace game {

// Logs "not built: <name>" the first time it is called for that name.
void log_not_built(const std::string& name);
// Forgets which names were logged (the test harness's reset).
void reset_not_built_log();

template <class Sig>
class Hook;

template <class R, class... A>
class Hook<R(A...)> {
 public:
  explicit Hook(const char* name) : name_(name) {}
  Hook(const Hook&) = default;
  Hook(Hook&&) = default;
  Hook& operator=(const Hook&) = default;
  Hook& operator=(Hook&&) = default;

  // Sets the call (a lambda or function; nullptr clears it).
  template <class F>
    requires(!std::is_base_of_v<Hook, std::remove_cvref_t<F>>)
  Hook& operator=(F&& f) {
    fn_ = std::forward<F>(f);
    return *this;
  }

  explicit operator bool() const { return static_cast<bool>(fn_); }

  template <class... B>
  R operator()(B&&... args) const {
    if (!fn_) {
      log_not_built(name_);
      if constexpr (!std::is_void_v<R>) return R{};
      else return;
    }
    return fn_(std::forward<B>(args)...);
  }

  const char* name() const { return name_; }

 private:
  const char* name_;
  std::function<R(A...)> fn_;
};

template <class Sig>
class Seam : public Hook<Sig> {
 public:
  using Hook<Sig>::Hook;
  using Hook<Sig>::operator=;
};

// Process-wide tables that a reset of the registries empties (engine/registry.h).
template <class T>
using Registered = eng::Registered<T>;

}  // namespace game
