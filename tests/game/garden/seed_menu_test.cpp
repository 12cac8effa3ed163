// Filling a feeder: the seed menu, its place-seed button and refill question,
// the booking of the side's visits and the seed reminders.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/art.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/catalogue/bird_catalogue.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/alerts.h"
#include "game/frame/back.h"
#include "game/frame/prompt.h"
#include "game/garden/food.h"
#include "game/garden/garden_tick.h"
#include "game/garden/schedule.h"
#include "game/garden/seed_menu.h"
#include "game/garden/spot.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "game/saves/save_fixture.h"
#include "game/saves/sections.h"
#include "game/shop/item_catalogue.h"
#include "game/item_columns.h"
#include "support/harness.h"

using namespace game;

namespace {

// Every test starts on a fresh save with the catalogues loaded, a garden area in the world and the
// seed menu installed. A test then taps a feeder, steers the menu through its objects and reads
// the outcome from the globals, the feeders and the recorded popups.
class SeedMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savetest::fresh_start(1);
    scp_birddb();
    scp_itemdb_toys();
    scp_itemdb_misc();
    global.gardenAreaHeight = global.gardenArea.height();
    // With the tutorial off a tap is not filtered by stage, and placing seed takes the ordinary
    // route with its counts and refill question; the tutorial test switches it on for itself.
    global.tutorialOn = 0;
    h.world().create<obj_bgarea>(1600, 1080, 900);
    install_seed_menu();
    // Popups are recorded by key so that tests can compare them. The lambda holds the fixture's
    // address, so it must not outlive the fixture.
    navigation_hooks().npc_popup = [this](const std::string& key) { popups.push_back(key); };
  }
  void TearDown() override {
    // These hooks live outside the fixture and would carry over into the next test; the popup hook
    // would then point at a destroyed object.
    food_tap_hook() = nullptr;
    scp_prompt_clear_answers();
    navigation_hooks() = {};
  }
  // Looks the feeder up by its global id on each call. Both ids must name a live obj_food, since
  // the cast's result is dereferenced at once.
  obj_food& feeder(bool right = true) {
    return *dynamic_cast<obj_food*>(h.world().by_id(right ? global.foodRight : global.foodLeft));
  }
  // Null when no menu is open, which the tests use to check that it has closed or never opened.
  obj_fill_food* menu() { return h.world().find<obj_fill_food>(); }
  // Opens the menu of a feeder and shows seed kind `kind`.
  void open(bool right, int kind) {
    scp_food_tap(feeder(right));
    ASSERT_NE(menu(), nullptr);
    // The place-seed button carries a page of its own besides the menu's, so both are set to keep
    // them on the same kind.
    menu()->load_page(kind);
    h.world().for_each<obj_btn_fill_food>([&](obj_btn_fill_food& b) { b.page = kind; });
  }
  void place() { h.world().find<obj_btn_fill_food>()->on_left_release(); }
  std::vector<std::string> popups;
  test::Harness h;
};

TEST_F(SeedMenuTest, FeederTapOpensTheMenuOnTheKindInThatFeeder) {
  global.seedFilledLeft = 3;
  scp_food_tap(feeder(false));
  ASSERT_NE(menu(), nullptr);
  EXPECT_EQ(menu()->foodSide, "Left");
  EXPECT_EQ(menu()->page, 3);
  EXPECT_EQ(menu()->seedID, 3);
  EXPECT_EQ(menu()->seedName, "Nutty Seed");
  EXPECT_EQ(global.menuArea, "Main Seed Menu");
  EXPECT_EQ(global.menuTier, 1);
  // One more than the number of seed kinds: four kinds give 5, and the test with a single kind
  // expects 2.
  EXPECT_EQ(global.invSeedsHeight, 5);
  EXPECT_EQ(h.world().count<obj_fill_food_btn_larrow>(), 1);
  EXPECT_EQ(h.world().count<obj_btn_fill_food>(), 1);
  // A second tap while the menu is open opens nothing more.
  scp_food_tap(feeder(true));
  EXPECT_EQ(h.world().count<obj_fill_food>(), 1);
}

