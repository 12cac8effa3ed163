/*
 * Puts up a screen keyboard and joins it with physical typing through one shared buffer, the
 * input's keyboard_string. The control creates the field and the buttons and removes them when it
 * is destroyed. The field copies physical typing out of the buffer; a screen key first takes the
 * buffer, then changes the text and writes it back, so both ways of typing edit the same text.
 * Accepting closes the keyboard and hands the text to the receiver registered for its area.
 */
#include "game/frame/keyboard.h"

#include <cctype>
#include <map>

#include "engine/input.h"
#include "engine/world.h"
#include "game/frame/back.h"
#include "game/frame/log.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/hook.h"

namespace game {

// The order is the layout: obj_kb_control::on_create deals the labels out row by row, so moving
// one moves its key, and the row lengths have to add up to the number of labels.
const std::array<const char*, kKeyboardKeyCount> kKeyboardLabels = {
    // Letter block.
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",  //
    "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P",  //
    "A", "S", "D", "F", "G", "H", "J", "K", "L",       //
    "Z", "X", "C", "V", "B", "N", "M",                 //
    // Symbol block.
    "!", "#", "$", "%", "&",   //
    "'", "*", "+", "-", "/",   //
    "=", "?", "^", "_", "`",   //
    ".", "{", "|", "}", "~",   //
};

namespace {

// Where the keyboard draws when no caller is named: in front of the screens,
// behind the fade veil and the pointer.
constexpr int kDefaultDepth = -10000;
// The placeholder's grey.
constexpr eng::Colour kPlaceholderGrey = eng::make_colour(150, 150, 150);

std::map<std::string, KeyboardOk>& ok_table() {
  static Registered<std::map<std::string, KeyboardOk>> table;
  return table.value;
}

bool is_enter(int key) {
  static const int ret = eng::key_from_name("return");
  static const int pad = eng::key_from_name("keypad enter");
  // Code 0 is refused first, so it does not count as Enter even if a name lookup gave 0.
  return key != 0 && (key == ret || key == pad);
}

// Returned by reference, so an assignment changes the input's own buffer.
std::string& typed_buffer() { return eng::world().input().keyboard_string; }

// Bytes of the form 10xxxxxx continue a character. An é is C3 A9: A9 & C0 is 80 and matches, while
// C3 & C0 is C0 and does not.
bool utf8_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::string to_case(const std::string& s, bool upper) {
  std::string out = s;
  for (char& ch : out) {
    const unsigned char u = static_cast<unsigned char>(ch);
    // Bytes from 128 up belong to multi-byte characters and stay as they are; changing them singly
    // could break the character.
    if (u < 128) ch = static_cast<char>(upper ? std::toupper(u) : std::tolower(u));
  }
  return out;
}

obj_kb_control* open_keyboard() { return eng::world().find<obj_kb_control>(); }

void draw_label(eng::Canvas& c, double x, double y, const std::string& s) {
  c.set_font("fnt_keyboard");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown, 1);
  c.text(x, y, s);
}

}  // namespace

// ---- texts ----

size_t utf8_length(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s)
    if (!utf8_continuation(c)) ++n;
  return n;
}

// Cuts in front of the first byte of character n, so a character is not split: "aéb" with n = 2
// gives "aé", which is 3 bytes. A text of n characters or fewer comes back whole.
std::string utf8_prefix(const std::string& s, size_t n) {
  size_t chars = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (!utf8_continuation(static_cast<unsigned char>(s[i]))) {
      if (chars == n) return s.substr(0, i);
      ++chars;
    }
  }
  return s;
}

// Steps back over continuation bytes to the start of the last character: "aé" loses both bytes of
// the é and becomes "a".
std::string utf8_drop_last(const std::string& s) {
  if (s.empty()) return s;
  size_t i = s.size() - 1;
  while (i > 0 && utf8_continuation(static_cast<unsigned char>(s[i]))) --i;
  return s.substr(0, i);
}

