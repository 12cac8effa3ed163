#pragma once
// Lowers the soft limit of open files so that the next open fails with
// EMFILE, as on a system out of file handles; the old limit comes back at the
// end of the scope. Nothing else may open files meanwhile.
#include <sys/resource.h>
#include <unistd.h>

namespace test {

struct NoFreeFileHandles {
  NoFreeFileHandles() {
    getrlimit(RLIMIT_NOFILE, &old);
    const int lowest_free = ::dup(0);
    ::close(lowest_free);
    rlimit lim = old;
    lim.rlim_cur = static_cast<rlim_t>(lowest_free);
    setrlimit(RLIMIT_NOFILE, &lim);
  }
  ~NoFreeFileHandles() { setrlimit(RLIMIT_NOFILE, &old); }
  NoFreeFileHandles(const NoFreeFileHandles&) = delete;
  NoFreeFileHandles& operator=(const NoFreeFileHandles&) = delete;
  rlimit old{};
};

}  // namespace test