TEST_F(SeedMenuTest, FeederTapIgnoredDuringTheTutorialOutsideItsStage) {
  global.tutorialOn = 1;
  // At stage 5 the tap is dropped. At 18 it opens the menu and moves the tutorial to 19, and
  // placing the seed moves it on to 20 with that stage's popup.
  global.tutorialStage = 5;
  scp_food_tap(feeder());
  EXPECT_EQ(menu(), nullptr);
  global.tutorialStage = 18;
  scp_food_tap(feeder(false));
  ASSERT_NE(menu(), nullptr);
  EXPECT_EQ(global.tutorialStage, 19);
  // The tutorial's place-seed fills the right feeder, whichever was tapped, without asking.
  place();
  EXPECT_EQ(feeder(true).foodFull, 1);
  EXPECT_EQ(feeder(false).foodFull, 0);
  EXPECT_EQ(global.tutorialStage, 20);
  EXPECT_EQ(popups, (std::vector<std::string>{"Tutorial Pop 20"}));
}

TEST_F(SeedMenuTest, ArrowsWrapAroundTheKinds) {
  // Starting on the lowest kind makes the first left step wrap from 1 to 4; the right arrow then
  // wraps from 4 back to 1 before an ordinary step to 2.
  global.seedFilledRight = 1;
  scp_food_tap(feeder());
  h.world().find<obj_fill_food_btn_larrow>()->on_left_release();
  EXPECT_EQ(menu()->page, 4);
  EXPECT_EQ(h.world().find<obj_btn_fill_food>()->page, 4);
  h.world().find<obj_fill_food_btn_rarrow>()->on_left_release();
  EXPECT_EQ(menu()->page, 1);
  h.world().find<obj_fill_food_btn_rarrow>()->on_left_release();
  EXPECT_EQ(menu()->page, 2);
}

TEST_F(SeedMenuTest, PanelTapShowsTheDescriptionButNotUnderItsButtons) {
  art::register_all();  // the buttons are hit by their pictures
  scp_food_tap(feeder());
  obj_btn_fill_food& button = *h.world().find<obj_btn_fill_food>();
  // The menu's own release handler is called directly with the pointer over the button, so the
  // menu itself has to recognise that this tap is not meant for the panel.
  h.world().input().mouse_x = button.x;
  h.world().input().mouse_y = button.y;
  menu()->on_left_release();
  EXPECT_EQ(h.world().count<obj_alert_message>(), 0);
  h.world().input().mouse_x = menu()->x + 400;
  h.world().input().mouse_y = menu()->y + 300;
  menu()->on_left_release();
  ASSERT_EQ(h.world().count<obj_alert_message>(), 1);
  EXPECT_EQ(h.world().find<obj_alert_message>()->message, menu()->seedDescription);
}

TEST_F(SeedMenuTest, OneSeedKindHasNoArrows) {
  // Retyping rows 2 to 4 leaves row 1 as the only seed, so there is nothing to page through.
  for (int r = 2; r <= 4; ++r) global.itemMisc.set(r, MISC_TYPE, "Sticker");
  scp_food_tap(feeder());
  EXPECT_EQ(global.invSeedsHeight, 2);
  EXPECT_EQ(h.world().count<obj_fill_food_btn_larrow>(), 0);
  EXPECT_EQ(h.world().count<obj_fill_food_btn_rarrow>(), 0);
}

