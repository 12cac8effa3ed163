// Flip Flip, Tweet Tweet and Drop Drop: each game's win and prize path, its
// best result in its file, the section it reloads, the pause, Drop Drop's
// unsmoothed room, and delete-all taking every game's file.
#include <gtest/gtest.h>

#include <filesystem>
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
#include "game/saves/delete.h"
#include "game/saves/save_files.h"
#include "game/saves/sections.h"
#include "game/shop/item_catalogue.h"
#include "game/item_columns.h"
#include "support/harness.h"

using namespace game;

namespace {

struct Room {
  test::Harness h{true};
  explicit Room(const std::string& room) {
    scp_itemdb_hats();
    h.world().start_room(room);
  }
  template <class T>
  T& m() {
    return *h.world().find<T>();
  }
  void close_award() {
    h.world().destroy_all<obj_give_item>();
    h.world().destroy_all<obj_give_item_accept>();
    global.gameIsPaused = 0;
  }
  double hats(int id) { return global.itemHats.num(id, HAT_QUANTITY); }
  double saved(const std::string& file, const std::string& key) {
    eng::Map m;
    if (load_map_file(file, m) != eng::ReadResult::Ok) return -1;
    return m.num(key, -1);
  }
};

// Flip Flip's cards in creation order, and the twin of each.
std::vector<obj_game1_card*> cards(eng::World& w) {
  std::vector<obj_game1_card*> out;
  w.for_each<obj_game1_card>([&](obj_game1_card& c) { out.push_back(&c); });
  return out;
}
obj_game1_card* twin(eng::World& w, obj_game1_card* c) {
  for (obj_game1_card* o : cards(w))
    if (o != c && o->bird == c->bird) return o;
  return nullptr;
}
obj_game1_card* unlike(eng::World& w, obj_game1_card* c) {
  for (obj_game1_card* o : cards(w))
    if (o->bird != c->bird && !o->matched) return o;
  return nullptr;
}

}  // namespace

TEST(FlipFlip, SixPairsInTwelveTriesOrFewerWinAHat) {
  Room r("rm_game1");
  auto& w = r.h.world();
  ASSERT_EQ(cards(w).size(), static_cast<size_t>(GAME1_CARDS));
  for (obj_game1_card* c : cards(w)) ASSERT_NE(twin(w, c), nullptr);  // six pairs
  // Two misses first: unlike cards turn back once the pause is over; a third card meanwhile is refused.
  for (int miss = 0; miss < 2; ++miss) {
    obj_game1_card* a = cards(w)[0];
    obj_game1_card* b = unlike(w, a);
    r.h.tap(a->x, a->y);
    r.h.tap(b->x, b->y);
    obj_game1_card* third = unlike(w, b) == a ? twin(w, b) : unlike(w, b);
    r.h.tap(third->x, third->y);
    EXPECT_EQ(third->faceUp, 0);
    r.h.frames(30);
    EXPECT_EQ(a->faceUp + b->faceUp, 0);
  }
  for (obj_game1_card* c : cards(w)) {
    if (c->matched) continue;
    obj_game1_card* t = twin(w, c);
    r.h.tap(c->x, c->y);
    r.h.tap(t->x, t->y);
    EXPECT_EQ(c->matched + t->matched, 2);
  }
  auto& m = r.m<obj_game1_manager>();
  EXPECT_EQ(m.won, 1);
  EXPECT_EQ(m.tries, 8);
  EXPECT_EQ(r.hats(GAME1_PRIZE_HAT), 1);
  EXPECT_TRUE(w.exists<obj_give_item>());
  EXPECT_EQ(r.saved("game1.dat", "best"), 8);
  // A click after the prize is accepted deals a new board; a slower win pays nothing and keeps the best.
  r.close_award();
  r.h.tap(10, 1000);
  EXPECT_EQ(m.won, 0);
  m.tries = 12;  // as if twelve tries had gone by
  for (obj_game1_card* c : cards(w)) {
    if (c->matched) continue;
    obj_game1_card* t = twin(w, c);
    r.h.tap(c->x, c->y);
    r.h.tap(t->x, t->y);
  }
  EXPECT_EQ(m.won, 1);
  EXPECT_EQ(m.tries, 18);
  EXPECT_EQ(r.hats(GAME1_PRIZE_HAT), 1);
  EXPECT_FALSE(w.exists<obj_give_item>());
  EXPECT_EQ(r.saved("game1.dat", "best"), 8);
}

