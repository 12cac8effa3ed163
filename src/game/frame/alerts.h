#pragma once
// Alerts: a box with a message and its OK.
#include <string>

namespace game {

// Raises the alert box with `text` (one alert at a time: while one is up a second is not raised).
void scp_display_message(const std::string& text);

}  // namespace game
