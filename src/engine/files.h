#pragma once
// The save area: the game's own data folder. Every name the game passes is a
// plain relative name inside it; a name that would leave it (absolute, "..",
// or through a symbolic link that points out) is refused.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng::files {

// One game at a time per save area: an exclusive lock on kLockFile in the
// area's folder (made, with the folder, when missing), held until the process
// ends. The kernel drops the lock with the process, so a lock file left by a
// game that died blocks nothing; only a live holder makes the answer Busy.
// Taken before anything else of the area is read or written. Failed (with
// `error` set) when the lock can't be taken at all, such as on a folder that
// can't be written or a file system without locks.
inline constexpr const char* kLockFile = "pellowick.lock";
enum class LockResult { Taken, Busy, Failed };
LockResult lock_area(const std::string& dir, std::string* error = nullptr);
// Lets the area go again (tests; the game keeps it until it ends).
void unlock_area();

// Sets the save area's folder (created when missing). Returns false when it can't be made.
// Temporary files left behind by a write that was cut short (a crash or a kill
// between creating and renaming them) are removed from the area's folders.
bool set_root(const std::string& dir);
// How many stale temporary files the last set_root removed.
int stale_temps_removed();
const std::string& root();

// The full path of a name inside the save area, or none when the name is refused.
std::optional<std::string> resolve(const std::string& name);

bool exists(const std::string& name);      // a file
// When a file of the save area was last written, in seconds since 1970 UTC; none when there is no such file.
std::optional<int64_t> modified_seconds(const std::string& name);
bool dir_exists(const std::string& name);  // a folder
// Deletes a file; false when it was not there or could not be removed.
bool remove(const std::string& name);
// Deletes a folder and everything in it, never following a link out.
bool remove_dir(const std::string& name);
bool make_dir(const std::string& name);
// Renames one file to another inside the save area.
bool rename(const std::string& from, const std::string& to);
// Names of the entries of a folder ("" for the save area itself), sorted.
std::vector<std::string> list(const std::string& dir = "");

// No file the game reads whole is anywhere near this big; a larger one is
// refused by its size before any of it is read.
inline constexpr long long kMaxReadBytes = 16LL * 1024 * 1024;

// What a whole-file read found.
enum class ReadStatus {
  Ok,
  Missing,   // no such file
  NotAFile,  // a folder, a pipe, a device: never read, so it can't block
  TooLarge,  // above the size limit, refused before reading
  Failed,    // the file is there but opening or reading it failed (no handles left, no permission, I/O)
};

std::optional<std::string> read(const std::string& name);
// Reads a whole regular file at any full path. Opening never blocks (a pipe
// is refused, not waited on). `error` gets the errno of a Failed read.
ReadStatus read_file(const std::string& path, std::string& data, long long max_bytes = kMaxReadBytes,
                     int* error = nullptr);
// The same as a yes/no answer, with `missing` set when there is no such file.
bool read_path(const std::string& path, std::string& data, bool* missing = nullptr);
// Writes a whole file atomically: temporary file in the same folder, flushed, renamed over the old one,
// then the folder flushed. Missing folders of the name are made. On failure false is returned, `error`
// says why and the old file is left as it was (the one exception: when only the last flush of the
// folder fails, the new file is already in place and `error` says so).
// A temporary name that is already taken is skipped for the next free one.
// `flush_to_disk` false skips both flushes.
bool write_atomic(const std::string& name, const std::string& data, std::string* error = nullptr,
                  bool flush_to_disk = true);

}  // namespace eng::files
