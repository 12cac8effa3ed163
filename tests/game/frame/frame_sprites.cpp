#include "game/frame/frame_sprites.h"

#include <map>
#include <sstream>

#include "engine/sprites.h"

namespace test {

namespace {

struct Size {
  int w, h, frames;
  bool centred;
};

// Built on the first call and then shared by reference, so iterators into it stay valid between
// lookups.
const std::map<std::string, Size>& sizes() {
  static const std::map<std::string, Size> s = {
      {"spr_cursor", {32, 32, 3, false}},
      {"spr_splash_logo", {600, 300, 27, true}},
      {"spr_titleBG_desktop", {1920, 1080, 1, false}},
      {"spr_titleBG_mobile", {640, 1136, 1, false}},
      {"spr_title_clouds_back", {1024, 260, 1, false}},
      {"spr_title_clouds_front", {1024, 200, 1, false}},
      {"spr_title_logo_desktop", {900, 360, 1, true}},
      {"spr_title_logo_mobile", {520, 240, 1, true}},
      {"spr_title_btn_start_desktop", {420, 100, 1, true}},
      {"spr_title_btn_options_desktop", {420, 100, 1, true}},
      {"spr_title_btn_nest_desktop", {420, 100, 1, true}},
      {"spr_title_btn_exit_desktop", {420, 100, 1, true}},
      {"spr_title_btn_start_mobile", {360, 96, 1, true}},
      {"spr_title_btn_news_mobile", {360, 96, 1, true}},
      {"spr_title_btn_options_mobile", {360, 96, 1, true}},
      {"spr_title_btn_nest_mobile", {360, 96, 1, true}},
      {"spr_wing_highlight", {80, 60, 1, true}},
      {"spr_notify_alert", {40, 40, 3, true}},
      {"spr_alert_box", {600, 560, 3, true}},
      {"spr_OK", {200, 80, 2, true}},
      {"spr_question", {64, 64, 2, true}},
      {"spr_message", {360, 160, 1, true}},
      {"spr_online_loading", {96, 96, 8, true}},
      {"spr_ui_btn_close", {80, 80, 2, true}},
      {"spr_ui_btn_back", {80, 80, 2, true}},
      {"spr_news_panel", {560, 900, 1, true}},
      {"spr_be_panel", {860, 700, 1, true}},
      {"spr_options_panel", {900, 860, 1, true}},
      {"spr_credits_back", {100, 100, 2, true}},
      {"spr_game_btn_back", {120, 80, 1, true}},
      {"spr_ver_download_new", {520, 360, 1, true}},
      {"spr_basic_prompt", {600, 560, 3, true}},
      {"spr_basic_prompt_yes", {180, 80, 2, true}},
      {"spr_basic_prompt_no", {180, 80, 2, true}},
      {"spr_give_item", {540, 440, 1, true}},
      {"spr_give_item_accept", {220, 80, 2, true}},
  };
  return s;
}

// Streamed for its short form: 0.5 gives "0.5", where std::to_string would give "0.500000" and
// change the recorded lines.
std::string num(double d) {
  std::ostringstream o;
  o << d;
  return o.str();
}

}  // namespace

// Can be called from every test: the flag lets only the first call in the process add the family.
void add_frame_sprites() {
  static bool once = false;
  if (once) return;
  once = true;
  eng::sprites().add_family({"frame-test",
                             [](const std::string& n, eng::SpriteInfo& out) {
                               auto it = sizes().find(n);
                               // An unlisted name is refused before anything is written to out.
                               if (it == sizes().end()) return false;
                               out.width = it->second.w;
                               out.height = it->second.h;
                               out.frames = it->second.frames;
                               // Centred sprites get half their size as origin, so spr_splash_logo
                               // at 600 by 300 has 300, 150; the others keep the top left corner.
                               out.xorig = it->second.centred ? it->second.w / 2.0 : 0;
                               out.yorig = it->second.centred ? it->second.h / 2.0 : 0;
                               return true;
                             },
                             nullptr});
}

eng::SoundHandle RecordingAudio::play(const std::string& sound, int, bool loop, double gain, double) {
  // Gain is written only when it differs from 1, so a plain looped sound reads "play name loop=1".
  // The unnamed arguments are not recorded.
  calls.push_back("play " + sound + " loop=" + (loop ? "1" : "0") + (gain != 1 ? " gain=" + num(gain) : ""));
  // Handles rise by one with each play, so a later "stop" line can be traced to the sound it
  // belongs to.
  return next_++;
}
void RecordingAudio::stop(eng::SoundHandle h) { calls.push_back("stop " + std::to_string(h)); }
void RecordingAudio::stop_sound(const std::string& sound) { calls.push_back("stop_sound " + sound); }
void RecordingAudio::stop_all() { calls.push_back("stop_all"); }
void RecordingAudio::set_gain(eng::SoundHandle h, double gain, int ms) {
  // The order is handle, gain, milliseconds: handle 3 to 0.5 over 200 reads "set_gain 3 0.5 200".
  calls.push_back("set_gain " + std::to_string(h) + " " + num(gain) + " " + std::to_string(ms));
}
void RecordingAudio::set_sound_gain(const std::string& sound, double gain, int ms) {
  calls.push_back("set_sound_gain " + sound + " " + num(gain) + " " + std::to_string(ms));
}
void RecordingAudio::set_position(eng::SoundHandle h, double seconds) {
  calls.push_back("set_position " + std::to_string(h) + " " + num(seconds));
}

}  // namespace test
