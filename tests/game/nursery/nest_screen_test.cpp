// The nest: the egg choice, the rehatch prompt and its steps, the care rules
// and real time, the farewell's writes and their order, and the pointer's
// reset on the back step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/back.h"
#include "game/frame/cursor.h"
#include "game/frame/fade.h"
#include "game/frame/prompt.h"
#include "game/frame/screen.h"
#include "game/frame/screen_stand_ins.h"
#include "game/globals.h"
#include "game/nest/baby_care.h"
#include "game/nursery/nest_screen.h"
#include "game/saves/save_files.h"
#include "game/saves/sections.h"
#include "support/harness.h"

using namespace game;

namespace {

// Tests the nest on two levels: the fixture's tests play the screen by taps and frames, and the
// BabyCare tests call the care rules directly. SetUp leaves a quiet garden with no prompt or pause
// and creates the pointer that the nest's tools change. A baby's progress is a row of
// global.babyBirdDataUser, its grown form a row of global.bird, and the current visit lies in
// babyStuff.dat. The nest resumes the saved visit when it opens, so a test prepares the tables and
// saves them before calling open_nest.
class NestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.world().start_room("rm_birds_desktop");
    test::quiet_garden_room();
    scp_close_prompts();  // the new game's tutorial offer
    global.gameIsPaused = 0;
    global.tutorialOn = 0;
    scp_create_cursor();
  }
  // Opens the nest from the main menu as the nursery button does.
  void open_nest() {
    global.menuArea = "Main Menu";
    global.menuTier = 1;
    scp_fade_transition("Nest", kFadeBlack, 0.1);
    // Long enough for the fade to reach the nest; the pause flag is then cleared by hand so that
    // the taps that follow are taken.
    h.frames(25);
    global.gameIsPaused = 0;
  }
  obj_nest_control* ctl() { return h.world().find<obj_nest_control>(); }
  int adult(int baby) { return static_cast<int>(global.babyBirdData.whole(baby, BABY_ADULT_BIRD)); }
  // Reads the file again on every call, so checks made through it see what was saved and not what
  // the nest holds in memory.
  eng::Map stuff() {
    eng::Map m;
    load_map_file("babyStuff.dat", m);
    return m;
  }
  // Releases on the k-th egg (1 first).
  void choose_egg(int k) {
    ASSERT_TRUE(h.tap("obj_nest_egg_item", k));
    h.frames(25);
    global.gameIsPaused = 0;
  }
  // A baby raised to the brink of leaving, saved as the nest's current one.
  void baby_at(int baby, double points) {
    BabyVisitFields f;
    f.birdID = baby;
    f.birdActive = 1;
    f.lightOn = 1;
    // Stamped with the present, so a nest opened at once has no minutes to make up; a test that
    // wants an absence moves the clock after this call.
    f.lastMinuteVisited = h.world().clock().minute_of_year();
    f.lastYearVisited = h.world().clock().year();
    // BABY_USER_LEVEL holds care points, not the level shown; baby_level turns one into the other.
    global.babyBirdDataUser.set(baby, BABY_USER_LEVEL, points);
    scp_baby_save(f);
  }
  std::string pointer() { return h.world().find<obj_cursor>()->sprite_index; }

  test::Harness h{true};
};

}  // namespace

TEST_F(NestTest, AChosenEggHatchesItsBabyAndSavesTheNest) {
  open_nest();
  EXPECT_TRUE(h.world().exists<obj_nest>());
  EXPECT_EQ(global.menuTier, 2);
  EXPECT_EQ(h.world().count<obj_nest_egg_item>(), BABY_COUNT);
  EXPECT_EQ(global.menuArea, "Nest Choose Egg");
  choose_egg(4);
  EXPECT_EQ(global.grabBirdID, 4);
  EXPECT_FALSE(h.world().exists<obj_nest_choose_egg>());
  EXPECT_EQ(global.menuArea, "Nest");
  ASSERT_NE(ctl(), nullptr);
  EXPECT_EQ(h.world().count<obj_nest_control>(), 1);
  EXPECT_EQ(ctl()->baby, 4);
  EXPECT_EQ(stuff().num("birdID"), 4);
  EXPECT_EQ(stuff().num("birdActive"), 1);
  eng::Table saved;
  ASSERT_EQ(load_table_file("babyMap.dat", "babyMap", saved), eng::ReadResult::Ok);
  // The starting value of 500 shows that the progress table was written along with the visit.
  EXPECT_EQ(saved.num(4, BABY_USER_STAT_1), 500);
  // The nest opens on the baby next time, not on the eggs.
  h.world().destroy_all<obj_nest>();
  open_nest();
  EXPECT_FALSE(h.world().exists<obj_nest_choose_egg>());
  EXPECT_EQ(ctl()->baby, 4);
  h.frames(1);
  EXPECT_TRUE(h.drew("Level 1"));
}

