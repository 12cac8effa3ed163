#pragma once
// Scopes in which the file system says no, as on a system out of file handles
// or a full disk; the old limits come back at the end of the scope.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

namespace test {

// The next open fails with EMFILE. Nothing else may open files meanwhile,
// and no instance may be made (the sanitizers' own checks need a handle).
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

// Every write to a file fails with EFBIG, as on a full disk (the signal that
// the limit raises is ignored meanwhile). Opening and reading still work.
struct NoRoomToWrite {
  NoRoomToWrite() {
    old_handler = signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit lim = old;
    lim.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~NoRoomToWrite() {
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, old_handler);
  }
  NoRoomToWrite(const NoRoomToWrite&) = delete;
  NoRoomToWrite& operator=(const NoRoomToWrite&) = delete;
  rlimit old{};
  void (*old_handler)(int) = SIG_DFL;
};

}  // namespace test
