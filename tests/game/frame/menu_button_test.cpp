// The menu button: its icon by tier, what a tap does in and out of the
// tutorial, the input rest after a close, and the tier teardowns.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/art.h"
#include "engine/world.h"
#include "game/frame/back.h"
#include "game/frame/fade.h"
#include "game/frame/main_menu.h"
#include "game/frame/menu_button.h"
#include "game/rooms.h"
#include "game/frame/screen.h"
#include "game/globals.h"
#include "game/wiring.h"
#include "game/frame/screen_stand_ins.h"
#include "support/harness.h"

using namespace game;
using test::count_named;
using test::make_named;

namespace {

// Starts each test in the desktop garden room with the real screens registered and no tutorial
// running. Tests that need a stage, a tier or a pause set the globals themselves before they act.
class MenuButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The platform is chosen before the rooms are registered and the first one is started; the
    // parameterised fixture for the dummy screens keeps the same order.
    set_platform(PlatformInfo{});
    art::register_all();
    register_rooms(h.world());
    h.world().start_room("rm_birds_desktop");
    test::quiet_garden_room();
    // These two values are what the tutorial offer leaves behind once it is answered, so a tap
    // takes the ordinary open and back path.
    global.tutorialOn = 0;
    global.tutorialStage = -1;
    // The screens' registrations give their tiers.
    install_screens();
  }
  // Creates a new button on each call and the world owns it, so call it once per test and keep the
  // reference; a second call would put another button under the same tap.
  obj_btn_menu& menu_button() { return h.world().create<obj_btn_menu>(global.ww - 80, 80, -2000); }
  test::Harness h;
};

}  // namespace

// Two routes set the icon. The refresh script goes by tier alone, while scp_menu_button_icon also
// looks at the area. At tier 2 in the shortcut area the refresh gives spr_ui_btn_back, and the
// next drawn frame turns it into spr_ui_btn_back_garden.
TEST_F(MenuButtonTest, IconFollowsTierWithTheGardenShortcutWinning) {
  struct Case {
    int tier;
    const char* area;
    const char* icon;
    const char* refresh;  // what the refresh scripts set
  } cases[] = {
      {0, "None", "spr_ui_btn_menu", "spr_ui_btn_menu"},
      {0, "Take Garden Photo", "spr_ui_btn_menu", "spr_ui_btn_menu"},
      {1, "Main Menu", "spr_ui_btn_close", "spr_ui_btn_close"},
      {2, "Main Shop Menu", "spr_ui_btn_back", "spr_ui_btn_back"},
      {3, "Shop Buy", "spr_ui_btn_back", "spr_ui_btn_back"},
      {4, "Birds Quotes", "spr_ui_btn_back", "spr_ui_btn_back"},
      {2, "Main Inv Menu Garden Shortcut", "spr_ui_btn_back_garden", "spr_ui_btn_back"},
      {0, "Main Inv Menu Garden Shortcut", "spr_ui_btn_back_garden", "spr_ui_btn_menu"},
  };
  auto& b = menu_button();
  for (const auto& c : cases) {
    // Tier and area are both set for each row, so no row depends on the one before it.
    global.menuTier = c.tier;
    global.menuArea = c.area;
    EXPECT_EQ(scp_menu_button_icon(), c.icon) << c.area << " " << c.tier;
    // Checked before any frame runs, because drawing replaces the sprite with the full choice and
    // would hide what the refresh alone did.
    scp_ad_menu_y_MENU();
    EXPECT_EQ(b.sprite_index, c.refresh) << c.area << " " << c.tier;
    h.frames(1);  // the drawing picks the full choice
    EXPECT_EQ(b.sprite_index, c.icon) << c.area << " " << c.tier;
  }
}

// The same spot is tapped twice. The first tap finds no area open and raises the menu; the second
// finds "Main Menu" and takes its back step, which returns both area and tier to their resting
// values.
TEST_F(MenuButtonTest, TapOpensAndClosesTheMainMenu) {
  auto& b = menu_button();
  h.tap(b.x, b.y);
  EXPECT_EQ(global.menuArea, "Main Menu");
  EXPECT_EQ(global.menuTier, 1);
  auto* menu = h.world().find<obj_main_menu>();
  ASSERT_NE(menu, nullptr);
  // Outside the tutorial the menu sits at the vertical centre; the tutorial test expects it 32
  // lower.
  EXPECT_DOUBLE_EQ(menu->y, global.hh / 2);
  h.tap(b.x, b.y);
  EXPECT_EQ(global.menuArea, "None");
  EXPECT_EQ(global.menuTier, 0);
  EXPECT_FALSE(h.world().exists<obj_main_menu>());
}

