// The garden styles menu: its pages, purchases and uses, the expansion, the
// desktop border with its switch and picker, and the fades that open and
// close the menu.
#include <gtest/gtest.h>

#include "engine/protected_file.h"
#include "engine/world.h"
#include "game/frame/fade.h"
#include "game/frame/main_menu.h"
#include "game/frame/prompt.h"
#include "game/garden/border.h"
#include "game/garden/food.h"
#include "game/garden/garden_styles.h"
#include "game/garden/spot.h"
#include "game/garden/stage.h"
#include "game/garden/styles_menu.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/talk/egg_talk.h"
#include "support/harness.h"

using namespace game;

namespace {

// Opens the styles menu over a garden stage and works it through its own objects and functions:
// paging, buying, using, expanding, and choosing the desktop border. setup() prepares the globals,
// table and stage for one screen kind and has to run before open_menu(). Results are checked in
// three places, namely the globals, the objects in the room and the protected files, because a
// purchase or switch has to reach all of them. The last test goes in and out of the menu by fade.
class StylesMenuTest : public ::testing::Test {
 protected:
  // Can run several times in one test: each call fills the styles table afresh and points stage at
  // a new object. It leaves global.gardenID and the balances alone, so tests that change those set
  // them themselves.
  void setup(bool desktop) {
    global.desktopMode = desktop ? 1 : 0;
    global.ww = desktop ? 1920 : 640;
    global.hh = desktop ? 1080 : 1136;
    global.garToysOffsetX = desktop ? 960 : 0;
    global.tutorialOn = 0;
    global.gameIsPaused = 0;
    scp_gardendb();
    global.gardenAreaHeight = global.gardenArea.height();
    install_garden_styles_menu();
    install_border();
    stage = &h.world().create<obj_bgarea>(desktop ? 1600 : 640, global.hh, 900);
  }
  // The menu sits at tier 2, which is set before the object is created; one frame then lets it
  // build its slots and buttons.
  obj_garden& open_menu() {
    global.menuTier = 2;
    auto& m = h.world().create<obj_garden>(global.ww / 2, global.hh / 2, kGardenMenuDepth);
    h.frames(1);
    return m;
  }
  // The slot at rest (home x) showing style `id`, or null.
  obj_garden_item* slot_of(int id) {
    // Phones keep slots for neighbouring pages beside the screen, so a style number alone is not
    // enough. The slot must also lie within 420 of the screen's middle.
    obj_garden_item* found = nullptr;
    h.world().for_each<obj_garden_item>([&](obj_garden_item& s) {
      if (s.itemNo == id && std::abs(s.x - global.ww / 2) <= 420) found = &s;
    });
    return found;
  }
  // A failed read marks the test as failed and hands back an empty map, so the caller's checks
  // still run.
  eng::Map read(const char* file) {
    eng::Map m;
    EXPECT_EQ(eng::read_protected_map(file, m), eng::ReadResult::Ok) << file;
    return m;
  }
  test::Harness h;
  obj_bgarea* stage = nullptr;
};

TEST_F(StylesMenuTest, PagesArrowsAndCounterFollowTheListLength) {
  struct Case {
    bool desktop;
    int listed;   // styles kept in the table
    int pages;
    bool arrows, counter;
  };
  // A phone page holds 4 styles and a desktop page 8, so 12 styles make 3 pages or 2. Arrows and
  // counter do not follow the page count: 4 styles show the counter without arrows, 3 show
  // neither, and 5 on desktop show both with a single page.
  const Case cases[] = {
      {false, 12, 3, true, true}, {true, 12, 2, true, true}, {false, 4, 1, false, true},
      {false, 3, 1, false, false}, {true, 5, 1, true, true},  {false, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.desktop ? "desktop " : "phone ") + std::to_string(c.listed));
    setup(c.desktop);
    eng::Table kept;
    // Row 0 holds no style, so keeping n styles means copying n + 1 rows, which is also the height
    // expected below.
    for (int r = 0; r <= c.listed; ++r)
      for (int col = 0; col < GARDEN_COLUMNS; ++col) kept.set(r, col, global.gardenArea.get(r, col));
    global.gardenArea = kept;
    global.gardenAreaHeight = kept.height();
    auto& m = open_menu();
    EXPECT_EQ(global.invGardenHeight, c.listed + 1);
    EXPECT_EQ(global.itemHeight, c.pages);
    EXPECT_EQ(global.page, 1);
    EXPECT_EQ(m.drawPageNumber == 1, c.counter);
    // The arrow exists even when it is not needed and is merely hidden, so the test looks at
    // visible and not at existence.
    auto* l = h.world().find<obj_garden_btn_larrow>();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->visible, c.arrows);
    // The number of slots is fixed by the screen kind and not by the list: three sets of 4 on
    // phones, one page of 8 on desktop. Even an empty list has them.
    EXPECT_EQ(h.world().count<obj_garden_item>(), c.desktop ? 8 : 12);
    EXPECT_EQ(global.menuArea, "Main Customize Menu");
    // Phones carry the expansion and shiny-shop buttons, desktop the border switch.
    EXPECT_EQ(h.world().exists<obj_garden_btn_expand>(), !c.desktop);
    EXPECT_EQ(h.world().exists<obj_btn_garden_buy_feathers>(), !c.desktop);
    EXPECT_EQ(h.world().exists<obj_border_toggle>(), c.desktop);
    // Destroying the menu object has to take its slots and the border switch with it, or they
    // would stay in the room.
    h.world().destroy_all<obj_garden>();
    h.frames(1);
    EXPECT_EQ(h.world().count<obj_garden_item>(), 0);
    EXPECT_FALSE(h.world().exists<obj_border_toggle>());
  }
}

