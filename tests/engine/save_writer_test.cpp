// The save writer: saves of a frame go as one batch, unchanged files are not
// written again, the game's end waits for every save on its way, and a kill
// at any moment leaves every file old or new, with the files of one frame
// (a purchase and its payment) landing together.
#include "engine/save_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/files.h"
#include "engine/protected_file.h"
#include "engine/temp_dir.h"
#include "engine/world.h"

using namespace eng;
using test_support::TempDir;

namespace {

Map value_map(double v) {
  Map m;
  m.put("value", v);
  return m;
}

double read_value(const std::string& name) {
  Map m;
  if (read_protected_map(name, m) != ReadResult::Ok) return -1;
  auto v = m.value("value");
  return v && v->is_real() ? v->real() : -1;
}

// Saves files from its step: each entry of `plan` is one save of (file, value).
class obj_saver : public Instance {
  OBJECT_TYPE(obj_saver, Instance)
 public:
  std::vector<std::pair<std::string, double>> plan;
  bool end_after = false;
  std::string next_room;
  void on_step() override {
    for (auto& [file, v] : plan) write_protected_map(file, value_map(v));
    plan.clear();
    if (end_after) world().game_end(0);
    if (!next_room.empty()) world().goto_room(next_room);
  }
};

class SaveWriterTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    files::set_root(dir.path());
    set_saves_threaded(GetParam());
    RoomDef r;
    r.name = "rm_a";
    world.add_room(r);
    world.start_room("rm_a");
  }
  void TearDown() override { set_saves_threaded(false); }
  TempDir dir;
  World world;
};

