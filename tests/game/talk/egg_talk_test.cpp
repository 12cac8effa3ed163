// The talk bubbles: how often they appear, the line they pick, the two taps,
// typing, drawing, following the spot, going away, and the read marks saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "art/art.h"
#include "engine/world.h"
#include "game/frame/sound.h"
#include "game/garden/spot.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "game/saves/save_files.h"
#include "game/saves/spot_hooks.h"
#include "game/talk/egg_talk.h"
#include "game/talk/talk_lines.h"
#include "game/frame/frame_sprites.h"
#include "game/saves/save_fixture.h"
#include "support/harness.h"

using namespace game;

namespace {

// Starts from a fresh save with a garden stage, the talk hooks installed and sounds recorded. Two
// spots are kept, so tests can seat birds side by side and compare their bubbles.
class TalkBubbleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    art::register_all();
    savetest::fresh_start(1);
    global.gardenAreaHeight = global.gardenArea.height();
    // The hooks are global, so they are copied before the talk hooks replace them, and TearDown
    // puts them back for the tests that follow.
    saved_ = spot_hooks();
    install_talk_hooks();
    set_sound_backend(&audio);
    h.world().create<obj_bgarea>(1600, 1080, 900);
    h.frames(1);
    // Fetched after the stage is created and a frame has run. Index 6 needs a list of at least
    // seven spots.
    spot = garden_spots()[0];
    other = garden_spots()[6];
  }
  void TearDown() override {
    set_sound_backend(nullptr);
    spot_hooks() = saved_;
  }
  int bubbles() { return h.world().count<obj_egg_talk>(); }
  // Places `bird` on the spot until a bubble comes with it.
  obj_egg_talk& seat_with_bubble(obj_bird_spot& s, int bird) {
    // A placement brings a bubble about two times in five, so 200 misses in a row are practically
    // impossible.
    for (int i = 0; i < 200; ++i) {
      // talkBird keeps the id of the last bubble, so a changed value is the sign that this
      // placement made one.
      const uint64_t before = s.talkBird;
      scp_reset_spot_bird(s, bird);
      if (s.talkBird != before) return *dynamic_cast<obj_egg_talk*>(h.world().by_id(s.talkBird));
    }
    ADD_FAILURE() << "no bubble in 200 placements";
    // A reference has to be returned even after the failure, so a dummy bubble stands in and the
    // test can end normally.
    return h.world().create<obj_egg_talk>(0, 0, 0);
  }
  // Reads the file rather than global.birdRead, so it proves that a mark was written to disk.
  eng::Table saved_read() {
    eng::Table t;
    EXPECT_EQ(load_table_file("birdReadData.dat", "birdReadMap", t), eng::ReadResult::Ok);
    return t;
  }
  // Counts recorded calls that begin with "play", whatever the sound, since the start of the test.
  int clicks() const { return static_cast<int>(std::count_if(audio.calls.begin(), audio.calls.end(), [](const std::string& c) { return c.find("play") == 0; })); }

  test::Harness h;
  test::RecordingAudio audio;
  SpotHooks saved_;
  obj_bird_spot* spot = nullptr;
  obj_bird_spot* other = nullptr;
};