std::string scp_string_convert_all_chars(const std::string& stringInput, const std::string& charToSwitch) {
  std::string out;
  // Counted in characters and not bytes, so "né" becomes two signs, not three.
  const size_t n = utf8_length(stringInput);
  out.reserve(n * charToSwitch.size());
  for (size_t i = 0; i < n; ++i) out += charToSwitch;
  return out;
}

// ---- opening ----

void scp_keyboard_register_ok(const std::string& area, KeyboardOk fn) {
  // An empty function removes the area's receiver.
  if (fn)
    ok_table()[area] = std::move(fn);
  else
    ok_table().erase(area);
}

bool scp_keyboard_known_area(const std::string& area) {
  return area == "Code" || area == "Name Bird" || area == "Cloud" || area == "BE Login Email" ||
         area == "BE Login Password";
}

void scp_input_desktop(const std::string& area, const std::string& title, const std::string& example, int hash,
                       const eng::Instance* caller) {
  eng::World& w = eng::world();
  // While a keyboard is open, a second call changes nothing, not even the title or the example.
  if (w.exists<obj_kb_control>()) return;
  const int depth = caller ? caller->depth() - 10 : kDefaultDepth;
  obj_kb_control& kb = w.create<obj_kb_control>(global.midPosX, global.midPosY, depth);
  kb.inputArea = area;
  kb.inputTitle = title;
  // The control's on_create has already made the okay button and the field, before inputArea was
  // set, so they get their values here.
  w.for_each<obj_kb_okay>([&](obj_kb_okay& ok) { ok.inputArea = area; });
  w.for_each<obj_kb_text_input>([&](obj_kb_text_input& f) {
    f.exampleString = example;
    f.displayHash = hash == 1 ? 1 : 0;
  });
}

// ---- the keyboard ----

void obj_kb_control::on_create() {
  eng::World& w = world();
  global.gameIsPaused = 1;

  // The screen's close button comes in front of the keyboard, at its corner.
  if (eng::Instance* close = w.find<obj_btn_close>()) {
    // The id is kept, not the pointer, because the button may be gone when on_destroy looks for
    // it.
    closeButton = close->id();
    closeHomeX = close->x;
    closeHomeY = close->y;
    closeHomeDepth = close->depth();
    close->x = x + 300;
    close->y = y - 304;
    close->set_depth(depth() - 2);
  }

  if (global.desktopMode == 1) {
    originX = 550;
    originY = global.hh / 2 - 120;
  } else {
    originX = 10;
    originY = global.hh / 2 - 170;
  }
  const int front = depth() - 1;
  const double mid = global.midPosX;
  w.create<obj_kb_text_input>(mid, originY - 30, front);
  w.create<obj_kb_backspace>(mid + 350, originY - 30, front);
  w.create<obj_kb_okay>(mid + 350, originY + 390, front).inputArea = inputArea;
  w.create<obj_kb_space>(mid, originY + 370, front);
  w.create<obj_kb_caps>(mid - 335, originY + 370, front);

  for (int i = 0; i < kKeyboardKeyCount; ++i) keyArray[static_cast<size_t>(i)] = kKeyboardLabels[static_cast<size_t>(i)];
  int index = 0;
  for (int block = 0; block < 2; ++block) {
    const int* rows = block == 0 ? kKeyboardLetterRow : kKeyboardSymbolRow;
    for (int r = 0; r < 4; ++r) {
      for (int col = 0; col < rows[r]; ++col) {
        // Columns stand 55 apart and rows 70. On desktop the first letter key is at 550 + 55 = 605
        // plus its row's shift; the symbol block uses the same formula moved right.
        const double kx = originX + 55.0 * (col + 1) + kKeyboardRowShift[r] + (block == 1 ? kKeyboardSymbolShift : 0);
        const double ky = originY + 70.0 * (r + 1);
        obj_kb_key& k = w.create<obj_kb_key>(kx, ky, front);
        // The index runs on through both blocks and ties the key to its label, which set_case
        // relies on.
        k.index = index;
        k.key = keyArray[static_cast<size_t>(index)];
        ++index;
      }
    }
  }

  bgSurface = w.canvas().surface_create(static_cast<int>(global.ww), kKeyboardBandHeight);
  // Comes after the keys exist, since it hands each its lower-case label.
  set_case(false);
}

