// The desktop on-screen keyboard: typing on its keys and on the physical
// keyboard, the limits, caps, backspace, OK per input area and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/art.h"
#include "engine/world.h"
#include "game/meta/options.h"
#include "game/frame/back.h"
#include "game/frame/frame_sprites.h"
#include "game/frame/keyboard.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "support/harness.h"
#include "support/screen_fixture.h"

using namespace game;

namespace {

// An instance with nothing beyond its type name and the base behaviour.
// CloseButtonRemovesOnlyTheKeyboard hides one and expects it to be visible again once the keyboard
// has closed.
class obj_bird_spot : public eng::Instance {
  OBJECT_TYPE(obj_bird_spot, eng::Instance)
};

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    art::register_all();
    test::add_frame_sprites();
    test::open_empty_room(h.world(), false);
    // The backend is given a pointer to a member of this fixture, so TearDown has to detach it
    // before the fixture goes away.
    set_sound_backend(&mixer);
    install_options();  // the options' back step, which an open keyboard holds up
  }
  void TearDown() override {
    set_sound_backend(nullptr);
    // Receivers outlive the keyboard they serve, and the tests register lambdas that hold
    // references to their own locals. Each area a test registers must therefore be in this list,
    // or a later test could call into a dead stack frame.
    for (const char* a : {"Code", "Name Bird", "Cloud", "BE Login Email", "BE Login Password"})
      scp_keyboard_register_ok(a, nullptr);
  }

  // A hash of 1 asks for the masked field. One frame runs after the call, so tests look at a
  // keyboard that has already been through a step.
  void open(const std::string& area = "Code", int hash = 0) {
    scp_input_desktop(area, "Enter Code", "example", hash);
    h.frames(1);
  }
  obj_kb_control* kb() { return h.world().find<obj_kb_control>(); }
  obj_kb_text_input* field() { return h.world().find<obj_kb_text_input>(); }
  // The "<closed>" text makes a comparison fail readably when no field exists, where a plain
  // dereference would crash the test run.
  std::string text() { return field() ? field()->textString : "<closed>"; }
  // Returned by reference because tests write to it as well as read it. After a direct write a
  // frame has to run before the field follows.
  std::string& buffer() { return h.world().input().keyboard_string; }
  // Taps the on-screen key whose label is `label`.
  void tap_key(const std::string& label) {
    obj_kb_key* found = nullptr;
    h.world().for_each<obj_kb_key>([&](obj_kb_key& k) {
      // The comparison is exact, case included, so with caps on a letter must be asked for as "Q"
      // and no longer as "q".
      if (k.key == label) found = &k;
    });
    // A failed ASSERT leaves only this helper; the calling test carries on without the tap.
    ASSERT_NE(found, nullptr) << label;
    h.tap(found->x, found->y);
  }
  void tap_at(const eng::Instance* i) {
    ASSERT_NE(i, nullptr);
    h.tap(i->x, i->y);
  }
  int sounds(const std::string& name) {
    // The space after the name keeps a longer sound name with the same beginning from being
    // counted. "play snd_x loop=0" counts for snd_x but not for snd_.
    return static_cast<int>(std::count_if(mixer.calls.begin(), mixer.calls.end(),
                                          [&](const std::string& c) { return c.rfind("play " + name + " ", 0) == 0; }));
  }

  test::Harness h;
  test::RecordingAudio mixer;
};

}  // namespace

