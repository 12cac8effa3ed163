// The save area: names that would leave it are refused, folders are removed
// without following links, and a write that fails leaves the old file whole.
#include "engine/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/temp_dir.h"
#include "support/file_limits.h"

using namespace eng;
namespace fs = std::filesystem;
using test_support::TempDir;

namespace {

void write_plain(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary) << data;
}

class SaveArea : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(tmp.path().empty());
    ASSERT_TRUE(files::set_root(tmp / "save"));
    fs::create_directories(tmp / "outside");
    write_plain(tmp / "outside/secret.txt", "keep me");
  }
  TempDir tmp;
};

}  // namespace

TEST_F(SaveArea, RootIsMadeWithItsParents) {
  ASSERT_TRUE(files::set_root(tmp / "a/b/c"));
  EXPECT_TRUE(fs::is_directory(tmp / "a/b/c"));
  EXPECT_EQ(files::root(), fs::canonical(tmp / "a/b/c").string());
  // A root that can't be a folder is refused and the old root stays.
  write_plain(tmp / "plain", "x");
  EXPECT_FALSE(files::set_root(tmp / "plain/sub"));
  EXPECT_EQ(files::root(), fs::canonical(tmp / "a/b/c").string());
}

TEST_F(SaveArea, NamesLeavingTheAreaAreRefused) {
  fs::create_directories(tmp / "save/images");
  fs::create_symlink(tmp / "outside", tmp / "save/out");
  fs::create_symlink("../../outside", tmp / "save/images/up");
  fs::create_symlink(tmp / "outside/secret.txt", tmp / "save/secret_link");
  fs::create_symlink(tmp / "outside/none_yet.txt", tmp / "save/dangling_out");

  const std::vector<std::string> refused = {
      "",
      "/etc/passwd",
      (tmp / "save/options.dat"),
      "..",
      "../outside/secret.txt",
      "images/../../outside/secret.txt",
      "images/..",
      std::string("options.dat\0.png", 16),
      "out",
      "out/secret.txt",
      "images/up/secret.txt",
      "secret_link",
      "dangling_out",
  };
  for (const auto& name : refused) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(files::resolve(name));
    EXPECT_FALSE(files::write_atomic(name, "overwritten"));
    EXPECT_FALSE(files::read(name));
    EXPECT_FALSE(files::remove(name));
    EXPECT_FALSE(files::remove_dir(name));
  }
  std::ifstream in(tmp / "outside/secret.txt");
  std::string kept((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(kept, "keep me");
  EXPECT_FALSE(fs::exists(tmp / "outside/none_yet.txt"));
}

TEST_F(SaveArea, PlainNamesAndLinksInsideAreAllowed) {
  fs::create_directories(tmp / "save/real");
  fs::create_symlink("real", tmp / "save/alias");
  for (std::string name : {"options.dat", "images/bird_album_3_1.png", "steam_ss/pwk_steam_ss_1.png", "a..b.dat",
                           "./tutorial.dat", "alias/x.dat"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(files::resolve(name));
    std::string err;
    EXPECT_TRUE(files::write_atomic(name, "data of " + name, &err)) << err;
    EXPECT_TRUE(files::exists(name));
    EXPECT_EQ(files::read(name).value_or(""), "data of " + name);
  }
  EXPECT_TRUE(fs::exists(tmp / "save/real/x.dat"));
  EXPECT_TRUE(files::dir_exists("images"));
  EXPECT_FALSE(files::exists("images"));
}

TEST_F(SaveArea, ListRemoveRenameAndMakeDir) {
  EXPECT_TRUE(files::list().empty());
  ASSERT_TRUE(files::write_atomic("b.dat", "b"));
  ASSERT_TRUE(files::write_atomic("a.dat", "a"));
  ASSERT_TRUE(files::make_dir("images"));
  EXPECT_EQ(files::list(), (std::vector<std::string>{"a.dat", "b.dat", "images"}));  // no temporary files left

  EXPECT_TRUE(files::rename("a.dat", "c.dat"));
  EXPECT_FALSE(files::exists("a.dat"));
  EXPECT_EQ(files::read("c.dat").value_or(""), "a");
  EXPECT_FALSE(files::rename("missing.dat", "d.dat"));

  EXPECT_TRUE(files::remove("c.dat"));
  EXPECT_FALSE(files::remove("c.dat"));
  EXPECT_FALSE(files::remove("images"));  // a folder is not a file
  EXPECT_FALSE(files::remove_dir("b.dat"));
  EXPECT_FALSE(files::remove_dir("nothing"));
  EXPECT_FALSE(files::remove_dir("."));  // never the save area itself
  EXPECT_FALSE(files::read("missing.dat"));
  EXPECT_FALSE(files::read("images"));
}

TEST_F(SaveArea, RemoveDirNeverFollowsLinks) {
  ASSERT_TRUE(files::write_atomic("images/bird_album_1_1.png", "png"));
  ASSERT_TRUE(files::write_atomic("images/deeper/more.png", "png"));
  fs::create_symlink(tmp / "outside", tmp / "save/images/link_to_dir");
  fs::create_symlink(tmp / "outside/secret.txt", tmp / "save/images/link_to_file");
  ASSERT_TRUE(files::write_atomic("steam_ss/pwk_steam_ss_1.png", "ss"));

  EXPECT_TRUE(files::remove_dir("images"));
  EXPECT_FALSE(fs::exists(tmp / "save/images"));
  EXPECT_TRUE(fs::exists(tmp / "outside/secret.txt"));
  EXPECT_TRUE(files::exists("steam_ss/pwk_steam_ss_1.png"));

  // A link to a folder inside is removed as a link; the folder stays.
  fs::create_symlink("steam_ss", tmp / "save/images");
  EXPECT_TRUE(files::remove_dir("images"));
  EXPECT_TRUE(files::exists("steam_ss/pwk_steam_ss_1.png"));
}

TEST_F(SaveArea, FailedWritesLeaveTheOldFileAndSayWhy) {
  // The folder can't be made: a regular file stands where it would be.
  ASSERT_TRUE(files::write_atomic("blocker", "i am a file"));
  std::string err;
  EXPECT_FALSE(files::write_atomic("blocker/options.dat", "x", &err));
  EXPECT_FALSE(err.empty());
  EXPECT_EQ(files::read("blocker").value_or(""), "i am a file");

  // The longest name the folder takes leaves no room for the temporary file's name.
  const std::string longest(255, 'n');
  write_plain(tmp / ("save/" + longest), "old");
  err.clear();
  EXPECT_FALSE(files::write_atomic(longest, "new", &err));
  EXPECT_FALSE(err.empty());
  EXPECT_EQ(files::read(longest).value_or(""), "old");

  // A folder in the way of the name.
  ASSERT_TRUE(files::make_dir("adir"));
  EXPECT_FALSE(files::write_atomic("adir", "x", &err));
  EXPECT_TRUE(files::dir_exists("adir"));
}

TEST_F(SaveArea, FullDiskLeavesTheOldFile) {
  ASSERT_TRUE(files::write_atomic("bird.dat", "old content"));
  // The child can write at most 4 KiB per file, as if the disk filled up mid-write.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit lim{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &lim);
    std::string err;
    bool ok = files::write_atomic("bird.dat", std::string(100000, 'z'), &err);
    _exit(ok ? 1 : (err.empty() ? 2 : 0));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(files::read("bird.dat").value_or(""), "old content");
  EXPECT_EQ(files::list(), std::vector<std::string>{"bird.dat"});
}

namespace {

// The process id of a process that has ended.
pid_t ended_pid() {
  pid_t pid = fork();
  if (pid == 0) _exit(0);
  int status = 0;
  waitpid(pid, &status, 0);
  return pid;
}

std::string temp_of(const std::string& name, long pid, int n) {
  return "." + name + ".tmp-" + std::to_string(pid) + "-" + std::to_string(n);
}

}  // namespace

TEST_F(SaveArea, TempFilesOfEndedRunsGoWhenTheAreaIsSet) {
  fs::create_directories(tmp / "save/images");
  const pid_t gone = ended_pid();
  // Left by kills of earlier runs: one with this process's id (a sandbox gives
  // every start the same id), one of a process that has ended, one in a folder.
  const std::vector<std::string> stale = {temp_of("feathers.dat", ::getpid(), 0), temp_of("bird.dat", gone, 7),
                                          "images/" + temp_of("p.png", gone, 0)};
  // Kept: a temporary file of a process that still runs (it may be writing),
  // and files that only look a little like temporary files.
  const std::vector<std::string> kept = {temp_of("options.dat", 1, 0), ".notes", "feathers.dat",
                                         ".x.tmp-12", ".x.tmp-ab-1", "x.dat.tmp-5-5"};
  for (const auto& n : stale) write_plain(tmp / ("save/" + n), "half");
  for (const auto& n : kept) write_plain(tmp / ("save/" + n), "keep");
  ASSERT_TRUE(files::set_root(tmp / "save"));
  EXPECT_EQ(files::stale_temps_removed(), 3);
  for (const auto& n : stale) EXPECT_FALSE(fs::exists(tmp / ("save/" + n))) << n;
  for (const auto& n : kept) EXPECT_TRUE(fs::exists(tmp / ("save/" + n))) << n;
}

TEST_F(SaveArea, ATakenTemporaryNameIsPassedOver) {
  // Names this run will try first, taken by a file that is not stale by the
  // rule above (planted after the area was set, as a second writer could).
  for (int n = 0; n < 5; ++n) write_plain(tmp / ("save/" + temp_of("feathers.dat", ::getpid(), n)), "other");
  std::string err;
  ASSERT_TRUE(files::write_atomic("feathers.dat", "new", &err)) << err;
  EXPECT_EQ(files::read("feathers.dat").value_or(""), "new");
  EXPECT_EQ(files::read(temp_of("feathers.dat", ::getpid(), 0)).value_or(""), "other");
}

// Files that could hold a read up (a pipe, a huge file) run under the test
// runner's own short time limit (the OddFiles suite, see CMakeLists.txt).
class OddFiles : public SaveArea {};

TEST_F(OddFiles, WholeFileReadsSortWhatTheyFindWithoutBlocking) {
  // A pipe with no writer, a folder, a file over the limit (sparse: it takes
  // no room): each answers at once, unread. Nothing here may block; the test
  // runner's time limit catches one that does.
  ASSERT_EQ(::mkfifo((tmp / "save/pipe.dat").c_str(), 0644), 0);
  fs::create_directories(tmp / "save/folder.dat");
  {
    std::ofstream big(tmp / "save/huge.dat", std::ios::binary);
  }
  fs::resize_file(tmp / "save/huge.dat", 3ULL << 30);
  write_plain(tmp / "save/small.dat", "12345");

  struct Case {
    const char* name;
    long long limit;
    files::ReadStatus want;
  } const cases[] = {
      {"pipe.dat", files::kMaxReadBytes, files::ReadStatus::NotAFile},
      {"folder.dat", files::kMaxReadBytes, files::ReadStatus::NotAFile},
      {"huge.dat", files::kMaxReadBytes, files::ReadStatus::TooLarge},
      {"none.dat", files::kMaxReadBytes, files::ReadStatus::Missing},
      {"small.dat", 5, files::ReadStatus::Ok},
      {"small.dat", 4, files::ReadStatus::TooLarge},
  };
  for (const Case& c : cases) {
    std::string data;
    EXPECT_EQ(files::read_file(tmp / ("save/" + std::string(c.name)), data, c.limit), c.want) << c.name;
  }
  std::string data;
  int err = 0;
  {
    test::NoFreeFileHandles full;
    EXPECT_EQ(files::read_file(tmp / "save/small.dat", data, files::kMaxReadBytes, &err), files::ReadStatus::Failed);
  }
  EXPECT_EQ(err, EMFILE);
  EXPECT_EQ(files::read_file(tmp / "save/small.dat", data), files::ReadStatus::Ok);
  EXPECT_EQ(data, "12345");
}
