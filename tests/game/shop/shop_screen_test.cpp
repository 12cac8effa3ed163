// The main shop and its buy dialog: which list rows the slots show, opening
// and closing the screen, tabs, purchases paid or refused, and the OK.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/art.h"
#include "engine/world.h"
#include "game/frame/frame_sprites.h"
#include "game/frame/prompt.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/shop/buy_dialog.h"
#include "game/shop/item_catalogue.h"
#include "game/item_columns.h"
#include "game/shop/shop_lists.h"
#include "game/shop/shop_screen.h"
#include "support/harness.h"
#include "support/screen_fixture.h"

using namespace game;

namespace {

// Both ends are included: seq(1, 4) gives 1, 2, 3, 4. A start above the end gives an empty list.
std::vector<int> seq(int a, int b) {
  std::vector<int> v;
  for (int i = a; i <= b; ++i) v.push_back(i);
  return v;
}

// The first list is taken by value, so the append changes a copy and calls can be nested to join
// three pages.
std::vector<int> cat(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(ShopSlotRows, CurrentNextAndPreviousPagesWrap) {
  // Twelve rows are expected per case. Phones get three groups of four in the order current, next,
  // previous, so page 3 of 3 gives 9-12, then 1-4, then 5-8. On desktop the current page takes
  // eight slots, so page 2 starts at row 9, and the last four slots take the previous page number
  // counted in fours: page 1 of 2 wraps back to 2, giving 5-8.
  struct Case {
    int page, pages;
    bool desktop;
    std::vector<int> rows;
  } cases[] = {
      {1, 3, false, cat(cat(seq(1, 4), seq(5, 8)), seq(9, 12))},
      {3, 3, false, cat(cat(seq(9, 12), seq(1, 4)), seq(5, 8))},
      {2, 3, true, cat(seq(9, 16), seq(1, 4))},
      {1, 2, true, cat(seq(1, 8), seq(5, 8))},
      {1, 1, false, cat(cat(seq(1, 4), seq(1, 4)), seq(1, 4))},
  };
  for (const Case& c : cases) EXPECT_EQ(shop_slot_rows(c.page, c.pages, c.desktop), c.rows) << c.page << "/" << c.pages;
}

// Gives each test an empty room, a recording sound backend and newly built item tables with the
// tutorial off. A test then opens the shop, offers an item, or does both.
class ShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::open_empty_room(h.world());
    set_sound_backend(&audio);
    scp_itemdb_toys();
    scp_itemdb_gifts();
    scp_itemdb_hats();
    scp_itemdb_misc();
    global.tutorialOn = 0;
    global.tutorialStage = -1;
    scp_shop_register();  // the shop's and the buy dialog's tiers and back steps
  }
  // The sound code holds the address of this fixture's recorder, so it is unhooked here, before
  // the member is destroyed and the pointer dangles.
  void TearDown() override { set_sound_backend(nullptr); }

  // The shop as its fade opens it: at the centre, menu tier 2.
  obj_shop& open_shop() {
    global.menuTier = 2;
    return h.world().create<obj_shop>(global.ww / 2, global.hh / 2, kShopDepth);
  }
  // Short lists repeat rows among the neighbouring pages, so two slots can carry the same item;
  // the one inside the window is wanted. Null means the item is not on the visible page.
  obj_shop_item* slot_of(int id) {
    obj_shop_item* found = nullptr;
    h.world().for_each<obj_shop_item>([&](obj_shop_item& s) {
      if (!found && s.itemNo == id && s.in_window()) found = &s;
    });
    return found;
  }
  // Opens the buy dialog for item `id` of tab `tab` through a slot filled for it.
  obj_shop_buy& offer(int tab, int id) {
    shop_select_tab(tab);
    // This slot exists just to hand the item to the dialog and is destroyed right after, so a test
    // can offer an item that the current page does not show.
    auto& s = h.world().create<obj_shop_item>(global.ww / 2, global.hh / 2, 0);
    s.load(tab, id);
    obj_shop_buy& d = scp_shop_open_buy(s);
    s.destroy();
    return d;
  }
  // The rfind at position 0 is a starts-with test, so text recorded after the sound's name does
  // not matter. The count runs over the whole test; compare it with an earlier value to judge one
  // tap.
  int clicks() const { return static_cast<int>(std::count_if(audio.calls.begin(), audio.calls.end(), [](const std::string& c) {
                         return c.rfind("play snd_btn_click", 0) == 0;
                       })); }

