#pragma once
// Sound: SDL2_mixer when an audio device opens, otherwise a silent mixer that
// keeps the same model of what is playing. Sounds are looked up by name: a
// file under assets/sounds/ wins, else the sound synthesized at start-up.
#include <cstdint>
#include <map>
#include <memory>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// One play of a sound; 0 is none.
using SoundHandle = int;

class Audio {
 public:
  virtual ~Audio() = default;
  // Plays a sound once or looped, with a priority (higher keeps its channel) and pitch.
  // A new play of a sound still playing plays over it. Returns 0 when the name names nothing.
  virtual SoundHandle play(const std::string& sound, int priority, bool loop, double gain = 1,
                           double pitch = 1) = 0;
  virtual void stop(SoundHandle h) = 0;
  // Stops every play of the named sound.
  virtual void stop_sound(const std::string& sound) = 0;
  virtual void stop_all() = 0;
  virtual bool is_playing(SoundHandle h) const = 0;
  // Whether any play of the named sound is playing.
  virtual bool is_playing(const std::string& sound) const = 0;
  // Sets a play's gain, at once (ms 0) or faded over ms milliseconds.
  virtual void set_gain(SoundHandle h, double gain, int ms = 0) = 0;
  virtual double gain(SoundHandle h) const = 0;
  // Sets the gain of the named sound for its current and future plays.
  virtual void set_sound_gain(const std::string& sound, double gain, int ms = 0) = 0;
  virtual double sound_gain(const std::string& sound) const = 0;
  // Playing position of a play, in seconds.
  virtual double position(SoundHandle h) const = 0;
  virtual void set_position(SoundHandle h, double seconds) = 0;
  // Whether the name names a sound.
  virtual bool exists(const std::string& sound) const = 0;
  // Advances the model by one game frame (fades, ends of one-shot plays).
  virtual void update(double seconds) = 0;
  // Whether real sound reaches a device.
  virtual bool audible() const = 0;

  // The game's mixer (a silent one until open() succeeds).
  static Audio& get();
  // Tries to open the audio device; falls back to the silent mixer. `want_device` false forces silence.
  static void open(bool want_device);
};

inline Audio& audio() { return Audio::get(); }

// ---- the sounds the mixers know ----

// A sound as 16-bit mono samples.
struct SoundPcm {
  int rate = 22050;
  std::vector<int16_t> samples;
  double seconds() const { return rate > 0 ? static_cast<double>(samples.size()) / rate : 0; }
};

// Registers a sound made in memory (the synthesized sounds) under its name.
void register_sound(const std::string& name, SoundPcm pcm);
// Registers a sound made on its first use (a sound is synthesized only when
// played or measured; headless runs make only the ones they play).
// `seconds` (when not negative) is its length, so measuring it makes nothing.
void register_sound_maker(const std::string& name, std::function<SoundPcm()> make, double seconds = -1);
const SoundPcm* registered_sound(const std::string& name);
// Makes every registered sound on a thread of its own, so first plays find them made.
void warm_sounds();
// The folder of sound files (<dir>/<name>.wav or .ogg), which win over registered sounds by name.
void set_sound_dir(const std::string& dir);
// The file for a name, or "" when none.
std::string sound_file(const std::string& name);
// Length in seconds of a named sound, or a negative number when the name names nothing.
// A file whose length cannot be read counts as 0 seconds long.
double sound_length(const std::string& name);
// The 16-bit mono PCM as a WAV file image.
std::vector<uint8_t> wav_image(const SoundPcm& pcm);

// ---- the model of what is playing ----

// Tracks every play: its sound, channel, priority, loop, pitch, position and
// gain, and the per-sound gains, with fades advanced by update(). The silent
// mixer is this model alone; the device mixer follows it with device calls.
class MixerModel : public Audio {
 public:
  static constexpr int kChannels = 32;

  SoundHandle play(const std::string& sound, int priority, bool loop, double gain = 1,
                   double pitch = 1) override;
  void stop(SoundHandle h) override;
  void stop_sound(const std::string& sound) override;
  void stop_all() override;
  bool is_playing(SoundHandle h) const override;
  bool is_playing(const std::string& sound) const override;
  void set_gain(SoundHandle h, double gain, int ms = 0) override;
  double gain(SoundHandle h) const override;
  void set_sound_gain(const std::string& sound, double gain, int ms = 0) override;
  double sound_gain(const std::string& sound) const override;
  double position(SoundHandle h) const override;
  void set_position(SoundHandle h, double seconds) override;
  bool exists(const std::string& sound) const override;
  void update(double seconds) override;
  bool audible() const override { return false; }

  // How many plays are live.
  int playing_count() const { return static_cast<int>(plays_.size()); }

 protected:
  // A gain that is set at once or moves linearly to a target.
  struct Fade {
    double value = 1, from = 1, to = 1, total = 0, elapsed = 0;
    void set(double g, int ms);
    void advance(double seconds);
  };
  struct Play {
    SoundHandle handle = 0;
    std::string sound;
    int channel = 0;
    int priority = 0;
    bool loop = false;
    double pitch = 1;
    double length = 0;  // seconds at pitch 1
    double pos = 0;
    Fade gain;
  };
  // Device hooks; the silent mixer leaves them empty.
  virtual void device_start(const Play&) {}
  virtual void device_stop(const Play&) {}
  virtual void device_seek(const Play&) {}
  virtual void device_gain(const Play&, double) {}
  virtual void device_update() {}

  double effective_gain(const Play& p) const;
  const Play* find(SoundHandle h) const;
  Play* find(SoundHandle h);
  const std::vector<Play>& plays() const { return plays_; }

 private:
  void end(size_t index);
  std::vector<Play> plays_;
  std::map<std::string, Fade> sound_gains_;
  SoundHandle next_ = 1;
};

// A mixer that plays nothing but keeps the model.
std::unique_ptr<Audio> make_silent_audio();

}  // namespace eng
