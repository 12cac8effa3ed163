// The garden-room controller: the new-game wipe, the garden tick's timer, the
// loading veil and the pause checker.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <vector>

#include "engine/files.h"
#include "engine/protected_file.h"
#include "engine/save_writer.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/garden/garden_controller.h"
#include "game/garden/food.h"
#include "game/garden/garden_tick.h"
#include "game/garden/mail.h"
#include "game/garden/spot.h"
#include "game/globals.h"
#include "game/saves/save_files.h"
#include "game/saves/sections.h"
#include "support/harness.h"
#include "support/key_guard.h"
#include "support/file_limits.h"

using namespace game;

namespace {

class GardenRoomTest : public ::testing::Test {
 protected:
  void SetUp() override { h.start_game(); }
  void TearDown() override { garden_tick_hooks() = GardenTickHooks{}; }

  void finished_tutorial() {
    eng::Map m;
    m.put("global.tutorialOn", 0);
    ASSERT_TRUE(save_map_file("tutorial.dat", m));
  }
  // Enters the garden room; returns the world frame at which it started.
  uint64_t enter() {
    h.world().start_room("rm_birds_desktop");
    return h.world().frame();
  }
  // Steps until `frames` frames have passed since `start`.
  void to_frame(uint64_t start, uint64_t frames) {
    while (h.world().frame() < start + frames) h.frames(1);
  }
  test::Harness h;
};

TEST_F(GardenRoomTest, NewGameWipesUntilTheTutorialIsOver) {
  struct Case {
    const char* name;
    int tutorial;  // -1 no file, 0 or 1 stored, 2 a damaged file
    double feathersAfter;
  };
  const Case cases[] = {{"no tutorial file", -1, 200}, {"tutorial unfinished", 1, 200},
                        {"tutorial over", 0, 1234},   {"tutorial file damaged", 2, 1234}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    global.feathers = 1234;
    scp_data_save("feathers");
    eng::Map kept;
    kept.put("global.npc_item_NPC1", 9);
    ASSERT_TRUE(save_map_file("npcitems.dat", kept));
    eng::Map t;
    t.put("global.tutorialOn", c.tutorial == 2 ? 0 : c.tutorial);
    if (c.tutorial >= 0) {
      ASSERT_TRUE(save_map_file("tutorial.dat", t));
    }
    if (c.tutorial == 2) {
      std::string path = h.path("tutorial.dat");
      FILE* f = std::fopen(path.c_str(), "r+b");
      ASSERT_TRUE(f);
      std::fseek(f, 10, SEEK_SET);
      std::fputc('#', f);
      std::fclose(f);
    }
    enter();
    EXPECT_DOUBLE_EQ(global.feathers, c.feathersAfter);
    EXPECT_TRUE(eng::files::exists("npcitems.dat"));
    EXPECT_DOUBLE_EQ(global.npc_item_NPC1, 9);
    if (c.tutorial == 2) {
      // The flag is written again, so the next entry keeps the progress too.
      eng::Map again;
      ASSERT_EQ(eng::read_protected_map("tutorial.dat", again), eng::ReadResult::Ok);
      EXPECT_EQ(again.num("global.tutorialOn", -1), 0);
      h.world().destroy_all<obj_alert_message>();
    }
    eng::files::remove("tutorial.dat");
  }
}

TEST_F(GardenRoomTest, ATutorialFlagThatCannotBeReadIsNoNewGame) {
  test::KeyGuard key;
  finished_tutorial();
  global.feathers = 1234;
  scp_data_save("feathers");
  // The area's key file is there but can't be read at this start (no file
  // handle left), so no file of the area can be read or judged this run.
  {
    std::ofstream(h.path(eng::kAreaKeyFile)) << "pellowick seal key 1\n" << std::string(64, 'd') << "\n";
    test::NoFreeFileHandles full;
    ASSERT_TRUE(eng::use_area_key().unknown);
  }
  enter();
  for (const char* f : {"tutorial.dat", "feathers.dat"}) {
    EXPECT_TRUE(eng::files::exists(f)) << f;
    EXPECT_FALSE(eng::files::exists(std::string(f) + ".damaged")) << f;
  }
  EXPECT_EQ(global.tutorialOn, 0);
  EXPECT_EQ(h.world().count<obj_alert_message>(), 0);
}

// Every file of the save area with its bytes.
std::map<std::string, std::string> area_files(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    out[e.path().string()] = std::string((std::istreambuf_iterator<char>(in)), {});
  }
  return out;
}

