#include "game/meta/meta_hooks.h"

#include "engine/registry.h"
#include "game/frame/log.h"

namespace game {

MetaHooks& meta_hooks() {
  static MetaHooks hooks;
  static const bool reset = eng::add_registry_reset([] { hooks = MetaHooks{}; });
  (void)reset;
  return hooks;
}

bool meta_prompt(const std::string& key) {
  if (!meta_hooks().basic_prompt) return false;
  meta_hooks().basic_prompt(key);
  return true;
}

}  // namespace game