TEST_F(TalkBubbleTest, AboutTwoPlacementsInFiveGetABubbleWithOneOfTheBirdsLines) {
  spot->toyBirdX = 12;
  spot->toyBirdY = -40;
  int made = 0;
  const int tries = 2000;
  for (int i = 0; i < tries; ++i) {
    const uint64_t before = spot->talkBird;
    scp_reset_spot_bird(*spot, 11);
    if (spot->talkBird == before) continue;
    ++made;
    auto* b = dynamic_cast<obj_egg_talk*>(h.world().by_id(spot->talkBird));
    ASSERT_NE(b, nullptr);
    EXPECT_DOUBLE_EQ(b->x, spot->x + 12);
    // The bird's offset of -40 and a further lift of 100 put the bubble 140 above the spot.
    EXPECT_DOUBLE_EQ(b->y, spot->y - 140);
    EXPECT_EQ(b->birdID, 11);
    ASSERT_GE(b->quoteID, 0);
    ASSERT_LT(b->quoteID, 26);
    EXPECT_EQ(b->textDisplay, talk_line(11, b->quoteID));
    EXPECT_EQ(b->tempLength, static_cast<int>(b->textDisplay.size()));
    EXPECT_EQ(b->iconClicked, 0);
  }
  // Out of 2000 tries about 800 are expected and 701 to 899 accepted. The spread is about 22, so
  // chance alone will hardly break these limits.
  EXPECT_GT(made, tries * 35 / 100);
  EXPECT_LT(made, tries * 45 / 100);
  // The spot holds only its own bird's row.
  EXPECT_EQ(spot->birdTalky.height(), 12);
  // Row 11 is the last one, so the height above is 12. It has 26 lines, while other rows, such as
  // 3, stay empty.
  EXPECT_EQ(spot->birdTalky.length(11), 26);
  EXPECT_EQ(spot->birdTalky.length(3), 0);
}

TEST_F(TalkBubbleTest, TemplateBirdSpeaksInEllipsesAndMarksRowZero) {
  obj_egg_talk& b = seat_with_bubble(*spot, 0);
  EXPECT_EQ(b.textDisplay, ". . .");
  EXPECT_LT(b.quoteID, 3);
  EXPECT_EQ(spot->birdTalky.length(0), 3);
  // Taken before the tap, to show that marking a line inside the row does not lengthen it.
  const int rowLength = global.birdRead.length(0);
  b.on_left_release();
  EXPECT_EQ(global.birdRead.num(0, b.quoteID), 1);
  EXPECT_EQ(global.birdRead.length(0), rowLength);
}

TEST_F(TalkBubbleTest, BirdWithoutLinesGetsNoBubble) {
  const int rows = global.birdRead.height();
  spot->birdID = 140;
  // Bubbles are a matter of chance, so a single call without one would prove little.
  for (int i = 0; i < 50; ++i) scp_eggtalk_start_objects(*spot);
  h.frames(1);
  EXPECT_EQ(bubbles(), 0);
  EXPECT_EQ(global.birdRead.height(), rows);
}

TEST_F(TalkBubbleTest, FirstTapOpensMarksAndSavesSecondTapCloses) {
  obj_egg_talk& b = seat_with_bubble(*spot, 5);
  h.frames(3);
  const int k = b.quoteID;

  // Any open screen blocks the tap.
  global.menuArea = "MainMenu";
  b.on_left_release();
  EXPECT_EQ(b.iconClicked, 0);
  EXPECT_EQ(global.birdRead.num(5, k), 0);
  global.menuArea = "None";

  // Pause and tutorial are not consulted.
  global.gameIsPaused = 1;
  global.tutorialOn = 1;
  b.on_left_release();
  EXPECT_EQ(b.iconClicked, 1);
  // Frames have already passed while the bubble was closed; 0 shows that typing is counted from
  // the tap, not from the bubble's creation.
  EXPECT_EQ(b.t, 0);
  EXPECT_EQ(global.birdRead.num(5, k), 1);
  EXPECT_EQ(saved_read().num(5, k), 1);
  EXPECT_EQ(clicks(), 1);

  // Typing: one character a frame from the tap on, then it stays whole.
  h.frames(1);
  EXPECT_EQ(b.t, 1);
  // Five frames more than the text needs, to check that the counter stops at its length.
  h.frames(b.tempLength + 5);
  EXPECT_EQ(b.t, b.tempLength);

  b.on_left_release();
  EXPECT_FALSE(b.alive());
  EXPECT_EQ(clicks(), 1);  // closing is silent
}

TEST_F(TalkBubbleTest, ReadLineTappedAgainSavesAgain) {
  obj_egg_talk& first = seat_with_bubble(*spot, 7);
  const int k = first.quoteID;
  first.on_left_release();
  // With the file gone, the load below can succeed only if the second tap writes it again.
  std::remove(h.path("birdReadData.dat").c_str());
  obj_egg_talk& again = seat_with_bubble(*other, 7);
  // The line is picked at random, so it is forced to the one already read.
  again.quoteID = k;
  again.on_left_release();
  EXPECT_EQ(saved_read().num(7, k), 1);
}