void obj_kb_control::set_case(bool upper) {
  for (auto& label : keyArray) label = to_case(label, upper);
  world().for_each<obj_kb_key>([&](obj_kb_key& k) { k.key = keyArray[static_cast<size_t>(k.index)]; });
}

obj_kb_text_input* obj_kb_control::field() const { return world().find<obj_kb_text_input>(); }

void obj_kb_control::on_destroy() {
  eng::World& w = world();
  w.destroy_all<obj_kb_text_input, obj_kb_backspace, obj_kb_okay, obj_kb_caps, obj_kb_space, obj_kb_key>();
  // Null when the button is gone or there was none at opening; then nothing is put back.
  if (eng::Instance* close = w.by_id(closeButton)) {
    close->x = closeHomeX;
    close->y = closeHomeY;
    close->set_depth(closeHomeDepth);
  }
  global.gameIsPaused = 0;
  for (const char* type : {"obj_bgarea", "obj_bird_spot", "obj_food", "obj_mail", "obj_npc_dom", "obj_btn_dom_op1",
                           "obj_btn_dom_op2", "obj_btn_dom_op3", "obj_btn_dom_op4"})
    for (eng::Instance* i : w.by_type_name(type)) i->visible = true;
}

void obj_kb_control::on_cleanup() {
  // The surface may already be lost, so its existence is checked before it is freed.
  if (bgSurface && world().canvas().surface_exists(bgSurface)) world().canvas().surface_free(bgSurface);
  bgSurface = 0;
}

void obj_kb_control::on_key_press(int key) {
  if (is_enter(key)) accept();
}

void obj_kb_control::accept() {
  // A second Enter or okay press after the keyboard was destroyed ends here, so the text is
  // delivered once.
  if (!alive()) return;
  std::string text;
  bool masked = false;
  if (obj_kb_text_input* f = field()) {
    f->take_buffer();  // whatever was typed this frame counts too
    text = f->textString;
    masked = f->displayHash == 1;
  }
  // Copied so that what follows destroy() works from locals only.
  const std::string area = inputArea;
  if (area == "Code" || area == "Name Bird" || area == "Cloud") scp_snd_btn_click();
  // The keyboard closes before the text is handed over, so that a dialog the
  // receiver raises keeps the game paused.
  destroy();
  if (area != "Name Bird") global.checkIsInputOpen = 0;
  // A masked text does not stay behind in the typed-text buffer.
  if (masked) typed_buffer().clear();
  auto it = ok_table().find(area);
  if (it != ok_table().end() && it->second) {
    // Calling a copy keeps the running function alive even if its row in the table is replaced or
    // erased meanwhile.
    KeyboardOk receiver = it->second;  // the receiver may register again
    receiver(text);
  }
}

void obj_kb_control::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  const double top = originY - 200;
  // A lost surface is simply made again; its picture is painted anew on each draw, so nothing has
  // to be restored.
  if (!bgSurface || !c.surface_exists(bgSurface))
    bgSurface = c.surface_create(static_cast<int>(global.ww), kKeyboardBandHeight);
  if (c.surface_set_target(bgSurface)) {
    c.surface_clear(eng::c_black, 0);
    // Drawn into the surface so that the tiles are cut off at the band's height.
    c.sprite_tiled("spr_kb_bg", 0, x, y);
    c.surface_reset_target();
    c.surface_draw(bgSurface, 0, top);
  }
  // Each strip is 16 high and starts 8 above the band's edge, so it is centred on it.
  c.sprite_stretched("spr_kb_border", 0, 0, top - 8, global.ww, 16);
  c.sprite_stretched("spr_kb_border", 0, 0, originY + 465 - 8, global.ww, 16);
  c.set_font("fnt_title");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white, 1);
  c.text_outline(x, y - 230, inputTitle, 3, kBrown, 8);
}

// ---- the field ----

void obj_kb_text_input::on_create() {
  sprite_index = "spr_kb_field";
  image_speed = 0;
  textString.clear();
  // Drops what was typed before opening, which would otherwise appear in the field.
  typed_buffer().clear();
  lastBuffer.clear();
  dashTime = "|";
  alarm[0] = 30;
}