TEST_F(SeedMenuTest, PlacingSeedFillsTheFeederBooksTheSideAndSaves) {
  // Spot 2 is on the right side, whose spots are 0 to 4; spot 5, checked further down, belongs to
  // the left.
  obj_bird_spot& spot = *garden_spots()[2];
  spot.toyID = 3;
  spot.toyOn = 1;
  global.itemMisc.set(2, MISC_QUANTITY, 2);
  open(true, 2);
  place();
  const double now = static_cast<double>(h.world().clock().epoch_minute());
  EXPECT_EQ(feeder().foodFull, 1);
  EXPECT_EQ(global.seedLevelRight, 5);
  EXPECT_EQ(global.seedFilledRight, 2);
  EXPECT_DOUBLE_EQ(global.rightScheduleTime, now);
  // One filling uses up one seed of the stock, 2 to 1, although the feeder's level goes up to 5.
  EXPECT_EQ(global.itemMisc.num(2, MISC_QUANTITY), 1);
  EXPECT_EQ(menu(), nullptr);
  EXPECT_EQ(global.menuArea, "None");
  EXPECT_EQ(global.menuTier, 0);
  EXPECT_EQ(global.spots[2].schedule.num(0, SCHEDULE_START) > now, true);
  EXPECT_EQ(global.spots[5].schedule.num(0, SCHEDULE_END), 0);  // the left side is not booked

  // What was saved comes back.
  const eng::Grid booked = global.spots[2].schedule;
  // Each value is overwritten with something other than what was saved, so only a real load can
  // restore it: the level must go from 0 back to 5, the stock from 7 back to 1.
  global.seedLevelRight = 0;
  global.seedFilledRight = 1;
  feeder().foodFull = 0;
  global.spots[2].schedule = eng::Grid(10, 10);
  global.itemMisc.set(2, MISC_QUANTITY, 7);
  for (const char* s : {"seedLevels", "schedule", "miscData"}) scp_data_load(s);
  EXPECT_EQ(global.seedLevelRight, 5);
  EXPECT_EQ(global.seedFilledRight, 2);
  // The full flag sits on the feeder object, not among the globals, so loading has to set it there
  // as well.
  EXPECT_EQ(feeder().foodFull, 1);
  EXPECT_EQ(global.seedYear, 2026);
  EXPECT_TRUE(global.spots[2].schedule == booked);
  EXPECT_EQ(global.itemMisc.num(2, MISC_QUANTITY), 1);
}

TEST_F(SeedMenuTest, SeedCountsAtThePlaceSeedButton) {
  const struct {
    int kind, held, held_after, full;
    bool no_seed;
  } cases[] = {
      {1, 1, 1, 1, false},  // kind 1 is never used up
      {1, 0, 0, 0, true},   // yet it needs a count above 0
      {4, 1, 0, 1, false},
      {4, 0, 0, 0, true},
  };
  for (const auto& c : cases) {
    // The trace number joins kind and count: kind 4 with 1 held shows as 41.
    SCOPED_TRACE(c.kind * 10 + c.held);
    popups.clear();
    // A full feeder would bring up the refill question instead of filling at once, so it is
    // emptied before each case.
    feeder().foodFull = 0;
    global.itemMisc.set(c.kind, MISC_QUANTITY, c.held);
    open(true, c.kind);
    place();
    EXPECT_EQ(feeder().foodFull, c.full);
    EXPECT_EQ(global.itemMisc.num(c.kind, MISC_QUANTITY), c.held_after);
    EXPECT_EQ(popups.size() == 1 && popups[0] == "No Seed", c.no_seed);
    // The next case needs a world without a menu, because a tap while one is open opens nothing
    // new.
    h.world().destroy_all<obj_fill_food>();
    global.menuArea = "None";
    h.frames(1);
  }
}

TEST_F(SeedMenuTest, FullFeederAsksBeforeRefilling) {
  // Level 2 and time 10 differ from what a refill writes, 5 and the current minute, so a refill
  // made before the answer, or after a No, would show.
  global.seedFilledRight = 1;
  feeder().foodFull = 1;
  global.seedLevelRight = 2;
  global.rightScheduleTime = 10;
  open(true, 1);
  place();
  ASSERT_NE(h.world().find<obj_basic_prompt_yes>(), nullptr);
  EXPECT_EQ(h.world().find<obj_basic_prompt_yes>()->state, "Refill Seeds");
  // The arrows go away while the question is up, so the kind cannot be changed under it.
  EXPECT_EQ(h.world().count<obj_fill_food_btn_larrow>(), 0);
  EXPECT_EQ(global.seedLevelRight, 2);

  // No: the menu closes and the seed stays.
  scp_basic_prompt_no(*h.world().find<obj_basic_prompt_no>());
  h.frames(1);
  EXPECT_EQ(menu(), nullptr);
  EXPECT_EQ(global.seedLevelRight, 2);
  EXPECT_DOUBLE_EQ(global.rightScheduleTime, 10);

  // Yes: the side is reseeded from now.
  global.gameIsPaused = 0;
  open(true, 1);
  place();
  scp_basic_prompt_yes(*h.world().find<obj_basic_prompt_yes>());
  h.frames(1);
  EXPECT_EQ(menu(), nullptr);
  // The level is set to 5, not added to the 2 that was left.
  EXPECT_EQ(global.seedLevelRight, 5);
  EXPECT_DOUBLE_EQ(global.rightScheduleTime, static_cast<double>(h.world().clock().epoch_minute()));
  EXPECT_EQ(global.menuArea, "None");
  EXPECT_EQ(global.menuTier, 0);
}

