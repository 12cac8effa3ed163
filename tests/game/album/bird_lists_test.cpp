// The quotes and treats lists over the profile page: cards, marks and counters.
#include "album_fixture.h"
#include "game/album/bird_lists.h"
#include "game/item_columns.h"
#include "game/shop/shop_lists.h"
#include "game/talk/talk_lines.h"

using namespace game;
using album_test::AlbumFixture;

namespace {

// Runs the quotes and treats lists that open over a bird's profile and compares their cards and
// totals with the tables in global. A test writes the lines read or the treats received first and
// then calls open(), because the totals are read from the list as soon as it exists. Back goes
// through scp_btn_menu_actions(), which must take the menu from tier 4 to the profile's tier 3.
// The last test creates the quotes list itself, so that it can change the page's bird beforehand.
class BirdLists : public ::testing::Test, public AlbumFixture {
 protected:
  BirdLists() : AlbumFixture(false) {}

  // Opens a list through its profile button.
  template <class List, class Button>
  List& open(int bird) {
    meet(bird, 1);
    open_profile(bird);
    // The button is made by hand and its release handler called directly, so no tap position plays
    // a part.
    auto& b = h.world().create<Button>(0, 0, kProfileDepth - 10);
    global.gameIsPaused = 0;
    b.on_left_release();
    List* l = h.world().find<List>();
    // An EXPECT, since gtest's fatal ASSERT macros compile only in functions that return void.
    EXPECT_NE(l, nullptr);
    EXPECT_EQ(global.menuTier, 4);
    return *l;
  }
  std::vector<obj_birds_quotes_item*> cards() {
    std::vector<obj_birds_quotes_item*> v;
    h.world().for_each<obj_birds_quotes_item>([&](obj_birds_quotes_item& c) { v.push_back(&c); });
    return v;
  }
};

// Returns the lowest bird id with exactly n lines, or 0 when no bird has that many.
int bird_with_lines(int n) {
  for (int b = 1; b <= 136; ++b)
    if (talk_line_count(b) == n) return b;
  return 0;
}

}  // namespace

TEST_F(BirdLists, QuotesShowTheLinesReadAndCountThem) {
  const int bird = bird_with_lines(10);
  ASSERT_GT(bird, 0);
  // Columns count from 0 and quoteNo from 1: columns 0 and 3 are cards 1 and 4, and column 9 is
  // the tenth line, left unread.
  global.birdRead.set(bird, 9, 0);
  global.birdRead.set(bird, 0, 1);
  global.birdRead.set(bird, 3, 1);
  obj_birds_quotes& q = open<obj_birds_quotes, obj_birds_btn_quotes>(bird);
  EXPECT_EQ(global.menuArea, "Birds Quotes");
  EXPECT_EQ(q.displayTotal, "2 / 10");
  std::vector<obj_birds_quotes_item*> all = cards();
  ASSERT_EQ(all.size(), 10u);
  for (auto* c : all) {
    const bool read = c->quoteNo == 1 || c->quoteNo == 4;
    EXPECT_EQ(c->quoteDesc, read ? std::string(talk_line(bird, c->quoteNo - 1)) : "? ? ?") << c->quoteNo;
  }
  h.frames(1);
  EXPECT_TRUE(h.drew("2 / 10"));
  EXPECT_TRUE(h.drew("Quote 4"));
  // Back closes the list only.
  scp_btn_menu_actions();
  EXPECT_FALSE(h.world().exists<obj_birds_quotes>());
  EXPECT_FALSE(h.world().exists<obj_birds_quotes_item>());
  EXPECT_FALSE(h.world().exists<obj_birds_quotes_banner>());
  EXPECT_NE(page(), nullptr);
  EXPECT_EQ(global.menuArea, "Bird Profile");
  EXPECT_EQ(global.menuTier, 3);
}

TEST_F(BirdLists, ASavedRowLongerThanTheLinesShowsTheCurrentLinesOnly) {
  const int bird = bird_with_lines(10);
  // Columns 8 to 13 are marked read, but only 8 and 9 lie within the ten lines, so the total is 2
  // and not 6.
  for (int k = 0; k < 14; ++k) global.birdRead.set(bird, k, k >= 8 ? 1 : 0);
  obj_birds_quotes& q = open<obj_birds_quotes, obj_birds_btn_quotes>(bird);
  EXPECT_EQ(q.thisWidth, 10);
  EXPECT_EQ(q.displayTotal, "2 / 10");
  EXPECT_EQ(cards().size(), 10u);
  for (auto* c : cards()) EXPECT_NE(c->quoteDesc, "");
}

TEST_F(BirdLists, DesktopQuotesStandTwoARowWithTheOddRightCardHidden) {
  const int bird = bird_with_lines(25);
  ASSERT_GT(bird, 0);
  open<obj_birds_quotes, obj_birds_btn_quotes>(bird);
  std::vector<obj_birds_quotes_item*> all = cards();
  // 25 lines at two a row need 13 rows, which makes 26 cards with one to spare.
  ASSERT_EQ(all.size(), 26u);
  std::vector<double> rows;
  for (auto* c : all) rows.push_back(c->ystart);
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  EXPECT_EQ(rows.size(), 13u);
  EXPECT_FALSE(all.back()->visible);
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](auto* c) { return !c->visible; }), 1);
}

TEST_F(BirdLists, TreatsMarkWhatTheBirdReceivedAndCountEachOnce) {
  const int bird = 30;
  scp_reset_shop_gifts();
  ASSERT_GT(global.shopGiftsHeight, 3);
  const int t1 = static_cast<int>(global.shopGifts.whole(1, SHOP_TREAT_ID));
  const int t2 = static_cast<int>(global.shopGifts.whole(2, SHOP_TREAT_ID));
  global.birdGiftsInv.set(bird, t1, 2);  // given twice
  global.birdGiftsInv.set(bird, t2, 1);
  obj_birds_treats& t = open<obj_birds_treats, obj_birds_btn_treats>(bird);
  EXPECT_EQ(global.menuArea, "Birds Treats");
  // Row 0 of the table is not counted as a treat, hence the height less one.
  EXPECT_EQ(t.giftsTotal, global.shopGiftsHeight - 1);
  // The treat given twice counts once, so this is 2 and not 3.
  EXPECT_EQ(t.displayTotal, "2 / " + std::to_string(global.shopGiftsHeight - 1));
  int marked = 0, shown = 0;
  h.world().for_each<obj_birds_treats_item>([&](obj_birds_treats_item& c) {
    if (!c.visible) return;
    ++shown;
    marked += c.giftBirdOwned;
    if (c.giftName == global.itemGifts.str(t1, TREAT_NAME)) { EXPECT_EQ(c.giftBirdOwned, 1); }
  });
  EXPECT_EQ(shown, global.shopGiftsHeight - 1);
  EXPECT_EQ(marked, 2);
  scp_btn_menu_actions();
  EXPECT_FALSE(h.world().exists<obj_birds_treats>());
  EXPECT_EQ(global.menuTier, 3);
}

TEST_F(BirdLists, ABirdWithoutLinesShowsNoCardsAndNoughtOfNought) {
  meet(30);
  open_profile(30);
  // Changed before the list is created, so the list already finds a bird without lines.
  page()->birdID = 200;  // no talk lines at all
  auto& l = h.world().create<obj_birds_quotes>(global.ww / 2, global.hh / 2, kProfileDepth - 10);
  EXPECT_EQ(l.displayTotal, "0 / 0");
  EXPECT_TRUE(cards().empty());
}
