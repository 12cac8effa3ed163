/*
 * Remembers which names were reported, so that each reaches the log once until a reset empties the
 * set.
 */
#include "game/hook.h"

#include <set>

namespace game {

namespace {
std::set<std::string>& logged() {
  static Registered<std::set<std::string>> names;
  return names.value;
}
}  // namespace

void log_not_built(const std::string& name) {
  if (logged().insert(name).second) eng::log_line("not built: " + name);
}

void reset_not_built_log() { logged().clear(); }

}  // namespace game
