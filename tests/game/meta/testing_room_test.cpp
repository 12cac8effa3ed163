// The testing room: what its start builds, the arrows' wraps over every bird,
// hat and toy id (0 included), the pose buttons by stance, the mask toggle,
// the profile pages and the way back.
#include "game/meta/testing_room.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/catalogue/start_data.h"
#include "game/frame/screen_stand_ins.h"
#include "game/garden/spot.h"
#include "game/globals.h"
#include "game/item_columns.h"
#include "support/harness.h"

using namespace game;

namespace {

// Starts the game in test mode and enters the testing room before each test. The parameter is true
// for the desktop layout and false for the phone.
class TestingRoomTest : public ::testing::TestWithParam<bool> {
 protected:
  TestingRoomTest() : h(false, !GetParam()) {
    // The harness is built without starting the game, because test mode has to be set before
    // start_game runs.
    h.options().test_mode = true;
    h.start_game();
  }
  void SetUp() override {
    // The room comes from the garden, where the item tables are built.
    scp_load_start_data();
    h.world().start_room("rm_testing_room");
    h.frames(1);
  }
  // Looks the controller up on each call, so it stays right after a test starts the room again;
  // the room must be running.
  obj_control_testing& room() { return *h.world().find<obj_control_testing>(); }
  obj_bird_spot& test_spot() { return *room().test_spot(); }
  // Returns the stage's own spots as well as the test spot. The pointers do not last past a new
  // start of the room.
  std::vector<obj_bird_spot*> spots() {
    std::vector<obj_bird_spot*> out;
    h.world().for_each<obj_bird_spot>([&](obj_bird_spot& s) { out.push_back(&s); });
    return out;
  }
  // Arrows and buttons are told apart by their state. The last match is returned, or null when
  // there is none, which the tests use to show that no close button exists.
  template <class T>
  T* control(const std::string& state) {
    T* found = nullptr;
    h.world().for_each<T>([&](T& c) {
      if (c.state == state) found = &c;
    });
    return found;
  }
  // The assertion ends only this helper, so a missing arrow is reported here while the calling
  // test goes on.
  void press(const std::string& arrow) {
    auto* a = control<obj_test_arrow_main_spot>(arrow);
    ASSERT_NE(a, nullptr) << arrow;
    h.tap(a->x, a->y);
  }
  void button(const std::string& state) {
    auto* b = control<obj_test_btn>(state);
    ASSERT_NE(b, nullptr) << state;
    h.tap(b->x, b->y);
  }
  test::Harness h;
};

}  // namespace

