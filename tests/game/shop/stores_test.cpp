// The seed shop and the recolor and set store in their debugging rooms: the
// tabs and set buttons, the buy dialogs (yes, no, accept, back, short of
// feathers), the swipe and its glide, and the two ways in and out of the
// recolor store (the main shop's shortcut fades and Zoey's screen).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/art.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/back.h"
#include "game/frame/fade.h"
#include "game/frame/screen.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/shop/item_catalogue.h"
#include "game/shop/item_columns.h"
#include "game/shop/recolor_lists.h"
#include "game/shop/sets.h"
#include "game/shop/shop_screen.h"
#include "game/shop/store_buy.h"
#include "game/shop/stores.h"
#include "support/harness.h"

using namespace game;

namespace {

class Stores : public ::testing::Test {
 protected:
  void SetUp() override { art::register_all(); }
  void TearDown() override { navigation_hooks() = NavigationHooks{}; }
  // The rooms as a development run shows them: a few recolor bases owned.
  void open(const std::string& room) {
    PlatformInfo p = platform_info();
    p.test_mode = true;
    set_platform(p);
    install_stores();
    scp_shop_register();
    register_store_rooms(h.world());
    h.world().start_room(room);
    h.frames(2);
  }
  obj_store_pages* store() { return h.world().find<obj_store_pages>(); }
  // Taps the centre of slot k of the current page, then lets the answers wake.
  void tap_slot(int k) {
    double sx, sy;
    store()->slot_place(k, sx, sy);
    h.tap(sx, sy);
    h.frames(6);
  }
  void tap(const std::string& type) {
    ASSERT_TRUE(h.tap(type)) << type;
    h.frames(6);
  }
  // A drag from the store's centre by dx, released, then frames for the glide.
  void swipe(double dx) {
    const double x0 = store()->x, y0 = store()->y + 300;
    h.press(x0, y0);
    h.frames(1);
    h.world().queue_input({eng::InputKind::Move, x0 + dx, y0});
    h.frames(1);
    h.release(x0 + dx, y0);
    h.frames(20);
  }
  void fade_through(const std::string& id) {
    scp_fade_transition(id, kFadeBlack, 0.5);
    h.frames(8);
  }
  test::Harness h;
};

TEST_F(Stores, TheRecolorStoreOpensOnSetsAndSellsToysOnceAndHatsAgain) {
  open("rm_recolor_store");
  auto* s = h.world().find<obj_shop_recolors>();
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
  h.frames(6);
  ASSERT_TRUE(h.tap("obj_misc_buy_yes"));
  h.frames(1);
  EXPECT_EQ(global.itemMisc.num(id, MISC_QUANTITY), before + 3);
}

TEST_F(Stores, TheSeedShopSellsABundleThroughItsDialog) {
  open("rm_seed_shop");
  ASSERT_NE(h.world().find<obj_shop_misc>(), nullptr);
  EXPECT_EQ(global.menuArea, "Seed Shortcut");
  const int id = static_cast<int>(global.invMisc.whole(2, MISC_ID));
  global.itemMisc.set(id, MISC_QUANTITY, 0);
  global.itemMisc.set(id, MISC_SHINY, 0);
  global.itemMisc.set(id, MISC_PRICE, 100);
  global.feathers = 250;
  global.menuTier = 1;
  tap_slot(1);
  auto* d = h.world().find<obj_misc_buy>();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->item.itemID, id);
  EXPECT_EQ(global.menuArea, "Seed Shortcut Buy");
  EXPECT_EQ(global.menuTier, 3);
  // Yes buys a bundle of three: 0 -> 3, then the thank-you look with accept alone.
  tap("obj_misc_buy_yes");
  EXPECT_EQ(global.itemMisc.num(id, MISC_QUANTITY), 3);
  EXPECT_EQ(global.itemMisc.num(id, MISC_OWNED), 1);
  EXPECT_EQ(global.feathers, 150);
  EXPECT_EQ(d->boughtItem, 1);
  EXPECT_FALSE(h.world().exists<obj_misc_buy_yes>());
  EXPECT_FALSE(h.world().exists<obj_misc_buy_no>());
  tap("obj_misc_buy_accept");
  EXPECT_FALSE(h.world().exists<obj_misc_buy>());
  EXPECT_EQ(global.menuArea, "Seed Shortcut");
  // Again: 3 -> 6.
  tap_slot(1);
  tap("obj_misc_buy_yes");
  EXPECT_EQ(global.itemMisc.num(id, MISC_QUANTITY), 6);
  EXPECT_EQ(global.feathers, 50);
  tap("obj_misc_buy_accept");
  // Short of the price the dialog keeps asking and nothing changes; no closes it.
  tap_slot(1);
  tap("obj_misc_buy_yes");
  EXPECT_EQ(global.itemMisc.num(id, MISC_QUANTITY), 6);
  EXPECT_EQ(global.feathers, 50);
  EXPECT_TRUE(h.world().exists<obj_misc_buy_yes>());
  EXPECT_EQ(h.world().find<obj_misc_buy>()->boughtItem, 0);
  tap("obj_misc_buy_no");
  EXPECT_FALSE(h.world().exists<obj_misc_buy>());
  EXPECT_EQ(global.menuArea, "Seed Shortcut");
}

