#include "platform/text_dialog.h"

#include "engine/registry.h"

namespace platform {

namespace {
TextDialogOpener& opener() {
  static TextDialogOpener o;
  static const bool reset = eng::add_registry_reset([] { o = nullptr; });
  (void)reset;
  return o;
}
}  // namespace

bool text_dialog_available() { return static_cast<bool>(opener()); }

int text_dialog_open(const std::string& title, const std::string& text) {
  if (!opener()) return 0;
  const int id = opener()(title, text);
  return id > 0 ? id : 0;
}

void set_text_dialog_opener(TextDialogOpener o) { opener() = std::move(o); }

}  // namespace platform
