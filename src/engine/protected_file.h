#pragma once
// Protected map files: one map per file, written atomically and sealed with a
// keyed digest (HMAC-SHA-256), so a read returns the map whole or refuses a
// file that is damaged, truncated or altered outside the game.
#include <optional>
#include <string>

#include "engine/map.h"

namespace eng {

// Damaged: the file was read whole and is not a sound save (or is no file at
// all, or far too big to be one). Unreadable: the file is there but could not
// be read just now (no file handles left, no permission, an I/O error, the
// area's key unknown); nothing is known about its content, so it must be left
// where it is and not be written over.
enum class ReadResult { Ok, Missing, Damaged, Unreadable };

// Writes `m` as the protected file `name` in the save area. On failure the old
// file stays whole, false is returned and `error` says why.
bool write_protected_map(const std::string& name, const Map& m, std::string* error = nullptr,
                         bool flush_to_disk = true);
// Reads the protected file `name` into `out` (left untouched unless Ok).
// `why` says what was wrong when the result is Damaged or Unreadable.
ReadResult read_protected_map(const std::string& name, Map& out, std::string* why = nullptr);
// Reads the protected file `name` like the call above but keeps only the entry
// under `key`; the other entries are still checked, so the same files are
// refused, but big tables the caller has no use for are never built.
ReadResult read_protected_map_entry(const std::string& name, const std::string& key, Map& out,
                                    std::string* why = nullptr);
// Reads a protected file at any path (for --dump-save).
ReadResult read_protected_map_path(const std::string& path, Map& out, std::string* why = nullptr);
// Checks and decodes the bytes of a protected file sealed with `key`.
ReadResult unseal_protected_map(const std::string& bytes, const std::string& key, Map& out);

// The digest key: a setting whose built-in default is the key every save was
// sealed with before each save area had a key of its own.
void set_protection_key(const std::string& key);
const std::string& protection_key();
const std::string& builtin_protection_key();

// ---- the save area's own key ----
//
// Each save area gets a random key on its first run, kept in the area twice:
// kAreaKeyFile and its copy kAreaKeyCopyFile, each written atomically. Files
// of an area that had no key yet (sealed with the built-in key) are sealed
// again with the new key once, and from then on only the area's key is
// accepted: a file taken from another install, or sealed with the built-in
// key, is refused like an altered file, while a whole save folder copied
// elsewhere (key files included) still loads.
//
// The key never costs a save: a copy that is missing, cut short or not the
// key of the area's files is written again from the other one; when neither
// copy serves and the area holds sealed files, no new key is made over them
// (they are kept as they are, unread, and nothing is written this run). Only
// an area without a sealed file, or an older area whose files open with the
// built-in key, gets a new key.
inline constexpr const char* kAreaKeyFile = "seal.key";
inline constexpr const char* kAreaKeyCopyFile = "seal.key.bak";

struct AreaKeyReport {
  bool made = false;      // the area had no key and got one
  int resealed = 0;       // files moved from the built-in key to the area's
  bool unknown = false;   // no copy of the key could be read just now: saves are held this run
  bool lost = false;      // sealed files are there but no copy holds their key: saves are held this run
  int restored = 0;       // key copies written again from the other copy
  std::string note;       // a line for the log
};
// Takes the key of the current save area (files::set_root), making it and
// moving the area's files to it when there is none. While the key can't be
// read or is lost, every read answers Unreadable and every write fails, so
// nothing is moved aside or written over with defaults.
AreaKeyReport use_area_key();
// True while the area's files are held this run because its key could not be
// read (unknown) or is lost.
bool area_saves_held();
// True when the last use_area_key found sealed files and no key for them.
bool area_key_lost();
// The key kept in `folder` (a save area, for reading a file of it from
// outside); none when the folder has no readable key file.
std::optional<std::string> area_key_of_folder(const std::string& folder);

}  // namespace eng
