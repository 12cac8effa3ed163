#include "game/garden/garden_controller.h"

#include <algorithm>

#include "engine/protected_file.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/ads.h"
#include "game/frame/cursor.h"
#include "game/frame/log.h"
#include "game/frame/menu_button.h"
#include "game/frame/prompt.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/garden/badge_check.h"
#include "game/garden/border.h"
#include "game/garden/garden_tick.h"
#include "game/garden/paint_ahead.h"
#include "game/garden/spot.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "game/saves/delete.h"
#include "game/saves/photo_files.h"
#include "game/saves/save_files.h"
#include "game/saves/sections.h"

namespace game {

namespace {

constexpr int kLoadingImages = 5;
constexpr double kLogoFadeIn = 0.3;
constexpr double kFadeOut = 0.05;
constexpr int kStampFrames = 120;
constexpr int kPauseCheckFrames = 4;

enum LoadingTimer { kVeilTick = 0, kVeilChecks = 1, kVeilFadeLogo = 2, kVeilFadeBg = 3, kVeilEnd = 4 };
enum CheckerTimer { kStamp1 = 0, kStamp2 = 1, kCheckNow = 2 };

eng::Grid fresh_mail() {
  eng::Grid mail(100, 7);
  const eng::Value placeholder[7] = {0, 0, "Bird Name 0", 0, "My Message 0", 0, 0};
  for (int f = 0; f < 7; ++f) mail.set(0, f, placeholder[f]);
  return mail;
}

// The new-game rule: the tutorial flag is read; while the tutorial has not
// been finished or skipped, every save file is wiped.
void new_game_rule() {
  auto& g = global;
  g.menuArea = "None";
  g.tutorialOn = 1;
  g.tutorialStage = 0;
  eng::Map probe;
  const eng::ReadResult before = eng::read_protected_map("tutorial.dat", probe);
  scp_data_load("tutorial");
  if (before == eng::ReadResult::Unreadable) {
    // The flag file is there but could not be read just now: it is only ever
    // written once the tutorial is over, so this is no new game and nothing
    // is wiped. It is left as it is.
    g.tutorialOn = 0;
    g.tutorialStage = -1;
    return;
  }
  if (before == eng::ReadResult::Damaged) {
    // The flag file is only ever written once the tutorial is over, so a
    // damaged one belongs to a player with progress: that progress stays,
    // and the flag is written anew so the next entry does not wipe it.
    g.tutorialOn = 0;
    g.tutorialStage = -1;
    scp_data_save("tutorial");
    return;
  }
  if (g.tutorialOn != 1) return;
  // While the area's files are held (their key unknown or lost) nothing of
  // them is known, so nothing is wiped either.
  if (eng::area_saves_held()) return;
  // A run that jumped straight into a room (a mini-game, say) keeps what that
  // room saved: the garden it leads to is no new game's first entry.
  if (platform_info().room_jump) {
    scp_log("New game: the save area is kept, the run started in a room of its own");
    return;
  }
  scp_delete_saved_data();
}

}  // namespace

// ---- the garden start ----

void scp_start_game(obj_control& self) {
  auto& g = global;
  eng::World& w = eng::world();
  g.checkIsInputOpen = 0;
  g.newSprite.clear();
  g.checkPrizes = eng::Map();
  g.currentYear = w.clock().year();
  g.seedYear = 0;
  g.seedTiming1 = 24;
  g.seedTiming2 = 42;
  g.seedTiming3 = 24;
  g.seedTiming4 = 36;
  g.seedSpacing1 = 30;
  g.whistleActive = 0;
  g.buttonsPause = 0;
  g.gameIsPaused = 1;

  scp_define_dimensions();
  new_game_rule();
  scp_tell_area_key_lost();

  g.popBox1 = g.popBox1_Face = g.popBox2 = g.popBox2_Face = -1;
  g.popConvoNoHats = 1;
  g.ret_CoolDown = g.ret_CoolDownTime = g.dom_CoolDown = g.dom_CoolDownTime = 0;
  g.jos_CoolDown = g.jos_CoolDownTime = g.zoe_CoolDown = g.zoe_CoolDownTime = 0;
  g.ima_CoolDown = g.ima_CoolDownTime = g.violet_CoolDown = g.violet_CoolDownTime = 0;

  scp_gallery_db();
  g.galleryHeight = g.gallery.height();

  g.currentMinute = w.clock().minute_of_year();
  g.currentYear = w.clock().year();
  scp_log("global.currentMinute: " + std::to_string(g.currentMinute));
  scp_log("global.currentYear: " + std::to_string(g.currentYear));

  g.whistleActive = g.whistleBirds = 0;
  g.whistleTime = 0;
  g.rightScheduleTime = g.rightScheduleTime_END = g.leftScheduleTime = g.leftScheduleTime_END = 0;

  for (SpotSlot& spot : g.spots) spot.schedule = eng::Grid(10, 10);
  g.birdsMail = fresh_mail();
  scp_data_load("Mail");

  g.seedFilledRight = g.seedFilledLeft = 1;
  g.seedLevelRight = g.seedLevelLeft = 0;

  if (!w.exists<obj_loading>()) w.create<obj_loading>(g.midPosX, g.midPosY, kLoadingDepth);

  scp_load_start_data(&self, &self.load);

  install_spot_save_hooks();
  g.garToysOffsetX = g.desktopMode ? 960 : 0;
  const double sx = g.desktopMode ? g.ww - 320 : g.ww;
  w.create<obj_bgarea>(sx, g.hh, self.depth() - kLayerStep);

  scp_create_menu_btn(self);

  if (g.tutorialOn == 1) scp_basic_prompt("Tutorial Start");

  g.npc_item_MINUTE = g.currentMinute;
  g.npc_item_YEAR = g.currentYear;
  g.npc_item_NPC1 = 2;
  g.npc_item_NPC2 = 3;
  g.npc_item_NPC3 = 5;
  g.npc_item_NPC4 = 8;
  scp_data_load("NPC Items");
  g.npcMenuOrigin = 0;
}

void scp_create_menu_btn(obj_control& self) {
  eng::Instance* btn = &eng::world().create<obj_btn_menu>(0, 0, self.depth() - 15 * kLayerStep);
  double w = 0, h = 0;
  if (const eng::SpriteInfo* s = eng::sprites().info(btn->sprite_index)) {
    w = s->width * btn->image_xscale;
    h = s->height * btn->image_yscale;
  }
  btn->x = global.ww - 20 - w / 2;
  btn->y = 20 + h / 2;
  btn->xstart = btn->x;
  btn->ystart = btn->y;
}

// ---- the controller ----

void obj_control::on_create() {
  scp_start_game(*this);
  scp_paint_ahead_garden();
  alarm[kTimerMusic] = 45;
  alarm[kTimerLoadSpots] = 5;
  scp_create_cursor();
  scp_feather_counter_holder([]() -> FeatherCounter* {
    obj_control* c = eng::world().find<obj_control>();
    return c ? &c->counter : nullptr;
  });
  scp_feather_counter_enter(counter);
  alarm[kTimerGardenTick] = kFirstTickFrames;
  if (global.desktopMode) {
    eng::world().create<obj_borDeco>(0, 0, kBorderDepth);
    global.adsEnabled = 0;
  }
  scp_ads_create_controller();
}

void obj_control::on_alarm(int n) {
  auto& g = global;
  switch (n) {
    case kTimerLoadSpots:
      scp_data_load("seedLevels");
      scp_data_load("objectSpots");
      scp_data_load("schedule");
      break;
    case kTimerMusic:
      scp_snd_music_main();
      break;
    case kTimerDebounce:
      g.gameIsPaused = 0;
      break;
    case kTimerGardenTick:
      if (g.gameIsPaused == 0) {
        const double now = static_cast<double>(eng::world().clock().epoch_minute());
        // A whistle holds the visit refresh for five minutes; one that lies
        // ahead of the clock (the clock was set back) holds nothing.
        const bool held = g.whistleTime >= now - 5 && g.whistleTime <= now;
        if (!held) {
          scp_load_bird_spots();
          scp_mailbox_exist();
        }
        scp_check_for_favorites();
      }
      alarm[kTimerGardenTick] = kTickFrames;
      break;
    default:
      break;
  }
}

void obj_control::on_step() {
  // On desktop the bar stands clear of the border's left copy, whichever style it shows.
  const obj_borDeco* border = world().find<obj_borDeco>();
  counter.leftInset = border ? border->left_inner_edge() : 0;
  // The garden with nothing open shows the counter, however the last screen was left.
  if (global.menuTier == 0 && global.menuArea == "None" && counter.drawFeathers != 1)
    scp_feather_display("Top");
  scp_feather_counter_step(counter);
}

void obj_control::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.emplace_back("drawFeathers", counter.drawFeathers);
  out.emplace_back("featherInset", counter.leftInset);
}

