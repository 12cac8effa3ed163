// The inventory: its lists, pages and arrows on both layouts, what a slot tap
// hands to the garden, the sell screen's sales and the feather exchange.
#include <gtest/gtest.h>

#include <string>

#include "art/art.h"
#include "engine/files.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/prompt.h"
#include "game/globals.h"
#include "game/shop/exchange.h"
#include "game/shop/inventory.h"
#include "game/shop/item_catalogue.h"
#include "game/item_columns.h"
#include "game/shop/sell.h"
#include "support/harness.h"
#include "support/screen_fixture.h"

using namespace game;

namespace {

// Grants a few items in the catalogue tables, opens a screen in an empty room and reads the
// globals that a tap or a call leaves behind. The scp_reset_inv calls copy held items into the inv
// lists, obj_inv shows those lists page by page, and a slot release puts an id in a temp global
// and reaches the garden through a hook recorded here. Sales and trades run through their own
// windows and change the feather balances. Every test starts with no toys, treats or hats held, so
// it must grant what it wants before opening a screen.
class InventoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::open_empty_room(h.world());
    test::load_item_catalogues();
    // Clearing comes after the load, which could otherwise put holdings back. Row 0 is skipped
    // because it is no item, which is also why an empty list has height 1.
    for (int i = 1; i < global.itemToys.height(); ++i) global.itemToys.set(i, TOY_OWNED, 0);
    for (int i = 1; i < global.itemGifts.height(); ++i) global.itemGifts.set(i, TREAT_QUANTITY, 0);
    for (int i = 1; i < global.itemHats.height(); ++i) global.itemHats.set(i, HAT_QUANTITY, 0);
    global.tutorialOn = 0;
    global.tutorialStage = -1;
    install_inventory();  // its tier and back steps
    // Set after install_inventory so that the recorder is the hook left in place. It notes the
    // request and arms no spots.
    inventory_hooks().set_spot_states = [this](const std::string& st, bool right_only) {
      armed = st;
      armedRightOnly = right_only;
    };
  }
  // Area and tier are set before the screen is created, because it reads the area while opening:
  // "None" turns into the garden shortcut area.
  obj_inv& open(const std::string& area = "Main Menu") {
    global.menuArea = area;
    global.menuTier = 2;
    return h.world().create<obj_inv>(global.ww / 2, global.hh / 2, kInvDepth);
  }
  // The right arrow stands for the pair, and a hidden one counts the same as a missing one.
  bool arrows() {
    const auto* a = h.world().find<obj_inv_btn_rarrow>();
    return a && a->visible;
  }
  // Takes a row of the open list, not an item id: with only toy 4 owned, toy 4 is slot(1). Gives
  // null when no slot in the window shows that row.
  obj_inv_item* slot(int row) {
    obj_inv_item* found = nullptr;
    h.world().for_each<obj_inv_item>([&](obj_inv_item& s) {
      if (!found && s.itemNo == row && s.in_window()) found = &s;
    });
    return found;
  }
  // Empty when no alert is up; with several, the last one visited wins.
  std::string alert() {
    std::string text;
    h.world().for_each<obj_alert_message>([&](obj_alert_message& a) { text = a.message; });
    return text;
  }
  test::Harness h;
  std::string armed;
  bool armedRightOnly = false;
};

}  // namespace

TEST_F(InventoryTest, ListsCopyHeldItemsInIdOrderWithTheirIds) {
  scp_reset_inv_toys();
  scp_reset_inv_gifts();
  EXPECT_EQ(global.invToysHeight, 1);
  EXPECT_EQ(global.invGiftsHeight, 1);
  // Granted as 9 then 4, so a list in order of granting would fail the id checks below.
  global.itemToys.set(9, TOY_OWNED, 1);
  global.itemToys.set(4, TOY_OWNED, 1);
  global.itemToys.set(4, TOY_IN_USE, 1);  // a toy in the garden stays listed
  global.itemGifts.set(12, TREAT_QUANTITY, 2);
  global.itemGifts.set(3, TREAT_QUANTITY, 0);
  global.itemGifts.set(3, TREAT_OWNED, 1);  // owned once, none left: not listed
  global.itemHats.set(20, HAT_QUANTITY, 1);
  scp_reset_inv_toys();
  scp_reset_inv_gifts();
  scp_reset_inv_hats();
  EXPECT_EQ(global.invToysHeight, 3);
  EXPECT_EQ(global.invToys.whole(1, TOY_ID), 4);
  EXPECT_EQ(global.invToys.whole(2, TOY_ID), 9);
  // A copied row reaches as far as the TOY_IN_USE column, so its length is that index plus one.
  EXPECT_EQ(global.invToys.length(1), TOY_IN_USE + 1);
  EXPECT_EQ(global.invGiftsHeight, 2);
  EXPECT_EQ(global.invGifts.whole(1, TREAT_ID), 12);
  EXPECT_EQ(global.invHats.whole(1, HAT_ID), 20);
  // A shrinking list keeps no row of the longer one.
  global.itemToys.set(9, TOY_OWNED, 0);
  scp_reset_inv_toys();
  EXPECT_EQ(global.invToysHeight, 2);
  // The grid itself must shrink along with the separate height counter.
  EXPECT_EQ(global.invToys.height(), 2);
  // The Misc tab lists the seeds and the whistle, also at 0.
  global.itemMisc.set(MISC_WHISTLE, MISC_QUANTITY, 0);
  scp_reset_inv_misc();
  EXPECT_EQ(global.invMisc.whole(global.invMiscHeight - 1, MISC_ID), MISC_WHISTLE);
}

