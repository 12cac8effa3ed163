// The main menu: its grid on each platform, its band and close button, its
// teardown, and what its buttons do (one-shot fades, screens at once, the
// tutorial's exceptions, the awards mark).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/art.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/back.h"
#include "game/frame/fade.h"
#include "game/frame/main_menu.h"
#include "game/rooms.h"
#include "game/frame/screen.h"
#include "game/frame/screen_stand_ins.h"
#include "game/globals.h"
#include "game/wiring.h"
#include "support/harness.h"

using namespace game;
using test::count_named;
using test::make_named;

namespace {

// The parameter is true for desktop and false for phone, and each test runs once with either
// value.
class MainMenuTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    PlatformInfo p;
    // The platform is set before the rooms are registered and the menu is opened, as the choice of
    // room and grid depends on it.
    p.phone = !GetParam();
    set_platform(p);
    art::register_all();
    register_rooms(h.world());
    h.world().start_room(GetParam() ? "rm_birds_desktop" : "rm_birds");
    test::quiet_garden_room();
    global.tutorialOn = 0;
    // The screens' registrations place the buttons; the buttons' own actions stay unset.
    install_screens();
    scp_clear_menu_buttons();
    // Registered after install_screens, so these take the place of what it set up for the same
    // names. Each one creates a bare named instance that tests can count.
    for (const char* t : {"obj_birds", "obj_inv", "obj_npc_menu", "obj_story", "obj_games"})
      scp_register_screen(t, [t](double x, double y, int d) -> eng::Instance* { return &make_named(t, x, y, d); });
    // The screens behind the fade buttons register their fades once built; these stand in.
    for (const char* id : kFadeScreens)
      if (!scp_fade_action_known(id)) scp_fade_register_action(id, [](obj_fade_transition&) {});
  }
  // SetUp gives these an empty action only where none is known, so a real one is kept. "Options"
  // and "Title From Game" are not listed, and the fade test relies on them being known already.
  static constexpr const char* kFadeScreens[] = {"Shop", "Cash Shop", "Nest", "Photos", "Garden", "Collect", "Badges"};
  // The hooks outlast a test, and some tests put in lambdas that refer to their locals. Resetting
  // them keeps the next test from calling those.
  void TearDown() override { navigation_hooks() = NavigationHooks{}; }
  // Puts the menu state at tier 1 first, which is what lets the screen tests see the step to tier
  // 2.
  obj_main_menu& open() {
    global.menuArea = "Main Menu";
    global.menuTier = 1;
    return scp_open_main_menu();
  }
  // Null when the platform's grid lacks the button or no menu is open. Tests that run over both
  // platforms must check the result before using it.
  eng::Instance* button(const std::string& type) {
    auto all = h.world().by_type_name(type);
    return all.empty() ? nullptr : all.front();
  }
  int fades() { return h.world().count<obj_fade_transition>(); }
  test::Harness h;
};

}  // namespace

