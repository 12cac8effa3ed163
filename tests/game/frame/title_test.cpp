// The splash, the title screen and its buttons, and the rooms they lead to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/protected_file.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/back.h"
#include "game/frame/cursor.h"
#include "game/frame/fade.h"
#include "game/frame/keyboard.h"
#include "game/frame/title.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/meta/news.h"
#include "game/meta/options.h"
#include "game/online/account.h"
#include "game/frame/frame_sprites.h"
#include "support/harness.h"

using namespace game;

namespace {

// Stands in for the yes/no prompt, which the title must respect.
class obj_basic_prompt : public eng::Instance {
  OBJECT_TYPE(obj_basic_prompt, eng::Instance)
};

// Steps until the title room is up (the splash takes 105 frames and a fade).
void to_title(test::Harness& h) {
  // Searching backwards from position 0 is a prefix test, so the desktop and the mobile title room
  // both end the loop. The cap of 300 frames keeps a splash that never ends from hanging the test.
  for (int i = 0; i < 300 && h.world().room().rfind("rm_title", 0) != 0; ++i) h.frames(1);
  // A fatal assertion returns from this helper only; the test that called it runs on.
  ASSERT_EQ(h.world().room().rfind("rm_title", 0), 0u) << h.world().room();
  // Let the fade fall away.
  h.frames(12);
}

// Gives null when no button carries the state, and the last one visited if several do. The world
// owns the button, so look it up again after a room change.
obj_title_btn* title_button(eng::World& w, const std::string& state) {
  obj_title_btn* found = nullptr;
  w.for_each<obj_title_btn>([&](obj_title_btn& b) {
    if (b.state == state) found = &b;
  });
  return found;
}

// Keeps the order in which the world visits the buttons, and the title entry test compares that
// order too.
std::vector<std::string> title_states(eng::World& w) {
  std::vector<std::string> out;
  w.for_each<obj_title_btn>([&](obj_title_btn& b) { out.push_back(b.state); });
  return out;
}

class TitleTest : public ::testing::Test {
 protected:
  // Runs before the test's body, so the frame sprites are in place before any harness is made
  // there.
  void SetUp() override { test::add_frame_sprites(); }
};

}  // namespace

// The waits add up to frame numbers counted from the start: 29, 30, 70, 89, 90, 104, 105. Most
// moments are checked on the frame before and on the frame itself, so a change of one frame either
// way fails. Changing one wait shifts every later check.
TEST_F(TitleTest, SplashMoments) {
  test::Harness h(true);
  ASSERT_EQ(h.world().room(), "rm_splash");
  auto* logo = h.world().find<obj_splash>();
  ASSERT_NE(logo, nullptr);
  EXPECT_DOUBLE_EQ(logo->x, 960);
  EXPECT_DOUBLE_EQ(logo->y, 540);
  EXPECT_EQ(global.Fullscreen, 1);

  h.frames(29);
  EXPECT_EQ(logo->image_speed, 0);
  EXPECT_EQ(logo->image_index, 0);
  h.frames(1);  // frame 30: the animation starts
  EXPECT_GT(logo->image_speed, 0);
  h.frames(40);  // frame 70: stopped on image 26
  EXPECT_EQ(logo->image_speed, 0);
  EXPECT_EQ(logo->image_index, 26);

  h.frames(19);  // frame 89
  EXPECT_FALSE(h.world().exists<obj_fade_in_white>());
  h.frames(1);  // frame 90
  EXPECT_TRUE(h.world().exists<obj_fade_in_white>());
  h.frames(14);  // frame 104
  EXPECT_FALSE(h.world().exists<obj_fade_transition>());
  h.frames(1);  // frame 105
  auto* fade = h.world().find<obj_fade_transition>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->switchRoom, "Title From Game");
  EXPECT_EQ(fade->fadeColor, kFadeBlack);
  // The fade needs these frames to reach the room change; the other tests wait 12 frames for the
  // same reason.
  h.frames(11);
  EXPECT_EQ(h.world().room(), "rm_title_desktop");
}

