/*
 * Opening a dialog creates a box in the world and loads the default text into the input's
 * keyboard_string, which serves as the edit buffer. Each step the box copies that buffer back, cut
 * to the limit. Enter, Escape or a release on a button leads to finish, which posts the answer and
 * destroys the box.
 */
#include "platform/text_dialog.h"

#include "engine/input.h"
#include "engine/world.h"

namespace platform {

namespace {

int g_last_id = 0;

constexpr double kBoxW = 560, kBoxH = 300;

// The first `n` characters of a UTF-8 text.
std::string cut(const std::string& s, size_t n) {
  size_t chars = 0, i = 0;
  for (; i < s.size(); ++i) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so any other byte starts a character.
    // Stopping only at such a start never splits one: "éa" is C3 A9 61, and cutting it to 1 stops
    // at index 2, keeping both bytes of "é".
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
      if (chars == n) break;
      ++chars;
    }
  }
  return s.substr(0, i);
}

size_t length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

bool inside(const double b[4], double x, double y) { return x > b[0] && x < b[2] && y > b[1] && y < b[3]; }

}  // namespace

int text_dialog_open(const std::string& title, const std::string& default_text, bool masked) {
  eng::World& w = eng::world();
  // This must come before the buffer is filled below, because finish clears keyboard_string and
  // would wipe the new default text.
  w.for_each<TextDialogBox>([](TextDialogBox& b) { b.finish(false); });
  auto& box = w.create<TextDialogBox>(w.room_width() / 2.0 + w.view_x(), w.room_height() / 2.0 + w.view_y(), -3000000);
  box.dialogId = ++g_last_id;
  box.title = title;
  box.masked = masked;
  box.text = cut(default_text, kDialogTextLimit);
  box.openedFrame = w.frame();
  w.input().keyboard_string = box.text;
  return box.dialogId;
}

void TextDialogBox::on_step() {
  // A reference, so the cut shortens the buffer itself; otherwise characters past the limit would
  // pile up there unseen.
  std::string& typed = world().input().keyboard_string;
  if (length(typed) > kDialogTextLimit) typed = cut(typed, kDialogTextLimit);
  text = typed;
}

void TextDialogBox::on_key_press(int key) {
  if (key == eng::key_from_name("return")) {
    // Read afresh from the buffer, since `text` only holds what was there at the last step.
    text = cut(world().input().keyboard_string, kDialogTextLimit);
    finish(true);
  } else if (key == eng::key_from_name("escape")) {
    finish(false);
  }
}

void TextDialogBox::on_global_left_release() {
  if (world().frame() == openedFrame) return;  // the tap that opened it
  double ok[4], cancel[4];
  ok_box(ok);
  cancel_box(cancel);
  const double px = world().input().mouse_x, py = world().input().mouse_y;
  if (inside(ok, px, py)) finish(true);
  else if (inside(cancel, px, py)) finish(false);
}

// Drawing and hit testing both use these areas, so they stay in agreement. For a box centred at
// (0, 0), OK spans 20 to 260 across and 60 to 130 down, and Cancel mirrors it from -260 to -20.
void TextDialogBox::ok_box(double b[4]) const {
  b[0] = x + 20;
  b[1] = y + kBoxH / 2 - 90;
  b[2] = x + kBoxW / 2 - 20;
  b[3] = y + kBoxH / 2 - 20;
}

void TextDialogBox::cancel_box(double b[4]) const {
  b[0] = x - kBoxW / 2 + 20;
  b[1] = y + kBoxH / 2 - 90;
  b[2] = x - 20;
  b[3] = y + kBoxH / 2 - 20;
}

void TextDialogBox::finish(bool confirmed) {
  // A box that is no longer alive sends no second answer.
  if (!alive()) return;
  eng::AsyncEvent e;
  e.kind = kDialogEvent;
  e.id = dialogId;
  e.status = confirmed ? 1 : 0;
  e.result = confirmed ? text : "";
  // A password does not stay behind in the typed-text buffer.
  world().input().keyboard_string.clear();
  world().post_async(std::move(e));
  destroy();
}

void TextDialogBox::on_draw(eng::Canvas& c) {
  eng::World& w = world();
  const eng::Colour ink = eng::make_colour(40, 40, 48), pale = eng::make_colour(245, 245, 250);
  c.rect(w.view_x(), w.view_y(), w.view_x() + w.room_width(), w.view_y() + w.room_height(), eng::c_black, 0.45);
  c.rect(x - kBoxW / 2, y - kBoxH / 2, x + kBoxW / 2, y + kBoxH / 2, pale, 1);
  c.rect(x - kBoxW / 2, y - kBoxH / 2, x + kBoxW / 2, y + kBoxH / 2, ink, 1, true);
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(ink, 1);
  c.set_font("fnt_heading");
  c.text(x, y - kBoxH / 2 + 45, title);
  c.rect(x - kBoxW / 2 + 20, y - 50, x + kBoxW / 2 - 20, y + 20, eng::c_white, 1);
  c.rect(x - kBoxW / 2 + 20, y - 50, x + kBoxW / 2 - 20, y + 20, ink, 1, true);
  c.set_font("fnt_text");
  std::string shown = masked ? std::string(length(text), '*') : text;
  // The cursor is hidden for 15 frames, then shown for 15.
  c.text(x, y - 15, shown + ((w.frame() / 15) % 2 ? "|" : ""));
  double ok[4], cancel[4];
  ok_box(ok);
  cancel_box(cancel);
  for (double* b : {ok, cancel}) {
    c.rect(b[0], b[1], b[2], b[3], eng::make_colour(225, 228, 236), 1);
    c.rect(b[0], b[1], b[2], b[3], ink, 1, true);
  }
  c.set_font("fnt_button_small");
  c.text((ok[0] + ok[2]) / 2, (ok[1] + ok[3]) / 2, "OK");
  c.text((cancel[0] + cancel[2]) / 2, (cancel[1] + cancel[3]) / 2, "Cancel");
}

}  // namespace platform