TEST_P(MainMenuTest, GridOfThePlatform) {
  const bool desktop = GetParam();
  auto& m = open();
  EXPECT_EQ(m.desktopMode, desktop ? 1 : 0);
  struct Place {
    const char* type;
    // Offsets from the menu's own position, not screen coordinates.
    double dx, dy;
  };
  // Three rows of four, 190 apart, with camera and whistle below them: 14 buttons.
  std::vector<Place> phone = {{"obj_btn_birds", -230, -180},    {"obj_btn_inv", -77, -180},
                              {"obj_btn_shop", 77, -180},       {"obj_btn_cash_shop", 230, -180},
                              {"obj_btn_nest", -230, 10},       {"obj_btn_photos", -77, 10},
                              {"obj_btn_customize", 77, 10},    {"obj_btn_npc", 230, 10},
                              {"obj_btn_collect", -230, 200},   {"obj_btn_badges", -77, 200},
                              {"obj_btn_options", 77, 200},     {"obj_btn_exit_game", 230, 200},
                              {"obj_btn_camera", -77, 360},     {"obj_btn_whistle", 77, 360}};
  // Two rows of six, with columns 150 apart and rows 190 apart, then three buttons below: 15 in
  // all.
  std::vector<Place> desk = {{"obj_btn_birds", -375, -130},  {"obj_btn_inv", -225, -130},
                             {"obj_btn_shop", -75, -130},    {"obj_btn_customize", 75, -130},
                             {"obj_btn_nest", 225, -130},    {"obj_btn_story", 375, -130},
                             {"obj_btn_photos", -375, 60},   {"obj_btn_collect", -225, 60},
                             {"obj_btn_badges", -75, 60},    {"obj_btn_games", 75, 60},
                             {"obj_btn_npc", 225, 60},       {"obj_btn_options", 375, 60},
                             {"obj_btn_camera", -100, 215},  {"obj_btn_whistle", 100, 215},
                             {"obj_btn_exit_game", 350, 215}};
  const auto& grid = desktop ? desk : phone;
  // The total catches an extra button that the table does not name; the loop catches a missing or
  // doubled one.
  EXPECT_EQ(h.world().count<obj_menu_grid_btn>(), desktop ? 15 : 14);
  for (const Place& p : grid) {
    SCOPED_TRACE(p.type);
    ASSERT_EQ(count_named(p.type), 1);
    auto* b = button(p.type);
    EXPECT_DOUBLE_EQ(b->x, m.x + p.dx);
    EXPECT_DOUBLE_EQ(b->y, m.y + p.dy);
    // One less than the menu's depth, so the buttons are drawn over its background.
    EXPECT_EQ(b->depth(), m.depth() - 1);
  }
  for (const char* absent : desktop ? std::vector<const char*>{"obj_btn_cash_shop", "obj_btn_debug"}
                                    : std::vector<const char*>{"obj_btn_story", "obj_btn_games", "obj_btn_debug"})
    EXPECT_EQ(count_named(absent), 0) << absent;

  auto* ban = h.world().find<obj_menu_ban>();
  ASSERT_NE(ban, nullptr);
  EXPECT_DOUBLE_EQ(ban->y, m.y + (desktop ? -290 : -350));
  // In front of the buttons as well, which are only one step in front of the menu.
  EXPECT_EQ(ban->depth(), m.depth() - 5);
  EXPECT_DOUBLE_EQ(m.bgSurfW, global.ww);
  EXPECT_DOUBLE_EQ(m.bgSurfH, desktop ? 570 : 700);
  EXPECT_DOUBLE_EQ(m.surfaceY_offset, m.y + (desktop ? -280 : -360));
  ASSERT_EQ(h.world().count<obj_btn_close>(), 1);
  auto* close = h.world().find<obj_btn_close>();
  // The same offset on both platforms. Only the width of the view decides whether the button can
  // be seen, as the last check shows.
  EXPECT_DOUBLE_EQ(close->x, m.x + 380);
  EXPECT_DOUBLE_EQ(close->y, m.y + (desktop ? -280 : -345));
  // It stays there: on phones beyond the edge, so the menu button's close face is the only one shown.
  h.frames(2);
  EXPECT_DOUBLE_EQ(close->x, m.x + 380);
  EXPECT_EQ(close->x > global.ww, !desktop);
}

TEST_P(MainMenuTest, DebugButtonOnlyInTestMode) {
  // Set before the menu opens, since the buttons are made at that moment.
  global.testMode = 1;
  auto& m = open();
  auto* debug = button("obj_btn_debug");
  ASSERT_NE(debug, nullptr);
  // Placed from the middle of the view: centred on desktop, 230 to the right on phones.
  EXPECT_DOUBLE_EQ(debug->x, global.ww / 2 + (GetParam() ? 0 : 230));
  EXPECT_DOUBLE_EQ(debug->y, m.y + (GetParam() ? 350 : 370));
}

TEST_P(MainMenuTest, ClosingRemovesEveryPartAndEveryCloseButton) {
  // Two stray close buttons from elsewhere. Opening must remove them, or several would be left and
  // the count would not be 1.
  h.world().create<obj_btn_close>(10, 10, 0);
  h.world().create<obj_btn_close>(20, 20, 0);
  global.testMode = 1;
  auto& m = open();
  EXPECT_EQ(h.world().count<obj_btn_close>(), 1);  // the menu's own replaces the others
  // These buttons are in neither grid table. Closing has to clear the screen by kind, not just
  // remove what the menu placed itself.
  for (const char* extra : {"obj_btn_news"}) make_named(extra);
  h.world().create<obj_btn_help>(0, 0, 0);
  h.world().create<obj_btn_borders>(0, 0, 0);
  h.frames(2);
  // Destroyed directly, without the close button, so the cleaning up must belong to the menu's own
  // destruction and happen however it ends.
  m.destroy();
  for (const std::string& kind : main_menu_button_kinds()) EXPECT_EQ(count_named(kind), 0) << kind;
  EXPECT_FALSE(h.world().exists<obj_menu_ban>());
  EXPECT_FALSE(h.world().exists<obj_btn_close>());
}

