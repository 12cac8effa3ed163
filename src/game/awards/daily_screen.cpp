// The daily prize machine's screen.
#include "game/awards/daily_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/back.h"
#include "game/frame/feather_counter.h"
#include "game/frame/fit.h"
#include "game/frame/log.h"
#include "game/frame/navigation.h"
#include "game/frame/screen_entry.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/rewards/daily.h"

namespace game {

namespace {

constexpr int kPartsInFront = 10;
// One numbering serves three classes: the machine uses 0, its button 1 and 2, and the prize slots
// 3. Each on_alarm ignores the numbers it doesn't know.
enum DailyAlarm { kShowButton = 0, kDropEgg = 1, kTurnBack = 2, kShowSlot = 3 };

// Builds a tween whose length is counted in frames. The egg's fall is timed in seconds and so
// builds its own.
eng::TweenSpec frames(double n, eng::Ease e = eng::Ease::Linear, double delay = 0) {
  eng::TweenSpec s;
  s.duration = n;
  s.ease = e;
  s.delay = delay;
  return s;
}

std::string slot_sprite(const std::string& name) {
  if (name == "Feathers") return "spr_hud_feather";
  if (name == "sFeathers") return "spr_hud_sfeather";
  if (name == "Whistle") return "spr_whistle_ui";
  return "";
}

}  // namespace

// ---- pop-in ----

void obj_daily_popin::pop_in() {
  // Scale restarts at 0.9 on each call, while opacity carries on from its present value, so a part
  // that is already visible wouldn't blink out.
  eng::tween(this, &scale, 0.9, 1, frames(10, eng::Ease::BackInOut));
  eng::tween(this, &alpha, alpha, 1, frames(5));
}

void obj_daily_popin::on_draw(eng::Canvas& c) {
  if (sprite_index.empty()) return;
  // Draws with the tweened scale and alpha in place of the instance's own scale, so setting
  // image_xscale on one of these parts has no effect here.
  c.sprite(sprite_index, image_index, {x, y, scale, scale, image_angle, image_blend, alpha});
}

// ---- the screen ----

void obj_daily_reward::on_create() {
  eng::World& w = world();
  scp_feather_display("Top");
  global.menuArea = "Daily Reward";
  const double cx = global.ww / 2, cy = global.hh / 2;
  const int d = depth() - kPartsInFront;
  // The panel's close button, clear of the banner on both layouts.
  w.create<obj_btn_close>(cx + (global.desktopMode ? 330 : 260), cy - (global.desktopMode ? 330 : 380), d);
  // The back button in the corner is a second close button with another picture, so both go
  // through the same type's behaviour.
  auto& back = w.create<obj_btn_close>(global.ww - 60, 60, d);
  back.sprite_index = "spr_ui_btn_back";
  auto& ban = w.create<obj_daily_ban>(cx, cy - 300, d);
  auto& mach = w.create<obj_daily_machine>(cx, cy, d);
  banner = ban.id();
  machine = mach.id();

  // The clock is read before the claim check. Both counts are cleared first, so that a value from
  // an earlier opening can't linger, and the test at the end reads what the check and the load
  // have left in them.
  scp_daily_read_clock();
  global.dailyDaysInRow = 0;
  global.dailyDaysInRow7 = 0;
  getDaily = scp_check_daily();
  const bool loaded = scp_load_prizes();
  scp_log("global.dailyDaysInRow: " + std::to_string(global.dailyDaysInRow));
  scp_log("global.dailyDaysInRow7: " + std::to_string(global.dailyDaysInRow7));
  // Before the first claim a new table is drawn at every opening; after it a
  // table that is missing or unreadable is drawn again, so the panel always
  // has seven days to show.
  if (global.dailyDaysInRow == 0 || !loaded) scp_daily_set_prizes();
}

void obj_daily_reward::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.emplace_back("getDaily", getDaily);
}

