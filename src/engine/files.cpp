// The save area: every name is checked to stay inside the game's folder, and
// whole files are written atomically (temporary file, flush, rename, folder flush).
#include "engine/files.h"
#include "engine/save_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace eng::files {

namespace fs = std::filesystem;

namespace {

// Canonical absolute path of the save area; empty until set_root succeeds.
std::string g_root;

void set_error(std::string* error, const std::string& text) {
  if (error) *error = text;
}

std::string errno_text(int e) { return std::strerror(e); }

// Whether `p` (already free of symbolic links) is the root or lies under it.
bool inside_root(const fs::path& p) {
  const std::string s = p.lexically_normal().string();
  if (s == g_root) return true;
  return s.size() > g_root.size() && s.compare(0, g_root.size(), g_root) == 0 &&
         (g_root.back() == '/' || s[g_root.size()] == '/');
}

// Checks that following `rel` (already normalised, no "..") from the root
// never leaves the save area through a symbolic link.
bool links_stay_inside(const fs::path& rel) {
  fs::path current = g_root;
  for (const fs::path& part : rel) {
    if (part.empty() || part == ".") continue;
    fs::path next = current / part;
    std::error_code ec;
    fs::file_status st = fs::symlink_status(next, ec);
    if (ec || !fs::exists(st)) {
      // Nothing there yet: the rest of the name is created inside `current`.
      current = next;
      continue;
    }
    if (fs::is_symlink(st)) {
      fs::path target = fs::read_symlink(next, ec);
      if (ec) return false;
      if (target.is_relative()) target = current / target;
      fs::path resolved = fs::weakly_canonical(target, ec);
      if (ec) return false;
      if (!inside_root(resolved)) return false;
      current = resolved;
    } else {
      current = next;
    }
  }
  return true;
}

// The normalised relative form of a name, or none when it is refused.
std::optional<fs::path> checked_relative(const std::string& name) {
  if (g_root.empty() || name.empty()) return std::nullopt;
  if (name.find('\0') != std::string::npos) return std::nullopt;
  fs::path p(name);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return std::nullopt;
  for (const fs::path& part : p)
    if (part == "..") return std::nullopt;
  fs::path rel = p.lexically_normal();
  if (!links_stay_inside(rel)) return std::nullopt;
  return rel;
}

// Whether a normalised relative name names the save area itself ("." or "./").
bool is_root_name(const fs::path& rel) {
  const std::string s = rel.string();
  return s.empty() || s == "." || s == "./";
}

bool write_all(int fd, const std::string& data, int& err) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

bool fsync_dir(const std::string& dir, int& err) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    err = errno;
    return false;
  }
  bool ok = ::fsync(fd) == 0;
  if (!ok) err = errno;
  ::close(fd);
  return ok;
}

std::atomic<unsigned> g_temp_counter{0};
int g_stale_removed = 0;

// The process id in a temporary file's name ".NAME.tmp-PID-N", or -1 when the name is not one.
long temp_file_pid(const std::string& file) {
  if (file.size() < 2 || file[0] != '.') return -1;
  const size_t tag = file.rfind(".tmp-");
  if (tag == std::string::npos || tag < 2) return -1;
  const std::string tail = file.substr(tag + 5);  // "PID-N"
  const size_t dash = tail.find('-');
  if (dash == std::string::npos || dash == 0 || dash + 1 >= tail.size() || dash > 10) return -1;
  for (size_t i = 0; i < tail.size(); ++i)
    if (i != dash && (tail[i] < '0' || tail[i] > '9')) return -1;
  return std::stol(tail.substr(0, dash));
}