TEST_F(SeedMenuTest, BookingOfTenSlotsPerSpot) {
  for (int i = 0; i < 5; ++i) garden_spots()[static_cast<size_t>(i)]->toyID = i + 1;
  global.spots[0].schedule.set(0, SCHEDULE_LETTER, 1);  // an old flag is rewritten
  scp_set_schedule("Right");
  const double T = static_cast<double>(h.world().clock().epoch_minute());
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const eng::Grid& g = schedule_grid(i);
    // The gap is drawn for each spot and recovered here from its first start. The same gap then
    // has to explain all ten slots of that spot.
    const double gap = g.num(0, SCHEDULE_START) - T;
    EXPECT_GE(gap, 1);
    EXPECT_LE(gap, 4);
    for (int s = 0; s < SCHEDULE_SLOTS; ++s) {
      // Visits last 30 minutes with the gap before each one. With a gap of 3, slot 0 runs from T+3
      // to T+33, slot 1 from T+36 to T+66 and slot 9 from T+300 to T+330.
      EXPECT_DOUBLE_EQ(g.num(s, SCHEDULE_START), T + (s + 1) * gap + 30 * s);
      EXPECT_DOUBLE_EQ(g.num(s, SCHEDULE_END), T + (s + 1) * (gap + 30));
      EXPECT_EQ(g.num(s, SCHEDULE_LETTER), 0);
      const int bird = static_cast<int>(g.num(s, SCHEDULE_BIRD));
      EXPECT_GE(bird, 1);
      EXPECT_LE(bird, 136);
    }
  }
  EXPECT_EQ(global.spots[5].schedule.num(9, SCHEDULE_END), 0);
  scp_set_schedule("Left");
  // The last slot ends at T + 10 * (gap + 30), so even the smallest gap of 1 gives T+310.
  EXPECT_GT(global.spots[10].schedule.num(9, SCHEDULE_END), T + 300);
  EXPECT_DOUBLE_EQ(global.leftScheduleTime, T);
}

TEST_F(SeedMenuTest, BookedBirdsLeanToTheToysType) {
  // The toy is searched for by type, so the test does not depend on its row in the catalogue; the
  // loop stops at the first match.
  int festive_toy = 0;
  for (int t = 1; t < global.itemToys.height() && !festive_toy; ++t)
    if (global.itemToys.str(t, TOY_TYPE) == "Festive") festive_toy = t;
  ASSERT_GT(festive_toy, 0);
  garden_spots()[0]->toyID = festive_toy;
  garden_spots()[1]->toyID = 0;
  int festive_on_toy = 0, festive_without = 0;
  // Birds are drawn at random, so 20 bookings of ten slots are pooled into 200 draws per spot. The
  // bounds of 120 and 80 check a clear lean, not an exact share.
  for (int round = 0; round < 20; ++round) {
    scp_set_schedule("Right");
    for (int s = 0; s < SCHEDULE_SLOTS; ++s) {
      festive_on_toy += global.bird.str(static_cast<int>(global.spots[0].schedule.num(s, 0)), BIRD_TYPE) == "Festive";
      festive_without += global.bird.str(static_cast<int>(global.spots[1].schedule.num(s, 0)), BIRD_TYPE) == "Festive";
    }
  }
  EXPECT_GT(festive_on_toy, 120);  // of 200
  EXPECT_LT(festive_without, 80);
}

