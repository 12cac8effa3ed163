// The badge list: its rows, collecting a waiting reward, the total and the
// awards button's mark.
#include <gtest/gtest.h>

#include <map>

#include "engine/world.h"
#include "game/awards/awards.h"
#include "game/awards/badges_screen.h"
#include "game/frame/award.h"
#include "game/frame/main_menu.h"
#include "game/frame/prompt.h"
#include "game/globals.h"
#include "game/item_columns.h"
#include "game/rewards/badges_table.h"
#include "game/saves/sections.h"
#include "game/shop/item_catalogue.h"
#include "support/harness.h"

using namespace game;

namespace {

// The parameter is the desktop flag: 1 runs a test in the wide layout, 0 in the phone one.
class BadgeList : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    eng::RoomDef room;
    room.name = "rm";
    h.world().add_room(room);
    h.world().start_room("rm");
    global.desktopMode = GetParam();
    scp_define_sizes();
    scp_itemdb_toys();
    scp_badges_db();
    global.itemBadgesHeight = global.itemBadges.height();
    install_awards();
  }
  // The window size has to be set before a list is opened, since the rows are placed by it.
  void scp_define_sizes() {
    global.ww = GetParam() ? 1920 : 640;
    global.hh = GetParam() ? 1080 : 1136;
    global.midPosX = global.ww / 2;
    global.midPosY = global.hh / 2;
  }
  obj_badges& open() {
    auto& list = h.world().create<obj_badges>(0, 0, kBadgesScreenDepth);
    // The list gets one frame to run before the tests look up its rows.
    h.frames(1);
    return list;
  }
  // Rows are keyed by badge number, so the tests don't depend on the order of creation. Indexing a
  // number that is absent would add a null pointer to the map.
  std::map<int, obj_badges_item*> rows() {
    std::map<int, obj_badges_item*> out;
    h.world().for_each<obj_badges_item>([&](obj_badges_item& r) { out[r.badgeNo] = &r; });
    return out;
  }
  test::Harness h;
};

}  // namespace

TEST_P(BadgeList, RowsShowEveryBadgeInPlace) {
  global.itemBadges.set(3, BADGE_STATE, 2);
  global.itemBadges.set(5, BADGE_STATE, 1);
  obj_badges& list = open();
  EXPECT_EQ(global.menuArea, "Badges");
  auto r = rows();
  // Checking the size first guards the lookups below against null rows.
  ASSERT_EQ(r.size(), 24u);
  EXPECT_EQ(r[3]->badgeEarned, 2);
  EXPECT_EQ(r[5]->badgeEarned, 1);
  EXPECT_EQ(r[1]->badgeEarned, 0);
  EXPECT_EQ(r[7]->badgeName, global.itemBadges.str(7, BADGE_NAME));
  // Only state 2, collected, counts towards the total; badge 5 at state 1 is still waiting.
  EXPECT_EQ(list.displayTotal, "1 / 24");
  const double top = list.scrollSurf_Y;
  if (GetParam() == 1) {
    // Two columns, the left and right halves of the window, 212 px apart.
    EXPECT_DOUBLE_EQ(r[1]->ystart, top + 150);
    EXPECT_DOUBLE_EQ(r[2]->ystart, top + 150);
    EXPECT_DOUBLE_EQ(r[3]->ystart, top + 150 + 212);
    EXPECT_LT(r[1]->x, global.ww / 2);
    EXPECT_GT(r[2]->x, global.ww / 2);
    // Two columns make 12 rows of 212 px, so the limit is 50 + 2544 - 700 - 200 = 1694 below the
    // top. The single column has 24 rows and a 532 px view: 50 + 5088 - 532 - 200 = 4406.
    EXPECT_DOUBLE_EQ(list.list_max_Y, top + 50 + 212 * 12 - 700 - 200);
  } else {
    EXPECT_DOUBLE_EQ(r[2]->ystart - r[1]->ystart, 212);
    EXPECT_DOUBLE_EQ(r[1]->x, r[24]->x);
    EXPECT_DOUBLE_EQ(list.list_max_Y, top + 50 + 212 * 24 - 532 - 200);
  }
  // The height counts the unused row 0 as well as the 24 badges.
  EXPECT_EQ(global.itemBadgesListHeight, 25);
}

