#include "game/meta/meta_hooks.h"

namespace game {

MetaHooks& meta_hooks() {
  static MetaHooks hooks;
  return hooks;
}

bool meta_prompt(const std::string& key) {
  if (!meta_hooks().basic_prompt) return false;
  meta_hooks().basic_prompt(key);
  return true;
}

}  // namespace game
