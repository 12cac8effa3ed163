// The alert box, its OK, the help icon, the short note and the online wait veil.
#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/frame_sprites.h"
#include "game/globals.h"
#include "game/online/account.h"
#include "support/harness.h"
#include "support/screen_fixture.h"

using namespace game;

namespace {

class obj_kb_control : public eng::Instance {
  OBJECT_TYPE(obj_kb_control, eng::Instance)
};
class obj_loading : public eng::Instance {
  OBJECT_TYPE(obj_loading, eng::Instance)
};
class obj_requester : public eng::Instance {
  OBJECT_TYPE(obj_requester, eng::Instance)
};
// Raises its text when a release happens anywhere (in the same input as the
// alert's dismissal), or when an answer of kind "test" comes for it.
class obj_raiser : public eng::Instance {
  OBJECT_TYPE(obj_raiser, eng::Instance)
 public:
  std::string on_release, on_answer;
  void on_global_left_release() override {
    if (!on_release.empty()) scp_display_message(on_release);
  }
  void on_async(const eng::AsyncEvent& e) override {
    if (e.kind == "test" && !on_answer.empty()) scp_display_message(on_answer);
  }
};

class AlertTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::add_frame_sprites();
    test::open_empty_room(h.world(), false);
  }
  obj_alert_message* box() { return h.world().find<obj_alert_message>(); }
  obj_alert_OK* ok() { return h.world().find<obj_alert_OK>(); }
  test::Harness h;
};

}  // namespace

TEST_F(AlertTest, BoxSizeFollowsTheMessageLength) {
  struct Case {
    size_t length;
    int frame;
    double ok_below;
  } cases[] = {{1, 2, 102}, {90, 2, 102}, {91, 1, 170}, {199, 1, 170}, {200, 0, 239}, {600, 0, 239}};
  for (const auto& c : cases) {
    scp_display_message(std::string(c.length, 'a'));
    ASSERT_NE(box(), nullptr);
    h.frames(1);
    EXPECT_EQ(box()->bgFrameSelect, c.frame) << c.length;
    EXPECT_DOUBLE_EQ(ok()->y - box()->y, c.ok_below) << c.length;
    h.world().destroy_all<obj_alert_message>();
    h.frames(1);
  }
  // Characters, not bytes: 90 accented letters still fit the small box.
  std::string accented;
  for (int i = 0; i < 90; ++i) accented += "\xC3\xA9";
  scp_display_message(accented);
  EXPECT_EQ(box()->bgFrameSelect, 2);
}

TEST_F(AlertTest, RaisingPausesButtonsAndPlacesTheBox) {
  global.midPosX = 320;
  global.midPosY = 600;
  auto& raiser = h.world().create<obj_requester>(0, 0, -50);
  scp_display_message("Place seed down before using whistle.", &raiser);
  ASSERT_NE(box(), nullptr);
  EXPECT_EQ(global.buttonsPause, 1);
  EXPECT_EQ(box()->message, "Place seed down before using whistle.");
  EXPECT_DOUBLE_EQ(box()->x, 320);
  EXPECT_DOUBLE_EQ(box()->y, 600);
  EXPECT_EQ(box()->depth(), -150);
  EXPECT_EQ(ok()->depth(), -151);
  EXPECT_EQ(ok()->wait, 1);
}

TEST_F(AlertTest, SecondAlertWhileOneIsUpIsDropped) {
  scp_display_message("first");
  scp_display_message("second");
  EXPECT_EQ(h.world().count<obj_alert_message>(), 1);
  EXPECT_EQ(box()->message, "first");
}

TEST_F(AlertTest, AnAlertRaisedWhileADismissedOneClosesIsShown) {
  // A dismissal can start work whose answer comes before the close step (an
  // online gift's claim): its text must not be lost.
  scp_display_message("first");
  h.frames(6);
  auto& raiser = h.world().create<obj_raiser>(0, 0, 0);
  raiser.on_release = "raised by the dismissal itself";
  h.release(10, 10);
  ASSERT_EQ(ok()->closing, 1);
  EXPECT_EQ(box()->message, "first") << "dropped, as while open";
  raiser.on_release.clear();
  h.frames(1);
  scp_display_message("second");
  EXPECT_EQ(h.world().count<obj_alert_message>(), 1);
  EXPECT_EQ(box()->message, "second");
  h.frames(3);
  ASSERT_NE(box(), nullptr) << "the first one's close step does not take the second";
  EXPECT_EQ(box()->message, "second");
  EXPECT_EQ(global.buttonsPause, 1);
}

TEST_F(AlertTest, AnAnswerDeliveredInTheDismissalsOwnFrameIsShown) {
  // The answer to a request the dismissal sent is delivered after the frame's
  // input, in the same frame when the service answers fast enough (or the
  // game thread was held up meanwhile on a busy machine).
  scp_display_message("first");
  h.frames(6);
  auto& raiser = h.world().create<obj_raiser>(0, 0, 0);
  raiser.on_answer = "the answer";
  eng::AsyncEvent e;
  e.kind = "test";
  h.world().post_async(e, raiser.id());
  h.release(10, 10);
  ASSERT_NE(ok(), nullptr);
  EXPECT_EQ(box()->message, "the answer");
  h.frames(3);
  ASSERT_NE(box(), nullptr) << "the first one's close step does not take the answer's";
  EXPECT_EQ(box()->message, "the answer");
  EXPECT_EQ(global.buttonsPause, 1);
}

