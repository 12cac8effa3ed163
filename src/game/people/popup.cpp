// The character pop-up.
#include "game/people/popup.h"

#include <algorithm>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/award.h"
#include "game/frame/back.h"
#include "game/frame/log.h"
#include "game/frame/util.h"
#include "game/garden/flights.h"
#include "game/garden/giving.h"
#include "game/globals.h"
#include "game/saves/wallet.h"
#include "game/shop/inventory.h"

namespace game {

namespace {

constexpr int kTutorialEndStage = 33;
constexpr double kTutorialEndFeathers = 500;

bool desktop() { return global.desktopMode == 1; }
double box_w() { return desktop() ? 900 : 440; }
double box_h() { return desktop() ? 220 : 240; }
double face_scale() { return desktop() ? 0.42 : 0.34; }
// How far a box stands from the centre, toward the side away from its face.
double box_offset() { return desktop() ? 110 : 90; }
double face_gap() { return desktop() ? 100 : 64; }

// The pages break their lines for the desktop's wide box; the phone's narrow
// box wraps them itself, so a single break there becomes a space (an empty
// line between paragraphs stays). The length is kept, and with it the typing.
std::string flow_for_box(const std::string& s) {
  if (desktop()) return s;
  std::string out = s;
  for (size_t k = 0; k < out.size(); ++k) {
    if (out[k] != '\n') continue;
    const bool paragraph = (k > 0 && s[k - 1] == '\n') || (k + 1 < s.size() && s[k + 1] == '\n');
    if (!paragraph) out[k] = ' ';
  }
  return out;
}

// Counts the characters of a text as typed one a frame (a UTF-8 sequence is one).
int char_count(const std::string& s) {
  int n = 0;
  for (unsigned char ch : s)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

// The first `n` characters of a text.
std::string first_chars(const std::string& s, int n) {
  int seen = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (seen == n) return s.substr(0, i);
      ++seen;
    }
  }
  return s;
}

}  // namespace

void obj_npc_popup_control::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.emplace_back("message", content.message);
  out.emplace_back("prize", content.prize);
  out.emplace_back("page", page);
  out.emplace_back("pages", static_cast<double>(content.talkDialog.size()));
  out.emplace_back("typed", typed);
  out.emplace_back("secondBox", secondBox ? 1 : 0);
}

void obj_npc_popup_control::on_create() {
  global.gameIsPaused = 1;
  content.prize = "NA";
}

void obj_npc_popup_control::on_user(int n) {
  if (n != 0) return;
  page = 0;
  typed = 0;
  closePressFrame = -1;
  fadeOut = -1;
  if (const PopupPage* p = current(); p && p->box == 1 && !secondBox) secondBox = true;
}

const PopupPage* obj_npc_popup_control::current() const {
  if (page < 0 || page >= static_cast<int>(content.talkDialog.size())) return nullptr;
  return &content.talkDialog[static_cast<size_t>(page)];
}

bool obj_npc_popup_control::page_complete() const {
  const PopupPage* p = current();
  return p == nullptr || typed >= char_count(p->text);
}

bool obj_npc_popup_control::last_page() const { return page + 1 >= static_cast<int>(content.talkDialog.size()); }

double obj_npc_popup_control::box_x(int box) const { return x + (box == 0 ? box_offset() : -box_offset()); }

double obj_npc_popup_control::box_y(int box) const { return y + (box == 0 ? box1Shift : box2Shift); }

double obj_npc_popup_control::face_x(int box) const {
  return box == 0 ? box_x(0) - box_w() / 2 - face_gap() : box_x(1) + box_w() / 2 + face_gap();
}

void obj_npc_popup_control::on_step() {
  if (showDelay > 0) {
    --showDelay;
    return;
  }
  if (fadeOut >= 0) {
    alpha = std::max(0.0, alpha - 1.0 / kPopupFadeOut);
    dim = alpha;
    if (--fadeOut <= 0) destroy();
    return;
  }
  alpha = std::min(1.0, alpha + 0.1);
  dim = alpha;
  // The first time a page speaks from the second box, the boxes part.
  if (secondBox) {
    box1Shift = std::max(-120.0, box1Shift - 24);
    box2Shift = std::min(120.0, box2Shift + 24);
  }
  if (const PopupPage* p = current(); p && typed < char_count(p->text)) ++typed;
}

void obj_npc_popup_control::on_alarm(int n) {
  if (n == 0 && closePressFrame >= 0 && fadeOut < 0) fadeOut = kPopupFadeOut;
}

void obj_npc_popup_control::on_global_left_press() {
  if (showDelay > 0 || fadeOut >= 0 || closePressFrame >= 0) return;
  if (!page_complete()) {
    if (const PopupPage* p = current()) typed = char_count(p->text);
    return;
  }
  if (!last_page()) {
    ++page;
    typed = 0;
    if (const PopupPage* p = current(); p && p->box == 1) secondBox = true;
    return;
  }
  closePressFrame = static_cast<int64_t>(world().frame());
}

