#pragma once
// The music and effect helpers: each honours the player's switch and volume.
#include <string>

#include "engine/audio.h"

namespace game {

// The mixer the helpers play through (the engine's, unless a test put in its own).
eng::Audio& game_audio();
// Tests put in a recording mixer; null restores the engine's.
void set_sound_backend(eng::Audio* audio);

// Music: nothing at all while `music` is not 1; otherwise stops, then plays the track looped from the start at musVolume.
void scp_snd_music_main();        // snd_music_populated; stops every sound, then the track
void scp_snd_music_title();       // snd_music_title; stops the track, then every sound
void scp_snd_music_baby_leave();  // snd_music_baby_leave; stops every sound, then the track

// Starts a track looped from the start at musVolume, stopping only that track
// (effects go on); nothing while `music` is not 1.
void scp_snd_music_play(const std::string& track);
// Sets the gain of the music track last started by these helpers, at once, while it plays.
void scp_snd_music_set_gain(double gain);

// Effects: nothing while `sound` is not 1; otherwise once at sndVolume, over any earlier play.
void scp_snd_btn_click();
void scp_snd_btn_close();
void scp_snd_whistle();
void scp_snd_wibbet_honk();

}  // namespace game