TEST_F(StylesMenuTest, EntriesPerPlaceWrapAndTheDesktopSecondPageHasAnEmptyBottomRow) {
  setup(true);
  open_menu();
  // Desktop page 2: 9 to 12 on top, nothing below.
  for (int place = 0; place < 8; ++place) EXPECT_EQ(garden_entry_at(2, place), place < 4 ? 9 + place : 0) << place;
  scp_garden_next_page();
  EXPECT_EQ(global.page, 2);
  int shown = 0;
  // Slots without a style carry itemNo 0, so this counts the filled ones: 9 to 12 on the second
  // page.
  h.world().for_each<obj_garden_item>([&](obj_garden_item& s) { shown += s.itemNo != 0; });
  EXPECT_EQ(shown, 4);
  scp_garden_next_page();
  EXPECT_EQ(global.page, 1);
  scp_garden_prev_page();
  EXPECT_EQ(global.page, 2);
  h.world().destroy_all<obj_garden>();
  h.frames(1);

  // Phones: page p holds 4p-3 .. 4p; previous of page 1 is the last page.
  setup(false);
  open_menu();
  EXPECT_EQ(garden_entry_at(3, 0), 9);
  EXPECT_EQ(garden_entry_at(3, 3), 12);
  scp_garden_prev_page();
  EXPECT_EQ(global.page, 3);
  // Finding style 12 at rest shows that the slots were refilled or moved, not just that the page
  // number changed.
  EXPECT_NE(slot_of(12), nullptr);
}

TEST_F(StylesMenuTest, PhoneSwipeTurnsPastTwentyAndSnapsBackWithin) {
  struct Case {
    double drag;
    int page;
  };
  // Dragging left goes forward, from 1 to 2. Dragging right from page 1 wraps to the last page, 3.
  // Exactly 20 still snaps back, so the limit itself does not turn the page.
  const Case cases[] = {{-21, 2}, {-20, 1}, {21, 3}, {15, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drag);
    setup(false);
    open_menu();
    h.press(320, 700);
    h.world().queue_input({eng::InputKind::Move, 320 + c.drag, 700});
    h.frames(1);
    h.release(320 + c.drag, 700);
    // Twenty frames let the slide or snap finish, after which a slot must be back at its home x.
    h.frames(20);
    EXPECT_EQ(global.page, c.page);
    obj_garden_item* any = h.world().find<obj_garden_item>();
    ASSERT_NE(any, nullptr);
    EXPECT_DOUBLE_EQ(any->x, any->xstart);
    h.world().destroy_all<obj_garden>();
    h.frames(1);
  }
}