void obj_daily_reward::on_key_release(int key) {
  // Test keys of a development run: a day back, or one more claim counted.
  if (global.testMode != 1) return;
  if (key == eng::key_from_name("1")) {
    global.currentDay -= 1;
    scp_save_daily();
  } else if (key == eng::key_from_name("2")) {
    // Only the running count grows; dailyDaysInRow7, which picks the day's prize, is left alone.
    global.dailyDaysInRow += 1;
    scp_save_daily();
  }
}

void obj_daily_reward::on_draw(eng::Canvas& c) { scp_draw_fadebg(c); }

void obj_daily_reward::on_destroy() {
  // The machine's button and egg aren't in this list because the machine's own on_destroy removes
  // them.
  for (const char* t : {"obj_daily_ban", "obj_daily_machine", "obj_btn_close", "obj_btn_menu", "obj_daily_collect",
                        "obj_daily_prize", "obj_daily_prize_accept"})
    destroy_named(t);
}

// ---- banner and machine ----

void obj_daily_ban::on_create() {
  sprite_index = "spr_daily_banner";
  pop_in();
}

void obj_daily_machine::on_create() {
  sprite_index = "spr_daily_machine";
  pop_in();
  // The button comes after 30 frames, when the machine's 10-frame pop-in is over.
  alarm[kShowButton] = 30;
}

void obj_daily_machine::on_alarm(int n) {
  if (n != kShowButton) return;
  auto& b = world().create<obj_daily_btn>(x, y + 110, depth() - 1);
  // Starts at 1, so a machine without its screen gets a locked button. The two flags are
  // opposites: getDaily 0 becomes getPrize 1.
  int get_daily = 1;
  world().for_each<obj_daily_reward>([&](obj_daily_reward& r) { get_daily = r.getDaily; });
  b.getPrize = get_daily == 0 ? 1 : 0;
}

void obj_daily_machine::on_destroy() {
  destroy_named("obj_daily_btn");
  destroy_named("obj_daily_egg");
}

// ---- the button and the egg ----

void obj_daily_btn::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_daily_btn";
}

void obj_daily_btn::named_fields(eng::NamedFields& out) const {
  obj_generic_btn::named_fields(out);
  out.emplace_back("getPrize", getPrize);
}

void obj_daily_btn::on_step() {
  obj_generic_btn::on_step();
  // Copied after the base step, so the tweened angle is the one that stands.
  image_angle = angle;
}

void obj_daily_btn::on_left_release() {
  if (global.gameIsPaused != 0 || global.buttonsPause != 0) return;
  // A tap on the egg lying over the button is the egg's.
  if (world().exists<obj_daily_egg>()) return;
  if (getPrize != 1) {
    scp_display_message("Check back tomorrow!");
    return;
  }
  // Cleared at the press and not at the payout, so a second press during the turn can't drop
  // another egg. The turn ends at frame 30, the egg drops at 32, and the button starts back at 60.
  getPrize = 0;
  eng::tween(this, &angle, angle, 90, frames(30, eng::Ease::ElasticInOut));
  alarm[kDropEgg] = 32;
  alarm[kTurnBack] = 60;
}

void obj_daily_btn::on_alarm(int n) {
  if (n == kDropEgg) {
    world().create<obj_daily_egg>(x, y, depth() - 1);
  } else if (n == kTurnBack) {
    eng::tween(this, &angle, angle, 0, frames(30, eng::Ease::ElasticInOut));
  }
}

void obj_daily_egg::on_create() {
  sprite_index = "spr_daily_egg";
  eng::TweenSpec fall;
  fall.duration = 0.5;
  fall.seconds = true;
  fall.ease = eng::Ease::QuadIn;
  // Set before the tween starts, because on_step copies fallY into y and a 0 left there would
  // throw the egg to the top of the screen.
  fallY = y;
  eng::tween(this, &fallY, y, y + 120, fall);
  // The egg rolls by a random amount, up to 90 degrees either way.
  const double to = image_angle + world().random().real(-90, 90);
  eng::tween(this, &turn, image_angle, to, frames(30, eng::Ease::ElasticInOut));
}

void obj_daily_egg::on_step() {
  y = fallY;
  image_angle = turn;
}

