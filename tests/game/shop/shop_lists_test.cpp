// The shop lists: page counts, the toy and hat display orders with their
// recolors and owned-only items, rebuilds that leave nothing behind, and the
// treat list's tutorial place.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/globals.h"
#include "game/shop/item_catalogue.h"
#include "game/item_columns.h"
#include "game/shop/shop_lists.h"

using namespace game;

namespace {

// Works on the global tables alone, without a world. The globals are replaced both before and
// after each test, so ownership and page counts do not leak into other tests of the same program.
// The catalogues must load after the reset, which would wipe them.
class ShopLists : public ::testing::Test {
 protected:
  void SetUp() override {
    global = Globals{};
    scp_itemdb_toys();
    scp_itemdb_gifts();
    scp_itemdb_hats();
    scp_itemdb_misc();
  }
  void TearDown() override { global = Globals{}; }

  // Takes the height the shop code recorded instead of the table's own, and skips the placeholder
  // in row 0, so a height of 1 gives an empty list.
  static std::vector<int> ids(const eng::Table& list, int height, int column) {
    std::vector<int> out;
    for (int r = 1; r < height; ++r) out.push_back(static_cast<int>(list.whole(r, column)));
    return out;
  }
  std::vector<int> toys() {
    scp_reset_shop_toys();
    return ids(global.shopToys, global.shopToysHeight, SHOP_TOY_ID);
  }
  std::vector<int> hats() {
    scp_reset_shop_hats();
    return ids(global.shopHats, global.shopHatsHeight, SHOP_HAT_ID);
  }
  // Writes column 3 directly for toys and hats alike, so that column has to be the owned flag in
  // both catalogues.
  static void own_all(eng::Table& t, int last) {
    for (int id = 1; id <= last; ++id) t.set(id, 3, 1);
  }
  // The place counts from 1, or is -1 when the id is missing. Used as an index into the same
  // vector it therefore points at the item after the id: in {1, 101, 2}, place of 1 is 1 and v[1]
  // is 101. Callers that index this way need the id to be present.
  static int place(const std::vector<int>& v, int id) {
    auto it = std::find(v.begin(), v.end(), id);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin()) + 1;
  }
};

}  // namespace

TEST_F(ShopLists, PageCountsByLayout) {
  // The height includes the placeholder row, so the pages are height - 1 divided by the page size,
  // rounded up. Height 5 is four items on one page, height 6 is five items on two. Height 0 has to
  // give 0 and not a negative count.
  struct Case {
    int height, per_page, pages;
  } cases[] = {{1, 4, 0}, {2, 4, 1}, {3, 4, 1}, {4, 4, 1}, {5, 4, 1}, {6, 4, 2},  {9, 4, 2},
               {10, 4, 3}, {9, 8, 1}, {10, 8, 2}, {17, 8, 2}, {18, 8, 3}, {0, 4, 0}};
  for (const Case& c : cases) EXPECT_EQ(shop_page_count(c.height, c.per_page), c.pages) << c.height << "/" << c.per_page;
  global.desktopMode = 0;
  // Height 21 is twenty items: five pages of 4, or three pages of 8 in desktop mode.
  EXPECT_EQ(scp_shop_page_count(21), 5);
  global.desktopMode = 1;
  EXPECT_EQ(scp_shop_page_count(21), 3);
}

TEST_F(ShopLists, NothingOwnedListsTheBasesOnly) {
  const std::vector<int> t = toys();
  // The placeholder plus 113 toys.
  EXPECT_EQ(global.shopToysHeight, 114);
  EXPECT_EQ(std::vector<int>(t.begin(), t.begin() + 5), (std::vector<int>{1, 2, 3, 5, 6}));
  EXPECT_EQ(place(t, 72), -1);
  EXPECT_EQ(place(t, 101), -1);  // a recolor of an unowned base
  EXPECT_EQ(t.back(), 132);
  const std::vector<int> h = hats();
  EXPECT_EQ(global.shopHatsHeight, 161);
  EXPECT_EQ(std::vector<int>(h.begin(), h.begin() + 4), (std::vector<int>{1, 2, 3, 5}));
  // Row 0 is the placeholder, id 0.
  EXPECT_EQ(global.shopToys.str(0, 0), "No Item");
  EXPECT_EQ(global.shopToys.whole(0, SHOP_TOY_ID), 0);
  EXPECT_EQ(global.shopHats.whole(0, SHOP_HAT_ID), 0);
}

