/*
 * A process-wide flag holds the waiting screenshot request and a string holds the last file handed
 * over; a registry reset clears both.
 */
#include "platform/storefront.h"

#include "engine/log.h"
#include "engine/registry.h"

namespace platform {

namespace {
bool requested = false;
std::string last_file;
// Each test starts with no request and no hand-over.
void reset_with_registries() {
  // The initialiser of a static local runs once, so repeated calls register a single reset.
  static const bool once = eng::add_registry_reset([] { storefront_reset(); });
  (void)once;
}
}  // namespace

void storefront_request_screenshot() {
  reset_with_registries();
  requested = true;
}

bool storefront_take_screenshot_request() {
  // Several requests made before this call count as one.
  const bool r = requested;
  requested = false;
  return r;
}

void storefront_add_screenshot(const std::string& file, int width, int height) {
  reset_with_registries();
  last_file = file;
  eng::log_line("storefront: screenshot " + file + " (" + std::to_string(width) + " x " + std::to_string(height) + ")");
}

const std::string& storefront_last_screenshot() { return last_file; }

void storefront_reset() {
  requested = false;
  last_file.clear();
}

}  // namespace platform
