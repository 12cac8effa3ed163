// One game per save area: the lock is held while its process lives and is
// gone with it, and a second copy of the game on a held area leaves it alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/files.h"
#include "engine/protected_file.h"
#include "engine/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::files::LockResult;

std::map<std::string, std::string> area_files(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    out[fs::relative(e.path(), dir).string()] = std::string((std::istreambuf_iterator<char>(in)), {});
  }
  return out;
}

// A child process that takes the lock on `dir`, says so through a pipe and
// then waits to be killed.
pid_t hold_in_child(const std::string& dir) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    // The lock this process may have inherited is let go of first.
    eng::files::unlock_area();
    const char answer = eng::files::lock_area(dir) == LockResult::Taken ? 'y' : 'n';
    if (write(ready[1], &answer, 1) != 1) _exit(1);
    for (;;) pause();
  }
  close(ready[1]);
  char answer = 0;
  const bool told = read(ready[0], &answer, 1) == 1;
  close(ready[0]);
  if (!told || answer != 'y') {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return -1;
  }
  return child;
}

class AreaLock : public ::testing::Test {
 protected:
  void TearDown() override { eng::files::unlock_area(); }
  test_support::TempDir tmp;
};

TEST_F(AreaLock, HeldWhileItsProcessLivesAndGoneWithIt) {
  const std::string dir = tmp / "save";
  const pid_t child = hold_in_child(dir);
  ASSERT_GT(child, 0);
  EXPECT_EQ(eng::files::lock_area(dir), LockResult::Busy);
  // Another folder is another area.
  EXPECT_EQ(eng::files::lock_area(tmp / "other"), LockResult::Taken);
  eng::files::unlock_area();
  // The holder dies without a word: its lock file stays and blocks nothing.
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_TRUE(fs::exists(dir + "/" + eng::files::kLockFile));
  EXPECT_EQ(eng::files::lock_area(dir), LockResult::Taken);
  // Taken again by its own holder, it stays taken.
  EXPECT_EQ(eng::files::lock_area(dir), LockResult::Taken);
  // While this process holds it, another one is refused.
  int status = 0;
  pid_t probe = fork();
  if (probe == 0) {
    eng::files::unlock_area();
    _exit(eng::files::lock_area(dir) == LockResult::Busy ? 0 : 1);
  }
  waitpid(probe, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(AreaLock, ASecondGameOnAHeldAreaSaysSoAndTouchesNothing) {
  struct Case {
    const char* name;
    bool played;  // an area with progress files of an older version (no key yet)
  };
  for (const Case c : {Case{"a new area", false}, Case{"an area without a key", true}}) {
    SCOPED_TRACE(c.name);
    const std::string dir = tmp / c.name;
    fs::create_directories(dir);
    if (c.played) {
      // Files sealed with the built-in key, and a temporary file of a write
      // cut short, which a start of its own would sweep.
      ASSERT_TRUE(eng::files::set_root(dir));
      eng::Map m;
      m.put("global.feathers", 777);
      ASSERT_TRUE(eng::write_protected_map("feathers.dat", m));
      std::ofstream(dir + "/.bird.dat.tmp-999999-0") << "half";
    }
    const pid_t holder = hold_in_child(dir);
    ASSERT_GT(holder, 0);
    const auto before = area_files(dir);

    const std::string cmd = std::string(PELLOWICK_BINARY) + " --headless --frames 30 --seed 1 --data-dir '" + dir +
                            "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int status = pclose(p);
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << out;
    EXPECT_NE(out.find("is already running with this save folder"), std::string::npos) << out;
    EXPECT_EQ(area_files(dir), before);
    EXPECT_FALSE(fs::exists(dir + "/" + eng::kAreaKeyFile));
  }
}

}  // namespace
