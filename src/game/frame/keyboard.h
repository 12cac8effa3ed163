#pragma once
// The desktop on-screen keyboard: a title, a one-line text field, 56
// character keys, caps, space, backspace and OK, drawn over the current
// screen. Text typed on the physical keyboard reaches the field through the
// platform's typed-text buffer. OK (or Enter) hands the text to the receiver
// of the keyboard's input area and closes the keyboard. While it is open the
// game is paused, so the screen beneath ignores taps.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/canvas.h"
#include "engine/instance.h"
#include "game/frame/button.h"

namespace game {

// The longest text the field holds, and the longest the space key extends.
inline constexpr int kKeyboardCharLimit = 30;
inline constexpr int kKeyboardSpaceLimit = 18;
inline constexpr int kKeyboardKeyCount = 56;
// Height of the keyboard's background band.
inline constexpr int kKeyboardBandHeight = 665;

// The key labels: the letter block's rows (digits and letters, 36 keys), then
// the symbol block's rows (20 keys), each row left to right.
extern const std::array<const char*, kKeyboardKeyCount> kKeyboardLabels;
// Keys in each row of the letter block and of the symbol block, and how far
// right each row stands.
inline constexpr int kKeyboardLetterRow[4] = {10, 10, 9, 7};
inline constexpr int kKeyboardSymbolRow[4] = {5, 5, 5, 5};
inline constexpr double kKeyboardRowShift[4] = {0, 0, 30, 85};
inline constexpr double kKeyboardSymbolShift = 600;

// What OK does with the text for one input area.
using KeyboardOk = std::function<void(const std::string& text)>;
// Sets the receiver of an input area's text ("Code", "Name Bird", "Cloud",
// "BE Login Email", "BE Login Password"); an empty function removes it.
// The screens that ask for text fill these in.
void scp_keyboard_register_ok(const std::string& area, KeyboardOk fn);
// Whether an input area is one the keyboard knows.
bool scp_keyboard_known_area(const std::string& area);

// Opens the keyboard for `area` with its title, the field's placeholder and
// masking (`hash` 1 shows one "*" per character). Does nothing while a
// keyboard is open. The keyboard stands in front of `caller` when one is given.
void scp_input_desktop(const std::string& area, const std::string& title, const std::string& example, int hash,
                       const eng::Instance* caller = nullptr);

// `charToSwitch` once for each character of `stringInput` (characters, not bytes).
std::string scp_string_convert_all_chars(const std::string& stringInput, const std::string& charToSwitch);

// Number of characters (not bytes) of a UTF-8 text.
size_t utf8_length(const std::string& s);
// The first `n` characters of a UTF-8 text.
std::string utf8_prefix(const std::string& s, size_t n);
// The text without its last character.
std::string utf8_drop_last(const std::string& s);

class obj_kb_text_input;

// The keyboard itself (one at most).
class obj_kb_control : public eng::Instance {
  OBJECT_TYPE(obj_kb_control, eng::Instance)

  std::string inputArea;
  std::string inputTitle = "Input Title";
  std::array<std::string, kKeyboardKeyCount> keyArray;
  eng::SurfaceId bgSurface = 0;  // the background band, as wide as the screen
  double originX = 0, originY = 0;  // the layout origin of the keys
  uint64_t closeButton = 0;         // the screen's close button it took over
  double closeHomeX = 0, closeHomeY = 0;
  int closeHomeDepth = 0;

  void on_create() override;
  void on_destroy() override;
  void on_cleanup() override;
  void on_key_press(int key) override;
  void on_draw(eng::Canvas& c) override;

  // Hands the field's text to the area's receiver and closes the keyboard.
  void accept();
  // The text field it owns (or null).
  obj_kb_text_input* field() const;
  // Sets every key label to upper or lower case.
  void set_case(bool upper);
};

// The text field.
class obj_kb_text_input : public eng::Instance {
  OBJECT_TYPE(obj_kb_text_input, eng::Instance)

  std::string textString;
  std::string exampleString;
  int displayHash = 0;
  int charLimit = kKeyboardCharLimit;
  std::string dashTime;  // the caret: "|" or ""
  bool keyPressedNow = false;
  std::string lastBuffer;  // the typed-text buffer as last seen

  void on_create() override;
  void on_alarm(int n) override;
  void on_key_press(int key) override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;

  // Takes the typed-text buffer, cut to the limit, as the text.
  void take_buffer();
  // Sets the text and the typed-text buffer to it.
  void set_text(const std::string& s);
  // What the field shows for the text: masked when displayHash is 1.
  std::string shown_text() const;
};

// A keyboard button: its sprite, with its label (if any) over it.
class obj_kb_button : public obj_generic_btn {
  OBJECT_TYPE(obj_kb_button, obj_generic_btn)

  void on_create() override;
  void on_draw(eng::Canvas& c) override;

  virtual std::string sprite() const { return "spr_kb_key"; }
  virtual std::string label() const { return ""; }
};

// One character key: `key` is its label and the character it types.
class obj_kb_key : public obj_kb_button {
  OBJECT_TYPE(obj_kb_key, obj_kb_button)

  std::string key;
  int index = 0;  // its place in keyArray

  void on_left_release() override;
  std::string label() const override { return key; }
};

class obj_kb_space : public obj_kb_button {
  OBJECT_TYPE(obj_kb_space, obj_kb_button)

  void on_left_release() override;
  std::string sprite() const override { return "spr_kb_space"; }
  std::string label() const override { return "space"; }
};

class obj_kb_caps : public obj_kb_button {
  OBJECT_TYPE(obj_kb_caps, obj_kb_button)

  int caseUpper = 0;

  void on_left_release() override;
  std::string sprite() const override { return "spr_kb_caps"; }
  std::string label() const override { return caseUpper == 1 ? "CAPS" : "caps"; }
};

class obj_kb_backspace : public obj_kb_button {
  OBJECT_TYPE(obj_kb_backspace, obj_kb_button)

  void on_left_release() override;
  std::string sprite() const override { return "spr_kb_backspace"; }
};

class obj_kb_okay : public obj_kb_button {
  OBJECT_TYPE(obj_kb_okay, obj_kb_button)

  std::string inputArea;

  void on_left_release() override;
  std::string sprite() const override { return "spr_kb_okay"; }
  std::string label() const override { return "OK"; }
};

}  // namespace game