INSTANTIATE_TEST_SUITE_P(Writers, SaveWriterTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Threaded" : "OnTheGameThread"; });

TEST_P(SaveWriterTest, AFrameWritesEachFileOnceWithItsLastBytes) {
  auto& s = world.create<obj_saver>(0, 0, 0);
  const size_t a0 = save_writes("a.dat"), b0 = save_writes("b.dat");
  for (int i = 1; i <= 98; ++i) s.plan.push_back({"a.dat", i});
  s.plan.push_back({"b.dat", 7});
  world.step_frame();
  wait_for_saves();
  EXPECT_EQ(save_writes("a.dat") - a0, 1u);
  EXPECT_EQ(save_writes("b.dat") - b0, 1u);
  EXPECT_EQ(read_value("a.dat"), 98);
  EXPECT_EQ(read_value("b.dat"), 7);
  // The same bytes again, in a frame or outside one, are not written again;
  // a file removed meanwhile is written again.
  s.plan = {{"a.dat", 98}, {"b.dat", 7}};
  world.step_frame();
  EXPECT_TRUE(write_protected_map("a.dat", value_map(98)));
  wait_for_saves();
  EXPECT_EQ(save_writes("a.dat") - a0, 1u);
  EXPECT_EQ(save_writes("b.dat") - b0, 1u);
  files::remove("b.dat");
  s.plan = {{"b.dat", 7}};
  world.step_frame();
  wait_for_saves();
  EXPECT_EQ(save_writes("b.dat") - b0, 2u);
  EXPECT_EQ(read_value("b.dat"), 7);
  // No journal or new file is left beside them.
  for (const auto& n : files::list("")) EXPECT_TRUE(n == "a.dat" || n == "b.dat") << n;
}

TEST_P(SaveWriterTest, AReadSeesASaveStillOnItsWay) {
  auto& s = world.create<obj_saver>(0, 0, 0);
  s.plan = {{"a.dat", 1}, {"b.dat", 2}};
  world.step_frame();
  EXPECT_EQ(read_value("a.dat"), 1);  // no wait_for_saves: the read waits itself
  EXPECT_EQ(read_value("b.dat"), 2);
}

// Saves a file and reads it back in the same step, noting what the read saw
// and how often the file had been written by then.
class obj_save_then_read : public Instance {
  OBJECT_TYPE(obj_save_then_read, Instance)
 public:
  double seen = -2;
  size_t writes_at_read = 0;
  void on_step() override {
    write_protected_map("a.dat", value_map(5));
    seen = read_value("a.dat");
    writes_at_read = save_writes("a.dat");
  }
};

TEST_P(SaveWriterTest, AReadInTheFrameOfItsSaveAnswersFromTheQueuedBytesWithoutWritingThem) {
  const size_t before = save_writes("a.dat");
  auto& s = world.create<obj_save_then_read>(0, 0, 0);
  world.step_frame();
  EXPECT_EQ(s.seen, 5);
  EXPECT_EQ(s.writes_at_read, before);  // the read neither waited for nor forced a write
  wait_for_saves();
  EXPECT_EQ(save_writes("a.dat"), before + 1);  // the frame's end still wrote it once
  EXPECT_EQ(read_value("a.dat"), 5);
}

// The game's end, asked in a step or by the room a room change starts, comes
// only once every save made up to it is on disk.
TEST_P(SaveWriterTest, TheGamesEndWaitsForEverySave) {
  {
    auto& s = world.create<obj_saver>(0, 0, 0);
    for (int i = 0; i < 20; ++i) s.plan.push_back({"f" + std::to_string(i) + ".dat", 100.0 + i});
    s.end_after = true;
    world.step_frame();
    ASSERT_TRUE(world.ended());
    for (int i = 0; i < 20; ++i) {
      auto data = files::read("f" + std::to_string(i) + ".dat");
      ASSERT_TRUE(data.has_value()) << i;  // on disk without waiting
    }
    EXPECT_EQ(read_value("f19.dat"), 119);
  }
  World second;
  RoomDef a, end;
  a.name = "rm_start";
  end.name = "rm_end";
  end.creation = [&second] {
    auto& s = second.create<obj_saver>(0, 0, 0);
    s.plan = {{"last.dat", 5}, {"f0.dat", 6}};
    s.end_after = true;
  };
  second.add_room(a);
  second.add_room(end);
  second.start_room("rm_start");
  auto& first = second.create<obj_saver>(0, 0, 0);
  first.plan = {{"before.dat", 4}};
  first.next_room = "rm_end";
  for (int i = 0; i < 5 && !second.ended(); ++i) second.step_frame();
  ASSERT_TRUE(second.ended());
  EXPECT_TRUE(files::read("before.dat").has_value());
  EXPECT_TRUE(files::read("last.dat").has_value());
  EXPECT_EQ(read_value("f0.dat"), 6);
}

// A game saving off its thread is killed at random moments; each frame pays
// for a purchase: the purchase file and the wallet file both hold the frame's
// number. After the next start's recovery both read whole and agree.
TEST(SaveWriterKill, AKilledGameLeavesEveryFileOldOrNewAndNeverTearsAPurchaseFromItsPayment) {
  TempDir dir;
  std::mt19937 rng(11);
  int kills = 0, torn_seen_before_recovery = 0;
  double last = 0;
  for (int round = 0; round < 30; ++round) {
    // The child says over the pipe when its first save is on disk; only then
    // does the kill's random moment start, so every round kills a game that saved.
    int landed[2];
    ASSERT_EQ(pipe(landed), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(landed[0]);
      files::set_root(dir.path());
      set_saves_threaded(true);
      World w;
      RoomDef r;
      r.name = "rm_shop";
      w.add_room(r);
      w.start_room("rm_shop");
      auto& s = w.create<obj_saver>(0, 0, 0);
      for (double n = last + 1;; ++n) {
        s.plan = {{"purchases.dat", n}, {"wallet.dat", n}, {"other.dat", std::floor(n / 10)}};
        w.step_frame();
        if (landed[1] >= 0) {
          wait_for_saves();
          const char one = 1;
          if (write(landed[1], &one, 1) != 1) _exit(3);
          close(landed[1]);
          landed[1] = -1;
        }
      }
    }
    close(landed[1]);
    char one = 0;
    const ssize_t got = read(landed[0], &one, 1);
    close(landed[0]);
    if (got != 1) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      FAIL() << "the game of round " << round << " ended before its first save landed";
    }
    usleep(2000 + rng() % 30000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    kills += WIFSIGNALED(status);
    {
      // Before recovery each file is already old or new on its own.
      files::set_root("/");
      Map m;
      std::string root = dir.path();
      for (const char* f : {"/purchases.dat", "/wallet.dat"}) {
        auto r = read_protected_map_path(root + f, m);
        ASSERT_NE(r, ReadResult::Damaged) << f << " after kill " << round;
      }
      Map p, q;
      if (read_protected_map_path(root + "/purchases.dat", p) == ReadResult::Ok &&
          read_protected_map_path(root + "/wallet.dat", q) == ReadResult::Ok && p.value("value")->real() != q.value("value")->real())
        ++torn_seen_before_recovery;
    }
    files::set_root(dir.path());  // the next start: recovery runs
    const double bought = read_value("purchases.dat"), paid = read_value("wallet.dat");
    if (bought >= 0 || paid >= 0) {
      ASSERT_EQ(bought, paid) << "after kill " << round;
      ASSERT_GE(bought, last);
      last = bought;
    }
    // New files of a batch are carried out or dropped (the atomic write's own
    // temporaries of a killed process are another matter, left to the save area's sweep).
    for (const auto& n : files::list(""))
      EXPECT_FALSE(n.size() > 8 && n.compare(n.size() - 8, 8, ".pending") == 0) << n;
    EXPECT_FALSE(files::exists("saves.journal"));
  }
  EXPECT_EQ(kills, 30);
  EXPECT_GT(last, 0);  // the games did save
  RecordProperty("torn_before_recovery", torn_seen_before_recovery);
}

}  // namespace