TEST_F(StylesMenuTest, APurchaseChecksOnlyTheStylesOwnCurrency) {
  struct Case {
    int style;  // 4: 40 shiny; 2: 2500 feathers
    double feathers, sfeathers;
    bool bought;
    double feathers_after, sfeathers_after;
  };
  // Refusals have plenty of the other currency and purchases have none of it, so a check against
  // the wrong balance would flip the result. Each style is tried one below its price and exactly
  // at it, where the balance ends at 0.
  const Case cases[] = {
      {4, 999999, 39, false, 999999, 39}, {4, 0, 40, true, 0, 0},
      {2, 2499, 999999, false, 2499, 999999}, {2, 2500, 0, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.style) + (c.bought ? " bought" : " refused"));
    setup(true);
    global.feathers = c.feathers;
    global.sfeathers = c.sfeathers;
    open_menu();
    obj_garden_item* s = slot_of(c.style);
    ASSERT_NE(s, nullptr);
    scp_garden_open_buy(*s);
    h.frames(1);
    EXPECT_EQ(global.menuArea, "Customize Buy");
    EXPECT_EQ(global.menuTier, 3);
    auto* yes = h.world().find<obj_garden_buy_yes>();
    ASSERT_NE(yes, nullptr);
    EXPECT_EQ(scp_garden_buy_yes(*yes), c.bought);
    h.frames(1);
    EXPECT_EQ(global.feathers, c.feathers_after);
    EXPECT_EQ(global.sfeathers, c.sfeathers_after);
    EXPECT_EQ(global.gardenArea.num(c.style, GARDEN_OWNED), c.bought ? 1 : 0);
    // Buying also puts the style in use; a refusal leaves style 1.
    EXPECT_EQ(global.gardenID, c.bought ? c.style : 1);
    // After a purchase an OK button takes over from the choice buttons, while a refusal keeps the
    // No button. The dialog itself stays open in both cases.
    EXPECT_EQ(h.world().exists<obj_garden_buy_accept>(), c.bought);
    EXPECT_EQ(h.world().exists<obj_garden_buy_no>(), !c.bought);
    EXPECT_TRUE(h.world().exists<obj_garden_buy>());
    if (c.bought) {
      // The garden behind already wears the style; the menu shows it owned and in use.
      EXPECT_EQ(stage->backdrop, "spr_garden_bg_" + std::to_string(c.style));
      EXPECT_EQ(global.gardenArea.num(c.style, GARDEN_IN_USE), 1);
      ASSERT_NE(slot_of(c.style), nullptr);
      EXPECT_EQ(slot_of(c.style)->gardenUnlocked, 1);
      EXPECT_EQ(read("gardenID.dat").num("global.gardenID"), c.style);
      // OK closes the dialog; the screen's own close button stays.
      const size_t closes = h.world().by_type_name("obj_btn_close").size();
      h.world().find<obj_garden_buy_accept>()->on_left_release();
      h.frames(1);
      EXPECT_FALSE(h.world().exists<obj_garden_buy>());
      EXPECT_EQ(h.world().by_type_name("obj_btn_close").size(), closes - 1);
      EXPECT_EQ(global.menuTier, 2);
      EXPECT_EQ(global.menuArea, "Main Customize Menu");
    }
    h.world().destroy_all<obj_garden>();
    h.world().destroy_all<obj_bgarea>();
    h.frames(1);
    // setup() does not reset the style, and a bought one would otherwise carry over into the next
    // case.
    global.gardenID = 1;
  }
}

TEST_F(StylesMenuTest, TapsOpenBuyForLockedUseForOwnedAndNothingForTheStyleInUse) {
  setup(true);
  // This gives the three kinds of slot: style 1 is in use, 2 is locked, and 3 is owned but not in
  // use.
  global.gardenArea.set(3, GARDEN_OWNED, 1);
  open_menu();
  slot_of(1)->on_left_release();
  EXPECT_FALSE(h.world().exists<obj_garden_buy>() || h.world().exists<obj_garden_use>());
  slot_of(2)->on_left_release();
  EXPECT_TRUE(h.world().exists<obj_garden_buy>());
  h.world().destroy_all<obj_garden_buy>();
  // Opening the dialog raised the tier to 3, and destroying the object directly skips its closing
  // steps, so the tier is put back by hand before the next tap.
  global.menuTier = 2;
  h.frames(1);
  slot_of(3)->on_left_release();
  h.frames(1);
  ASSERT_TRUE(h.world().exists<obj_garden_use>());
  EXPECT_EQ(global.menuArea, "Customize Use");
  scp_garden_use_yes(*h.world().find<obj_garden_use_yes>());
  h.frames(1);
  EXPECT_EQ(global.gardenID, 3);
  EXPECT_EQ(stage->backdrop, "spr_garden_bg_3");
  EXPECT_FALSE(h.world().exists<obj_garden_use>());
  EXPECT_EQ(global.menuTier, 2);
  EXPECT_EQ(global.menuArea, "Main Customize Menu");
  EXPECT_EQ(read("gardenID.dat").num("global.gardenID"), 3);
}