TEST_F(Stores, TheSeedDialogShowsItsDescriptionAndBackClosesInnermostFirst) {
  open("rm_seed_shop");
  tap_slot(0);
  auto* d = h.world().find<obj_misc_buy>();
  ASSERT_NE(d, nullptr);
  // A tap on the dialog, off its answers, shows the description.
  ASSERT_FALSE(h.world().exists<obj_alert_message>());
  h.tap(d->x - 150, d->y - 40);
  h.frames(2);
  auto* alert = h.world().find<obj_alert_message>();
  ASSERT_NE(alert, nullptr);
  EXPECT_FALSE(d->item.itemDescription.empty());
  EXPECT_TRUE(h.drew(d->item.itemDescription)) << d->item.itemDescription;
  // While the alert is up the answers do nothing.
  ASSERT_TRUE(h.tap("obj_misc_buy_no"));
  h.frames(1);
  EXPECT_TRUE(h.world().exists<obj_misc_buy>());
  destroy_named("obj_alert_message");
  global.buttonsPause = 0;
  // While the dialog is open the arrows and the slots do nothing.
  const int page = store()->page;
  h.tap(store()->x + store()->arrow_dx(), store()->y + 20);
  h.frames(2);
  EXPECT_EQ(store()->page, page);
  // Back closes the dialog, then the shop (to the bare garden).
  scp_btn_menu_actions();
  h.frames(1);
  EXPECT_FALSE(h.world().exists<obj_misc_buy>());
  EXPECT_EQ(global.menuArea, "Seed Shortcut");
  scp_btn_menu_actions();
  h.frames(1);
  EXPECT_FALSE(h.world().exists<obj_shop_misc>());
  EXPECT_EQ(global.menuArea, "None");
  EXPECT_EQ(global.menuTier, 0);
}

TEST_F(Stores, TheSeedShopOverVoravsScreenHasItsOwnAreas) {
  open("rm_seed_shop");
  h.world().destroy_all<obj_shop_misc>();
  global.menuArea = "NPC Vorav";
  ASSERT_NE(scp_create_screen("obj_shop_misc", global.ww / 2, global.hh / 2, kStoreDepth), nullptr);
  h.frames(1);
  EXPECT_EQ(global.menuArea, "Misc Shop");
  tap_slot(0);
  EXPECT_EQ(global.menuArea, "Misc Buy");
  scp_btn_menu_actions();
  h.frames(1);
  EXPECT_EQ(global.menuArea, "Misc Shop");
  EXPECT_EQ(global.menuTier, 2);
  scp_btn_menu_actions();
  h.frames(1);
  EXPECT_EQ(global.menuArea, "NPC Vorav");
  EXPECT_EQ(global.menuTier, 3);
  EXPECT_FALSE(h.world().exists<obj_shop_misc>());
}

