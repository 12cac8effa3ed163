#pragma once
// The phone's asynchronous text-input dialog: the game asks with a title and a
// default text and gets a request id; the answer arrives later on the game
// thread as an asynchronous event of kind "dialog" with that id, status 1 for
// a confirmed text (in `result`) and 0 for a cancelled one. This desktop has no
// such dialog: until an opener is set, none opens and callers use the game's
// own on-screen keyboard instead.
#include <functional>
#include <string>

namespace platform {

// Opens a dialog; the request id (above 0), or 0 when no dialog is available.
using TextDialogOpener = std::function<int(const std::string& title, const std::string& text)>;

// Whether a text dialog can open here.
bool text_dialog_available();
// Opens the dialog; its request id, or 0 when none opened.
int text_dialog_open(const std::string& title, const std::string& text);
// Sets the opener (a phone build, or a test); null leaves none.
void set_text_dialog_opener(TextDialogOpener opener);

}  // namespace platform
