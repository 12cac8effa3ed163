#pragma once
// The phone's asynchronous text-input dialog. This desktop has none of its
// own, so a stand-in box is drawn over the screen: it takes the typed text,
// Enter (or its OK) confirms and Escape (or its Cancel) cancels. The answer
// comes back as an engine async event of kind "dialog" to every instance:
// `id` the dialog's id, `status` 1 confirmed or 0 cancelled, `result` the text
// ("" when cancelled). One dialog at a time: opening a second cancels the first.
#include <string>

#include "engine/instance.h"

namespace platform {

inline constexpr const char* kDialogEvent = "dialog";
// The longest text the box takes.
inline constexpr size_t kDialogTextLimit = 100;

// Opens the dialog; returns its id (1 or more). `masked` shows one "*" per character.
int text_dialog_open(const std::string& title, const std::string& default_text, bool masked = false);

// The stand-in box itself.
class TextDialogBox : public eng::Instance {
 public:
  const char* type_name() const override { return "platform_text_dialog"; }
  bool is_a(std::string_view n) const override { return n == "platform_text_dialog" || eng::Instance::is_a(n); }

  int dialogId = 0;
  std::string title;
  std::string text;
  bool masked = false;
  uint64_t openedFrame = 0;

  void on_step() override;
  void on_key_press(int key) override;
  void on_global_left_release() override;
  void on_draw(eng::Canvas& c) override;
  // Sends the answer and closes the box.
  void finish(bool confirmed);
  // The OK and Cancel areas (left, top, right, bottom in room units).
  void ok_box(double b[4]) const;
  void cancel_box(double b[4]) const;
};

}  // namespace platform