TEST_F(StylesMenuTest, TheShinyShopShortcutFadesOnlyWhenTheShopIsThere) {
  setup(false);
  open_menu();
  auto* btn = h.world().find<obj_btn_garden_buy_feathers>();
  ASSERT_NE(btn, nullptr);
  btn->on_left_release();
  h.frames(1);
  EXPECT_FALSE(h.world().exists<obj_fade_transition>());
  EXPECT_FALSE(h.world().by_type_name("obj_message").empty());
  int opened = 0;
  // Registering an action under this name is what makes the shop present: the same tap that gave a
  // message before now starts a fade, which runs the action once.
  scp_fade_register_action("Cash Shop", [&](obj_fade_transition&) { ++opened; });
  btn->on_left_release();
  h.frames(12);
  EXPECT_EQ(opened, 1);
}

TEST_F(StylesMenuTest, ExpansionTakesExactlyTwoHundredShinyFeathers) {
  // One below the price and exactly the price: 199 is refused and stays, 200 is taken down to 0.
  for (double balance : {199.0, 200.0}) {
    SCOPED_TRACE(balance);
    setup(false);
    global.sfeathers = balance;
    global.gardenExpand = 0;
    open_menu();
    auto* btn = h.world().find<obj_garden_btn_expand>();
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->expand, 0);
    btn->on_left_release();
    h.frames(1);
    ASSERT_TRUE(h.world().exists<obj_basic_prompt>());
    EXPECT_EQ(h.world().find<obj_basic_prompt>()->drawText, "Would you like to use 200 Shiny Feathers for the expansion?");
    // Called directly in place of a tap on the prompt, so the purchase and the closing of the
    // prompt are both its own work.
    scp_buy_expand();
    h.frames(1);
    const bool bought = balance >= 200;
    EXPECT_EQ(global.gardenExpand, bought ? 1 : 0);
    EXPECT_EQ(global.sfeathers, bought ? 0 : 199);
    // The button keeps its own copy of the state, which has to change while the menu is still
    // open.
    EXPECT_EQ(btn->expand, bought ? 1 : 0);
    // The expansion prompt is gone either way.
    EXPECT_FALSE(h.world().exists<obj_basic_prompt>());
    // read() reports a missing file as a failure, so the files are looked at just after a
    // purchase, which writes them.
    if (bought) {
      EXPECT_EQ(read("gardenID.dat").num("global.gardenExpand"), 1);
      EXPECT_EQ(read("feathers.dat").num("global.sfeathers"), 0);
    }
    scp_close_prompts();
    h.world().destroy_all<obj_garden>();
    h.world().destroy_all<obj_bgarea>();
    h.frames(1);
  }
}

TEST_F(StylesMenuTest, DesktopLoadsAndSavesTheGardenExpanded) {
  setup(true);
  eng::Map m;
  m.put("global.gardenID", 1);
  m.put("global.gardenExpand", 0);
  ASSERT_TRUE(eng::write_protected_map("gardenID.dat", m));
  // Both the file and the global say 0, so the 1 after loading can come from nothing but the
  // desktop rule. The save below is tested the same way: the global is 0 again, yet 1 is written.
  global.gardenExpand = 0;
  scp_data_load("gardenData");
  EXPECT_EQ(global.gardenExpand, 1);
  global.gardenExpand = 0;
  scp_data_save("gardenData");
  EXPECT_EQ(read("gardenID.dat").num("global.gardenExpand"), 1);
  // Phones keep what the file says.
  global.desktopMode = 0;
  ASSERT_TRUE(eng::write_protected_map("gardenID.dat", m));
  scp_data_load("gardenData");
  EXPECT_EQ(global.gardenExpand, 0);
}