TEST_F(TalkBubbleTest, ShortSavedRowGrowsToReachTheTappedLine) {
  global.birdRead.clear();
  global.birdRead.set(2, 0, 1);
  obj_egg_talk& b = seat_with_bubble(*spot, 30);
  b.quoteID = 9;
  b.on_left_release();
  EXPECT_EQ(global.birdRead.height(), 31);
  EXPECT_EQ(global.birdRead.length(30), 10);
  EXPECT_EQ(global.birdRead.num(30, 9), 1);
  EXPECT_EQ(global.birdRead.num(30, 4), 0);
  EXPECT_EQ(global.birdRead.num(2, 0), 1);
  EXPECT_EQ(saved_read().num(30, 9), 1);
}

TEST_F(TalkBubbleTest, TapsAreTheIconsOwnAreaEvenWhenOpen) {
  obj_egg_talk& b = seat_with_bubble(*spot, 5);
  h.frames(1);
  EXPECT_TRUE(b.hit(b.x, b.y));
  h.tap(b.x, b.y);
  ASSERT_EQ(b.iconClicked, 1);
  // The drawn background reaches 45 px below the icon's centre; that part takes no tap.
  EXPECT_FALSE(b.hit(b.x, b.y + 45));
  h.tap(b.x, b.y + 45);
  EXPECT_TRUE(b.alive());
  // The id is copied first, because the next tap closes the bubble and b should not be used after
  // it.
  const uint64_t id = b.id();
  h.tap(b.x, b.y);
  EXPECT_EQ(h.world().by_id(id), nullptr);
}

TEST_F(TalkBubbleTest, DrawsIconThenTypedTextAndNothingUnderAScreen) {
  obj_egg_talk& b = seat_with_bubble(*spot, 20);
  b.textDisplay = "Hello\nthere";
  // The line break counts as a character: 5 + 1 + 5 = 11. Typing stops at this length, so it must
  // match the replaced text.
  b.tempLength = 11;
  h.frames(1);
  EXPECT_FALSE(h.drew("Hel"));
  b.on_left_release();
  // One character a frame: three frames show "Hel" and not yet "Hell". Ten more pass the full 11.
  h.frames(3);
  EXPECT_TRUE(h.drew("Hel"));
  EXPECT_FALSE(h.drew("Hell"));
  h.frames(10);
  EXPECT_TRUE(h.drew("Hello\nthere"));
  global.menuTier = 1;
  h.frames(1);
  EXPECT_FALSE(h.drew("Hello"));
  EXPECT_TRUE(b.alive());  // hidden, not gone
}

TEST_F(TalkBubbleTest, BubbleFollowsTheSpotSideways) {
  obj_egg_talk& b = seat_with_bubble(*spot, 5);
  const double y = b.y;
  auto* stage = h.world().find<obj_bgarea>();
  // Moving the stage carries the spot along, and within one frame the bubble takes the spot's new
  // x while keeping its own y.
  stage->x += 100;
  h.frames(1);
  EXPECT_DOUBLE_EQ(b.x, spot->x);
  EXPECT_DOUBLE_EQ(b.y, y);
  // A spot whose bubble has gone moves nothing.
  b.destroy();
  // The spot still holds the id of the destroyed bubble, so these frames check that a stale id
  // does no harm.
  h.frames(2);
  EXPECT_EQ(bubbles(), 0);
}

TEST_F(TalkBubbleTest, OneBirdLeavingTakesEveryBubble) {
  seat_with_bubble(*spot, 5);
  seat_with_bubble(*other, 6);
  h.frames(1);
  ASSERT_GE(bubbles(), 2);
  // Called for one spot, yet the other spot's bubble must go as well.
  scp_goodbye_birds(*spot);
  EXPECT_EQ(bubbles(), 0);
}

}  // namespace