int alerts_saying(test::Harness& h, const std::string& text) {
  int n = 0;
  h.world().for_each<obj_alert_message>([&](obj_alert_message& a) { n += a.message == text; });
  return n;
}

TEST_F(GardenRoomTest, ALostKeyLeavesEveryFileAsItIsAndTellsThePlayerOnce) {
  for (const bool tutorial_over : {true, false}) {
    SCOPED_TRACE(tutorial_over ? "tutorial over" : "tutorial unfinished");
    test::KeyGuard key;
    std::filesystem::remove_all(h.save_dir());
    ASSERT_TRUE(eng::files::set_root(h.save_dir()));
    global.areaKeyLostShown = global.saveFailureShown = false;
    global.heldSaveFiles.clear();
    h.world().destroy_all<obj_alert_message>();
    ASSERT_TRUE(eng::use_area_key().made);
    if (tutorial_over) finished_tutorial();
    global.feathers = 1234;
    scp_data_save("feathers");
    eng::wait_for_saves();
    // Both copies of the key are gone.
    eng::files::remove(eng::kAreaKeyFile);
    eng::files::remove(eng::kAreaKeyCopyFile);
    const auto before = area_files(h.save_dir());
    ASSERT_TRUE(eng::use_area_key().lost);

    enter();
    EXPECT_EQ(alerts_saying(h, kAreaKeyLostAlert), 1);
    EXPECT_EQ(global.tutorialOn, tutorial_over ? 0 : 1);
    // Saves of this run are refused without a second message.
    h.world().destroy_all<obj_alert_message>();
    h.world().destroy_all<obj_alert_OK>();
    global.feathers = 50;
    scp_data_save("feathers");
    eng::wait_for_saves();
    EXPECT_EQ(h.world().count<obj_alert_message>(), 0);
    // A second entry, as back from a screen: not told again, nothing wiped.
    enter();
    EXPECT_EQ(h.world().count<obj_alert_message>(), 0);
    EXPECT_EQ(area_files(h.save_dir()), before);
  }
}

TEST_F(GardenRoomTest, EntryBuildsTheGarden) {
  finished_tutorial();
  enter();
  EXPECT_EQ(h.world().count<obj_control>(), 1);
  EXPECT_EQ(h.world().count<obj_bird_spot>(), 11);
  EXPECT_EQ(h.world().count<obj_food>(), 2);
  EXPECT_EQ(h.world().count<obj_loading>(), 1);
  EXPECT_EQ(global.gameIsPaused, 1);
  EXPECT_EQ(global.menuArea, "None");
  EXPECT_DOUBLE_EQ(global.garToysOffsetX, 960);
  EXPECT_EQ(global.birdsMail.get(0, 2).text(), "Bird Name 0");
  EXPECT_EQ(global.birdsMail.get(0, 4).text(), "My Message 0");
  EXPECT_EQ(global.currentMinute, h.world().clock().minute_of_year());
  EXPECT_EQ(global.galleryHeight, 10);
  EXPECT_EQ(global.npc_item_NPC4, 8);
}

