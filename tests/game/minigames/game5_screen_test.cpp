// Ruva Vediv's progress file, prizes, screen furniture and the mini-game rooms.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/world.h"
#include "game/frame/cursor.h"
#include "game/globals.h"
#include "game/minigames/game5_board.h"
#include "game/minigames/game5_prizes.h"
#include "game/minigames/game5_screen.h"
#include "game/minigames/game_rooms.h"
#include "game/saves/save_files.h"
#include "game/item_columns.h"
#include "game/frame/award.h"
#include "game/shop/item_catalogue.h"
#include "support/harness.h"

using namespace game;

namespace {

// The game started and in the Ruva Vediv room.
struct Room {
  // The member initialiser brings the game up before the constructor body runs, because start_room
  // needs a live world.
  test::Harness h{true};
  explicit Room(const std::string& room = "rm_game5") { h.world().start_room(room); }
  // Looked up anew on each call: the manager goes with its room, so a pointer kept across
  // start_room would dangle.
  obj_game5_manager* m() { return h.world().find<obj_game5_manager>(); }
};

// Notes each award as "kind id quantity" and then passes it on to scp_give_item_prompt, so the
// item is still granted while the test counts the calls. The hook is global and captures this, so
// only one log can be active at a time and it must stay where it was built.
struct AwardLog {
  std::vector<std::string> calls;
  AwardLog() {
    game5_award_hook() = [this](const std::string& kind, const eng::Value& id, double q) {
      calls.push_back(kind + " " + id.to_string() + " " + eng::Value(q).to_string());
      scp_give_item_prompt(kind, id, q);
    };
  }
  // Without this the global hook would go on calling into a destroyed log in the next test.
  ~AwardLog() { game5_award_hook() = nullptr; }
};

}  // namespace

// Goes round once: change the manager, leave the room, read the file itself, then enter again and
// look at the new manager.
TEST(Game5Progress, SavedOnLeavingAndLoadedOnEntry) {
  std::string dir;
  {
    Room r;
    EXPECT_EQ(r.m()->birdSet, 0);  // no file: set 0, counts 0, empty board
    EXPECT_EQ(r.h.world().count<obj_game5_block_base>(), 0);
    r.m()->birdSet = 3;
    r.m()->birdClears[7] = 42;
    r.m()->birdClearsTotal = 120;
    r.h.world().start_room("rm_game1");  // the room's end writes the file
    eng::Map saved;
    ASSERT_EQ(load_map_file("game5.dat", saved), eng::ReadResult::Ok);
    EXPECT_EQ(saved.num("birdSet"), 3);
    EXPECT_EQ(saved.num("birdClears7"), 42);
    EXPECT_EQ(saved.num("never_trust_a_horse"), 1);
    r.h.world().start_room("rm_game5");
    EXPECT_EQ(r.m()->birdSet, 3);
    EXPECT_EQ(r.m()->birdClears[7], 42);
    EXPECT_EQ(r.m()->birdClearsTotal, 0);  // the set meter starts empty on every visit
    auto* icon = r.h.world().find<obj_game5_bird_counter>(0);
    ASSERT_NE(icon, nullptr);
    // Each set holds five types, so the first icon of set 3 shows type 3 * 5 + 0 = 15.
    EXPECT_EQ(icon->type, 15);
  }
}

// Two kinds of damage behave differently. In a readable file each bad value falls back on its own
// and good ones are kept; an unreadable file makes load_progress return false and leaves the
// manager alone.
TEST(Game5Progress, DamagedOrOddFilesFallBackToDefaults) {
  {
    Room r;
    eng::Map m;
    m.put("birdSet", 9);  // no such set
    m.put("birdClears2", -5);
    m.put("birdClears3", 17);
    save_map_file("game5.dat", m);
    // Called directly, without a room change, since leaving the room would write the manager's own
    // progress over the prepared file.
    ASSERT_TRUE(r.m()->load_progress());
    EXPECT_EQ(r.m()->birdSet, 0);
    EXPECT_EQ(r.m()->birdClears[2], 0);
    EXPECT_EQ(r.m()->birdClears[3], 17);
    EXPECT_EQ(r.m()->birdClears[4], 0);  // a missing key counts 0

    std::ofstream(r.h.path("game5.dat"), std::ios::binary | std::ios::trunc) << "not a save";
    // A value other than the default 0, so that an untouched manager can be told from a reset one.
    r.m()->birdSet = 2;
    EXPECT_FALSE(r.m()->load_progress());
    EXPECT_EQ(r.m()->birdSet, 2);  // unchanged
  }
}

