// The mixer model (the silent mixer): overlapping plays, stops, fades, loops,
// one-shot ends, positions, priorities; sound lengths from registered PCM and
// from files; the frame advancing the game's mixer.
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/world.h"
#include "temp_dir.h"

using namespace eng;

namespace {

// A silent registered sound of the given length, 100 samples a second.
void add_sound(const std::string& name, double seconds) {
  SoundPcm p;
  p.rate = 100;
  p.samples.assign(static_cast<size_t>(seconds * 100), 0);
  register_sound(name, p);
}

class MixerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    add_sound("snd_t_one", 1.0);
    add_sound("snd_t_loop", 0.5);
  }
  // Advances by n game frames.
  void frames(int n) {
    for (int i = 0; i < n; ++i) mix->update(1.0 / 30);
  }
  std::unique_ptr<Audio> mix = make_silent_audio();
};

TEST_F(MixerTest, UnknownSoundsPlayNothing) {
  EXPECT_FALSE(mix->exists("snd_t_none"));
  EXPECT_EQ(mix->play("snd_t_none", 1, false), 0);
  EXPECT_FALSE(mix->is_playing("snd_t_none"));
  EXPECT_TRUE(mix->exists("snd_t_one"));
}

TEST_F(MixerTest, ANewPlayOfAPlayingSoundPlaysOverIt) {
  SoundHandle a = mix->play("snd_t_one", 5, false);
  frames(15);
  SoundHandle b = mix->play("snd_t_one", 5, false);
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  EXPECT_NE(a, b);
  EXPECT_TRUE(mix->is_playing(a));
  EXPECT_TRUE(mix->is_playing(b));
  frames(15);  // the first reaches its end at 1 s
  EXPECT_FALSE(mix->is_playing(a));
  EXPECT_TRUE(mix->is_playing(b));
  EXPECT_TRUE(mix->is_playing("snd_t_one"));
  frames(15);
  EXPECT_FALSE(mix->is_playing("snd_t_one"));
}

TEST_F(MixerTest, StopOneStopASoundAndStopAll) {
  SoundHandle a = mix->play("snd_t_one", 1, false);
  SoundHandle b = mix->play("snd_t_one", 1, false);
  SoundHandle c = mix->play("snd_t_loop", 1, true);
  mix->stop(a);
  EXPECT_FALSE(mix->is_playing(a));
  EXPECT_TRUE(mix->is_playing(b));
  mix->stop_sound("snd_t_one");
  EXPECT_FALSE(mix->is_playing(b));
  EXPECT_TRUE(mix->is_playing(c));
  mix->play("snd_t_one", 1, false);
  mix->stop_all();
  EXPECT_FALSE(mix->is_playing(c));
  EXPECT_FALSE(mix->is_playing("snd_t_one"));
}

TEST_F(MixerTest, LoopedPlaysKeepPlayingAndWrapTheirPosition) {
  SoundHandle h = mix->play("snd_t_loop", 10, true);
  frames(20);  // 0.667 s into a 0.5 s loop
  EXPECT_TRUE(mix->is_playing(h));
  EXPECT_NEAR(mix->position(h), 1.0 / 6, 1e-9);
  frames(300);
  EXPECT_TRUE(mix->is_playing(h));
}

TEST_F(MixerTest, PitchSpeedsThePlayUp) {
  SoundHandle h = mix->play("snd_t_one", 1, false, 1, 2);
  frames(14);
  EXPECT_TRUE(mix->is_playing(h));
  frames(1);  // 0.5 s at double speed is the whole second
  EXPECT_FALSE(mix->is_playing(h));
}

TEST_F(MixerTest, GainAtOnceAndFadedOverItsTime) {
  SoundHandle h = mix->play("snd_t_loop", 10, true, 0.8);
  EXPECT_DOUBLE_EQ(mix->gain(h), 0.8);
  mix->set_gain(h, 0.2, 0);
  EXPECT_DOUBLE_EQ(mix->gain(h), 0.2);
  mix->set_gain(h, 1.0, 1000);
  frames(15);
  EXPECT_NEAR(mix->gain(h), 0.6, 1e-9);
  frames(15);
  EXPECT_NEAR(mix->gain(h), 1.0, 1e-9);
  frames(5);
  EXPECT_NEAR(mix->gain(h), 1.0, 1e-9);

  // The sound's own gain: for plays now and later, faded like a play's.
  mix->set_sound_gain("snd_t_loop", 0, 500);
  frames(15);
  EXPECT_NEAR(mix->sound_gain("snd_t_loop"), 0, 1e-9);
  EXPECT_DOUBLE_EQ(mix->sound_gain("snd_t_one"), 1);
  mix->set_sound_gain("snd_t_one", 0.4);
  SoundHandle e = mix->play("snd_t_one", 5, false);
  EXPECT_DOUBLE_EQ(mix->sound_gain("snd_t_one"), 0.4);
  EXPECT_DOUBLE_EQ(mix->gain(e), 1);
}

