/*
 * Hands each line to the watcher first, if one is set, then to standard output unless quiet,
 * flushing so that it shows at once.
 */
#include "engine/log.h"

#include <cstdio>

namespace eng {

namespace {
std::function<void(const std::string&)> g_watcher;
bool g_quiet = false;
}  // namespace

void log_line(const std::string& text) {
  if (g_watcher) g_watcher(text);
  if (g_quiet) return;
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

void set_log_watcher(std::function<void(const std::string&)> watcher) { g_watcher = std::move(watcher); }
void set_log_quiet(bool quiet) { g_quiet = quiet; }

}  // namespace eng
