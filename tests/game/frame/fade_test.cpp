// Fade transitions: when the action runs and the veil goes, what ids do, and
// the room changes behind them.
#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "game/frame/fade.h"
#include "game/rooms.h"
#include "game/frame/screen.h"
#include "game/globals.h"
#include "support/harness.h"

using namespace game;

namespace {

// Kept at file scope because the registered action is a lambda that captures nothing. Both values
// outlive a single test, so SetUp clears them.
int g_runs = 0;
// The world's own frame number at the last run, or -1 before any; tests subtract their starting
// frame to get a step.
long g_run_step = -1;

// A world with the game's rooms, in the title room, counting a test fade id's runs.
class FadeTest : public ::testing::Test {
 protected:
  // The rooms are registered before start_room names one of them.
  void SetUp() override {
    PlatformInfo p;
    set_platform(p);
    register_rooms(h.world());
    g_runs = 0;
    g_run_step = -1;
    scp_fade_register_action("Test Count", [](obj_fade_transition&) {
      ++g_runs;
      g_run_step = static_cast<long>(eng::world().frame());
    });
    h.world().start_room("rm_birds_desktop");
  }
  // Steps until no fade is left; returns the frame of its removal (relative to `from`).
  long run_until_gone(uint64_t from) {
    // Steps before it looks, so the smallest answer is 1. The 200 frames leave plenty of room over
    // the slowest case here, 42 at speed 0.05, and -1 fails the comparison instead of hanging the
    // test.
    for (int i = 0; i < 200; ++i) {
      h.frames(1);
      if (!h.world().exists<obj_fade_transition>()) return static_cast<long>(h.world().frame() - from);
    }
    return -1;
  }
  test::Harness h;
};

}  // namespace

// The action is expected at 1 / speed + 1 frames and the removal at twice that: speed 0.2 gives 5
// + 1 = 6, then 12.
TEST_F(FadeTest, ActionStepAndRemovalStepFollowTheSpeed) {
  struct Case {
    double speed;
    long action, removed;
  } cases[] = {{0.1, 11, 22}, {0.2, 6, 12}, {0.05, 21, 42}};
  for (const auto& c : cases) {
    g_runs = 0;
    // Read before the call, so both expected steps count from the request itself.
    const uint64_t from = h.world().frame();
    scp_fade_transition("Test Count", kFadeBlack, c.speed);
    long removed = run_until_gone(from);
    EXPECT_EQ(g_runs, 1) << c.speed;
    EXPECT_EQ(g_run_step - static_cast<long>(from), c.action) << c.speed;
    EXPECT_EQ(removed, c.removed) << c.speed;
  }
}

// No frame is run between the call and the checks, so the values must be in place as soon as the
// call returns.
TEST_F(FadeTest, CallSetsDepthColourAndExtent) {
  global.ww = 640;
  global.hh = 1280;
  scp_fade_transition("None", kFadeWhite, 0.2);
  auto* f = h.world().find<obj_fade_transition>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->depth(), -900001);
  EXPECT_EQ(f->fadeColor, kFadeWhite);
  EXPECT_DOUBLE_EQ(f->width, 640);
  EXPECT_DOUBLE_EQ(f->height, 1280);
}

// The removal still comes at frame 22, as for a known id at speed 0.1; room, menu area and run
// count show that nothing else happened.
TEST_F(FadeTest, UnknownIdOnlyRisesAndFalls) {
  global.menuArea = "None";
  const uint64_t from = h.world().frame();
  scp_fade_transition("No Such Fade", kFadeBlack, 0.1);
  EXPECT_EQ(run_until_gone(from), 22);
  EXPECT_EQ(h.world().room(), "rm_birds_desktop");
  EXPECT_EQ(global.menuArea, "None");
  EXPECT_EQ(g_runs, 0);
}

// Three frames in, the first fade is far from its action at frame 11. The second call adds an
// instance and also rewrites the first one's id and colour, yet two instances with the same id
// must give one run.
TEST_F(FadeTest, SecondCallWhileRisingRunsTheNewIdOnce) {
  scp_fade_transition("No Such Fade", kFadeBlack, 0.1);
  h.frames(3);
  scp_fade_transition("Test Count", kFadeWhite, 0.1);
  EXPECT_EQ(h.world().count<obj_fade_transition>(), 2);
  h.world().for_each<obj_fade_transition>([](obj_fade_transition& f) {
    EXPECT_EQ(f.switchRoom, "Test Count");
    EXPECT_EQ(f.fadeColor, kFadeWhite);
  });
  for (int i = 0; i < 60; ++i) h.frames(1);
  EXPECT_EQ(g_runs, 1);
  EXPECT_FALSE(h.world().exists<obj_fade_transition>());
}

TEST_F(FadeTest, RoomRowsPickTheLayoutsRoom) {
  struct Case {
    int desktop;
    const char* id;
    const char* from;  // lastOptionFrom, or the menu area for "Options"
    const char* room;
  } cases[] = {
      {1, "Start Game", "", "rm_birds_desktop"},
      {0, "Start Game", "", "rm_birds"},
      {1, "Start", "", "rm_birds_desktop"},
      {1, "Title From Game", "", "rm_title_desktop"},
      {0, "Title From Game", "", "rm_title_mobile"},
      {1, "Options", "Title Screen", "rm_options_desktop"},
      {0, "Options", "Main Menu", "rm_options"},
      {1, "Main Menu Options Menu", "Title Screen", "rm_title_desktop"},
      {1, "Main Menu Options Menu", "Main Menu", "rm_birds_desktop"},
      {0, "Main Menu Options Menu", "Main Menu", "rm_birds"},
      {1, "Main Menu Options Menu", "Somewhere", "rm_credits"},
      {1, "Credits Desktop", "", "rm_credits_desktop"},
      {0, "Credits", "", "rm_credits"},
      {1, "Game3", "", "rm_game3"},
  };
  for (const auto& c : cases) {
    h.world().start_room("rm_credits");  // a room none of the rows goes to unasked
    global.desktopMode = c.desktop;
    global.menuArea = c.from;
    global.lastOptionFrom = c.from;
    scp_fade_transition(c.id, kFadeBlack, 0.1);
    // At speed 0.1 the action falls on frame 11, so the room has changed by frame 12; the 20
    // frames below carry the fade past its removal at 22.
    h.frames(12);
    EXPECT_EQ(h.world().room(), c.room) << c.id << " from " << c.from;
    if (std::string(c.id) == "Options") {
      EXPECT_EQ(global.lastOptionFrom, c.from);
      EXPECT_EQ(global.menuTier, 2);
    }
    h.frames(20);
    h.world().destroy_all<obj_fade_transition>();
    h.frames(1);
  }
}

TEST_F(FadeTest, ExitEndsTheGame) {
  scp_fade_transition("Exit", kFadeBlack, 0.1);
  // Exactly the action step for speed 0.1, so the game ends while the veil is still up.
  h.frames(11);
  EXPECT_TRUE(h.world().ended());
  EXPECT_EQ(h.world().exit_status(), 0);
}
