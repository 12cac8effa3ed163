/*
 * Plays looped music and one-shot effects through one mixer that can be swapped. The music
 * starters stop sounds first, then go through play_track, which keeps the new handle in g_music
 * for scp_snd_music_set_gain to act on later. A switch other than 1 returns before any stop, so
 * sounds already playing and g_music stay as they were.
 */
#include "game/frame/sound.h"

#include <string>

#include "game/globals.h"
#include "engine/registry.h"

namespace game {

namespace {

eng::Audio* g_override = nullptr;
eng::SoundHandle g_music = 0;  // the track last started
// The backend a test puts in stays the test's to take out; the track is forgotten.
const bool kSoundReset = eng::add_registry_reset([] { g_music = 0; });

// A zero handle is stored too, so after a play that gave none, later gain changes do nothing
// instead of reaching the earlier track.
void play_track(const std::string& track) {
  eng::Audio& a = game_audio();
  eng::SoundHandle h = a.play(track, 10, true);
  g_music = h;
  if (h) {
    a.set_position(h, 0);
    a.set_gain(h, global.musVolume, 0);
  }
}

enum class StopFirst { EverySoundThenTrack, TrackThenEverySound };

void start_music(const std::string& track, StopFirst order) {
  if (global.music != 1) return;
  eng::Audio& a = game_audio();
  if (order == StopFirst::EverySoundThenTrack) {
    a.stop_all();
    a.stop_sound(track);
  } else {
    a.stop_sound(track);
    a.stop_all();
  }
  play_track(track);
}

void play_effect(const std::string& sound) {
  if (global.sound != 1) return;
  eng::Audio& a = game_audio();
  a.set_sound_gain(sound, global.sndVolume, 0);
  a.play(sound, 5, false);
}

}  // namespace

eng::Audio& game_audio() { return g_override ? *g_override : eng::audio(); }
// Only the pointer is kept: the mixer must outlive its use here, until null or another one is set.
void set_sound_backend(eng::Audio* audio) { g_override = audio; }

void scp_snd_music_main() { start_music("snd_music_populated", StopFirst::EverySoundThenTrack); }
void scp_snd_music_title() { start_music("snd_music_title", StopFirst::TrackThenEverySound); }
void scp_snd_music_baby_leave() { start_music("snd_music_baby_leave", StopFirst::EverySoundThenTrack); }

void scp_snd_music_play(const std::string& track) {
  if (global.music != 1) return;
  game_audio().stop_sound(track);
  play_track(track);
}

void scp_snd_music_set_gain(double gain) {
  eng::Audio& a = game_audio();
  if (g_music && a.is_playing(g_music)) a.set_gain(g_music, gain, 0);
}

void scp_snd_btn_click() { play_effect("snd_btn_click"); }
void scp_snd_btn_close() { play_effect("snd_btn_close"); }
void scp_snd_whistle() { play_effect("snd_whistle"); }
void scp_snd_wibbet_honk() { play_effect("snd_wibbet_honk"); }

}  // namespace game
