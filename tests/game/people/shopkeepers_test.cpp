// The shopkeepers: the picker, each one's fade in and ways back, the shortcuts
// other screens place, the talk and its cool-down, the profile card and the
// gift list with its purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/world.h"
#include "game/frame/back.h"
#include "game/frame/fade.h"
#include "game/frame/main_menu.h"
#include "game/frame/menu_button.h"
#include "game/frame/prompt.h"
#include "game/frame/screen_stand_ins.h"
#include "game/globals.h"
#include "game/npcs/npc_tables.h"
#include "game/people/shopkeepers.h"
#include "game/saves/sections.h"
#include "game/shop/stores.h"
#include "support/harness.h"

using namespace game;

namespace {

// Every test, and each pass of the looped cases, builds its own one of these, so no keeper screen,
// fade or prompt carries over from one case to the next. It starts in the desktop garden room,
// unpaused and with the tutorial off, because shortcuts do not act during the tutorial.
struct Garden {
  test::Harness h{true};
  Garden() {
    h.world().start_room("rm_birds_desktop");
    test::quiet_garden_room();
    scp_close_prompts();  // the new game's "Tutorial Start"
    global.gameIsPaused = 0;
    global.tutorialOn = 0;
    global.tutorialStage = -1;
    scp_npc_data();
    scp_npc_data_user();
    install_shopkeepers();
    // Stand-ins for the screens the shortcuts come from, so their fades have something to open.
    for (const char* type : {"obj_photos", "obj_birds", "obj_shop", "obj_inv"}) {
      const std::string t = type;
      // The lambda holds its own copy of the name, because it is called later, when a fade opens
      // the screen and this loop is long over.
      scp_register_screen(t, [t](double x, double y, int d) -> eng::Instance* { return &test::make_named(t, x, y, d); });
    }
  }
  // A failed ASSERT in here returns from this helper only and the calling test runs on, so callers
  // must still check that the picker or its shortcuts exist.
  void open_picker() {
    global.menuArea = "Main Menu";
    global.menuTier = 1;
    scp_open_main_menu();
    ASSERT_TRUE(h.tap("obj_btn_npc"));
  }
  // Gives null when no shortcut has that number. The world owns the instance, so the pointer is
  // good only until the screen under it closes.
  obj_npc_shortcut* shortcut(int npc) {
    obj_npc_shortcut* s = nullptr;
    h.world().for_each<obj_npc_shortcut>([&](obj_npc_shortcut& b) {
      if (b.npc == npc) s = &b;
    });
    return s;
  }
  // Without a fade this gives an empty string, so a comparison fails with a readable message
  // instead of reading through null.
  std::string fade_id() {
    const obj_fade_transition* f = h.world().find<obj_fade_transition>();
    return f ? f->switchRoom : "";
  }
  bool exists(const std::string& type) { return !h.world().by_type_name(type).empty(); }
};

}  // namespace

TEST(Shopkeepers, ThePickerOpensEachScreenAndItsBackStepReturnsThere) {
  // Keeper numbers start at 1, and the last one is kNpcCount itself.
  for (int npc = 1; npc <= kNpcCount; ++npc) {
    Garden g;
    g.open_picker();
    ASSERT_TRUE(g.h.world().exists<obj_npc_menu>());
    EXPECT_EQ(global.menuArea, "NPC Menu");
    EXPECT_EQ(global.menuTier, 2);
    EXPECT_EQ(g.h.world().count<obj_npc_shortcut>(), kNpcCount);
    obj_npc_shortcut* s = g.shortcut(npc);
    ASSERT_NE(s, nullptr);
    // Portraits in the picker are tapped 80 above their y; shortcuts placed on other screens are
    // tapped at their y.
    g.h.tap(s->x, s->y - 80);
    const std::string name = npc_name(npc);
    EXPECT_EQ(g.fade_id(), "NPC " + name);
    // An origin of 1 records that the picker was the way in, and the back step will lead there. It
    // is already set at the tap, before the fade has swapped the screens.
    EXPECT_EQ(global.npcMenuOrigin, 1);
    // Twelve frames take the fade past its swap: the picker and all its shortcuts are gone and the
    // keeper's screen stands in their place.
    g.h.frames(12);
    EXPECT_FALSE(g.h.world().exists<obj_npc_menu>()) << name;
    EXPECT_EQ(g.h.world().count<obj_npc_shortcut>(), 0);
    EXPECT_TRUE(g.exists(npc_screen_type(npc))) << name;
    EXPECT_EQ(global.menuArea, "NPC " + name);
    EXPECT_EQ(global.menuTier, 3);
    // Gives the new screen time to finish coming in before its close button is tapped.
    g.h.frames(15);
    // Back goes to the picker and resets the origin.
    ASSERT_TRUE(g.h.tap("obj_btn_close"));
    EXPECT_EQ(g.fade_id(), "NPC Menu From " + name);
    EXPECT_EQ(global.npcMenuOrigin, 0);
    g.h.frames(12);
    EXPECT_FALSE(g.exists(npc_screen_type(npc))) << name;
    EXPECT_TRUE(g.h.world().exists<obj_npc_menu>()) << name;
    EXPECT_EQ(global.menuArea, "NPC Menu");
    EXPECT_EQ(global.menuTier, 2);
  }
}