TEST_F(Stores, TheRecolorDialogSellsAToyOnceAndAHatAgain) {
  open("rm_recolor_store");
  auto* s = h.world().find<obj_shop_recolors>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->tab, 1);
  EXPECT_TRUE(h.world().exists<obj_sets_btn1>());
  EXPECT_TRUE(h.world().exists<obj_sets_btn2>());
  EXPECT_EQ(global.menuArea, "Recolor Shop Shortcut");
  global.feathers = global.sfeathers = 100000;
  s->choose_tab(0);
  EXPECT_FALSE(h.world().exists<obj_sets_btn>());
  // Toy 168 is owned in the room: its group lists 168 (sold) then its recolors 163...
  int row168 = 0;
  for (int r = 1; r < global.invRecolorToysHeight; ++r)
    if (global.invRecolorToys.whole(r, RECOLOR_TOY_ID) == 168) row168 = r;
  ASSERT_GT(row168, 0);
  ASSERT_EQ(global.invRecolorToys.whole(row168 + 1, RECOLOR_TOY_ID), 163);
  while (s->page != (row168 + 3) / 4) s->turn(1);
  const int k168 = (row168 - 1) % 4;
  // ...an owned toy opens no dialog...
  tap_slot(k168);
  EXPECT_FALSE(h.world().exists<obj_recolors_buy>());
  // ...the next one does, and yes buys it once.
  int k163 = k168 + 1;
  if (k163 == 4) {
    s->turn(1);
    k163 = 0;
  }
  const int page = s->page;
  tap_slot(k163);
  ASSERT_TRUE(h.world().exists<obj_recolors_buy>());
  EXPECT_EQ(global.menuArea, "Recolor Buy Shortcut");
  EXPECT_EQ(h.world().find<obj_recolors_buy>()->item.itemID, 163);
  tap("obj_recolors_buy_yes");
  EXPECT_EQ(global.itemToys.num(163, TOY_OWNED), 1);
  EXPECT_EQ(h.world().find<obj_recolors_buy>()->boughtItem, 1);
  EXPECT_FALSE(h.world().exists<obj_recolors_buy_yes>());
  global.menuTier = 3;
  tap("obj_recolors_buy_accept");
  EXPECT_FALSE(h.world().exists<obj_recolors_buy>());
  EXPECT_EQ(global.menuArea, "Recolor Shop Shortcut");
  EXPECT_EQ(global.menuTier, 2);
  EXPECT_EQ(s->page, page);
  tap_slot(k163);  // sold now
  EXPECT_FALSE(h.world().exists<obj_recolors_buy>());
  // A hat bought twice raises its quantity by 2 and stays on sale.
  s->choose_tab(2);
  ASSERT_GT(global.invRecolorHatsHeight, 1);
  const int hat = static_cast<int>(global.invRecolorHats.whole(1, RECOLOR_HAT_ID));
  const double q = global.itemHats.num(hat, HAT_QUANTITY);
  for (int i = 0; i < 2; ++i) {
    tap_slot(0);
    tap("obj_recolors_buy_yes");
    tap("obj_recolors_buy_accept");
  }
  EXPECT_EQ(global.itemHats.num(hat, HAT_QUANTITY), q + 2);
  // Short of feathers the dialog stays asking; no closes it; back too.
  global.feathers = global.sfeathers = 0;
  tap_slot(0);
  tap("obj_recolors_buy_yes");
  EXPECT_EQ(global.itemHats.num(hat, HAT_QUANTITY), q + 2);
  EXPECT_TRUE(h.world().exists<obj_recolors_buy_no>());
  tap("obj_recolors_buy_no");
  EXPECT_FALSE(h.world().exists<obj_recolors_buy>());
  tap_slot(0);
  scp_btn_menu_actions();
  h.frames(1);
  EXPECT_FALSE(h.world().exists<obj_recolors_buy>());
  EXPECT_EQ(global.menuArea, "Recolor Shop Shortcut");
}

