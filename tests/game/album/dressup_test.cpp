// Dress-up: the hat pages, putting hats on and off (also on the garden spot,
// saved at once), Random, and the pop-ups for a bird without hats.
#include "album_fixture.h"
#include "game/album/dressup.h"
#include "game/garden/spot.h"
#include "game/saves/sections.h"
#include "game/item_columns.h"

using namespace game;
using album_test::AlbumFixture;

namespace {

// Runs the dress-up screen for one bird whose hats are written to birdHatInv before the screen
// opens. After a change the tests compare the places that must agree: the worn hat in global.bird,
// the preview in the screen's shown, and a garden spot with the same bird. Loading birdData again
// then tells whether the change reached the save. popConvoNoHats lives in global, so it carries on
// from one opening of the screen to the next.
class Dressup : public ::testing::Test, public AlbumFixture {
 protected:
  Dressup() : AlbumFixture(false) {}

  static constexpr int kBird = 30;

  // Only adds hats; those given earlier stay until the table is cleared.
  void give_hats(const std::vector<int>& hats) {
    for (int hat : hats) global.birdHatInv.set(kBird, hat, 1);
  }
  // Opens dress-up from the bird's profile, as its button does.
  obj_birds_dressup& open() {
    meet(kBird, 3);
    open_profile(kBird);
    EXPECT_TRUE(tap("obj_birds_btn_dressup"));
    obj_birds_dressup* d = h.world().find<obj_birds_dressup>();
    EXPECT_NE(d, nullptr);
    return *d;
  }
  // The hats of the shown page by place: column, then row.
  std::vector<std::vector<int>> page_grid(const obj_birds_dressup& d) {
    std::vector<std::vector<int>> grid(4);
    h.world().for_each<obj_dressup_hat>([&](obj_dressup_hat& b) {
      // Columns stand 110 apart, the first one 165 left of d.x, so offsets 0, 110, 220 and 330
      // give 0 to 3. The added 0.5 rounds to the nearest column before the cast cuts the fraction
      // off. The order within a column is the order of the visit, not read from y.
      const int c = static_cast<int>((b.x - (d.x - 165)) / 110 + 0.5);
      grid[static_cast<size_t>(c)].push_back(b.hatID);
    });
    return grid;
  }
  int worn() const { return static_cast<int>(global.bird.whole(kBird, BIRD_HAT_WORN)); }
};

}  // namespace

TEST_F(Dressup, PagesOfTwelveFillColumnsTopToBottom) {
  // A page is four columns of three. 11 hats leave the last column short, 12 fill the page
  // exactly, and 13 start a second page while the first stays the same.
  struct Case {
    int hats;
    int pages;
    std::vector<std::vector<int>> first;
  } cases[] = {
      {11, 1, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11}}},
      {12, 1, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}},
      {13, 2, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}},
  };
  for (const Case& c : cases) {
    global.birdHatInv.resize(global.birdHeight, global.itemHatsHeight);
    // Each case owns all the hats of the case before it, so hats left over from that case cannot
    // upset the count.
    for (int k = 1; k <= c.hats; ++k) give_hats({k});
    obj_birds_dressup& d = open();
    EXPECT_EQ(d.hatCount, c.hats);
    EXPECT_EQ(d.pageLast, c.pages);
    EXPECT_EQ(page_grid(d), c.first) << c.hats;
    EXPECT_EQ(h.world().exists<obj_dressup_btn_rarrow>(), c.pages > 1);
    EXPECT_TRUE(h.world().exists<obj_birds_dressup_btn_random>());
    EXPECT_TRUE(h.world().exists<obj_birds_dressup_btn_remove>());
    if (c.pages > 1) {
      ASSERT_TRUE(tap("obj_dressup_btn_rarrow"));
      EXPECT_EQ(global.page, 2);
      EXPECT_EQ(page_grid(d), (std::vector<std::vector<int>>{{13}, {}, {}, {}}));
      // A column with a single hat is centred on the screen's own y.
      h.world().for_each<obj_dressup_hat>([&](obj_dressup_hat& b) { EXPECT_EQ(b.y, d.y); });
      // The arrows wrap: right from the last page leads to page 1, and left from page 1 to the
      // last.
      ASSERT_TRUE(tap("obj_dressup_btn_rarrow"));
      EXPECT_EQ(global.page, 1);
      ASSERT_TRUE(tap("obj_dressup_btn_larrow"));
      EXPECT_EQ(global.page, 2);
    }
    scp_btn_menu_actions();
    EXPECT_FALSE(h.world().exists<obj_birds_dressup>());
    EXPECT_FALSE(h.world().exists<obj_dressup_hat>());
    EXPECT_EQ(global.menuArea, "None");
    EXPECT_EQ(global.menuTier, 0);
  }
}