TEST_F(InventoryTest, PagesArrowsAndLabelOnPhonesAndDesktop) {
  // A phone page holds 4 items and a desktop page 8, so the fifth and the ninth item each open a
  // second page. Phones show the label only together with the arrows, desktops as soon as there is
  // one item, and an empty list has 0 pages and no label.
  const struct {
    int desktop, items, pages;
    bool arrows, label;
  } cases[] = {
      {0, 4, 1, false, false}, {0, 5, 2, true, true},  {1, 8, 1, false, true},
      {1, 9, 2, true, true},   {0, 0, 0, false, false}, {1, 0, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.desktop) + " " + std::to_string(c.items));
    global.desktopMode = c.desktop;
    for (int i = 1; i < global.itemToys.height(); ++i) global.itemToys.set(i, TOY_OWNED, i <= c.items ? 1 : 0);
    open();
    // itemHeight holds the number of pages here, not of items.
    EXPECT_EQ(global.itemHeight, c.pages);
    EXPECT_EQ(arrows(), c.arrows);
    // The label exists only once a frame has been drawn.
    h.frames(1);
    EXPECT_EQ(h.drew("1 / " + std::to_string(c.pages)), c.label);
    if (c.items == 0) {
      EXPECT_EQ(slot(1), nullptr);
    }
    h.world().destroy_all<obj_inv>();
    h.frames(6);
  }
}

TEST_F(InventoryTest, PageTurnsWrapBothWays) {
  global.desktopMode = 0;
  for (int i = 1; i <= 9; ++i) global.itemToys.set(i, TOY_OWNED, 1);
  open();
  // Nine toys at four a page make 3 pages, so stepping back from page 1 lands on 3 and stepping on
  // from 3 lands on 1.
  ASSERT_EQ(global.itemHeight, 3);
  scp_inv_prev_page();
  EXPECT_EQ(global.page, 3);
  scp_inv_next_page();
  EXPECT_EQ(global.page, 1);
}

TEST_F(InventoryTest, ASlotTapHandsTheItemToTheGarden) {
  global.desktopMode = 1;
  global.itemToys.set(4, TOY_OWNED, 1);
  global.itemGifts.set(7, TREAT_QUANTITY, 2);
  // A toy: only the right half waits while the garden is not expanded.
  global.gardenExpand = 0;
  open("None");
  EXPECT_EQ(global.menuArea, "Main Inv Menu Garden Shortcut");
  ASSERT_NE(slot(1), nullptr);
  h.frames(6);
  slot(1)->on_left_release();
  EXPECT_EQ(global.tempToyID, 4);
  EXPECT_EQ(armed, "ItemPlace");
  EXPECT_TRUE(armedRightOnly);
  EXPECT_FALSE(h.world().exists<obj_inv>());
  EXPECT_EQ(global.menuTier, 0);
  EXPECT_EQ(global.menuArea, "Main Inv Menu Garden Shortcut");
  // A toy in use is not handed over and the screen stays.
  h.frames(6);
  global.itemToys.set(4, TOY_IN_USE, 1);
  // Cleared so that the state left by the first tap cannot pass for a new one.
  armed.clear();
  open();
  h.frames(6);
  slot(1)->on_left_release();
  EXPECT_EQ(armed, "");
  EXPECT_TRUE(h.world().exists<obj_inv>());
  // A treat arms every spot, expanded or not.
  scp_inv_show_tab(1);
  // After the tab change, row 1 is a row of the treats list, so the same call now reaches treat 7.
  slot(1)->on_left_release();
  EXPECT_EQ(global.tempGiftID, 7);
  EXPECT_EQ(armed, "GiftPlace");
  EXPECT_FALSE(armedRightOnly);
}