TEST_P(TestingRoomTest, StartBuildsOneSpotInViewAndItsControls) {
  const double mid = global.ww / 2;
  obj_bird_spot& s = test_spot();
  EXPECT_DOUBLE_EQ(s.x, mid);
  EXPECT_DOUBLE_EQ(s.y, 200);
  EXPECT_EQ(s.toyOn, 1);
  EXPECT_EQ(s.toyID, 0);
  EXPECT_EQ(s.birdID, 0);
  EXPECT_EQ(s.hat(), 0);
  // The stage's own eleven stand out of view; the test spot makes twelve.
  ASSERT_EQ(spots().size(), 12u);
  // Out of view means left of or above the screen; either negative coordinate is enough.
  for (obj_bird_spot* o : spots())
    if (o != &s) { EXPECT_TRUE(o->x < 0 || o->y < 0) << o->x << "," << o->y; }

  // The arrows form three pairs centred 200 left of the middle, on it and 200 right of it, each
  // arrow 26 from its centre: Bird Left is -200 - 26 = -226 and Toy Left 200 - 26 = 174.
  struct Arrow {
    const char* state;
    double dx;
    double angle;
  } arrows[] = {{"Bird Left", -226, 270}, {"Bird Right", -174, 90}, {"Hat Left", -26, 270},
                {"Hat Right", 26, 90},    {"Toy Left", 174, 270},   {"Toy Right", 226, 90}};
  for (const Arrow& a : arrows) {
    auto* arrow = control<obj_test_arrow_main_spot>(a.state);
    ASSERT_NE(arrow, nullptr) << a.state;
    EXPECT_DOUBLE_EQ(arrow->x, mid + a.dx) << a.state;
    EXPECT_DOUBLE_EQ(arrow->y, 382) << a.state;
    EXPECT_DOUBLE_EQ(arrow->image_angle, a.angle) << a.state;
    EXPECT_DOUBLE_EQ(arrow->image_speed, 0);
  }
  const char* buttons[] = {"Profile", "Make Happy", "Make S Happy", "Make Sad", "Make Dance", "Make Preen"};
  for (int i = 0; i < 6; ++i) {
    auto* b = control<obj_test_btn>(buttons[i]);
    ASSERT_NE(b, nullptr) << buttons[i];
    EXPECT_DOUBLE_EQ(b->x, mid - 200);
    // One column in steps of 55, from 450 for the first button to 725 for the sixth.
    EXPECT_DOUBLE_EQ(b->y, 450 + 55.0 * i);
  }
  EXPECT_EQ(control<obj_test_btn>("closeProfile"), nullptr);
  auto* toggle = h.world().find<obj_test_toggle_mask>();
  auto* back = h.world().find<obj_testing_back>();
  ASSERT_TRUE(toggle && back);
  EXPECT_DOUBLE_EQ(toggle->x, 50);
  EXPECT_DOUBLE_EQ(toggle->y, global.hh - 50);
  EXPECT_DOUBLE_EQ(back->x, global.ww - 65);
  EXPECT_DOUBLE_EQ(back->y, global.hh - 70);
  h.frames(1);
  EXPECT_TRUE(h.drew("birdID \n0"));
  EXPECT_TRUE(h.drew("hatID \n0"));
  EXPECT_TRUE(h.drew("toyID \n0"));
}

TEST_P(TestingRoomTest, ArrowsWrapOverEveryIdWithZeroIncluded) {
  const int birds = global.birdHeight, hats = global.itemHatsHeight, toys = global.itemToysHeight;
  // Keeps the wrap cases meaningful: with a tiny table, birds - 1 could coincide with the small
  // ids used in the other cases.
  ASSERT_GT(birds, 100);
  // The cases cover a plain step, the wrap at both ends, and an id already past the table. From
  // birds + 5, Bird Right must give 0, where a bare modulo of the next id would give 6.
  struct Case {
    const char* arrow;
    int from, to;
  } cases[] = {
      {"Bird Right", 0, 1},         {"Bird Right", birds - 1, 0}, {"Bird Right", birds + 5, 0},
      {"Bird Left", 0, birds - 1},  {"Bird Left", 7, 6},
      {"Hat Right", hats - 1, 0},   {"Hat Left", 0, hats - 1},    {"Hat Right", 10, 11},
      {"Toy Right", toys - 1, 0},   {"Toy Left", 0, toys - 1},    {"Toy Left", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.arrow) + " from " + std::to_string(c.from));
    // The first three letters tell which id the arrow changes, and so which field is set before
    // the tap and read after it.
    const std::string what = std::string(c.arrow).substr(0, 3);
    for (obj_bird_spot* s : spots()) {
      if (what == "Bir") s->birdID = c.from;
      // A spot's hat is read through hat() and set through this function, while the bird and toy
      // ids are plain fields.
      if (what == "Hat") scp_reset_spot_hat(*s, c.from);
      if (what == "Toy") s->toyID = c.from;
    }
    press(c.arrow);
    // Every spot steps together, so the first one's id is the test spot's.
    for (obj_bird_spot* s : spots()) {
      const int now = what == "Bir" ? s->birdID : what == "Hat" ? s->hat() : s->toyID;
      EXPECT_EQ(now, c.to);
    }
  }
}

