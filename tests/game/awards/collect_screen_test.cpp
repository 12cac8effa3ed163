// The collection's counters and its page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "game/awards/collect_screen.h"
#include "game/catalogue/bird_columns.h"
#include "game/garden/garden_styles.h"
#include "game/globals.h"
#include "game/item_columns.h"
#include "game/rewards/collection.h"
#include "support/harness.h"

using namespace game;

namespace {

// Builds small bird and item tables, sets single cells in them and compares the figures derived
// from them, first straight from scp_collect_get_data and then through the page object that shows
// them. The code under test reads shared global tables, so SetUp replaces them all and the counter
// cases call it again between runs. The totals come from the row counts less row 0 and the rare
// rows: six bird rows give 5, and five toy rows with row 4 rare give 3.
class Collection : public ::testing::Test {
 protected:
  void SetUp() override {
    // Five birds (row 0 the rare template), four toys (one rare), three treats, three hats, two gardens.
    global.bird = eng::Table(6, 51);
    global.bird.set(0, BIRD_RARITY, 1);
    global.itemToys = eng::Table(5, TOY_COLUMNS);
    global.itemToys.set(4, TOY_SPECIAL, 1);
    global.itemGifts = eng::Table(4, TREAT_COLUMNS);
    global.itemHats = eng::Table(4, HAT_COLUMNS);
    global.gardenArea = eng::Table(3, 11);
  }
  // Joins figure and tick into one string, so a case states both at once: a complete row reads "3
  // / 3 ticked", an unfinished one just "1 / 3".
  std::vector<std::string> figures() {
    std::vector<std::string> out;
    for (const CollectRow& r : scp_collect_get_data()) out.push_back(r.figure + (r.check ? " ticked" : ""));
    return out;
  }
  test::Harness h;
};

}  // namespace

