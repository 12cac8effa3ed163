// Fuzz target: the ini reader. Any text parses, and what it parses to writes
// out to a text that parses to the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/ini.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const eng::Ini ini = eng::Ini::parse(text);
  const std::string once = ini.to_text();
  if (eng::Ini::parse(once).to_text() != once) std::abort();
  return 0;
}