  test::Harness h;
  test::RecordingAudio audio;
};

}  // namespace

TEST_F(ShopTest, OpensOnToysPageOneAndClosesEverything) {
  obj_shop& s = open_shop();
  EXPECT_EQ(global.menuShopOn, 1);
  EXPECT_EQ(global.menuArea, "Main Shop Menu");
  EXPECT_EQ(shop_open_tab(), 0);
  EXPECT_EQ(global.page, 1);
  EXPECT_EQ(s.displayGlobalPage, 1);
  EXPECT_EQ(s.displayItemHeight, scp_shop_page_count(global.shopToysHeight));
  // Both layouts use twelve slots: three groups of four on phones, eight plus four on desktop.
  EXPECT_EQ(h.world().count<obj_shop_item>(), 12);
  EXPECT_EQ(h.world().count<obj_shop_btn_tab>(), 4);
  // The page label exists only as drawn text, so a frame has to run before it can be looked for.
  h.frames(1);
  EXPECT_TRUE(h.drew("1 / 15"));
  ASSERT_NE(slot_of(5), nullptr);
  EXPECT_EQ(slot_of(5)->itemName, global.itemToys.str(5, TOY_NAME));

  s.destroy();
  EXPECT_EQ(global.menuShopOn, 0);
  EXPECT_EQ(h.world().count<obj_shop_item>(), 0);
  EXPECT_EQ(h.world().count<obj_shop_btn_tab>(), 0);
  EXPECT_EQ(h.world().count<obj_shop_btn_larrow>(), 0);
}

TEST_F(ShopTest, PhoneFillShowsWrappedNeighboursAndEmptySlots) {
  global.desktopMode = 0;
  // A list of nine items: three pages on phones.
  global.shopToys = eng::Table();
  // Row 0 is a placeholder, and rows 1 to 9 hold items 11 to 19. The height therefore is 10 for
  // nine items.
  for (int r = 0; r <= 9; ++r) global.shopToys.set(r, SHOP_TOY_ID, r == 0 ? 0 : r + 10);
  global.shopToysHeight = 10;
  shop_select_tab(0);
  global.page = 1;
  // itemHeight holds the page count, not the row count: nine items at four a page need three
  // pages.
  global.itemHeight = 3;
  scp_shop_fill_items();
  std::vector<int> ids;
  h.world().for_each<obj_shop_item>([&](obj_shop_item& s) { ids.push_back(s.itemNo); });
  // Page 1 holds 11-14 and page 2 holds 15-18. The previous page wraps to 3, where only row 9
  // exists, so item 19 is followed by three slots with item 0.
  EXPECT_EQ(ids, (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 0, 0, 0}));
  // The empty slots take no tap and only the current page is in the window.
  int visible = 0;
  h.world().for_each<obj_shop_item>([&](obj_shop_item& s) { visible += s.in_window(); });
  EXPECT_EQ(visible, 4);

  scp_shop_prev_page();
  EXPECT_EQ(global.page, 3);
  ids.clear();
  h.world().for_each<obj_shop_item>([&](obj_shop_item& s) { ids.push_back(s.itemNo); });
  // Page 3 is now current, so 19 and its blanks come first, then page 1 as the wrapped next page,
  // then page 2 as the previous one.
  EXPECT_EQ(ids, (std::vector<int>{19, 0, 0, 0, 11, 12, 13, 14, 15, 16, 17, 18}));
  scp_shop_next_page();
  EXPECT_EQ(global.page, 1);
}