void obj_daily_egg::on_left_release() {
  if (global.buttonsPause != 0) return;
  // The claim comes before the panel, which reads dailyDaysInRow7 and pays as it is created. The
  // machine goes last, because its on_destroy takes this egg with it.
  scp_daily_get_prize();
  world().create<obj_daily_collect>(global.ww / 2, global.hh / 2, kDailyScreenDepth - 100);
  destroy_named("obj_daily_machine");
}

// ---- the collect panel ----

void obj_daily_collect::on_create() {
  sprite_index = "spr_daily_panel";
  // Keeps the pause until the accept button clears it.
  global.gameIsPaused = 1;
  pop_in();
  scp_daily_display_prize(*this);
}

void obj_daily_collect::on_destroy() {
  destroy_named("obj_daily_prize");
  destroy_named("obj_daily_prize_accept");
}

// Rows count from 0, so day 1 of the cycle is row 0.
void scp_daily_set_prize_item(obj_daily_prize& slot, int row) {
  slot.name = daily_prize_name(row);
  slot.sprite_index = slot_sprite(slot.name);
  slot.quantity = daily_prize_quantity(row);
}

void scp_daily_display_prize(obj_daily_collect& panel) {
  eng::World& w = eng::world();
  const int d = panel.depth() - 5;
  w.create<obj_daily_prize_accept>(panel.x, panel.y + 240, d);
  // Keeps the day within the table: a count of 0 is treated as day 1, so c - 1 is never negative,
  // and a count past the cycle's end stays on the last day.
  const int c = std::clamp(global.dailyDaysInRow7, 1, kDailyDays);
  for (int k = 1; k <= c; ++k) {
    // The first six days fill two lines of three, 150 apart, and the seventh keeps this centred
    // place below them. Day 5 gives (4 % 3) - 1 = 0, the middle column of the second line; day 4
    // gives -1, the left one.
    double sx = panel.x, sy = panel.y + 130;
    if (k <= 6) {
      sx = panel.x + 150 * ((k - 1) % 3 - 1);
      sy = k <= 3 ? panel.y - 150 : panel.y - 10;
    }
    auto& slot = w.create<obj_daily_prize>(sx, sy, d);
    scp_daily_set_prize_item(slot, k - 1);
    // Earlier days appear almost at once, after 2 frames, and today's waits 30 so that it pops in
    // last.
    slot.activateAnim = k == c ? 30 : 2;
    slot.alarm[kShowSlot] = slot.activateAnim;
  }
  // Pays the row of the last slot shown: at a count of 3, rows 0 to 2 are displayed and row 2 is
  // paid. Nothing waits for the accept button.
  scp_daily_prize_give(c - 1);
}

void obj_daily_prize::on_create() {
  // A slot stays hidden until its alarm, which is set by the panel after creation.
  visible = false;
  alpha = 0;
}

void obj_daily_prize::on_alarm(int n) {
  if (n != kShowSlot) return;
  visible = true;
  pop_in();
}

void obj_daily_prize::on_draw(eng::Canvas& c) {
  // Every prize picture fills the same box, whatever its own size.
  if (!sprite_index.empty()) {
    // The box follows the pop-in, growing from 81 to 90 pixels a side as scale goes from 0.9 to 1.
    eng::SpriteDraw d = scp_fit_sprite(sprite_index, {x, y, 90 * scale, 90 * scale}, 3);
    d.alpha = alpha;
    c.sprite(sprite_index, 0, d);
  }
  c.set_font("fnt_name");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white, alpha);
  c.text_outline(x, y + 50, std::to_string(quantity), 3, kBrown, 8);
}

void obj_daily_prize_accept::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_btn_accept";
  image_xscale = image_yscale = 0.8;
}

void obj_daily_prize_accept::on_left_release() {
  // Undoes the panel's pause. If it stayed at 1, the prize button and the badge rows would ignore
  // taps.
  global.gameIsPaused = 0;
  scp_btn_menu_actions();
}

void install_daily_screen() {
  // Registered as an overlay of the title, so unlike the badge and collection screens it adds no
  // fade actions here.
  scp_register(scp_title_overlay<obj_daily_reward>("obj_daily_reward", "Daily Reward"));
}

}  // namespace game
