#include "game/meta/meta_hooks.h"
#include "engine/registry.h"

#include <set>

#include "game/frame/log.h"

namespace game {

MetaHooks& meta_hooks() {
  static MetaHooks hooks;
  static const bool reset = eng::add_registry_reset([] { hooks = MetaHooks{}; });
  (void)reset;
  return hooks;
}

void meta_not_built(const std::string& what) {
  static std::set<std::string> told;
  if (told.insert(what).second) scp_log("not built: " + what);
}

bool meta_prompt(const std::string& key) {
  if (!meta_hooks().basic_prompt) return false;
  meta_hooks().basic_prompt(key);
  return true;
}

}  // namespace game