TEST_F(SeedMenuTest, SeedRemindersFollowTheSeedsLifetime) {
  // Kind 2 put down at 10:00 lasts 210 minutes: the first reminder 13:35, the last 84 days and 3h30 later.
  const auto list = seed_reminders(2, eng::DateTime{2026, 3, 2, 10, 0, 0});
  ASSERT_EQ(list.size(), 8u);
  EXPECT_EQ(list[0].when.to_string(), "2026-03-02 13:35:00");
  EXPECT_EQ(list[0].title, "Your Garden is Out of Seed!");
  EXPECT_EQ(list[6].when.to_string(), "2026-04-27 10:30:00");  // 80460 minutes past the seed end
  // The seed ends at 13:30 on 2 March. The first reminder comes 5 minutes after that, and this
  // last one exactly 84 days after it.
  EXPECT_EQ(list[7].when.to_string(), "2026-05-25 13:30:00");
  for (const auto& r : list) EXPECT_EQ(r.data, "Seed Notif");

  // Each right seeding replaces the set; with the option off nothing changes.
  scp_notif_seed(1);
  const std::string first = pending_seed_reminders().at(0).when.to_string();
  // Kind 4 lasts longer than kind 1, 180 minutes against 120, so a replaced set would show a
  // different first time.
  global.PushNotifSeed = 0;
  scp_notif_seed(4);
  EXPECT_EQ(pending_seed_reminders().at(0).when.to_string(), first);
}

// The feeder's picture tells whether it holds seed: frame 0 empty, frame 1
// full, changing when it is filled and again when the seed runs out.
TEST_F(SeedMenuTest, TheFeederShowsSeedFromFillingUntilItRunsOut) {
  // The cases alternate between the feeders, and each ends with its feeder empty again, which the
  // next case relies on when it checks the other side.
  struct Case {
    bool right;
    int kind;
  } cases[] = {{true, 1}, {false, 2}, {true, 3}, {false, 4}};
  for (const Case& c : cases) {
    global.itemMisc.set(c.kind, MISC_QUANTITY, 1);
    h.frames(1);
    EXPECT_EQ(feeder(c.right).image_index, 0) << c.kind;
    open(c.right, c.kind);
    place();
    h.frames(1);
    EXPECT_EQ(feeder(c.right).image_index, 1) << c.kind;
    EXPECT_EQ(feeder(!c.right).image_index, 0) << "the other feeder stays empty";
    // A minute before the seed's end the feeder still shows it; a minute after, it is empty.
    const double life = 5 * (c.kind == 1 ? global.seedTiming1 : c.kind == 2 ? global.seedTiming2
                                  : c.kind == 3 ? global.seedTiming3 : global.seedTiming4);
    // For kind 1 the two jumps land on minute 119 and minute 121 of a 120-minute life. The timer
    // check is called by hand after each jump, and a frame runs before the picture is read.
    h.world().clock().jump_minutes(life - 1);
    scp_schedule_timer_check();
    h.frames(1);
    EXPECT_EQ(feeder(c.right).image_index, 1) << c.kind;
    h.world().clock().jump_minutes(2);
    scp_schedule_timer_check();
    h.frames(1);
    EXPECT_EQ(feeder(c.right).foodFull, 0) << c.kind;
    EXPECT_EQ(feeder(c.right).image_index, 0) << c.kind;
  }
  // The picture has both frames, the empty one first.
  art::register_all();
  const eng::SpriteInfo* info = eng::sprites().info("spr_food");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->frames, 2);
}

// What the seed panel says of each kind holds by the rules: how long it lasts
// in the feeder, and that only the basic seed is free; none "never runs out".
TEST_F(SeedMenuTest, EachSeedsDescriptionTellsHowLongItLasts) {
  struct Case {
    int kind;
    double minutes;
    const char* says;
  } cases[] = {{1, 120, "2 hours"}, {2, 210, "3 and a half hours"}, {3, 120, "2 hours"}, {4, 180, "3 hours"}};
  // Entry 0 is only a filler so that the kind can serve as the index.
  const double timing[] = {0, global.seedTiming1, global.seedTiming2, global.seedTiming3, global.seedTiming4};
  for (const Case& c : cases) {
    EXPECT_EQ(5 * timing[c.kind], c.minutes) << c.kind;
    const std::string text = scp_misc_desc_get(c.kind);
    EXPECT_NE(text.find(c.says), std::string::npos) << c.kind << ": " << text;
    EXPECT_EQ(text.find("never runs out"), std::string::npos) << text;
    // This compares two truths, so it fails both when kind 1 does not say "free" and when another
    // kind does.
    EXPECT_EQ(text.find("free") != std::string::npos, c.kind == 1) << text;
  }
}

}  // namespace
