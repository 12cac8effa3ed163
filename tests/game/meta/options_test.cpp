// The options front page, its links and its sound, general and display pages.
#include <gtest/gtest.h>

#include "game/online/cloud_screen.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "engine/files.h"
#include "engine/map.h"
#include "engine/protected_file.h"
#include "engine/world.h"
#include "game/frame/back.h"
#include "game/frame/fade.h"
#include "game/frame/sound.h"
#include "game/garden/border.h"
#include "game/globals.h"
#include "game/meta/meta_hooks.h"
#include "game/meta/options.h"
#include "game/meta/options_pages.h"
#include "game/saves/delete.h"
#include "game/saves/sections.h"
#include "platform/url.h"
#include "platform/cloud.h"
#include "support/harness.h"
#include "support/key_guard.h"

using namespace game;

namespace {

// Stands in for the yes/no prompt.
class obj_basic_prompt : public eng::Instance {
  OBJECT_TYPE(obj_basic_prompt, eng::Instance)
};

// Keeps what the tests share: a silent audio backend and the recorded prompt keys and link
// addresses. Each test builds its own harness inside its body, since the layout differs by case,
// so the world is gone before TearDown takes the backend and the hooks away.
class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    audio_ = eng::make_silent_audio();
    // Handed over as a raw pointer while the fixture keeps ownership, so TearDown has to unset it
    // before audio_ is freed.
    set_sound_backend(audio_.get());
    meta_hooks().basic_prompt = [this](const std::string& key) { prompts.push_back(key); };
  }
  void TearDown() override {
    set_sound_backend(nullptr);
    // Replacing the whole struct also drops hooks that a single test has set, such as
    // input_desktop, whose lambda refers to that test's locals. The recorders capture this
    // fixture, so none may outlive it.
    meta_hooks() = MetaHooks{};
    platform::set_url_opener(nullptr);
  }

  // Starts the options room of the layout.
  void open(test::Harness& h) {
    // The game's start puts in its own opener; the tests record instead.
    platform::set_url_opener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    // The game's start wires the real prompt; the tests record the keys instead.
    meta_hooks().basic_prompt = [this](const std::string& key) { prompts.push_back(key); };
    // Sounds and addresses left over from the harness's start are dropped here, so later checks
    // see only what the options room causes. The prompts list is not cleared, so a test that
    // compares it exactly after an earlier pass clears it itself.
    audio_->stop_all();
    opened.clear();
    // The layout comes from the global flag and not from a parameter, so the harness must already
    // exist in the wanted layout when this is called.
    h.world().start_room(global.desktopMode ? "rm_options_desktop" : "rm_options");
    h.frames(1);
  }
  eng::Audio& audio() { return *audio_; }
  static eng::Map saved_options() {
    eng::Map m;
    // EXPECT is used because ASSERT cannot return from a function with a result. Callers read with
    // a fallback of -1, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(eng::read_protected_map("options.dat", m), eng::ReadResult::Ok);
    return m;
  }
  // Taps the k-th instance of a type at its own position. ASSERT leaves only this helper, so after
  // a missing instance the calling test still runs on. The instance may be destroyed by the tap,
  // and t is not used after it.
  template <class T>
  static void tap(test::Harness& h, int k = 0) {
    T* t = h.world().find<T>(k);
    ASSERT_NE(t, nullptr);
    h.tap(t->x, t->y);
  }
  // Finds a front page icon by its state, since the icons share one type. With several matches the
  // last one wins; with none the result is null, which one test uses to show that an icon is
  // absent.
  obj_options_btn_icon* icon(test::Harness& h, const std::string& state) {
    obj_options_btn_icon* found = nullptr;
    h.world().for_each<obj_options_btn_icon>([&](obj_options_btn_icon& i) {
      if (i.iconState == state) found = &i;
    });
    return found;
  }
  void open_page(test::Harness& h, const std::string& state) {
    auto* i = icon(h, state);
    ASSERT_NE(i, nullptr) << state;
    h.tap(i->x, i->y);
  }

  // Keys in the order they were asked for; repeats are kept, which is how the delete test counts
  // its three presses.
  std::vector<std::string> prompts;
  std::vector<std::string> opened;

 private:
  // Owned by the fixture and not by a test, so it is still alive while a harness in the test body
  // shuts down.
  std::unique_ptr<eng::Audio> audio_;
};

}  // namespace