// From its usual place each screen goes back there (Violet, placed nowhere else, always to the
// picker; Josie's way back to the photo menu is the photo menu's own).
TEST(Shopkeepers, FromTheirUsualPlaceTheyGoBackThere) {
  struct Case {
    int npc;
    const char* from;      // the screen the shortcut stands on
    const char* area;      // its menu area
    const char* back_fade;
    const char* reopened;  // what the way back opens
    const char* area_after;
  };
  const Case cases[] = {
      {2, "obj_birds", "Main Bird Menu", "Birds From Vorav", "obj_birds", "NPC Vorav"},
      {3, "obj_shop", "Main Shop Menu", "Inv From Zoey", "obj_shop", "NPC Zoey"},
      {5, "", "Nest", "Nest From NPC Ima", "", "Nest"},
      {6, "", "Main Menu", "NPC Menu From Violet", "obj_npc_menu", "NPC Menu"},
  };
  for (const Case& c : cases) {
    Garden g;
    global.menuArea = c.area;
    global.menuTier = 2;
    if (c.from[0] != '\0') scp_create_screen(c.from, global.ww / 2, global.hh / 2, -1000);
    // Indexed by keeper number, so the unused slots 0, 1 and 4 must stay as empty fillers. Number
    // 5 gives "obj_nest_btn_ima".
    const std::string types[] = {"", "", "obj_birds_btn_vorav", "obj_inv_btn_zoey", "",
                                 "obj_nest_btn_ima", "obj_npc_btn_violet"};
    eng::Instance* s = scp_create_screen(types[c.npc], 300, 900, -1200);
    ASSERT_NE(s, nullptr) << c.npc;
    g.h.tap(s->x, s->y);
    EXPECT_EQ(g.fade_id(), "NPC " + npc_name(c.npc)) << c.npc;
    // Still 0 because the way in was not the picker; this is what separates "Birds From Vorav"
    // from "NPC Menu From Vorav" on the way back.
    EXPECT_EQ(global.npcMenuOrigin, 0);
    g.h.frames(12);
    if (c.from[0] != '\0') { EXPECT_FALSE(g.exists(c.from)) << c.npc; }
    ASSERT_TRUE(g.exists(npc_screen_type(c.npc))) << c.npc;
    g.h.frames(15);
    // Calls the back step directly, so no button has to be found and tapped.
    scp_btn_menu_actions();
    EXPECT_EQ(g.fade_id(), c.back_fade) << c.npc;
    g.h.frames(12);
    EXPECT_FALSE(g.exists(npc_screen_type(c.npc))) << c.npc;
    if (c.reopened[0] != '\0') { EXPECT_TRUE(g.exists(c.reopened)) << c.npc; }
    EXPECT_EQ(global.menuArea, c.area_after) << c.npc;
    EXPECT_EQ(global.npcMenuOrigin, 0);
  }
}

