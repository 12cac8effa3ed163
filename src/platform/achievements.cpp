// The recorded achievements (no storefront on this machine).
#include "platform/achievements.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/registry.h"

namespace platform {

namespace {

std::vector<std::string>& record() {
  // A local static is built on first use, so the record is ready even for a call made during
  // another file's static initialisation.
  static std::vector<std::string> names;
  return names;
}

const bool kAchievementsReset = eng::add_registry_reset([] { achievements_reset(); });

}  // namespace

void achievement_unlock(const std::string& name) {
  auto& names = record();
  // The early return skips the log line too, so a repeated name leaves no second trace. The search
  // is linear because the record keeps the order earned.
  if (std::find(names.begin(), names.end(), name) != names.end()) return;
  names.push_back(name);
  eng::log_line("achievement: " + name);
}

const std::vector<std::string>& achievements_recorded() { return record(); }

void achievements_reset() { record().clear(); }

}  // namespace platform
