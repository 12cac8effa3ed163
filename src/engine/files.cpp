// Stub; replaced by the save-area implementation.
#include "engine/files.h"

namespace eng::files {
namespace {
std::string g_root = ".";
}
bool set_root(const std::string& dir) {
  g_root = dir;
  return true;
}
const std::string& root() { return g_root; }
std::optional<std::string> resolve(const std::string& name) { return g_root + "/" + name; }
bool exists(const std::string&) { return false; }
bool dir_exists(const std::string&) { return false; }
bool remove(const std::string&) { return false; }
bool remove_dir(const std::string&) { return false; }
bool make_dir(const std::string&) { return false; }
bool rename(const std::string&, const std::string&) { return false; }
std::vector<std::string> list(const std::string&) { return {}; }
std::optional<std::string> read(const std::string&) { return std::nullopt; }
bool write_atomic(const std::string&, const std::string&, std::string*, bool) { return false; }
}  // namespace eng::files