TEST_P(MainMenuTest, BandSurfaceComesBackAfterALoss) {
  auto& m = open();
  h.frames(1);
  // The surface must exist before it is freed, otherwise the last check would show a first
  // creation and not a recovery.
  ASSERT_TRUE(h.world().canvas().surface_exists(m.bgMenu));
  h.world().canvas().surface_free(m.bgMenu);
  h.frames(1);
  EXPECT_TRUE(h.world().canvas().surface_exists(m.bgMenu));
}

TEST_P(MainMenuTest, FadeButtonsRaiseOneFadeEachOpening) {
  struct Case {
    const char* type;
    const char* fade;
    double speed;
    eng::Colour colour;
  } cases[] = {
      {"obj_btn_shop", "Shop", 0.2, kFadeBlack},        {"obj_btn_cash_shop", "Cash Shop", 0.1, kFadeBlack},
      {"obj_btn_nest", "Nest", 0.1, kFadeBlack},        {"obj_btn_photos", "Photos", 0.1, kFadeBlack},
      {"obj_btn_customize", "Garden", 0.1, kFadeBlack}, {"obj_btn_collect", "Collect", 0.1, kFadeBlack},
      {"obj_btn_badges", "Badges", 0.1, kFadeBlack},    {"obj_btn_options", "Options", 0.1, kFadeBlack},
      {"obj_btn_exit_game", "Title From Game", 0.1, kFadeWhite},
  };
  for (const auto& c : cases) {
    // The menu opens on the first pass and then stays, because raising a fade does not close it.
    // Later cases use the same menu.
    auto* b = button(c.type);
    if (!b) {
      open();
      b = button(c.type);
    }
    if (!b) continue;  // the shiny shop is a phone button
    SCOPED_TRACE(c.type);
    // The count covers all fades in the world, so the one from the previous case has to go first.
    h.world().destroy_all<obj_fade_transition>();
    // Two releases must give one fade. Each button keeps its own one-shot, since the following
    // cases still work in the same opening of the menu.
    b->on_left_release();
    b->on_left_release();
    ASSERT_EQ(fades(), 1);
    auto* f = h.world().find<obj_fade_transition>();
    EXPECT_EQ(f->switchRoom, c.fade);
    EXPECT_DOUBLE_EQ(f->fadeSpeed, c.speed);
    EXPECT_EQ(f->fadeColor, c.colour);
  }
}

// Until a screen is built, its button leaves the menu open and the note says
// so; the note does not stack and holds nothing up.
TEST_P(MainMenuTest, ButtonsOfScreensNotBuiltKeepTheMenuAndShowTheNote) {
  // Takes back what SetUp registered; a null entry counts as a screen that is not built.
  for (const char* t : {"obj_birds", "obj_inv", "obj_npc_menu", "obj_story", "obj_games"}) scp_register_screen(t, nullptr);
  // Shop and Options are left alone because their buttons are not among those tried below.
  for (const char* id : {"Cash Shop", "Nest", "Photos", "Garden", "Collect", "Badges"})
    scp_fade_register_action(id, nullptr);
  const char* buttons[] = {"obj_btn_birds", "obj_btn_inv",   "obj_btn_npc",     "obj_btn_story",  "obj_btn_games",
                           "obj_btn_cash_shop", "obj_btn_nest", "obj_btn_photos", "obj_btn_customize",
                           "obj_btn_collect", "obj_btn_badges", "obj_btn_camera", "obj_btn_whistle"};
  auto& m = open();
  for (const char* type : buttons) {
    auto* b = button(type);
    if (!b) continue;  // not on this platform's grid
    SCOPED_TRACE(type);
    b->on_left_release();
    // The check for a missing screen must come before the menu is closed or the tier raised, or
    // the player would be left with neither menu nor screen.
    EXPECT_TRUE(m.alive());
    EXPECT_EQ(global.menuTier, 1);
    EXPECT_EQ(fades(), 0);
    ASSERT_EQ(h.world().count<obj_message>(), 1);
    EXPECT_EQ(h.world().find<obj_message>()->noteMessage, kNotReadyNote);
    // A second tap while the note is up must not add another. The note is then removed so that the
    // next button starts from none.
    b->on_left_release();
    EXPECT_EQ(h.world().count<obj_message>(), 1);
    h.world().destroy_all<obj_message>();
  }
  // A screen that lands replaces the note by registering.
  scp_register_screen("obj_birds", [](double x, double y, int d) -> eng::Instance* { return &make_named("obj_birds", x, y, d); });
  // The menu and this button are still the ones from before, so the registration is looked up at
  // the tap and not when the button is made.
  button("obj_btn_birds")->on_left_release();
  EXPECT_FALSE(h.world().exists<obj_message>());
  EXPECT_EQ(count_named("obj_birds"), 1);
}

