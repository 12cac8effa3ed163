// The pointer image and the music and effect helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "game/frame/cursor.h"
#include "game/frame/frame_sprites.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "support/harness.h"
#include "support/screen_fixture.h"

using namespace game;

namespace {

// Checks the exact list of backend calls, so both their order and their arguments are part of the
// expectation.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override { set_sound_backend(&mixer); }
  void TearDown() override { set_sound_backend(nullptr); }
  test::RecordingAudio mixer;
};

}  // namespace

// With music off the helpers return without touching the backend, so whatever is already playing
// is left alone.
TEST_F(SoundTest, MusicOffNeitherStartsNorStops) {
  global.music = 0;
  scp_snd_music_main();
  scp_snd_music_title();
  scp_snd_music_baby_leave();
  EXPECT_TRUE(mixer.calls.empty());
}

// The two helpers stop things in opposite order: the main music calls stop_all first, the title
// music stops its own track first.
TEST_F(SoundTest, MusicStopsInItsOrderThenLoopsFromTheStartAtMusicVolume) {
  global.music = 1;
  global.musVolume = 0.7;
  scp_snd_music_main();
  std::vector<std::string> main = {"stop_all", "stop_sound snd_music_populated", "play snd_music_populated loop=1",
                                   "set_position 1 0", "set_gain 1 0.7 0"};
  EXPECT_EQ(mixer.calls, main);
  mixer.calls.clear();
  scp_snd_music_title();
  // Clearing the log does not restart the play handles, so this second play has handle 2 in its
  // position and gain calls.
  std::vector<std::string> title = {"stop_sound snd_music_title", "stop_all", "play snd_music_title loop=1",
                                    "set_position 2 0", "set_gain 2 0.7 0"};
  EXPECT_EQ(mixer.calls, title);
}

// The volume is read at each call, so 0.4 and then 0.9 are set just before their plays. No stop is
// recorded between them, which lets the second click overlap the first.
TEST_F(SoundTest, EffectsPlayOnceAtTheEffectsVolumeOverEarlierPlays) {
  global.sound = 0;
  scp_snd_btn_click();
  scp_snd_btn_close();
  scp_snd_whistle();
  scp_snd_wibbet_honk();
  EXPECT_TRUE(mixer.calls.empty());

  global.sound = 1;
  global.sndVolume = 0.4;
  scp_snd_btn_click();
  global.sndVolume = 0.9;
  scp_snd_btn_click();
  std::vector<std::string> want = {"set_sound_gain snd_btn_click 0.4 0", "play snd_btn_click loop=0",
                                   "set_sound_gain snd_btn_click 0.9 0", "play snd_btn_click loop=0"};
  EXPECT_EQ(mixer.calls, want);
}

// Runs once per mode with a fresh harness, so each pass starts without a pointer.
TEST(Cursor, FollowsThePointerAndHidesThePlainPointerOnPhones) {
  test::add_frame_sprites();
  for (int desktop : {1, 0}) {
    test::Harness h;
    test::open_empty_room(h.world(), false);
    global.desktopMode = desktop;
    scp_create_cursor();
    // The second call must not add another pointer; the count below stays at 1.
    scp_create_cursor();
    ASSERT_EQ(h.world().count<obj_cursor>(), 1);
    auto* c = h.world().find<obj_cursor>();
    EXPECT_EQ(c->depth(), -900000);
    h.world().queue_input({eng::InputKind::Move, 123, 456});
    h.frames(1);
    EXPECT_DOUBLE_EQ(c->x, 123);
    EXPECT_DOUBLE_EQ(c->y, 456);
    // With image 0 the pointer is drawn only in desktop mode, so drawCursor equals the mode flag.
    EXPECT_EQ(c->drawCursor, desktop);
    c->image_index = 1;  // a swapped-in pointer on a later frame shows everywhere
    h.frames(1);
    EXPECT_EQ(c->drawCursor, 1);
    EXPECT_EQ(c->image_index, 1);  // it never animates by itself
  }
}
