#pragma once
// The desktop storefront's screenshot service, as the game uses it: the
// player asks for a screenshot (the storefront's key, F12 here), the game
// saves the screen to a file and hands the file over. This machine has no
// storefront, so the request comes from the key and the hand-over is logged.
#include <string>

namespace platform {

// Records a screenshot request (the storefront's overlay key).
void storefront_request_screenshot();
// Whether a request is waiting; taking it clears it.
bool storefront_take_screenshot_request();
// Hands a saved screenshot to the storefront with the window's size.
void storefront_add_screenshot(const std::string& file, int width, int height);
// The last file handed over ("" for none): tests read it.
const std::string& storefront_last_screenshot();
// Forgets any request and hand-over (tests).
void storefront_reset();

}  // namespace platform