TEST(Shopkeepers, DomFromTheInventoryGoesBackToIt) {
  Garden g;
  global.menuArea = "Main Inv Menu";
  global.npcMenuOrigin = 0;
  // Made directly, without a shortcut or fade, so the area and origin set above stand in for what
  // the inventory would leave. The area changes on creation, before any frame runs.
  g.h.world().create<obj_npc_dom>(global.ww / 2, global.hh, kNpcScreenDepth);
  EXPECT_EQ(global.menuArea, "NPC Dom");
  scp_btn_menu_actions();
  EXPECT_EQ(g.fade_id(), "Inv From Dom");
  g.h.frames(12);
  EXPECT_FALSE(g.h.world().exists<obj_npc_dom>());
  EXPECT_TRUE(g.exists("obj_inv"));
  EXPECT_EQ(global.menuTier, 2);
}

// Outside the picker a shortcut waits for its screen to be at rest; in the tutorial none acts.
TEST(Shopkeepers, ShortcutsActOnlyWhereTheyMay) {
  struct Case {
    const char* type;
    const char* area;
    int tier, tutorial;
    bool acts;
  };
  // Both of Ima's rows have tier 2, so it is the area name that stops the second one. Violet's is
  // the one row with the tutorial on.
  const Case cases[] = {
      {"obj_birds_btn_vorav", "Main Bird Menu", 2, 0, true}, {"obj_birds_btn_vorav", "Bird Profile", 3, 0, false},
      {"obj_inv_btn_zoey", "Main Shop Menu", 2, 0, true},    {"obj_inv_btn_zoey", "Shop Buy", 3, 0, false},
      {"obj_nest_btn_ima", "Nest", 2, 0, true},              {"obj_nest_btn_ima", "Nest Food Select", 2, 0, false},
      {"obj_npc_btn_violet", "Main Menu", 1, 1, false},
  };
  for (const Case& c : cases) {
    Garden g;
    global.menuArea = c.area;
    global.menuTier = c.tier;
    global.tutorialOn = c.tutorial;
    eng::Instance* s = scp_create_screen(c.type, 300, 900, -1200);
    g.h.tap(s->x, s->y);
    // A shortcut that acts starts its fade at the tap, so the fade's presence is the whole test
    // and no further frames are needed.
    EXPECT_EQ(g.h.world().exists<obj_fade_transition>(), c.acts) << c.type << " in " << c.area;
  }
}

TEST(Shopkeepers, TalkRaisesFriendshipThreeTimesADay) {
  Garden g;
  g.h.world().create<obj_npc_zoey>(global.ww / 2, global.hh, kNpcScreenDepth);
  // The points run 10, 20, 30, 30: the fourth talk still returns a line but pays nothing.
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FALSE(scp_npc_talk(3).empty());
    EXPECT_DOUBLE_EQ(global.npc_user.num(3, NPC_USER_POINTS), 10.0 * std::min(k, 3)) << k;
  }
  // With the live value wiped first, the 30 below can come only from the save.
  global.npc_user.set(3, NPC_USER_POINTS, 0);
  scp_data_load("npc");
  EXPECT_DOUBLE_EQ(global.npc_user.num(3, NPC_USER_POINTS), 30);  // saved
  // A full day of 1440 minutes ends the cool-down, so the next talk pays 10 again. Keeper 1 stays
  // at 0, showing that only the row talked to is raised.
  g.h.clock_minutes(1440);
  scp_npc_talk(3);
  EXPECT_DOUBLE_EQ(global.npc_user.num(3, NPC_USER_POINTS), 40);
  EXPECT_DOUBLE_EQ(global.npc_user.num(1, NPC_USER_POINTS), 0);
}

TEST(Shopkeepers, TheProfileAndTheGiftListStepBackToHerScreen) {
  Garden g;
  g.h.world().create<obj_npc_ima>(global.ww / 2, global.hh, kNpcScreenDepth);
  g.h.frames(15);
  // Both options run on the same screen, so the second pass works only if the first stepped back
  // properly.
  for (const char* option : {"profile", "gift"}) {
    obj_npc_option* b = nullptr;
    g.h.world().for_each<obj_npc_option>([&](obj_npc_option& o) {
      if (o.action == option) b = &o;
    });
    ASSERT_NE(b, nullptr) << option;
    g.h.tap(b->x, b->y);
    // The option is a plain char pointer; wrapping it in a string compares the text and not the
    // addresses.
    const std::string open = std::string(option) == "profile" ? "obj_npc_profile" : "obj_npc_gift_select";
    EXPECT_TRUE(g.exists(open)) << option;
    EXPECT_EQ(global.menuArea, std::string(option) == "profile" ? "NPC Profile Ima" : "NPC Gift Ima");
    // This step closes the card or list at once, with no fade, so the checks follow without
    // running frames.
    scp_btn_menu_actions();
    EXPECT_FALSE(g.exists(open)) << option;
    EXPECT_TRUE(g.h.world().exists<obj_npc_ima>());
    EXPECT_EQ(global.menuArea, "NPC Ima");
    g.h.frames(8);
  }
}

