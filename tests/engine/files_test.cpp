// The save area: names that would leave it are refused, folders are removed
// without following links, and a write that fails leaves the old file whole.
#include "engine/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/temp_dir.h"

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