TEST_F(NestTest, AGrownBabysEggAsksToRehatchAndStartsItOver) {
  const int baby = 6, bird = adult(baby);
  global.babyBirdDataUser.set(baby, BABY_USER_LEFT, 1);
  global.babyBirdDataUser.set(baby, BABY_USER_LEVEL, BABY_POINTS_MAX);
  global.bird.set(bird, BIRD_RAISED, 1);
  global.bird.set(bird, BIRD_TINT, 12345);
  scp_data_save("birdData");
  // The default visit has no active baby, so the nest opens on the eggs.
  scp_baby_save(BabyVisitFields{});
  open_nest();
  ASSERT_TRUE(h.tap("obj_nest_egg_item", baby));
  ASSERT_TRUE(h.world().exists<obj_basic_prompt>());
  const std::string name = global.bird.get(bird, BIRD_NAME).to_string();
  EXPECT_EQ(h.world().find<obj_basic_prompt>()->drawText, "Do you want to turn " + name + " back into a baby?");
  // The question alone must start nothing; the fade belongs to the yes button.
  EXPECT_FALSE(h.world().exists<obj_fade_transition>());
  h.frames(10);
  ASSERT_TRUE(h.tap("obj_basic_prompt_yes"));
  h.frames(25);
  EXPECT_EQ(global.babyBirdDataUser.num(baby, BABY_USER_LEVEL), 0);
  EXPECT_EQ(global.babyBirdDataUser.num(baby, BABY_USER_LEFT), 0);
  EXPECT_EQ(global.bird.num(bird, BIRD_RAISED), 0);
  EXPECT_EQ(global.bird.num(bird, BIRD_TINT), 12345);  // the colour stays
  ASSERT_NE(ctl(), nullptr);
  EXPECT_EQ(ctl()->baby, baby);
  // The bird table was saved too: the adult no longer visits after a restart.
  global.bird.set(bird, BIRD_RAISED, 1);
  // Memory was just set back to raised, so a 0 after this load can only come from the file.
  scp_data_load("birdData");
  EXPECT_EQ(global.bird.num(bird, BIRD_RAISED), 0);
}

TEST_F(NestTest, TheFarewellWritesTheBirdTableThenTheNest) {
  const int baby = 9, bird = adult(baby);
  // Set before baby_at, which saves the table. The last feed must replace this colour, so the
  // adult's tint later shows which of the two was carried over.
  global.babyBirdDataUser.set(baby, BABY_USER_COLOUR, 0x33aa55);
  baby_at(baby, BABY_POINTS_MAX - 10);
  std::vector<std::string> log;
  eng::set_log_watcher([&](const std::string& l) {
    // rfind with position 0 is a test for the prefix; other log lines are left out.
    if (l.rfind("Baby Leave", 0) == 0) log.push_back(l);
  });
  open_nest();
  ASSERT_EQ(ctl()->baby, baby);
  EXPECT_FALSE(h.world().exists<obj_baby_leave>());
  // A last feed (the baby is hungry) reaches level 10 and the farewell begins.
  global.babyBirdDataUser.set(baby, STAT_FOOD, 100);
  // Food at 100 is low enough for the feed to pay points, which cover the 10 still missing. Foods
  // count from 0 here, while the items on the screen are tapped from 1.
  baby_feed(baby, 0);
  h.frames(1);
  ASSERT_TRUE(h.world().exists<obj_baby_leave>());
  h.frames(10);
  EXPECT_EQ(global.bird.num(bird, BIRD_RAISED), 0);  // not before 15 frames
  // Eleven frames have run since the feed; six more make seventeen, past the fifteenth, where the
  // writes happen.
  h.frames(6);
  eng::set_log_watcher(nullptr);
  // Comparing whole vectors checks the order too. With the bird table first, a stop between the
  // two writes leaves the grown bird saved.
  EXPECT_EQ(log, (std::vector<std::string>{"Baby Leave: birdData saved", "Baby Leave: nest saved"}));
  EXPECT_EQ(global.babyBirdDataUser.num(baby, BABY_USER_LEFT), 1);
  EXPECT_EQ(global.bird.num(bird, BIRD_RAISED), 1);
  EXPECT_EQ(global.bird.num(bird, BIRD_TINT), baby_foods()[0].colour);
  // With no active baby on file, the next opening offers the eggs again.
  EXPECT_EQ(stuff().num("birdActive"), 0);
  global.bird.set(bird, BIRD_RAISED, 0);
  scp_data_load("birdData");
  EXPECT_EQ(global.bird.num(bird, BIRD_RAISED), 1);
  // At its end the nest opens afresh, on the eggs.
  h.frames(obj_baby_leave::kFrames + 20);
  EXPECT_FALSE(h.world().exists<obj_baby_leave>());
  EXPECT_TRUE(h.world().exists<obj_nest>());
  EXPECT_TRUE(h.world().exists<obj_nest_choose_egg>());
}