TEST_F(OptionsTest, FrontPageBuildsItsControlsPerLayoutAndPlaysTheTheme) {
  // The first and third case share the desktop layout and differ only in the music setting, so the
  // theme check is tried both ways. The phone case adds the website and privacy links.
  struct Case {
    bool phone;
    int music;
    std::vector<std::string> links;
  } cases[] = {
      {false, 1, {"obj_options_btn_help", "obj_options_btn_eula"}},
      {true, 1, {"obj_options_btn_website", "obj_options_btn_help", "obj_options_btn_eula", "obj_options_btn_privacy"}},
      {false, 0, {"obj_options_btn_help", "obj_options_btn_eula"}},
  };
  for (const auto& c : cases) {
    test::Harness h(true, c.phone);
    // Set before the room starts, because the front page decides at its start whether the theme
    // plays.
    global.music = c.music;
    // Shut down first, so that a running client afterwards can only have been started by opening
    // the page.
    platform::cloud_shutdown();
    open(h);
    eng::World& w = h.world();
    EXPECT_EQ(global.menuArea, "Options");
    // The names are collected in the world's iteration order and compared as whole lists, so a
    // changed order fails just as a missing control does.
    std::vector<std::string> icons, links;
    w.for_each<obj_options_btn_icon>([&](obj_options_btn_icon& i) { icons.push_back(i.iconState); });
    w.for_each<obj_options_link_btn>([&](obj_options_link_btn& b) { links.push_back(b.type_name()); });
    EXPECT_EQ(icons, (std::vector<std::string>{"Audio", "Misc", "Code"}));
    // The front page starts the hosted backend's client (the cloud screen uses the same one).
    EXPECT_TRUE(platform::cloud_running());
    EXPECT_EQ(links, c.links);
    EXPECT_EQ(w.count<obj_btn_close>(), 1);
    EXPECT_EQ(w.count<obj_btn_option_close>(), 1);
    EXPECT_EQ(audio().is_playing(kOptionsMusicTrack), c.music == 1);
    EXPECT_TRUE(h.drew("Ver 1.4.6"));
  }
}

TEST_F(OptionsTest, LinksAskFirstAndOpenTheLayoutsAddress) {
  for (bool phone : {false, true}) {
    test::Harness h(true, phone);
    open(h);
    // The recorder outlives the loop's harness; without this the second layout would still see the
    // keys of the first.
    prompts.clear();
    tap<obj_options_btn_eula>(h);
    tap<obj_options_btn_help>(h);
    EXPECT_EQ(prompts, (std::vector<std::string>{"Options EULA", "Options Help"}));
    EXPECT_TRUE(opened.empty()) << "nothing leaves the game before the prompt's yes";

    opened.clear();
    // The recording hook shows no prompt that could be answered, so the step after a yes is called
    // directly with the same key the prompt was given.
    ASSERT_TRUE(scp_options_open_link("Options EULA"));
    ASSERT_EQ(opened.size(), 1u);
    if (phone) {
      // Only the end of the address is compared, which leaves the host open: "/legal/eula.html"
      // has 16 characters, and the privacy path below has 26.
      EXPECT_EQ(opened[0].substr(opened[0].size() - 16), "/legal/eula.html");
      ASSERT_TRUE(scp_options_open_link("Options PRIVACY"));
      EXPECT_EQ(opened[1].substr(opened[1].size() - 26), "/legal/privacy_policy.html");
    } else {
      EXPECT_EQ(opened[0], global.urlEulaDesktop);
    }
    // The delete row on the general page asks through the same prompt hook, so its key has to be
    // refused here and not taken for a link.
    EXPECT_FALSE(scp_options_open_link("Delete Data"));

    // A press while input is held, or under a pop-up, asks nothing.
    prompts.clear();
    // Set by hand in place of a real prompt or pop-up; the flag alone is enough to make the link
    // ignore its tap.
    global.gameIsPaused = 1;
    tap<obj_options_btn_help>(h);
    EXPECT_TRUE(prompts.empty());
  }
}