// The swipe, on a list of several pages and on one of a single page.
TEST_F(Stores, ASwipeTurnsThePageOnlyPastTwentyAndOnlyWithPages) {
  open("rm_seed_shop");
  ASSERT_GE(store()->pages, 2);
  struct Case {
    double dx;
    int page;  // after the swipe, from page 1 of P pages (0: the last page)
  } cases[] = {{-20, 1}, {-21, 2}, {20, 1}, {21, 0}, {-200, 2}};
  for (const Case& c : cases) {
    store()->turn(0);
    store()->page = 1;
    swipe(c.dx);
    EXPECT_EQ(store()->page, c.page == 0 ? store()->pages : c.page) << c.dx;
    EXPECT_EQ(store()->slide, 0) << c.dx;
  }
  // A release after a drag of 5 or more opens no dialog; a smaller one does.
  store()->page = 1;
  double sx, sy;
  store()->slot_place(0, sx, sy);
  for (const double dx : {5.0, 4.0}) {
    h.press(sx, sy);
    h.frames(1);
    h.world().queue_input({eng::InputKind::Move, sx + dx, sy});
    h.frames(1);
    h.release(sx + dx, sy);
    h.frames(1);
    EXPECT_EQ(h.world().exists<obj_misc_buy>(), dx < 5) << dx;
    h.frames(20);
  }
  // While the dialog is open the swipe stops.
  swipe(-200);
  EXPECT_EQ(store()->page, 1);
  h.world().destroy_all<obj_misc_buy>();
  // A single page (4 items): no arrows, no label, and the slots stay put.
  while (global.invMiscHeight > 5) global.invMiscHeight--;
  store()->set_pages();
  EXPECT_EQ(store()->pages, 1);
  EXPECT_FALSE(store()->arrows_shown());
  EXPECT_EQ(store()->drawPageNumber, 0);
  const double x0 = store()->x;
  h.press(x0, store()->y + 300);
  h.frames(1);
  h.world().queue_input({eng::InputKind::Move, x0 - 200, store()->y + 300});
  h.frames(2);
  EXPECT_EQ(store()->slide, 0);
  h.release(x0 - 200, store()->y + 300);
  h.frames(20);
  EXPECT_EQ(store()->page, 1);
}

TEST_F(Stores, TheRecolorStoresArrowsWrapAndItsTabsStartAtPageOne) {
  open("rm_recolor_store");
  auto* s = h.world().find<obj_shop_recolors>();
  s->choose_tab(0);
  ASSERT_GE(s->pages, 2);
  EXPECT_TRUE(s->arrows_shown());
  EXPECT_EQ(s->drawPageNumber, 1);
  h.tap(s->x - s->arrow_dx(), s->y + 20);
  h.frames(1);
  EXPECT_EQ(s->page, s->pages);
  h.tap(s->x + s->arrow_dx(), s->y + 20);
  h.frames(1);
  EXPECT_EQ(s->page, 1);
  s->turn(1);
  // Choosing the open tab again returns to page 1; a tab's release picks it.
  h.tap(s->x + s->tab_dx(0), s->y - 200);
  h.frames(1);
  EXPECT_EQ(s->page, 1);
  h.tap(s->x + s->tab_dx(1), s->y - 200);
  h.frames(1);
  EXPECT_EQ(s->tab, 1);
  EXPECT_TRUE(h.world().exists<obj_sets_btn1>());
  EXPECT_FALSE(s->arrows_shown());
  // With nothing owned the toy list is empty: no slots, no arrows, no label.
  for (int r = 1; r < global.itemToys.height(); ++r) global.itemToys.set(r, TOY_OWNED, 0);
  scp_reset_recolor_toys();
  s->choose_tab(0);
  EXPECT_EQ(global.invRecolorToysHeight, 1);
  EXPECT_EQ(s->pages, 0);
  EXPECT_FALSE(s->arrows_shown());
  EXPECT_EQ(s->slot_row(0), 0);
}

