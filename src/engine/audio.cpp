// Stub until the mixer lands: a mixer that plays nothing.
#include "engine/audio.h"

namespace eng {
namespace {
class NoAudio : public Audio {
 public:
  SoundHandle play(const std::string&, int, bool, double, double) override { return 0; }
  void stop(SoundHandle) override {}
  void stop_sound(const std::string&) override {}
  void stop_all() override {}
  bool is_playing(SoundHandle) const override { return false; }
  bool is_playing(const std::string&) const override { return false; }
  void set_gain(SoundHandle, double, int) override {}
  double gain(SoundHandle) const override { return 0; }
  void set_sound_gain(const std::string&, double, int) override {}
  double sound_gain(const std::string&) const override { return 1; }
  double position(SoundHandle) const override { return 0; }
  void set_position(SoundHandle, double) override {}
  bool exists(const std::string&) const override { return false; }
  void update(double) override {}
  bool audible() const override { return false; }
};
}  // namespace
Audio& Audio::get() {
  static NoAudio a;
  return a;
}
void Audio::open(bool) {}
}  // namespace eng