TEST_F(InventoryTest, ATutorialStageMovesOnlyForTheItemItAskedFor) {
  global.desktopMode = 1;
  global.itemGifts.set(7, TREAT_QUANTITY, 1);
  global.itemGifts.set(8, TREAT_QUANTITY, 1);
  global.tutorialOn = 1;
  // Stage 26 asks for treat 8 and the other stages for nothing. Row 1 is treat 7 and leaves the
  // stage at 26; row 2 is treat 8 and moves it to 27.
  inventory_tutorial().wanted_item = [](int stage) { return stage == 26 ? 8 : 0; };
  for (const auto& [row, stage] : {std::pair{1, 26}, std::pair{2, 27}}) {
    global.tutorialStage = 26;
    open();
    scp_inv_show_tab(1);
    h.frames(6);
    ASSERT_NE(slot(row), nullptr);
    slot(row)->on_left_release();
    EXPECT_EQ(global.tutorialStage, stage) << row;
    h.world().destroy_all<obj_inv>();
    h.frames(6);
  }
}

TEST_F(InventoryTest, GardenButtonsOpenTheTreatsTabWithoutASellButton) {
  global.desktopMode = 0;
  // Five treats are one more than a phone page holds, which gives the two pages and the arrows
  // checked below.
  for (int t = 1; t <= 5; ++t) global.itemGifts.set(t, TREAT_QUANTITY, 1);
  global.menuArea = "None";
  scp_inv_open_from_garden(1);
  EXPECT_EQ(inv_open_tab(), 1);
  EXPECT_EQ(global.itemHeight, 2);
  EXPECT_TRUE(arrows());
  EXPECT_TRUE(h.world().exists<obj_inv_btn_autoset_toys>());
  EXPECT_FALSE(h.world().exists<obj_inv_btn_resell>());
  // The tab itself swaps the extra buttons.
  h.frames(6);
  h.world().find<obj_inv_btn_hats>()->on_left_release();
  EXPECT_TRUE(h.world().exists<obj_inv_btn_resell>());
  EXPECT_FALSE(h.world().exists<obj_inv_btn_autoset_toys>());
}

TEST_F(InventoryTest, SalesPayWholeFeathersUnitByUnitAndRefuseAtTheCap) {
  global.itemGifts.set(7, TREAT_QUANTITY, 3);
  global.itemGifts.set(7, TREAT_OWNED, 1);
  // The fraction is dropped at each sale, not from the total: three sales pay 12 each and end at
  // 136, where 3 * 12.6 = 37.8 would have given 137.
  global.itemGifts.set(7, TREAT_SELL_PRICE, 12.6);
  global.itemHats.set(5, HAT_QUANTITY, 1);
  global.itemHats.set(5, HAT_SELL_PRICE, 30);
  global.feathers = 100;
  global.menuArea = "Sell Shortcut";
  h.world().create<obj_sell>(0, 0, -1000);
  // One row per item, not per unit: three treats and one hat make two rows.
  ASSERT_EQ(h.world().count<obj_sell_item>(), 2);
  // Three units: three sales, each with its own dialog.
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    // Looked up anew each turn, since a sale can remove the row.
    obj_sell_item* row = h.world().find<obj_sell_item>();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->offer.sellSection, "Gifts");
    scp_sell_confirm(row->offer);
    EXPECT_EQ(global.menuArea, "Sell Confirm Shortcut");
    h.world().find<obj_sell_confirm_yes>()->on_left_release();
    EXPECT_EQ(global.itemGifts.num(7, TREAT_QUANTITY), 3 - n);
    EXPECT_EQ(global.feathers, 100 + 12 * n);
    EXPECT_EQ(global.menuArea, "Sell Shortcut");
  }
  // The last unit took the row away; the owned flag stays.
  EXPECT_EQ(h.world().count<obj_sell_item>(), 1);
  EXPECT_EQ(global.itemGifts.num(7, TREAT_OWNED), 1);
  // A dialog built before the count fell sells nothing more.
  SellOffer stale;
  // Only the section and id are filled in. The count in the catalogue is now 0, and that decides
  // the refusal, not the offer.
  stale.sellSection = "Gifts";
  stale.id = 7;
  EXPECT_FALSE(scp_sell_one(stale));
  EXPECT_EQ(global.feathers, 136);
  // At the cap the hat is kept and nothing is paid.
  global.feathers = global.maxFeathers - 10;
  SellOffer hat = h.world().find<obj_sell_item>()->offer;
  EXPECT_FALSE(scp_sell_one(hat));
  EXPECT_EQ(global.itemHats.num(5, HAT_QUANTITY), 1);
  EXPECT_EQ(global.feathers, global.maxFeathers - 10);
  EXPECT_EQ(alert(), "You have too many feathers to sell this right now.");
}