TEST(TweetTweet, TheSongIsHeardThenSungBack) {
  Room r("rm_game2");
  auto& m = r.m<obj_game2_manager>();
  EXPECT_EQ(m.phase, obj_game2_manager::kReady);
  r.h.key("space");
  EXPECT_EQ(m.phase, obj_game2_manager::kListen);
  ASSERT_EQ(m.song.size(), 1u);
  r.h.frames(60);
  EXPECT_EQ(m.phase, obj_game2_manager::kRepeat);
  obj_game2_bird* right = nullptr;
  obj_game2_bird* wrong = nullptr;
  r.h.world().for_each<obj_game2_bird>([&](obj_game2_bird& b) {
    if (b.which == m.song[0]) right = &b;
    else if (!wrong) wrong = &b;
  });
  r.h.tap(right->x, right->y);
  EXPECT_EQ(m.game2_score, 1);
  EXPECT_EQ(m.song.size(), 2u);  // the next round is a tweet longer
  r.h.frames(90);
  ASSERT_EQ(m.phase, obj_game2_manager::kRepeat);
  for (auto* b : {right, wrong})
    if (b->which != m.song[0]) wrong = b;
  r.h.tap(wrong->x, wrong->y);
  EXPECT_EQ(m.phase, obj_game2_manager::kOver);
  EXPECT_EQ(r.saved("game2.dat", "highscore"), 1);
}

// The boxes: twelve with the room's values and three reward boxes at 5, 10 and 15; each reward paid as it is reached.
TEST(TweetTweet, RewardBoxesPayAndTheFifteenthWins) {
  Room r("rm_game2");
  std::vector<double> plain, reward;
  r.h.world().for_each<obj_game2_box>([&](obj_game2_box& b) {
    (std::string(b.type_name()) == "obj_game2_box" ? plain : reward).push_back(b.score_val);
  });
  EXPECT_EQ(plain, game2_box_values());
  EXPECT_EQ(reward, (std::vector<double>{5, 10, 15}));
  auto& m = r.m<obj_game2_manager>();
  struct Case {
    double reached;
    double normal, shiny, hat;
  } cases[] = {{4, 0, 0, 0}, {5, 10, 0, 0}, {10, 0, 2, 0}, {15, 0, 0, 1}};
  for (const Case& c : cases) {
    const double n0 = global.feathers, s0 = global.sfeathers, h0 = r.hats(GAME2_PRIZE_HAT);
    m.start_run();
    m.game2_score = c.reached - 1;
    m.song = {0, 1, 2};
    m.phase = obj_game2_manager::kRepeat;
    for (int k : {0, 1, 2}) m.sing(k);
    EXPECT_EQ(m.game2_score, c.reached);
    EXPECT_EQ(global.feathers - n0, c.normal) << c.reached;
    EXPECT_EQ(global.sfeathers - s0, c.shiny) << c.reached;
    EXPECT_EQ(r.hats(GAME2_PRIZE_HAT) - h0, c.hat) << c.reached;
    EXPECT_EQ(r.h.world().exists<obj_give_item>(), c.normal + c.shiny + c.hat > 0) << c.reached;
    EXPECT_EQ(m.won, c.reached == 15 ? 1 : 0);
    r.close_award();
  }
  EXPECT_EQ(m.phase, obj_game2_manager::kOver);
  EXPECT_EQ(r.saved("game2.dat", "highscore"), 15);
}

