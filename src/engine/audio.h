#pragma once
// Sound: SDL2_mixer when an audio device opens, otherwise a silent mixer that
// keeps the same model of what is playing. Sounds are looked up by name: a
// file under assets/sounds/ wins, else the sound synthesized at start-up.
#include <string>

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

}  // namespace eng
