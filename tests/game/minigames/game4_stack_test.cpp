// Bird Stack: landing and missing, the score and high score, the hats at 30,
// 40 and 50, the restart payout, the pause and the award dialog in view.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"
#include "game/frame/award.h"
#include "game/globals.h"
#include "game/minigames/game4_stack.h"
#include "game/saves/save_files.h"
#include "game/shop/item_catalogue.h"
#include "game/item_columns.h"
#include "support/harness.h"

using namespace game;

namespace {

struct Stack {
  test::Harness h{true};
  Stack() {
    scp_itemdb_hats();
    h.world().start_room("rm_game4");
  }
  obj_game4_manager& m() { return *h.world().find<obj_game4_manager>(); }
  // Throws the bird on the scoop and waits until it has landed or missed.
  void throw_bird() {
    obj_game4_bird* b = m().curBird.get();
    ASSERT_NE(b, nullptr);
    const eng::Handle<obj_game4_bird> thrown = m().curBird;
    h.key("space");
    for (int i = 0; i < 200; ++i) {
      h.frames(1);
      obj_game4_bird* t = thrown.get();
      if (!t || t->landed || t->missed) return;
    }
    FAIL() << "the bird never came down";
  }
  double hats(int id) { return global.itemHats.num(id, HAT_QUANTITY); }
};

}  // namespace

TEST(Game4Stack, FirstBirdLandsAndEachLandingScoresOne) {
  Stack s;
  EXPECT_EQ(s.m().curScore, 0);
  EXPECT_TRUE(s.m().press_space_shown());
  s.throw_bird();
  s.h.frames(1);
  EXPECT_EQ(s.m().curScore, 1);
  EXPECT_EQ(s.m().missed, 0);
  EXPECT_EQ(s.h.world().count<obj_game4_bird>(), 2);  // the landed one and a new one on the scoop
  EXPECT_FALSE(s.m().press_space_shown());
  // The landing line and the spawn line rise by half a bird.
  EXPECT_EQ(s.m().landy, s.m().initiallandy - 60);
  EXPECT_EQ(s.m().starty, s.m().initialstarty - 60);
}

// The second bird lands only within a quarter of its width (28 units) of the bird below (which sways a
// hair, having landed a little past the line, so the cases keep clear of the edge).
TEST(Game4Stack, LandingToleranceIsAQuarterOfABird) {
  struct Case {
    double shift;
    bool lands;
  };
  for (const Case& c : std::vector<Case>{{0, true}, {27.5, true}, {-27.5, true}, {28.5, false}, {-28.5, false}, {80, false}}) {
    Stack s;
    s.throw_bird();
    s.h.frames(1);
    obj_game4_bird* first = s.m().prevBird.get();
    ASSERT_NE(first, nullptr);
    first->x += c.shift;  // the bottom bird does not sway, so the offset stays as set
    s.throw_bird();
    s.h.frames(1);
    EXPECT_EQ(s.m().missed == 0, c.lands) << c.shift;
    EXPECT_EQ(s.m().curScore, c.lands ? 2 : 0) << c.shift;
  }
}

TEST(Game4Stack, AMissEndsTheRunAndWritesTheHighScore) {
  Stack s;
  s.throw_bird();
  s.h.frames(1);
  s.m().curScore = 7;  // as if seven had landed
  s.m().prevBird->x += 100;
  s.throw_bird();
  EXPECT_EQ(s.m().missed, 1);
  EXPECT_EQ(s.m().curScore, 0);
  EXPECT_EQ(s.m().highScore, 7);
  eng::Map saved;
  ASSERT_EQ(load_map_file("game4.dat", saved), eng::ReadResult::Ok);
  EXPECT_EQ(saved.num("highscore"), 7);
  EXPECT_TRUE(s.m().press_space_shown());
  // SPACE starts a new run: one bird at the foot, prizes cleared, and the finished run of 7 pays 3 feathers.
  const double before = global.feathers;
  s.m().gotPrize = 1;
  s.h.key("space");
  EXPECT_EQ(s.m().missed, 0);
  EXPECT_EQ(s.h.world().count<obj_game4_bird>(), 1);
  EXPECT_EQ(s.m().gotPrize, 0);
  s.h.frames(1);
  EXPECT_EQ(s.m().curBird->y, s.h.world().room_height() - 100 + 40);  // riding the scoop at rest
  EXPECT_EQ(global.feathers, before + 3);
  EXPECT_EQ(s.h.world().find<obj_game4_scoop>()->flipping, 0);  // the restart press does not also throw
  // The high score is read back on the next visit; a damaged file reads as 0.
  s.h.world().start_room("rm_game4");
  EXPECT_EQ(s.m().highScore, 7);
  s.h.world().start_room("rm_game1");  // leaving writes the file
  std::ofstream(s.h.path("game4.dat"), std::ios::trunc) << "garbage";
  s.h.world().start_room("rm_game4");
  EXPECT_EQ(s.m().highScore, 0);
}