TEST_F(MixerTest, PositionSetAndRead) {
  SoundHandle h = mix->play("snd_t_one", 1, false);
  EXPECT_EQ(mix->position(h), 0);
  frames(3);
  EXPECT_NEAR(mix->position(h), 0.1, 1e-9);
  mix->set_position(h, 0.9);
  EXPECT_DOUBLE_EQ(mix->position(h), 0.9);
  frames(3);
  EXPECT_FALSE(mix->is_playing(h));  // past its end
  SoundHandle l = mix->play("snd_t_loop", 1, true);
  mix->set_position(l, 1.2);  // a loop wraps
  EXPECT_NEAR(mix->position(l), 0.2, 1e-9);
  mix->set_position(l, -3);
  EXPECT_EQ(mix->position(l), 0);
}

TEST_F(MixerTest, WhenEveryChannelIsBusyTheLowestPriorityGivesWay) {
  std::vector<SoundHandle> low;
  for (int i = 0; i < MixerModel::kChannels; ++i) low.push_back(mix->play("snd_t_loop", 1, true));
  SoundHandle lower = mix->play("snd_t_one", 0, false);
  EXPECT_EQ(lower, 0);
  SoundHandle high = mix->play("snd_t_one", 5, false);
  EXPECT_NE(high, 0);
  EXPECT_FALSE(mix->is_playing(low[0]));  // the oldest of the lowest
  EXPECT_TRUE(mix->is_playing(low[1]));
}

TEST(SoundFiles, FilesWinByNameAndGiveTheirLength) {
  test_support::TempDir dir;
  SoundPcm two;
  two.rate = 8000;
  two.samples.assign(16000, 0);
  {
    std::vector<uint8_t> wav = wav_image(two);
    std::ofstream(dir / "snd_t_file.wav", std::ios::binary).write(reinterpret_cast<const char*>(wav.data()),
                                                                 static_cast<std::streamsize>(wav.size()));
  }
  {
    // The Ogg pieces the length comes from: the identification header's rate
    // (44100) and the last page's sample position (88200).
    std::string ogg = "OggS" + std::string(24, '\0') + "\x01vorbis" + std::string("\0\0\0\0\x02", 5) +
                      std::string("\x44\xac\0\0", 4) + std::string(40, '\0');
    std::string last = std::string("OggS\0\x04", 6) + std::string("\x88\x58\x01\0\0\0\0\0", 8) + std::string(20, '\0');
    std::ofstream(dir / "snd_t_ogg.ogg", std::ios::binary) << ogg << last;
  }
  std::ofstream(dir / "snd_t_bad.wav", std::ios::binary) << "not a sound";
  add_sound("snd_t_file", 5);

  set_sound_dir(dir.path());
  EXPECT_DOUBLE_EQ(sound_length("snd_t_file"), 2);  // the file, not the 5 s registered sound
  EXPECT_DOUBLE_EQ(sound_length("snd_t_ogg"), 2);
  EXPECT_EQ(sound_length("snd_t_bad"), 0);  // named, but of no readable length
  EXPECT_LT(sound_length("snd_t_missing"), 0);
  // Names never reach outside the folder.
  std::ofstream(dir.path() + "/../snd_t_escape.wav") << "x";
  EXPECT_EQ(sound_file("../snd_t_escape"), "");
  std::remove((dir.path() + "/../snd_t_escape.wav").c_str());

  auto mix = make_silent_audio();
  SoundHandle h = mix->play("snd_t_bad", 1, false);
  EXPECT_TRUE(mix->is_playing(h));
  mix->update(1.0 / 30);
  EXPECT_FALSE(mix->is_playing(h));  // a zero-length one-shot ends at once
  set_sound_dir("");
  EXPECT_DOUBLE_EQ(sound_length("snd_t_file"), 5);
}

TEST(SoundFrame, TheWorldAdvancesTheGamesMixerEachFrame) {
  add_sound("snd_t_tenth", 0.1);
  World w;
  SoundHandle h = audio().play("snd_t_tenth", 1, false);
  ASSERT_NE(h, 0);
  w.step_frame();
  w.step_frame();
  EXPECT_TRUE(audio().is_playing(h));
  w.step_frame();
  EXPECT_FALSE(audio().is_playing(h));
  EXPECT_FALSE(audio().audible());
}

}  // namespace
