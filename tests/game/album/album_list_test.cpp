// The album order, the album list's pages (phone wrap, desktop pages), its
// swipe and its taps.
#include "album_fixture.h"

using namespace game;
using album_test::AlbumFixture;
using album_test::seq;

// Checks the album from its order up to its screens: first the mapping between positions and birds
// and the slots of a page, with no world, then the list itself on a phone and on a desktop layout.
// The screen tests open the list as the menu does, act by taps, drags or direct calls, and read
// the result from the shared globals, the live instances and the drawn text. Those globals outlive
// a test, so the first test resets them on entry and exit.
TEST(AlbumOrder, SixPositionsHoldOtherBirdsAndEveryBirdStandsOnce) {
  global = Globals{};
  scp_birddb();
  scp_reset_bird_profiles();
  EXPECT_EQ(global.birdProfilesHeight, 137);
  EXPECT_EQ(album_bird_at(0), 0);
  // Pairs of position and bird. Positions 16, 20, 22 and 23 pass their four birds round among
  // themselves, and 24 and 32 swap, so no bird is lost or doubled.
  const std::pair<int, int> moved[] = {{16, 23}, {20, 16}, {22, 20}, {23, 22}, {24, 32}, {32, 24}};
  std::vector<int> seen(137, 0);
  for (int p = 1; p <= 136; ++p) {
    int want = p;
    for (auto [pos, bird] : moved)
      if (pos == p) want = bird;
    EXPECT_EQ(album_bird_at(p), want) << p;
    ++seen[static_cast<size_t>(album_bird_at(p))];
    // The round trip: the number of the bird at a position is that position.
    EXPECT_EQ(scp_return_birdNo(album_bird_at(p)), p);
  }
  for (int b = 1; b <= 136; ++b) EXPECT_EQ(seen[static_cast<size_t>(b)], 1) << b;
  // Entry 0 is no bird, and a number past the last bird also gives 0.
  EXPECT_EQ(scp_return_birdNo(0), 0);
  EXPECT_EQ(scp_return_birdNo(137), 0);
  global = Globals{};
}

TEST(AlbumOrder, SlotPositionsOfAPageAndItsNeighbours) {
  // Takes the first list by value, so it can append to its own copy.
  auto cat = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // 136 birds at four to a phone page and eight to a desktop page, with no page left partly
  // filled.
  EXPECT_EQ(album_page_count(false), 34);
  EXPECT_EQ(album_page_count(true), 17);
  // Phones: the page, the next page to the right, the previous to the left; both ends wrap.
  EXPECT_EQ(album_slot_positions(34, 34, false), cat(cat(seq(133, 136), seq(1, 4)), seq(129, 132)));
  EXPECT_EQ(album_slot_positions(1, 34, false), cat(cat(seq(1, 4), seq(5, 8)), seq(133, 136)));
  // Desktop: eight on the page, and four spare slots far off screen that are never drawn.
  const std::vector<int> last = album_slot_positions(17, 17, true);
  ASSERT_EQ(last.size(), 12u);
  EXPECT_EQ(std::vector<int>(last.begin(), last.begin() + 8), seq(129, 136));
}

// The fixture base is built anew for each test, which gives a fresh world and catalogue; true
// picks the phone layout, 640 by 1136.
class AlbumPhone : public ::testing::Test, public AlbumFixture {
 protected:
  AlbumPhone() : AlbumFixture(true) {}
};
// The same set-up on the desktop layout, 1920 by 1080.
class AlbumDesktop : public ::testing::Test, public AlbumFixture {
 protected:
  AlbumDesktop() : AlbumFixture(false) {}
};

TEST_F(AlbumPhone, ThirtyFourPagesWrapBothWays) {
  open_list();
  EXPECT_EQ(global.menuArea, "Main Bird Menu");
  EXPECT_EQ(global.menuTier, 2);
  // Holds the number of pages here, not of birds.
  EXPECT_EQ(global.itemHeight, 34);
  EXPECT_EQ(visible_positions(), seq(1, 4));
  ASSERT_TRUE(tap("obj_birds_btn_larrow"));
  EXPECT_EQ(global.page, 34);
  EXPECT_EQ(visible_positions(), seq(133, 136));
  // Drawn text can be checked only after a frame has drawn the new page.
  h.frames(1);
  EXPECT_TRUE(h.drew("34 / 34"));
  // The right-hand neighbours of page 34 are entries 1 to 4.
  std::vector<int> right;
  h.world().for_each<obj_birds_item>([&](obj_birds_item& s) {
    // The screen is 640 wide, so anything past 740 is the page waiting off the right edge.
    if (s.x > global.ww / 2 + 420) right.push_back(s.slotNo);
  });
  std::sort(right.begin(), right.end());
  EXPECT_EQ(right, seq(1, 4));
  ASSERT_TRUE(tap("obj_birds_btn_rarrow"));
  EXPECT_EQ(global.page, 1);
}