TEST_F(TitleTest, TitleEntrySetsDefaultsAndBuildsTheScreen) {
  for (bool phone : {false, true}) {
    // Each pass builds its own harness, so the second layout starts from the splash again and
    // takes nothing over from the first.
    test::Harness h(true, phone);
    to_title(h);
    eng::World& w = h.world();
    EXPECT_EQ(w.room(), phone ? "rm_title_mobile" : "rm_title_desktop");
    EXPECT_EQ(global.menuArea, "Title Screen");
    EXPECT_EQ(global.gameIsPaused, 0);
    EXPECT_EQ(global.menuTier, 0);
    EXPECT_EQ(global.tutorialOn, 0);
    EXPECT_EQ(global.verNo, "Ver 1.4.6");
    EXPECT_DOUBLE_EQ(global.sndVolume, 0.4);
    EXPECT_EQ(global.desktopMode, phone ? 0 : 1);
    EXPECT_DOUBLE_EQ(global.ww, phone ? 640 : 1920);
    EXPECT_DOUBLE_EQ(global.hh, phone ? 1136 : 1080);
    EXPECT_TRUE(w.exists<obj_title_clouds_back>());
    EXPECT_TRUE(w.exists<obj_title_clouds_front>());
    EXPECT_TRUE(w.exists<obj_title_logo>());
    EXPECT_EQ(w.count<obj_cursor>(), 1);
    EXPECT_TRUE(h.drew("Ver 1.4.6"));
    std::vector<std::string> want = phone ? std::vector<std::string>{"Start", "News", "Options", "Marrowfen Nest"}
                                          : std::vector<std::string>{"Start", "Options", "Marrowfen Nest", "Exit"};
    EXPECT_EQ(title_states(w), want);
  }
}

TEST_F(TitleTest, CloudBandsScrollAndWrapWithOverlap) {
  test::Harness h(true);
  to_title(h);
  auto* back = h.world().find<obj_title_clouds_back>();
  auto* front = h.world().find<obj_title_clouds_front>();
  ASSERT_NE(back, nullptr);
  ASSERT_NE(front, nullptr);
  EXPECT_DOUBLE_EQ(back->w, 1024);
  const double b0 = back->xs[1], f0 = front->xs[1];
  h.frames(10);
  // The back band moves half a pixel a frame and the front band a whole one: ten frames give 5 and
  // 10.
  EXPECT_DOUBLE_EQ(back->xs[1], b0 - 5);
  EXPECT_DOUBLE_EQ(front->xs[1], f0 - 10);
  // One frame's step of 1 px takes the first copy to -1024.5, more than its width of 1024 off the
  // left edge, so it must come round to 2 * 1024 - 8 = 2040. The last copy has then moved to
  // 1023.5 and ends at 2047.5, which leaves an overlap of 7.5 px and no gap at the seam.
  front->xs = {-1023.5, 0.5, 1024.5};
  h.frames(1);
  EXPECT_DOUBLE_EQ(front->xs[0], 2 * 1024 - 8);
}

TEST_F(TitleTest, StartActsOnceAndReachesTheGarden) {
  test::Harness h(true);
  to_title(h);
  h.tap("obj_title_btn", 1);
  EXPECT_EQ(h.world().count<obj_fade_transition>(), 1);
  auto* fade = h.world().find<obj_fade_transition>();
  EXPECT_EQ(fade->switchRoom, "Start Game");
  EXPECT_EQ(fade->fadeColor, kFadeWhite);
  h.tap("obj_title_btn", 1);  // the same button again: spent
  EXPECT_EQ(h.world().count<obj_fade_transition>(), 1);
  h.frames(12);
  EXPECT_EQ(h.world().room(), "rm_birds_desktop");
}

TEST_F(TitleTest, ButtonsRestWhileADialogOrAnotherScreenIsUp) {
  struct Case {
    const char* what;
  } cases[] = {{"alert"}, {"note"}, {"prompt"}, {"paused"}, {"other screen"}};
  for (const auto& c : cases) {
    // A new world for each case keeps one blocker from hiding that the next one does not work.
    test::Harness h(true);
    to_title(h);
    eng::World& w = h.world();
    const std::string what = c.what;
    if (what == "alert") scp_display_message("Hello");
    if (what == "note") scp_notifyMessage("Hi");
    if (what == "prompt") w.create<obj_basic_prompt>(0, 0, 0);
    if (what == "paused") global.gameIsPaused = 1;
    if (what == "other screen") global.menuArea = "News";
    auto* start = title_button(w, "Start");
    ASSERT_NE(start, nullptr);
    h.tap(start->x, start->y);
    EXPECT_FALSE(w.exists<obj_fade_transition>()) << what;
    // The ignored tap must not use the button up, or Start would stay dead once the blocker is
    // gone.
    EXPECT_EQ(start->okayGo, 1) << what;
  }
}