TEST_F(ShopTest, TabsSwitchListsAndMiscHidesArrowsWhenOnePageHoldsIt) {
  open_shop();
  h.frames(1);
  ASSERT_TRUE(h.tap("obj_shop_btn_gifts"));
  h.frames(1);
  EXPECT_EQ(shop_open_tab(), 1);
  EXPECT_EQ(global.itemHeight, scp_shop_page_count(global.shopGiftsHeight));
  EXPECT_NE(slot_of(5), nullptr);

  ASSERT_TRUE(h.tap("obj_shop_btn_misc"));
  h.frames(1);
  EXPECT_EQ(shop_open_tab(), 3);
  // The height counts row 0 too: a height of 9 means eight items, which one desktop page still
  // holds.
  const bool one_page = global.shopMiscHeight < 10;
  EXPECT_EQ(h.world().find<obj_shop_btn_larrow>()->visible, !one_page);
  EXPECT_EQ(h.world().find<obj_shop>()->drawPageNumber, one_page ? 0 : 1);

  ASSERT_TRUE(h.tap("obj_shop_btn_hats"));
  h.frames(1);
  // The arrows and the label must come back after a tab that may have hidden them.
  EXPECT_TRUE(h.world().find<obj_shop_btn_larrow>()->visible);
  EXPECT_EQ(h.world().find<obj_shop>()->drawPageNumber, 1);
}

TEST_F(ShopTest, PaidPurchasesMarkCountAndSave) {
  struct Case {
    int tab, id;
    int owned_col, qty_col, qty_gain;
    // A pointer to member lets one loop body work on four different tables. The cases differ in
    // what a sale adds: misc gives a bundle of three without a click, and a toy is marked as owned
    // with its quantity unchanged.
    eng::Table Globals::*table;
    const char* section;
    bool click;
  } cases[] = {
      {1, 16, TREAT_OWNED, TREAT_QUANTITY, 1, &Globals::itemGifts, "giftsData", true},
      {2, 2, HAT_OWNED, HAT_QUANTITY, 1, &Globals::itemHats, "hatsData", true},
      {3, 2, MISC_OWNED, MISC_QUANTITY, 3, &Globals::itemMisc, "miscData", false},
      {0, 6, TOY_OWNED, TOY_QUANTITY, 0, &Globals::itemToys, "toyData", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section);
    open_shop();
    eng::Table& t = global.*c.table;
    const double price = t.num(c.id, 1);
    // An item priced in shiny feathers would leave global.feathers alone, and the check for a
    // balance of 0 below would fail for the wrong reason.
    ASSERT_EQ(t.num(c.id, c.tab == 3 ? MISC_SHINY : 5), 0);  // priced in normal feathers
    // The wallet holds exactly the price, which must be enough, and a correct charge leaves 0.
    global.feathers = price;
    const double qty = t.num(c.id, c.qty_col);
    offer(c.tab, c.id);
    // Counted after the dialog is open, so sounds made while opening it are left out.
    const int before = clicks();
    ASSERT_TRUE(h.tap("obj_shop_buy_yes"));
    h.frames(1);
    EXPECT_EQ(global.feathers, 0);
    EXPECT_EQ(t.num(c.id, c.owned_col), 1);
    EXPECT_EQ(t.num(c.id, c.qty_col), qty + c.qty_gain);
    EXPECT_EQ(clicks() - before, c.click ? 1 : 0);
    EXPECT_EQ(h.world().find<obj_shop_buy>()->boughtItem, 1);
    EXPECT_EQ(h.world().count<obj_shop_buy_yes>(), 0);
    EXPECT_EQ(h.world().count<obj_shop_buy_accept>(), 1);
    // Saved at once: a reload brings the purchase back.
    t.set(c.id, c.owned_col, 0);
    // Owned mark and quantity are back at their values from before the sale, so what is checked
    // after the load can only come from the save.
    t.set(c.id, c.qty_col, qty);
    scp_data_load(c.section);
    EXPECT_EQ(t.num(c.id, c.owned_col), 1);
    EXPECT_EQ(t.num(c.id, c.qty_col), qty + c.qty_gain);
    h.world().destroy_all<obj_shop>();
  }
}

