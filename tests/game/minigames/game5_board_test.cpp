// Ruva Vediv's board: runs and specials, clears and chains, the pop queue,
// falls and cascades, swaps, pauses and the seeded fill.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/art.h"
#include "engine/world.h"
#include "game/minigames/game5_board.h"
#include "game/minigames/game5_prizes.h"
#include "support/harness.h"

using namespace game;

namespace {

// A manager alone in a world, with boards written as eight rows of cells:
// a digit is that bird type, a letter A.. is type 10.., '.' an empty cell.
struct Board {
  test::Harness h;
  obj_game5_manager* m;

  Board() {
    art::register_all();
    m = &h.world().create<obj_game5_manager>(0, 0, 0);
  }

  void fill(std::vector<std::string> rows) {
    rows.resize(8);
    for (auto& r : rows) r.resize(8, '.');
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        char ch = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
        if (ch == '.') continue;
        int type = ch >= 'A' ? 10 + ch - 'A' : ch - '0';
        scp_game5_block_create(x, y, type)->isFalling = 0;
      }
  }
  // A full board with no run: neighbours across differ by 1, down by 2 (mod 5).
  void fill_still() {
    std::vector<std::string> rows;
    for (int y = 0; y < 8; ++y) {
      std::string r;
      for (int x = 0; x < 8; ++x) r += static_cast<char>('0' + (x + 2 * y) % 5);
      rows.push_back(r);
    }
    fill(rows);
  }
  obj_game5_block_base* at(int x, int y) { return m->at(x, y); }

  // The board's marks: '.' empty, 'o' living, 'x' dead, 'C'/'R'/'V' dead and
  // to be replaced by a cross, row or column special.
  std::string marks(int rows = 8) {
    std::string s;
    for (int y = 0; y < rows; ++y) {
      if (y) s += '/';
      for (int x = 0; x < 8; ++x) {
        auto* b = at(x, y);
        if (!b) s += '.';
        else if (!b->isDead) s += 'o';
        else s += b->blockReplace < 0 ? 'x' : "CRV"[b->blockReplace];
      }
    }
    return s;
  }
  // The board's types, for comparing fills.
  std::string types() {
    std::string s;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) s += at(x, y) ? std::to_string(at(x, y)->type) + "," : ".,";
    return s;
  }
  void run(int frames) {
    m->isRunning = 1;
    h.frames(frames);
  }
};

struct RunCase {
  const char* name;
  std::vector<std::string> board;
  const char* marks;  // of the first three rows
};

}  // namespace

TEST(Game5Runs, MatchCheckFindsRunsAndPlacesSpecials) {
  const std::vector<RunCase> cases = {
      {"three across", {"000....."}, "xxx...../......../........"},
      {"four across: row special leftmost", {".1111..."}, ".Rxxx.../......../........"},
      {"five across: one row special", {"22222..."}, "Rxxxx.../......../........"},
      {"three down", {"3.......", "3.......", "3......."}, "x......./x......./x......."},
      {"five down: column special topmost", {".4", ".4", ".4", ".4", ".4"}, ".V....../.x....../.x......"},
      {"L: cross at the corner only", {"2.......", "2.......", "2222...."}, "x......./x......./Cxxx...."},
      {"T: cross where the runs meet", {"333.....", ".3......", ".3......"}, "xCx...../.x....../.x......"},
      {"plus", {".4......", "444.....", ".4......"}, ".x....../xCx...../.x......"},
      {"U: two crosses", {"2.2.....", "2.2.....", "222....."}, "x.x...../x.x...../CxC....."},
      {"types ten apart are alike", {"0A0....."}, "xxx...../......../........"},
      {"no run", {"0101....", "10......"}, "oooo..../oo....../........"},
      {"a gap breaks a run", {"00.0...."}, "oo.o..../......../........"},
  };
  for (const auto& c : cases) {
    Board b;
    b.fill(c.board);
    scp_game5_matchCheckMap();
    EXPECT_EQ(b.marks(3), c.marks) << c.name;
  }
}

TEST(Game5Runs, RunsStopAtDeadAndFallingBlocksAndCheckWaitsForRest) {
  Board b;
  b.fill({"00000..."});
  b.at(2, 0)->isDead = 1;
  EXPECT_EQ(scp_game5_checkHorizontal(b.at(0, 0)).size(), 2u);
  b.at(3, 0)->isFalling = 1;
  // The block itself always counts; its neighbours stop at the falling one.
  EXPECT_EQ(scp_game5_checkHorizontal(b.at(4, 0)).size(), 1u);
  EXPECT_TRUE(scp_game5_checkVertical(nullptr).empty());

  Board w;
  w.fill({"000....."});
  w.m->isFalling = 1;
  scp_game5_matchCheckMap();
  EXPECT_EQ(w.marks(1), "ooo.....");
}

