// Fuzz target: the text forms of maps, grids and tables. Any text is read or
// refused, and a text that is read writes out to a text that reads back to
// the same text form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/text_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  if (auto m = eng::map_from_text(text)) {
    const std::string once = eng::map_to_text(*m);
    auto again = eng::map_from_text(once);
    if (!again || eng::map_to_text(*again) != once) std::abort();
  }
  if (auto g = eng::grid_from_text(text)) {
    const std::string once = eng::grid_to_text(*g);
    auto again = eng::grid_from_text(once);
    if (!again || eng::grid_to_text(*again) != once) std::abort();
  }
  if (auto t = eng::table_from_text(text)) {
    const std::string once = eng::table_to_text(*t);
    auto again = eng::table_from_text(once);
    if (!again || eng::table_to_text(*again) != once) std::abort();
  }
  return 0;
}
