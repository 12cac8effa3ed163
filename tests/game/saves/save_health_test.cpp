// Saves the game can't read or write just now: a file that could not be read
// is not taken for damage and is not written over, and a save that fails is
// told to the player once a run while every later save tries again.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/files.h"
#include "engine/protected_file.h"
#include "engine/save_writer.h"
#include "game/saves/save_files.h"
#include "game/saves/sections.h"
#include "save_fixture.h"
#include "support/file_limits.h"

using game::global;
using game::scp_data_load;
using game::scp_data_save;
using namespace savetest;

namespace {

class SaveHealth : public ::testing::Test {
 protected:
  void SetUp() override { fresh_start(1); }
  int alerts(const std::string& text) {
    int n = 0;
    h.world().for_each<game::obj_alert_message>([&](game::obj_alert_message& a) { n += a.message == text; });
    return n;
  }
  double feathers_in_file() {
    eng::Map m;
    EXPECT_EQ(eng::read_protected_map("feathers.dat", m), eng::ReadResult::Ok);
    return m.num("global.feathers", -1);
  }
  test::Harness h;
  LogWatch log;
};

}  // namespace

TEST_F(SaveHealth, AFileThatCannotBeReadStaysAndIsNotWrittenOver) {
  global.feathers = 1234;
  global.bird.set(5, 3, 777);
  scp_data_save("feathers");
  scp_data_save("birdData");
  fresh_start(1);
  {
    // Out of file handles: the files are there and sound, but can't be opened.
    test::NoFreeFileHandles full;
    scp_data_load("feathers");
    scp_data_load("birdData");
  }
  // Built values for this start, the files left where they are, no damage alert.
  EXPECT_EQ(global.feathers, 200);
  EXPECT_EQ(global.bird.get(5, 3).real(), built_value(1, 5, 3));
  for (const char* f : {"feathers.dat", "bird.dat"}) {
    EXPECT_TRUE(eng::files::exists(f)) << f;
    EXPECT_FALSE(eng::files::exists(std::string(f) + ".damaged")) << f;
    EXPECT_EQ(log.count(std::string("LOAD FAILED: ") + f), 1) << f;
  }
  EXPECT_EQ(alerts(game::kCorruptSaveAlert), 0);

  // The next save of that section would write the defaults over the progress: it is held.
  global.feathers = 5;
  scp_data_save("feathers");
  EXPECT_EQ(feathers_in_file(), 1234);
  EXPECT_EQ(alerts(game::kSaveFailedAlert), 1);

  // A later load that reads the file lifts the hold.
  scp_data_load("feathers");
  EXPECT_EQ(global.feathers, 1234);
  global.feathers = 1300;
  scp_data_save("feathers");
  EXPECT_EQ(feathers_in_file(), 1300);
}

TEST_F(SaveHealth, AFailedSaveIsToldOnceARunAndTriedAgain) {
  global.feathers = 10;
  scp_data_save("feathers");
  for (double f : {20.0, 30.0}) {
    global.feathers = f;
    test::NoRoomToWrite full;  // the disk is full
    scp_data_save("feathers");
    dismiss_alerts();
  }
  EXPECT_EQ(feathers_in_file(), 10);
  EXPECT_EQ(log.count("SAVE FAILED: feathers.dat"), 2);
  EXPECT_EQ(log.count(std::string("alert: ") + game::kSaveFailedAlert), 1);
  // The save after the trouble writes the file.
  global.feathers = 40;
  scp_data_save("feathers");
  EXPECT_EQ(feathers_in_file(), 40);

  // An alert already on screen drops the new one; the failure after it is told.
  fresh_start(1);
  game::scp_display_message("Something else.");
  {
    test::NoRoomToWrite full;
    scp_data_save("feathers");
  }
  EXPECT_EQ(alerts(game::kSaveFailedAlert), 0);
  dismiss_alerts();
  {
    test::NoRoomToWrite full;
    scp_data_save("feathers");
  }
  EXPECT_EQ(alerts(game::kSaveFailedAlert), 1);
}

TEST_F(SaveHealth, ASaveThatFailsAtTheEndOfItsFrameIsToldToo) {
  // Saves made during a frame are written together when it ends; a failure
  // found then reaches the player like one found at once.
  global.feathers = 10;
  scp_data_save("feathers");
  {
    test::NoRoomToWrite full;
    eng::saves_frame_begin();
    global.feathers = 20;
    scp_data_save("feathers");
    eng::saves_frame_end();
  }
  EXPECT_EQ(feathers_in_file(), 10);
  EXPECT_EQ(alerts(game::kSaveFailedAlert), 1);
}

TEST_F(SaveHealth, PutOffSavesAreWrittenOnceWhenTheScopeEnds) {
  {
    game::DeferredSaves batch({"Mail"});
    global.birdsMail.set(1, 1, 5);
    scp_data_save("Mail");
    {
      game::DeferredSaves inner({"Mail"});  // only the outermost scope writes
    }
    EXPECT_FALSE(eng::files::exists("mail.dat"));
    global.feathers = 60;
    scp_data_save("feathers");  // not put off
    EXPECT_EQ(feathers_in_file(), 60);
    global.birdsMail.set(2, 1, 7);
    scp_data_save("Mail");
    EXPECT_FALSE(eng::files::exists("mail.dat"));
  }
  eng::Map m;
  ASSERT_EQ(eng::read_protected_map("mail.dat", m), eng::ReadResult::Ok);
  global.birdsMail = eng::Grid(100, 7);
  scp_data_load("Mail");
  EXPECT_EQ(global.birdsMail.num(1, 1), 5);
  EXPECT_EQ(global.birdsMail.num(2, 1), 7);
}