TEST_F(TitleTest, OptionsOpensTheOptionsRoomAndComesBack) {
  test::Harness h(true);
  to_title(h);
  auto* options = title_button(h.world(), "Options");
  ASSERT_NE(options, nullptr);
  h.tap(options->x, options->y);
  h.frames(12);
  EXPECT_EQ(h.world().room(), "rm_options_desktop");
  EXPECT_EQ(global.lastOptionFrom, "Title Screen");
  EXPECT_EQ(global.menuArea, "Options");
  EXPECT_EQ(global.gameIsPaused, 0);
  EXPECT_TRUE(h.world().exists<obj_cursor>());
  ASSERT_TRUE(h.tap("obj_btn_close"));
  h.frames(12);
  EXPECT_EQ(h.world().room(), "rm_title_desktop");
  EXPECT_EQ(global.menuArea, "Title Screen");
  EXPECT_EQ(global.gameIsPaused, 0);
}

TEST_F(TitleTest, ExitEndsWithStatusZero) {
  test::Harness h(true);
  to_title(h);
  auto* exit = title_button(h.world(), "Exit");
  ASSERT_NE(exit, nullptr);
  h.tap(exit->x, exit->y);
  // Exit is checked after the same wait as a room change, not straight after the tap.
  h.frames(12);
  EXPECT_TRUE(h.world().ended());
  EXPECT_EQ(h.world().exit_status(), 0);
}

TEST_F(TitleTest, NewsAndAccountScreensOpenOverTheTitleAndClose) {
  struct Case {
    bool phone;
    const char* state;
    const char* area;
  } cases[] = {{true, "News", "News"}, {false, "Marrowfen Nest", "BE Marrowfen Nest"}};
  for (const auto& c : cases) {
    // The layout goes with the case because only the phone title has a News button.
    test::Harness h(true, c.phone);
    // The account screen opens through its registration, as it will once built.
    scp_register_screen("obj_be_marrowfen_nest", [](double x, double y, int d) -> eng::Instance* {
      // Creating gives a reference, while the registered maker has to return a pointer to the base
      // instance. The world keeps ownership.
      return &eng::world().create<obj_be_marrowfen_nest>(x, y, d);
    });
    to_title(h);
    eng::World& w = h.world();
    auto* b = title_button(w, c.state);
    ASSERT_NE(b, nullptr) << c.state;
    h.tap(b->x, b->y);
    EXPECT_EQ(global.menuArea, c.area);
    // The sum covers both cases with one check: the button's own screen is open, once, and the
    // other is not.
    EXPECT_EQ(w.count<obj_news>() + w.count<obj_be_marrowfen_nest>(), 1);
    // The title rests under the screen.
    auto* start = title_button(w, "Start");
    h.tap(start->x, start->y);
    EXPECT_FALSE(w.exists<obj_fade_transition>());
    // On the account screen that tap lands on the e-mail field, whose keyboard the first close shuts.
    if (w.exists<obj_kb_control>()) { ASSERT_TRUE(h.tap("obj_btn_close")); }
    ASSERT_TRUE(h.tap("obj_btn_close"));
    EXPECT_EQ(global.menuArea, "Title Screen") << c.state;
    EXPECT_EQ(global.gameIsPaused, 0);
    EXPECT_FALSE(w.exists<obj_news>());
    EXPECT_FALSE(w.exists<obj_be_marrowfen_nest>());
    EXPECT_FALSE(w.exists<obj_btn_close>());
  }
}