TEST_F(Dressup, AHatPutOnShowsOnTheSeatedBirdAndIsSavedAtOnce) {
  // 406 is a doll hat, which takes a tint, and 5 is a plain one. Owning just these two makes
  // Random certain further down: with 406 worn, only 5 is left to pick.
  give_hats({5, 406});
  auto& spot = h.world().create<obj_bird_spot>(500, 900, 0);
  spot.birdID = kBird;
  spot.birdOn = 1;
  obj_birds_dressup& d = open();
  obj_dressup_hat* doll = nullptr;
  // Two hats are on the page, so the doll hat is found by its id and tapped at its own place.
  h.world().for_each<obj_dressup_hat>([&](obj_dressup_hat& b) {
    if (b.hatID == 406) doll = &b;
  });
  ASSERT_NE(doll, nullptr);
  global.gameIsPaused = 0;
  h.tap(doll->x, doll->y);
  EXPECT_EQ(worn(), 406);
  EXPECT_EQ(doll->itemSelected, 1);
  EXPECT_EQ(d.shown.dollHat, 1);
  EXPECT_EQ(spot.hat(), 406);
  EXPECT_EQ(spot.dollHat, 1);
  EXPECT_EQ(spot.dollHatColor, static_cast<eng::Colour>(global.bird.whole(113, BIRD_TINT)));
  // On the file before the screen closes.
  global.bird.set(kBird, BIRD_HAT_WORN, 0);
  // The worn hat in memory was just set to 0, so 406 can come back only from the save.
  scp_data_load("birdData");
  EXPECT_EQ(worn(), 406);

  // A plain hat in its place leaves no tint.
  ASSERT_TRUE(tap("obj_birds_dressup_btn_random"));
  EXPECT_EQ(worn(), 5);
  EXPECT_EQ(d.shown.dollHat, 0);
  EXPECT_EQ(spot.dollHat, 0);

  ASSERT_TRUE(tap("obj_birds_dressup_btn_remove"));
  EXPECT_EQ(worn(), 0);
  EXPECT_EQ(spot.hat(), 0);
  EXPECT_EQ(d.shown.hat, 0);
  // 5 is also what Random put on before, so a 0 after loading shows that Remove saved its own
  // change.
  global.bird.set(kBird, BIRD_HAT_WORN, 5);
  scp_data_load("birdData");
  EXPECT_EQ(worn(), 0);
}

TEST_F(Dressup, RandomPicksAnotherOfTheBirdsHats) {
  give_hats({5, 9});
  global.bird.set(kBird, BIRD_HAT_WORN, 5);
  open();
  // With two hats each pick must swap them, 5 to 9 and back. A pick that could repeat the worn hat
  // would be likely to show within ten rounds.
  for (int k = 0; k < 10; ++k) {
    const int before = worn();
    ASSERT_TRUE(tap("obj_birds_dressup_btn_random"));
    EXPECT_NE(worn(), before);
    EXPECT_TRUE(worn() == 5 || worn() == 9);
    // The selection mark has to move along with the worn hat.
    int selected = 0;
    h.world().for_each<obj_dressup_hat>([&](obj_dressup_hat& b) {
      if (b.itemSelected == 1) selected = b.hatID;
    });
    EXPECT_EQ(selected, worn());
  }
  // The choices are the hats held without the one worn, and none at all when fewer than two are
  // held: 7 alone gives nothing even when it is not worn, while 5, 9 and 12 with 9 worn give 5 and
  // 12.
  struct Case {
    std::vector<int> held;
    int worn;
    std::vector<int> choices;
  } cases[] = {{{}, 0, {}}, {{7}, 0, {}}, {{7}, 7, {}}, {{5, 9, 12}, 9, {5, 12}}, {{5, 9}, 0, {5, 9}}};
  for (const Case& c : cases) {
    global.birdHatInv.resize(global.birdHeight, global.itemHatsHeight);
    // give_hats() cannot take hats away, so without this the 5 and 9 from above would still be
    // held in the case with no hats.
    for (auto& row : global.birdHatInv.rows()) std::fill(row.begin(), row.end(), eng::Value(0));
    give_hats(c.held);
    global.bird.set(kBird, BIRD_HAT_WORN, c.worn);
    EXPECT_EQ(scp_dressup_random_choices(kBird), c.choices);
  }
}

TEST_F(Dressup, RandomAndRemoveWithTooFewHatsDoNothing) {
  give_hats({7});
  open();
  ASSERT_TRUE(tap("obj_birds_dressup_btn_remove"));  // no hat worn
  EXPECT_EQ(worn(), 0);
  // Hat 7 is owned and not worn, yet Random must leave it off.
  ASSERT_TRUE(tap("obj_birds_dressup_btn_random"));  // one hat only
  EXPECT_EQ(worn(), 0);
}

TEST_F(Dressup, NoHatsPopUpsRunOnceEachUntilTheGardenIsEnteredAgain) {
  std::vector<std::string> want = {"No Hats 1", "No Hats 2", "No Hats 3", "No Hats 4"};
  for (int round = 0; round < 2; ++round) {
    popups.clear();
    // Five openings against four names: the last one must add no pop-up.
    for (int k = 0; k < 5; ++k) {
      obj_birds_dressup& d = open();
      EXPECT_EQ(d.hatCount, 0);
      EXPECT_FALSE(h.world().exists<obj_dressup_hat>());
      EXPECT_FALSE(h.world().exists<obj_birds_dressup_btn_random>());
      EXPECT_FALSE(h.world().exists<obj_birds_dressup_btn_remove>());
      EXPECT_FALSE(h.world().exists<obj_dressup_btn_larrow>());
      scp_btn_menu_actions();
    }
    EXPECT_EQ(popups, want);
    // The count stops one past the fourth pop-up, and the fifth opening leaves it there.
    EXPECT_EQ(global.popConvoNoHats, 5);
    // Entering the garden room starts the count again.
    global.popConvoNoHats = 1;
  }
}
