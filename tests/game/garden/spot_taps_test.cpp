// Taps on garden spots in the toy placing and removing modes.
#include <gtest/gtest.h>

#include "engine/files.h"
#include "engine/world.h"
#include "game/garden/spot.h"
#include "game/garden/spot_taps.h"
#include "game/globals.h"
#include "game/shop/item_catalogue.h"
#include "game/item_columns.h"
#include "support/harness.h"
#include "support/screen_fixture.h"

using namespace game;

namespace {

// Drives scp_bird_spot_click on spots in an empty room and checks the spot fields, the toy table's
// in-use column, the menu globals and the files written. The tapped spot's State chooses the
// action: ItemPlace puts global.tempToyID down, ItemRemove takes the standing toy away. A second
// spot shows whether a tap also reaches its neighbour.
class SpotTapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::open_empty_room(h.world(), false);
    scp_itemdb_toys();
    a = &h.world().create<obj_bird_spot>(100, 100, 0);
    b = &h.world().create<obj_bird_spot>(300, 100, 0);
  }
  test::Harness h;
  obj_bird_spot* a = nullptr;
  obj_bird_spot* b = nullptr;
};

}  // namespace

TEST_F(SpotTapTest, PlacingPutsThePendingToyDownAndEndsTheModeEverywhere) {
  // Toy 3 already stands here and is marked in use, so the tap has to swap 3 for 6, not just fill
  // an empty spot.
  a->toyID = 3, a->toyOn = 1;
  global.itemToys.set(3, TOY_IN_USE, 1);
  global.tempToyID = 6;
  global.menuArea = "Main Inv Menu", global.menuTier = 2;
  a->State = b->State = "ItemPlace";
  scp_bird_spot_click(*a);
  EXPECT_EQ(a->toyID, 6);
  EXPECT_EQ(a->toyOn, 1);
  EXPECT_EQ(global.tempToyID, 0);
  EXPECT_EQ(global.itemToys.num(3, TOY_IN_USE), 0);  // the replaced toy is free again
  EXPECT_EQ(global.itemToys.num(6, TOY_IN_USE), 1);
  EXPECT_EQ(a->State, "None");
  EXPECT_EQ(b->State, "None");
  EXPECT_EQ(global.menuArea, "None");
  EXPECT_EQ(global.menuTier, 0);
  EXPECT_TRUE(eng::files::exists("toys.dat"));
  EXPECT_TRUE(eng::files::exists("objects.dat"));
}

TEST_F(SpotTapTest, APendingToyThatNamesNoToyPlacesNothing) {
  // Zero, a negative id and one far too large are all refused, and the spot stays in ItemPlace, so
  // the mode outlives a refused tap.
  for (int pending : {0, -2, 100000}) {
    global.tempToyID = pending;
    a->State = "ItemPlace";
    scp_bird_spot_click(*a);
    EXPECT_EQ(a->toyID, 0) << pending;
    EXPECT_EQ(a->toyOn, 0) << pending;
    EXPECT_EQ(a->State, "ItemPlace") << pending;
  }
  EXPECT_FALSE(eng::files::exists("objects.dat"));
}

TEST_F(SpotTapTest, RemovingTakesOnlyThisSpotsToyAndKeepsTheModeElsewhere) {
  a->toyID = 4, a->toyOn = 1;
  b->toyID = 5, b->toyOn = 1;
  global.itemToys.set(4, TOY_IN_USE, 1);
  global.menuArea = "None";
  a->State = b->State = "ItemRemove";
  scp_bird_spot_click(*a);
  EXPECT_EQ(a->toyID, 0);
  EXPECT_EQ(a->toyOn, 0);
  EXPECT_EQ(global.itemToys.num(4, TOY_IN_USE), 0);
  EXPECT_EQ(a->State, "None");
  // Unlike placing, which ends the mode on both spots, removing ends it just on the tapped one.
  EXPECT_EQ(b->State, "ItemRemove");
  EXPECT_EQ(b->toyID, 5);
  EXPECT_TRUE(eng::files::exists("objects.dat"));
}