// The cases sit on both edges of each band of the roll: 0 to 40, 41 to 70, 71 to 90 and 91 to 99.
TEST(Game5Prizes, SetPrizeTable) {
  eng::Random rng(7);
  struct Case {
    int r;
    const char* kind;
    double lo, hi;  // quantity or, for hats, id range
  };
  const std::vector<Case> cases = {{0, "Feathers", 5, 10},  {40, "Feathers", 5, 10}, {41, "Feathers", 3, 6},
                                   {70, "Feathers", 3, 6},  {71, "Misc", 1, 1},      {90, "Misc", 1, 1},
                                   {91, "Hat", 417, 421},   {99, "Hat", 417, 421}};
  for (const auto& c : cases)
    for (int i = 0; i < 20; ++i) {
      Game5Prize p = game5_set_prize(c.r, rng);
      EXPECT_EQ(p.kind, c.kind) << c.r;
      // Hats are bounded by id and the other kinds by quantity, so lo and hi change meaning with
      // the kind.
      const double v = p.kind == "Hat" ? p.id.real() : p.quantity;
      EXPECT_GE(v, c.lo) << c.r;
      EXPECT_LE(v, c.hi) << c.r;
      if (c.r <= 40) {
        EXPECT_EQ(p.id.text(), "Normal");
      } else if (c.r <= 70) {
        EXPECT_EQ(p.id.text(), "Shiny");
      } else if (p.kind == "Misc") {
        EXPECT_EQ(p.id.real(), MISC_WHISTLE);
      }
    }
  // Once sorted, the 25 toys must read 285, 286 and so on to 309, which rules out both a gap and a
  // toy shared by two types.
  std::vector<int> toys;
  for (int t = 0; t < 25; ++t) toys.push_back(game5_bird_toy(t));
  std::sort(toys.begin(), toys.end());
  for (int t = 0; t < 25; ++t) EXPECT_EQ(toys[static_cast<size_t>(t)], 285 + t);  // each toy once
  EXPECT_EQ(game5_bird_toy(25), 0);
}

TEST(Game5Prizes, FullBarsPayTheirToyOnceBeforeStart) {
  Room r;
  AwardLog log;
  r.m()->birdClears[0] = 400;
  r.m()->birdClears[1] = 900;
  // Set before the first frame, or type 1's full bar would pay its toy as well and the log would
  // hold two calls.
  global.itemToys.at(294, TOY_OWNED) = 1;  // type 1's toy is owned already
  r.h.frames(3);
  ASSERT_EQ(log.calls.size(), 1u);
  EXPECT_EQ(log.calls[0], "Toy 287 1");
  EXPECT_EQ(global.itemToys.num(287, TOY_OWNED), 1);
  auto* bar = r.h.world().find<obj_game5_bird_progress_bar>(1);
  // 900 / 400 would be 2.25; the bar caps it at 1.
  EXPECT_DOUBLE_EQ(bar->progress, 1);  // stays full past 400
  EXPECT_EQ(r.m()->isStarting, 1);
}

