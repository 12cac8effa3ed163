#pragma once
// The game's sounds, synthesized into PCM at start-up so the game has sound
// without sound files: short effects (clicks, whistle, honk, thump, pop,
// character voices) and gentle looping music tracks. A file of the same name
// under assets/sounds/ takes a sound's place.
#include <string>
#include <vector>

#include "engine/audio.h"

namespace art {

inline constexpr int kSoundRate = 22050;

// The names of the synthesized sounds: every sound the game plays, and the
// mini-game's block pop "snd_game5_pop".
const std::vector<std::string>& sound_names();
// Whether a name is one of the looping music tracks.
bool is_music(const std::string& name);
// Synthesizes one sound; empty samples for an unknown name.
eng::SoundPcm synthesize_sound(const std::string& name);
// The number of samples synthesize_sound makes for `name`, known without making it.
size_t synthesized_samples(const std::string& name);
// Synthesizes every sound and registers it with the engine's mixers (once).
void register_sounds();

}  // namespace art