// Entered straight from the command line (`--room rm_testing_room`), no start has
// built the item tables: the room builds the toy and hat catalogues itself, so
// their arrows step.
TEST_P(TestingRoomTest, EnteredDirectlyTheRoomLoadsTheToyAndHatCatalogues) {
  // SetUp has already built these tables, so they are emptied again to recreate a direct entry.
  // Rows left in place would hide a room that does not load them.
  global.itemHatsHeight = global.itemToysHeight = 0;
  global.itemHats = eng::Table();
  global.itemToys = eng::Table();
  h.world().start_room("rm_testing_room");
  h.frames(1);
  EXPECT_GT(global.itemHatsHeight, 100);
  EXPECT_GT(global.itemToysHeight, 100);
  // The spots are fetched after the new start, and their ids set to 0 so that one step to the
  // right must give 1.
  for (obj_bird_spot* s : spots()) {
    scp_reset_spot_hat(*s, 0);
    s->toyID = 0;
  }
  press("Hat Right");
  press("Toy Right");
  EXPECT_EQ(test_spot().hat(), 1);
  EXPECT_EQ(test_spot().toyID, 1);
}

TEST_P(TestingRoomTest, NewBirdBringsItsHatAndTintAndToyZeroKeepsTheLastLook) {
  // Written into the table before the tap, so the 7 found on the spot can only come from the new
  // bird's row and not from the hat 0 it started with.
  global.bird.set(1, BIRD_HAT_WORN, 7);
  press("Bird Right");
  obj_bird_spot& s = test_spot();
  EXPECT_EQ(s.birdID, 1);
  EXPECT_EQ(s.hat(), 7);
  EXPECT_EQ(s.babyColor, static_cast<eng::Colour>(global.bird.whole(1, BIRD_TINT)));
  // Stepping to a bird also changes its row in the table, so the room's start has to rebuild that
  // table; the last test checks this.
  EXPECT_EQ(global.bird.num(1, BIRD_MET), 2);

  for (obj_bird_spot* o : spots()) o->toyID = 4;  // a swing: "Special1"
  // Setting toyID alone does not change the stance; this call applies the toy.
  for (obj_bird_spot* o : spots()) scp_reset_spot_toy(*o);
  ASSERT_EQ(s.stance, "Special1");
  // Only the number moves to the last toy, so the stance is still that of toy 4. The tap then
  // wraps to 0, and toy 0 must leave the stance as it was.
  for (obj_bird_spot* o : spots()) o->toyID = global.itemToysHeight - 1;
  press("Toy Right");
  EXPECT_EQ(s.toyID, 0);
  EXPECT_EQ(s.stance, "Special1");
}