TEST_F(OptionsTest, ShortHoldAfterANoEndsFiveFramesLater) {
  test::Harness h(true);
  open(h);
  // Starts the hold. The flag is still 1 after four frames and falls to 0 on the fifth, so the two
  // checks pin the exact length and not just an upper limit.
  scp_pause_click_delay();
  h.frames(4);
  EXPECT_EQ(global.gameIsPaused, 1);
  h.frames(1);
  EXPECT_EQ(global.gameIsPaused, 0);
  // It does not end while a prompt is still up.
  auto& prompt = h.world().create<obj_basic_prompt>(0, 0, 0);
  // The flag is raised directly this time, with no new call for the delay, and is still cleared
  // once the prompt is gone. Ten frames is twice the normal hold, so the prompt must be what keeps
  // it up.
  global.gameIsPaused = 1;
  h.frames(10);
  EXPECT_EQ(global.gameIsPaused, 1);
  prompt.destroy();
  h.frames(5);
  EXPECT_EQ(global.gameIsPaused, 0);
}

TEST_F(OptionsTest, IconsOpenPagesAndAPageCloseRebuildsTheFrontPage) {
  test::Harness h(true);
  open(h);
  eng::World& w = h.world();
  open_page(h, "Audio");
  EXPECT_EQ(global.menuArea, "Options - Audio");
  EXPECT_TRUE(w.exists<obj_options_audio>());
  EXPECT_FALSE(w.exists<obj_options_btn_icon>());
  EXPECT_FALSE(w.exists<obj_options_link_btn>());
  // Opening a page removes the icons and links but leaves the front page object itself in place;
  // only closing the page replaces it.
  EXPECT_TRUE(w.exists<obj_options>());
  h.frames(1);
  EXPECT_TRUE(h.drew("Sound Settings"));
  EXPECT_FALSE(h.drew(kBirdSoundsCredit));

  // The id is copied before the close, since the old object does not survive it. A different id
  // afterwards proves that the front page was built anew and not merely shown again.
  const uint64_t old_front = w.find<obj_options>()->id();
  tap<obj_btn_close>(h);
  EXPECT_FALSE(w.exists<obj_options_audio>());
  EXPECT_FALSE(w.exists<obj_options_btn_music>());
  EXPECT_FALSE(w.exists<obj_options_volbar>());
  ASSERT_TRUE(w.exists<obj_options>());
  EXPECT_NE(w.find<obj_options>()->id(), old_front);
  EXPECT_EQ(global.menuArea, "Options");
  // A hold left over from the close would make the rebuilt icons ignore the next tap, and the
  // steps below depend on those taps.
  EXPECT_EQ(global.gameIsPaused, 0);
  // Exact counts catch controls that pile up when the page's close and the rebuild each leave a
  // set behind.
  EXPECT_EQ(w.count<obj_options_btn_icon>(), 3);
  EXPECT_EQ(w.count<obj_btn_close>(), 1);
  EXPECT_EQ(w.count<obj_btn_option_close>(), 1);

  // The back control in the corner closes a page as well.
  open_page(h, "Misc");
  EXPECT_EQ(global.menuArea, "Options - Misc");
  tap<obj_btn_option_close>(h);
  EXPECT_EQ(global.menuArea, "Options");
  EXPECT_FALSE(w.exists<obj_options_misc>());

  // The code icon hands over to the keyboard on desktop.
  std::vector<std::string> areas;
  // Joins area, title and mask into one string so that a single comparison covers all three; the
  // third argument is ignored. With the hook in place no keyboard opens, and the front page stays
  // up for the steps after it.
  meta_hooks().input_desktop = [&](const std::string& area, const std::string& title, const std::string&, int mask) {
    areas.push_back(area + "|" + title + "|" + std::to_string(mask));
  };
  open_page(h, "Code");
  EXPECT_EQ(areas, (std::vector<std::string>{"Code|Enter Code|0"}));

  // No page places a cloud icon; one in that state still opens the cloud screen.
  EXPECT_EQ(icon(h, "Cloud"), nullptr);
  auto& cloud = w.create<obj_options_btn_icon>(global.midPosX, global.midPosY + 300, -3000);
  cloud.iconState = "Cloud";
  cloud.sprite_index = "spr_options_icon_cloud";
  open_page(h, "Cloud");
  EXPECT_TRUE(w.exists<obj_options_cloud>());
  EXPECT_EQ(global.menuArea, "Cloud");
}