TEST_F(InventoryTest, ExchangeBalances) {
  // A trade happens completely or not at all. 999900 + 250 would pass the cap of 999999, so the 10
  // shiny feathers are not spent either, and 999995 + 10 fails the same way for shiny.
  const struct {
    const char* name;
    bool to_shiny;
    double normal, shiny;
    bool ok;
    double normal_after, shiny_after;
  } cases[] = {
      {"exactly 10 shiny", false, 0, 10, true, 250, 0},
      {"9 shiny", false, 0, 9, false, 0, 9},
      {"exactly 750", true, 750, 0, true, 0, 10},
      {"749", true, 749, 5, false, 749, 5},
      {"normal cap", false, 999900, 10, false, 999900, 10},
      {"shiny cap", true, 1000, 999995, false, 1000, 999995},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    h.world().destroy_all<obj_alert_message>();
    global.buttonsPause = 0;
    global.feathers = c.normal;
    global.sfeathers = c.shiny;
    // The arguments are the direction, the price and the gain: 750 normal buy 10 shiny, while 10
    // shiny buy only 250 normal.
    const bool ok = c.to_shiny ? scp_exchange_trade(true, 750, 10) : scp_exchange_trade(false, 10, 250);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(global.feathers, c.normal_after);
    EXPECT_EQ(global.sfeathers, c.shiny_after);
    // Removes everything the trade put in the room, so the next row starts empty.
    h.world().destroy_all<eng::Instance>();
  }
}

TEST_F(InventoryTest, ATradeClosesThePromptAndTheWindow) {
  global.menuTier = 2;
  global.sfeathers = 10;
  auto& w = h.world().create<obj_shop_fexchange>(global.ww / 2, global.hh / 2, -1100);
  EXPECT_EQ(global.menuArea, "Feather Exchange");
  h.world().find<obj_shop_fexchange_btn_normal>()->on_left_release();
  EXPECT_EQ(global.menuArea, "Feather Exchange Prompt");
  ASSERT_TRUE(h.world().exists<obj_basic_prompt>());
  // User event 1 on the window carries out the trade picked by the button: the 10 shiny feathers
  // add 250 to the starting 200.
  w.on_user(1);
  EXPECT_FALSE(h.world().exists<obj_basic_prompt>());
  EXPECT_FALSE(h.world().exists<obj_shop_fexchange>());
  EXPECT_EQ(global.menuArea, "Main Shop Menu");
  EXPECT_EQ(global.menuTier, 2);
  EXPECT_EQ(global.feathers, 200 + 250);
}

// The four tabs stand apart, left to right, and inside the screen on both layouts.
TEST_F(InventoryTest, TabsStandApartInsideTheScreen) {
  const eng::SpriteInfo* tab = eng::sprites().info("spr_shop_tab");
  ASSERT_NE(tab, nullptr);
  for (auto [desktop, width] : {std::pair{1, 1920.0}, std::pair{0, 640.0}}) {
    SCOPED_TRACE(desktop);
    global.desktopMode = desktop;
    // The width must be set before opening, since the screen is placed from global.ww.
    global.ww = width;
    open();
    const obj_tab_btn* tabs[] = {h.world().find<obj_inv_btn_toys>(), h.world().find<obj_inv_btn_gifts>(),
                                 h.world().find<obj_inv_btn_hats>(), h.world().find<obj_inv_btn_misc>()};
    for (int i = 0; i < 4; ++i) {
      ASSERT_NE(tabs[i], nullptr) << i;
      // The sprite width is unscaled, so each tab's own scale is applied before its edges are
      // measured from x.
      const double half = tab->width * tabs[i]->image_xscale / 2;
      EXPECT_GE(tabs[i]->x - half, 0) << i;
      EXPECT_LE(tabs[i]->x + half, width) << i;
      if (i > 0) {
        const double prev_half = tab->width * tabs[i - 1]->image_xscale / 2;
        // Strictly less, so neighbours that merely touch fail as well.
        EXPECT_LT(tabs[i - 1]->x + prev_half, tabs[i]->x - half) << i;
      }
    }
    h.world().destroy_all<obj_inv>();
    h.frames(1);
  }
}