TEST(DropDrop, CaughtSeedsScoreLostSeedsEndTheRunAndPay) {
  Room r("rm_game3");
  EXPECT_FALSE(scp_smooth_filtering());  // the pixel art stays sharp
  auto& m = r.m<obj_game3_manager>();
  auto& w = r.h.world();
  r.h.press(w.room_width() / 2, 500);  // the click starts the run; the basket follows the pointer
  EXPECT_EQ(m.phase, obj_game3_manager::kRunning);
  auto* basket = w.find<obj_game3_catcher>();
  EXPECT_EQ(basket->x, w.room_width() / 2);
  // A seed straight above the basket is caught; one far to the side falls to the ground.
  w.destroy_all<obj_game3_seed>();
  m.nextDropAt = m.clock.game_clock(m) + 600000000;  // no more seeds of its own
  w.create<obj_game3_seed>(basket->x, basket->y - 200, -20).speed = 600;
  w.create<obj_game3_seed>(basket->x + 500, basket->y - 200, -20).speed = 600;
  r.h.frames(40);
  EXPECT_EQ(m.caught, 1);
  EXPECT_EQ(m.lost, 1);
  // Eleven caught and three lost: the run ends and pays one feather for every five caught.
  m.caught = 11;
  const double before = global.feathers;
  m.seed_lost();
  m.seed_lost();
  EXPECT_EQ(m.phase, obj_game3_manager::kOver);
  EXPECT_EQ(global.feathers, before + 2);
  EXPECT_TRUE(w.exists<obj_give_item>());
  EXPECT_EQ(r.saved("game3.dat", "highscore"), 11);
  // A won run: thirty caught pay the win's feathers.
  r.close_award();
  m.start_run();
  m.caught = GAME3_WIN - 1;
  m.seed_caught();
  EXPECT_EQ(m.won, 1);
  EXPECT_EQ(global.feathers, before + 2 + GAME3_WIN_FEATHERS);
  EXPECT_EQ(r.saved("game3.dat", "highscore"), 30);
  // Leaving the room turns smoothing back on.
  w.start_room("rm_game1");
  EXPECT_TRUE(scp_smooth_filtering());
}

TEST(DropDrop, PrizeTable) {
  struct Case {
    double caught;
    bool win;
    double pay;
  } cases[] = {{0, false, 0}, {4, false, 0}, {5, false, 1}, {29, false, 5}, {30, true, GAME3_WIN_FEATHERS}};
  for (const Case& c : cases) EXPECT_EQ(game3_prize(c.caught, c.win), c.pay) << c.caught;
}

// Games 1, 2 and 4 reload the hats, game 3 the wallet, as each room is entered.
TEST(SmallGames, EachRoomReloadsItsSection) {
  struct Case {
    const char* room;
    bool hats;
  } cases[] = {{"rm_game1", true}, {"rm_game2", true}, {"rm_game3", false}, {"rm_game4", true}};
  for (const Case& c : cases) {
    test::Harness h{true};
    scp_itemdb_hats();
    global.itemHats.set(5, HAT_QUANTITY, 3);
    global.feathers = 77;
    scp_data_save("hatsData");
    scp_data_save("feathers");
    global.itemHats.set(5, HAT_QUANTITY, 0);
    global.feathers = 1;
    h.world().start_room(c.room);
    EXPECT_EQ(global.itemHats.num(5, HAT_QUANTITY), c.hats ? 3 : 0) << c.room;
    EXPECT_EQ(global.feathers, c.hats ? 1 : 77) << c.room;
  }
}

TEST(SmallGames, PauseStopsTheGameAndShowsTheVeil) {
  for (const char* room : {"rm_game1", "rm_game2", "rm_game3"}) {
    Room r(room);
    r.h.key("escape");
    r.h.frames(1);
    EXPECT_TRUE(r.h.drew("PAUSED")) << room;
    EXPECT_TRUE(r.h.drew("Press ESC to Play")) << room;
    r.h.key("space");  // nothing starts while paused
    if (std::string(room) == "rm_game2") {
      EXPECT_EQ(r.m<obj_game2_manager>().phase, obj_game2_manager::kReady);
    }
    if (std::string(room) == "rm_game3") {
      EXPECT_EQ(r.m<obj_game3_manager>().phase, obj_game3_manager::kReady);
    }
    r.h.key("escape");
    r.h.frames(1);
    EXPECT_FALSE(r.h.drew("PAUSED")) << room;
  }
}

// Each game writes its file as its room ends; delete-all takes them all.
TEST(SmallGames, EveryGameWritesItsFileAndDeleteAllRemovesThem) {
  test::Harness h{true};
  for (int n = 1; n <= 5; ++n) h.world().start_room("rm_game" + std::to_string(n));
  h.world().start_room("rm_game1");
  for (int n = 1; n <= 5; ++n) EXPECT_TRUE(std::filesystem::exists(h.path("game" + std::to_string(n) + ".dat"))) << n;
  scp_delete_saved_data();
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(std::filesystem::exists(h.path("game" + std::to_string(n) + ".dat"))) << n;
}