TEST_F(Collection, CountersByCase) {
  struct Case {
    const char* what;
    std::function<void()> set;
    std::vector<std::string> figures;
  };
  const std::vector<Case> cases = {
      {"a new game",
       [] {},
       {"0 / 5", "0 / 5", "0 / 5", "0 / 5", "0 / 5", "0 / 5", "0 / 3", "0 / 3", "0 / 3", "0 / 2"}},
      {"visited counts once, met counts for both; the rare template never counts",
       [] {
         // Row 0 is rare and adds to neither counter. Bird 1 holds 1 and bird 2 holds 2: both are
         // visited, but only the 2 is met, which gives 2 / 5 and 1 / 5.
         global.bird.set(0, BIRD_MET, 2);
         global.bird.set(1, BIRD_MET, 1);
         global.bird.set(2, BIRD_MET, 2);
       },
       {"2 / 5", "1 / 5", "0 / 5", "0 / 5", "0 / 5", "0 / 5", "0 / 3", "0 / 3", "0 / 3", "0 / 2"}},
      {"1799 points are nine hearts, 1800 ten",
       [] {
         global.bird.set(1, BIRD_FRIEND_POINTS, 1799);
         global.bird.set(2, BIRD_FRIEND_POINTS, 1800);
       },
       {"0 / 5", "0 / 5", "1 / 5", "0 / 5", "0 / 5", "0 / 5", "0 / 3", "0 / 3", "0 / 3", "0 / 2"}},
      {"two of three favourites found do not count, three do",
       [] {
         // Bird 1 lacks its third toy, so the toy figure stays 0 / 5, while bird 3 completes the
         // treats and bird 4 the hats.
         global.bird.set(1, BIRD_FAV_TOY_1_FOUND, 1);
         global.bird.set(1, BIRD_FAV_TOY_2_FOUND, 1);
         for (int c : {BIRD_FAV_TREAT_1_FOUND, BIRD_FAV_TREAT_2_FOUND, BIRD_FAV_TREAT_3_FOUND}) global.bird.set(3, c, 1);
         for (int c : {BIRD_FAV_HAT_1_FOUND, BIRD_FAV_HAT_2_FOUND, BIRD_FAV_HAT_3_FOUND}) global.bird.set(4, c, 1);
       },
       {"0 / 5", "0 / 5", "0 / 5", "0 / 5", "1 / 5", "1 / 5", "0 / 3", "0 / 3", "0 / 3", "0 / 2"}},
      {"owned items; a rare toy counts neither in the count nor the total; all owned ticks",
       [] {
         // The loop also owns rare toy 4, yet the figure must be 3 / 3, not 4 / 3 or 4 / 4.
         for (int t = 1; t <= 4; ++t) global.itemToys.set(t, TOY_OWNED, 1);
         global.itemGifts.set(2, TREAT_OWNED, 1);
         global.itemHats.set(0, HAT_OWNED, 1);  // the placeholder row is never counted
         global.gardenArea.set(1, GARDEN_OWNED, 1);
         global.gardenArea.set(2, GARDEN_OWNED, 1);
       },
       {"0 / 5", "0 / 5", "0 / 5", "0 / 5", "0 / 5", "0 / 5", "3 / 3 ticked", "1 / 3", "0 / 3", "2 / 2 ticked"}},
      {"a table of rare rows only shows 0 / 0, ticked",
       [] {
         // With both gardens rare the total drops to 0, and 0 owned of 0 still counts as complete.
         for (int g = 1; g <= 2; ++g) global.gardenArea.set(g, GARDEN_RARE, 1);
       },
       {"0 / 5", "0 / 5", "0 / 5", "0 / 5", "0 / 5", "0 / 5", "0 / 3", "0 / 3", "0 / 3", "0 / 0 ticked"}},
  };
  for (const Case& c : cases) {
    // Fresh tables for each case; otherwise the cells set by one case would add to the next one's
    // figures.
    SetUp();
    c.set();
    EXPECT_EQ(figures(), c.figures) << c.what;
  }
  EXPECT_EQ(scp_collect_get_data()[9].label, "Gardens Owned");
  EXPECT_EQ(scp_collect_get_data()[0].label, "Birds Visited");
}

TEST_F(Collection, ThePageShowsTheRowsOfItsOpeningInTwoColumnsOnDesktop) {
  eng::RoomDef room;
  room.name = "rm";
  h.world().add_room(room);
  h.world().start_room("rm");
  global.desktopMode = 1;
  global.ww = 1920;
  global.hh = 1080;
  global.midPosX = 960;
  global.midPosY = 540;
  global.bird.set(1, BIRD_MET, 2);
  auto& page = h.world().create<obj_collect>(0, 0, kCollectScreenDepth);
  h.frames(1);
  EXPECT_EQ(global.menuArea, "Collect");
  EXPECT_EQ(page.scrollSurf_WIDTH, 1100);
  std::vector<obj_collect_item*> rows;
  h.world().for_each<obj_collect_item>([&](obj_collect_item& r) { rows.push_back(&r); });
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows[1]->collectStats, "1 / 5");
  EXPECT_EQ(rows[1]->collectString, "Birds Met");
  // Rows fill the two columns in pairs: rows 0 and 1 share a height and row 2 starts 70 lower.
  EXPECT_DOUBLE_EQ(rows[0]->ystart, 400);
  EXPECT_DOUBLE_EQ(rows[1]->ystart, 400);
  EXPECT_DOUBLE_EQ(rows[2]->ystart, 470);
  EXPECT_LT(rows[0]->x, 960);
  EXPECT_GT(rows[1]->x, 960);
  EXPECT_DOUBLE_EQ(page.list_max_Y, -150);
  // Figures stay as they were when the page opened.
  global.bird.set(2, BIRD_MET, 2);
  // Two birds are met by now, so a fresh count would read 2 / 5.
  h.frames(1);
  EXPECT_EQ(rows[1]->collectStats, "1 / 5");
}