TEST_F(KeyboardTest, OpensWithItsLayoutAndPausesTheGame) {
  // Made far from the keyboard's corner and before it opens, so the position checks at the end
  // prove that opening moves an existing button.
  obj_btn_close& close = h.world().create<obj_btn_close>(1700, 100, 0);
  buffer() = "left over";
  open();
  ASSERT_NE(kb(), nullptr);
  EXPECT_EQ(global.gameIsPaused, 1);
  // 10 digits, 26 letters and 20 symbols. In the order visited below they take the indexes 0 to 9,
  // 10 to 35 and 36 to 55.
  EXPECT_EQ(h.world().count<obj_kb_key>(), 56);
  EXPECT_EQ(kb()->inputArea, "Code");
  EXPECT_EQ(h.world().find<obj_kb_okay>()->inputArea, "Code");
  EXPECT_EQ(text(), "");
  EXPECT_EQ(buffer(), "");
  // Labels shown in lower case; the first key of each block, and row shifts.
  std::vector<obj_kb_key*> keys;
  h.world().for_each<obj_kb_key>([&](obj_kb_key& k) { keys.push_back(&k); });
  EXPECT_EQ(keys[0]->key, "1");
  EXPECT_EQ(keys[10]->key, "q");
  EXPECT_EQ(keys[35]->key, "m");
  EXPECT_EQ(keys[36]->key, "!");
  EXPECT_EQ(keys[55]->key, "~");
  // Rows are measured from here: the first is at 420 + 70 = 490 and the fourth at 420 + 280 = 700.
  // The horizontal shifts of 30 and 85 belong to the rows that start with "a" and "z".
  const double oy = 540 - 120;
  EXPECT_DOUBLE_EQ(keys[0]->x, 550 + 55);
  EXPECT_DOUBLE_EQ(keys[0]->y, oy + 70);
  EXPECT_DOUBLE_EQ(keys[20]->x, 550 + 55 + 30);  // "a", row 3
  EXPECT_DOUBLE_EQ(keys[29]->x, 550 + 55 + 85);  // "z", row 4
  EXPECT_DOUBLE_EQ(keys[29]->y, oy + 280);
  EXPECT_DOUBLE_EQ(keys[36]->x, 550 + 55 + 600);  // "!"
  // The close button stands at the keyboard's corner, in front of it.
  EXPECT_DOUBLE_EQ(close.x, 960 + 300);
  EXPECT_DOUBLE_EQ(close.y, 540 - 304);
  // A smaller depth is nearer the viewer.
  EXPECT_LT(close.depth(), kb()->depth());
  h.frames(1);
  EXPECT_TRUE(h.drew("Enter Code"));
}

TEST_F(KeyboardTest, TypingOnKeysAndPhysicalKeyboardTogether) {
  open();
  tap_key("h");
  tap_key("1");
  EXPECT_EQ(text(), "h1");
  // A tapped key has to reach the buffer too. The field follows the buffer, so the "ey" typed next
  // would otherwise replace "h1" and not extend it.
  EXPECT_EQ(buffer(), "h1");
  h.type("ey");
  EXPECT_EQ(text(), "h1ey");
  tap_key("#");
  EXPECT_EQ(text(), "h1ey#");
  // Physical backspace edits the buffer, and the field follows.
  h.key("backspace");
  EXPECT_EQ(text(), "h1ey");
  EXPECT_EQ(buffer(), "h1ey");
}

TEST_F(KeyboardTest, LimitsOfTheFieldAndTheSpaceKey) {
  open();
  // Typing 35 characters physically leaves the first 30, in the buffer too.
  h.type(std::string(35, 'x'));
  EXPECT_EQ(text(), std::string(30, 'x'));
  EXPECT_EQ(buffer(), std::string(30, 'x'));
  tap_key("a");
  EXPECT_EQ(text(), std::string(30, 'x'));

  // Characters, not bytes: 35 accented letters cut to 30 whole ones.
  buffer().clear();
  h.frames(1);
  std::string accented;
  // The letter takes two bytes in UTF-8, so 30 whole letters are the first 60 bytes. A cut at 30
  // bytes would leave only 15.
  for (int i = 0; i < 35; ++i) accented += "\xC3\xA9";
  h.type(accented);
  EXPECT_EQ(text(), accented.substr(0, 60));

  // The space key stops at 18 characters; character keys go on to 30.
  buffer() = std::string(17, 'b');
  h.frames(1);
  tap_at(h.world().find<obj_kb_space>());
  EXPECT_EQ(text(), std::string(17, 'b') + " ");
  tap_at(h.world().find<obj_kb_space>());
  EXPECT_EQ(text().size(), 18u);
  tap_key("c");
  EXPECT_EQ(text(), std::string(17, 'b') + " c");
}

