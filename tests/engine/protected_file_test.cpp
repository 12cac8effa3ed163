// Protected map files: read back whole, refused on any damage, and never
// left damaged by a write that is cut off.
#include "engine/protected_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/files.h"
#include "engine/temp_dir.h"

using namespace eng;
using test_support::TempDir;

namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

void spill(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

Map sample_map() {
  Map m;
  m.put("global.feathers", 200.0);
  m.put("global.emailString", "pip@example.org");
  Table t;
  t.set(0, 0, "template");
  t.set(1, 3, 1800.0);
  t.set(2, 37, "Sir \"Beaky\"\n");
  m.put_table("BirdMap", t);
  return m;
}

class ProtectedFile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(files::set_root(tmp / "save")); }
  void TearDown() override { set_protection_key(default_key); }
  std::string path(const std::string& name) const { return tmp / ("save/" + name); }

  TempDir tmp;
  std::string default_key = protection_key();
};

}  // namespace

TEST_F(ProtectedFile, RoundTripAndMissing) {
  Map out;
  EXPECT_EQ(read_protected_map("bird.dat", out), ReadResult::Missing);
  EXPECT_EQ(read_protected_map_path(tmp / "nowhere/bird.dat", out), ReadResult::Missing);

  std::string err;
  ASSERT_TRUE(write_protected_map("bird.dat", sample_map(), &err)) << err;
  EXPECT_EQ(read_protected_map("bird.dat", out), ReadResult::Ok);
  EXPECT_EQ(out, sample_map());

  Map by_path;
  EXPECT_EQ(read_protected_map_path(path("bird.dat"), by_path), ReadResult::Ok);
  EXPECT_EQ(by_path, sample_map());

  // Writing again replaces the file.
  Map other;
  other.put("global.tutorialOn", 0.0);
  ASSERT_TRUE(write_protected_map("bird.dat", other, nullptr, /*flush_to_disk=*/false));
  EXPECT_EQ(read_protected_map("bird.dat", out), ReadResult::Ok);
  EXPECT_EQ(out, other);
}

TEST_F(ProtectedFile, AnyChangedByteIsRefused) {
  ASSERT_TRUE(write_protected_map("feathers.dat", sample_map()));
  const std::string good = slurp(path("feathers.dat"));
  ASSERT_GT(good.size(), 48u);
  for (size_t i = 0; i < good.size(); ++i) {
    for (unsigned char flip : {0x01, 0x80}) {
      std::string bad = good;
      bad[i] = static_cast<char>(bad[i] ^ flip);
      spill(path("feathers.dat"), bad);
      Map out;
      out.put("untouched", 1.0);
      ASSERT_EQ(read_protected_map("feathers.dat", out), ReadResult::Damaged) << "byte " << i;
      ASSERT_TRUE(out.has("untouched")) << "byte " << i;
    }
  }
}

TEST_F(ProtectedFile, TruncatedExtendedOrUnsealedIsRefused) {
  ASSERT_TRUE(write_protected_map("toys.dat", sample_map()));
  const std::string good = slurp(path("toys.dat"));
  Map out;
  for (size_t n = 0; n < good.size(); ++n) {
    spill(path("toys.dat"), good.substr(0, n));
    ASSERT_EQ(read_protected_map("toys.dat", out), ReadResult::Damaged) << "cut at " << n;
  }
  spill(path("toys.dat"), good + "x");
  EXPECT_EQ(read_protected_map("toys.dat", out), ReadResult::Damaged);
  // The digest missing: header and body alone.
  spill(path("toys.dat"), good.substr(0, good.size() - 32));
  EXPECT_EQ(read_protected_map("toys.dat", out), ReadResult::Damaged);
  // A plain text form, as someone editing the file might leave it.
  spill(path("toys.dat"), "{\"map\": {\"global.feathers\": 999999.0}}");
  EXPECT_EQ(read_protected_map("toys.dat", out), ReadResult::Damaged);
  // A folder where the file should be.
  std::filesystem::create_directories(path("folder.dat"));
  EXPECT_EQ(read_protected_map("folder.dat", out), ReadResult::Damaged);
}

