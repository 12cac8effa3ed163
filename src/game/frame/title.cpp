#include "game/frame/title.h"

#include <chrono>

#include "engine/input.h"
#include "engine/sprites.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/catalogue/start_data.h"
#include "game/frame/alerts.h"
#include "game/frame/back.h"
#include "game/frame/cursor.h"
#include "game/frame/desktop_window.h"
#include "game/frame/opening_pictures.h"
#include "game/frame/fade.h"
#include "game/frame/log.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/frame/util.h"
#include "game/saves/news_marker.h"
#include "game/saves/save_files.h"
#include "game/saves/sections.h"

namespace game {

namespace {

constexpr eng::Colour kHighlightPhone = eng::make_colour(255, 226, 140);
constexpr eng::Colour kHighlightDesktop = eng::make_colour(190, 228, 255);

// Depths on the title, from back to front.
constexpr int kCloudsBackDepth = 300;
constexpr int kCloudsFrontDepth = 200;
constexpr int kTitleFrontDepth = 100;

void fade_out_title_track() { game_audio().set_sound_gain("snd_music_title", 0, 1000); }

}  // namespace

// ---- splash ----

void obj_splash::on_create() {
  scp_define_dimensions();
  x = global.midPosX;
  y = global.midPosY;
  sprite_index = "spr_splash_logo";
  // The splash's own frames (it plays one a frame), then the title's
  // pictures, are painted while the splash stands.
  world().canvas().paint_ahead({sprite_index});
  scp_paint_ahead_opening("Title");
  image_index = 0;
  image_speed = 0;
  image_alpha = 0;
  eng::TweenSpec fade_in;
  fade_in.duration = 30;
  fade_in.ease = eng::Ease::QuadOut;
  eng::tween(this, &image_alpha, 0, 1, fade_in);
  global.Fullscreen = 1;
  scp_data_load("options");
  scp_tell_area_key_lost();
  // A damaged options file raised the corruption alert here; the file is kept
  // aside, so the title's own load is silent. The alert goes along into the
  // title and stays until the player dismisses it.
  world().for_each<obj_alert_message>([](obj_alert_message& a) { a.persistent = true; });
  world().for_each<obj_alert_OK>([](obj_alert_OK& ok) { ok.persistent = true; });
  if (global.Fullscreen == 0) world().canvas().set_fullscreen(false);
  alarm[0] = 30;
  alarm[1] = 90;
  alarm[2] = 105;
}

void obj_splash::on_alarm(int n) {
  if (n == 0) {
    // One image per frame.
    const eng::SpriteInfo* s = eng::sprites().info(sprite_index);
    image_speed = (s && s->speed > 0) ? 1.0 / s->speed : 1;
  } else if (n == 1) {
    if (!world().exists<obj_fade_in_white>()) world().create<obj_fade_in_white>(0, 0, kFadeDepth + 2);
  } else if (n == 2) {
    scp_fade_transition("Title From Game", kFadeBlack, 0.1);
  }
}

void obj_splash::on_step() {
  if (image_speed != 0 && image_index > 25) {
    image_index = 26;
    image_speed = 0;
  }
}

void obj_fade_in_white::on_step() {
  if (fade == 1) alpha = std::min(1.0, alpha + 0.1);
}

void obj_fade_in_white::on_draw_gui_end(eng::Canvas& c) {
  c.rect(0, 0, global.ww, global.hh, eng::c_white, alpha);
}

// ---- title ----

void scp_start_game_title() {
  global.menuTier = 0;
  global.tutorialOn = 0;
  scp_log("=-=-=-=-=-=-=-=-=");
  scp_log("Dev Tag: 789");
  scp_log("=-=-=-=-=-=-=-=-=");
  global.verNo = "Ver 1.4.6";
  // A release build: 0; a development run started with --test-mode: 1.
  global.testMode = platform_info().test_mode ? 1 : 0;
  global.debug = 0;
  global.testAds = 0;
  // A run given a seed (tests, scripts) repeats; otherwise each title entry seeds afresh.
  const PlatformInfo& p = platform_info();
  if (p.seed_fixed) {
    eng::world().random().seed(p.seed);
  } else {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    eng::world().random().seed(static_cast<uint64_t>(now) ^ static_cast<uint64_t>(eng::world().clock().micros()));
  }
  global.tutorialStage = 0;
  scp_default_settings();
  global.BorderlessWindow = 0;
  global.borderPairing = 1;
  global.borderID = 1;
  global.stayLoggedIn = 0;
  global.emailString = "";
  scp_data_load("options");
  scp_snd_music_title();
  scp_load_start_data();
  scp_tell_area_key_lost();
}

std::string title_button_sprite(const std::string& state) {
  std::string key = state == "Start"            ? "start"
                    : state == "News"           ? "news"
                    : state == "Options"        ? "options"
                    : state == "Marrowfen Nest" ? "nest"
                                                : "exit";
  return "spr_title_btn_" + key + (global.desktopMode ? "_desktop" : "_mobile");
}

void obj_title_screen::on_create() {
  scp_define_dimensions();
  scp_start_game_title();
  global.gameIsPaused = 0;
  global.menuArea = "Title Screen";
  // The loaded music switch stays as saved: a player with music off keeps it off.
  desktopMode = global.desktopMode;
  if (desktopMode) scp_create_control_desktop();
  sprite_index = desktopMode ? "spr_titleBG_desktop" : "spr_titleBG_mobile";
  image_speed = 0;
  scp_create_cursor();

  eng::World& w = world();
  const double ww = global.ww, hh = global.hh;
  w.create<obj_title_clouds_back>(0, hh, kCloudsBackDepth);
  w.create<obj_title_clouds_front>(0, hh, kCloudsFrontDepth);
  w.create<obj_title_verNo>(20, hh - 20, kTitleFrontDepth);
  const double logo_y = desktopMode ? 290 : hh * 0.26;
  w.create<obj_title_logo>(ww / 2, logo_y, kTitleFrontDepth);

  std::vector<std::string> states = desktopMode
                                        ? std::vector<std::string>{"Start", "Options", "Marrowfen Nest", "Exit"}
                                        : std::vector<std::string>{"Start", "News", "Options", "Marrowfen Nest"};
  const double first_y = desktopMode ? 600 : hh * 0.52;
  const double gap = desktopMode ? 120 : 112;
  for (size_t i = 0; i < states.size(); ++i) {
    auto& b = w.create<obj_title_btn>(ww / 2, first_y + gap * static_cast<double>(i), kTitleFrontDepth);
    b.state = states[i];
    b.sprite_index = title_button_sprite(states[i]);
    if (b.state == "News") b.newsCheck = scp_check_read_update();
    // The screens its buttons open at once are painted while the title stands.
    if (b.state == "News") scp_paint_offered_opening("obj_news");
    if (b.state == "Marrowfen Nest") scp_paint_offered_opening("obj_be_marrowfen_nest");
  }
  // And those a development run's keys open.
  if (global.testMode == 1) {
    scp_paint_offered_opening("obj_daily_reward");
    scp_paint_offered_opening("obj_options_cloud");
  }
}

void obj_title_screen::on_key_release(int key) {
  // A development run reaches the screens no title button opens: the daily
  // prize machine with D, the cloud screen with C.
  if (global.testMode != 1 || global.menuArea != "Title Screen" || global.gameIsPaused != 0) return;
  if (key == eng::key_from_name("D")) {
    if (!instance_exists("obj_daily_reward"))
      scp_create_screen("obj_daily_reward", global.midPosX, global.midPosY, kTitleFrontDepth - 1);
  } else if (key == eng::key_from_name("C")) {
    if (!instance_exists("obj_options_cloud"))
      scp_create_screen("obj_options_cloud", global.midPosX, global.midPosY, kTitleFrontDepth - 1);
  }
}

void obj_title_screen::on_draw(eng::Canvas& c) {
  c.sprite_stretched(sprite_index, 0, 0, 0, global.ww, global.hh);
}

void obj_title_btn::on_create() {
  obj_generic_btn::on_create();
  okayGo = 1;
  newsCheck = 1;
  alertSpeed = 0;
  highlightColour = global.desktopMode ? kHighlightDesktop : kHighlightPhone;
}

void obj_title_btn::on_step() {
  if (global.menuArea != "Title Screen") return;
  obj_generic_btn::on_step();
  alertSpeed += 0.05;
  if (alertSpeed > 2) alertSpeed = 0;
}

void obj_title_btn::on_left_release() {
  if (global.menuArea != "Title Screen" || global.gameIsPaused != 0) return;
  if (world().exists<obj_alert_message>() || world().exists<obj_message>() || instance_exists("obj_basic_prompt"))
    return;
  // Leaving the title: once only, the fade and the title track fading out.
  auto leave = [this](const char* fade_id, eng::Colour colour) {
    if (!okayGo) return;
    okayGo = 0;
    scp_fade_transition(fade_id, colour, 0.1);
    fade_out_title_track();
  };
  if (state == "Start") {
    leave("Start Game", kFadeWhite);
  } else if (state == "News") {
    scp_create_screen("obj_news", global.midPosX, global.midPosY, depth() - 1);
  } else if (state == "Options") {
    leave("Options", kFadeBlack);
  } else if (state == "Marrowfen Nest") {
    // The online account screen registers itself once it is built.
    scp_open_screen("obj_be_marrowfen_nest", global.midPosX, global.midPosY, depth() - 1);
  } else if (state == "Daily") {
    // The daily prize machine; no title button has this state yet.
    if (!instance_exists("obj_daily_reward"))
      scp_create_screen("obj_daily_reward", global.midPosX, global.midPosY, depth() - 1);
  } else if (state == "Cloud") {
    // The cloud screen; no title button has this state either.
    if (!instance_exists("obj_options_cloud"))
      scp_create_screen("obj_options_cloud", global.midPosX, global.midPosY, depth() - 1);
  } else if (state == "Exit") {
    if (!okayGo) return;
    okayGo = 0;
    scp_fade_transition("Exit", kFadeBlack, 0.1);
  }
}

void obj_title_btn::on_draw(eng::Canvas& c) {
  draw_self_at(c, 0, x, y, btnPressed ? highlightColour : eng::c_white);
  if (global.desktopMode && highlight) {
    eng::SpriteDraw wing;
    wing.x = x - highlightOffset;
    wing.y = y;
    c.sprite("spr_wing_highlight", 0, wing);
    wing.x = x + highlightOffset;
    wing.xscale = -1;
    c.sprite("spr_wing_highlight", 0, wing);
  }
  if (state == "News" && newsCheck == 0) {
    const eng::SpriteInfo* s = eng::sprites().info(sprite_index);
    eng::SpriteDraw mark;
    mark.x = x + (s ? s->width / 2.0 : 0);
    mark.y = y - (s ? s->height / 2.0 : 0);
    c.sprite("spr_notify_alert", static_cast<int>(alertSpeed), mark);
  }
}

// ---- clouds, version, logo ----

void obj_title_clouds::setup(const std::string& sprite, double band_speed) {
  sprite_index = sprite;
  image_speed = 0;
  speed = band_speed;
  const eng::SpriteInfo* s = eng::sprites().info(sprite);
  w = s ? s->width : 0;
  xs = {0, w, 2 * w};
}

void obj_title_clouds::on_step() {
  for (double& cx : xs) {
    cx -= speed;
    if (cx < -w) cx = 2 * w - 8;
  }
}

void obj_title_clouds::on_draw(eng::Canvas& c) {
  // Standing on the bottom edge of the screen.
  const eng::SpriteInfo* s = eng::sprites().info(sprite_index);
  const double h = s ? s->height - s->yorig : 0;
  for (double cx : xs) {
    eng::SpriteDraw d;
    d.x = cx + (s ? s->xorig : 0);
    d.y = global.hh - h;
    c.sprite(sprite_index, 0, d);
  }
}

void obj_title_verNo::on_create() { verNo = global.verNo; }

void obj_title_verNo::on_draw(eng::Canvas& c) {
  c.set_font("fnt_title_ver");
  c.set_align(eng::HAlign::Left, eng::VAlign::Bottom);
  c.set_colour(eng::c_black, 1);
  c.text(20, global.hh - 20, verNo);
}

void obj_title_logo::on_create() {
  sprite_index = global.desktopMode ? "spr_title_logo_desktop" : "spr_title_logo_mobile";
  image_speed = 0;
}

}  // namespace game
