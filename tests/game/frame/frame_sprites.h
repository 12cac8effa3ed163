#pragma once
// Sprite sizes the frame's tests assume for the frame's own images (the art's
// painters give the real ones), and a recording mixer.
#include <string>
#include <vector>

#include "engine/audio.h"

namespace test {

// Registers the frame's sprites with their sizes and origins (once).
void add_frame_sprites();

// A mixer that records every call as one line ("play snd_x loop=0", "stop_all", ...).
class RecordingAudio : public eng::Audio {
 public:
  std::vector<std::string> calls;
  eng::SoundHandle play(const std::string& sound, int priority, bool loop, double gain, double pitch) override;
  void stop(eng::SoundHandle h) override;
  void stop_sound(const std::string& sound) override;
  void stop_all() override;
  bool is_playing(eng::SoundHandle) const override { return false; }
  bool is_playing(const std::string&) const override { return false; }
  void set_gain(eng::SoundHandle h, double gain, int ms) override;
  double gain(eng::SoundHandle) const override { return 1; }
  void set_sound_gain(const std::string& sound, double gain, int ms) override;
  double sound_gain(const std::string&) const override { return 1; }
  double position(eng::SoundHandle) const override { return 0; }
  void set_position(eng::SoundHandle h, double seconds) override;
  bool exists(const std::string&) const override { return true; }
  void update(double) override {}
  bool audible() const override { return false; }

 private:
  int next_ = 1;
};

}  // namespace test
