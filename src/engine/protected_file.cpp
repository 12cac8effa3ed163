// Stub; replaced by the protected file implementation.
#include "engine/protected_file.h"

namespace eng {
bool write_protected_map(const std::string&, const Map&, std::string*, bool) { return false; }
ReadResult read_protected_map(const std::string&, Map&) { return ReadResult::Missing; }
ReadResult read_protected_map_path(const std::string&, Map&) { return ReadResult::Missing; }
void set_protection_key(const std::string&) {}
const std::string& protection_key() {
  static std::string k;
  return k;
}
}  // namespace eng
