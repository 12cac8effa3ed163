/*
 * Hands out one shared set of hooks and reports whether a prompt could be raised.
 */
#include "game/meta/meta_hooks.h"

#include "engine/registry.h"
#include "game/frame/log.h"

namespace game {

MetaHooks& meta_hooks() { return eng::reset_value<MetaHooks>(); }

bool meta_prompt(const std::string& key) {
  if (!meta_hooks().basic_prompt) return false;
  meta_hooks().basic_prompt(key);
  return true;
}

}  // namespace game