// A temporary file is stale when the process that made it is gone. This
// process has written nothing yet when the area is set, so its own id on a
// file means an earlier run that had the same id (sandboxes hand out the same
// small ids at every start).
bool temp_is_stale(long pid) {
  if (pid == static_cast<long>(::getpid())) return true;
  if (pid <= 0) return true;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

int remove_stale_temps(const fs::path& top) {
  int removed = 0;
  std::error_code ec;
  // The walk does not follow symbolic links, so it never leaves the area.
  fs::recursive_directory_iterator it(top, fs::directory_options::skip_permission_denied, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // Saves lie in the area and its folders one level down (the photos); a
    // folder given as the area that holds much more is not walked through.
    if (it.depth() >= 1) it.disable_recursion_pending();
    std::error_code sec;
    if (!it->is_regular_file(sec) || it->is_symlink(sec)) continue;
    const long pid = temp_file_pid(it->path().filename().string());
    if (pid < 0 || !temp_is_stale(pid)) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace

namespace {
int g_lock_fd = -1;
std::string g_lock_path;
}  // namespace

LockResult lock_area(const std::string& dir, std::string* error) {
  if (dir.empty() || dir.find('\0') != std::string::npos) {
    set_error(error, "no folder");
    return LockResult::Failed;
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  const std::string path = (fs::path(dir) / kLockFile).string();
  if (g_lock_fd >= 0 && g_lock_path == path) return LockResult::Taken;
  // Opening leaves the file as it is; its content is never read or written.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    set_error(error, "cannot open " + path + ": " + errno_text(errno));
    return LockResult::Failed;
  }
  int rc;
  do rc = ::flock(fd, LOCK_EX | LOCK_NB);
  while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int e = errno;
    ::close(fd);
    if (e == EWOULDBLOCK) return LockResult::Busy;
    set_error(error, "cannot lock " + path + ": " + errno_text(e));
    return LockResult::Failed;
  }
  unlock_area();
  g_lock_fd = fd;
  g_lock_path = path;
  return LockResult::Taken;
}

void unlock_area() {
  if (g_lock_fd < 0) return;
  ::close(g_lock_fd);
  g_lock_fd = -1;
  g_lock_path.clear();
}

bool set_root(const std::string& dir) {
  if (dir.empty() || dir.find('\0') != std::string::npos) return false;
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (!fs::is_directory(dir, ec)) return false;
  fs::path canon = fs::canonical(dir, ec);
  if (ec) return false;
  // Saves queued for the old folder land there before it changes.
  wait_for_saves();
  g_root = canon.string();
  // A batch of saves a kill interrupted is finished or dropped first; then the
  // temporary files that killed writes left behind are swept.
  recover_saves();
  g_stale_removed = remove_stale_temps(canon);
  // Numbering starts again as it does at every start of the game.
  g_temp_counter = 0;
  return true;
}

int stale_temps_removed() { return g_stale_removed; }

const std::string& root() { return g_root; }

std::optional<std::string> resolve(const std::string& name) {
  auto rel = checked_relative(name);
  if (!rel) return std::nullopt;
  if (is_root_name(*rel)) return g_root;
  return (fs::path(g_root) / *rel).string();
}

bool exists(const std::string& name) {
  auto p = resolve(name);
  if (!p) return false;
  std::error_code ec;
  return fs::is_regular_file(*p, ec);
}

std::optional<int64_t> modified_seconds(const std::string& name) {
  auto p = resolve(name);
  if (!p) return std::nullopt;
  struct stat st;
  if (::stat(p->c_str(), &st) != 0) return std::nullopt;
  return static_cast<int64_t>(st.st_mtime);
}

bool dir_exists(const std::string& name) {
  auto p = resolve(name);
  if (!p) return false;
  std::error_code ec;
  return fs::is_directory(*p, ec);
}

bool remove(const std::string& name) {
  auto rel = checked_relative(name);
  if (!rel || is_root_name(*rel)) return false;
  const std::string p = (fs::path(g_root) / *rel).string();
  struct stat st;
  if (::lstat(p.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  // A link is removed as a link; its target is left alone.
  return ::unlink(p.c_str()) == 0;
}

bool remove_dir(const std::string& name) {
  auto rel = checked_relative(name);
  if (!rel || is_root_name(*rel)) return false;
  const fs::path p = fs::path(g_root) / *rel;
  std::error_code ec;
  fs::file_status st = fs::symlink_status(p, ec);
  if (ec || !fs::exists(st)) return false;
  if (fs::is_symlink(st)) {
    // A link to a folder is removed as a link, never followed.
    return ::unlink(p.c_str()) == 0;
  }
  if (!fs::is_directory(st)) return false;
  // remove_all does not follow symbolic links: links inside are removed as links.
  fs::remove_all(p, ec);
  return !ec;
}

bool make_dir(const std::string& name) {
  auto p = resolve(name);
  if (!p) return false;
  std::error_code ec;
  fs::create_directories(*p, ec);
  return fs::is_directory(*p, ec);
}

bool rename(const std::string& from, const std::string& to) {
  auto a = checked_relative(from);
  auto b = checked_relative(to);
  if (!a || !b || is_root_name(*a) || is_root_name(*b)) return false;
  const std::string pa = (fs::path(g_root) / *a).string();
  const std::string pb = (fs::path(g_root) / *b).string();
  return ::rename(pa.c_str(), pb.c_str()) == 0;
}

std::vector<std::string> list(const std::string& dir) {
  std::vector<std::string> out;
  std::optional<std::string> p = dir.empty() ? std::optional<std::string>(g_root) : resolve(dir);
  if (!p || p->empty()) return out;
  std::error_code ec;
  fs::directory_iterator it(*p, ec), end;
  for (; !ec && it != end; it.increment(ec)) out.push_back(it->path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

ReadStatus read_file(const std::string& path, std::string& data, long long max_bytes, int* error) {
  if (error) *error = 0;
  auto failed = [&](int e) {
    if (error) *error = e;
    return ReadStatus::Failed;
  };
  // Non-blocking, so a pipe or a device answers at once instead of waiting for a writer.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadStatus::Missing;
    if (errno == ENXIO) return ReadStatus::NotAFile;  // a socket or a pipe without a writer
    return failed(errno);
  }
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat st;
  if (::fstat(fd, &st) != 0) return failed(errno);
  if (!S_ISREG(st.st_mode)) return ReadStatus::NotAFile;
  if (st.st_size > max_bytes) return ReadStatus::TooLarge;
  try {
    data.clear();
    data.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
      ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0) {
        if (errno == EINTR) continue;
        return failed(errno);
      }
      if (n == 0) break;
      // A file that grows while it is read is held to the limit all the same.
      if (static_cast<long long>(data.size()) + n > max_bytes) return ReadStatus::TooLarge;
      data.append(buf, static_cast<size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    return failed(ENOMEM);
  }
  return ReadStatus::Ok;
}

bool read_path(const std::string& path, std::string& data, bool* missing) {
  const ReadStatus r = read_file(path, data);
  if (missing) *missing = r == ReadStatus::Missing;
  return r == ReadStatus::Ok;
}

std::optional<std::string> read(const std::string& name) {
  auto p = resolve(name);
  if (!p) return std::nullopt;
  std::string data;
  if (!read_path(*p, data)) return std::nullopt;
  return data;
}

bool write_atomic(const std::string& name, const std::string& data, std::string* error, bool flush_to_disk) {
  if (g_root.empty()) {
    set_error(error, "the save area is not set");
    return false;
  }
  auto rel = checked_relative(name);
  if (!rel) {
    set_error(error, "the name '" + name + "' is not allowed in the save area");
    return false;
  }
  if (is_root_name(*rel) || !rel->has_filename()) {
    set_error(error, "the name '" + name + "' is not a file name");
    return false;
  }
  const fs::path target = fs::path(g_root) / *rel;
  const fs::path folder = target.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    set_error(error, "cannot make the folder of '" + name + "'" + (ec ? ": " + ec.message() : ""));
    return false;
  }

  // The temporary file lives in the same folder so the rename stays on one file system.
  // A name already taken (a file left by an earlier run with the same process
  // id) is passed over for the next number.
  constexpr int kTempTries = 100;
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < kTempTries; ++attempt) {
    temp = (folder / ("." + target.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                      std::to_string(g_temp_counter++)))
               .string();
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0 || errno != EEXIST) break;
  }
  if (fd < 0) {
    set_error(error, "cannot write '" + name + "': " + errno_text(errno));
    return false;
  }
  int err = 0;
  bool ok = write_all(fd, data, err);
  if (ok && flush_to_disk && ::fsync(fd) != 0) {
    err = errno;
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    err = errno;
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    err = errno;
    ok = false;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    set_error(error, "cannot write '" + name + "': " + errno_text(err));
    return false;
  }
  // The rename is on disk only once the folder itself is flushed.
  if (flush_to_disk && !fsync_dir(folder.string(), err)) {
    set_error(error, "'" + name + "' was written but its folder could not be flushed: " + errno_text(err));
    return false;
  }
  return true;
}

}  // namespace eng::files
