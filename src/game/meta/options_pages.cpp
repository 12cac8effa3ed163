// The sound, general and display pages of the options.
#include "game/meta/options_pages.h"

#include <algorithm>
#include <string>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/fit.h"
#include "game/frame/log.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/meta/meta_hooks.h"
#include "game/saves/sections.h"

namespace game {

namespace {

constexpr eng::Colour kTitleOutline = eng::make_colour(64, 26, 0);
constexpr int kControlsInFront = 5;

// The rows of the sound page, relative to its centre.
constexpr double kSoundRowY = -40;
constexpr double kSoundRowGap = 200;
constexpr double kBarLeft = -270;   // the bar's left end
constexpr double kSwitchX = 190;    // the switch right of the bar

// The rows of the general page.
constexpr double kMiscRowY = -60;
constexpr double kMiscRowGap = 80;
constexpr double kMiscSwitchX = 200;

// The switches ignore a release while a prompt exists, so answering the prompt can't also flip a
// switch behind it.
bool prompt_open() { return instance_exists("obj_basic_prompt"); }

// Order matters here: the state and label go in after create, because the switch's on_create
// resets both to "NA", and before user event 5, which reads settingState to choose the starting
// look.
template <class T>
T& labelled_switch(eng::Instance& page, double y, const std::string& state, const std::string& label) {
  auto& s = page.world().create<T>(page.x + kMiscSwitchX, y, page.depth() - kControlsInFront);
  s.settingState = state;
  s.settingTitle = label;
  s.on_user(5);
  return s;
}

void draw_switch(eng::Canvas& c, const eng::Instance& i) {
  c.sprite(i.sprite_index, 0, {i.x, i.y, i.image_xscale, i.image_yscale, 0, i.image_blend, i.image_alpha});
}

}  // namespace

// ---- pages ----

void obj_options_page::on_draw(eng::Canvas& c) {
  // The title stays clear of the close button at the band's right end.
  c.set_font("fnt_title");
  c.set_colour(eng::c_white, 1);
  const double close_left = global.ww - 55 - 55 - 10;
  // Half the title's width is the distance from the page centre to the close button, kept within
  // 60 to 450. With ww 1136 and x 568, close_left is 1016 and half is 448, so the title gets 896.
  const double half = std::max(60.0, std::min(450.0, close_left - x));
  scp_draw_text_fit(c, {x, y - 220, 2 * half, 80}, title, false, 1, 3, kTitleOutline);
}

void obj_options_page::remove_controls() {
  // Removal goes by type across the world, not by which page made the control.
  eng::World& w = world();
  w.destroy_all<obj_options_btn_music, obj_options_btn_sounds, obj_options_volbar, obj_options_btn_setting,
      obj_question>();
}

void obj_options_audio::on_create() {
  global.menuArea = "Options - Audio";
  title = "Sound Settings";
  eng::World& w = world();
  const int d = depth() - kControlsInFront;
  // The rows stand at y - 40 and y + 160; on_draw works out the same heights for the icons, so
  // both must change together.
  const double upper = y + kSoundRowY, lower = upper + kSoundRowGap;
  w.create<obj_options_btn_music>(x + kSwitchX, upper, d);
  w.create<obj_options_volbar_mus>(x + kBarLeft, upper, d);
  w.create<obj_options_btn_sounds>(x + kSwitchX, lower, d);
  w.create<obj_options_volbar_snd>(x + kBarLeft, lower, d);
}

void obj_options_audio::on_destroy() {
  // The switches and bars write straight into global while the page is open, so one save as it
  // goes covers every change.
  scp_data_save("options");
  remove_controls();
}

void obj_options_audio::on_draw(eng::Canvas& c) {
  obj_options_page::on_draw(c);
  const eng::SpriteInfo* bar = eng::sprites().info("spr_options_volbar_bg");
  // Middle of the bar, measured from its left end: a 360 wide bar gives x - 270 + 180 = x - 90.
  // Without the sprite's info the icons fall back to the left end.
  const double mid = x + kBarLeft + (bar ? bar->width : 0) / 2.0;
  const double upper = y + kSoundRowY;
  c.sprite("spr_options_music", 0, {mid, upper - 70, 0.75, 0.75});
  c.sprite("spr_options_sound", 0, {mid, upper + kSoundRowGap - 70, 0.75, 0.75});
}

void obj_options_misc::on_create() {
  global.menuArea = "Options - Misc";
  title = "General Settings";
  const double first = y + kMiscRowY, second = first + kMiscRowGap;
  if (global.desktopMode == 0) {
    labelled_switch<obj_options_btn_setting>(*this, first, "PushNotifSeed", "Push Notifications: Seed");
  } else {
    // Full screen needs the display type: the plain setting switch's set_switch doesn't know
    // "FullScreen" and would change nothing.
    labelled_switch<obj_options_btn_display>(*this, first, "FullScreen", "Full Screen Mode (F11)");
  }
  labelled_switch<obj_options_btn_setting>(*this, second, "DeleteData", "Delete Data?");
}

void obj_options_misc::on_destroy() {
  scp_data_save("options");
  remove_controls();
}

void obj_options_display::on_create() {
  global.menuArea = "Options - Display";
  title = "Display Settings";
  labelled_switch<obj_options_btn_display>(*this, y + kMiscRowY, "FullScreen", "Full Screen Mode");
}

void obj_options_display::on_destroy() { remove_controls(); }

// ---- music and sound switches ----

void obj_options_audio_switch::on_create() {
  obj_generic_btn::on_create();
  sprite_index = setting() == 1 ? "spr_options_btn_on" : "spr_options_btn_off";
}

void obj_options_audio_switch::on_left_release() {
  if (prompt_open()) return;
  // Any value other than 1 counts as off, so a release turns it on; afterwards the setting is
  // exactly 0 or 1.
  const bool on = setting() != 1;
  if (!on) scp_snd_btn_close();
  setting() = on ? 1 : 0;
  sprite_index = on ? "spr_options_btn_on" : "spr_options_btn_off";
  if (on) scp_snd_btn_click();
  switched(on);
}

void obj_options_audio_switch::on_draw(eng::Canvas& c) { draw_switch(c, *this); }

int& obj_options_btn_music::setting() const { return global.music; }

void obj_options_btn_music::switched(bool on) {
  // By now global.music already holds the new value; this makes the track itself follow it at
  // once.
  if (on)
    scp_snd_music_play(kOptionsMusicTrack);
  else
    game_audio().stop_sound(kOptionsMusicTrack);
}

int& obj_options_btn_sounds::setting() const { return global.sound; }

// ---- labelled switches ----

void obj_options_btn_setting::on_create() {
  obj_generic_btn::on_create();
  settingState = "NA";
  settingTitle = "NA";
  toggle = 1;
  sprite_index = "spr_options_btn_on";
}

void obj_options_btn_setting::on_user(int n) {
  if (n != 5) return;
  // Starts at 1 so that an unknown state keeps the "on" look and toggle that on_create gave it.
  // Only a stored 0 switches the look to off.
  int value = 1;
  if (settingState == "PushNotifSeed") value = global.PushNotifSeed;
  else if (settingState == "PushNotifUpdates") value = global.PushNotifUpdates;
  else if (settingState == "FullScreen") value = global.Fullscreen;
  else if (settingState == "BorderlessWindow") value = global.BorderlessWindow;
  else if (settingState == "BorderDecoration") value = global.BorderDecoration;
  if (settingState == "DeleteData") {
    sprite_index = "spr_options_btn_okay";
    toggle = 0;
  } else if (value == 0) {
    sprite_index = "spr_options_btn_off";
    toggle = 0;
  }
}

void obj_options_btn_setting::on_left_release() {
  if (prompt_open()) return;
  const bool on = toggle != 1;
  toggle = on ? 1 : 0;
  if (on)
    scp_snd_btn_click();
  else
    scp_snd_btn_close();
  set_switch(on);
}

// "DeleteData" is a button rather than a setting: whichever way toggle went, it keeps its okay
// look and raises the prompt, and nothing is deleted here. A state without a setting returns
// before the sprite changes.
void obj_options_btn_setting::set_switch(bool on) {
  if (settingState == "DeleteData") {
    sprite_index = "spr_options_btn_okay";
    meta_prompt("Delete Data");
    return;
  }
  int* setting = settingState == "PushNotifSeed"      ? &global.PushNotifSeed
                 : settingState == "PushNotifUpdates" ? &global.PushNotifUpdates
                                                      : nullptr;
  if (!setting) return;
  sprite_index = on ? "spr_options_btn_on" : "spr_options_btn_off";
  *setting = on ? 1 : 0;
}

void obj_options_btn_setting::on_draw(eng::Canvas& c) {
  // The plate (520 wide) ends 6 past the switch's right end (70 from its
  // centre), so the switch sits wholly on it.
  c.sprite("spr_options_row_plate", 0, {x - kMiscSwitchX + 16, y});
  c.set_font("fnt_button_small");
  c.set_align(eng::HAlign::Left, eng::VAlign::Middle);
  c.set_colour(kTitleOutline, 1);
  // The switch stands 200 right of the page centre, so this is 250 left of that centre. The label
  // starts 20 further in, which is 14 inside the plate's left edge.
  const double row_left = x - kMiscSwitchX - 250;
  c.text(row_left + 20, y, settingTitle);
  draw_switch(c, *this);
}

void obj_options_btn_display::set_switch(bool on) {
  const int value = on ? 1 : 0;
  int* setting = settingState == "FullScreen"         ? &global.Fullscreen
                 : settingState == "BorderlessWindow" ? &global.BorderlessWindow
                 : settingState == "BorderDecoration" ? &global.BorderDecoration
                                                      : nullptr;
  if (!setting) return;
  sprite_index = on ? "spr_options_btn_on" : "spr_options_btn_off";
  if (setting == &global.Fullscreen) world().canvas().set_fullscreen(on);
  *setting = value;
  // The new value is stored before the decorations are told, and it doubles as the event number:
  // user event 1 for on, 0 for off.
  if (setting == &global.BorderDecoration)
    for (eng::Instance* b : world().by_type_name("obj_borDeco")) b->on_user(value);
}

// ---- volume bars ----

void obj_options_volbar::on_create() {
  sprite_index = "spr_options_volbar_knob";
  image_speed = 0;
  const eng::SpriteInfo* bar = eng::sprites().info("spr_options_volbar_bg");
  barlength = bar ? bar->width : 360;
  place(setting());
  scp_log("volume knob offset: " + std::to_string(offset()));
}

// The knob keeps 20 clear of each end. On a 360 wide bar a volume of 0.4 puts it at 20 + 0.4 * 320
// = 148 from the origin.
void obj_options_volbar::place(double v) {
  v = std::clamp(v, 0.0, 1.0);
  x = xstart + 20 + v * (barlength - 40);
}

// The reverse of place(): on a 360 wide bar an offset of 180 gives 160 / 320 = 0.5. A bar of 40 or
// less has no travel and reads as 0.
double obj_options_volbar::value() const {
  const double span = barlength - 40;
  const double v = span > 0 ? (offset() - 20) / span : 0;
  const double clamped = std::clamp(v, 0.0, 1.0);
  scp_log("volumePos: " + std::to_string(offset()));
  scp_log("volumeGet: " + std::to_string(clamped));
  return clamped;
}

void obj_options_volbar::on_global_left_press() { pressedNow = 1; }

void obj_options_volbar::on_left_press() { okMove = 1; }

void obj_options_volbar::on_global_left_release() {
  okMove = 0;
  grab = 0;
}

// A drag starts only when the press flag and okMove are both set in the same step. The flag is
// cleared every step, so a press made elsewhere can't start a drag once the pointer later reaches
// the knob.
void obj_options_volbar::on_step() {
  const bool pressed = pressedNow == 1;
  pressedNow = 0;
  const eng::InputState& in = world().input();
  if (okMove == 1) {
    if (pressed) {
      grab = 1;
      // Keeps the knob from jumping to the pointer: with the knob at 148 and the press at 140, xx
      // is 8, and moving the pointer to 200 puts the knob at 208.
      xx = x - in.mouse_x;
    }
    if (!in.left_down) grab = 0;
    if (grab == 0) return;
    // The same limits as place(), so the ends of the travel read back as exactly 0 and 1.
    x = std::clamp(in.mouse_x + xx, xstart + 20, xstart + barlength - 20);
  }
  // Tested after the move, against the knob's new place. Once the knob has stopped at an end and
  // the pointer runs off it, the drag is over until the next press.
  if (!hit(in.mouse_x, in.mouse_y)) okMove = 0;
}

void obj_options_volbar::on_draw(eng::Canvas& c) {
  // The background is drawn at xstart because x moves with the knob.
  c.sprite("spr_options_volbar_bg", 0, {xstart, y});
  draw_self(c);
}

double obj_options_volbar_mus::setting() const { return global.musVolume; }

// The music gain follows the knob while the button is held, whereas the sound bar waits for the
// release.
void obj_options_volbar_mus::on_left_held() {
  global.musVolume = value();
  scp_snd_music_set_gain(global.musVolume);
}

double obj_options_volbar_snd::setting() const { return global.sndVolume; }

void obj_options_volbar_snd::on_left_release() {
  okMove = 0;
  global.sndVolume = value();
  // The gain is set before the click plays, so the player hears the volume just chosen.
  game_audio().set_sound_gain("snd_btn_click", global.sndVolume, 0);
  scp_snd_btn_click();
}

}  // namespace game