TEST_F(OptionsTest, MusicSwitchStopsAndRestartsTheThemeAndPersists) {
  test::Harness h(true);
  open(h);
  open_page(h, "Audio");
  // A value other than the starting volume, so that a switch which reset the volume to full or to
  // zero would show up in the checks below.
  global.musVolume = 0.7;
  ASSERT_TRUE(audio().is_playing(kOptionsMusicTrack));
  tap<obj_options_btn_music>(h);
  EXPECT_EQ(global.music, 0);
  EXPECT_FALSE(audio().is_playing(kOptionsMusicTrack));
  EXPECT_EQ(h.world().find<obj_options_btn_music>()->sprite_index, "spr_options_btn_off");
  tap<obj_options_btn_music>(h);
  EXPECT_EQ(global.music, 1);
  EXPECT_TRUE(audio().is_playing(kOptionsMusicTrack));
  // The third tap leaves the music off, so the file written on close must hold 0 and not the value
  // the page started with.
  tap<obj_options_btn_music>(h);
  EXPECT_DOUBLE_EQ(global.musVolume, 0.7);

  // Nothing is written per change; the page's close writes it all.
  EXPECT_FALSE(eng::files::exists("options.dat"));
  tap<obj_btn_close>(h);
  EXPECT_EQ(saved_options().num("global.music", -1), 0);
  EXPECT_FALSE(audio().is_playing(kOptionsMusicTrack)) << "the rebuilt front page keeps the music off";
  // Memory is turned to the opposite of the file first; only a load that really reads the stored 0
  // can bring it back.
  global.music = 1;
  scp_data_load("options");
  EXPECT_EQ(global.music, 0);
  EXPECT_DOUBLE_EQ(global.musVolume, 0.7);
}

TEST_F(OptionsTest, SoundSwitchPlaysItsOwnSoundAroundTheChange) {
  test::Harness h(true);
  open(h);
  open_page(h, "Audio");
  // Clears what earlier taps left playing, so the check after the next tap sees that tap's sound
  // alone.
  audio().stop_all();
  tap<obj_options_btn_sounds>(h);
  EXPECT_EQ(global.sound, 0);
  EXPECT_TRUE(audio().is_playing("snd_btn_close")) << "the close sound still plays as sound goes off";
  audio().stop_all();
  tap<obj_options_btn_sounds>(h);
  EXPECT_EQ(global.sound, 1);
  EXPECT_TRUE(audio().is_playing("snd_btn_click"));
  // A prompt on screen freezes the switches.
  h.world().create<obj_basic_prompt>(0, 0, 0);
  // The flag gameIsPaused is not touched here, so the mere presence of a prompt instance has to be
  // what stops the switch.
  tap<obj_options_btn_sounds>(h);
  EXPECT_EQ(global.sound, 1);
}