void obj_control::on_draw(eng::Canvas&) {}

void obj_control::on_draw_gui(eng::Canvas& c) {
  scp_feather_counter_draw(counter, c);
}

void obj_control::on_global_left_press() { scp_log("global.menuArea: " + global.menuArea); }

void obj_control::on_global_middle_release() {
  log_not_built("the garden's star burst");
  // The hat shown goes until the bird is seated again; the hat it wears stays in its record.
  eng::world().for_each<obj_bird_spot>([](obj_bird_spot& s) {
    scp_reset_spot_hat(s, 0);
    s.hatID = "Wibbet";
  });
}

// ---- the loading veil ----

void obj_loading::on_create() {
  eng::World& w = eng::world();
  sprite_loading = "spr_loading_" + std::to_string(w.random().range(1, kLoadingImages));
  sprite_index = sprite_loading;
  // Its later frames are painted while the first stands.
  w.canvas().paint_ahead({sprite_loading});
  image_speed = 0.2;
  global.gameIsPaused = 1;
  w.destroy_all<obj_pause_checker>();
  alarm[kVeilTick] = 10;
  alarm[kVeilChecks] = 60;
  alarm[kVeilFadeLogo] = 90;
  alarm[kVeilFadeBg] = 110;
  alarm[kVeilEnd] = kLoadingFrames;
}

