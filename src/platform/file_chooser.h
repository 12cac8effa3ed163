#pragma once
// The desktop's own file chooser for picking a picture to import. On Linux
// it is `zenity --file-selection`, started with an argument vector (never a
// shell) when it is installed; the game waits for the answer, as an open-file
// dialog does. Tests and scripted runs set a stand-in that answers a path;
// the environment variable PELLOWICK_FILE_CHOOSER_STANDIN gives one to a
// headless run (its value is the path answered).
#include <functional>
#include <optional>
#include <string>

namespace platform {

// The chosen file's path; empty when the player cancelled; none when no
// chooser could be started (none installed).
std::optional<std::string> choose_picture_file(const std::string& title);

// Whether a chooser is there to ask (a stand-in, or the desktop's own).
bool file_chooser_available();

// Replaces the chooser; null restores the desktop's.
void set_file_chooser(std::function<std::optional<std::string>(const std::string& title)> chooser);

}  // namespace platform
