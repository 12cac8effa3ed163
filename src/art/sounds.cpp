#include "art/sounds.h"

#include <map>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;

// A sine table so the tunes cost a lookup per voice and sample.
constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;
const std::array<float, kTableSize>& sine_table() {
  static const std::array<float, kTableSize> t = [] {
    std::array<float, kTableSize> a{};
    for (int i = 0; i < kTableSize; ++i) a[i] = static_cast<float>(std::sin(2 * kPi * i / kTableSize));
    return a;
  }();
  return t;
}

enum class Wave { Sine, Soft, Hollow, Reed };

// One period of a wave at a phase in [0, 2^32).
inline float wave_at(Wave w, uint32_t phase) {
  const auto& t = sine_table();
  const int shift = 32 - kTableBits;
  const float s1 = t[phase >> shift];
  switch (w) {
    case Wave::Sine:
      return s1;
    case Wave::Soft:  // a touch of the second harmonic: a mellow bell-less tone
      return 0.8f * s1 + 0.2f * t[(phase * 2u) >> shift];
    case Wave::Hollow:  // odd harmonics, like a soft clarinet
      return 0.7f * s1 + 0.22f * t[(phase * 3u) >> shift] + 0.08f * t[(phase * 5u) >> shift];
    case Wave::Reed:  // many harmonics for the honk
      return 0.5f * s1 + 0.3f * t[(phase * 2u) >> shift] + 0.2f * t[(phase * 3u) >> shift] +
             0.15f * t[(phase * 4u) >> shift] + 0.1f * t[(phase * 5u) >> shift];
  }
  return s1;
}

double midi_hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A float mix buffer, written into 16-bit at the end.
struct Mix {
  std::vector<float> s;
  bool wrap = false;  // tails wrap to the start: a loop with no seam
  explicit Mix(double seconds) : s(static_cast<size_t>(std::lround(seconds * kSoundRate)), 0.0f) {}

  // A note: frequency glides exponentially from f0 to f1; attack and decay in
  // seconds; `sustain` the level held between them; `vibrato` in Hz depth.
  void note(double start, double dur, double f0, double f1, double amp, Wave w, double attack, double release,
            double vibrato = 0, double vib_rate = 5.5) {
    const size_t n0 = static_cast<size_t>(std::lround(start * kSoundRate));
    const size_t len = static_cast<size_t>(std::lround((dur + release) * kSoundRate));
    const size_t hold_end = static_cast<size_t>(std::lround(dur * kSoundRate));
    const size_t att = std::max<size_t>(1, static_cast<size_t>(attack * kSoundRate));
    const size_t rel = std::max<size_t>(1, static_cast<size_t>(release * kSoundRate));
    const double ratio = std::pow(f1 / f0, 1.0 / std::max<size_t>(1, len));
    double f = f0;
    uint32_t phase = 0, vib_phase = 0;
    const uint32_t vib_step = static_cast<uint32_t>(vib_rate / kSoundRate * 4294967296.0);
    const size_t size = s.size();
    for (size_t i = 0; i < len; ++i) {
      size_t at = n0 + i;
      if (at >= size) {
        if (!wrap) break;
        at %= size;
      }
      double env;
      if (i < att)
        env = static_cast<double>(i) / att;
      else if (i < hold_end)
        env = 1;
      else
        env = std::max(0.0, 1.0 - static_cast<double>(i - std::max(hold_end, att)) / rel);
      double hz = f;
      if (vibrato > 0) {
        hz += vibrato * wave_at(Wave::Sine, vib_phase);
        vib_phase += vib_step;
      }
      phase += static_cast<uint32_t>(hz / kSoundRate * 4294967296.0);
      s[at] += static_cast<float>(amp * env * env) * wave_at(w, phase);
      f *= ratio;
    }
  }

  // A burst of noise with an exponential decay (time constant tau).
  void noise(double start, double dur, double amp, double tau, uint32_t seed, double smooth = 0.0) {
    const size_t n0 = static_cast<size_t>(std::lround(start * kSoundRate));
    const size_t len = static_cast<size_t>(std::lround(dur * kSoundRate));
    uint32_t x = seed ? seed : 1;
    float last = 0;
    for (size_t i = 0; i < len && n0 + i < s.size(); ++i) {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      const float white = static_cast<float>(x) / 2147483648.0f - 1.0f;
      last = static_cast<float>(smooth) * last + static_cast<float>(1 - smooth) * white;
      const double env = std::exp(-static_cast<double>(i) / (tau * kSoundRate));
      s[n0 + i] += static_cast<float>(amp * env) * last;
    }
  }

  // Fades the first and last few milliseconds of a one-shot so it starts and stops without a click.
  void edges(double ms = 3) {
    const size_t n = std::min(s.size() / 2, static_cast<size_t>(ms / 1000 * kSoundRate));
    for (size_t i = 0; i < n; ++i) {
      const float g = static_cast<float>(i) / static_cast<float>(n);
      s[i] *= g;
      s[s.size() - 1 - i] *= g;
    }
  }