TEST_F(ProtectedFile, KeyIsASettingWithAFixedDefault) {
  EXPECT_FALSE(protection_key().empty());
  Map one;
  one.put("a", 1.0);
  ASSERT_TRUE(write_protected_map("one.dat", one));
  // The default key and the format are fixed, so this file reads in every run and build.
  const std::string sealed = slurp(path("one.dat"));
  static const unsigned char kExpectedDigestStart[] = {0x19, 0xa6, 0xbb, 0x5d, 0xc2, 0xa1, 0x9b, 0x1c};
  ASSERT_EQ(sealed.substr(0, 8), std::string("PWKMAP\x01\x00", 8));
  ASSERT_GT(sealed.size(), 48u);
  for (size_t i = 0; i < sizeof kExpectedDigestStart; ++i)
    EXPECT_EQ(static_cast<unsigned char>(sealed[sealed.size() - 32 + i]), kExpectedDigestStart[i]) << i;

  set_protection_key("another key");
  Map out;
  EXPECT_EQ(read_protected_map("one.dat", out), ReadResult::Damaged);
  ASSERT_TRUE(write_protected_map("two.dat", one));
  EXPECT_EQ(read_protected_map("two.dat", out), ReadResult::Ok);
  set_protection_key(default_key);
  EXPECT_EQ(read_protected_map("one.dat", out), ReadResult::Ok);
  EXPECT_EQ(read_protected_map("two.dat", out), ReadResult::Damaged);
}

TEST_F(ProtectedFile, FailedWriteKeepsTheOldFile) {
  ASSERT_TRUE(write_protected_map("options.dat", sample_map()));
  std::string err;
  EXPECT_FALSE(write_protected_map("options.dat/inner.dat", Map{}, &err));
  EXPECT_FALSE(err.empty());
  err.clear();
  EXPECT_FALSE(write_protected_map("../escape.dat", Map{}, &err));
  EXPECT_FALSE(err.empty());
  EXPECT_FALSE(std::filesystem::exists(tmp / "escape.dat"));
  Map out;
  EXPECT_EQ(read_protected_map("options.dat", out), ReadResult::Ok);
  EXPECT_EQ(out, sample_map());
  EXPECT_EQ(read_protected_map("../escape.dat", out), ReadResult::Missing);
}

TEST_F(ProtectedFile, KilledWriterLeavesOldOrNewNeverDamaged) {
  Map old_map = sample_map();
  Map new_map = sample_map();
  Table big;
  for (int r = 0; r < 137; ++r)
    for (int c = 0; c < 51; c += 5) big.set(r, c, r * 100.0 + c);
  new_map.put_table("BirdMap", big);
  ASSERT_TRUE(write_protected_map("bird.dat", old_map));

  std::mt19937 rng(1);
  std::uniform_int_distribution<long> wait_us(0, 4000);
  int saw_old = 0, saw_new = 0;
  for (int round = 0; round < 150; ++round) {
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (unsigned i = 0;; ++i) write_protected_map("bird.dat", (i & 1) ? old_map : new_map, nullptr, (i & 2) != 0);
    }
    timespec ts{0, wait_us(rng) * 1000};
    nanosleep(&ts, nullptr);
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    Map out;
    ASSERT_EQ(read_protected_map("bird.dat", out), ReadResult::Ok) << "round " << round;
    if (out == old_map)
      ++saw_old;
    else if (out == new_map)
      ++saw_new;
    else
      FAIL() << "round " << round << ": neither the old nor the new content";
  }
  EXPECT_GT(saw_old + saw_new, 0);
  RecordProperty("saw_old", saw_old);
  RecordProperty("saw_new", saw_new);
}