// Points add up across the three passes: gift 7 with 10 feathers is refused and leaves 0, with 100
// feathers it pays 100 as a favourite, then gift 1, not one of hers, adds 25 for 125.
TEST(Shopkeepers, AGiftPaidRaisesFriendshipAndStepsBackAShortWalletKeepsThePrompt) {
  Garden g;
  g.h.world().create<obj_btn_menu>(1800, 80, -10);
  g.h.world().create<obj_npc_vorav>(global.ww / 2, global.hh, kNpcScreenDepth);
  global.menuArea = "NPC Gift Vorav";
  g.h.world().create<obj_npc_gift_select>(global.ww / 2, global.hh / 2, kNpcScreenDepth - 20);
  // Gift 7 is Vorav's first favourite food; gift 1 is Josie's.
  for (const auto& [gift, feathers, paid, points] :
       {std::tuple{7, 10.0, false, 0.0}, std::tuple{7, 100.0, true, 100.0}, std::tuple{1, 100.0, true, 125.0}}) {
    global.menuArea = "NPC Gift Vorav";
    // A paid gift closes the list, so it has to be made again; after the refused one it is still
    // open.
    if (!g.h.world().exists<obj_npc_gift_select>())
      g.h.world().create<obj_npc_gift_select>(global.ww / 2, global.hh / 2, kNpcScreenDepth - 20);
    // These two globals take the place of picking a gift from the list, and must be set before the
    // prompt is answered.
    global.itemNPCGiftTempID = gift;
    global.itemNPCSelect = "Vorav";
    global.feathers = feathers;
    global.gameIsPaused = 0;
    scp_basic_prompt("NPC Gift Food");
    g.h.frames(12);
    ASSERT_TRUE(g.h.tap("obj_basic_prompt_yes"));
    EXPECT_EQ(g.h.world().exists<obj_basic_prompt>(), !paid) << gift;
    EXPECT_EQ(g.h.world().exists<obj_npc_gift_select>(), !paid) << gift;
    EXPECT_DOUBLE_EQ(global.feathers, paid ? feathers - npc_gift_price(gift) : feathers) << gift;
    EXPECT_DOUBLE_EQ(global.npc_user.num(2, NPC_USER_POINTS), points) << gift;
    if (paid) { EXPECT_EQ(global.menuArea, "NPC Vorav"); }
    // The refused purchase leaves its prompt open; without this the next pass could tap the old
    // one's yes button.
    g.h.world().destroy_all<obj_basic_prompt>();
    g.h.frames(8);
  }
  // Buying gift 7 marks her first favourite as found. Gift 1 marks nothing, so the next column
  // stays 0.
  EXPECT_EQ(global.npc_user.num(2, NPC_USER_FOUND_1), 1);
  EXPECT_EQ(global.npc_user.num(2, NPC_USER_FOUND_1 + 1), 0);
}

