#pragma once
// Starting a loopback test server: bound to a free port of 127.0.0.1, its
// accept loop on a thread of its own, and running before the start returns.
#include <httplib.h>

#include <chrono>
#include <thread>

namespace test {

// Binds `svr` to a free port and runs its accept loop on `thread`; returns the
// port once the loop runs (a stop() before that would be lost and the join
// would hang), or -1 when no port could be bound. httplib tells nobody when
// its loop starts, so its running flag is watched; the bound socket already
// queues connections, so a request sent meanwhile waits instead of failing.
inline int start_loopback(httplib::Server& svr, std::thread& thread) {
  const int port = svr.bind_to_any_port("127.0.0.1");
  if (port < 0) return port;
  thread = std::thread([&svr] { svr.listen_after_bind(); });
  const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!svr.is_running() && std::chrono::steady_clock::now() < guard) std::this_thread::yield();
  return port;
}

}  // namespace test