  eng::SoundPcm pcm(double peak = 0.7) const {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    const float g = m > 0 ? static_cast<float>(peak) / m : 0;
    eng::SoundPcm out;
    out.rate = kSoundRate;
    out.samples.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i)
      out.samples[i] = static_cast<int16_t>(std::lround(std::clamp(s[i] * g, -1.0f, 1.0f) * 32767));
    return out;
  }
};

// ---- effects ----

eng::SoundPcm click() {
  Mix m(0.06);
  m.note(0, 0.004, 2200, 1600, 1, Wave::Sine, 0.0005, 0.05);
  m.noise(0, 0.02, 0.35, 0.003, 7, 0.3);
  m.edges(1);
  return m.pcm(0.6);
}

eng::SoundPcm close_sound() {
  Mix m(0.16);
  m.note(0, 0.05, 880, 520, 1, Wave::Soft, 0.003, 0.1);
  m.note(0.05, 0.03, 660, 440, 0.6, Wave::Sine, 0.003, 0.07);
  m.edges();
  return m.pcm(0.55);
}

eng::SoundPcm whistle() {
  // Two rising calls and a falling one, with a bird-like warble.
  Mix m(1.0);
  m.note(0.00, 0.16, 1700, 2500, 1, Wave::Sine, 0.02, 0.06, 40, 18);
  m.note(0.28, 0.16, 1700, 2600, 1, Wave::Sine, 0.02, 0.06, 40, 18);
  m.note(0.56, 0.28, 2700, 1500, 1, Wave::Sine, 0.02, 0.12, 60, 14);
  m.edges();
  return m.pcm(0.6);
}

eng::SoundPcm honk() {
  Mix m(0.45);
  m.note(0.00, 0.14, 300, 250, 1, Wave::Reed, 0.01, 0.05, 8, 22);
  m.note(0.20, 0.16, 310, 240, 1, Wave::Reed, 0.01, 0.07, 8, 22);
  m.noise(0, 0.4, 0.06, 0.15, 11, 0.6);
  m.edges();
  return m.pcm(0.6);
}

eng::SoundPcm thump() {
  Mix m(0.2);
  m.note(0, 0.02, 150, 55, 1, Wave::Sine, 0.001, 0.16);
  m.noise(0, 0.05, 0.25, 0.01, 3, 0.85);
  m.edges();
  return m.pcm(0.65);
}

eng::SoundPcm pop() {
  Mix m(0.14);
  m.note(0, 0.02, 420, 1300, 1, Wave::Sine, 0.001, 0.1);
  m.noise(0, 0.01, 0.2, 0.002, 5, 0.2);
  m.edges();
  return m.pcm(0.6);
}

// A short babble of three syllables around a base pitch: a character's voice.
eng::SoundPcm voice(double base, double brightness, uint32_t seed) {
  Mix m(0.42);
  const double shape[3][2] = {{1.0, 1.15}, {1.2, 1.05}, {1.1, 0.85}};
  for (int k = 0; k < 3; ++k) {
    const double at = 0.02 + k * 0.12;
    const double f0 = base * shape[k][0], f1 = base * shape[k][1];
    m.note(at, 0.07, f0, f1, 1, Wave::Hollow, 0.01, 0.04, base * 0.02, 7);
    // A vowel-like resonance above the voice.
    m.note(at, 0.06, f0 * (2 + brightness), f1 * (2 + brightness), 0.35, Wave::Sine, 0.01, 0.03);
  }
  m.noise(0.02, 0.03, 0.04, 0.01, seed, 0.5);
  m.edges();
  return m.pcm(0.55);
}

// ---- music ----

struct Tune {
  int bpm;
  int root;                 // MIDI note of the key
  bool minor;
  std::array<int, 16> melody;  // scale degrees per beat, -99 for a rest
  std::array<int, 4> chords;   // scale degree of each bar's chord root
  Wave lead;
};

int degree_note(const Tune& t, int degree) {
  static const int major[7] = {0, 2, 4, 5, 7, 9, 11};
  static const int minor[7] = {0, 2, 3, 5, 7, 8, 10};
  const int* scale = t.minor ? minor : major;
  int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  int d = degree - octave * 7;
  return t.root + 12 * octave + scale[d];
}

// Four bars of four beats; every note's tail wraps round to the start, so the
// track loops with no seam.
eng::SoundPcm music(const Tune& t) {
  const double beat = 60.0 / t.bpm;
  Mix m(16 * beat);
  m.wrap = true;
  for (int bar = 0; bar < 4; ++bar) {
    const int c = t.chords[bar];
    const double at = bar * 4 * beat;
    // A soft pad of the chord's three notes, held through the bar.
    for (int k : {0, 2, 4}) m.note(at, 4 * beat - 0.1, midi_hz(degree_note(t, c + k)), midi_hz(degree_note(t, c + k)), 0.12, Wave::Sine, 0.25, 0.4);
    // Bass on the first and third beats.
    const double bass = midi_hz(degree_note(t, c) - 12);
    m.note(at, beat * 0.8, bass, bass, 0.35, Wave::Soft, 0.01, 0.3);
    m.note(at + 2 * beat, beat * 0.8, bass, bass, 0.28, Wave::Soft, 0.01, 0.3);
  }
  for (int i = 0; i < 16; ++i) {
    if (t.melody[i] == -99) continue;
    const double f = midi_hz(degree_note(t, t.melody[i]) + 12);
    m.note(i * beat, beat * 0.55, f, f, 0.3, t.lead, 0.01, beat * 0.6, f * 0.004, 5);
  }
  return m.pcm(0.5);
}