TEST_F(Stores, TheShopsShortcutsOpenTheStoreAndBackReturnsToTheShop) {
  open("rm_recolor_store");
  h.world().destroy_all<obj_shop_recolors>();
  h.world().create<obj_shop>(global.ww / 2, global.hh / 2, kShopDepth);
  global.menuTier = 2;
  global.tutorialOn = 0;
  h.frames(1);
  // The Recolors shortcut opens it on the Hats tab, without the set buttons.
  auto& btn = h.world().create<obj_shop_btn_recolors>(200, 200, -2000);
  h.frames(1);
  h.tap(btn.x, btn.y);
  h.frames(14);
  auto* s = h.world().find<obj_shop_recolors>();
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(h.world().exists<obj_shop>());
  EXPECT_EQ(s->tab, 2);
  EXPECT_EQ(s->page, 1);
  EXPECT_FALSE(h.world().exists<obj_sets_btn>());
  EXPECT_EQ(global.menuArea, "Recolor Shop Shortcut");
  // Back fades to the main shop at tier 2.
  scp_btn_menu_actions();
  h.frames(14);
  EXPECT_FALSE(h.world().exists<obj_shop_recolors>());
  EXPECT_TRUE(h.world().exists<obj_shop>());
  EXPECT_EQ(global.menuTier, 2);
  // The Sets shortcut opens it on the Sets tab.
  fade_through("NPC Zoey Shop Shortcut Sets");
  s = h.world().find<obj_shop_recolors>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->tab, 1);
  EXPECT_TRUE(h.world().exists<obj_sets_btn2>());
}

TEST_F(Stores, OverZoeysScreenTheStoreIsTheRecolorShopAndBackReturnsToHer) {
  open("rm_recolor_store");
  std::vector<int> feathers_shown;
  navigation_hooks().set_draw_feathers = [&](int on) { feathers_shown.push_back(on); };
  h.world().destroy_all<obj_shop_recolors>();
  global.menuArea = "NPC Zoey";
  global.menuTier = 3;
  ASSERT_NE(scp_create_screen("obj_shop_recolors", global.ww / 2, global.hh / 2, kStoreDepth), nullptr);
  h.frames(1);
  EXPECT_EQ(global.menuArea, "Recolor Shop");
  auto* s = h.world().find<obj_shop_recolors>();
  global.feathers = 100000;
  s->choose_tab(2);
  tap_slot(0);
  EXPECT_EQ(global.menuArea, "Recolor Buy");
  scp_btn_menu_actions();
  h.frames(1);
  EXPECT_EQ(global.menuArea, "Recolor Shop");
  EXPECT_EQ(global.menuTier, 2);
  scp_btn_menu_actions();
  h.frames(1);
  EXPECT_FALSE(h.world().exists<obj_shop_recolors>());
  EXPECT_FALSE(h.world().exists<obj_sets_btn>());
  EXPECT_EQ(global.menuArea, "NPC Zoey");
  EXPECT_EQ(feathers_shown, std::vector<int>{0});
}

TEST_F(Stores, TheSeedMenusShortcutOpensTheSeedShopInItsPlace) {
  open("rm_seed_shop");
  h.world().destroy_all<obj_shop_misc>();
  global.menuArea = "Main Seed Menu";
  global.menuTier = 1;
  auto* b = scp_create_screen("obj_btn_seed_vorav", 500, 900, -3000);
  ASSERT_NE(b, nullptr);
  h.frames(1);
  h.tap(500, 900);
  h.frames(1);
  EXPECT_TRUE(h.world().exists<obj_shop_misc>());
  EXPECT_EQ(global.menuArea, "Seed Shortcut");
  EXPECT_EQ(global.menuTier, 1);
}

TEST_F(Stores, OutsideADevelopmentRunTheRoomsShowThePlayersOwnProgress) {
  scp_itemdb_toys();
  global.itemToys.set(7, TOY_OWNED, 1);
  scp_data_save("toyData");
  scp_itemdb_toys();
  install_stores();
  register_store_rooms(h.world());
  h.world().start_room("rm_recolor_store");
  h.frames(2);
  EXPECT_EQ(global.itemToys.num(7, TOY_OWNED), 1);
  EXPECT_EQ(global.itemToys.num(168, TOY_OWNED), 0);  // no demonstration extras
}

}  // namespace
