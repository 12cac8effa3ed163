// One registration per screen: the screen opens by type, its area gets a back
// step, its fades and its main-menu button answer; a hook or button with
// nothing behind it says so once in the log.
#include "game/frame/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/art.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/frame/menu_button.h"
#include "game/frame/screen_stand_ins.h"
#include "game/globals.h"
#include "game/hook.h"
#include "game/rooms.h"
#include "game/wiring.h"
#include "support/harness.h"

using namespace game;

namespace {

// Has no behaviour of its own; the test only needs a type that can be made, counted and destroyed.
class obj_test_panel : public eng::Instance {
  OBJECT_TYPE(obj_test_panel, eng::Instance)
};

// Collects every log line written while it is alive. Only one should exist at a time, since its
// destructor clears the watcher instead of putting an earlier one back.
struct LogLines {
  std::vector<std::string> lines;
  LogLines() {
    // Forgets which names have been reported. A name is logged only once, so one already reported
    // by an earlier test would otherwise never appear here.
    reset_not_built_log();
    // The watcher keeps a pointer to this object, so the object must stay where it is until the
    // destructor removes the watcher.
    eng::set_log_watcher([this](const std::string& l) { lines.push_back(l); });
  }
  ~LogLines() { eng::set_log_watcher(nullptr); }
  // Counts lines equal to the whole text, not lines containing it; each comparison adds 1 or 0.
  int count(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines) n += l == text;
    return n;
  }
};

}  // namespace

// Follows one registration through all its uses: made by type name, left by its area's back step,
// reached by a fade id, and answered by its main-menu button. Each callback adds a word to one
// list, so the final comparison checks both the order and that each ran exactly once.
TEST(Navigation, OneRegistrationOpensClosesAndFades) {
  test::Harness h(true);
  std::vector<std::string> calls;
  ScreenRegistration r;
  r.type = "obj_test_panel";
  // The world owns the new instance; the registration only hands back a pointer to it.
  r.make = [](double x, double y, int depth) -> eng::Instance* {
    return &eng::world().create<obj_test_panel>(x, y, depth);
  };
  r.area = "Test Panel";
  r.back = [&] {
    eng::world().destroy_all<obj_test_panel>();
    calls.push_back("back");
  };
  r.fades = {{"Test Panel Fade", [&](obj_fade_transition&) { calls.push_back("fade"); }}};
  r.menu_button_type = "obj_btn_camera";
  r.menu_button.release = [&](eng::Instance&) { calls.push_back("camera"); };
  // The registration is moved from here, so r must not be read afterwards.
  scp_register(std::move(r));

  ASSERT_NE(scp_create_screen("obj_test_panel", 10, 20, 0), nullptr);
  EXPECT_EQ(h.world().count<obj_test_panel>(), 1);
  EXPECT_TRUE(scp_back_step_known("Test Panel"));
  // The back step is looked up by the current area, so the area has to be set first. The frame
  // after the call lets the destroyed panel leave the world before it is counted.
  global.menuArea = "Test Panel";
  scp_btn_menu_actions();
  h.frames(1);
  EXPECT_EQ(h.world().count<obj_test_panel>(), 0);
  scp_fade_transition("Test Panel Fade", eng::c_black, 0.5);
  h.frames(5);
  // Made after the registration, and released directly, so no pointer position or hit test is
  // involved.
  auto& camera = h.world().create<obj_btn_camera>(0, 0, 0);
  camera.on_left_release();
  EXPECT_EQ(calls, (std::vector<std::string>{"back", "fade", "camera"}));
  // Drops the camera's callback, which refers to the list local to this test.
  scp_clear_menu_buttons();
}

// Covers the two places that report something unbuilt: a main-menu button without a release action
// and a Hook without a function. Both are used twice and must log one line between the two uses.
TEST(Navigation, MissingPartsLogNotBuiltOnce) {
  test::Harness h(true);
  // Buttons registered by an earlier test would give the whistle an answer, and nothing would then
  // be logged.
  scp_clear_menu_buttons();
  LogLines log;
  auto& whistle = h.world().create<obj_btn_whistle>(0, 0, 0);
  whistle.on_left_release();
  whistle.on_left_release();
  EXPECT_EQ(log.count("not built: obj_btn_whistle"), 1);

  // An unset hook returns the default value of its result type, 0 for int, so callers need not
  // check it first.
  Hook<int(int)> hook{"test_hook"};
  EXPECT_EQ(hook(3), 0);  // unset: the default answer
  EXPECT_EQ(hook(4), 0);
  EXPECT_EQ(log.count("not built: test_hook"), 1);
  // Once a function is set the same hook passes its argument on: 4 gives 8.
  hook = [](int n) { return n * 2; };
  EXPECT_EQ(hook(4), 8);
}