TEST_F(OptionsTest, VolumeKnobsStartAtTheSettingsAndDragWithinTheBar) {
  test::Harness h(true);
  open(h);
  open_page(h, "Audio");
  auto* mus = h.world().find<obj_options_volbar_mus>();
  auto* snd = h.world().find<obj_options_volbar_snd>();
  ASSERT_NE(mus, nullptr);
  ASSERT_NE(snd, nullptr);
  const double L = mus->barlength;
  // A knob keeps 20 units away from either end, so a volume v stands at 20 + v * (L - 40). Music
  // starts at 1, which gives L - 20, and sound at 0.4. On a bar 240 long these would be 220 and
  // 100.
  EXPECT_DOUBLE_EQ(mus->offset(), L - 20);
  EXPECT_DOUBLE_EQ(snd->offset(), 20 + 0.4 * (L - 40));

  // A press beside the knob moves nothing.
  const double before = mus->x;
  h.press(mus->xstart + 30, mus->y);
  // The pointer moves between press and release, so a drag would show if the press had wrongly
  // caught the knob.
  h.world().queue_input({eng::InputKind::Move, mus->xstart + 60, mus->y});
  h.release(mus->xstart + 60, mus->y);
  EXPECT_DOUBLE_EQ(mus->x, before);

  // Dragging the music knob left past the end stops 20 units inside, the volume follows while held.
  h.press(mus->x, mus->y);
  // One frame per 10 units lets the knob follow the pointer as in a real drag. The start is copied
  // into px, so the moving knob does not disturb the loop. The pointer itself is held at xstart +
  // 5, and the last passes keep pulling at the end stop.
  for (double px = mus->x; px > mus->xstart - 200; px -= 10) {
    h.world().queue_input({eng::InputKind::Move, std::max(px, mus->xstart + 5), mus->y});
    h.frames(1);
  }
  EXPECT_DOUBLE_EQ(mus->offset(), 20);
  // The knob is still held in this frame. At offset 20 the volume works out as (20 - 20) / (L -
  // 40) = 0, so the setting has changed before the release.
  h.frames(1);
  EXPECT_NEAR(global.musVolume, 0, 1e-9);
  h.release(mus->x, mus->y);
  EXPECT_EQ(mus->okMove, 0);

  // The sound bar takes its value on a release over the knob only.
  const double snd_before = global.sndVolume;
  // First drag: the knob moves, but the release lands 300 units off in both directions, so the
  // setting keeps its old value although the knob now stands elsewhere.
  h.press(snd->x, snd->y);
  h.world().queue_input({eng::InputKind::Move, snd->x + 100, snd->y});
  h.frames(1);
  EXPECT_GT(snd->offset(), 20 + 0.4 * (L - 40));
  h.release(snd->x + 300, snd->y + 300);
  EXPECT_DOUBLE_EQ(global.sndVolume, snd_before);
  // Second drag: the pointer overshoots far to the right and the knob stops at L - 20. The pointer
  // then returns to the knob's new place, since only a release over it counts; (L - 40) / (L - 40)
  // gives the volume 1.
  h.press(snd->x, snd->y);
  h.world().queue_input({eng::InputKind::Move, snd->x + 10000, snd->y});
  h.frames(1);
  h.world().queue_input({eng::InputKind::Move, snd->x, snd->y});
  h.frames(1);
  EXPECT_DOUBLE_EQ(snd->offset(), L - 20);
  audio().stop_all();
  h.release(snd->x, snd->y);
  EXPECT_DOUBLE_EQ(global.sndVolume, 1);
  EXPECT_TRUE(audio().is_playing("snd_btn_click"));

  tap<obj_btn_close>(h);
  eng::Map m = saved_options();
  EXPECT_DOUBLE_EQ(m.num("global.sndVolume", -1), 1);
  EXPECT_NEAR(m.num("global.musVolume", -1), 0, 1e-9);
}