// Until the account screen is built, its button shows the not-ready note and
// leaves the title as it is, never an empty panel.
TEST_F(TitleTest, AccountButtonShowsTheNoteUntilItsScreenIsBuilt) {
  test::Harness h(true, false);
  // Registering null puts the screen in its not-built state, whatever maker another test has
  // registered before.
  scp_register_screen("obj_be_marrowfen_nest", nullptr);
  to_title(h);
  eng::World& w = h.world();
  auto* b = title_button(w, "Marrowfen Nest");
  ASSERT_NE(b, nullptr);
  h.tap(b->x, b->y);
  EXPECT_FALSE(w.exists<obj_be_marrowfen_nest>());
  EXPECT_EQ(global.menuArea, "Title Screen");
  ASSERT_EQ(w.count<obj_message>(), 1);
  EXPECT_EQ(w.find<obj_message>()->noteMessage, kNotReadyNote);
  // The note passes and the title's buttons act again.
  h.frames(125);
  EXPECT_FALSE(w.exists<obj_message>());
  auto* start = title_button(w, "Start");
  h.tap(start->x, start->y);
  EXPECT_TRUE(w.exists<obj_fade_transition>());
}

TEST_F(TitleTest, NewsMarkShowsUntilThisVersionsNewsIsRead) {
  test::Harness h(true, true);
  to_title(h);
  auto* news = title_button(h.world(), "News");
  ASSERT_NE(news, nullptr);
  EXPECT_EQ(news->newsCheck, 0);

  // Reading this version's news clears the mark at the next title entry only.
  eng::Map read;
  read.put("version", "Ver 1.4.6");
  // This first write finds out whether protected files work here at all, and the test is skipped
  // if not. The second write below can then be a hard requirement.
  if (!eng::write_protected_map("newsCheck.dat", read)) GTEST_SKIP() << "protected files cannot be written here";
  EXPECT_EQ(scp_check_read_update(), 1);
  // The file already counts as read, yet the button still holds the answer it took when the title
  // was entered.
  EXPECT_EQ(news->newsCheck, 0);
  // Entering the room again makes new buttons, so the old pointer must not be used past this point
  // and is fetched anew.
  h.world().goto_room("rm_title_mobile");
  h.frames(1);
  news = title_button(h.world(), "News");
  ASSERT_NE(news, nullptr);
  EXPECT_EQ(news->newsCheck, 1);

  // A file from another version counts as unread, even though news has been read before.
  read.put("version", "Ver 1.4.5");
  ASSERT_TRUE(eng::write_protected_map("newsCheck.dat", read));
  EXPECT_EQ(scp_check_read_update(), 0);
}

// A damaged options file found by the splash raises the corruption alert; it
// goes along into the title and stays until dismissed, and the title's
// buttons ignore every release while it is open, also the dismissing one.
TEST_F(TitleTest, TheSplashsCorruptionAlertWaitsAtTheTitleUntilDismissed) {
  // The harness is made without starting the game, so that the damaged file is on disk before the
  // splash looks for it.
  test::Harness h;
  ASSERT_TRUE(eng::files::write_atomic("options.dat", "not a save file"));
  h.start_game();
  to_title(h);
  // Far longer than the 125 frames in which a passing note goes away, so an alert still up here
  // does not time out.
  h.frames(200);
  eng::World& w = h.world();
  ASSERT_EQ(w.count<obj_alert_message>(), 1);
  EXPECT_EQ(w.find<obj_alert_message>()->message, kCorruptSaveAlert);
  EXPECT_EQ(w.count<obj_alert_OK>(), 1);
  auto* start = title_button(w, "Start");
  ASSERT_NE(start, nullptr);
  h.tap(start->x, start->y);  // dismisses the alert, starts nothing
  h.frames(3);
  EXPECT_FALSE(w.exists<obj_alert_message>());
  EXPECT_FALSE(w.exists<obj_fade_transition>());
  // The same tap at the same place now acts, which shows that the dismissing tap did not spend the
  // button.
  h.tap(start->x, start->y);
  EXPECT_TRUE(w.exists<obj_fade_transition>());
}

TEST_F(TitleTest, SavedMusicOffStaysOffAtTheTitle) {
  test::Harness h;
  global.music = 0;
  global.sound = 1;
  scp_data_save("options");
  // Wipes the switches in memory after saving, so the 0 found at the title can only have come from
  // the file.
  global = Globals{};
  h.start_game();
  to_title(h);
  EXPECT_EQ(global.music, 0);
  // Nothing at the title wrote the switch back on.
  eng::Map m;
  ASSERT_EQ(eng::read_protected_map("options.dat", m), eng::ReadResult::Ok);
  // The fallback of -1 differs from both switch values, so a missing key fails here and does not
  // pass for off.
  EXPECT_EQ(m.num("global.music", -1), 0);
}