// ---- a screen of each tier, registered as docs/ARCHITECTURE.md's recipe says ----

namespace {

// A panel over the garden (tier 1), a screen opened from the main menu (tier 2)
// and a dialog over that screen (tier 3). Each names its menu area when made.
class obj_dummy_panel : public eng::Instance {
  OBJECT_TYPE(obj_dummy_panel, eng::Instance)
  void on_create() override { global.menuArea = "Dummy Panel"; }
};
class obj_dummy_screen : public eng::Instance {
  OBJECT_TYPE(obj_dummy_screen, eng::Instance)
  void on_create() override { global.menuArea = "Dummy Screen"; }
};
class obj_dummy_dialog : public eng::Instance {
  OBJECT_TYPE(obj_dummy_dialog, eng::Instance)
  void on_create() override { global.menuArea = "Dummy Dialog"; }
};

// Registers one screen per tier, each with a different kind of back step: the panel returns to the
// bare garden, the screen to the main menu, the dialog to the screen beneath it. A back step must
// leave area and tier agreeing with each other, as the next back step is chosen by area.
void install_dummy_screens() {
  ScreenRegistration panel;
  panel.type = "obj_dummy_panel";
  panel.make = scp_maker<obj_dummy_panel>();
  panel.tier = 1;
  panel.area = "Dummy Panel";
  // Captures nothing, so it can be kept in the registration long after this function has returned.
  panel.back = [] {
    destroy_named("obj_dummy_panel");
    global.menuArea = "None";
    global.menuTier = 0;
  };
  scp_register(std::move(panel));

  ScreenRegistration screen;
  screen.type = "obj_dummy_screen";
  screen.make = scp_maker<obj_dummy_screen>();
  screen.tier = 2;
  screen.area = "Dummy Screen";
  // The helper closes the named screen, raises the main menu again and sets area "Main Menu" with
  // tier 1.
  screen.back = [] { scp_back_to_main_menu("obj_dummy_screen"); };
  // Has to be assigned before the lines below reach through it. The panel and the dialog leave it
  // unset, as neither is opened from the main menu.
  screen.menu = MainMenuButton{};
  // The look picks the button's sprite: "games" gives spr_menu_btn_games.
  screen.menu->look = "games";
  screen.menu->title = "dummy";
  // Offsets are measured from the main menu's own position, one pair per layout.
  screen.menu->desktop = MenuOffset{-375, 215};
  screen.menu->phone = MenuOffset{-230, 360};
  scp_register(std::move(screen));

  ScreenRegistration dialog;
  dialog.type = "obj_dummy_dialog";
  dialog.make = scp_maker<obj_dummy_dialog>();
  dialog.tier = 3;
  dialog.area = "Dummy Dialog";
  // Sets the state for the screen beneath but does not create it; the dialog counts on that screen
  // being open already.
  dialog.back = [] {
    destroy_named("obj_dummy_dialog");
    global.menuArea = "Dummy Screen";
    global.menuTier = 2;
  };
  scp_register(std::move(dialog));
}

// The parameter is true for the desktop layout and false for the phone, and it decides both the
// platform flag and the garden room that is started.
class DummyScreensTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    PlatformInfo p;
    p.phone = !GetParam();
    set_platform(p);
    art::register_all();
    register_rooms(h.world());
    h.world().start_room(GetParam() ? "rm_birds_desktop" : "rm_birds");
    test::quiet_garden_room();
    global.tutorialOn = 0;
    // The real screens are registered as well, so the dummies are tried among them and not on
    // their own.
    install_screens();
    install_dummy_screens();
  }
  // Looks up by type name, since the tables below hold names and not C++ types.
  int count(const char* type) { return static_cast<int>(h.world().by_type_name(type).size()); }
  test::Harness h;
};

}  // namespace

