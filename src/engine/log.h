#pragma once
// The debug output: one line per call, to standard output.
#include <functional>
#include <string>

namespace eng {

void log_line(const std::string& text);
// Tests may watch the lines (null to stop).
void set_log_watcher(std::function<void(const std::string&)> watcher);
// Silences standard output (lines still reach the watcher).
void set_log_quiet(bool quiet);

}  // namespace eng