TEST_P(MainMenuTest, RefusedTapsDoNotSpendTheOneShot) {
  open();
  for (const char* type : {"obj_btn_collect", "obj_btn_shop", "obj_btn_options"}) {
    auto* b = button(type);
    // Either pause alone must refuse the tap. The one-shot may be marked as spent only after both
    // checks pass; marked earlier, the last tap would raise no fade and the button would be dead
    // until the menu reopened.
    global.buttonsPause = 1;
    b->on_left_release();
    global.buttonsPause = 0;
    global.gameIsPaused = 1;
    b->on_left_release();
    global.gameIsPaused = 0;
    EXPECT_EQ(fades(), 0) << type;
    b->on_left_release();
    EXPECT_EQ(fades(), 1) << type;
    h.world().destroy_all<obj_fade_transition>();
  }
}

TEST_P(MainMenuTest, ScreenButtonsSwapTheMenuAtOnce) {
  std::vector<std::pair<const char*, const char*>> cases = {
      {"obj_btn_birds", "obj_birds"}, {"obj_btn_inv", "obj_inv"}, {"obj_btn_npc", "obj_npc_menu"}};
  if (GetParam()) {
    cases.push_back({"obj_btn_story", "obj_story"});
    cases.push_back({"obj_btn_games", "obj_games"});
  }
  for (auto [type, screen] : cases) {
    SCOPED_TRACE(type);
    // Opened again for each case, because the previous button closed the menu.
    open();
    button(type)->on_left_release();
    // Unlike the fade buttons, these act within the tap: the menu and its grid are gone and the
    // screen exists before another frame runs.
    EXPECT_FALSE(h.world().exists<obj_main_menu>());
    EXPECT_EQ(count_named(screen), 1);
    EXPECT_EQ(global.menuTier, 2);
    EXPECT_EQ(count_named(type), 0);
    h.world().for_all([](eng::Instance& i) {
      // The screens made in SetUp carry different type names but share this class, so one cast
      // finds them all. Without this they would pile up from case to case.
      if (dynamic_cast<test::NamedScreen*>(&i)) i.destroy();
    });
  }
  // Refused while an alert holds the buttons.
  auto& m = open();
  global.buttonsPause = 1;
  button("obj_btn_birds")->on_left_release();
  button("obj_btn_inv")->on_left_release();
  EXPECT_TRUE(m.alive());
}