TEST_P(DummyScreensTest, MenuButtonOpensTheScreenAndBackReturnsToTheMenu) {
  // The menu is opened directly and not by a tap, so the state a tap would leave is set by hand.
  global.menuArea = "Main Menu";
  global.menuTier = 1;
  auto& menu = scp_open_main_menu();
  // The main menu's screen buttons share one class, so the right one is found by the type it
  // opens. The pointer stays null when the registration produced no button, and the assertion
  // stops the test before it is used.
  obj_menu_screen_btn* button = nullptr;
  h.world().for_each<obj_menu_screen_btn>([&](obj_menu_screen_btn& b) {
    if (b.screenType == "obj_dummy_screen") button = &b;
  });
  ASSERT_NE(button, nullptr);
  EXPECT_DOUBLE_EQ(button->x, menu.x + (GetParam() ? -375 : -230));
  EXPECT_DOUBLE_EQ(button->y, menu.y + (GetParam() ? 215 : 360));
  EXPECT_EQ(button->btnTitle, "dummy");
  EXPECT_EQ(button->sprite_index, "spr_menu_btn_games");

  // The release swaps main menu for screen at once; no frame is run before the checks.
  button->on_left_release();
  EXPECT_FALSE(h.world().exists<obj_main_menu>());
  EXPECT_EQ(count("obj_dummy_screen"), 1);
  EXPECT_EQ(global.menuArea, "Dummy Screen");
  EXPECT_EQ(global.menuTier, 2);

  scp_btn_menu_actions();
  h.frames(1);
  EXPECT_EQ(count("obj_dummy_screen"), 0);
  EXPECT_TRUE(h.world().exists<obj_main_menu>());
  EXPECT_EQ(global.menuArea, "Main Menu");
  EXPECT_EQ(global.menuTier, 1);
}

// The first loop opens each screen alone and steps back from it; the second opens all three and
// runs one teardown at a time, expecting exactly one of them to go.
TEST_P(DummyScreensTest, EachOpensByTypeStepsBackAndGoesWithItsTierOnly) {
  struct Case {
    const char* type;
    const char* area;
    const char* area_after;
    int tier_after;
    void (*teardown)();
  } cases[] = {
      {"obj_dummy_panel", "Dummy Panel", "None", 0, scp_destroy_t1Menus},
      {"obj_dummy_screen", "Dummy Screen", "Main Menu", 1, scp_destroy_t2Menus},
      {"obj_dummy_dialog", "Dummy Dialog", "Dummy Screen", 2, scp_destroy_t3Menus},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ASSERT_NE(scp_create_screen(c.type, global.ww / 2, global.hh / 2, 0), nullptr);
    EXPECT_EQ(count(c.type), 1);
    EXPECT_EQ(global.menuArea, c.area);
    // No screen here has tier 9, so the tier checked afterwards must have been written by the back
    // step. It also shows that the step is found by area, whatever the tier says.
    global.menuTier = 9;
    scp_btn_menu_actions();
    h.frames(1);
    EXPECT_EQ(count(c.type), 0);
    EXPECT_EQ(global.menuArea, c.area_after);
    EXPECT_EQ(global.menuTier, c.tier_after);
    // The back step of the tier 2 screen raises the main menu, which must not remain for the next
    // case.
    h.world().destroy_all<obj_main_menu>();
    h.frames(1);
  }
  // Each teardown closes the registered screens of its own tier and no other.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    for (const Case& open : cases) scp_create_screen(open.type, 0, 0, 0);
    c.teardown();
    h.frames(1);
    // Comparing the pointers is enough here, because both loops walk the same array and a row
    // always holds the same pointer.
    for (const Case& other : cases) EXPECT_EQ(count(other.type), other.type == c.type ? 0 : 1) << other.type;
    for (const Case& other : cases) destroy_named(other.type);
    h.frames(1);
  }
  EXPECT_EQ(scp_screen_tier("obj_dummy_dialog"), 3);
  // An unregistered type answers 0, which none of the dummy registrations uses as its tier.
  EXPECT_EQ(scp_screen_tier("obj_not_registered"), 0);
}

INSTANTIATE_TEST_SUITE_P(Platforms, DummyScreensTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("Desktop") : std::string("Phone"); });