// The lookup takes a button and a stance and needs no world, so this test does without the
// fixture.
TEST(TestingRoomPoses, PoseTableByStance) {
  // An empty string means that the stance has no such pose and the spot keeps its current one;
  // resetFrames tells whether the animation starts again from frame 0.
  struct Case {
    const char* button;
    bool reset;
    const char* normal;  // also "Peck"
    const char* s1;      // "" unchanged
    const char* s2;
  } cases[] = {
      {"Make Happy", true, "ActHappy", "S1Happy", "S2Happy"},
      {"Make S Happy", true, "ActSuperHappy", "S1Happy", "S2Happy"},
      {"Make Sad", false, "ActSad", "S1Sad", "S2Sad"},
      {"Make Dance", false, "IdleDance", "", ""},
      {"Make Preen", false, "IdlePreen", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    for (const char* st : {"Normal", "Peck"}) {
      EXPECT_EQ(test_pose_for(c.button, st).pose, c.normal);
      EXPECT_EQ(test_pose_for(c.button, st).resetFrames, c.reset);
    }
    EXPECT_EQ(test_pose_for(c.button, "Special1").pose, c.s1);
    EXPECT_EQ(test_pose_for(c.button, "Special2").pose, c.s2);
  }
}

TEST_P(TestingRoomTest, PoseButtonsActOnEverySpotByItsStance) {
  auto all = spots();
  // One spot is put in another stance than the test spot, so a single tap shows both columns of
  // the pose table at work.
  all[0]->stance = "Special2";
  for (obj_bird_spot* s : all) {
    s->animateState = "Idle";
    // The 5 serves as a marker: it must survive a pose that does not reset the frames and turn to
    // 0 with one that does.
    s->frameUp = s->select_frame = s->hatFrame = 5;
  }
  button("Make Dance");
  // Dancing has no pose for Special2, so this spot stays idle while the test spot dances and keeps
  // its frame 5.
  EXPECT_EQ(all[0]->animateState, "Idle");
  EXPECT_EQ(test_spot().animateState, "IdleDance");
  EXPECT_EQ(test_spot().hatFrame, 5);
  button("Make S Happy");
  EXPECT_EQ(all[0]->animateState, "S2Happy");
  EXPECT_EQ(all[0]->hatFrame, 0);
  EXPECT_EQ(test_spot().animateState, "ActSuperHappy");
}

TEST_P(TestingRoomTest, MaskToggleFollowsTheFirstSpot) {
  auto* toggle = h.world().find<obj_test_toggle_mask>();
  auto all = spots();
  // Only a later spot is on, while the first is off. The tap gives every spot the opposite of the
  // first one's value, so all become 1; flipping each spot for itself would have turned this one
  // off.
  all[5]->showSpotMask = 1;
  h.tap(toggle->x, toggle->y);
  for (obj_bird_spot* s : all) EXPECT_EQ(s->showSpotMask, 1);
  h.tap(toggle->x, toggle->y);
  for (obj_bird_spot* s : all) EXPECT_EQ(s->showSpotMask, 0);
}

TEST_P(TestingRoomTest, ProfilePagesOpenPerTapAndOneCloseRemovesThemAll) {
  // Not built yet: nothing opens and no close button strands the developer.
  button("Profile");
  EXPECT_EQ(control<obj_test_btn>("closeProfile"), nullptr);

  std::vector<int> asked;
  testing_room_hooks().open_profile = [&](int bird, double x, double y, int d) -> eng::Instance* {
    asked.push_back(bird);
    return &test::make_named("obj_birds_profile", x, y, d);
  };
  // Moves from bird 0 to bird 1, so the recorded ids show that the current bird is passed on and
  // not a fixed 0.
  press("Bird Right");
  button("Profile");
  // The first page does not block the button, so a second tap adds another page and another close
  // button.
  button("Profile");
  EXPECT_EQ(asked, (std::vector<int>{1, 1}));
  EXPECT_EQ(test::count_named("obj_birds_profile"), 2);
  int closers = 0;
  h.world().for_each<obj_test_btn>([&](obj_test_btn& b) { closers += b.state == "closeProfile"; });
  EXPECT_EQ(closers, 2);
  auto* close = control<obj_test_btn>("closeProfile");
  EXPECT_DOUBLE_EQ(close->x, global.ww / 2);
  EXPECT_DOUBLE_EQ(close->y, global.hh - 50);
  // The tap goes to one place only, yet both pages must be gone after it.
  h.tap(close->x, close->y);
  EXPECT_EQ(test::count_named("obj_birds_profile"), 0);
  closers = 0;
  h.world().for_each<obj_test_btn>([&](obj_test_btn& b) { closers += b.state == "closeProfile"; });
  // Both close buttons stand on one place, so the one release takes both away.
  EXPECT_EQ(closers, 0);
}

TEST_P(TestingRoomTest, StartRebuildsTheBirdTableAndBackLeavesForTheGarden) {
  // Dirties one row in two columns; both must read 0 after the restart, so the whole row is
  // rebuilt and not just the met mark.
  global.bird.set(9, BIRD_MET, 2);
  global.bird.set(9, 3, 1500);
  h.world().start_room("rm_testing_room");
  h.frames(1);
  EXPECT_EQ(global.bird.num(9, BIRD_MET), 0);
  EXPECT_EQ(global.bird.num(9, 3), 0);
  auto* back = h.world().find<obj_testing_back>();
  h.tap(back->x, back->y);
  EXPECT_EQ(h.world().room(), GetParam() ? "rm_birds_desktop" : "rm_birds");
}

// Runs every TEST_P above once per layout and names the runs after it; the pose table test is a
// plain TEST and runs once.
INSTANTIATE_TEST_SUITE_P(Layouts, TestingRoomTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });
