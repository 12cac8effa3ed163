// Fuzz target: the input script parser. Any text is either a script or a
// refusal that names a line; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  eng::Script script;
  std::string error;
  if (!script.parse(text, &error) && error.rfind("script line ", 0) != 0) std::abort();
  return 0;
}
