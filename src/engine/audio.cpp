// The sound registry, the model of what is playing (the silent mixer) and the
// SDL2_mixer device mixer that follows the same model.
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <thread>
#include <mutex>
#include <unordered_map>

#include "engine/log.h"

namespace eng {

// ---- the registry ----

namespace {

// Everything known about sounds by name. The mutex guards pcm, makers and maker_seconds; dir,
// files and file_lengths are used without it, so set_sound_dir, sound_file and sound_length belong
// on one thread. The warming thread calls only registered_sound, which leaves those three alone.
struct Registry {
  std::mutex mu;  // the warming thread makes sounds beside the game thread
  std::unordered_map<std::string, SoundPcm> pcm;
  // Sounds made on first use (synthesized): name -> how to make it.
  std::unordered_map<std::string, std::function<SoundPcm()>> makers;
  std::unordered_map<std::string, double> maker_seconds;  // lengths known before making
  std::string dir;
  // Name -> file ("" for none) and name -> file length, filled on first use.
  std::unordered_map<std::string, std::string> files;
  std::unordered_map<std::string, double> file_lengths;
};

// Built on first call, so sounds can be registered from any point of start-up.
Registry& registry() {
  static Registry r;
  return r;
}

// Little-endian bytes to a number: 44 AC 00 00 (hex) gives 44100. The top byte is widened first
// because shifting 128 or more by 24 does not fit an int.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

// Returns what was really there, possibly fewer than n bytes, so callers check the size. Running
// into the end sets the stream's fail state; clear() lifts it, or the next seek and read would
// fail too.
std::vector<uint8_t> read_bytes(std::ifstream& in, std::streamoff from, size_t n) {
  std::vector<uint8_t> b(n);
  in.seekg(from);
  in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(n));
  b.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
  in.clear();
  return b;
}

// Seconds of a PCM WAV file from its header, or 0 when it cannot be read.
double wav_seconds(std::ifstream& in, std::streamoff size) {
  std::vector<uint8_t> h = read_bytes(in, 0, 12);
  if (h.size() < 12 || std::memcmp(h.data(), "RIFF", 4) != 0 || std::memcmp(h.data() + 8, "WAVE", 4) != 0) return 0;
  std::streamoff at = 12;
  uint32_t byte_rate = 0;
  // Walks the chunks by their length fields, because other chunks may stand before "data". The
  // loop needs room for a full 8-byte chunk header.
  while (at + 8 <= size) {
    std::vector<uint8_t> c = read_bytes(in, at, 8);
    if (c.size() < 8) break;
    const uint32_t len = le32(c.data() + 4);
    if (std::memcmp(c.data(), "fmt ", 4) == 0) {
      std::vector<uint8_t> f = read_bytes(in, at + 8, 16);
      if (f.size() < 16) return 0;
      byte_rate = le32(f.data() + 8);
    } else if (std::memcmp(c.data(), "data", 4) == 0) {
      if (byte_rate == 0) return 0;
      // The header's length may exceed the file, so it is capped at the bytes that follow. With a
      // byte rate of 88200, 44100 bytes give 0.5 s.
      const double bytes = std::min<double>(len, static_cast<double>(size - at - 8));
      return bytes / byte_rate;
    }
    // RIFF chunks are padded to even length: one of 5 bytes takes 8 + 5 + 1 = 14.
    at += 8 + static_cast<std::streamoff>(len) + (len & 1);
  }
  return 0;
}

// Seconds of an Ogg Vorbis file: the last page's sample position over the rate.
double ogg_seconds(std::ifstream& in, std::streamoff size) {
  std::vector<uint8_t> head = read_bytes(in, 0, static_cast<size_t>(std::min<std::streamoff>(size, 4096)));
  uint32_t rate = 0;
  static const char kId[] = "\x01vorbis";
  // Looks for the Vorbis identification header near the start; the 7 + 9 bytes are the marker plus
  // the fields up to and including the rate.
  for (size_t i = 0; i + 7 + 9 <= head.size(); ++i) {
    if (std::memcmp(head.data() + i, kId, 7) == 0) {
      rate = le32(head.data() + i + 7 + 5);  // version (4), channels (1), rate (4)
      break;
    }
  }
  if (rate == 0) return 0;
  // An Ogg page is at most 65307 bytes, so this much of the end is enough to hold the whole last
  // page.
  const std::streamoff tail_len = std::min<std::streamoff>(size, 65536);
  std::vector<uint8_t> tail = read_bytes(in, size - tail_len, static_cast<size_t>(tail_len));
  // Searches backwards so the first hit is the last page. 14 bytes cover the page header up to the
  // end of its sample position. The index is unsigned, so the loop leaves by the break at 0 and
  // not by a condition.
  for (size_t i = tail.size() >= 14 ? tail.size() - 14 : 0;; --i) {
    if (i + 14 <= tail.size() && std::memcmp(tail.data() + i, "OggS", 4) == 0) {
      uint64_t granule = 0;
      for (int k = 7; k >= 0; --k) granule = (granule << 8) | tail[i + 6 + k];
      if (granule == ~uint64_t{0}) return 0;
      return static_cast<double>(granule) / rate;
    }
    if (i == 0) break;
  }
  return 0;
}

// Gives 0 for a file that cannot be opened or measured. The sound still counts as existing then,
// since only a negative length means unknown.
double file_seconds(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return 0;
  const std::streamoff size = in.tellg();
  if (size <= 0) return 0;
  if (path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0) return ogg_seconds(in, size);
  return wav_seconds(in, size);
}

}  // namespace

