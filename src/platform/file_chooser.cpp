/*
 * Asks for a picture path through the first source that is there: an installed callback, then the
 * environment variable, then the zenity program found on PATH. The program runs as a child process
 * whose standard output is read through a pipe, and the call blocks until it ends. An empty
 * optional means no chooser could be started, while an empty string means no file was picked.
 */
#include "platform/file_chooser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/registry.h"

extern char** environ;

namespace platform {

namespace {

std::function<std::optional<std::string>(const std::string&)> g_chooser;
// Registering the reset at static initialisation makes a registry reset drop an installed chooser,
// so it does not leak into the next run.
const bool kChooserReset = eng::add_registry_reset([] { g_chooser = nullptr; });

// The full path of a program on PATH, or "" when there is none.
std::string find_program(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return "";
  std::stringstream ss(path);
  std::string dir;
  while (std::getline(ss, dir, ':')) {
    // An empty PATH entry would traditionally mean the current directory; it is skipped here.
    if (dir.empty()) continue;
    const std::string full = dir + "/" + name;
    struct stat st{};
    if (stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(full.c_str(), X_OK) == 0) return full;
  }
  return "";
}

// Runs the chooser program and reads the one line it prints.
std::optional<std::string> run_zenity(const std::string& program, const std::string& title) {
  std::vector<std::string> args = {program, "--file-selection", "--title=" + title,
                                   "--file-filter=Pictures | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG"};
  // These pointers reach into the strings of args, so args must not change or go away before the
  // spawn. The list has to end in a null pointer.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy onto standard output comes first, as the closes after it remove the child's original
  // pipe ends.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must be closed before reading; while it stays open, the read below
  // would never see the end of the output.
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    return std::nullopt;
  }
  std::string answer;
  char buf[4096];
  for (;;) {
    const ssize_t n = read(out[0], buf, sizeof buf);
    if (n > 0) {
      answer.append(buf, static_cast<size_t>(n));
      if (answer.size() > 65536) break;  // no path is this long
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  // Closed before the wait, so that a child still writing after the length limit gets a broken
  // pipe instead of blocking for ever on a full one.
  close(out[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // Cancelled (status 1) or closed: no file.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::string();
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
  return answer;
}

}  // namespace

bool file_chooser_available() {
  return g_chooser || std::getenv("PELLOWICK_FILE_CHOOSER_STANDIN") || !find_program("zenity").empty();
}

std::optional<std::string> choose_picture_file(const std::string& title) {
  if (g_chooser) return g_chooser(title);
  if (const char* standin = std::getenv("PELLOWICK_FILE_CHOOSER_STANDIN")) return std::string(standin);
  const std::string zenity = find_program("zenity");
  if (zenity.empty()) return std::nullopt;
  return run_zenity(zenity, title);
}

void set_file_chooser(std::function<std::optional<std::string>(const std::string&)> chooser) {
  g_chooser = std::move(chooser);
}

}  // namespace platform
