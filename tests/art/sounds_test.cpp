// The synthesized sounds: every name the game plays has one, effects start and
// end quietly, and music tracks loop without a seam.
#include "art/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

TEST(Sounds, EveryNameHasASoundOfASensibleLength) {
  EXPECT_EQ(art::sound_names().size(), 16u);
  for (const std::string& n : art::sound_names()) {
    SCOPED_TRACE(n);
    eng::SoundPcm p = art::synthesize_sound(n);
    EXPECT_EQ(p.rate, art::kSoundRate);
    // The length the mixer is told before the sound is made is its real length.
    EXPECT_EQ(art::synthesized_samples(n), p.samples.size());
    int peak = 0;
    for (int16_t s : p.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000);  // audible
    if (art::is_music(n)) {
      EXPECT_GE(p.seconds(), 4);
      EXPECT_LE(p.seconds(), 15);
    } else {
      EXPECT_LE(p.seconds(), 1.5);
      EXPECT_LT(std::abs(p.samples.front()), 300);
      EXPECT_LT(std::abs(p.samples.back()), 300);
    }
  }
  EXPECT_TRUE(art::synthesize_sound("snd_nothing").samples.empty());
}

TEST(Sounds, MusicLoopsWithoutAJumpAtTheSeam) {
  for (const std::string& n : art::sound_names()) {
    if (!art::is_music(n)) continue;
    SCOPED_TRACE(n);
    eng::SoundPcm p = art::synthesize_sound(n);
    ASSERT_GT(p.samples.size(), 2u);
    // The seam (last sample to first) steps no more than the track does inside.
    int step = 0;
    for (size_t i = 1; i < p.samples.size(); ++i) step = std::max(step, std::abs(p.samples[i] - p.samples[i - 1]));
    EXPECT_LE(std::abs(p.samples.front() - p.samples.back()), step);
    EXPECT_LT(step, 6000);  // no clicks within
  }
}

TEST(Sounds, RegisteringMakesThemKnownToTheMixer) {
  art::register_sounds();
  auto mix = eng::make_silent_audio();
  for (const std::string& n : art::sound_names()) EXPECT_TRUE(mix->exists(n)) << n;
}

// A sound is made on its first use, not when registered, and measuring a
// sound whose length is known makes nothing.
TEST(Sounds, AMadeOnUseSoundIsMadeOnceAndOnlyWhenItsPcmIsRead) {
  int made = 0;
  eng::register_sound_maker("snd_test_lazy", [&made] {
    ++made;
    eng::SoundPcm p;
    p.samples.assign(2205, 100);
    return p;
  }, 0.1);
  EXPECT_EQ(made, 0);
  EXPECT_DOUBLE_EQ(eng::sound_length("snd_test_lazy"), 0.1);
  EXPECT_EQ(made, 0);
  ASSERT_NE(eng::registered_sound("snd_test_lazy"), nullptr);
  EXPECT_EQ(eng::registered_sound("snd_test_lazy")->samples.size(), 2205u);
  EXPECT_EQ(made, 1);
}

}  // namespace
