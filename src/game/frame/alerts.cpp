#include "game/frame/alerts.h"

#include "engine/tween.h"
#include "engine/world.h"
#include "game/frame/log.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"

namespace game {

AlertHooks& alert_hooks() {
  static Registered<AlertHooks> hooks;
  return hooks.value;
}

namespace {

// Characters of a UTF-8 text (continuation bytes are not counted).
size_t char_count(const std::string& s) {
  size_t n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

eng::TweenSpec steps(double n) {
  eng::TweenSpec s;
  s.duration = n;
  s.ease = eng::Ease::QuadOut;
  return s;
}

// Depth for an alert raised by no instance: in front of every screen, behind the cursor.
constexpr int kLooseAlertDepth = -10000;

}  // namespace

// ---- raising ----

void scp_display_message(const std::string& text) { scp_display_message(text, nullptr); }

void scp_display_message(const std::string& text, const eng::Instance* raiser) {
  eng::World& w = eng::world();
  if (w.exists<obj_alert_message>()) {
    // One alert at a time: the new text is dropped (also one raised by the
    // dismissal itself, in the input that dismissed it), unless the open one
    // only waits for its close step; then it goes now, so an answer that comes
    // back before the close step is not lost, also one delivered later in the
    // frame of the dismissal.
    bool dismissed = false;
    w.for_each<obj_alert_OK>([&](obj_alert_OK& ok) { dismissed = dismissed || (ok.closing != 0 && ok.inputOver != 0); });
    if (!dismissed) return;
    w.destroy_all<obj_alert_message>();
  }
  scp_log("alert: " + text);
  const int depth = raiser ? raiser->depth() - 100 : kLooseAlertDepth;
  auto& box = w.create<obj_alert_message>(global.midPosX, global.midPosY, depth);
  box.message = text;
  box.fit_to_message();
}

void scp_notifyMessage(const std::string& text) {
  auto& note = eng::world().create<obj_message>(global.midPosX, global.midPosY, kLooseAlertDepth);
  note.noteMessage = text;
}

int alert_frame_for_length(size_t characters) {
  if (characters <= 90) return 2;
  if (characters <= 199) return 1;
  return 0;
}

// ---- the alert box ----

void obj_alert_message::on_create() {
  global.buttonsPause = 1;
  sprite_index = "spr_alert_box";
  image_speed = 0;
  auto& ok = world().create<obj_alert_OK>(x, y + 190, depth() - 1);
  okButton = ok.id();
  textScale = 0.9;
  eng::tween(this, &textScale, 0.9, 1, steps(10));
}

void obj_alert_message::fit_to_message() {
  bgFrameSelect = alert_frame_for_length(char_count(message));
  if (auto* ok = dynamic_cast<obj_alert_OK*>(world().by_id(okButton))) ok->y = y + kAlertOkOffset[bgFrameSelect];
}

void obj_alert_message::on_step() { fit_to_message(); }

void obj_alert_message::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  c.sprite(sprite_index, bgFrameSelect, d);
  c.set_font("fnt_prompt");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown, image_alpha);
  c.text(x, y - 10, message, textScale, textScale, 450);
}

void obj_alert_message::on_destroy() { world().destroy_all<obj_alert_OK>(); }

// ---- the OK ----

void obj_alert_OK::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_OK";
  wait = 1;
  alarm[0] = 5;
  scaleIn = 0.9;
  eng::tween(this, &scaleIn, 0.9, 1, steps(10));
}

void obj_alert_OK::on_alarm(int n) {
  if (n == 0) {
    wait = 0;
  } else if (n == 1) {
    // The close step.
    world().destroy_all<obj_alert_message>();
    global.buttonsPause = 0;
    destroy();
  }
}

void obj_alert_OK::on_global_left_release() {
  obj_generic_btn::on_global_left_release();
  if (wait != 0 || closing) return;
  if (!instance_exists("obj_loading")) {
    // One dismissal closes once: later releases in the 2 frames do nothing more.
    closing = 1;
    alarm[1] = 2;
    scp_snd_btn_click();
  }
  if (instance_exists("obj_be_btn_gift")) alert_hooks().give_next_gift();
}

void obj_alert_OK::on_step() {
  // The step runs after the frame's input: whatever raises an alert from here
  // on is no longer the dismissal itself.
  if (closing != 0) inputOver = 1;
  obj_modal_btn::on_step();
}

// ---- the help icon ----

void obj_question::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_question";
  message = ". . .";
}

void obj_question::on_left_release() {
  if (instance_exists("obj_kb_control")) return;
  scp_display_message(message, this);
}

// ---- the short note ----

void obj_message::on_create() {
  sprite_index = "spr_message";
  image_speed = 0;
  alarm[0] = 120;
}

void obj_message::on_alarm(int n) {
  if (n == 0) destroy();
}

void obj_message::on_draw_gui(eng::Canvas& c) {
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  c.sprite(sprite_index, 0, d);
  c.set_font("fnt_message");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_black, 1);
  c.text(x, y, noteMessage, 1, 1, 300);
}

// ---- the online wait veil ----

void obj_online_loading::on_create() {
  sprite_index = "spr_online_loading";
  image_speed = 0.3;
  veilAlpha = 0;
  eng::tween(this, &veilAlpha, 0, 1, steps(15));
  alarm[0] = 500;
}

void obj_online_loading::on_alarm(int n) {
  if (n == 0) {
    // The time-out. A request still in flight keeps the veil, so no second one can start under it.
    if (owner != 0 && world().by_id(owner) != nullptr) {
      alarm[0] = 30;
      return;
    }
    destroy();
  } else if (n == 1) {
    destroy();
  }
}

void obj_online_loading::on_user(int n) {
  if (n != 0 || ending) return;
  ending = 1;
  owner = 0;
  alarm[0] = -1;
  eng::tween(this, &veilAlpha, 1, 0, steps(15));
  alarm[1] = 15;
}

void obj_online_loading::on_draw(eng::Canvas& c) {
  const double vx = world().view_x(), vy = world().view_y();
  const double dim = veilAlpha - 0.2;
  if (dim > 0) c.rect(vx, vy, vx + global.ww, vy + global.hh, kBrown, dim);
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  d.alpha = veilAlpha;
  c.sprite(sprite_index, image_index, d);
}

obj_online_loading& scp_online_loading_show(eng::Instance& requester, double x, double y, int in_front) {
  auto& veil = requester.world().create<obj_online_loading>(x, y, requester.depth() - in_front);
  veil.owner = requester.id();
  return veil;
}

}  // namespace game
