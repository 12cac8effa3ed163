#pragma once
// Protected map files: one map per file, written atomically and sealed with a
// keyed digest (HMAC-SHA-256), so a read returns the map whole or refuses a
// file that is damaged, truncated or altered outside the game.
#include <string>

#include "engine/map.h"

namespace eng {

enum class ReadResult { Ok, Missing, Damaged };

// Writes `m` as the protected file `name` in the save area. On failure the old
// file stays whole, false is returned and `error` says why.
bool write_protected_map(const std::string& name, const Map& m, std::string* error = nullptr,
                         bool flush_to_disk = true);
// Reads the protected file `name` into `out` (left untouched unless Ok).
ReadResult read_protected_map(const std::string& name, Map& out);
// Reads the protected file `name` like the call above but keeps only the entry
// under `key`; the other entries are still checked, so the same files are
// refused, but big tables the caller has no use for are never built.
ReadResult read_protected_map_entry(const std::string& name, const std::string& key, Map& out);
// Reads a protected file at any path (for --dump-save).
ReadResult read_protected_map_path(const std::string& path, Map& out);

// The digest key: a setting with a built-in default.
void set_protection_key(const std::string& key);
const std::string& protection_key();

}  // namespace eng