// The mailbox icon draws in front of everything the garden stage built; behind
// them the backdrop would paint over it and the letters could never be found.
TEST_F(GardenRoomTest, TheMailboxDrawsInFrontOfTheGarden) {
  finished_tutorial();
  enter();
  global.birdsMail.set(1, MAIL_WAITING, 1);
  scp_mailbox_exist_impl();
  auto* box = h.world().find<obj_mail_box>();
  ASSERT_NE(box, nullptr);
  for (const char* layer : {"obj_bgarea", "obj_bird_spot", "obj_food"}) {
    ASSERT_FALSE(h.world().by_type_name(layer).empty()) << layer;
    for (eng::Instance* i : h.world().by_type_name(layer)) EXPECT_LT(box->depth(), i->depth()) << layer;
  }
}

TEST_F(GardenRoomTest, GardenTickAt200ThenEvery120WhileNotPaused) {
  finished_tutorial();
  std::vector<uint64_t> ticks;
  uint64_t start = 0;
  // A controller tick runs the mailbox check twice (inside the refresh and after it); the veil runs
  // it once in its refresh at frame 10 and once more at frame 60.
  garden_tick_hooks().mailbox_exist = [&] { ticks.push_back(h.world().frame() - start); };
  start = enter();
  to_frame(start, 320);
  EXPECT_EQ(ticks, (std::vector<uint64_t>{10, 60, 200, 200, 320, 320}));

  ticks.clear();
  global.gameIsPaused = 1;  // a paused game skips the whole tick, not delays it
  to_frame(start, 440);
  EXPECT_TRUE(ticks.empty());
  global.gameIsPaused = 0;
  to_frame(start, 560);
  EXPECT_EQ(ticks, (std::vector<uint64_t>{560, 560}));

  // No visit refresh within five minutes of a whistle.
  ticks.clear();
  global.whistleTime = static_cast<double>(h.world().clock().epoch_minute()) - 5;
  to_frame(start, 680);
  EXPECT_TRUE(ticks.empty());
  global.whistleTime = static_cast<double>(h.world().clock().epoch_minute()) - 6;
  to_frame(start, 800);
  EXPECT_EQ(ticks.size(), 2u);
}

// The whistle's hold runs on absolute minutes: it ends five minutes after the
// whistle across New Year, and a whistle "in the future" (the clock was set
// back) holds nothing.
TEST(GardenRoomWhistleHold, EndsAcrossNewYearAndNeverStallsOnAClockSetBack) {
  test::Harness h(true, false, "2026-12-31 23:58");
  {
    eng::Map m;
    m.put("global.tutorialOn", 0);
    ASSERT_TRUE(save_map_file("tutorial.dat", m));
  }
  int ticks = 0;
  garden_tick_hooks().mailbox_exist = [&] { ++ticks; };
  h.world().start_room("rm_birds_desktop");
  h.frames(320);
  global.whistleTime = static_cast<double>(h.world().clock().epoch_minute());
  ticks = 0;
  h.frames(120);
  EXPECT_EQ(ticks, 0) << "inside the hold";
  h.clock_minutes(7);  // now 00:05 or later on the first of January
  ASSERT_EQ(h.world().clock().year(), 2027);
  h.frames(120);
  EXPECT_EQ(ticks, 2) << "the hold ended across New Year";

  // The clock set back a day: the last whistle now lies ahead and holds nothing.
  global.whistleTime = static_cast<double>(h.world().clock().epoch_minute()) + 24 * 60;
  ticks = 0;
  h.frames(120);
  EXPECT_EQ(ticks, 2) << "a whistle ahead of the clock stalls the garden";
  garden_tick_hooks() = GardenTickHooks{};
}