TEST_F(AlertTest, OkWaitsFiveFramesThenAnyReleaseClosesTwoFramesLater) {
  scp_display_message("Hello");
  h.frames(3);
  h.release(10, 10);  // frame 4: still waiting
  h.frames(3);
  EXPECT_NE(box(), nullptr);
  EXPECT_EQ(global.buttonsPause, 1);

  scp_display_message("ignored while open");
  EXPECT_EQ(box()->message, "Hello");
  EXPECT_EQ(ok()->wait, 0);
  h.release(10, 10);  // far from the OK
  h.frames(1);
  EXPECT_NE(box(), nullptr);
  EXPECT_EQ(global.buttonsPause, 1);
  h.frames(1);  // the second frame after the release
  EXPECT_EQ(box(), nullptr);
  EXPECT_EQ(ok(), nullptr);
  EXPECT_EQ(global.buttonsPause, 0);
}

TEST_F(AlertTest, ReleaseFiveFramesAfterTheAlertIsAccepted) {
  scp_display_message("Hello");
  h.frames(4);
  h.release(10, 10);  // frame 5
  h.frames(2);
  EXPECT_EQ(box(), nullptr);
}

TEST_F(AlertTest, GardenLoadingVeilKeepsTheAlertOpen) {
  auto& veil = h.world().create<obj_loading>(0, 0, 0);
  scp_display_message("Hello");
  h.frames(6);
  h.release(10, 10);
  h.frames(4);
  EXPECT_NE(box(), nullptr);
  veil.destroy();
  h.release(10, 10);
  h.frames(2);
  EXPECT_EQ(box(), nullptr);
}

TEST_F(AlertTest, HelpIconShowsItsTextUnlessAnAlertOrTheKeyboardIsUp) {
  auto& q = h.world().create<obj_question>(100, 100, 0);
  EXPECT_EQ(q.message, ". . .");
  q.message = "Bank your feathers here.";

  auto& kb = h.world().create<obj_kb_control>(0, 0, 0);
  h.tap(100, 100);
  EXPECT_EQ(box(), nullptr);
  kb.destroy();

  scp_display_message("Already open");
  h.tap(100, 100);
  EXPECT_EQ(box()->message, "Already open");
  h.world().destroy_all<obj_alert_message>();
  h.frames(1);

  h.tap(100, 100);
  ASSERT_NE(box(), nullptr);
  EXPECT_EQ(box()->message, "Bank your feathers here.");
}

TEST_F(AlertTest, NoteShowsForOneHundredTwentyFrames) {
  global.midPosX = 960;
  global.midPosY = 540;
  scp_notifyMessage("Saved!");
  auto* note = h.world().find<obj_message>();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->noteMessage, "Saved!");
  EXPECT_DOUBLE_EQ(note->x, 960);
  h.frames(119);
  EXPECT_TRUE(h.drew("Saved!"));
  EXPECT_TRUE(h.world().exists<obj_message>());
  h.frames(1);
  EXPECT_FALSE(h.world().exists<obj_message>());
}

TEST_F(AlertTest, WaitVeilEndsByAnswerOwnerOrTimeOut) {
  eng::World& w = h.world();
  // Answer: gone 15 frames after user event 0.
  auto& answered = w.create<obj_online_loading>(0, 0, 0);
  h.frames(10);
  answered.on_user(0);
  h.frames(14);
  EXPECT_TRUE(w.exists<obj_online_loading>());
  h.frames(1);
  EXPECT_FALSE(w.exists<obj_online_loading>());

  // No requester named: the time-out removes it after 500 frames.
  w.create<obj_online_loading>(0, 0, 0);
  h.frames(499);
  EXPECT_TRUE(w.exists<obj_online_loading>());
  h.frames(1);
  EXPECT_FALSE(w.exists<obj_online_loading>());

  // A request still in flight keeps the veil past the time-out, until it ends.
  auto& requester = w.create<obj_requester>(0, 0, 0);
  auto& veil = scp_online_loading_show(requester, 50, 60, 5);
  EXPECT_EQ(veil.depth(), -5);
  h.frames(700);
  EXPECT_TRUE(w.exists<obj_online_loading>());
  w.for_each<obj_online_loading>([](obj_online_loading& v) { v.on_user(0); });
  h.frames(15);
  EXPECT_FALSE(w.exists<obj_online_loading>());

  // A requester that is gone no longer holds it.
  auto& gone = w.create<obj_requester>(0, 0, 0);
  scp_online_loading_show(gone, 0, 0);
  gone.destroy();
  h.frames(500);
  EXPECT_FALSE(w.exists<obj_online_loading>());
}
