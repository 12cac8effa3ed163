// The back button of every mini-game leaves for the garden at any moment: at
// the start, in mid-play (also paused) and at the end of a run. The button is
// tapped by name, where it is drawn: Bird Stack's camera climbs with a tall
// stack while the button stays in the screen's corner.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "game/frame/award.h"
#include "game/globals.h"
#include "game/minigames/game1_flip.h"
#include "game/minigames/game2_tweet.h"
#include "game/minigames/game3_drop.h"
#include "game/minigames/game4_stack.h"
#include "game/minigames/game5_board.h"
#include "game/minigames/game_rooms.h"
#include "game/shop/item_catalogue.h"
#include "support/harness.h"

using namespace game;

namespace {

using Setup = std::function<void(test::Harness&)>;

// Bird Stack: throws the bird on the scoop and waits for it to land or miss.
void throw_bird(test::Harness& h) {
  auto* m = h.world().find<obj_game4_manager>();
  const eng::Handle<obj_game4_bird> thrown = m->curBird;
  h.key("space");
  for (int i = 0; i < 200; ++i) {
    h.frames(1);
    obj_game4_bird* t = thrown.get();
    if (!t || t->landed || t->missed) break;
  }
  h.frames(1);
}

// Bird Stack with eight birds landed: the stack is held on the throwing line, so every throw lands.
void stack_eight(test::Harness& h) {
  const double line = std::floor(h.world().room_width() / 2);
  for (int i = 0; i < 8; ++i) {
    h.world().for_each<obj_game4_bird>([&](obj_game4_bird& b) { b.x = line; });
    throw_bird(h);
  }
  h.frames(60);  // the camera climbs after the top of the stack
}

// Flip Flip: turns both cards of every pair, leaving `left` pairs unturned.
void flip_pairs(test::Harness& h, int left) {
  std::vector<obj_game1_card*> cards;
  h.world().for_each<obj_game1_card>([&](obj_game1_card& c) { cards.push_back(&c); });
  int pairs = static_cast<int>(cards.size()) / 2 - left;
  for (obj_game1_card* c : cards) {
    if (pairs <= 0) break;
    if (c->matched) continue;
    for (obj_game1_card* t : cards)
      if (t != c && t->bird == c->bird) {
        h.tap(c->x, c->y);
        h.tap(t->x, t->y);
        break;
      }
    --pairs;
  }
}

struct Moment {
  const char* name;
  Setup setup;
};

struct Game {
  int number;
  const char* back;  // the type of its back button
  std::vector<Moment> moments;
};

std::vector<Game> games() {
  const Setup start = [](test::Harness& h) { h.frames(2); };
  const Setup pause = [](test::Harness& h) { h.key("escape"); };
  return {
      {1,
       "obj_game_btn_back",
       {{"start", start},
        {"mid-play", [](test::Harness& h) { flip_pairs(h, 3); }},
        {"mid-play paused", [=](test::Harness& h) {
           flip_pairs(h, 3);
           pause(h);
         }},
        {"won, prize shown", [](test::Harness& h) {
           flip_pairs(h, 0);
           ASSERT_EQ(h.world().find<obj_game1_manager>()->won, 1);
         }}}},
      {2,
       "obj_game_btn_back",
       {{"start", start},
        {"mid-play", [](test::Harness& h) {
           h.key("space");
           h.frames(20);
         }},
        {"mid-play paused", [=](test::Harness& h) {
           h.key("space");
           h.frames(20);
           pause(h);
         }},
        {"over", [](test::Harness& h) {
           auto* m = h.world().find<obj_game2_manager>();
           h.key("space");
           h.frames(60);
           ASSERT_EQ(m->phase, obj_game2_manager::kRepeat);
           m->sing((m->song[0] + 1) % 4);
           ASSERT_EQ(m->phase, obj_game2_manager::kOver);
         }}}},
      {3,
       "obj_game_btn_back",
       {{"start", start},
        {"mid-play", [](test::Harness& h) {
           h.press(h.world().room_width() / 2, 500);
           h.release(h.world().room_width() / 2, 500);
           h.frames(30);
           ASSERT_EQ(h.world().find<obj_game3_manager>()->phase, obj_game3_manager::kRunning);
         }},
        {"mid-play paused", [=](test::Harness& h) {
           h.press(h.world().room_width() / 2, 500);
           h.release(h.world().room_width() / 2, 500);
           pause(h);
         }},
        {"over", [](test::Harness& h) {
           auto* m = h.world().find<obj_game3_manager>();
           m->start_run();
           for (int i = 0; i < 3; ++i) m->seed_lost();
           ASSERT_EQ(m->phase, obj_game3_manager::kOver);
         }}}},
      {4,
       "obj_game_btn_back",
       {{"start", start},
        {"in flight", [](test::Harness& h) {
           h.key("space");
           h.frames(20);
         }},
        {"eight stacked, camera up", [](test::Harness& h) {
           stack_eight(h);
           ASSERT_EQ(h.world().find<obj_game4_manager>()->curScore, 8);
           ASSERT_LT(h.world().view_y(), -100);
         }},
        {"eight stacked, paused", [=](test::Harness& h) {
           stack_eight(h);
           pause(h);
           ASSERT_EQ(h.world().find<obj_game4_manager>()->clock.paused, 1);
         }},
        {"missed, camera gliding down", [](test::Harness& h) {
           stack_eight(h);
           auto* m = h.world().find<obj_game4_manager>();
           m->prevBird.get()->x += 200;  // the next bird comes down beside the stack
           throw_bird(h);
           ASSERT_EQ(m->missed, 1);
           ASSERT_LT(h.world().view_y(), -100);
         }}}},
      {5,
       "obj_game5_btn_back",
       {{"start", start},
        {"mid-play", [](test::Harness& h) {
           h.key("space");
           h.frames(120);
           ASSERT_TRUE(h.world().exists<obj_game5_block_base>());
         }},
        {"mid-play paused", [=](test::Harness& h) {
           h.key("space");
           h.frames(120);
           pause(h);
         }},
        {"set complete, prize shown", [](test::Harness& h) {
           h.key("space");
           h.frames(120);
           auto* m = h.world().find<obj_game5_manager>();
           const int set = m->birdSet;
           m->birdClearsTotal = 300;
           for (int i = 0; i < 300 && m->birdSet == set; ++i) h.frames(1);
           ASSERT_NE(m->birdSet, set);
         }}}},
  };
}

}  // namespace

TEST(GamesBack, BackLeavesEveryGameAtAnyMoment) {
  for (const Game& g : games()) {
    for (const Moment& m : g.moments) {
      SCOPED_TRACE("game " + std::to_string(g.number) + ", " + m.name);
      test::Harness h(true);
      scp_itemdb_hats();
      const std::string room = "rm_game" + std::to_string(g.number);
      h.world().start_room(room);
      m.setup(h);
      if (::testing::Test::HasFatalFailure()) continue;
      ASSERT_EQ(h.world().room(), room);
      ASSERT_TRUE(h.tap(g.back));
      for (int i = 0; i < 40 && h.world().room() == room; ++i) h.frames(1);
      EXPECT_EQ(h.world().room(), "rm_birds_desktop");
    }
  }
}
