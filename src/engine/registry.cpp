#include "engine/registry.h"

#include <vector>

#include "engine/log.h"
#include "engine/sprites.h"
#include "engine/timeline.h"
#include "engine/tween.h"

namespace eng {

namespace {

std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> list;
  return list;
}

}  // namespace

bool add_registry_reset(std::function<void()> reset) {
  resets().push_back(std::move(reset));
  return true;
}

void reset_registries() {
  // A reset may make another registry register itself; index, not iterators.
  for (size_t i = 0; i < resets().size(); ++i) resets()[i]();
  tween_clear();
  timeline_clear();
  sprites().remove_added();
  set_log_watcher(nullptr);
}

}  // namespace eng