// gameIsPaused stops the tap completely, but buttonsPause does not. With only the latter set, one
// action clears it, destroys the open image and still goes on to open the menu.
TEST_F(MenuButtonTest, PausedTapDoesNothingAndAnAlertAloneIsCleared) {
  auto& b = menu_button();
  global.gameIsPaused = 1;
  h.tap(b.x, b.y);
  EXPECT_EQ(global.menuArea, "None");
  EXPECT_FALSE(h.world().exists<obj_main_menu>());

  global.gameIsPaused = 0;
  global.buttonsPause = 1;
  auto& viewer = make_named("obj_display_image");
  // User event 1 runs the button's action directly, with no pointer press or release and no frame
  // in between.
  b.on_user(1);
  EXPECT_EQ(global.buttonsPause, 0);
  EXPECT_EQ(global.menuArea, "Main Menu");
  EXPECT_EQ(viewer.destroyed, 1);
}

// In the tutorial only certain stages let the button act, and each of those moves the stage on by
// one, so 20 becomes 21. Opening the menu also removes the speech bubble.
TEST_F(MenuButtonTest, TutorialStagesOpenTheMenuLowerOrFadeBackFromTheShop) {
  global.tutorialOn = 1;
  auto& b = menu_button();
  struct Case {
    int stage, next;
  } opens[] = {{1, 2}, {20, 21}, {23, 24}, {28, 29}};
  // Each pass resets the area, which the last pass left at "Main Menu", and the menu is destroyed
  // at the end of the pass, so the one found here is new.
  for (const auto& c : opens) {
    global.tutorialStage = c.stage;
    global.menuArea = "None";
    auto& bubble = make_named("obj_egg_talk");
    b.on_user(1);
    EXPECT_EQ(global.tutorialStage, c.next);
    EXPECT_EQ(global.menuArea, "Main Menu");
    EXPECT_EQ(global.menuTier, 1);
    auto* menu = h.world().find<obj_main_menu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_DOUBLE_EQ(menu->y, global.hh / 2 + 32);
    EXPECT_EQ(bubble.destroyed, 1);
    h.world().destroy_all<obj_main_menu>();
  }

  // From the shop the area changes to "Main Menu" at once, while the swap of screens is left to a
  // fade whose id is checked below.
  global.tutorialStage = 14;
  global.menuArea = "Main Shop Menu";
  b.on_user(1);
  EXPECT_EQ(global.tutorialStage, 15);
  EXPECT_EQ(global.menuArea, "Main Menu");
  ASSERT_NE(h.world().find<obj_fade_transition>(), nullptr);
  EXPECT_EQ(h.world().find<obj_fade_transition>()->switchRoom, "Main Menu Shop Menu");

  // Any other stage, or a pop-up open, does nothing; the back step is not taken.
  h.world().destroy_all<obj_fade_transition>();
  // 13 and 15 lie on either side of the stage that fades, and 15 is also where that fade has just
  // left the tutorial, so a repeated tap there has no effect.
  for (int stage : {3, 13, 15, 33}) {
    global.tutorialStage = stage;
    global.menuArea = "None";
    b.on_user(1);
    EXPECT_EQ(global.tutorialStage, stage);
    EXPECT_FALSE(h.world().exists<obj_main_menu>()) << stage;
  }
  // Stage 1 would open the menu and become 2, as shown above, so an unchanged stage proves that
  // the pop-up blocks it.
  global.tutorialStage = 1;
  make_named("obj_npc_popup_control");
  b.on_user(1);
  EXPECT_EQ(global.tutorialStage, 1);
}