TEST(Game4Stack, RestartPayoutIsAThirdOfTheFinishedRunRoundedUp) {
  const std::vector<std::pair<double, double>> cases = {{0, 0}, {1, 1}, {3, 1}, {4, 2}, {29, 10}, {50, 17}};
  for (auto [stack, pay] : cases) EXPECT_EQ(game4_restart_payout(stack), pay) << stack;
}

TEST(Game4Stack, HatsAtThirtyFortyAndFiftyOncePerRun) {
  Stack s;
  std::vector<std::string> log;
  eng::set_log_watcher([&](const std::string& l) { log.push_back(l); });
  struct Step {
    double score;
    int hat;
  };
  for (const Step& st : std::vector<Step>{{30, 414}, {40, 415}, {50, 416}}) {
    const double had = s.hats(st.hat);
    s.m().curScore = st.score;
    s.h.frames(3);
    EXPECT_EQ(s.hats(st.hat), had + 1) << st.score;
    EXPECT_TRUE(s.h.world().exists<obj_give_item>());
    s.h.world().destroy_all<obj_give_item>();
    s.h.world().destroy_all<obj_give_item_accept>();
    global.gameIsPaused = 0;
  }
  s.m().curScore = 30;  // back at 30 in the same run: no second cap
  s.h.frames(3);
  EXPECT_EQ(s.hats(414), 1);
  int prizes = 0;
  for (const auto& l : log) prizes += l.find("PRIZE") != std::string::npos;
  EXPECT_EQ(prizes, 3);
  eng::set_log_watcher(nullptr);
  // A new run pays them again.
  s.m().missed = 1;
  s.m().curScore = 0;
  s.h.key("space");
  s.h.world().destroy_all<obj_give_item>();
  s.h.world().destroy_all<obj_give_item_accept>();
  s.m().curScore = 30;
  s.h.frames(2);
  EXPECT_EQ(s.hats(414), 2);
}

TEST(Game4Stack, TheAwardDialogStaysInTheMiddleOfTheView) {
  Stack s;
  s.m().set_camera(-1500);
  s.m().curScore = 30;
  s.h.frames(2);
  obj_give_item* g = s.h.world().find<obj_give_item>();
  obj_give_item_accept* a = s.h.world().find<obj_give_item_accept>();
  ASSERT_NE(g, nullptr);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(g->y, -1500 + s.h.world().room_height() / 2.0);
  EXPECT_EQ(a->y, g->y + 120);
  // While it is open SPACE does not throw.
  s.h.key("space");
  s.h.frames(5);
  EXPECT_EQ(s.m().curBird->flipped, 0);
}

TEST(Game4Stack, PauseFreezesTheFlightAndEscResumes) {
  Stack s;
  s.h.key("space");
  s.h.frames(15);
  obj_game4_bird* b = s.m().curBird.get();
  ASSERT_EQ(b->flipped, 1);
  s.h.key("escape");
  const double y = b->y;
  s.h.frames(30);
  EXPECT_EQ(b->y, y);
  EXPECT_TRUE(s.h.drew("PAUSED"));
  EXPECT_TRUE(s.h.drew("Press ESC to Play"));
  s.h.key("space");  // does nothing while paused
  s.h.key("escape");
  s.h.frames(2);
  EXPECT_NE(b->y, y);
  EXPECT_FALSE(s.h.drew("PAUSED"));
}

TEST(Game4Stack, TheBackgroundGrowsUpwardAndIsNeverTrimmed) {
  Stack s;
  auto* bg = s.h.world().find<obj_game4_background_manager>();
  ASSERT_EQ(bg->tile_list.size(), 4u);
  s.h.world().find<obj_game4_scoop>()->y -= 3000;  // the bird on it stands high above the column's top
  s.h.frames(1);
  EXPECT_EQ(bg->tile_list.size(), 5u);  // one tile a frame
  EXPECT_EQ(bg->tile_list.back()->sprite_index, "spr_game4_bg1");
}
