#pragma once
// The SDL canvas's window (none for an offscreen canvas), and what the event
// pump needs of it: where a window position falls in the room, and the
// pointer state the pump follows.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <utility>

namespace eng {

class Canvas;
struct SdlCanvasConfig;
struct WindowRect;

class SdlWindow {
 public:
  virtual ~SdlWindow() = default;
  bool windowed() const { return windowed_; }
  // A window position in the room's units.
  virtual void window_to_room(int wx, int wy, double& rx, double& ry) const = 0;
  // The window's size in screen pixels (the canvas size where there is no window).
  void window_size(int& w, int& h) const;
  std::pair<int, int> window_pixels() const {
    int w = 0, h = 0;
    window_size(w, h);
    return {w, h};
  }
  // The desktop size of the window's display (1920 by 1080 without one).
  std::pair<int, int> display_size() const;

  // The fingers the pump follows (-1: none down).
  int64_t first_finger = -1, second_finger = -1;
  bool minimised = false;

 protected:
  // Starts SDL's video and opens the window with its renderer; null with
  // `error` set when it can't.
  SDL_Renderer* open_window(const SdlCanvasConfig& cfg, std::string* error);
  // Sets the window's size (not while it is full screen), or full screen on or off.
  void resize_window(int w, int h);
  void set_window_fullscreen(bool on);
  static WindowRect usable_area(int display);
  // Closes the window (after its renderer is gone) and stops the video it started.
  void close_window();
  // The frame's place in the renderer's output (the window's pixels), keeping its aspect.
  SDL_Rect letterbox_output(SDL_Renderer* ren) const;
  SDL_Rect letterbox_window() const;
  SDL_Rect fit(int ow, int oh) const;
  // Puts `frame` into the window's own buffer as a present puts it, reads it
  // back from there as a PNG file at `path` and shows it; drawing then goes
  // on into `back`.
  bool save_shown_png(SDL_Renderer* ren, SDL_Texture* frame, SDL_Texture* back, const std::string& path) const;
  // A window position in the units of a view at (vx, vy), vw by vh.
  void window_to_view(int wx, int wy, double vx, double vy, double vw, double vh, double& rx, double& ry) const;

  SDL_Window* win_ = nullptr;
  bool windowed_ = false;
  bool video_started_ = false;  // this canvas started SDL video (a window) and stops it when gone
  bool fullscreen_ = false;
  int lw_ = 1920, lh_ = 1080;   // the logical size the game draws at
};

// The SDL canvas at or under `canvas` (through the canvases over it), or null.
SdlWindow* sdl_window(Canvas& canvas);

}  // namespace eng
