// The seed shop's bundles and list, and the watch-a-video cooldown derived
// from its stored absolute end minute.
#include <gtest/gtest.h>

#include "engine/world.h"
#include "game/globals.h"
#include "game/shop/item_catalogue.h"
#include "game/shop/item_columns.h"
#include "game/shop/seed_shop.h"
#include "game/shop/video_cooldown.h"
#include "game/shop/video_timer.h"
#include "support/harness.h"
#include "support/screen_fixture.h"

using namespace game;

namespace {

class SeedShop : public ::testing::Test {
 protected:
  void SetUp() override {
    test::open_empty_room(h.world(), false);
    scp_itemdb_misc();
  }
  test::Harness h;
};

TEST_F(SeedShop, EachPurchaseAddsABundleOfThree) {
  const int id = 1;
  global.itemMisc.set(id, MISC_QUANTITY, 0);
  global.itemMisc.set(id, MISC_SHINY, 0);
  global.itemMisc.set(id, MISC_PRICE, 40);
  global.feathers = 100;
  EXPECT_TRUE(scp_misc_buy(id));
  EXPECT_EQ(global.itemMisc.num(id, MISC_QUANTITY), 3);
  EXPECT_TRUE(scp_misc_buy(id));
  EXPECT_EQ(global.itemMisc.num(id, MISC_QUANTITY), 6);
  EXPECT_EQ(global.feathers, 20);
  // Short of the price: nothing changes.
  EXPECT_FALSE(scp_misc_buy(id));
  EXPECT_EQ(global.itemMisc.num(id, MISC_QUANTITY), 6);
  EXPECT_EQ(global.feathers, 20);
  // A shiny price is paid in shiny feathers.
  global.itemMisc.set(id, MISC_SHINY, 1);
  global.sfeathers = 40;
  EXPECT_TRUE(scp_misc_buy(id));
  EXPECT_EQ(global.sfeathers, 0);
  EXPECT_EQ(global.feathers, 20);
  EXPECT_EQ(global.itemMisc.num(id, MISC_QUANTITY), 9);
  // No item, no price that is a number: nothing is sold.
  EXPECT_FALSE(scp_misc_buy(0));
  EXPECT_FALSE(scp_misc_buy(global.itemMisc.height()));
  for (const eng::Value& bad : {eng::Value("40"), eng::Value(kNotForSale), eng::Value(-1)}) {
    global.itemMisc.set(id, MISC_PRICE, bad);
    EXPECT_FALSE(scp_misc_buy(id)) << bad.to_string();
    EXPECT_EQ(global.itemMisc.num(id, MISC_QUANTITY), 9);
  }
}

TEST_F(SeedShop, TheListHoldsSeedsAndTheWhistleAndPagesByFour) {
  scp_reset_misc_shop();
  ASSERT_GT(global.invMiscHeight, 1);
  EXPECT_EQ(global.invMisc.num(0, MISC_ID), 0);
  for (int r = 1; r < global.invMiscHeight; ++r) {
    const int id = static_cast<int>(global.invMisc.whole(r, MISC_ID));
    const std::string type = global.itemMisc.str(id, MISC_TYPE);
    EXPECT_TRUE(type == "Seed" || type == "Whistle") << id;
  }
  struct Case {
    int h, pages;
  } cases[] = {{1, 0}, {2, 1}, {5, 1}, {6, 2}, {9, 2}, {10, 3}};
  for (const Case& c : cases) EXPECT_EQ(seed_shop_page_count(c.h), c.pages) << c.h;
}

TEST(VideoCooldown, TheLeftMinutesComeFromTheStoredEnd) {
  struct Case {
    double end, now;
    int left;
  } cases[] = {
      {1000, 995, 5}, {1000, 1001, -1}, {1000, 989, -1}, {1000, 990, 10}, {1000, 1000, 0},
      // An end from an old save, stored as a minute of the year, lies far in the past.
      {525000, 29000000, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(video_cooldown_minutes_left(c.end, c.now), c.left) << c.end << " " << c.now;
}

TEST_F(SeedShop, AStartedCooldownRunsTenMinutesOnTheClock) {
  VideoTimerFields t;
  EXPECT_FALSE(video_cooldown_running(t));
  video_cooldown_start(t);
  EXPECT_EQ(t.waitingTimer, 1);
  EXPECT_EQ(t.timeLeftGlobalMinute, video_now_minute() + 10);
  EXPECT_TRUE(video_cooldown_running(t));
  h.clock_minutes(11);
  EXPECT_FALSE(video_cooldown_running(t));
  // A year later the same end does not arm it again.
  t.timeLeftGlobalMinute = video_now_minute() + 5 - 365 * 24 * 60;
  EXPECT_FALSE(video_cooldown_running(t));
}

}  // namespace