TEST_F(OptionsTest, GeneralPageSwitchesPersistAndDeleteAsksEveryTime) {
  // The state name and the saved key are listed apart because they need not match in spelling: the
  // row "FullScreen" is stored under "global.Fullscreen".
  struct Case {
    bool phone;
    const char* first_state;
    const char* first_label;
    const char* key;
  } cases[] = {{true, "PushNotifSeed", "Push Notifications: Seed", "global.PushNotifSeed"},
               {false, "FullScreen", "Full Screen Mode (F11)", "global.Fullscreen"}};
  for (const auto& c : cases) {
    test::Harness h(true, c.phone);
    open(h);
    open_page(h, "Misc");
    eng::World& w = h.world();
    // The pointers stay good only while the page is open, so nothing reads them after the close
    // below. The search by base type also returns the display row of the desktop layout.
    std::vector<obj_options_btn_setting*> rows;
    w.for_each<obj_options_btn_setting>([&](obj_options_btn_setting& s) { rows.push_back(&s); });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->settingState, c.first_state);
    EXPECT_EQ(rows[0]->settingTitle, c.first_label);
    EXPECT_EQ(rows[0]->is_a("obj_options_btn_display"), !c.phone);
    EXPECT_EQ(rows[1]->settingState, "DeleteData");
    EXPECT_EQ(rows[1]->toggle, 0);
    EXPECT_DOUBLE_EQ(rows[1]->y - rows[0]->y, 80);

    // The first row starts switched on, so one tap must give 0, and the file must then hold 0
    // under the layout's own key.
    h.tap(rows[0]->x, rows[0]->y);
    EXPECT_EQ(rows[0]->toggle, 0);
    EXPECT_EQ(rows[0]->sprite_index, "spr_options_btn_off");
    prompts.clear();
    // No tap gets an answer, so each one has to ask again; the row keeps its okay sprite and does
    // not flip like a switch.
    for (int i = 0; i < 3; ++i) h.tap(rows[1]->x, rows[1]->y);
    EXPECT_EQ(prompts, (std::vector<std::string>(3, "Delete Data")));
    EXPECT_EQ(rows[1]->sprite_index, "spr_options_btn_okay");

    tap<obj_btn_close>(h);
    EXPECT_EQ(saved_options().num(c.key, -1), 0) << c.first_state;
  }
}

TEST_F(OptionsTest, ClosingAnUnchangedGeneralPageStillWritesAndDisplayPageWritesNothing) {
  test::Harness h(true);
  open(h);
  open_page(h, "Misc");
  EXPECT_FALSE(eng::files::exists("options.dat"));
  tap<obj_btn_close>(h);
  EXPECT_TRUE(eng::files::exists("options.dat"));

  // Removes the file the general page has just written, so that the last check speaks of the
  // display page alone.
  scp_delete_file("options.dat");
  // The page is created directly and not through an icon, so the front page's buttons are cleared
  // by hand first.
  scp_destroy_option_btns();
  h.world().create<obj_options_display>(global.midPosX, global.midPosY, -5);
  EXPECT_EQ(global.menuArea, "Options - Display");
  auto* fs = h.world().find<obj_options_btn_display>();
  ASSERT_NE(fs, nullptr);
  // The same kind of row is titled "Full Screen Mode (F11)" on the general page; here the key hint
  // is left out.
  EXPECT_EQ(fs->settingTitle, "Full Screen Mode");
  h.tap(fs->x, fs->y);
  // The switch works in memory at once. The missing file after the close shows that this page
  // leaves the saving to others.
  EXPECT_EQ(global.Fullscreen, 0);
  tap<obj_btn_close>(h);
  EXPECT_EQ(global.menuArea, "Options");
  EXPECT_FALSE(eng::files::exists("options.dat"));
}

TEST_F(OptionsTest, SettingSwitchStartsFromItsSetting) {
  test::Harness h(true);
  // One setting is off and the other on, so a switch that ignored its setting and used a fixed
  // start value would fail one of the two.
  global.PushNotifUpdates = 0;
  global.BorderlessWindow = 1;
  auto& off = h.world().create<obj_options_btn_setting>(0, 0, 0);
  off.settingState = "PushNotifUpdates";
  // This event makes the switch read its setting and pick its sprite, so settingState has to be
  // assigned before it.
  off.on_user(5);
  EXPECT_EQ(off.toggle, 0);
  EXPECT_EQ(off.sprite_index, "spr_options_btn_off");
  auto& on = h.world().create<obj_options_btn_display>(0, 200, 0);
  on.settingState = "BorderlessWindow";
  on.on_user(5);
  EXPECT_EQ(on.toggle, 1);
  EXPECT_EQ(on.sprite_index, "spr_options_btn_on");
  h.tap(on.x, on.y);
  EXPECT_EQ(global.BorderlessWindow, 0);
}