TEST_F(ShopTest, AShortWalletBuysNothingAndKeepsTheOffer) {
  open_shop();
  global.feathers = 39;  // treat 16 costs 40
  ASSERT_EQ(global.itemGifts.num(16, TREAT_PRICE), 40);
  offer(1, 16);
  ASSERT_TRUE(h.tap("obj_shop_buy_yes"));
  h.frames(1);
  EXPECT_EQ(global.feathers, 39);
  EXPECT_EQ(global.itemGifts.num(16, TREAT_QUANTITY), 0);
  EXPECT_EQ(h.world().find<obj_shop_buy>()->boughtItem, 0);
  EXPECT_EQ(h.world().count<obj_shop_buy_yes>(), 1);
  EXPECT_EQ(h.world().count<obj_shop_buy_no>(), 1);
  // The refused dialog stays open, so it is removed before the next offer; find should meet the
  // new dialog.
  h.world().destroy_all<obj_shop_buy>();

  // A shiny-priced hat is not bought with normal feathers.
  int shiny = 0;
  // Stops at the first match. The price must be above 0 so that the balance set below, price minus
  // 1, is not negative.
  for (int id = 1; id <= HAT_LAST_ID && shiny == 0; ++id)
    if (global.itemHats.num(id, HAT_SHINY) == 1 && global.itemHats.num(id, HAT_PRICE) > 0) shiny = id;
  ASSERT_NE(shiny, 0);
  global.feathers = 999999;
  // One shiny feather short with plenty of normal ones: a sale here would mean that the wrong
  // currency was accepted.
  global.sfeathers = global.itemHats.num(shiny, HAT_PRICE) - 1;
  offer(2, shiny);
  ASSERT_TRUE(h.tap("obj_shop_buy_yes"));
  h.frames(1);
  EXPECT_EQ(global.itemHats.num(shiny, HAT_OWNED), 0);
  EXPECT_EQ(global.feathers, 999999);
  h.world().destroy_all<obj_shop_buy>();

  // A price the catalogue refused at its build is never sold, least of all for nothing.
  global.itemGifts.set(16, TREAT_PRICE, kNotForSale);
  offer(1, 16);
  ASSERT_TRUE(h.tap("obj_shop_buy_yes"));
  h.frames(1);
  EXPECT_EQ(global.itemGifts.num(16, TREAT_QUANTITY), 0);
  EXPECT_EQ(global.feathers, 999999);
  EXPECT_EQ(h.world().find<obj_shop_buy>()->boughtItem, 0);
}

TEST_F(ShopTest, OneTapBuysOnce) {
  open_shop();
  // Enough for many purchases at this price, so a second sale would not be stopped by an empty
  // wallet.
  global.feathers = 1000;
  const double price = global.itemGifts.num(16, TREAT_PRICE);
  offer(1, 16);
  obj_shop_buy_yes* yes = h.world().find<obj_shop_buy_yes>();
  ASSERT_NE(yes, nullptr);
  // The position is copied because a successful purchase removes the yes button, and the second
  // tap must still land on the same place.
  const double x = yes->x, y = yes->y;
  h.tap(x, y);
  h.tap(x, y);
  h.frames(2);
  EXPECT_EQ(global.feathers, 1000 - price);
  EXPECT_EQ(global.itemGifts.num(16, TREAT_QUANTITY), 1);
}

TEST_F(ShopTest, OkAfterAToyAsksToPlaceItAndWaitsFiveFrames) {
  open_shop();
  global.feathers = 1000;
  offer(0, 6);
  ASSERT_TRUE(h.tap("obj_shop_buy_yes"));
  // A release within the OK's first frames does nothing.
  h.tap(5, 5);
  EXPECT_NE(h.world().find<obj_shop_buy>(), nullptr);
  // Six frames take the OK past its wait of five.
  h.frames(6);
  // The corner is nowhere near a button, yet the tap is accepted: once awake, the OK answers a
  // release away from itself.
  h.tap(5, 5);
  h.frames(1);
  EXPECT_EQ(h.world().find<obj_shop_buy>(), nullptr);
  EXPECT_EQ(global.tempToyID, 6);
  EXPECT_EQ(global.menuTier, 2);
  EXPECT_EQ(global.menuArea, "Main Shop Menu");
  EXPECT_GT(h.world().count<obj_basic_prompt>(), 0);
}

