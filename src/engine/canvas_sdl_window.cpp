// The SDL canvas's window: opening it (and SDL's video with it) at a size
// that fits the display, and where the frame falls in it, letterboxed.
#include "engine/canvas_sdl_window.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas.h"
#include "engine/canvas_sdl.h"
#include "engine/log.h"
#include "engine/sprites.h"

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
  // The window opens on the first display, centred in its usable area and
  // shrunk to fit when the display is smaller than the game.
  const int ww = cfg.window_width > 0 && cfg.window_height > 0 ? cfg.window_width : lw_;
  const int wh = cfg.window_width > 0 && cfg.window_height > 0 ? cfg.window_height : lh_;
  const WindowRect area = usable_area(0);
  const WindowRect r = fit_window(ww, wh, area);
  const bool placed = area.w > 0 && area.h > 0;
  win_ = SDL_CreateWindow(cfg.title.c_str(), placed ? r.x : SDL_WINDOWPOS_CENTERED,
                          placed ? r.y : SDL_WINDOWPOS_CENTERED, r.w, r.h, SDL_WINDOW_RESIZABLE);
  if (!win_) return fail("the window could not open");
  SDL_Renderer* ren = SDL_CreateRenderer(win_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!ren) ren = SDL_CreateRenderer(win_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!ren) return fail("no renderer for the window");
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(ren, &info) == 0 && info.name)
    log_line(std::string("canvas: the window draws with SDL's ") + info.name + " renderer");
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

// A size larger than the window's display is shrunk to fit it, keeping the
// asked shape; a window that would then reach past the display's usable area
// is centred in it.
void SdlWindow::resize_window(int w, int h) {
  if (!win_ || w <= 0 || h <= 0 || fullscreen_) return;
  const int display = std::max(0, SDL_GetWindowDisplayIndex(win_));
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(win_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
  const WindowRect area = usable_area(display);
  const WindowRect r = fit_window(w, h, area, left, top, right, bottom);
  SDL_SetWindowSize(win_, r.w, r.h);
  int x = 0, y = 0;
  SDL_GetWindowPosition(win_, &x, &y);
  if (area.w > 0 && area.h > 0 &&
      (x - left < area.x || y - top < area.y || x + r.w + right > area.x + area.w ||
       y + r.h + bottom > area.y + area.h))
    SDL_SetWindowPosition(win_, r.x, r.y);
}

// The part of a display that windows may take (the whole display when SDL
// can't tell); empty when there is no such display.
WindowRect SdlWindow::usable_area(int display) {
  SDL_Rect b{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(display, &b) != 0 || b.w <= 0 || b.h <= 0)
    if (SDL_GetDisplayBounds(display, &b) != 0) b = SDL_Rect{0, 0, 0, 0};
  return WindowRect{b.x, b.y, b.w, b.h};
}

WindowRect fit_window(int want_w, int want_h, const WindowRect& area, int frame_left, int frame_top,
                      int frame_right, int frame_bottom) {
  want_w = std::max(1, want_w);
  want_h = std::max(1, want_h);
  if (area.w <= 0 || area.h <= 0) return WindowRect{0, 0, want_w, want_h};
  const int room_w = std::max(1, area.w - frame_left - frame_right);
  const int room_h = std::max(1, area.h - frame_top - frame_bottom);
  const double k = std::min({1.0, static_cast<double>(room_w) / want_w, static_cast<double>(room_h) / want_h});
  WindowRect r;
  r.w = k < 1 ? std::clamp(static_cast<int>(std::lround(want_w * k)), 1, room_w) : want_w;
  r.h = k < 1 ? std::clamp(static_cast<int>(std::lround(want_h * k)), 1, room_h) : want_h;
  // The decorated window is centred; the client area sits inside its frame.
  r.x = area.x + (area.w - (r.w + frame_left + frame_right)) / 2 + frame_left;
  r.y = area.y + (area.h - (r.h + frame_top + frame_bottom)) / 2 + frame_top;
  return r;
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

bool SdlWindow::save_shown_png(SDL_Renderer* ren, SDL_Texture* frame, SDL_Texture* back,
                               const std::string& path) const {
  SDL_SetRenderTarget(ren, nullptr);
  SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
  SDL_RenderClear(ren);
  SDL_Rect dst = letterbox_output(ren);
  SDL_RenderCopy(ren, frame, nullptr, &dst);
  Pixels px;
  SDL_GetRendererOutputSize(ren, &px.width, &px.height);
  px.rgba.resize(static_cast<size_t>(px.width) * px.height * 4);
  const int rc = SDL_RenderReadPixels(ren, nullptr, SDL_PIXELFORMAT_RGBA32, px.rgba.data(), px.width * 4);
  SDL_RenderPresent(ren);
  SDL_SetRenderTarget(ren, back);
  if (rc != 0) {
    log_line(std::string("canvas: the window could not be read: ") + SDL_GetError());
    return false;
  }
  for (size_t i = 3; i < px.rgba.size(); i += 4) px.rgba[i] = 255;  // the window is opaque
  return write_png(px, path);
}

void SdlWindow::window_to_view(int wx, int wy, double vx, double vy, double vw, double vh, double& rx,
                               double& ry) const {
  SDL_Rect box = letterbox_window();
  double lx = box.w > 0 ? (wx - box.x) * static_cast<double>(lw_) / box.w : 0;
  double ly = box.h > 0 ? (wy - box.y) * static_cast<double>(lh_) / box.h : 0;
  rx = vx + lx * vw / lw_;
  ry = vy + ly * vh / lh_;
}

bool sdl_save_window_png(Canvas& canvas, const std::string& path) { return canvas.save_window_png(path); }

void sdl_canvas_lose_surfaces(Canvas& canvas) { canvas.lose_surfaces(); }

}  // namespace eng