TEST(Game5Clears, SpecialsChainAndEachLineClearsOncePerFlag) {
  Board b;
  b.fill_still();
  b.at(5, 3)->subType = SPECIAL_COLUMN;
  b.at(6, 3)->subType = SPECIAL_ROW;  // a second row special on the same row adds nothing
  // The crossing cell joins both clears: each flag clears it once.
  EXPECT_EQ(scp_game5_clearRow(3), 8 + 8);
  ASSERT_EQ(b.m->matchesList.size(), 2u);
  EXPECT_EQ(b.m->matchesList[0].first, kClearColumn);  // the chain's group comes first
  EXPECT_EQ(b.m->matchesList[1].first, kClearRow);
  EXPECT_TRUE(b.at(5, 0)->isVerticalClear && b.at(5, 0)->isDying);
  EXPECT_TRUE(b.at(0, 3)->isHorizontalClear);
  EXPECT_EQ(scp_game5_clearRow(3), 0);  // already cleared with this flag

  Board c;
  c.fill_still();
  c.at(2, 2)->subType = SPECIAL_CROSS;
  c.at(2, 6)->subType = SPECIAL_ROW;
  // Cross at (2,2): its row and column (15, the centre once), and the row
  // special in the column clears row 6 (8 more).
  EXPECT_EQ(scp_game5_clearCross(2, 2), 15 + 8);
  EXPECT_TRUE(c.at(0, 6)->isHorizontalClear);
  EXPECT_TRUE(c.at(2, 6)->isCrossClear && c.at(2, 6)->isHorizontalClear);

  for (int bad : {-1, 8}) {
    EXPECT_EQ(scp_game5_clearRow(bad), 0);
    EXPECT_EQ(scp_game5_clearColumn(bad), 0);
    EXPECT_EQ(scp_game5_clearCross(bad, 0), 0);
  }
}

TEST(Game5Clears, SpecialInARunFiresAndSwappedSpecialWithoutRunDoesNothing) {
  Board b;
  b.fill({"000.....", "........", "........", "1......."});
  b.at(1, 0)->subType = SPECIAL_COLUMN;
  b.at(0, 3)->subType = SPECIAL_ROW;  // not in a run: stays
  scp_game5_matchCheckMap();
  EXPECT_EQ(b.marks(4), "xxx...../......../......../o.......");
  EXPECT_TRUE(b.at(1, 0)->isVerticalClear);

  Board c;
  c.fill({"0000....", "1.......", "1.......", "1......."});
  c.at(3, 0)->subType = SPECIAL_COLUMN;
  scp_game5_matchCheckMap();
  // Four across make the row special; the column special in the run fires its own column.
  EXPECT_EQ(c.marks(4), "Rxxx..../x......./x......./x.......");
  EXPECT_TRUE(c.at(3, 0)->isVerticalClear);
}

TEST(Game5Blocks, CreationRefusesBadCellsAndTypes) {
  Board b;
  EXPECT_EQ(scp_game5_block_create(8, 0, 1), nullptr);
  EXPECT_EQ(scp_game5_block_create(0, -1, 1), nullptr);
  EXPECT_EQ(scp_game5_block_create(0, 0, 25), nullptr);
  EXPECT_EQ(scp_game5_block_create(0, 0, -1), nullptr);
  EXPECT_EQ(scp_game5_createRandomBird(0, 9), nullptr);
  auto* k = scp_game5_block_create(7, 7, 24);
  ASSERT_NE(k, nullptr);
  EXPECT_DOUBLE_EQ(k->x, 1670);
  EXPECT_DOUBLE_EQ(k->y, 886);
  double out[2];
  ASSERT_EQ(scp_game5_mapToWorld(k, out), 1);
  EXPECT_DOUBLE_EQ(out[0], 1670);
  EXPECT_EQ(scp_game5_mapToWorld(nullptr, out), 0);
  auto* n = scp_game5_block_create(6, 7, 1);
  EXPECT_EQ(scp_game5_block_isAdjacent(k, n), 1);
  EXPECT_EQ(scp_game5_block_isAdjacent(k, k), 0);
  EXPECT_EQ(scp_game5_block_isAdjacent(k, b.at(0, 0)), 0);
}