TEST_F(NestTest, TheBackStepPutsThePlainPointerBack) {
  baby_at(2, 0);
  open_nest();
  ASSERT_TRUE(h.tap("obj_nest_btn", 2));  // "Pet"
  EXPECT_EQ(pointer(), "spr_cursor_pet");
  // Petting strokes the baby: its love rises and the hand's frame moves while held.
  const double love = global.babyBirdDataUser.num(2, STAT_LOVE);
  auto* b = h.world().find<obj_nest_baby>();
  h.press(b->x, b->y);
  h.frames(8);
  EXPECT_GT(h.world().find<obj_cursor>()->image_index, 0);
  h.release(b->x, b->y);
  // Eight frames of holding pay a single PET_AMOUNT, not one for each frame.
  EXPECT_EQ(global.babyBirdDataUser.num(2, STAT_LOVE), love + PET_AMOUNT);
  // "Nest" comes last because its back step leaves the nest for the main menu. The wash pointer is
  // put on by hand each time, so only the back step can have reset it.
  for (const char* area : {"Nest Food Select", "Nest Choose Egg", "Nest"}) {
    h.world().find<obj_cursor>()->sprite_index = "spr_cursor_wash";
    global.menuArea = area;
    scp_btn_menu_actions();
    EXPECT_EQ(pointer(), "spr_cursor") << area;
    // Lets any fade started by the step finish before the next area is tried.
    h.frames(20);
    global.gameIsPaused = 0;
  }
  EXPECT_FALSE(h.world().exists<obj_nest>());
  EXPECT_EQ(global.menuArea, "Main Menu");
}

TEST_F(NestTest, TheFoodChoiceFeedsColoursAndCloses) {
  // Must come before baby_at, whose save is what the nest loads.
  global.babyBirdDataUser.set(3, STAT_FOOD, 200);
  baby_at(3, 0);
  open_nest();
  ASSERT_TRUE(h.tap("obj_nest_btn", 1));  // "Feed"
  EXPECT_EQ(global.menuArea, "Nest Food Select");
  EXPECT_EQ(h.world().count<obj_nest_food_item>(), static_cast<int>(baby_foods().size()));
  global.gameIsPaused = 0;
  ASSERT_TRUE(h.tap("obj_nest_food_item", 5));
  EXPECT_FALSE(h.world().exists<obj_nest_feed>());
  EXPECT_EQ(global.menuArea, "Nest");
  // From 200, this food adds 250.
  EXPECT_EQ(global.babyBirdDataUser.num(3, STAT_FOOD), 450);
  // The fifth item on the screen is index 4 of the list.
  EXPECT_EQ(global.babyBirdDataUser.num(3, BABY_USER_COLOUR), baby_foods()[4].colour);
  eng::Table saved;
  ASSERT_EQ(load_table_file("babyMap.dat", "babyMap", saved), eng::ReadResult::Ok);
  EXPECT_EQ(saved.num(3, STAT_FOOD), 450);
}

