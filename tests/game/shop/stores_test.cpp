// The recolor and set store and the seed shop in their debugging rooms: tabs,
// set buttons, pages, and what a tap on a slot buys.
#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/globals.h"
#include "game/shop/item_columns.h"
#include "game/shop/recolor_lists.h"
#include "game/shop/sets.h"
#include "game/shop/stores.h"
#include "support/harness.h"

using namespace game;

namespace {

class Stores : public ::testing::Test {
 protected:
  void open(const std::string& room) {
    register_store_rooms(h.world());
    h.world().start_room(room);
    h.frames(2);
  }
  test::Harness h;
};

TEST_F(Stores, TheRecolorStoreOpensOnSetsAndSellsToysOnceAndHatsAgain) {
  open("rm_recolor_store");
  auto* s = h.world().find<obj_recolors_shop>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->tab, 1);
  EXPECT_TRUE(h.world().exists<obj_sets_btn1>());
  EXPECT_TRUE(h.world().exists<obj_sets_btn2>());
  EXPECT_EQ(global.menuArea, "Recolor Shop Shortcut");
  s->choose_tab(0);
  EXPECT_FALSE(h.world().exists<obj_sets_btn>());
  // Toy 168 is owned in the room: its group lists 168 (sold) then its recolors.
  int row168 = 0, row163 = 0;
  for (int r = 1; r < global.invRecolorToysHeight; ++r) {
    if (global.invRecolorToys.whole(r, RECOLOR_TOY_ID) == 168) row168 = r;
    if (global.invRecolorToys.whole(r, RECOLOR_TOY_ID) == 163) row163 = r;
  }
  ASSERT_GT(row168, 0);
  EXPECT_EQ(row163, row168 + 1);
  global.feathers = global.sfeathers = 100000;
  EXPECT_FALSE(scp_recolor_buy(0, row168));  // owned: not sold again
  EXPECT_TRUE(scp_recolor_buy(0, row163));
  EXPECT_EQ(global.itemToys.num(163, TOY_OWNED), 1);
  EXPECT_FALSE(scp_recolor_buy(0, row163));
  // A hat can be bought again: twice raises its quantity by 2.
  s->choose_tab(2);
  ASSERT_GT(global.invRecolorHatsHeight, 1);
  const int hat = static_cast<int>(global.invRecolorHats.whole(1, RECOLOR_HAT_ID));
  const double q = global.itemHats.num(hat, HAT_QUANTITY);
  EXPECT_TRUE(scp_recolor_buy(2, 1));
  EXPECT_TRUE(scp_recolor_buy(2, 1));
  EXPECT_EQ(global.itemHats.num(hat, HAT_QUANTITY), q + 2);
  // Short of feathers nothing changes.
  global.feathers = global.sfeathers = 0;
  EXPECT_FALSE(scp_recolor_buy(2, 1));
  EXPECT_EQ(global.itemHats.num(hat, HAT_QUANTITY), q + 2);
}

TEST_F(Stores, TheSeedShopPagesWrapAndATapBuysABundle) {
  open("rm_seed_shop");
  auto* s = h.world().find<obj_shop_misc>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(global.menuArea, "Seed Shortcut");
  ASSERT_GE(s->pages, 1);
  s->turn(-1);
  EXPECT_EQ(s->page, s->pages);
  s->turn(1);
  EXPECT_EQ(s->page, 1);
  double sx, sy;
  s->slot_place(0, sx, sy);
  const int id = static_cast<int>(global.invMisc.whole(1, MISC_ID));
  const double before = global.itemMisc.num(id, MISC_QUANTITY);
  global.feathers = global.sfeathers = 100000;
  h.tap(sx, sy);
  h.frames(1);
  EXPECT_EQ(global.itemMisc.num(id, MISC_QUANTITY), before + 3);
}

}  // namespace