TEST_F(GardenRoomTest, VeilPlacesDueBirdsAtOnceAndLiftsAfter150Frames) {
  finished_tutorial();
  const double now = static_cast<double>(h.world().clock().epoch_minute());
  const int year = h.world().clock().year();
  // The right side seeded ten minutes ago; spot 1 holds a toy and its saved bird,
  // spot 2 a toy whose visit by bird 7 is under way.
  eng::Map seed;
  seed.put("global.seedFilledRight", 1);
  seed.put("global.seedLevelRight", 5);
  seed.put("global.foodRight.foodFull", 1);
  seed.put("global.seedYear", year);
  ASSERT_TRUE(save_map_file("seedlevels.dat", seed));
  global.rightScheduleTime = now - 10;
  global.spots[0].schedule.set(0, 0, 5);
  global.spots[0].schedule.set(0, 1, now - 5);
  global.spots[0].schedule.set(0, 2, now + 20);
  global.spots[1].schedule.set(0, 0, 7);
  global.spots[1].schedule.set(0, 1, now - 5);
  global.spots[1].schedule.set(0, 2, now + 20);
  scp_data_save("schedule");
  eng::Map spots;
  for (const char* s : {"rightSpot1ID", "rightSpot2ID"}) {
    spots.put(std::string("global.") + s + ".toyID", 1);
    spots.put(std::string("global.") + s + ".toyOn", 1);
  }
  spots.put("global.rightSpot1ID.birdID", 5);
  spots.put("global.rightSpot1ID.birdOn", 1);
  ASSERT_TRUE(save_map_file("objects.dat", spots));

  const uint64_t start = enter();
  to_frame(start, 11);
  auto s = garden_spots();
  EXPECT_EQ(s[0]->birdID, 5);
  EXPECT_EQ(s[0]->birdOn, 1);
  EXPECT_EQ(s[1]->birdID, 7);
  EXPECT_EQ(s[1]->birdOn, 1);
  EXPECT_EQ(global.bird.num(7, 1), 2);

  to_frame(start, 149);
  ASSERT_TRUE(h.world().exists<obj_loading>());
  EXPECT_EQ(global.gameIsPaused, 1);
  EXPECT_FALSE(h.world().exists<obj_pause_checker>());
  to_frame(start, 150);
  EXPECT_FALSE(h.world().exists<obj_loading>());
  EXPECT_EQ(global.gameIsPaused, 0);
  EXPECT_TRUE(h.world().exists<obj_pause_checker>());
}

TEST_F(GardenRoomTest, VeilFadesLogoAndBackdrop) {
  finished_tutorial();
  const uint64_t start = enter();
  auto* veil = h.world().find<obj_loading>();
  ASSERT_TRUE(veil);
  to_frame(start, 5);
  EXPECT_DOUBLE_EQ(veil->logoAlpha, 1);
  EXPECT_DOUBLE_EQ(veil->bgAlpha, 1);
  to_frame(start, 100);
  EXPECT_LT(veil->logoAlpha, 1);
  EXPECT_DOUBLE_EQ(veil->bgAlpha, 1);
  to_frame(start, 130);
  EXPECT_LT(veil->bgAlpha, 1);
}

TEST_F(GardenRoomTest, ReturnFromBackgroundBringsTheVeilBack) {
  struct Case {
    const char* name;
    int framesAfterLift;  // when the app goes to the background
    double minutesAway;
    bool veil;
  };
  const Case cases[] = {{"two minutes away", 200, 2, false},
                        {"three minutes away", 200, 3, true},
                        {"early pause, second stamp still 0", 20, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    finished_tutorial();
    const uint64_t start = enter();
    to_frame(start, 150 + c.framesAfterLift);
    ASSERT_TRUE(h.world().exists<obj_pause_checker>());
    h.world().queue_input(eng::InputEvent(eng::InputKind::AppPause));
    h.frames(3);
    h.clock_minutes(c.minutesAway);
    h.world().queue_input(eng::InputEvent(eng::InputKind::AppResume));
    h.frames(3);
    EXPECT_FALSE(h.world().exists<obj_loading>());
    h.frames(2);
    EXPECT_EQ(h.world().exists<obj_loading>(), c.veil);
    EXPECT_EQ(h.world().count<obj_loading>(), c.veil ? 1 : 0);
    if (c.veil) {
      EXPECT_EQ(global.gameIsPaused, 1);
      EXPECT_FALSE(h.world().exists<obj_pause_checker>());
    }
  }
}

}  // namespace