TEST_F(ShopTest, AnOwnedToyIsOfferedWithOkOnly) {
  open_shop();
  global.itemToys.set(6, TOY_OWNED, 1);
  offer(0, 6);
  EXPECT_EQ(h.world().count<obj_shop_buy_yes>(), 0);
  // The lone OK for an owned toy is the no button, not the accept button that follows a purchase.
  ASSERT_TRUE(h.tap("obj_shop_buy_no"));
  h.frames(1);
  EXPECT_EQ(h.world().find<obj_shop_buy>(), nullptr);
  EXPECT_EQ(global.menuTier, 2);
}

TEST_F(ShopTest, TutorialSlotsReactOnlyToTheAskedItem) {
  open_shop();
  global.tutorialOn = 1;
  // At stage 3 the tutorial asks for toy 5. A tap on toy 1 must leave the stage at 3, and the tap
  // on toy 5 opens the dialog and moves it to 4.
  global.tutorialStage = 3;
  h.frames(1);
  ASSERT_NE(slot_of(1), nullptr);
  h.tap(slot_of(1)->x, slot_of(1)->y);
  EXPECT_EQ(h.world().find<obj_shop_buy>(), nullptr);
  EXPECT_EQ(global.tutorialStage, 3);
  h.tap(slot_of(5)->x, slot_of(5)->y);
  EXPECT_NE(h.world().find<obj_shop_buy>(), nullptr);
  EXPECT_EQ(global.tutorialStage, 4);
}

TEST_F(ShopTest, PhoneSwipeTurnsPastTwentyAndSnapsBackWithin) {
  global.desktopMode = 0;
  open_shop();
  h.frames(1);
  const int pages = global.itemHeight;
  auto drag = [&](double dx) {
    // The slot is looked up again for each drag, since earlier drags may have moved the slots. The
    // 20 frames after the release let the glide finish.
    obj_shop_item* first = h.world().find<obj_shop_item>();
    const double x = first->x + 5, y = first->y;
    h.press(x, y);
    h.world().queue_input(eng::InputEvent(eng::InputKind::Move, x + dx, y));
    h.frames(1);
    h.release(x + dx, y);
    h.frames(20);
  };
  // The limit itself does not turn the page: -20 stays on page 1, -21 goes to page 2, and 21 to
  // the right comes back.
  drag(-20);
  EXPECT_EQ(global.page, 1);
  EXPECT_TRUE(h.world().find<obj_shop_item>()->at_rest());
  drag(-21);
  EXPECT_EQ(global.page, 2);
  drag(21);
  EXPECT_EQ(global.page, 1);
  drag(40);
  EXPECT_EQ(global.page, pages);  // right from page 1 wraps to the last
}

TEST_F(ShopTest, DesktopSlotsDoNotFollowTheDrag) {
  open_shop();
  h.frames(1);
  obj_shop_item* first = h.world().find<obj_shop_item>();
  const double x0 = first->x;
  // A drag of 200 is ten times what turns a page on phones. The position is checked while the
  // button is held, the page after the release.
  h.press(x0, first->y);
  h.world().queue_input(eng::InputEvent(eng::InputKind::Move, x0 - 200, first->y));
  h.frames(3);
  EXPECT_EQ(first->x, x0);
  h.release(x0 - 200, first->y);
  h.frames(20);
  EXPECT_EQ(global.page, 1);
}

TEST_F(ShopTest, TutorialTabsActOnlyAtTheirStepAndSilently) {
  open_shop();
  global.tutorialOn = 1;
  global.tutorialStage = 6;
  h.frames(1);
  const int before = clicks();
  // The asserts show that the taps reach these tabs; the checks below show that nothing came of
  // them, because stage 6 waits for the gifts tab.
  ASSERT_TRUE(h.tap("obj_shop_btn_hats"));
  ASSERT_TRUE(h.tap("obj_shop_btn_misc"));
  EXPECT_EQ(shop_open_tab(), 0);
  EXPECT_EQ(global.tutorialStage, 6);
  ASSERT_TRUE(h.tap("obj_shop_btn_gifts"));
  EXPECT_EQ(shop_open_tab(), 1);
  EXPECT_EQ(global.tutorialStage, 7);
  // Covers all three taps, the accepted one included.
  EXPECT_EQ(clicks(), before);
  EXPECT_EQ(h.world().find<obj_shop>()->displayItemHeight, scp_shop_page_count(global.shopGiftsHeight));
}