TEST_F(StylesMenuTest, SavedStyleAndBorderOutsideTheStylesWithALayoutKeepTheStartValue) {
  setup(true);
  struct Case {
    double saved;
    int loaded;
  };
  // Whole numbers from 1 to 12 have a layout. 13 has a table row but no layout, so it is refused
  // like 40, 0 and -3, and 2.5 is refused and not cut down to 2.
  const Case cases[] = {{7, 7}, {12, 12}, {13, 1}, {40, 1}, {0, 1}, {-3, 1}, {2.5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    eng::Map ids;
    ids.put("global.gardenID", c.saved);
    ASSERT_TRUE(eng::write_protected_map("gardenID.dat", ids));
    // Reset for each case; without this the 12 accepted earlier would still be there when 13 is
    // refused.
    global.gardenID = 1;
    scp_data_load("gardenData");
    EXPECT_EQ(global.gardenID, c.loaded);
    eng::Map opts;
    opts.put("global.borderID", c.saved);
    ASSERT_TRUE(eng::write_protected_map("options.dat", opts));
    // The border id goes through the options section but keeps to the same range as the style.
    global.borderID = 1;
    scp_data_load("options");
    EXPECT_EQ(global.borderID, c.loaded);
  }
}

TEST_F(StylesMenuTest, BorderArrowsCycleOverOwnedStylesWithWrap) {
  setup(true);
  struct Case {
    std::vector<int> owned;
    int from, dir;
    std::vector<int> steps;
  };
  // Going up from 3 among 1, 3 and 12 gives 12, wraps to 1 and returns to 3; going down gives 1,
  // 12, 3. With a single owned style, either arrow returns that style.
  const Case cases[] = {
      {{1}, 1, +1, {1, 1}},
      {{1}, 1, -1, {1}},
      {{1, 3, 12}, 3, +1, {12, 1, 3}},
      {{1, 3, 12}, 3, -1, {1, 12, 3}},
  };
  for (const Case& c : cases) {
    // Filling the table again drops the ownership set by the previous case.
    scp_gardendb();
    for (int k : c.owned) global.gardenArea.set(k, GARDEN_OWNED, 1);
    int b = c.from;
    for (int want : c.steps) {
      b = border_next_owned(b, c.dir);
      EXPECT_EQ(b, want) << "from " << c.from << " dir " << c.dir;
    }
  }
  // Through the picker's arrows, with pairing off.
  for (int k : {3, 12}) global.gardenArea.set(k, GARDEN_OWNED, 1);
  // With pairing on the border follows the garden style, so an independent choice by arrow needs
  // it off.
  global.borderPairing = 0;
  global.borderID = 3;
  auto& border = h.world().create<obj_borDeco>(0, 0, kBorderDepth);
  auto& picker = h.world().create<obj_border_btn>(960, 940, -1100);
  h.frames(1);
  h.world().find<obj_border_rarrow>()->on_left_release();
  EXPECT_EQ(global.borderID, 12);
  // Image indexes start at 0 and border ids at 1, so border 12 shows image 11, on the border and
  // on the picker alike.
  EXPECT_EQ(border.image_index, 11);
  EXPECT_EQ(picker.image_index, 11);
  h.world().find<obj_border_rarrow>()->on_left_release();
  EXPECT_EQ(global.borderID, 1);
  h.world().find<obj_border_larrow>()->on_left_release();
  EXPECT_EQ(global.borderID, 12);
  // Each arrow tap changes the global, and the file holds the last choice as well, without a
  // separate save by the test.
  EXPECT_EQ(read("options.dat").num("global.borderID"), 12);
}

TEST_F(StylesMenuTest, PairingCarriesTheBorderAlongAndTheSwitchKeepsItWhenTurnedOff) {
  setup(true);
  global.gardenArea.set(7, GARDEN_OWNED, 1);
  global.borderPairing = 1;
  global.gardenID = 7;
  auto& border = h.world().create<obj_borDeco>(0, 0, kBorderDepth);
  h.frames(1);
  // Creating the border with pairing on is enough to adopt style 7: within one frame the image,
  // the offset, the global and the options file all agree.
  EXPECT_EQ(border.image_index, 6);
  EXPECT_DOUBLE_EQ(border.borOffsetX, 60);
  EXPECT_EQ(global.borderID, 7);
  EXPECT_EQ(read("options.dat").num("global.borderID"), 7);

  open_menu();
  auto* toggle = h.world().find<obj_border_toggle>();
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->sprite_index, "spr_options_btn_on");
  // Switching pairing off keeps border 7 and brings up the picker, which starts on the same image,
  // so nothing jumps on screen.
  toggle->on_left_release();
  h.frames(1);
  EXPECT_EQ(global.borderPairing, 0);
  EXPECT_EQ(toggle->sprite_index, "spr_options_btn_off");
  auto* picker = h.world().find<obj_border_btn>();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->image_index, 6);
  EXPECT_DOUBLE_EQ(picker->y, global.hh / 2 + 400);
  EXPECT_EQ(read("options.dat").num("global.borderPairing"), 0);
  // Using style 1 now leaves the border at 7.
  global.gardenArea.set(1, GARDEN_OWNED, 1);
  // Applying a style and updating the border are two separate steps. The border step comes second
  // because it reads the style now in use, and with pairing off it leaves the border alone.
  scp_garden_apply(1);
  scp_border_change();
  EXPECT_EQ(global.borderID, 7);
  EXPECT_EQ(border.image_index, 6);
  // On again: the picker and its arrows go, the border follows style 1.
  toggle->on_left_release();
  h.frames(1);
  EXPECT_FALSE(h.world().exists<obj_border_btn>());
  EXPECT_FALSE(h.world().exists<obj_border_rarrow>());
  EXPECT_EQ(global.borderID, 1);
  EXPECT_EQ(border.image_index, 0);
  // Without a border (phones) pairing does not move the saved border.
  h.world().destroy_all<obj_borDeco>();
  h.frames(1);
  // Pairing is on and the garden goes to 7, but with no border object in the room the saved id
  // must stay 1.
  scp_garden_apply(7);
  scp_border_change();
  EXPECT_EQ(global.borderID, 1);
}