TEST_F(AlbumPhone, ADragOfTwentyPixelsSpringsBackAndTwentyOneTurns) {
  struct Case {
    // Dragging left goes forward and dragging right goes back, which from page 1 wraps to 34. Each
    // case counts from page 1, so opening the list must also reset the page.
    double drag;
    int page;
  } cases[] = {{-20, 1}, {-21, 2}, {20, 1}, {21, 34}};
  for (const Case& c : cases) {
    h.world().destroy_all<obj_birds>();
    open_list();
    const double x0 = global.ww / 2, y0 = global.hh / 2 + 200;  // below the slots: a drag on the band
    h.press(x0, y0);
    h.world().queue_input({eng::InputKind::Move, x0 + c.drag, y0});
    h.frames(1);
    h.release(x0 + c.drag, y0);
    // Time for the slots to slide home or to the next page before they are checked for rest.
    h.frames(30);
    EXPECT_EQ(global.page, c.page) << c.drag;
    obj_birds_item* first = h.world().find<obj_birds_item>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->at_rest());
  }
}

TEST_F(AlbumPhone, ATapMidSwipeOpensNothing) {
  meet(2);
  open_list();
  obj_birds_item* slot = nullptr;
  h.world().for_each<obj_birds_item>([&](obj_birds_item& s) {
    if (s.slotNo == 2 && s.in_window()) slot = &s;
  });
  ASSERT_NE(slot, nullptr);
  // Five pixels from its resting place a slot counts as moving; four still counts as a tap. The
  // handler is called directly so that no frame shifts the slot in between.
  slot->x = slot->xstart + 5;
  slot->on_left_release();
  EXPECT_EQ(page(), nullptr);
  slot->x = slot->xstart + 4;
  slot->on_left_release();
  EXPECT_NE(page(), nullptr);
}

TEST_F(AlbumDesktop, SeventeenPagesAndTheLastHoldsTheLastEight) {
  open_list();
  EXPECT_EQ(global.itemHeight, 17);
  ASSERT_TRUE(tap("obj_birds_btn_larrow"));
  EXPECT_EQ(global.page, 17);
  EXPECT_EQ(visible_positions(), seq(129, 136));
  ASSERT_TRUE(tap("obj_birds_btn_rarrow"));
  EXPECT_EQ(global.page, 1);
  EXPECT_EQ(visible_positions(), seq(1, 8));
}

TEST_F(AlbumDesktop, MetBirdsShowNamesOthersTheirNumbers) {
  meet(23);                                          // at album number 16
  // Only a value of 2, as meet sets, shows the name; with 1 the slot keeps its number.
  global.bird.set(1, BIRD_MET, 1);                   // left a letter only
  meet(3);
  global.bird.set(3, BIRD_NICKNAME, "Junie");
  meet(5);
  global.bird.set(5, BIRD_NICKNAME, global.bird.str(5, BIRD_NAME));
  open_list();
  h.frames(1);
  EXPECT_TRUE(h.drew("No. 1"));
  EXPECT_TRUE(h.drew("Junie"));
  EXPECT_TRUE(h.drew(global.bird.str(5, BIRD_NAME)));
  EXPECT_TRUE(h.drew("No. 8"));
  // Position 16 is the last slot of page 2, which holds 9 to 16.
  ASSERT_TRUE(tap("obj_birds_btn_rarrow"));
  h.frames(1);
  EXPECT_TRUE(h.drew(global.bird.str(23, BIRD_NAME)));
  EXPECT_FALSE(h.drew("No. 16"));
}

TEST_F(AlbumDesktop, OnlyAMetBirdOpensItsProfile) {
  global.bird.set(1, BIRD_MET, 1);
  meet(2);
  open_list();
  auto slot_at = [&](int position) {
    obj_birds_item* found = nullptr;
    h.world().for_each<obj_birds_item>([&](obj_birds_item& s) {
      if (s.slotNo == position && s.in_window()) found = &s;
    });
    return found;
  };
  for (int position : {1, 3}) {
    // These taps go straight to the harness by coordinates, past the fixture's own tap, so the
    // pause has to be lifted here.
    global.gameIsPaused = 0;
    h.tap(slot_at(position)->x, slot_at(position)->y);
    EXPECT_EQ(page(), nullptr) << position;
  }
  global.gameIsPaused = 0;
  h.tap(slot_at(2)->x, slot_at(2)->y);
  ASSERT_NE(page(), nullptr);
  EXPECT_EQ(page()->birdID, 2);
  EXPECT_EQ(global.lastOptionFrom, "Main Bird Menu");
  EXPECT_EQ(global.menuArea, "Bird Profile");
  EXPECT_EQ(global.menuTier, 3);
  EXPECT_FALSE(h.world().exists<obj_birds>());
  // Back returns to the list at page 1.
  global.page = 5;
  scp_btn_menu_actions();
  EXPECT_EQ(page(), nullptr);
  EXPECT_TRUE(h.world().exists<obj_birds>());
  EXPECT_EQ(global.page, 1);
  EXPECT_EQ(global.menuArea, "Main Bird Menu");
  EXPECT_EQ(global.menuTier, 2);
}

TEST_F(AlbumDesktop, TheStoryBirdIsBlankOnlyAtChapterNine) {
  meet(1);
  for (int chapter : {8, 9, 10}) {
    global.chapterRead = chapter;
    h.world().destroy_all<obj_birds>();
    open_list();
    h.frames(1);
    // The name was drawn at chapter 8, so the check at 9 holds only if the harness answers for the
    // latest drawing and not for all earlier ones.
    EXPECT_EQ(h.drew(global.bird.str(1, BIRD_NAME)), chapter != 9) << chapter;
  }
}