void obj_loading::on_alarm(int n) {
  eng::World& w = eng::world();
  switch (n) {
    case kVeilTick:
      scp_load_bird_spots();
      for (obj_bird_spot* s : garden_spots())
        if (s && s->birdID > 0 && s->toyOn == 1) scp_reset_spot_bird(*s, s->birdID);
      break;
    case kVeilChecks:
      scp_check_for_badges();
      scp_check_for_favorites();
      scp_mailbox_exist();
      w.for_each<obj_bird_spot>([](obj_bird_spot& s) { scp_fill_bird_sprites(s); });
      break;
    case kVeilFadeLogo:
      fadeLogo = 1;
      break;
    case kVeilFadeBg:
      fadeBG = 1;
      break;
    case kVeilEnd:
      destroy();
      break;
    default:
      break;
  }
}

void obj_loading::on_step() {
  if (fadeLogo == 0) {
    logoAlpha = std::min(1.0, logoAlpha + kLogoFadeIn);
  } else {
    logoAlpha = std::max(0.0, logoAlpha - kFadeOut);
  }
  if (fadeBG == 1) bgAlpha = std::max(0.0, bgAlpha - kFadeOut);
}

void obj_loading::on_destroy() {
  global.gameIsPaused = 0;
  scp_check_if_garden_empty();
  eng::world().create<obj_pause_checker>(0, 0, depth());
}

void obj_loading::on_draw_gui_end(eng::Canvas& c) {
  const auto& g = global;
  c.rect(0, 0, g.ww, g.hh, eng::c_white, bgAlpha);
  c.sprite(sprite_loading, image_index, {x, y, 1, 1, 0, eng::c_white, logoAlpha});
}

// ---- the pause checker ----

void obj_pause_checker::on_create() {
  checkMinute1 = checkMinute2 = 0;
  timeBuffer = 2;
  alarm[kStamp1] = 2;
  alarm[kStamp2] = 2 + kStampFrames;
  seenPauseEvents = eng::world().input().pause_events;
  seenWakeEvents = eng::world().input().wake_events;
}

void obj_pause_checker::on_step() {
  const auto& in = eng::world().input();
  // A frame in which the app is in the background, or has just come back, starts the check.
  if (in.app_paused || in.pause_events != seenPauseEvents) alarm[kCheckNow] = kPauseCheckFrames;
  seenPauseEvents = in.pause_events;
  // A machine that slept over two minutes: the garden catches up at once,
  // whatever minutes the stamps hold.
  if (in.wake_events != seenWakeEvents) {
    seenWakeEvents = in.wake_events;
    if (!eng::world().exists<obj_loading>()) eng::world().create<obj_loading>(global.midPosX, global.midPosY, kLoadingDepth);
  }
}

void obj_pause_checker::on_alarm(int n) {
  eng::World& w = eng::world();
  switch (n) {
    case kStamp1:
      checkMinute1 = static_cast<double>(w.clock().epoch_minute());
      alarm[kStamp1] = kStampFrames;
      break;
    case kStamp2:
      checkMinute2 = static_cast<double>(w.clock().epoch_minute());
      alarm[kStamp2] = kStampFrames;
      break;
    case kCheckNow: {
      currentMinute = static_cast<double>(w.clock().epoch_minute());
      const auto& g = global;
      // The veil removes this checker when it appears; read the stamps first.
      const bool late1 = currentMinute > checkMinute1 + timeBuffer;
      const bool late2 = currentMinute > checkMinute2 + timeBuffer;
      if (late1 && !w.exists<obj_loading>()) w.create<obj_loading>(g.midPosX, g.midPosY, kLoadingDepth);
      if (late2 && !w.exists<obj_loading>()) w.create<obj_loading>(g.midPosX, g.midPosY, kLoadingDepth);
      break;
    }
    default:
      break;
  }
}

}  // namespace game
