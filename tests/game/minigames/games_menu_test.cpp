// The games menu: opened by the main menu's games button, its five buttons
// and their fades, the back step, and every game's way back to the garden.
#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "game/frame/back.h"
#include "game/frame/fade.h"
#include "game/frame/main_menu.h"
#include "game/frame/screen_stand_ins.h"
#include "game/globals.h"
#include "game/minigames/game_rooms.h"
#include "game/minigames/games_menu.h"
#include "support/harness.h"

using namespace game;

namespace {

// Plays the games menu by simulated taps and judges it by the objects in the world and the shared
// menu state in global. Garden supplies the starting point, a quiet garden room with the main menu
// open at tier 1, and each test goes on from there by tapping obj_btn_games. Game buttons are
// looked up by their game number, 1 to 5, which also picks the title, the fade's target and the
// room that must follow.
struct Garden {
  test::Harness h{true};
  Garden() {
    h.world().start_room("rm_birds_desktop");
    test::quiet_garden_room();
    global.tutorialOn = 0;
    global.menuArea = "Main Menu";
    global.menuTier = 1;
    scp_open_main_menu();
  }
  // Null when no button carries the number, so callers assert on it first; if two shared a number,
  // the last one visited would be returned.
  obj_btn_game* button(int n) {
    obj_btn_game* found = nullptr;
    h.world().for_each<obj_btn_game>([&](obj_btn_game& b) {
      if (b.game == n) found = &b;
    });
    return found;
  }
};

}  // namespace

TEST(GamesMenu, TheGamesButtonOpensItAndBackReturnsToTheMainMenu) {
  Garden g;
  ASSERT_TRUE(g.h.tap("obj_btn_games"));
  EXPECT_FALSE(g.h.world().exists<obj_main_menu>());
  EXPECT_TRUE(g.h.world().exists<obj_games>());
  EXPECT_EQ(global.menuArea, "Games");
  EXPECT_EQ(global.menuTier, 2);
  EXPECT_EQ(g.h.world().count<obj_btn_game>(), 5);
  EXPECT_EQ(g.h.world().count<obj_btn_close>(), 1);
  const char* titles[] = {"Flip Flip", "Tweet Tweet", "Drop Drop", "Bird Stack", "Ruva Vediv"};
  for (int n = 1; n <= 5; ++n) {
    ASSERT_NE(g.button(n), nullptr) << n;
    EXPECT_EQ(g.button(n)->btnTitle, titles[n - 1]);
  }
  EXPECT_STREQ(g.h.world().find<obj_btn_game4>()->type_name(), "obj_btn_game4");
  // The titles are looked for among what was drawn, so a frame has to run first.
  g.h.frames(1);
  EXPECT_TRUE(g.h.drew("Bird Stack"));
  EXPECT_TRUE(g.h.drew("Ruva Vediv"));

  ASSERT_TRUE(g.h.tap("obj_btn_close"));
  EXPECT_FALSE(g.h.world().exists<obj_games>());
  EXPECT_EQ(g.h.world().count<obj_btn_game>(), 0);
  EXPECT_TRUE(g.h.world().exists<obj_main_menu>());
  EXPECT_EQ(global.menuArea, "Main Menu");
}

// Each game button fades into its room once, and the room's back button leads to the garden.
TEST(GamesMenu, EachButtonEntersItsGameAndBackLeadsToTheGarden) {
  for (int n = 1; n <= 5; ++n) {
    // A new world for each game, so the room and menu state left by the pass before play no part.
    Garden g;
    ASSERT_TRUE(g.h.tap("obj_btn_games"));
    obj_btn_game* b = g.button(n);
    ASSERT_NE(b, nullptr);
    g.h.tap(b->x, b->y);
    EXPECT_EQ(g.h.world().count<obj_fade_transition>(), 1);
    EXPECT_EQ(g.h.world().find<obj_fade_transition>()->switchRoom, "Game" + std::to_string(n));
    g.h.tap(b->x, b->y);  // a second tap during the fade raises nothing more
    EXPECT_EQ(g.h.world().count<obj_fade_transition>(), 1);
    // Fourteen frames take the fade past its room switch; the fifteen after the check let the new
    // room settle before its back button is tapped.
    g.h.frames(14);
    EXPECT_EQ(g.h.world().room(), "rm_game" + std::to_string(n));
    g.h.frames(15);
    global.gameIsPaused = 0;
    // Game 5 has a back button type of its own; games 1 to 4 share one.
    if (n <= 4) {
      ASSERT_TRUE(g.h.tap("obj_game_btn_back")) << n;
    } else {
      ASSERT_TRUE(g.h.tap("obj_game5_btn_back"));
    }
    g.h.frames(14);
    EXPECT_EQ(g.h.world().room(), "rm_birds_desktop") << n;
  }
}

TEST(GamesMenu, InputHeldBackWhilePausedOrUnderAnAlert) {
  Garden g;
  ASSERT_TRUE(g.h.tap("obj_btn_games"));
  // Each flag is raised alone, first the pause and then the alert, so either one must be enough to
  // hold the tap back. Naming std::pair once lets the second entry be a bare brace list.
  for (auto [paused, alert] : {std::pair{1, 0}, {0, 1}}) {
    global.gameIsPaused = paused;
    global.buttonsPause = alert;
    g.h.tap("obj_btn_game4");
    EXPECT_FALSE(g.h.world().exists<obj_fade_transition>());
  }
}