TEST_F(NestTest, RealTimePassesForTheBabyWhileTheNestIsClosedAndOpen) {
  baby_at(1, 0);
  h.clock_minutes(100);  // away for 100 minutes
  open_nest();
  // 100 minutes: three stats fall 2 a minute; the sleep stat falls too with the light on.
  EXPECT_EQ(global.babyBirdDataUser.num(1, STAT_FOOD), 300);
  // 500 - 100 * 2 = 300, the same fall as the other stats while the light is on.
  EXPECT_EQ(global.babyBirdDataUser.num(1, STAT_SLEEP), 300);
  EXPECT_EQ(global.babyBirdDataUser.num(1, BABY_USER_LEVEL), 4);  // only the first minute had stats at half
  ASSERT_TRUE(h.tap("obj_nest_btn", 4));  // the light goes off
  EXPECT_EQ(ctl()->lightOn, 0);
  h.clock_minutes(10);
  // The nest takes up the moved clock in its own step, so one frame has to run.
  h.frames(1);
  EXPECT_EQ(global.babyBirdDataUser.num(1, STAT_FOOD), 280);
  // Ten minutes in the dark add 4 each to the sleep stat, 300 + 40, while food goes on falling by
  // 2 each, 300 - 20.
  EXPECT_EQ(global.babyBirdDataUser.num(1, STAT_SLEEP), 340);  // asleep in the dark
  EXPECT_EQ(stuff().num("lightOn"), 0);
}

TEST(BabyCare, LevelsFromPoints) {
  // The cases fit nine equal steps of 10000 / 9, about 1111.1 points: 1111 is still level 1, 1112
  // is level 2, and 5000 is 4.5 steps, so level 5. Below zero stays at 1 and above 10000 at 10.
  const std::vector<std::pair<double, int>> cases = {{0, 1},    {1111, 1}, {1112, 2},  {5000, 5},
                                                     {9999, 9}, {10000, 10}, {25000, 10}, {-5, 1}};
  for (auto [points, level] : cases) EXPECT_EQ(baby_level(points), level) << points;
}

TEST(BabyCare, MinutesBetweenStampsAcrossTheYearAndBackwards) {
  struct Case {
    // A year of 365 days has 525600 minutes, so from 525590 to minute 10 of the next year is 10 +
    // 10 = 20. A clock set back, within the year or across it, gives 0 and not a negative span.
    double lastMinute, lastYear, minute, year, expected;
  } cases[] = {{100, 2026, 160, 2026, 60}, {525590, 2026, 10, 2027, 20}, {500, 2026, 400, 2026, 0},
               {10, 2027, 525590, 2026, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(baby_minutes_between(c.lastMinute, c.lastYear, c.minute, c.year), c.expected) << c.lastMinute;
}

TEST(BabyCare, CarePaysPointsOnlyWhileTheBabyNeedsIt) {
  test::Harness h;
  scp_baby_bird_data_user();
  struct Case {
    // The stat before the care decides: 749 still pays, 750 does not, though its stat rises all
    // the same. The last case stops at 1000 instead of 1050.
    double before, after;
    bool pays;
  } cases[] = {{500, 600, true}, {749, 849, true}, {750, 850, false}, {950, 1000, false}};
  for (const Case& c : cases) {
    global.babyBirdDataUser.set(5, STAT_LOVE, c.before);
    // Set again for each case, since a paying case moves it: 9990 + 50 is cut to BABY_POINTS_MAX.
    global.babyBirdDataUser.set(5, BABY_USER_LEVEL, 9990);
    EXPECT_EQ(baby_care(5, STAT_LOVE, 100, 50), c.pays) << c.before;
    EXPECT_EQ(global.babyBirdDataUser.num(5, STAT_LOVE), c.after) << c.before;
    EXPECT_EQ(global.babyBirdDataUser.num(5, BABY_USER_LEVEL), c.pays ? BABY_POINTS_MAX : 9990) << c.before;
  }
  // Babies 0 and 13 lie on either side of the valid rows and food 99 is past the list; each call
  // refuses by returning false.
  EXPECT_FALSE(baby_care(0, STAT_LOVE, 100, 50));
  EXPECT_FALSE(baby_care(13, STAT_LOVE, 100, 50));
  EXPECT_FALSE(baby_feed(5, 99));
}