TEST_P(MainMenuTest, TutorialLetsOnlyItsButtonAct) {
  global.tutorialOn = 1;
  std::vector<std::string> popups;
  navigation_hooks().npc_popup = [&](const std::string& k) { popups.push_back(k); };

  global.tutorialStage = 2;
  open();
  // At stage 2 the shop is the only button allowed to act, so every other kind on the grid is
  // released and must do nothing.
  for (const std::string& kind : main_menu_button_kinds())
    if (kind != "obj_btn_shop")
      for (auto* b : h.world().by_type_name(kind)) b->on_left_release();
  EXPECT_EQ(fades(), 0);
  EXPECT_TRUE(h.world().exists<obj_main_menu>());
  global.buttonsPause = 1;  // not tested on this path
  button("obj_btn_shop")->on_left_release();
  // The second release must not advance the tutorial again: the stage goes from 2 to 3 once, with
  // one popup and one fade.
  button("obj_btn_shop")->on_left_release();
  ASSERT_EQ(fades(), 1);
  EXPECT_EQ(h.world().find<obj_fade_transition>()->switchRoom, "Shop");
  // Slower than the 0.2 the same button uses outside the tutorial.
  EXPECT_DOUBLE_EQ(h.world().find<obj_fade_transition>()->fadeSpeed, 0.1);
  EXPECT_EQ(global.tutorialStage, 3);
  EXPECT_EQ(popups, std::vector<std::string>{"Tutorial Pop 3"});
  h.world().destroy_all<obj_main_menu>();
  h.world().destroy_all<obj_fade_transition>();

  // At these stages the inventory button is the one allowed, and the shop is refused. Using it
  // moves the stage on by one, for example from 15 to 16, and swaps the menu for the inventory at
  // once.
  for (int stage : {15, 24, 29}) {
    global.tutorialStage = stage;
    open();
    button("obj_btn_shop")->on_left_release();
    EXPECT_EQ(fades(), 0);
    button("obj_btn_inv")->on_left_release();
    EXPECT_EQ(global.tutorialStage, stage + 1);
    EXPECT_FALSE(h.world().exists<obj_main_menu>());
    EXPECT_EQ(count_named("obj_inv"), 1);
    h.world().for_all([](eng::Instance& i) {
      if (dynamic_cast<test::NamedScreen*>(&i)) i.destroy();
    });
  }
  // Stage 16 is reached by using the button at 15, but does not itself allow it, so the menu must
  // stay open.
  global.tutorialStage = 16;
  auto& m = open();
  button("obj_btn_inv")->on_left_release();
  EXPECT_TRUE(m.alive());
}

TEST_P(MainMenuTest, AwardsMarkIsDecidedWhenTheMenuOpens) {
  int waiting = 0;
  // Captures by reference, so changing `waiting` later changes what the next query returns.
  navigation_hooks().check_for_rewards = [&] { return waiting; };
  open();
  auto* awards = dynamic_cast<obj_btn_badges*>(button("obj_btn_badges"));
  EXPECT_EQ(awards->rewardAlert, 0);
  // The answer changes while the menu is open, and the mark must keep its old value. The hook is
  // asked again only when a new menu is built.
  waiting = 7;
  h.frames(1);
  EXPECT_EQ(awards->rewardAlert, 0);
  h.world().destroy_all<obj_main_menu>();
  open();
  awards = dynamic_cast<obj_btn_badges*>(button("obj_btn_badges"));
  // The number returned by the hook is kept as it is, not reduced to 0 or 1.
  EXPECT_EQ(awards->rewardAlert, 7);
  // The mark's frame runs from 0 up past 2 and starts again.
  double highest = 0;
  for (int i = 0; i < 60; ++i) {
    h.frames(1);
    highest = std::max(highest, awards->alertSpeed);
    // Leaves room for the value that has just passed 2 before it starts again; the tiny extra
    // absorbs rounding from repeated additions.
    EXPECT_LE(awards->alertSpeed, 2.05 + 1e-9);
  }
  // Proves that the value really climbs, as one stuck at 0 would pass the upper limit.
  EXPECT_GT(highest, 1.9);
}

TEST_P(MainMenuTest, GridButtonsDrawTheirLabels) {
  open();
  h.frames(2);
  // Listed in grid order. Some labels differ from the type names: obj_btn_customize shows
  // "gardens", obj_btn_npc "chat" and obj_btn_badges "awards". The camera, whistle and exit
  // buttons are not in these lists.
  const std::vector<std::string> labels =
      GetParam() ? std::vector<std::string>{"birds", "inventory", "shop", "gardens", "nursery", "story", "photos",
                                             "collection", "awards", "games", "chat", "options"}
                 : std::vector<std::string>{"birds", "inventory", "shop", "shiny shop", "nursery", "photos",
                                             "gardens", "chat", "collection", "awards", "options"};
  for (const auto& l : labels) EXPECT_NE(std::find(h.texts().begin(), h.texts().end(), l), h.texts().end()) << l;
}

// Adds "Desktop" or "Phone" to each test's name, so a failure tells which platform it belongs to.
INSTANTIATE_TEST_SUITE_P(Platforms, MainMenuTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("Desktop") : std::string("Phone"); });
