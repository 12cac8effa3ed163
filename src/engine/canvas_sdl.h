#pragma once
// The SDL2 backend of the canvas: a window (desktop play) or an offscreen
// software target (headless runs and screenshots), and the pump that turns
// SDL's events into the world's input.
#include <memory>
#include <string>

#include "engine/canvas.h"
#include "engine/canvas_recording.h"

namespace eng {

class World;

struct SdlCanvasConfig {
  bool window = true;     // false: offscreen software target
  std::string title;      // window title
  int width = 1920;       // logical size the game draws at
  int height = 1080;
  int window_width = 0;   // initial window size (0: fit the display)
  int window_height = 0;
  // The screen layer of a frame is recorded and rasterized only when a capture
  // or screenshot reads it (surfaces always draw at once).
  bool lazy_screen = false;
  // A frame that begins as the last one did starts from the screen's picture
  // after those draws (see ScreenReuse in canvas_recording.h).
  ScreenReuse reuse_screen = ScreenReuse::Auto;
};

// Opens the backend; null with `error` set when it can't (no display, no SDL).
std::unique_ptr<Canvas> make_sdl_canvas(const SdlCanvasConfig& config, std::string* error);

// Reads pending SDL events into the world's input queue (pointer mapped to
// room units). Returns false when the player closed the window.
bool pump_sdl_events(World& world, Canvas& canvas);

// Saves what the window shows as a PNG: the last complete frame put into the
// window's own buffer, as a present puts it, and read back from there. False
// without a window.
bool sdl_save_window_png(Canvas& canvas, const std::string& path);

// The window's width over its height (or the display's), for phone layouts.
double sdl_window_aspect(Canvas& canvas);

// What the canvas does when the renderer reports its render targets lost
// (a device reset): every surface is dropped, so surface_exists reads false
// and the game re-creates it; cached textures reload when next drawn.
// The event pump calls it; tests call it to play a loss.
void sdl_canvas_lose_surfaces(Canvas& canvas);

// A window's place and size on the desktop, in pixels.
struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
};

// Where a window asked at `want_w` x `want_h` opens on a display whose usable
// area (the display less its panels) is `area`: the asked size when it fits,
// else shrunk to fit with the asked shape kept, centred in the area. `frame_*`
// are the window manager's decorations around it (0 when there are none).
WindowRect fit_window(int want_w, int want_h, const WindowRect& area, int frame_left = 0, int frame_top = 0,
                      int frame_right = 0, int frame_bottom = 0);

// Whether scaled images are drawn with smooth (linear) filtering; one switch
// for the whole game, on by default. Takes effect for textures made after it.
void sdl_set_smooth_filtering(bool on);
bool sdl_smooth_filtering();

}  // namespace eng