TEST(Game5Prizes, PrizesAreGrantedAndSavedThroughTheAwardDialog) {
  test::Harness h(true);
  scp_itemdb_hats();
  scp_itemdb_misc();
  // Amounts are compared with what was there before, so the test does not depend on the starting
  // stock.
  const double before = global.feathers;
  scp_game5_award("Feathers", "Normal", 7);
  EXPECT_EQ(global.feathers, before + 7);
  const double hats = global.itemHats.num(418, HAT_QUANTITY);
  scp_game5_award("Hat", 418, 1);
  EXPECT_EQ(global.itemHats.num(418, HAT_OWNED), 1);
  EXPECT_EQ(global.itemHats.num(418, HAT_QUANTITY), hats + 1);
  const double whistles = global.itemMisc.num(MISC_WHISTLE, MISC_QUANTITY);
  scp_game5_award("Misc", MISC_WHISTLE, 1);
  EXPECT_EQ(global.itemMisc.num(MISC_WHISTLE, MISC_QUANTITY), whistles + 1);
  eng::Map m;
  // Shows that both files were written and can be read; their contents are not compared.
  EXPECT_EQ(load_map_file("hats.dat", m), eng::ReadResult::Ok);
  EXPECT_EQ(load_map_file("misc.dat", m), eng::ReadResult::Ok);
}

TEST(Game5Screen, HelpBackAndShuffleButtons) {
  Room r;
  auto* info = r.h.world().find<obj_game5_info>();
  auto* exit = r.h.world().find<obj_game5_btn_info_exit>();
  EXPECT_FALSE(info->visible);
  r.h.tap("obj_game5_btn_help");
  EXPECT_TRUE(info->visible);
  EXPECT_TRUE(exit->visible);
  r.h.tap("obj_game5_btn_info_exit");
  EXPECT_FALSE(info->visible);
  EXPECT_FALSE(exit->visible);

  auto* shuffle = r.h.world().find<obj_game5_btn_shuffle>();
  r.h.frames(1);
  EXPECT_FALSE(shuffle->visible);
  // Set by hand to skip the long idle wait; the button follows the flag on the next frame.
  r.m()->isShuffleTempt = 1;
  r.h.frames(1);
  EXPECT_TRUE(shuffle->visible);
  r.m()->isSliding = 1;  // mid-swap: the press does nothing
  const size_t queued = r.m()->matchesList.size();
  r.h.tap("obj_game5_btn_shuffle");
  EXPECT_EQ(r.m()->matchesList.size(), queued);
  r.m()->isSliding = 0;
  r.h.tap("obj_game5_btn_shuffle");
  EXPECT_EQ(r.m()->matchesList.size(), queued + 1);

  // Back leaves even while paused.
  r.h.key("escape");
  ASSERT_EQ(r.m()->paused, 1);
  r.h.tap("obj_game5_btn_back");
  r.h.frames(40);
  EXPECT_NE(r.h.world().room(), "rm_game5");
}

// One harness visits all the rooms in turn, so each room must also undo what the one before it
// set: smoothing goes off in rm_game3 and has to come back in rm_game4.
TEST(GameRooms, PointerAndSmoothingPerRoom) {
  struct Case {
    const char* room;
    bool cursor;
    bool smooth;
    bool back;
  };
  // rm_game5 has no obj_game_btn_back because it uses its own obj_game5_btn_back.
  const std::vector<Case> cases = {{"rm_game1", true, true, true},  {"rm_game3", true, false, true},
                                   {"rm_game4", false, true, true}, {"rm_game5", true, true, false},
                                   {"rm_game2", true, true, true}};
  test::Harness h(true);
  for (const auto& c : cases) {
    h.world().start_room(c.room);
    EXPECT_EQ(h.world().exists<obj_cursor>(), c.cursor) << c.room;
    // Catches a pointer that outlives its room and is joined by a second one.
    EXPECT_EQ(h.world().count<obj_cursor>() <= 1, true) << c.room;
    EXPECT_EQ(scp_smooth_filtering(), c.smooth) << c.room;
    EXPECT_EQ(h.world().exists<obj_game_btn_back>(), c.back) << c.room;
  }
  // The last room visited is rm_game2, so the manager from rm_game5 must be gone by now.
  EXPECT_EQ(h.world().exists<obj_game5_manager>(), false);
}