TEST_F(KeyboardTest, BackspaceAndCaps) {
  open();
  // Backspace on an empty field must change nothing, yet it still plays its sound, which is why
  // the count at the end includes it.
  tap_at(h.world().find<obj_kb_backspace>());
  EXPECT_EQ(text(), "");
  tap_key("q");
  tap_key("w");
  tap_at(h.world().find<obj_kb_backspace>());
  EXPECT_EQ(text(), "q");
  EXPECT_EQ(buffer(), "q");

  auto* caps = h.world().find<obj_kb_caps>();
  tap_at(caps);
  EXPECT_EQ(caps->caseUpper, 1);
  // Found under its upper case label. The digit and the symbol keep theirs while caps is on.
  tap_key("Q");
  tap_key("1");
  tap_key("#");
  EXPECT_EQ(text(), "qQ1#");
  tap_at(caps);
  EXPECT_EQ(caps->caseUpper, 0);
  tap_key("q");
  EXPECT_EQ(text(), "qQ1#q");
  EXPECT_EQ(sounds("snd_btn_close"), 4);  // two backspaces, two caps
}

TEST_F(KeyboardTest, MaskedFieldShowsStarsAndForgetsTheText) {
  std::string received;
  scp_keyboard_register_ok("BE Login Password", [&](const std::string& t) { received = t; });
  open("BE Login Password", 1);
  h.type("secret");
  h.frames(1);
  EXPECT_EQ(field()->shown_text(), "******");
  bool stars = false;
  for (const std::string& t : h.texts()) {
    EXPECT_EQ(t.find("secret"), std::string::npos) << t;
    // The stars may be drawn with or without the bar at the end, depending on the moment, so
    // either form counts.
    if (t == "******|" || t == "******") stars = true;
  }
  EXPECT_TRUE(stars);
  h.key("enter");
  // The mask is for display only: the receiver gets the real text. The buffer must be empty
  // afterwards so that the password does not linger there.
  EXPECT_EQ(received, "secret");
  EXPECT_EQ(buffer(), "");
  EXPECT_EQ(scp_string_convert_all_chars("", "*"), "");
  // Five bytes but three characters, hence three stars.
  EXPECT_EQ(scp_string_convert_all_chars("\xC3\xA9t\xC3\xA9", "*"), "***");
}

TEST_F(KeyboardTest, OkHandsTheTextToTheAreaAndCloses) {
  struct Case {
    const char* area;
    int clicks;          // the click sound plays for these areas
    int clears_input;    // checkIsInputOpen is cleared
  } cases[] = {{"Code", 1, 1},           {"Name Bird", 1, 0}, {"Cloud", 1, 1},
               {"BE Login Email", 0, 1}, {"BE Login Password", 0, 1}};
  for (const auto& c : cases) {
    // A list and not a single string, so a text handed over twice would fail the comparison.
    std::vector<std::string> got;
    scp_keyboard_register_ok(c.area, [&](const std::string& t) {
      got.push_back(t);
      // The keyboard is already gone and the game unpaused when the text arrives.
      EXPECT_FALSE(h.world().exists<obj_kb_control>());
      EXPECT_EQ(global.gameIsPaused, 0);
    });
    global.checkIsInputOpen = 1;
    open(c.area);
    tap_key("o");
    tap_key("k");
    // Drops what opening and the two keys recorded, leaving only the sounds of OK to be counted.
    mixer.calls.clear();
    tap_at(h.world().find<obj_kb_okay>());
    EXPECT_EQ(got, std::vector<std::string>{"ok"}) << c.area;
    EXPECT_EQ(sounds("snd_btn_click"), c.clicks) << c.area;
    EXPECT_EQ(global.checkIsInputOpen, c.clears_input ? 0 : 1) << c.area;
    EXPECT_FALSE(h.world().exists<obj_kb_key>()) << c.area;
    EXPECT_FALSE(h.world().exists<obj_kb_text_input>()) << c.area;
    h.frames(1);
  }
  // An empty text is handed over too; an area nobody receives yet just closes.
  std::string got = "none";
  scp_keyboard_register_ok("Code", [&](const std::string& t) { got = t; });
  open("Code");
  h.key("return");
  EXPECT_EQ(got, "");
  scp_keyboard_register_ok("Cloud", nullptr);
  open("Cloud");
  h.key("keypad enter");
  EXPECT_FALSE(h.world().exists<obj_kb_control>());
}

