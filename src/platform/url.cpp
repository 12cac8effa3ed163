/*
 * An address must pass url_allowed before it reaches the replacement opener, if one is set, or a
 * spawned xdg-open. For the latter, success means the process started, not that a page appeared.
 */
#include "platform/url.h"
#include "engine/registry.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <vector>

extern char** environ;

namespace platform {

namespace {

std::function<bool(const std::string&)> g_opener;
const bool kOpenerReset = eng::add_registry_reset([] { g_opener = nullptr; });
std::vector<pid_t> g_children;

// Collects openers that have finished, so none lingers as a zombie.
void reap() {
  // A result of 0 means still running. Finished children and failed waits are both dropped, and
  // the index stays put because erase moves the next entry into its place.
  for (size_t i = 0; i < g_children.size();) {
    int status = 0;
    pid_t r = waitpid(g_children[i], &status, WNOHANG);
    if (r == 0) {
      ++i;
    } else {
      g_children.erase(g_children.begin() + static_cast<long>(i));
    }
  }
}

bool spawn_xdg_open(const std::string& url) {
  reap();
  // posix_spawnp takes non-const argument pointers, hence the local copies.
  std::string prog = "xdg-open";
  std::string arg = url;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
  g_children.push_back(pid);
  return true;
}

}  // namespace

bool url_allowed(const std::string& url) {
  auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
  if (!starts("https://") && !starts("http://")) return false;
  if (url.size() > 2048) return false;
  // Unsigned, so UTF-8 bytes from 0x80 up are not taken for negative values and refused.
  for (unsigned char ch : url)
    if (ch <= 0x20 || ch == 0x7f) return false;
  return true;
}

bool open_url(const std::string& url) {
  if (!url_allowed(url)) return false;
  if (g_opener) return g_opener(url);
  return spawn_xdg_open(url);
}

void set_url_opener(std::function<bool(const std::string&)> opener) { g_opener = std::move(opener); }

}  // namespace platform
