/*
 * Turns a key's name into an SDL keycode, ignoring case and taking three short aliases; a name SDL
 * does not know gives 0.
 */
#include "engine/input.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

namespace eng {

int key_from_name(const std::string& name) {
  std::string n = name;
  std::transform(n.begin(), n.end(), n.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (n == "enter") n = "return";
  if (n == "esc") n = "escape";
  if (n == "del") n = "delete";
  SDL_Keycode k = SDL_GetKeyFromName(n.c_str());
  return k == SDLK_UNKNOWN ? 0 : static_cast<int>(k);
}

}  // namespace eng