TEST_F(MenuButtonTest, FiveFrameRestAfterACloseIsRestartedByAnotherClose) {
  // Something has to count the rest down; this controller does so here, and without one the pause
  // can stay on, as the next test shows.
  h.world().create<test::RestController>(0, 0, 1000);
  auto& b = menu_button();
  auto& close = h.world().create<obj_btn_close>(300, 300, -10);
  global.menuArea = "Main Seed Menu";  // a close with no screen swap
  global.menuTier = 1;
  h.tap(close.x, close.y);  // release in the second frame
  EXPECT_EQ(global.gameIsPaused, 1);
  EXPECT_EQ(global.menuArea, "None");
  // Menu-button taps inside the rest do nothing.
  b.on_user(1);
  EXPECT_EQ(global.menuArea, "None");
  h.frames(2);
  // The close button acts even now, and starts the count again.
  global.menuArea = "Main Seed Menu";
  // The rest lasts five frames from the latest close. Counted from the first close it would be
  // over during the frames that follow, since two have passed already and four more come; still
  // being paused after those four shows that this tap restarted the count.
  h.tap(close.x, close.y);
  EXPECT_EQ(global.menuArea, "None");
  h.frames(4);
  EXPECT_EQ(global.gameIsPaused, 1);
  h.frames(1);
  EXPECT_EQ(global.gameIsPaused, 0);
  // The same call did nothing during the rest, so the rest alone was holding it back.
  b.on_user(1);
  EXPECT_EQ(global.menuArea, "Main Menu");
}

// The two scripts differ when no controller exists. scp_delay_bgscroll then leaves input alone,
// whereas scp_pause_click_delay pauses anyway and nothing ends it. With a controller present,
// scp_delay_bgscroll pauses at once and is over five frames later.
TEST_F(MenuButtonTest, RestWithoutTheGardenController) {
  scp_delay_bgscroll();
  EXPECT_EQ(global.gameIsPaused, 0);
  scp_pause_click_delay();
  h.frames(20);
  EXPECT_EQ(global.gameIsPaused, 1);  // until a screen clears it

  global.gameIsPaused = 0;
  h.world().create<test::RestController>(0, 0, 1000);
  scp_delay_bgscroll();
  EXPECT_EQ(global.gameIsPaused, 1);
  h.frames(5);
  EXPECT_EQ(global.gameIsPaused, 0);
}

// Each teardown runs with every screen of all three tiers open, so closing too many fails the test
// just as closing too few does. Tier 3 screens lie over another screen, and their teardown leaves
// the garden hidden.
TEST_F(MenuButtonTest, EachTierTeardownClosesItsScreensAndShowsTheGarden) {
  struct Case {
    void (*teardown)();
    std::vector<const char*> closed;
    bool shows_garden;
  } cases[] = {
      {scp_destroy_t1Menus, {"obj_main_menu", "obj_fill_food", "obj_mail"}, true},
      {scp_destroy_t2Menus,
       {"obj_birds", "obj_inv", "obj_photos", "obj_shop", "obj_garden", "obj_options", "obj_debug"},
       true},
      {scp_destroy_t3Menus,
       {"obj_shop_buy", "obj_garden_buy", "obj_garden_use", "obj_birds_profile", "obj_birds_dressup", "obj_npc_josie"},
       false},
  };
  const std::vector<const char*> all = {"obj_main_menu", "obj_fill_food", "obj_mail", "obj_birds", "obj_inv",
                                        "obj_photos", "obj_shop", "obj_garden", "obj_options", "obj_debug",
                                        "obj_shop_buy", "obj_garden_buy", "obj_garden_use", "obj_birds_profile",
                                        "obj_birds_dressup", "obj_npc_josie"};
  for (const auto& c : cases) {
    for (const char* t : all) make_named(t);
    std::vector<test::NamedScreen*> garden;
    for (const char* t : {"obj_bgarea", "obj_food", "obj_mail_box"}) {
      garden.push_back(&make_named(t));
      // Hidden beforehand, so a visible garden object can only be the teardown's work.
      garden.back()->visible = false;
    }
    // Arbitrary values that must survive: a teardown closes screens but leaves area and tier for
    // its caller to set.
    global.menuArea = "Kept";
    global.menuTier = 3;
    c.teardown();
    for (const char* t : all) {
      // Compared as strings, because comparing two const char pointers would compare addresses and
      // not the names.
      bool listed = std::find_if(c.closed.begin(), c.closed.end(),
                                 [&](const char* x) { return std::string(x) == t; }) != c.closed.end();
      EXPECT_EQ(count_named(t), listed ? 0 : 1) << t;
    }
    for (auto* g : garden) EXPECT_EQ(g->visible, c.shows_garden) << g->type_name();
    EXPECT_EQ(global.menuArea, "Kept");
    EXPECT_EQ(global.menuTier, 3);
    h.world().for_all([](eng::Instance& i) {
      if (dynamic_cast<test::NamedScreen*>(&i)) i.destroy();
    });
  }
}