TEST_P(BadgeList, ATapCollectsAWaitingRewardOnceAndTheTotalWaitsForTheNextOpening) {
  global.itemBadges.set(1, BADGE_STATE, 1);
  global.itemBadges.set(2, BADGE_STATE, 1);
  obj_badges& list = open();
  auto r = rows();
  ASSERT_TRUE(r[1]->tappable());
  r[1]->on_left_release();
  EXPECT_EQ(r[1]->badgeEarned, 2);
  EXPECT_EQ(global.itemBadges.num(1, BADGE_STATE), 2);
  EXPECT_EQ(global.itemToys.num(204, TOY_OWNED), 1);
  EXPECT_TRUE(h.world().exists<obj_give_item>());
  // While the award dialog is open the other waiting row ignores a release.
  r[2]->on_left_release();
  EXPECT_EQ(r[2]->badgeEarned, 1);
  EXPECT_EQ(global.itemBadges.num(2, BADGE_STATE), 1);
  h.world().destroy_all<obj_give_item>();
  // The dialog was removed by hand, so the pause is cleared by hand too, or the release might
  // still be ignored.
  global.gameIsPaused = 0;
  r[2]->on_left_release();
  EXPECT_EQ(global.itemBadges.num(2, BADGE_STATE), 2);
  EXPECT_EQ(global.itemToys.num(205, TOY_OWNED), 1);
  // Rows at 0 or 2 do nothing.
  h.world().destroy_all<obj_give_item>();
  global.gameIsPaused = 0;
  // The toy's owned mark is put back to 0 so that a second payment for badge 1 would be seen.
  global.itemToys.set(204, TOY_OWNED, 0);
  r[1]->on_left_release();
  r[4]->on_left_release();
  EXPECT_FALSE(h.world().exists<obj_give_item>());
  EXPECT_EQ(global.itemToys.num(204, TOY_OWNED), 0);
  // The text is made when the list opens, so it still says 0 after two rewards were collected.
  EXPECT_EQ(list.displayTotal, "0 / 24");
  // Saved: a fresh table loads both collected.
  scp_badges_db();
  scp_data_load("badgesData");
  EXPECT_EQ(global.itemBadges.num(1, BADGE_STATE), 2);
  EXPECT_EQ(global.itemBadges.num(2, BADGE_STATE), 2);
  h.world().destroy_all<obj_badges>();
  EXPECT_EQ(open().displayTotal, "2 / 24");
}

// Badge 24 sits in the last row, outside the visible part before scrolling in both layouts. Its
// reward stays waiting rather than being lost.
TEST_P(BadgeList, ARowOutsideTheWindowDoesNotCollect) {
  global.itemBadges.set(24, BADGE_STATE, 1);
  open();
  obj_badges_item* last = rows()[24];
  ASSERT_FALSE(last->tappable());
  last->on_left_release();
  EXPECT_EQ(global.itemBadges.num(24, BADGE_STATE), 1);
  EXPECT_FALSE(h.world().exists<obj_give_item>());
}

INSTANTIATE_TEST_SUITE_P(Layouts, BadgeList, ::testing::Values(1, 0));

TEST(BadgeReward, OnlyBadgesOneToTwentyFourPay) {
  test::Harness h;
  scp_itemdb_toys();
  // These are the numbers just outside the range on either side.
  for (int b : {0, 25}) scp_badge_get_reward(b);
  EXPECT_FALSE(h.world().exists<obj_give_item>());
  scp_badge_get_reward(24);
  EXPECT_TRUE(h.world().exists<obj_give_item>());
  EXPECT_EQ(global.itemToys.num(236, TOY_OWNED), 1);
}

TEST(BadgeReward, TheAwardsButtonMarksAWaitingReward) {
  test::Harness h;
  scp_badges_db();
  install_awards();
  auto& quiet = h.world().create<obj_btn_badges>(0, 0, 0);
  // The mark is worked out when the button is created, so this one is made while no reward waits.
  EXPECT_EQ(quiet.rewardAlert, 0);
  global.itemBadges.set(6, BADGE_STATE, 1);
  global.itemBadges.set(4, BADGE_STATE, 1);
  auto& marked = h.world().create<obj_btn_badges>(0, 0, 0);
  // The mark is a badge number, not a plain flag: with 4 and 6 waiting it is the lower one,
  // although 6 was set first.
  EXPECT_EQ(marked.rewardAlert, 4);
}