TEST(Game5Blocks, EndOfPopCountsPitchesAndLeavesSpecials) {
  Board b;
  b.fill({"0.......", "........"});
  auto* plain = b.at(0, 0);
  plain->isCrossClear = plain->isHorizontalClear = 1;
  plain->end_pop(*b.m);
  EXPECT_DOUBLE_EQ(b.m->poppedThisTurn, 0.0625);
  EXPECT_EQ(b.m->birdClears[0], 1);
  EXPECT_EQ(b.m->birdClearsTotal, 1);
  EXPECT_EQ(b.at(0, 0), nullptr);

  b.fill({"..1....."});
  auto* s = b.at(2, 0);
  s->blockReplace = SPECIAL_ROW;
  s->doNotCount = 1;
  s->end_pop(*b.m);
  EXPECT_EQ(b.m->birdClears[1], 0);  // not counted
  ASSERT_NE(b.at(2, 0), nullptr);
  EXPECT_EQ(b.at(2, 0)->subType, SPECIAL_ROW);
  EXPECT_EQ(b.at(2, 0)->type, 1);
  EXPECT_TRUE(b.at(2, 0)->isFalling);  // over an empty cell it drops at once
  EXPECT_DOUBLE_EQ(b.m->poppedThisTurn, 1.0625);
}

TEST(Game5Queue, MatchPopsOneAfterAnotherAndBoardClearCountsNothing) {
  Board b;
  b.fill_still();
  // Make a run of three across row 7 (types there are 4,0,1,...): set them to 4.
  b.at(1, 7)->type = 4;
  b.at(2, 7)->type = 4;
  scp_game5_matchCheckMap();
  EXPECT_EQ(b.marks().substr(63), "xxxooooo");
  b.m->isRunning = 1;
  b.h.frames(1);
  EXPECT_TRUE(b.at(0, 7)->isDying);
  EXPECT_FALSE(b.at(1, 7)->isDying);  // waits for the first to be half popped
  b.h.frames(6);
  EXPECT_TRUE(b.at(1, 7)->isDying);
  b.h.frames(60);
  EXPECT_EQ(b.m->birdClears[4], 3);
  EXPECT_EQ(b.m->birdClearsTotal, 3);

  Board c;
  c.fill_still();
  c.at(3, 3)->subType = SPECIAL_ROW;
  scp_game5_clearBoard();
  EXPECT_EQ(c.m->matchesBoth.size(), 1u);
  EXPECT_EQ(c.m->matchesBoth[0].size(), 64u);
  EXPECT_FALSE(c.at(0, 3)->isHorizontalClear);  // specials do not fire
  c.run(30);
  double total = 0;
  for (double n : c.m->birdClears) total += n;
  EXPECT_EQ(total, 0);
  EXPECT_EQ(c.m->birdClearsTotal, 0);
}

TEST(Game5Fall, BlocksFallRestAndCascade) {
  Board b;
  b.m->birdSet = 1;  // refills bring types 5..9, never alike the board's own
  b.fill({"", "", "", "2.......", "1.......", "1.......", "122.....", "033....."});
  b.run(400);
  // The column of ones pops, the two drops beside the other twos, and they pop too.
  EXPECT_EQ(b.m->birdClears[1], 3);
  EXPECT_EQ(b.m->birdClears[2], 3);
  EXPECT_EQ(b.m->birdClears[0], 0);
  EXPECT_EQ(b.m->birdClears[3], 0);
  EXPECT_EQ(b.m->isFalling, 0);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) {
      ASSERT_NE(b.at(x, y), nullptr);
      EXPECT_DOUBLE_EQ(b.at(x, y)->y, b.m->rest_y(y));
    }
}

TEST(Game5Fall, SeededFillRepeats) {
  auto fill_with_seed = [](uint64_t seed) {
    Board b;
    b.h.world().random().seed(seed);
    b.run(400);
    return b.types();
  };
  const std::string first = fill_with_seed(1);
  EXPECT_EQ(first.find('.'), std::string::npos);
  EXPECT_EQ(fill_with_seed(1), first);
  EXPECT_NE(fill_with_seed(2), first);
}

TEST(Game5Swap, SwapWithoutRunSlidesBackAndSwapWithRunStays) {
  Board b;
  b.fill_still();
  b.m->isRunning = 1;
  b.h.frames(1);
  auto* a = b.at(0, 0);
  auto* c = b.at(1, 0);
  b.m->blockPrevSelected = b.h.world().handle(*a);
  b.m->blockSelected = b.h.world().handle(*c);
  b.h.frames(3);
  EXPECT_EQ(b.m->isSliding, 1);
  for (int i = 0; i < 60 && b.m->isSliding; ++i) b.h.frames(1);
  EXPECT_EQ(b.m->isSliding, 0);
  EXPECT_EQ(b.at(0, 0), a);
  EXPECT_EQ(b.at(1, 0), c);
  EXPECT_DOUBLE_EQ(a->x, b.m->rest_x(0));
  EXPECT_FALSE(b.m->blockSelected);

  Board r;
  r.fill_still();
  r.at(2, 0)->type = 0;
  r.at(1, 1)->type = 0;
  r.m->isRunning = 1;
  r.h.frames(1);
  auto* up = r.at(1, 0);
  auto* down = r.at(1, 1);
  r.m->blockPrevSelected = r.h.world().handle(*up);
  r.m->blockSelected = r.h.world().handle(*down);
  for (int i = 0; i < 60 && (r.m->isSliding || i == 0); ++i) r.h.frames(1);
  EXPECT_EQ(r.at(1, 0), down);  // the cells stay exchanged
  EXPECT_EQ(r.at(1, 1), up);
  EXPECT_TRUE(down->isDead);  // only one of the two stands in the run
  EXPECT_FALSE(up->isDead);
}