TEST_F(KeyboardTest, TextTypedInTheFrameOfEnterCounts) {
  std::string got;
  scp_keyboard_register_ok("Code", [&](const std::string& t) { got = t; });
  open("Code");
  // Both events are queued before a single frame runs. The field must take in the text before
  // Enter closes the keyboard, or the receiver would get an empty string.
  eng::InputEvent t{eng::InputKind::Text};
  t.text = "ab";
  h.world().queue_input(t);
  eng::InputEvent k{eng::InputKind::KeyPress};
  k.key = eng::key_from_name("return");
  h.world().queue_input(k);
  h.frames(1);
  EXPECT_EQ(got, "ab");
}

TEST_F(KeyboardTest, SecondOpenChangesNothing) {
  open("Code");
  h.type("abc");
  // The id shows that the same instance survives; a replacement for the same area would pass the
  // other checks on the control.
  const uint64_t id = kb()->id();
  scp_input_desktop("BE Login Password", "Enter Password", "******", 1);
  h.frames(1);
  EXPECT_EQ(h.world().count<obj_kb_control>(), 1);
  EXPECT_EQ(kb()->id(), id);
  EXPECT_EQ(kb()->inputArea, "Code");
  EXPECT_EQ(field()->displayHash, 0);
  EXPECT_EQ(text(), "abc");
}

TEST_F(KeyboardTest, CloseButtonRemovesOnlyTheKeyboard) {
  global.menuArea = "Options";
  obj_btn_close& close = h.world().create<obj_btn_close>(1700, 100, 0);
  // Opening lowers the button's depth as well as moving it, so both have to be put back on
  // closing.
  const int home_depth = close.depth();
  obj_bird_spot& spot = h.world().create<obj_bird_spot>(0, 0, 0);
  spot.visible = false;
  open("Code");
  // The position is read at the moment of the tap, so this hits the button at the keyboard's
  // corner and not at 1700, 100.
  tap_at(&close);
  EXPECT_FALSE(h.world().exists<obj_kb_control>());
  EXPECT_FALSE(h.world().exists<obj_kb_key>());
  // While the keyboard is open the button closes that alone; the options area behind it must stay
  // current.
  EXPECT_EQ(global.menuArea, "Options");
  EXPECT_TRUE(close.alive());
  EXPECT_DOUBLE_EQ(close.x, 1700);
  EXPECT_DOUBLE_EQ(close.y, 100);
  EXPECT_EQ(close.depth(), home_depth);
  EXPECT_TRUE(spot.visible);
  // A fresh opening starts empty, lower case, caps off.
  open("Code");
  EXPECT_EQ(text(), "");
  EXPECT_EQ(h.world().find<obj_kb_caps>()->caseUpper, 0);
}

TEST_F(KeyboardTest, LostBackgroundIsMadeAgain) {
  open();
  // Simulates a surface lost while the keyboard is open. Drawing has to test for it on each frame,
  // since making it once at opening would not be enough.
  h.world().canvas().surface_free(kb()->bgSurface);
  h.frames(1);
  EXPECT_TRUE(h.world().canvas().surface_exists(kb()->bgSurface));
}