// Finished samples replace a maker of the same name. Its entry in maker_seconds may stay behind;
// sound_length ignores it once the maker is gone.
void register_sound(const std::string& name, SoundPcm pcm) {
  Registry& r = registry();
  std::lock_guard<std::mutex> l(r.mu);
  r.makers.erase(name);
  r.pcm[name] = std::move(pcm);
}

// Drops samples already made under this name, so pointers registered_sound gave out for them are
// no longer valid. A negative length means unknown, and the sound is then made when someone asks
// for its length.
void register_sound_maker(const std::string& name, std::function<SoundPcm()> make, double seconds) {
  Registry& r = registry();
  std::lock_guard<std::mutex> l(r.mu);
  r.pcm.erase(name);
  r.makers[name] = std::move(make);
  if (seconds >= 0)
    r.maker_seconds[name] = seconds;
  else
    r.maker_seconds.erase(name);
}

// Makes the sound on first request and keeps it. The pointer survives later insertions, since
// unordered_map does not move its elements, but not a new maker for the name.
const SoundPcm* registered_sound(const std::string& name) {
  Registry& r = registry();
  std::lock_guard<std::mutex> l(r.mu);
  auto it = r.pcm.find(name);
  if (it != r.pcm.end()) return &it->second;
  auto m = r.makers.find(name);
  if (m == r.makers.end()) return nullptr;
  // Runs with the registry locked, so a sound is never made twice by two threads, and a caller
  // waits while another sound is being made. A maker must not call functions that take this lock,
  // or it would wait for itself.
  SoundPcm pcm = m->second();
  r.makers.erase(m);
  return &(r.pcm[name] = std::move(pcm));
}

namespace {
// The thread that makes the registered sounds ahead of their first use; joined at exit.
struct Warmer {
  std::thread t;
  ~Warmer() {
    // Destroying a thread that is still joinable terminates the program.
    if (t.joinable()) t.join();
  }
};
Warmer& warmer() {
  static Warmer w;
  return w;
}
}  // namespace

void warm_sounds() {
  registry();  // made first, so it outlives the warming thread
  Warmer& w = warmer();
  // The thread stays joinable after its work is done, so only the first call starts one. Sounds
  // registered later are made on first use.
  if (w.t.joinable()) return;
  std::vector<std::string> names;
  {
    // The names are copied because registered_sound erases makers as it goes, which would upset a
    // loop over the map itself.
    std::lock_guard<std::mutex> l(registry().mu);
    for (auto& [n, m] : registry().makers) names.push_back(n);
  }
  w.t = std::thread([names] {
    for (const auto& n : names) registered_sound(n);
  });
}

void set_sound_dir(const std::string& dir) {
  Registry& r = registry();
  r.dir = dir;
  // Both caches hold answers for the old folder, including names found to have no file.
  r.files.clear();
  r.file_lengths.clear();
}

std::string sound_file(const std::string& name) {
  Registry& r = registry();
  auto it = r.files.find(name);
  if (it != r.files.end()) return it->second;
  std::string found;
  // Only plain names map to files: a name can never reach outside the folder.
  const bool plain = !name.empty() && name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
  if (plain && !r.dir.empty()) {
    // With both files present the .wav wins. A miss is stored as "" too, so the disk is asked once
    // per name.
    for (const char* ext : {".wav", ".ogg"}) {
      std::string path = r.dir + "/" + name + ext;
      if (std::ifstream(path, std::ios::binary)) {
        found = path;
        break;
      }
    }
  }
  r.files[name] = found;
  return found;
}