void obj_kb_text_input::on_alarm(int n) {
  if (n != 0) return;
  dashTime = dashTime.empty() ? "|" : "";
  // An alarm fires once, so it is set again to keep the cursor blinking every 30 steps.
  alarm[0] = 30;
}

void obj_kb_text_input::on_key_press(int) { keyPressedNow = true; }

void obj_kb_text_input::take_buffer() {
  std::string& buf = typed_buffer();
  // The buffer itself is cut, not just the copy; otherwise surplus characters would collect unseen
  // and have to be deleted one by one.
  if (utf8_length(buf) > static_cast<size_t>(charLimit)) buf = utf8_prefix(buf, static_cast<size_t>(charLimit));
  textString = buf;
  lastBuffer = buf;
}

// Text, buffer and lastBuffer change together: the next physical key continues from the new text,
// and on_step sees no difference to take up.
void obj_kb_text_input::set_text(const std::string& s) {
  textString = s;
  typed_buffer() = s;
  lastBuffer = s;
}

void obj_kb_text_input::on_step() {
  // Physical typing: a key went down this frame, or text arrived in the buffer.
  if (keyPressedNow || typed_buffer() != lastBuffer) take_buffer();
  keyPressedNow = false;
}

std::string obj_kb_text_input::shown_text() const {
  // Only the drawn text is masked; textString keeps the real characters for accept.
  return displayHash == 1 ? scp_string_convert_all_chars(textString, "*") : textString;
}

void obj_kb_text_input::on_draw(eng::Canvas& c) {
  draw_self(c);
  c.set_font("fnt_text");
  c.set_align(eng::HAlign::Left, eng::VAlign::Middle);
  if (textString.empty()) {
    c.set_colour(kPlaceholderGrey, 1);
    c.text(x - 240, y, exampleString);
  }
  c.set_colour(kBrown, 1);
  c.text(x - 240, y, shown_text() + dashTime);
}

// ---- the keys ----

namespace {

obj_kb_text_input* the_field() { return eng::world().find<obj_kb_text_input>(); }

// A key's press: the click, then `text` added to the field's text, after what
// the physical keyboard typed, while the field holds fewer than `limit`
// characters (the field's own limit when `limit` is 0).
void type_into_field(const std::string& text, int limit) {
  scp_snd_btn_click();
  obj_kb_text_input* f = the_field();
  if (!f) return;
  // Taken first, so a character typed physically in this frame is not overwritten by set_text.
  f->take_buffer();
  if (limit == 0) limit = f->charLimit;
  if (utf8_length(f->textString) < static_cast<size_t>(limit)) f->set_text(f->textString + text);
}

}  // namespace

void obj_kb_button::on_create() {
  obj_generic_btn::on_create();
  sprite_index = sprite();
}

void obj_kb_button::on_draw(eng::Canvas& c) {
  obj_generic_btn::on_draw(c);
  const std::string text = label();
  if (!text.empty()) draw_label(c, x, y, text);
}

void obj_kb_key::on_left_release() { type_into_field(key, 0); }

// The limit compares the length of the whole text, not the number of spaces in it.
void obj_kb_space::on_left_release() { type_into_field(" ", kKeyboardSpaceLimit); }

void obj_kb_caps::on_left_release() {
  scp_snd_btn_close();
  caseUpper = caseUpper == 0 ? 1 : 0;
  if (obj_kb_control* kb = open_keyboard()) kb->set_case(caseUpper == 1);
}

void obj_kb_backspace::on_left_release() {
  scp_snd_btn_close();
  obj_kb_text_input* f = the_field();
  if (!f) return;
  // Brings in physical typing first, so the character removed is the latest one typed.
  f->take_buffer();
  f->set_text(utf8_drop_last(f->textString));
}

void obj_kb_okay::on_left_release() {
  // Takes the same path as Enter, including the check against a second delivery.
  if (obj_kb_control* kb = open_keyboard()) kb->accept();
}

}  // namespace game