TEST(Game5Swap, PicksByPointer) {
  Board b;
  b.fill_still();
  b.m->isRunning = 1;
  b.h.frames(1);
  auto centre = [&](int x, int y) {
    b.h.tap(b.m->rest_x(x), b.m->rest_y(y) + 49);
  };
  centre(0, 0);
  centre(0, 0);  // the same block twice: the only pick
  EXPECT_EQ(b.m->blockSelected.get(), b.at(0, 0));
  EXPECT_FALSE(b.m->blockPrevSelected);
  centre(3, 3);  // not a neighbour: the earlier pick is dropped
  EXPECT_EQ(b.m->blockSelected.get(), b.at(3, 3));
  EXPECT_FALSE(b.m->blockPrevSelected);
  // The wing edges of a block take no pick.
  b.h.tap(b.m->rest_x(5) - 60, b.m->rest_y(5) + 49);
  EXPECT_EQ(b.m->blockSelected.get(), b.at(3, 3));
  centre(3, 4);
  EXPECT_EQ(b.m->isSliding, 1);
}

TEST(Game5Pause, EscFreezesTheGameClockAndOnlyEscEndsAPlatformPause) {
  Board b;
  b.fill({"0......."});
  auto* block = b.at(0, 0);
  b.m->isRunning = 1;
  b.h.frames(2);
  b.h.key("escape");
  ASSERT_EQ(b.m->paused, 1);
  const double y = block->y;
  const int64_t t = b.m->game_clock();
  b.h.frames(30);
  EXPECT_EQ(b.m->game_clock(), t);
  EXPECT_DOUBLE_EQ(block->y, y);
  EXPECT_TRUE(b.h.drew("PAUSED"));
  b.h.key("escape");
  EXPECT_EQ(b.m->paused, 0);
  EXPECT_NEAR(static_cast<double>(b.m->pausedTime), 31e6 / 30, 2e5);
  b.h.frames(3);
  EXPECT_GT(block->y, y);

  b.h.world().queue_input({eng::InputKind::AppPause});
  b.h.frames(1);
  EXPECT_EQ(b.m->paused, 1);
  b.h.world().queue_input({eng::InputKind::AppResume});
  b.h.frames(2);
  EXPECT_EQ(b.m->paused, 1);
  b.h.key("escape");
  EXPECT_EQ(b.m->paused, 0);
}

TEST(Game5Idle, StillnessOffersTheShuffleWhichClearsTheBoard) {
  Board b;
  b.fill_still();
  b.at(0, 0)->destroy();  // one cell to fill, so the board comes to rest by a fall
  b.m->blockMap[0][0] = Game5Block();
  b.m->isRunning = 1;
  b.h.frames(60);
  ASSERT_NE(b.m->timeIdleStart, 0);
  EXPECT_EQ(b.m->isShuffleTempt, 0);
  b.h.frames(30 * 30);
  EXPECT_EQ(b.m->isShuffleTempt, 1);
  EXPECT_EQ(b.m->isShuffleTempt2, 0);
  b.h.frames(30 * 30);
  EXPECT_EQ(b.m->isShuffleTempt2, 1);
  scp_game5_clearBoard();
  b.h.frames(60);
  EXPECT_EQ(b.m->isShuffleTempt, 0);  // the refill's fall hides the hints
}

TEST(Game5Sets, ThreeHundredPopsBringTheNextSetAndOnePrize) {
  Board b;
  std::vector<std::string> prizes;
  game5_award_hook() = [&](const std::string& kind, const eng::Value&, double) { prizes.push_back(kind); };
  b.m->birdSet = 4;
  b.m->birdClearsTotal = 298;
  b.fill_still();
  b.at(1, 7)->type = 4;
  b.at(2, 7)->type = 4;
  scp_game5_matchCheckMap();
  b.run(600);
  game5_award_hook() = nullptr;
  EXPECT_EQ(b.m->birdSet, 0);  // set 0 follows set 4
  ASSERT_EQ(prizes.size(), 1u);
  EXPECT_LT(b.m->birdClearsTotal, 300);
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 8; ++y) {
      ASSERT_NE(b.at(x, y), nullptr);
      EXPECT_LE(b.at(x, y)->type, 4);
    }
}