TEST_F(StylesMenuTest, TheBorderDrawsBothCopiesOnlyWhileSwitchedOn) {
  setup(true);
  global.borderPairing = 0;
  global.borderID = 2;
  auto& border = h.world().create<obj_borDeco>(0, 0, kBorderDepth);
  h.frames(1);
  EXPECT_EQ(border.borDeco, 1);
  EXPECT_DOUBLE_EQ(border.borOffsetX, 40);
  // User event 0 turns the display flag from 1 to 0. It is separate from the border id and from
  // pairing, so a hidden border can come back unchanged.
  border.on_user(0);
  EXPECT_EQ(border.borDeco, 0);
  // The saved border and pairing are not touched by the display switch.
  EXPECT_EQ(global.borderID, 2);
  EXPECT_EQ(global.borderPairing, 0);
}

TEST_F(StylesMenuTest, FadeRowsOpenAndCloseTheMenu) {
  setup(true);
  scp_open_main_menu();
  global.menuArea = "Main Menu";
  global.menuTier = 1;
  auto& bubble = h.world().create<obj_egg_talk>(100, 100, 0);
  // Hidden beforehand, so that its being visible at the end proves the way out of the menu shows
  // talk bubbles again.
  bubble.visible = false;
  h.frames(1);

  scp_fade_transition("Garden", kFadeBlack, 0.1);
  // Twelve frames are enough for a fade started with 0.1 to have swapped the screens, so the main
  // menu is gone and the styles menu is up.
  h.frames(12);
  EXPECT_FALSE(h.world().exists<obj_main_menu>());
  ASSERT_TRUE(h.world().exists<obj_garden>());
  EXPECT_EQ(global.menuTier, 2);
  EXPECT_EQ(global.menuArea, "Main Customize Menu");
  // The styles menu hides the garden behind its backdrop.
  EXPECT_FALSE(stage->visible);

  // The way back has to undo the first fade: the menu and its slots go, the main menu returns, and
  // the stage and the bubble become visible.
  scp_fade_transition("Main From Customize", kFadeBlack, 0.1);
  h.frames(12);
  EXPECT_FALSE(h.world().exists<obj_garden>());
  EXPECT_FALSE(h.world().exists<obj_garden_item>());
  EXPECT_TRUE(h.world().exists<obj_main_menu>());
  EXPECT_TRUE(stage->visible);
  EXPECT_TRUE(bubble.visible);
}

}  // namespace
