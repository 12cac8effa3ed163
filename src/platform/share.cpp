/*
 * One list, created on first use, holds the shared names, and that first use also registers, once,
 * the registry reset that empties it.
 */
#include "platform/share.h"

#include "engine/log.h"
#include "engine/registry.h"

namespace platform {

namespace {

std::vector<std::string>& record() {
  static std::vector<std::string> r;
  static const bool reset = eng::add_registry_reset([] { r.clear(); });
  (void)reset;
  return r;
}

}  // namespace

void share_image(const std::string& file) {
  record().push_back(file);
  eng::log_line("share: " + file);
}

const std::vector<std::string>& shared_images() { return record(); }

}  // namespace platform
