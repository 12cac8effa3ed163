/*
 * Writes birds' letters into the shared mail grid and keeps the mailbox icon in step with it. A
 * letter takes the lowest slot whose waiting flag is 0, and that flag is what the other checks
 * here read. The icon is made or removed by comparing the flags with the instances in the world,
 * so scp_mailbox_exist_impl has to run after the flags change. A tap on the icon starts the fade
 * to the mail screen and removes the icon.
 */
#include "game/garden/mail.h"

#include <algorithm>
#include <cmath>

#include "engine/sprites.h"
#include "engine/tween.h"
#include "engine/value.h"
#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/catalogue/mail_lines.h"
#include "game/frame/fade.h"
#include "game/frame/sound.h"
#include "game/garden/paint_ahead.h"
#include "game/garden/spot.h"
#include "game/globals.h"
#include "game/saves/sections.h"

namespace game {

namespace {

constexpr int kPulseFrames = 90;
constexpr int kFirstFrames = 30;
constexpr int kInFront = 20;

int waiting_flag(int slot) { return static_cast<int>(global.birdsMail.num(slot, MAIL_WAITING)); }

// Whether the id names a bird of the bird table (row 0 is the template).
bool catalogue_bird(int birdID) { return birdID >= 1 && birdID < global.bird.height(); }

}  // namespace

int scp_mail_free_slot() {
  for (int s = MAIL_FIRST_SLOT; s <= MAIL_LAST_SLOT; ++s)
    if (waiting_flag(s) == 0) return s;
  // Slot 0 is the placeholder and takes no letter, so 0 can stand for "none free" and tests as
  // false in scp_birds_add_mail.
  return 0;
}

bool scp_mail_waiting() {
  for (int s = 0; s <= MAIL_LAST_SLOT; ++s)
    if (global.birdsMail.num(s, MAIL_WAITING) > 0) return true;
  return false;
}

int scp_mail_waiting_count() {
  int n = 0;
  for (int s = MAIL_FIRST_SLOT; s <= MAIL_LAST_SLOT; ++s) n += waiting_flag(s) == 1;
  return n;
}

void scp_birds_add_mail(obj_bird_spot& self, int birdID) {
  // Set ahead of the guards, so the spot takes the id even when no letter follows.
  self.birdID = birdID;
  // An id outside the bird table would grow the table with an empty row and
  // make the saved mail unreadable, so it writes no letter, as bird 0 does.
  if (self.toyOn != 1 || birdID <= 0 || !catalogue_bird(birdID)) return;
  MailLinePick pick;
  scp_birds_mail_messages(birdID, pick);
  if (const int slot = scp_mail_free_slot()) {
    eng::Random& rnd = eng::world().random();
    const bool shiny = rnd.real(1, 20) > 18;
    // Rounding down makes a shiny draw of 2.7 pay 2 and a normal draw of 11.9 pay 11, so shiny
    // letters carry fewer feathers.
    const int amount = static_cast<int>(std::floor(shiny ? rnd.real(1, 3) : rnd.real(4, 12)));
    eng::Grid& mail = global.birdsMail;
    mail.set(slot, MAIL_RESERVED, 0);
    mail.set(slot, MAIL_BIRD, birdID);
    mail.set(slot, MAIL_NAME, global.bird.get(birdID, BIRD_NAME));
    mail.set(slot, MAIL_FEATHERS, amount);
    mail.set(slot, MAIL_MESSAGE, pick.ranMessage);
    mail.set(slot, MAIL_WAITING, 1);
    mail.set(slot, MAIL_SHINY, shiny ? 1 : 0);
    // Only a 0 becomes 1, so another value already in the column stays. Both bird columns change
    // only together with a placed letter.
    if (global.bird.num(birdID, BIRD_MET) == 0) global.bird.set(birdID, BIRD_MET, 1);
    global.bird.set(birdID, BIRD_VISITS, global.bird.num(birdID, BIRD_VISITS) + 1);
  }
  scp_data_save("Mail");
}

void scp_mailbox_positions(double& x, double& y) {
  double w = 0, h = 0;
  if (const eng::SpriteInfo* info = eng::sprites().info("spr_ui_btn_mail")) {
    w = info->width;
    h = info->height;
  }
  // Half the sprite's size comes off to leave a margin of 20: with ww 1000 and a sprite 120 wide,
  // x is 1000 - 20 - 60 = 920.
  x = global.desktopMode == 1 ? global.ww / 2 + 400 : global.ww - 20 - w / 2;
  y = global.hh - 20 - h / 2;
}

void scp_mailbox_exist_impl() {
  eng::World& w = eng::world();
  if (scp_mail_waiting()) {
    if (w.exists<obj_mail_box>()) return;
    double x = 0, y = 0;
    scp_mailbox_positions(x, y);
    // In front of the controller and of every layer of the garden it built
    // (stage, spots, feeders), which stand in front of the controller; behind
    // them the icon would be painted over by the backdrop.
    const eng::Instance* runner = w.by_type_name("obj_control").empty() ? nullptr : w.by_type_name("obj_control")[0];
    // Smaller depths lie further in front, so the minimum wins: a controller at 0 with layers at
    // -10 and -40 puts the icon at -60.
    int front = runner ? runner->depth() : 0;
    for (const char* layer : {"obj_bgarea", "obj_bird_spot", "obj_food"})
      for (const eng::Instance* i : w.by_type_name(layer)) front = std::min(front, i->depth());
    w.create<obj_mail_box>(x, y, front - kInFront);
  } else {
    w.destroy_all<obj_mail_box>();
  }
}

void obj_mail_box::on_create() {
  scp_paint_ahead_mail();
  sprite_index = "spr_ui_btn_mail";
  alertSpeed = 0;
  okayGo = 0;
  alarm[kPulseTimer] = kFirstFrames;
  alarm[kEnableTimer] = kFirstFrames;
}

void obj_mail_box::on_alarm(int n) {
  if (n == kPulseTimer) {
    eng::TweenSpec spec;
    spec.duration = 10;
    spec.ease = eng::Ease::BackInOut;
    eng::tween(this, &image_xscale, 0.9, 1, spec);
    eng::tween(this, &image_yscale, 0.9, 1, spec);
    // The alarm has run out by now, so the pulse must arm itself again to repeat.
    alarm[kPulseTimer] = kPulseFrames;
  } else if (n == kEnableTimer) {
    okayGo = 1;
  }
}

void obj_mail_box::on_step() {
  // At 0.05 a step, the picture index that on_draw rounds down changes about every 20 steps.
  alertSpeed += 0.05;
  if (eng::real_gt(alertSpeed, 2)) alertSpeed = 0;
}

void obj_mail_box::on_left_release() {
  if (okayGo != 1 || global.gameIsPaused != 0 || global.tutorialOn != 0 || global.buttonsPause != 0 ||
      global.menuTier != 0)
    return;
  scp_snd_btn_click();
  // Cleared before the fade starts, so a second release cannot start another one.
  okayGo = 0;
  scp_fade_transition("Mail", kFadeBlack, 0.1);
  destroy();
}

void obj_mail_box::on_draw(eng::Canvas& c) {
  if (global.menuArea != "None") return;
  draw_self(c, 0);
  c.sprite("spr_notify_alert", std::floor(alertSpeed), {x + 50, y + 20});
}

}  // namespace game