// Two runs of the game on one save area: the music switched off in the first
// is still off in the second.
TEST(OptionsRestart, MusicSwitchedOffStaysOffAfterARestart) {
  test::Harness h;
  test::KeyGuard key;
  const std::string dir = h.save_dir();
  // Runs the real program headless on the harness's save area and returns its exit code, or -1
  // when it did not end normally. The seed and clock are the same for both runs.
  auto run = [&](const std::string& script) {
    // The process id keeps test processes that run side by side from sharing a script, and the
    // file lies beside the save area, not in it.
    const std::string path = dir + "/../" + std::to_string(::getpid()) + "_options_restart.txt";
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the program reads it.
    std::ofstream(path) << script;
    const std::string cmd = std::string(PELLOWICK_BINARY) + " --headless --data-dir " + dir +
                            " --seed 1 --clock '2026-06-01 12:00' --script " + path + " >/dev/null 2>&1";
    const int rc = std::system(cmd.c_str());
    std::remove(path.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  };
  const std::string to_sound_page =
      "frames 130\ntap obj_title_btn 2\nframes 15\nexpect room rm_options_desktop\n"
      "tap obj_options_btn_icon 1\nframes 2\nexpect exists obj_options_audio\n";
  // The first run switches the music off, closes the sound page, which saves, and then closes the
  // front page to get back to the title. A zero exit code is needed before the file is worth
  // reading.
  ASSERT_EQ(run(to_sound_page + "tap obj_options_btn_music\nframes 2\ntap obj_btn_close\nframes 2\n"
                                "tap obj_btn_close\nframes 15\nexpect room rm_title_desktop\n"),
            0);
  // The game seals its files with the key it keeps in the save area.
  key.use_key_of(dir);
  eng::Map m;
  ASSERT_EQ(eng::read_protected_map("options.dat", m), eng::ReadResult::Ok);
  ASSERT_EQ(m.num("global.music", -1), 0);
  // The second run only opens and closes the sound page, which writes what it holds in memory.
  ASSERT_EQ(run(to_sound_page + "tap obj_btn_close\nframes 2\ntap obj_btn_close\nframes 15\n"
                                "expect room rm_title_desktop\n"),
            0);
  ASSERT_EQ(eng::read_protected_map("options.dat", m), eng::ReadResult::Ok);
  // Music is on by default, so a second run that failed to load the file would have written 1 over
  // the stored 0 when its page closed.
  EXPECT_EQ(m.num("global.music", -1), 0);
}

// The desktop border covers the screen's edges; the corner buttons stand in front of it.
TEST_F(OptionsTest, CornerButtonsStandInFrontOfTheDesktopBorder) {
  for (bool phone : {false, true}) {
    test::Harness h(true, phone);
    open(h);
    eng::World& w = h.world();
    const obj_options* o = w.find<obj_options>();
    ASSERT_NE(o, nullptr);
    const obj_btn_close* close = w.find<obj_btn_close>();
    const obj_btn_option_close* back = w.find<obj_btn_option_close>();
    ASSERT_TRUE(close && back);
    // The casts to the shared base give the list one element type, which it needs to be deduced.
    for (const eng::Instance* b : {static_cast<const eng::Instance*>(close), static_cast<const eng::Instance*>(back)}) {
      // A smaller depth is nearer the viewer, so "in front of" is tested as less than.
      EXPECT_LT(b->depth(), o->depth()) << phone;
      EXPECT_LT(b->depth(), kBorderDepth) << phone;
      // Where no border instance stands this loop checks nothing; the comparison with the constant
      // above still holds for that layout.
      for (const eng::Instance* border : w.by_type_name("obj_borDeco")) EXPECT_LT(b->depth(), border->depth()) << phone;
    }
  }
}