constexpr int R = -99;

const Tune kPopulated{100, 60, false, {0, 2, 4, 2, 5, 4, 2, R, 3, 4, 5, 7, 4, R, 2, 1}, {0, 3, 4, 0}, Wave::Soft};
const Tune kTitle{84, 65, false, {4, R, 2, 4, 7, 6, 4, R, 5, 4, 2, 0, 1, R, 4, R}, {0, 5, 3, 4}, Wave::Sine};
const Tune kBabyLeave{72, 57, true, {0, 2, 4, R, 3, 2, 0, R, 4, 5, 4, 2, 1, R, 0, R}, {0, 3, 5, 4}, Wave::Sine};
const Tune kCredits{90, 62, false, {0, 4, 7, 4, 5, 4, 2, R, 3, 5, 4, 2, 4, R, 0, R}, {0, 4, 5, 3}, Wave::Soft};
const Tune kGame4{120, 67, false, {0, 2, 4, 7, 4, 2, 4, R, 5, 4, 2, 0, 2, 4, 0, R}, {0, 3, 4, 4}, Wave::Hollow};
const Tune kGame5{112, 64, true, {0, R, 2, 4, 3, R, 2, 0, 4, R, 5, 4, 2, R, 1, R}, {0, 5, 3, 4}, Wave::Hollow};

}  // namespace

const std::vector<std::string>& sound_names() {
  static const std::vector<std::string> names = {
      "snd_music_populated", "snd_music_title",   "snd_music_baby_leave",   "snd_music_credits",
      "snd_game4_bgm",       "snd_game5_bgm",     "snd_btn_click",          "snd_btn_close",
      "snd_whistle",         "snd_wibbet_honk",   "snd_soft_thump1",        "snd_dom_samplevoice2",
      "snd_vorav_samplevoice2", "snd_zoey_samplevoice2", "snd_josie_samplevoice2", "snd_game5_pop"};
  return names;
}

size_t synthesized_samples(const std::string& name) {
  // Measured once from the synthesis above; a test keeps them equal.
  static const std::map<std::string, size_t> samples = {
      {"snd_music_populated", 211680}, {"snd_music_title", 252000},      {"snd_music_baby_leave", 294000},
      {"snd_music_credits", 235200},   {"snd_game4_bgm", 176400},        {"snd_game5_bgm", 189000},
      {"snd_btn_click", 1323},         {"snd_btn_close", 3528},          {"snd_whistle", 22050},
      {"snd_wibbet_honk", 9923},       {"snd_soft_thump1", 4410},        {"snd_dom_samplevoice2", 9261},
      {"snd_vorav_samplevoice2", 9261}, {"snd_zoey_samplevoice2", 9261}, {"snd_josie_samplevoice2", 9261},
      {"snd_game5_pop", 3087}};
  auto it = samples.find(name);
  return it == samples.end() ? 0 : it->second;
}

bool is_music(const std::string& name) {
  return name.rfind("snd_music_", 0) == 0 || name == "snd_game4_bgm" || name == "snd_game5_bgm";
}

eng::SoundPcm synthesize_sound(const std::string& name) {
  if (name == "snd_music_populated") return music(kPopulated);
  if (name == "snd_music_title") return music(kTitle);
  if (name == "snd_music_baby_leave") return music(kBabyLeave);
  if (name == "snd_music_credits") return music(kCredits);
  if (name == "snd_game4_bgm") return music(kGame4);
  if (name == "snd_game5_bgm") return music(kGame5);
  if (name == "snd_btn_click") return click();
  if (name == "snd_btn_close") return close_sound();
  if (name == "snd_whistle") return whistle();
  if (name == "snd_wibbet_honk") return honk();
  if (name == "snd_soft_thump1") return thump();
  if (name == "snd_game5_pop") return pop();
  if (name == "snd_dom_samplevoice2") return voice(150, 0.2, 21);
  if (name == "snd_vorav_samplevoice2") return voice(115, 0.0, 22);
  if (name == "snd_zoey_samplevoice2") return voice(270, 0.6, 23);
  if (name == "snd_josie_samplevoice2") return voice(225, 0.4, 24);
  eng::SoundPcm none;
  none.rate = kSoundRate;
  return none;
}

void register_sounds() {
  static bool done = false;
  if (done) return;
  done = true;
  for (const std::string& n : sound_names())
    eng::register_sound_maker(
        n, [n] { return synthesize_sound(n); }, static_cast<double>(synthesized_samples(n)) / kSoundRate);
}

}  // namespace art
