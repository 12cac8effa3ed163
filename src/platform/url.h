#pragma once
// Opening a web page in the player's browser. The address is handed to
// xdg-open as one argument (never through a shell), and only plain http and
// https addresses without spaces or control characters are accepted.
#include <functional>
#include <string>

namespace platform {

// Whether the address is one the game may hand to the browser.
bool url_allowed(const std::string& url);

// Opens the address in the browser; false when it is refused or the opener
// could not be started.
bool open_url(const std::string& url);

// Replaces the opener (headless runs and tests record instead of launching a
// browser); null restores xdg-open.
void set_url_opener(std::function<bool(const std::string&)> opener);

}  // namespace platform
