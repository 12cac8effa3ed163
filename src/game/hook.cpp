#include "game/hook.h"

#include <set>

#include "engine/registry.h"

namespace game {

namespace {
std::set<std::string>& logged() {
  static std::set<std::string> names;
  static const bool reset = eng::add_registry_reset([] { names.clear(); });
  (void)reset;
  return names;
}
}  // namespace

void log_not_built(const std::string& name) {
  if (logged().insert(name).second) eng::log_line("not built: " + name);
}

void reset_not_built_log() { logged().clear(); }

}  // namespace game
