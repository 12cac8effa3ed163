// Stub; replaced by the SDL2 renderer backend.
#include "engine/canvas_sdl.h"

#include "engine/world.h"

namespace eng {
std::unique_ptr<Canvas> make_sdl_canvas(const SdlCanvasConfig&, std::string* error) {
  if (error) *error = "the SDL canvas is not built yet";
  return nullptr;
}
bool pump_sdl_events(World&, Canvas&) { return true; }
double sdl_window_aspect(Canvas&) { return 16.0 / 9.0; }
}  // namespace eng