TEST(Shopkeepers, GiftsAreEveryonesFavouritesAndTheOffersRollOnceADay) {
  Garden g;
  // Gifts are numbered from 1, six to a keeper in keeper order. Gift 20 is (20 - 1) / 6 = 3 with 1
  // left over: keeper 4's second favourite, hence the column after the first. Numbers outside the
  // range give an empty name.
  EXPECT_EQ(npc_gift_name(1), global.npc.str(1, NPC_FAV_FOOD_1));
  EXPECT_EQ(npc_gift_name(36), global.npc.str(6, NPC_FAV_GIFT_2));
  EXPECT_EQ(npc_gift_name(0), "");
  EXPECT_EQ(npc_gift_name(37), "");
  EXPECT_EQ(npc_gift_favourite_column(4, 20), NPC_USER_FOUND_1 + 1);
  // Gift 7 belongs to keeper 2, and 0 means it is no favourite of the keeper asked about.
  EXPECT_EQ(npc_gift_favourite_column(4, 7), 0);
  const eng::Clock& clock = g.h.world().clock();
  // Stamps the last roll as now, so the first call finds no time passed and must leave the 2
  // alone.
  global.npc_item_MINUTE = clock.minute_of_year();
  global.npc_item_YEAR = clock.now().year;
  global.npc_item_NPC1 = 2;
  scp_npc_items_roll();
  EXPECT_DOUBLE_EQ(global.npc_item_NPC1, 2);  // not yet a day
  g.h.clock_minutes(1440);
  scp_npc_items_roll();
  const double ids[4] = {global.npc_item_NPC1, global.npc_item_NPC2, global.npc_item_NPC3, global.npc_item_NPC4};
  for (int a = 0; a < 4; ++a) {
    // The rolled ids are not fixed, so only their range and their being four different gifts can
    // be checked.
    EXPECT_GE(ids[a], 1);
    EXPECT_LE(ids[a], kNpcGiftCount);
    for (int b = a + 1; b < 4; ++b) EXPECT_NE(ids[a], ids[b]);
  }
}

// Vorav's seeds and Zoey's recolors open their store over her screen, which steps aside until it goes.
TEST(Shopkeepers, TheStoresOpenOverHerScreenAndComeBackToIt) {
  struct Case {
    int npc;
    const char* option;
    const char* store;
    const char* area;
  };
  for (const Case c : {Case{2, "seeds", "obj_shop_misc", "Misc Shop"}, Case{3, "recolors", "obj_shop_recolors", "Recolor Shop"}}) {
    Garden g;
    install_stores();
    // The keeper's close button goes away while a store is open, so this menu button is the way
    // back that the test taps.
    g.h.world().create<obj_btn_menu>(1800, 80, -10);
    eng::Instance* screen = scp_create_screen(npc_screen_type(c.npc), 0, 0, kNpcScreenDepth);
    ASSERT_NE(screen, nullptr);
    g.h.frames(15);
    obj_npc_option* b = nullptr;
    g.h.world().for_each<obj_npc_option>([&](obj_npc_option& o) {
      if (o.action == c.option) b = &o;
    });
    ASSERT_NE(b, nullptr) << c.option;
    g.h.tap(b->x, b->y);
    EXPECT_TRUE(g.exists(c.store)) << c.option;
    EXPECT_EQ(global.menuArea, c.area);
    // The area changes at the tap, but the screen is given a frame to notice the store and step
    // aside.
    g.h.frames(1);
    // Hidden, not destroyed: the same instance is shown again later, so the pointer is still good
    // after the store closes.
    EXPECT_FALSE(screen->visible);
    EXPECT_EQ(g.h.world().count<obj_btn_close>(), 0);
    ASSERT_TRUE(g.h.tap("obj_btn_menu"));
    g.h.frames(2);
    EXPECT_FALSE(g.exists(c.store)) << c.option;
    EXPECT_EQ(global.menuArea, "NPC " + npc_name(c.npc));
    EXPECT_TRUE(screen->visible);
    // Exactly one, so coming back neither loses the close button nor adds a second.
    EXPECT_EQ(g.h.world().count<obj_btn_close>(), 1);
  }
}

// The pointer over one small portrait lights that portrait alone, not the
// neighbours whose full-size boxes would reach it.
TEST(Shopkeepers, OnlyThePortraitUnderThePointerLooksPressed) {
  Garden g;
  g.open_picker();
  obj_npc_shortcut* zoey = g.shortcut(3);
  ASSERT_NE(zoey, nullptr);
  // Moves the pointer without pressing, so btnPressed here answers to hovering alone.
  g.h.world().input().mouse_x = zoey->x;
  g.h.world().input().mouse_y = zoey->y - 80;
  g.h.frames(1);
  // Checks every portrait, since a neighbour lit by mistake is the failure this looks for.
  for (int npc = 1; npc <= kNpcCount; ++npc)
    EXPECT_EQ(g.shortcut(npc)->btnPressed, npc == 3 ? 1 : 0) << npc_name(npc);
}