TEST_F(ShopLists, RecolorsFollowTheirOwnedBaseInWrittenOrder) {
  global.itemToys.set(1, TOY_OWNED, 1);
  std::vector<int> t = toys();
  EXPECT_EQ(std::vector<int>(t.begin(), t.begin() + 5), (std::vector<int>{1, 101, 2, 3, 5}));

  global.itemToys.set(168, TOY_OWNED, 1);
  global.itemToys.set(5, TOY_OWNED, 1);
  t = toys();
  const int at168 = place(t, 168);
  // at168 counts from 1, so begin() + at168 is already the first recolor after toy 168.
  EXPECT_EQ(std::vector<int>(t.begin() + at168, t.begin() + at168 + 6), (std::vector<int>{163, 164, 165, 166, 167, 169}));
  // Toy 4 is a recolor of toy 5 and comes after it, although its id is lower.
  EXPECT_EQ(t[place(t, 5)], 4);

  // A recolor owned without its base is not listed.
  global.itemHats.set(154, HAT_OWNED, 1);
  std::vector<int> h = hats();
  EXPECT_EQ(place(h, 154), -1);
  global.itemHats.set(155, HAT_OWNED, 1);
  h = hats();
  // With base 155 now owned, 154 and 156 follow it in that order.
  EXPECT_EQ(h[place(h, 155)], 154);
  EXPECT_EQ(h[place(h, 155) + 1], 156);
}

TEST_F(ShopLists, OwnedOnlyItemsStandAtTheirFixedPlace) {
  global.itemToys.set(250, TOY_OWNED, 1);
  const std::vector<int> t = toys();
  EXPECT_EQ(place(t, 250), place(t, 194) + 1);
  EXPECT_EQ(place(t, 258), place(t, 250) + 1);
  // One row more than the 114 with nothing owned: toy 250 adds itself and no others, and the toys
  // around it were listed before.
  EXPECT_EQ(global.shopToysHeight, 115);
}

TEST_F(ShopLists, EverythingOwnedListsEachItemOnce) {
  own_all(global.itemToys, TOY_LAST_ID);
  own_all(global.itemHats, HAT_LAST_ID);
  const std::vector<int> t = toys(), h = hats();
  EXPECT_EQ(global.shopToysHeight, 309);
  EXPECT_EQ(global.shopHatsHeight, 440);
  // A set drops duplicates, so equal sizes mean that no id is listed twice.
  EXPECT_EQ(std::set<int>(t.begin(), t.end()).size(), t.size());
  EXPECT_EQ(std::set<int>(h.begin(), h.end()).size(), h.size());
  EXPECT_EQ(place(t, 72), -1);
  for (int never : {188, 190, 231, 232, 241, 242, 243, 244, 245, 246, 346, 393, 394, 395})
    EXPECT_EQ(place(h, never), -1) << never;
  // Hats 402 to 405 stand once, right after the run 353 to 360.
  EXPECT_EQ(place(h, 402), place(h, 360) + 1);
  EXPECT_EQ(place(h, 247), place(h, 405) + 1);
  // The order tables are as long as the full lists, 309 - 1 and 440 - 1, so with everything owned
  // no entry is left out.
  EXPECT_EQ(shop_toy_order_ids().size(), 308u);
  EXPECT_EQ(shop_hat_order_ids().size(), 439u);
}

TEST_F(ShopLists, ARebuildAfterLosingItemsLeavesNoOldRows) {
  own_all(global.itemToys, TOY_LAST_ID);
  toys();
  ASSERT_EQ(global.shopToys.height(), 309);
  for (int id = 1; id <= TOY_LAST_ID; ++id) global.itemToys.set(id, TOY_OWNED, 0);
  toys();
  EXPECT_EQ(global.shopToysHeight, 114);
  // The recorded height alone could be right while old rows remained, so the table's own height
  // must shrink from 309 as well.
  EXPECT_EQ(global.shopToys.height(), 114);
}

TEST_F(ShopLists, PageCountFollowsTheLastToyOrHatRebuild) {
  global.desktopMode = 1;
  scp_reset_shop_toys();
  EXPECT_EQ(global.itemHeight, 15);  // 113 toys at 8 a page
  scp_reset_shop_hats();
  EXPECT_EQ(global.itemHeight, 20);  // 160 hats
  scp_reset_shop_gifts();
  scp_reset_shop_misc();
  EXPECT_EQ(global.itemHeight, 20);  // treats and misc leave it
  global.desktopMode = 0;
  scp_reset_shop_toys();
  // 113 toys at 4 a page fill 28 pages and leave one toy for the 29th.
  EXPECT_EQ(global.itemHeight, 29);
}

TEST_F(ShopLists, TreatAndMiscListsHoldCatalogueItems) {
  scp_reset_shop_gifts();
  scp_reset_shop_misc();
  const std::vector<int> g = ids(global.shopGifts, global.shopGiftsHeight, SHOP_TREAT_ID);
  // ids() leaves out row 0, so index 3 is row 4 of the list, and treat 5 has to stay there.
  EXPECT_EQ(g[3], 5);  // where the tutorial's arrow points
  EXPECT_EQ(static_cast<int>(g.size()), TREAT_LAST_ID);
  EXPECT_EQ(std::set<int>(g.begin(), g.end()).size(), g.size());
  EXPECT_EQ(global.shopMisc.str(0, 0), "None");
  for (int r = 1; r < global.shopMiscHeight; ++r) {
    const int id = static_cast<int>(global.shopMisc.whole(r, SHOP_MISC_ID));
    // Each listed id must be a real row of the misc catalogue, above the placeholder and below its
    // height; the order is not pinned here.
    EXPECT_GE(id, 1);
    EXPECT_LT(id, global.itemMisc.height());
  }
}