void obj_npc_popup_control::on_global_left_release() {
  if (closePressFrame < 0 || fadeOut >= 0) return;
  // The close is taken on a release from two frames after the press; a
  // quicker release (the same tap) waits for the next one.
  if (static_cast<int64_t>(world().frame()) - closePressFrame < kPopupCloseWait) {
    alarm[0] = static_cast<int>(kPopupCloseWait - (static_cast<int64_t>(world().frame()) - closePressFrame));
    return;
  }
  fadeOut = kPopupFadeOut;
}

void obj_npc_popup_control::on_destroy() {
  // Removed by leaving a room, nothing of this runs (the room change skips
  // destroy handlers); a removal from outside closes it as its own close does.
  global.gameIsPaused = 0;
  popup_hooks().code_prizes(content);
  if (global.tutorialStage == kTutorialEndStage) {
    // The feathers were paid when this last page opened; now they are shown.
    scp_show_item_award("Feathers", "Normal", kTutorialEndFeathers);
    global.tutorialStage = -1;
  }
}

void obj_npc_popup_control::on_draw_gui(eng::Canvas& c) {
  if (showDelay > 0 && alpha <= 0) return;
  c.rect(0, 0, global.ww, global.hh, eng::c_black, 0.5 * dim);
  const PopupPage* p = current();
  const int boxes = secondBox ? 2 : 1;
  const std::string box_sprite = desktop() ? "spr_npc_popup_box" : "spr_npc_popup_box_phone";
  for (int b = 0; b < boxes; ++b) {
    // A box shows the last page spoken in it up to now, and that page's face.
    int last = -1;
    for (int k = 0; k <= page && k < static_cast<int>(content.talkDialog.size()); ++k)
      if (content.talkDialog[static_cast<size_t>(k)].box == b) last = k;
    const bool speaking = p && p->box == b;
    if (last >= 0) {
      eng::SpriteDraw fd;
      fd.x = face_x(b);
      fd.y = box_y(b) + box_h() / 2;
      fd.xscale = (b == 0 ? 1 : -1) * face_scale();
      fd.yscale = face_scale();
      fd.alpha = alpha;
      fd.blend = speaking ? eng::c_white : eng::make_colour(190, 190, 190);
      c.sprite(content.talkDialog[static_cast<size_t>(last)].face, 0, fd);
    }
    eng::SpriteDraw bd;
    bd.x = box_x(b);
    bd.y = box_y(b);
    bd.alpha = alpha;
    c.sprite(box_sprite, 0, bd);
    if (last < 0) continue;
    const std::string text = flow_for_box(content.talkDialog[static_cast<size_t>(last)].text);
    c.set_font(desktop() ? "fnt_text" : "fnt_note");
    c.set_align(eng::HAlign::Left, eng::VAlign::Top);
    c.set_colour(kBrown, alpha * (speaking ? 1 : 0.55));
    c.text(box_x(b) - box_w() / 2 + 36, box_y(b) - box_h() / 2 + 30, speaking ? first_chars(text, typed) : text, 1, 1,
           box_w() - 72);
  }
  if (!p) return;
  const double bx = box_x(p->box), by = box_y(p->box);
  if (page_complete()) {
    eng::SpriteDraw md;
    md.x = bx + box_w() / 2 - 50;
    md.y = by + box_h() / 2 - 34;
    md.alpha = alpha;
    c.sprite(last_page() ? "spr_npc_popup_ok" : "spr_npc_popup_next", 0, md);
  }
}

void scp_npc_popup(const std::string& key) {
  eng::World& w = eng::world();
  obj_npc_popup_control* pop = w.find<obj_npc_popup_control>();
  if (pop == nullptr) pop = &w.create<obj_npc_popup_control>(global.ww / 2, global.hh / 2, kPopupDepth);
  pop->content.message = key;
  scp_popup_dialog(pop->content, key);
  if (pop->content.talkDialog.empty()) {
    // Nothing to say: no empty box is left standing over the game.
    scp_log("pop-up: no pages for \"" + key + "\"");
    pop->destroy();
    return;
  }
  // The tutorial's end reward is paid as its last pop-up opens, so a player
  // who quits while reading it keeps the feathers (the tutorial is already
  // saved as finished and never comes back to pay them).
  if (key == "Tutorial Pop 33" && global.tutorialStage == kTutorialEndStage) scp_feathers("give", "normal", kTutorialEndFeathers);
  pop->on_user(0);
}

void install_popup() {
  auto raise = [](const std::string& key) { scp_npc_popup(key); };
  navigation_hooks().npc_popup = raise;
  giving_hooks().npc_popup = raise;
  flight_hooks().npc_popup = raise;
}

}  // namespace game