// Answers from the cheapest source that knows: file, stated length, then the samples themselves,
// made now if need be. A file hides a registered sound of the same name. Returns -1 when nothing
// goes by that name.
double sound_length(const std::string& name) {
  std::string file = sound_file(name);
  if (!file.empty()) {
    Registry& r = registry();
    auto it = r.file_lengths.find(name);
    if (it != r.file_lengths.end()) return it->second;
    const double s = file_seconds(file);
    r.file_lengths[name] = s;
    return s;
  }
  {
    // A sound not made yet whose length is known is not made to be measured.
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.mu);
    auto it = r.maker_seconds.find(name);
    // A stated length counts only while the maker is waiting; afterwards the real samples are
    // measured.
    if (it != r.maker_seconds.end() && r.makers.count(name)) return it->second;
  }
  if (const SoundPcm* p = registered_sound(name)) return p->seconds();
  return -1;
}

// Wraps 16-bit mono samples in a 44-byte WAV header, so they can be loaded the way a file is. 1000
// samples make 2000 data bytes, 2044 in all, and a RIFF size of 36 + 2000 = 2036. Bytes are
// written one at a time, so the result does not depend on the machine's byte order.
std::vector<uint8_t> wav_image(const SoundPcm& pcm) {
  const uint32_t data = static_cast<uint32_t>(pcm.samples.size() * 2);
  std::vector<uint8_t> out(44 + data);
  auto put32 = [&](size_t at, uint32_t v) {
    for (int k = 0; k < 4; ++k) out[at + k] = static_cast<uint8_t>(v >> (8 * k));
  };
  auto put16 = [&](size_t at, uint16_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  std::memcpy(&out[0], "RIFF", 4);
  put32(4, 36 + data);
  std::memcpy(&out[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 1);  // mono
  put32(24, static_cast<uint32_t>(pcm.rate));
  put32(28, static_cast<uint32_t>(pcm.rate) * 2);
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&out[36], "data", 4);
  put32(40, data);
  for (size_t i = 0; i < pcm.samples.size(); ++i) put16(44 + 2 * i, static_cast<uint16_t>(pcm.samples[i]));
  return out;
}

// ---- the model ----

void MixerModel::Fade::set(double g, int ms) {
  // NaN, infinite and negative gains become 0. Gains above 1 are kept here and limited only at the
  // device.
  g = std::isfinite(g) ? std::max(0.0, g) : 0.0;
  if (ms <= 0) {
    value = from = to = g;
    total = elapsed = 0;
    return;
  }
  // Starts from the present value, so a new fade that cuts into a running one causes no jump.
  from = value;
  to = g;
  total = ms / 1000.0;
  elapsed = 0;
}

void MixerModel::Fade::advance(double seconds) {
  // A total of 0 means no fade is running.
  if (total <= 0) return;
  elapsed += seconds;
  if (elapsed >= total) {
    value = to;
    total = elapsed = 0;
  } else {
    // Fading from 1 to 0 over 500 ms, after 0.1 s: 1 + (0 - 1) * (0.1 / 0.5) = 0.8. The last step
    // assigns the target itself, so no rounding error remains.
    value = from + (to - from) * (elapsed / total);
  }
}

double MixerModel::effective_gain(const Play& p) const { return p.gain.value * sound_gain(p.sound); }

const MixerModel::Play* MixerModel::find(SoundHandle h) const {
  for (const Play& p : plays_)
    if (p.handle == h) return &p;
  return nullptr;
}

MixerModel::Play* MixerModel::find(SoundHandle h) {
  for (Play& p : plays_)
    if (p.handle == h) return &p;
  return nullptr;
}

// The play is copied first because erasing destroys it and device_stop still needs its channel.
// erase keeps the order, so plays_ stays sorted from oldest to newest, which play() relies on.
void MixerModel::end(size_t index) {
  Play p = plays_[index];
  plays_.erase(plays_.begin() + static_cast<std::ptrdiff_t>(index));
  device_stop(p);
}

// Returns 0 when the sound is unknown or no channel can be had.
SoundHandle MixerModel::play(const std::string& sound, int priority, bool loop, double gain, double pitch) {
  const double length = sound_length(sound);
  if (length < 0) return 0;
  // A free channel, or the channel of the lowest-priority (then oldest) play
  // when that priority is no higher than the new one's.
  bool used[kChannels] = {};
  for (const Play& p : plays_) used[p.channel] = true;
  int channel = -1;
  for (int c = 0; c < kChannels; ++c) {
    if (!used[c]) {
      channel = c;
      break;
    }
  }
  if (channel < 0) {
    size_t victim = 0;
    // The strict comparison leaves the earliest of equals chosen. With priorities 5, 3, 3 the
    // victim is the older 3; a new play of priority 3 takes its channel, one of priority 2 is
    // refused.
    for (size_t i = 1; i < plays_.size(); ++i)
      if (plays_[i].priority < plays_[victim].priority) victim = i;
    if (plays_[victim].priority > priority) return 0;
    // Read before end(), which removes the victim from the list.
    channel = plays_[victim].channel;
    end(victim);
  }
  Play p;
  p.handle = next_++;
  p.sound = sound;
  p.channel = channel;
  p.priority = priority;
  p.loop = loop;
  p.pitch = (std::isfinite(pitch) && pitch > 0) ? pitch : 1;
  p.length = length;
  p.gain.set(gain, 0);
  plays_.push_back(p);
  device_start(plays_.back());
  device_gain(plays_.back(), effective_gain(plays_.back()));
  return p.handle;
}

void MixerModel::stop(SoundHandle h) {
  for (size_t i = 0; i < plays_.size(); ++i) {
    if (plays_[i].handle == h) {
      end(i);
      return;
    }
  }
}

void MixerModel::stop_sound(const std::string& sound) {
  // Goes backwards because end() erases: the indices still to visit do not shift.
  for (size_t i = plays_.size(); i-- > 0;)
    if (plays_[i].sound == sound) end(i);
}

void MixerModel::stop_all() {
  while (!plays_.empty()) end(plays_.size() - 1);
}

bool MixerModel::is_playing(SoundHandle h) const { return find(h) != nullptr; }

bool MixerModel::is_playing(const std::string& sound) const {
  for (const Play& p : plays_)
    if (p.sound == sound) return true;
  return false;
}

void MixerModel::set_gain(SoundHandle h, double gain, int ms) {
  if (Play* p = find(h)) {
    p->gain.set(gain, ms);
    // Sent at once, so a change without a fade does not wait for the next update.
    device_gain(*p, effective_gain(*p));
  }
}

double MixerModel::gain(SoundHandle h) const {
  const Play* p = find(h);
  return p ? p->gain.value : 0;
}

void MixerModel::set_sound_gain(const std::string& sound, double gain, int ms) {
  // The gain is kept by name and also applies to plays started later; unknown names are left out
  // of the map.
  if (!exists(sound)) return;
  sound_gains_[sound].set(gain, ms);
  for (const Play& p : plays_)
    if (p.sound == sound) device_gain(p, effective_gain(p));
}

double MixerModel::sound_gain(const std::string& sound) const {
  auto it = sound_gains_.find(sound);
  return it == sound_gains_.end() ? 1 : it->second.value;
}

double MixerModel::position(SoundHandle h) const {
  const Play* p = find(h);
  return p ? p->pos : 0;
}

void MixerModel::set_position(SoundHandle h, double seconds) {
  Play* p = find(h);
  if (!p) return;
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  // In a one-second sound, 2.5 becomes 0.5 when looped and 1.0 otherwise, and the play then ends
  // at the next update. A length of 0 skips this, as fmod by 0 gives NaN.
  if (p->length > 0 && seconds >= p->length) seconds = p->loop ? std::fmod(seconds, p->length) : p->length;
  p->pos = seconds;
  device_seek(*p);
}

bool MixerModel::exists(const std::string& sound) const { return sound_length(sound) >= 0; }

void MixerModel::update(double seconds) {
  // Written this way round so that NaN counts as no time, too.
  if (!(seconds > 0)) seconds = 0;
  for (auto& [name, fade] : sound_gains_) fade.advance(seconds);
  for (size_t i = plays_.size(); i-- > 0;) {
    Play& p = plays_[i];
    p.gain.advance(seconds);
    // Position is counted in the sound's own seconds: at pitch 2 it moves two seconds for each one
    // that passes.
    p.pos += seconds * p.pitch;
    // A little slack so thirty frames of 1/30 s reach the end of a one-second sound.
    if (p.pos >= p.length - 1e-9) {
      // A looped play of zero length ends as well, since it has nothing to wrap around.
      if (!p.loop || p.length <= 0) {
        end(i);
        continue;
      }
      // The overshoot carries into the next round: 1.02 of a one-second loop goes on at 0.02. A
      // position let through by the slack, just short of the end, is unchanged by fmod, so the
      // next line sets it to 0.
      p.pos = std::fmod(p.pos, p.length);
      if (p.length - p.pos < 1e-9) p.pos = 0;
    }
  }
  for (const Play& p : plays_) device_gain(p, effective_gain(p));
  // Comes last, so the device sees only plays that are still alive.
  device_update();
}

std::unique_ptr<Audio> make_silent_audio() { return std::make_unique<MixerModel>(); }

// ---- the device mixer ----

namespace {

// Follows the model on a real device. The model decides what plays on which channel and for how
// long; this class owns the converted chunks, one set per sound and pitch, and the views that
// seeking makes into them.
class SdlAudio : public MixerModel {
 public:
  SdlAudio(int freq, Uint16 format, int channels) : freq_(freq), format_(format), channels_(channels) {}
  ~SdlAudio() override {
    // Channels stop first because the mixer reads these buffers while it plays. Views are freed
    // before the chunks whose memory they point into, and the chunks before the device closes.
    Mix_HaltChannel(-1);
    for (auto& v : views_) Mix_FreeChunk(v);
    for (auto& [k, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  bool audible() const override { return true; }

 protected:
  void device_start(const Play& p) override {
    Mix_Chunk* c = chunk(p.sound, p.pitch);
    drop_view(p.channel);
    // Without a chunk the play is silent, but the model still runs it to its end.
    if (c) Mix_PlayChannel(p.channel, c, p.loop ? -1 : 0);
  }
  void device_stop(const Play& p) override {
    Mix_HaltChannel(p.channel);
    drop_view(p.channel);
  }
  void device_seek(const Play& p) override {
    Mix_Chunk* c = chunk(p.sound, p.pitch);
    if (!c) return;
    Mix_HaltChannel(p.channel);
    drop_view(p.channel);
    // Bytes per sample frame, for instance 2 channels of 16 bits = 4. Offsets are whole multiples
    // of it, so channels and sample halves stay aligned.
    const int frame = channels_ * static_cast<int>(SDL_AUDIO_BITSIZE(format_) / 8);
    // The chunk is already repitched, so its time is shorter or longer than the sound's. Position
    // 1 s at pitch 2 is 0.5 s into the chunk: at 44100 Hz and 4 bytes a frame, byte 88200.
    const double device_seconds = p.pos / p.pitch;
    Uint32 offset = static_cast<Uint32>(device_seconds * freq_) * static_cast<Uint32>(frame);
    if (offset == 0) {
      Mix_PlayChannel(p.channel, c, p.loop ? -1 : 0);
      return;
    }
    // Nothing is left to play. A looped play is picked up again by device_update, which finds the
    // channel idle.
    if (offset >= c->alen) return;
    // The rest of the sound from the new place; a looped play goes on with the
    // whole sound, looped, when that part ends (see device_update).
    Mix_Chunk* view = Mix_QuickLoad_RAW(c->abuf + offset, c->alen - offset);
    if (!view) return;
    views_[p.channel] = view;
    Mix_PlayChannel(p.channel, view, 0);
  }
  void device_gain(const Play& p, double g) override {
    // The mixer's scale ends at MIX_MAX_VOLUME, 128: a gain of 0.5 gives 64, and 1.5 gives 128.
    const int v = static_cast<int>(std::lround(std::clamp(g, 0.0, 1.0) * MIX_MAX_VOLUME));
    if (volumes_[p.channel] != v) {
      volumes_[p.channel] = v;
      Mix_Volume(p.channel, v);
    }
  }
  void device_update() override {
    for (const Play& p : plays()) {
      // A looped chunk repeats by itself, so an idle channel here means a view has run out or a
      // seek left nothing to play.
      if (p.loop && !Mix_Playing(p.channel)) {
        drop_view(p.channel);
        if (Mix_Chunk* c = chunk(p.sound, p.pitch)) Mix_PlayChannel(p.channel, c, -1);
      }
    }
  }

 private:
  // A view from Mix_QuickLoad_RAW does not own its samples, so freeing it leaves the chunk's
  // buffer intact. The channel is halted first, as it may still be reading the view.
  void drop_view(int channel) {
    if (views_[channel]) {
      Mix_HaltChannel(channel);
      Mix_FreeChunk(views_[channel]);
      views_[channel] = nullptr;
    }
  }

  // The sound in the device's format at a pitch (a pitch changes the rate the samples play at).
  Mix_Chunk* chunk(const std::string& sound, double pitch) {
    // Pitches are cached in hundredths: 1.26 gets the key ending "@126", and 1.004 shares the
    // unpitched chunk.
    const int cents = static_cast<int>(std::lround(pitch * 100));
    const std::string key = sound + "@" + std::to_string(cents);
    auto it = chunks_.find(key);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    if (cents == 100) {
      c = load(sound);
    } else if (Mix_Chunk* base = chunk(sound, 1)) {
      c = repitch(base, cents / 100.0);
    }
    chunks_[key] = c;  // a sound that fails to load stays silent, and is tried once
    return c;
  }

  // A file that fails to load is logged, and a registered sound of the same name is tried in its
  // place.
  Mix_Chunk* load(const std::string& sound) {
    std::string file = sound_file(sound);
    if (!file.empty()) {
      if (Mix_Chunk* c = Mix_LoadWAV(file.c_str())) return c;
      log_line("sound: cannot load " + file + ": " + Mix_GetError());
    }
    const SoundPcm* pcm = registered_sound(sound);
    if (!pcm) return nullptr;
    std::vector<uint8_t> wav = wav_image(*pcm);
    // The mixer converts into a buffer of its own, so the local WAV bytes may go when this
    // returns. The final 1 has it close the reader.
    Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    if (!c) log_line("sound: cannot make " + sound + ": " + Mix_GetError());
    return c;
  }

  // Claims the samples were recorded at pitch times the device rate and converts them to that
  // rate. Pitch 2 at 44100 pretends 88200, which leaves half the samples: half as long and an
  // octave higher.
  Mix_Chunk* repitch(const Mix_Chunk* base, double pitch) {
    SDL_AudioCVT cvt;
    const int from_rate = static_cast<int>(std::lround(freq_ * pitch));
    if (SDL_BuildAudioCVT(&cvt, format_, static_cast<Uint8>(channels_), from_rate, format_,
                          static_cast<Uint8>(channels_), freq_) < 0)
      return nullptr;
    cvt.len = static_cast<int>(base->alen);
    // The conversion works in place and may need more room than the input, hence len_mult.
    cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<size_t>(cvt.len) * cvt.len_mult));
    if (!cvt.buf) return nullptr;
    std::memcpy(cvt.buf, base->abuf, base->alen);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
      SDL_free(cvt.buf);
      return nullptr;
    }
    auto* c = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!c) {
      SDL_free(cvt.buf);
      return nullptr;
    }
    // Marks the samples as owned by the chunk, so Mix_FreeChunk releases them with it. That is why
    // both blocks come from SDL_malloc.
    c->allocated = 1;
    c->abuf = cvt.buf;
    c->alen = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len);
    c->volume = MIX_MAX_VOLUME;
    return c;
  }

  int freq_;
  Uint16 format_;
  int channels_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  // One slot per channel, set only while a play goes on from a seek.
  Mix_Chunk* views_[kChannels] = {};
  int volumes_[kChannels] = {};
};

// Starts with the silent mixer, so Audio::get works before open() is called.
std::unique_ptr<Audio>& current() {
  static std::unique_ptr<Audio> a = make_silent_audio();
  return a;
}

}  // namespace

Audio& Audio::get() { return *current(); }

void Audio::open(bool want_device) {
  std::unique_ptr<Audio>& a = current();
  a.reset();  // a device mixer closes its device first
  // Put in place before the device is tried, so each early return below leaves a working mixer
  // behind.
  a = make_silent_audio();
  if (!want_device) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log_line(std::string("sound: no audio (") + SDL_GetError() + "); playing silently");
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log_line(std::string("sound: no audio device (") + Mix_GetError() + "); playing silently");
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  int freq = 0, channels = 0;
  Uint16 format = 0;
  // The device may have opened with other values than asked for; seeking and repitching calculate
  // with the real ones.
  Mix_QuerySpec(&freq, &format, &channels);
  // The model hands out channels 0 to kChannels - 1, so the mixer must have that many.
  Mix_AllocateChannels(MixerModel::kChannels);
  a = std::make_unique<SdlAudio>(freq, format, channels);
}

}  // namespace eng
