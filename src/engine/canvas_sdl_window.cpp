// The SDL canvas's window: opening it (and SDL's video with it) at a size
// that fits the display, and where the frame falls in it, letterboxed.
#include "engine/canvas_sdl_window.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas_sdl.h"
#include "engine/log.h"

namespace eng {

SDL_Renderer* SdlWindow::open_window(const SdlCanvasConfig& cfg, std::string* error) {
  auto fail = [&](const std::string& why) -> SDL_Renderer* {
    if (error) *error = why + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL video could not start");
  video_started_ = true;
  // With no display SDL falls back to drivers that show nothing; a window
  // nobody can see is no window.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    video_started_ = false;
    if (error) *error = "no display to show the window on";
    return nullptr;
  }
  int ww = cfg.window_width, wh = cfg.window_height;
  if (ww <= 0 || wh <= 0) {
    SDL_DisplayMode dm;
    ww = lw_;
    wh = lh_;
    if (SDL_GetDesktopDisplayMode(0, &dm) == 0 && dm.w > 0 && dm.h > 0) {
      double k = std::min(0.9 * dm.w / lw_, 0.9 * dm.h / lh_);
      k = std::min(k, 1.0);
      ww = std::max(64, static_cast<int>(lw_ * k));
      wh = std::max(64, static_cast<int>(lh_ * k));
    }
  }
  win_ = SDL_CreateWindow(cfg.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh,
                          SDL_WINDOW_RESIZABLE);
  if (!win_) return fail("the window could not open");
  SDL_Renderer* ren = SDL_CreateRenderer(win_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!ren) ren = SDL_CreateRenderer(win_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!ren) return fail("no renderer for the window");
  return ren;
}

void SdlWindow::close_window() {
  if (win_) SDL_DestroyWindow(win_);
  win_ = nullptr;
  // The window's canvas started SDL's video; it stops it again, so a later
  // window (another display, a test's virtual one) starts from a fresh connection.
  if (windowed_ && video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  video_started_ = false;
}

void SdlWindow::resize_window(int w, int h) {
  if (win_ && w > 0 && h > 0 && !fullscreen_) SDL_SetWindowSize(win_, w, h);
}

void SdlWindow::set_window_fullscreen(bool on) {
  if (win_ && SDL_SetWindowFullscreen(win_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    log_line(std::string("canvas: full screen could not change: ") + SDL_GetError());
    return;
  }
  fullscreen_ = on;
}

void SdlWindow::window_size(int& w, int& h) const {
  w = lw_;
  h = lh_;
  if (win_) SDL_GetWindowSize(win_, &w, &h);
}

std::pair<int, int> SdlWindow::display_size() const {
  SDL_DisplayMode dm;
  if (win_) {
    int idx = SDL_GetWindowDisplayIndex(win_);
    if (SDL_GetDesktopDisplayMode(idx < 0 ? 0 : idx, &dm) == 0) return {dm.w, dm.h};
  }
  return {1920, 1080};
}

// The frame's place in the renderer's output (the window's pixels), keeping its aspect.
SDL_Rect SdlWindow::letterbox_output(SDL_Renderer* ren) const {
  int ow = lw_, oh = lh_;
  SDL_GetRendererOutputSize(ren, &ow, &oh);
  return fit(ow, oh);
}
SDL_Rect SdlWindow::letterbox_window() const {
  int ww = lw_, wh = lh_;
  if (win_) SDL_GetWindowSize(win_, &ww, &wh);
  return fit(ww, wh);
}
SDL_Rect SdlWindow::fit(int ow, int oh) const {
  double k = std::min(static_cast<double>(ow) / lw_, static_cast<double>(oh) / lh_);
  int w = static_cast<int>(std::lround(lw_ * k)), h = static_cast<int>(std::lround(lh_ * k));
  return SDL_Rect{(ow - w) / 2, (oh - h) / 2, w, h};
}

void SdlWindow::window_to_view(int wx, int wy, double vx, double vy, double vw, double vh, double& rx,
                               double& ry) const {
  SDL_Rect box = letterbox_window();
  double lx = box.w > 0 ? (wx - box.x) * static_cast<double>(lw_) / box.w : 0;
  double ly = box.h > 0 ? (wy - box.y) * static_cast<double>(lh_) / box.h : 0;
  rx = vx + lx * vw / lw_;
  ry = vy + ly * vh / lh_;
}

}  // namespace eng
