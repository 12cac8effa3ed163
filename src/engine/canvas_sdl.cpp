// The SDL2 canvas. Every frame is drawn into one of two target textures at
// the logical size; the finished frame is shown letterboxed in the window
// (or kept offscreen), and the other texture still holds the last complete
// frame for captures and screenshots.
//
// A lazy canvas (headless runs) draws surfaces at once but only records the
// screen layer of each frame: the recorded frame is rasterized when a capture
// or screenshot reads the screen, so frames nobody looks at cost no pixels.
#include "engine/canvas_sdl.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_set>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/fonts.h"
#include "engine/log.h"
#include "engine/sprites.h"
#include "engine/world.h"

namespace eng {

namespace {

bool g_smooth = true;

constexpr double kPi = 3.14159265358979323846;

SDL_Color to_sdl(Colour c, double alpha) {
  double a = std::clamp(alpha, 0.0, 1.0);
  return SDL_Color{static_cast<Uint8>(colour_red(c)), static_cast<Uint8>(colour_green(c)),
                   static_cast<Uint8>(colour_blue(c)), static_cast<Uint8>(std::lround(a * 255))};
}

void apply_filter(SDL_Texture* t) { SDL_SetTextureScaleMode(t, g_smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest); }

class SdlCanvas : public Canvas {
 public:
  ~SdlCanvas() override {
    drop_textures();
    for (auto& [id, s] : surfaces_) SDL_DestroyTexture(s.tex);
    for (SDL_Texture* t : frame_)
      if (t) SDL_DestroyTexture(t);
    if (ren_) SDL_DestroyRenderer(ren_);
    if (base_) SDL_FreeSurface(base_);
    if (win_) SDL_DestroyWindow(win_);
  }

  bool open(const SdlCanvasConfig& cfg, std::string* error) {
    lw_ = std::max(1, cfg.width);
    lh_ = std::max(1, cfg.height);
    windowed_ = cfg.window;
    lazy_ = cfg.lazy_screen && !cfg.window;
    auto fail = [&](const std::string& why) {
      if (error) *error = why + ": " + SDL_GetError();
      return false;
    };
    if (windowed_) {
      if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL video could not start");
      // With no display SDL falls back to drivers that show nothing; a window
      // nobody can see is no window.
      const char* driver = SDL_GetCurrentVideoDriver();
      if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (error) *error = "no display to show the window on";
        return false;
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
      ren_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
      if (!ren_) ren_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
      if (!ren_) return fail("no renderer for the window");
    } else {
      // The software renderer needs no display; the frames themselves live in target textures.
      base_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
      if (!base_) return fail("no offscreen surface");
      ren_ = SDL_CreateSoftwareRenderer(base_);
      if (!ren_) return fail("no software renderer");
    }
    for (auto& t : frame_) {
      t = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, lw_, lh_);
      if (!t) return fail("no frame texture");
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
      SDL_SetRenderTarget(ren_, t);
      SDL_SetRenderDrawColor(ren_, 0, 0, 0, 255);
      SDL_RenderClear(ren_);
    }
    SDL_SetRenderTarget(ren_, frame_[cur_]);
    view_w_ = gui_w_ = lw_;
    view_h_ = gui_h_ = lh_;
    return true;
  }

  // ---- frame control ----
  void begin_frame(Colour clear) override {
    start_texts();
    ++frame_no_;
    target_ = 0;
    in_frame_ = true;
    if (lazy_) {
      recording_ = true;
      rec_ = Recorded{clear, state(), {}, {}};
      return;
    }
    clear_frame(clear);
  }

  void end_frame() override {
    finish_texts();
    target_ = 0;
    in_frame_ = false;
    if (recording_) {
      recording_ = false;
      last_rec_ = std::move(rec_);
      rec_ = Recorded{};
      last_pending_ = true;
      evict();
      return;
    }
    last_pending_ = false;
    present_frame();
    evict();
  }

  // Whether the frame's screen drawing is recorded rather than rasterized now.
  bool deferring() const { return recording_ && target_ == 0; }
  // Records a screen draw of the current frame.
  void defer(std::function<void()> op) { rec_.ops.push_back(std::move(op)); }
  // Records a state change (it shapes later screen draws even while a surface is the target).
  void note_state(std::function<void()> op) {
    if (recording_) rec_.ops.push_back(std::move(op));
  }

  void clear_frame(Colour clear) {
    SDL_SetRenderTarget(ren_, frame_[cur_]);
    SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(ren_, colour_red(clear), colour_green(clear), colour_blue(clear), 255);
    SDL_RenderClear(ren_);
  }

  void present_frame() {
    if (windowed_) {
      SDL_SetRenderTarget(ren_, nullptr);
      SDL_SetRenderDrawColor(ren_, 0, 0, 0, 255);
      SDL_RenderClear(ren_);
      SDL_Rect dst = letterbox_output();
      SDL_RenderCopy(ren_, frame_[cur_], nullptr, &dst);
      SDL_RenderPresent(ren_);
    }
    last_ = cur_;
    have_last_ = true;
    cur_ = 1 - cur_;
    SDL_SetRenderTarget(ren_, frame_[cur_]);
  }

  // The drawing state a recorded frame starts from.
  struct DrawState {
    bool gui = false;
    double view_x = 0, view_y = 0, view_w = 1, view_h = 1, gui_w = 1, gui_h = 1;
    std::string font;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    Colour colour = c_white;
    double alpha = 1;
  };
  // A frame's screen layer as recorded: its clear colour, starting state, the
  // draws and state changes in order, and the surfaces it showed.
  struct Recorded {
    Colour clear = c_black;
    DrawState start;
    std::vector<std::function<void()>> ops;
    std::unordered_set<SurfaceId> surfaces;
  };
  DrawState state() const {
    return {gui_, view_x_, view_y_, view_w_, view_h_, gui_w_, gui_h_, font_, halign_, valign_, colour_, alpha_};
  }
  void restore(const DrawState& d) {
    gui_ = d.gui;
    view_x_ = d.view_x;
    view_y_ = d.view_y;
    view_w_ = d.view_w;
    view_h_ = d.view_h;
    gui_w_ = d.gui_w;
    gui_h_ = d.gui_h;
    font_ = d.font;
    halign_ = d.halign;
    valign_ = d.valign;
    colour_ = d.colour;
    alpha_ = d.alpha;
  }

  // Rasterizes a recorded frame's screen layer into the current frame texture
  // (its texts were recorded when it was drawn), then puts back the state and target.
  void replay(const Recorded& r) {
    DrawState now = state();
    SurfaceId target = target_;
    bool was_recording = recording_;
    recording_ = false;
    replaying_ = true;
    target_ = 0;
    clear_frame(r.clear);
    restore(r.start);
    for (const auto& op : r.ops) op();
    replaying_ = false;
    recording_ = was_recording;
    restore(now);
    bind_target(target);
  }

  // Makes the recorded last frame the screen's last frame, for a capture.
  void rasterize_last() {
    if (!last_pending_) return;
    last_pending_ = false;
    Recorded r = std::move(last_rec_);
    last_rec_ = Recorded{};
    replay(r);
    present_frame();
    bind_target(target_);
  }

  // The current frame stops recording: what it drew so far is rasterized and
  // the rest draws at once. Needed when a surface it showed is about to change.
  void go_live() {
    if (!recording_) return;
    rasterize_last();
    Recorded r = std::move(rec_);
    rec_ = Recorded{};
    replay(r);
    recording_ = false;
    bind_target(target_);
  }
  // Goes live when the current frame showed surface s.
  void before_surface_change(SurfaceId s) {
    if (recording_ && rec_.surfaces.count(s)) go_live();
  }
  void bind_target(SurfaceId s) {
    auto it = surfaces_.find(s);
    if (s != 0 && it != surfaces_.end()) {
      SDL_SetRenderTarget(ren_, it->second.tex);
      target_ = s;
    } else {
      target_ = 0;
      SDL_SetRenderTarget(ren_, frame_[cur_]);
    }
  }

  void set_gui(bool gui) override {
    gui_ = gui;
    note_state([this, gui] { set_gui(gui); });
  }
  void set_gui_size(double w, double h) override {
    note_state([this, w, h] { set_gui_size(w, h); });
    if (w > 0 && h > 0) {
      gui_w_ = w;
      gui_h_ = h;
    }
  }
  void set_view(double x, double y, double w, double h) override {
    note_state([this, x, y, w, h] { set_view(x, y, w, h); });
    view_x_ = x;
    view_y_ = y;
    if (w > 0 && h > 0) {
      view_w_ = w;
      view_h_ = h;
    }
  }

  // ---- sprites ----
  void sprite(const std::string& name, double frame, const SpriteDraw& d) override {
    if (deferring()) return defer([this, name, frame, d] { sprite(name, frame, d); });
    const SpriteInfo* in = sprites().info(name);
    if (!in) return;
    SDL_Texture* t = sprite_texture(name, *in, frame);
    if (!t) return;
    draw_texture(t, in->width, in->height, in->xorig, in->yorig, d.x, d.y, d.xscale, d.yscale, d.angle, d.blend,
                 d.alpha, nullptr);
  }

  void sprite_stretched(const std::string& name, double frame, double x, double y, double w, double h, Colour blend,
                        double alpha) override {
    if (deferring()) return defer([=, this] { sprite_stretched(name, frame, x, y, w, h, blend, alpha); });
    const SpriteInfo* in = sprites().info(name);
    if (!in || in->width <= 0 || in->height <= 0) return;
    SDL_Texture* t = sprite_texture(name, *in, frame);
    if (!t) return;
    draw_texture(t, in->width, in->height, 0, 0, x, y, w / in->width, h / in->height, 0, blend, alpha, nullptr);
  }

  void sprite_tiled(const std::string& name, double frame, double x, double y, Colour blend, double alpha) override {
    if (deferring()) return defer([=, this] { sprite_tiled(name, frame, x, y, blend, alpha); });
    const SpriteInfo* in = sprites().info(name);
    if (!in || in->width <= 0 || in->height <= 0) return;
    SDL_Texture* t = sprite_texture(name, *in, frame);
    if (!t) return;
    double lx, ly, lw, lh;
    layer_area(lx, ly, lw, lh);
    double w = in->width, h = in->height;
    double sx = std::fmod(x - lx, w);
    if (sx > 0) sx -= w;
    double sy = std::fmod(y - ly, h);
    if (sy > 0) sy -= h;
    for (double ty = ly + sy; ty < ly + lh; ty += h)
      for (double tx = lx + sx; tx < lx + lw; tx += w)
        draw_texture(t, in->width, in->height, 0, 0, tx, ty, 1, 1, 0, blend, alpha, nullptr);
  }

  void sprite_part(const std::string& name, double frame, double left, double top, double w, double h, double x,
                   double y, double xscale, double yscale, Colour blend, double alpha) override {
    if (deferring())
      return defer([=, this] { sprite_part(name, frame, left, top, w, h, x, y, xscale, yscale, blend, alpha); });
    const SpriteInfo* in = sprites().info(name);
    if (!in) return;
    SDL_Texture* t = sprite_texture(name, *in, frame);
    if (!t) return;
    draw_part(t, in->width, in->height, left, top, w, h, x, y, xscale, yscale, blend, alpha);
  }

  // ---- shapes ----
  void rect(double x1, double y1, double x2, double y2, Colour c, double alpha, bool outline) override {
    if (deferring()) return defer([=, this] { rect(x1, y1, x2, y2, c, alpha, outline); });
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    SDL_FPoint a = to_screen(x1, y1), b = to_screen(x2, y2);
    SDL_FRect r{a.x, a.y, b.x - a.x, b.y - a.y};
    set_draw_colour(c, alpha);
    if (outline)
      SDL_RenderDrawRectF(ren_, &r);
    else
      SDL_RenderFillRectF(ren_, &r);
  }

  void circle(double x, double y, double r, Colour c, double alpha, bool outline) override {
    if (deferring()) return defer([=, this] { circle(x, y, r, c, alpha, outline); });
    if (r <= 0) return;
    SDL_FPoint centre = to_screen(x, y);
    double rx = r * scale_x(), ry = r * scale_y();
    int seg = std::clamp(static_cast<int>(std::max(rx, ry) * 0.8), 12, 128);
    SDL_Color col = to_sdl(c, alpha);
    if (outline) {
      std::vector<SDL_FPoint> pts(seg + 1);
      for (int i = 0; i <= seg; ++i) {
        double a = 2 * kPi * i / seg;
        pts[i] = {static_cast<float>(centre.x + rx * std::cos(a)), static_cast<float>(centre.y + ry * std::sin(a))};
      }
      set_draw_colour(c, alpha);
      SDL_RenderDrawLinesF(ren_, pts.data(), static_cast<int>(pts.size()));
      return;
    }
    std::vector<SDL_Vertex> v(seg + 1);
    std::vector<int> idx;
    v[0] = {centre, col, {0, 0}};
    for (int i = 0; i < seg; ++i) {
      double a = 2 * kPi * i / seg;
      v[i + 1] = {{static_cast<float>(centre.x + rx * std::cos(a)), static_cast<float>(centre.y + ry * std::sin(a))},
                  col,
                  {0, 0}};
      idx.insert(idx.end(), {0, i + 1, (i + 1) % seg + 1});
    }
    SDL_RenderGeometry(ren_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
  }

  void line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha) override {
    if (deferring()) return defer([=, this] { line(x1, y1, x2, y2, width, c, alpha); });
    SDL_FPoint a = to_screen(x1, y1), b = to_screen(x2, y2);
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = std::hypot(dx, dy);
    double wpx = std::max(1.0, width * (scale_x() + scale_y()) / 2);
    if (len < 1e-6) return;
    double nx = -dy / len * wpx / 2, ny = dx / len * wpx / 2;
    SDL_Color col = to_sdl(c, alpha);
    SDL_Vertex v[4] = {{{static_cast<float>(a.x + nx), static_cast<float>(a.y + ny)}, col, {0, 0}},
                       {{static_cast<float>(b.x + nx), static_cast<float>(b.y + ny)}, col, {0, 0}},
                       {{static_cast<float>(b.x - nx), static_cast<float>(b.y - ny)}, col, {0, 0}},
                       {{static_cast<float>(a.x - nx), static_cast<float>(a.y - ny)}, col, {0, 0}}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(ren_, nullptr, v, 4, idx, 6);
  }

  // ---- text ----
  void set_font(const std::string& f) override {
    note_state([this, f] { set_font(f); });
    font_ = f;
  }
  const std::string& font() const override { return font_; }
  void set_align(HAlign h, VAlign v) override {
    note_state([this, h, v] { set_align(h, v); });
    halign_ = h;
    valign_ = v;
  }
  void set_colour(Colour c, double alpha) override {
    note_state([this, c, alpha] { set_colour(c, alpha); });
    colour_ = c;
    alpha_ = alpha;
  }

  void text(double x, double y, const std::string& s, double xscale, double yscale, double wrap, double sep,
            double angle) override {
    if (!replaying_) record_text(s);
    if (deferring()) return defer([=, this] { text(x, y, s, xscale, yscale, wrap, sep, angle); });
    draw_text_block(x, y, s, xscale, yscale, wrap, sep, angle, colour_, alpha_);
  }

  void text_outline(double x, double y, const std::string& s, double width, Colour outline, int quality, double xscale,
                    double yscale, double wrap, double sep) override {
    if (!replaying_) record_text(s);
    if (deferring())
      return defer([=, this] { text_outline(x, y, s, width, outline, quality, xscale, yscale, wrap, sep); });
    int dirs = quality > 0 ? quality : 8;
    if (width > 0) {
      // Stamps the text in the outline colour around the ring (and an inner
      // ring for wide outlines, so the band has no gaps), then the text itself.
      std::vector<double> radii{width};
      if (width > 2) radii.push_back(width / 2);
      for (double r : radii)
        for (int k = 0; k < dirs; ++k) {
          double a = 2 * kPi * k / dirs;
          draw_text_block(x + r * std::cos(a), y + r * std::sin(a), s, xscale, yscale, wrap, sep, 0, outline, alpha_);
        }
    }
    draw_text_block(x, y, s, xscale, yscale, wrap, sep, 0, colour_, alpha_);
  }

  TextSize measure(const std::string& s, double wrap, double sep) override {
    return fonts().measure(font_, s, wrap, sep);
  }

  // ---- surfaces ----
  SurfaceId surface_create(int w, int h) override {
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return 0;
    SDL_Texture* t = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) {
      log_line(std::string("canvas: no surface of ") + std::to_string(w) + " by " + std::to_string(h) + ": " +
               SDL_GetError());
      return 0;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    apply_filter(t);
    SDL_Texture* before = SDL_GetRenderTarget(ren_);
    SDL_SetRenderTarget(ren_, t);
    SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(ren_, 0, 0, 0, 0);
    SDL_RenderClear(ren_);
    SDL_SetRenderTarget(ren_, before);
    SurfaceId id = next_surface_++;
    surfaces_[id] = {t, w, h};
    return id;
  }

  bool surface_exists(SurfaceId s) const override { return surfaces_.count(s) != 0; }

  void surface_free(SurfaceId s) override {
    auto it = surfaces_.find(s);
    if (it == surfaces_.end()) return;
    before_surface_change(s);
    if (target_ == s) surface_reset_target();
    SDL_DestroyTexture(it->second.tex);
    surfaces_.erase(it);
  }

  bool surface_set_target(SurfaceId s) override {
    auto it = surfaces_.find(s);
    if (it == surfaces_.end()) return false;
    before_surface_change(s);
    if (SDL_SetRenderTarget(ren_, it->second.tex) != 0) return false;
    target_ = s;
    return true;
  }

  void surface_reset_target() override {
    target_ = 0;
    SDL_SetRenderTarget(ren_, frame_[cur_]);
  }

  void surface_clear(Colour c, double alpha) override {
    if (deferring()) return defer([=, this] { surface_clear(c, alpha); });
    SDL_Color col = to_sdl(c, alpha);
    SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(ren_, col.r, col.g, col.b, col.a);
    SDL_RenderClear(ren_);
  }

  void surface_draw(SurfaceId s, double x, double y, double xscale, double yscale, Colour blend,
                    double alpha) override {
    if (deferring()) {
      rec_.surfaces.insert(s);
      return defer([=, this] { surface_draw(s, x, y, xscale, yscale, blend, alpha); });
    }
    auto it = surfaces_.find(s);
    if (it == surfaces_.end() || s == target_) return;
    draw_texture(it->second.tex, it->second.w, it->second.h, 0, 0, x, y, xscale, yscale, 0, blend, alpha, nullptr);
  }

  void surface_draw_part(SurfaceId s, double left, double top, double w, double h, double x, double y, double xscale,
                         double yscale, Colour blend, double alpha) override {
    if (deferring()) {
      rec_.surfaces.insert(s);
      return defer([=, this] { surface_draw_part(s, left, top, w, h, x, y, xscale, yscale, blend, alpha); });
    }
    auto it = surfaces_.find(s);
    if (it == surfaces_.end() || s == target_) return;
    draw_part(it->second.tex, it->second.w, it->second.h, left, top, w, h, x, y, xscale, yscale, blend, alpha);
  }

  int surface_width(SurfaceId s) const override {
    auto it = surfaces_.find(s);
    return it == surfaces_.end() ? 0 : it->second.w;
  }
  int surface_height(SurfaceId s) const override {
    auto it = surfaces_.find(s);
    return it == surfaces_.end() ? 0 : it->second.h;
  }

  bool capture_sprite(SurfaceId s, int x, int y, int w, int h, const std::string& name, int xorig,
                      int yorig) override {
    if (name.empty()) return false;
    Pixels px;
    if (!read_region(s, x, y, w, h, px)) return false;
    sprites().add_sprite(name, std::move(px), xorig, yorig);
    return true;
  }

  bool save_png(SurfaceId s, int x, int y, int w, int h, const std::string& path) override {
    Pixels px;
    if (!read_region(s, x, y, w, h, px)) return false;
    return write_png(px, path);
  }

  // ---- window and display ----
  void set_window_size(int w, int h) override {
    if (win_ && w > 0 && h > 0 && !fullscreen_) SDL_SetWindowSize(win_, w, h);
  }
  void set_fullscreen(bool on) override {
    if (win_ && SDL_SetWindowFullscreen(win_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
      log_line(std::string("canvas: full screen could not change: ") + SDL_GetError());
      return;
    }
    fullscreen_ = on;
  }
  bool fullscreen() const override { return fullscreen_; }
  int window_width() const override {
    int w = 0, h = 0;
    window_size(w, h);
    return w;
  }
  int window_height() const override {
    int w = 0, h = 0;
    window_size(w, h);
    return h;
  }
  int display_width() const override { return display_size().first; }
  int display_height() const override { return display_size().second; }

  void flush_textures() override {
    drop_textures();
    sprites().flush_pixels();
  }

  // ---- used by the event pump ----
  // A window position in the room's units.
  void window_to_room(int wx, int wy, double& rx, double& ry) const {
    SDL_Rect box = letterbox_window();
    double lx = box.w > 0 ? (wx - box.x) * static_cast<double>(lw_) / box.w : 0;
    double ly = box.h > 0 ? (wy - box.y) * static_cast<double>(lh_) / box.h : 0;
    rx = view_x_ + lx * view_w_ / lw_;
    ry = view_y_ + ly * view_h_ / lh_;
  }
  void window_size(int& w, int& h) const {
    w = lw_;
    h = lh_;
    if (win_) SDL_GetWindowSize(win_, &w, &h);
  }
  bool windowed() const { return windowed_; }
  bool minimised = false;

  void lose_surfaces() {
    if (recording_ && !rec_.surfaces.empty()) go_live();
    if (target_ != 0) surface_reset_target();
    for (auto& [id, s] : surfaces_) SDL_DestroyTexture(s.tex);
    surfaces_.clear();
    drop_textures();
  }

 private:
  struct Surface {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
  };
  struct SpriteTex {
    SDL_Texture* tex = nullptr;
    uint64_t gen = 0;
    uint64_t used = 0;
  };
  struct TextTex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    double lw = 0, lh = 0;  // measured size
    uint64_t used = 0;
  };

  std::pair<int, int> display_size() const {
    SDL_DisplayMode dm;
    if (win_) {
      int idx = SDL_GetWindowDisplayIndex(win_);
      if (SDL_GetDesktopDisplayMode(idx < 0 ? 0 : idx, &dm) == 0) return {dm.w, dm.h};
    }
    return {1920, 1080};
  }

  // The frame's place in the renderer's output (the window's pixels), keeping its aspect.
  SDL_Rect letterbox_output() const {
    int ow = lw_, oh = lh_;
    SDL_GetRendererOutputSize(ren_, &ow, &oh);
    return fit(ow, oh);
  }
  SDL_Rect letterbox_window() const {
    int ww = lw_, wh = lh_;
    if (win_) SDL_GetWindowSize(win_, &ww, &wh);
    return fit(ww, wh);
  }
  SDL_Rect fit(int ow, int oh) const {
    double k = std::min(static_cast<double>(ow) / lw_, static_cast<double>(oh) / lh_);
    int w = static_cast<int>(std::lround(lw_ * k)), h = static_cast<int>(std::lround(lh_ * k));
    return SDL_Rect{(ow - w) / 2, (oh - h) / 2, w, h};
  }

  // Units to target pixels for the current layer and target.
  double scale_x() const { return target_ ? 1.0 : gui_ ? lw_ / gui_w_ : lw_ / view_w_; }
  double scale_y() const { return target_ ? 1.0 : gui_ ? lh_ / gui_h_ : lh_ / view_h_; }
  SDL_FPoint to_screen(double x, double y) const {
    double ox = (target_ || gui_) ? 0 : view_x_, oy = (target_ || gui_) ? 0 : view_y_;
    return {static_cast<float>((x - ox) * scale_x()), static_cast<float>((y - oy) * scale_y())};
  }
  // The current layer's area in units.
  void layer_area(double& x, double& y, double& w, double& h) const {
    if (target_) {
      auto it = surfaces_.find(target_);
      x = y = 0;
      w = it == surfaces_.end() ? 0 : it->second.w;
      h = it == surfaces_.end() ? 0 : it->second.h;
    } else if (gui_) {
      x = y = 0;
      w = gui_w_;
      h = gui_h_;
    } else {
      x = view_x_;
      y = view_y_;
      w = view_w_;
      h = view_h_;
    }
  }

  void set_draw_colour(Colour c, double alpha) {
    SDL_Color col = to_sdl(c, alpha);
    SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(ren_, col.r, col.g, col.b, col.a);
  }

  // Draws a w by h texture with its origin at (x, y) in units, scaled (negative
  // mirrors) and turned `angle` degrees counter-clockwise about the origin.
  void draw_texture(SDL_Texture* t, double w, double h, double xorig, double yorig, double x, double y, double xs,
                    double ys, double angle, Colour blend, double alpha, const SDL_Rect* src) {
    if (xs == 0 || ys == 0 || alpha <= 0) return;
    double sx = scale_x(), sy = scale_y();
    double aw = w * std::fabs(xs) * sx, ah = h * std::fabs(ys) * sy;
    double px = (xs >= 0 ? xorig : w - xorig) * std::fabs(xs) * sx;
    double py = (ys >= 0 ? yorig : h - yorig) * std::fabs(ys) * sy;
    SDL_FPoint at = to_screen(x, y);
    SDL_FRect dst{static_cast<float>(at.x - px), static_cast<float>(at.y - py), static_cast<float>(aw),
                  static_cast<float>(ah)};
    SDL_FPoint centre{static_cast<float>(px), static_cast<float>(py)};
    int flip = (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(t, colour_red(blend), colour_green(blend), colour_blue(blend));
    SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
    SDL_RenderCopyExF(ren_, t, src, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
  }

  void draw_part(SDL_Texture* t, int tw, int th, double left, double top, double w, double h, double x, double y,
                 double xs, double ys, Colour blend, double alpha) {
    // Clip the part to the picture, moving the drawing point with the cut.
    double l = std::max(0.0, left), tp = std::max(0.0, top);
    double r = std::min<double>(tw, left + w), b = std::min<double>(th, top + h);
    if (r <= l || b <= tp) return;
    x += (l - left) * xs;
    y += (tp - top) * ys;
    SDL_Rect src{static_cast<int>(l), static_cast<int>(tp), static_cast<int>(std::lround(r - l)),
                 static_cast<int>(std::lround(b - tp))};
    draw_texture(t, src.w, src.h, 0, 0, x, y, xs, ys, 0, blend, alpha, &src);
  }

  SDL_Texture* sprite_texture(const std::string& name, const SpriteInfo& in, double frame) {
    int n = std::max(1, in.frames);
    int f = static_cast<int>(std::floor(frame));
    f = ((f % n) + n) % n;
    uint64_t gen = sprites().generation(name);
    std::string key = name;
    key += '#';
    key += std::to_string(f);
    auto it = sprite_tex_.find(key);
    if (it != sprite_tex_.end()) {
      if (it->second.gen == gen) {
        it->second.used = frame_no_;
        return it->second.tex;
      }
      SDL_DestroyTexture(it->second.tex);
      sprite_tex_.erase(it);
    }
    const Pixels* px = sprites().pixels(name, f);
    if (!px || px->width <= 0 || px->height <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, px->width, px->height);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, px->rgba.data(), px->width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    apply_filter(t);
    sprite_tex_[key] = {t, gen, frame_no_};
    return t;
  }

  void draw_text_block(double x, double y, const std::string& s, double xs, double ys, double wrap, double sep,
                       double angle, Colour c, double alpha) {
    if (s.empty()) return;
    std::string key = font_;
    key += '\x1f';
    key += s;
    key += '\x1f' + std::to_string(wrap) + '\x1f' + std::to_string(sep) + '\x1f' +
           std::to_string(static_cast<int>(halign_));
    auto it = text_tex_.find(key);
    if (it == text_tex_.end()) {
      TextLayout lay = fonts().layout(font_, s, wrap, sep);
      TextTex tt;
      tt.lw = lay.w;
      tt.lh = lay.h;
      if (SDL_Surface* surf = fonts().render(font_, lay, halign_)) {
        tt.tex = SDL_CreateTextureFromSurface(ren_, surf);
        tt.w = surf->w;
        tt.h = surf->h;
        SDL_FreeSurface(surf);
        if (tt.tex) {
          SDL_SetTextureBlendMode(tt.tex, SDL_BLENDMODE_BLEND);
          apply_filter(tt.tex);
        }
      }
      it = text_tex_.emplace(key, tt).first;
    }
    TextTex& tt = it->second;
    tt.used = frame_no_;
    if (!tt.tex) return;
    double ax = halign_ == HAlign::Left ? 0 : halign_ == HAlign::Center ? tt.lw / 2 : tt.lw;
    double ay = valign_ == VAlign::Top ? 0 : valign_ == VAlign::Middle ? tt.lh / 2 : tt.lh;
    draw_texture(tt.tex, tt.w, tt.h, ax, ay, x, y, xs, ys, angle, c, alpha, nullptr);
  }

  // Reads a region of a surface (0: the last complete frame) as RGBA; w or h
  // of 0 or less takes the whole. The region is clipped to the source.
  bool read_region(SurfaceId s, int x, int y, int w, int h, Pixels& out) {
    if (s == 0) rasterize_last();
    SDL_Texture* src;
    int sw, sh;
    if (s == 0) {
      src = have_last_ ? frame_[last_] : frame_[cur_];
      sw = lw_;
      sh = lh_;
    } else {
      auto it = surfaces_.find(s);
      if (it == surfaces_.end()) return false;
      src = it->second.tex;
      sw = it->second.w;
      sh = it->second.h;
    }
    if (w <= 0 || h <= 0) {
      x = y = 0;
      w = sw;
      h = sh;
    }
    int x1 = std::max(0, x), y1 = std::max(0, y);
    int x2 = std::min(sw, x + w), y2 = std::min(sh, y + h);
    if (x2 <= x1 || y2 <= y1) return false;
    Pixels px;
    px.width = x2 - x1;
    px.height = y2 - y1;
    px.rgba.resize(static_cast<size_t>(px.width) * px.height * 4);
    SDL_Texture* before = SDL_GetRenderTarget(ren_);
    SDL_SetRenderTarget(ren_, src);
    SDL_Rect r{x1, y1, px.width, px.height};
    int rc = SDL_RenderReadPixels(ren_, &r, SDL_PIXELFORMAT_RGBA32, px.rgba.data(), px.width * 4);
    SDL_SetRenderTarget(ren_, before);
    if (rc != 0) {
      log_line(std::string("canvas: pixels could not be read: ") + SDL_GetError());
      return false;
    }
    if (s == 0)
      for (size_t i = 3; i < px.rgba.size(); i += 4) px.rgba[i] = 255;  // the screen is opaque
    out = std::move(px);
    return true;
  }

  void drop_textures() {
    for (auto& [k, t] : sprite_tex_) SDL_DestroyTexture(t.tex);
    sprite_tex_.clear();
    for (auto& [k, t] : text_tex_)
      if (t.tex) SDL_DestroyTexture(t.tex);
    text_tex_.clear();
  }

  // Texts not drawn for two seconds are dropped (texts change often; sprites stay).
  void evict() {
    if (frame_no_ % 30 != 0) return;
    for (auto it = text_tex_.begin(); it != text_tex_.end();) {
      if (frame_no_ - it->second.used > 60) {
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        it = text_tex_.erase(it);
      } else {
        ++it;
      }
    }
  }

  bool lazy_ = false;
  bool recording_ = false;     // the current frame's screen layer is being recorded
  bool replaying_ = false;     // a recorded frame is being rasterized
  bool last_pending_ = false;  // the last frame is recorded but not rasterized
  Recorded rec_, last_rec_;

  SDL_Window* win_ = nullptr;
  SDL_Renderer* ren_ = nullptr;
  SDL_Surface* base_ = nullptr;
  bool windowed_ = false;
  int lw_ = 1920, lh_ = 1080;
  SDL_Texture* frame_[2] = {nullptr, nullptr};
  int cur_ = 0, last_ = 0;
  bool have_last_ = false;
  bool in_frame_ = false;
  uint64_t frame_no_ = 0;

  bool gui_ = false;
  double view_x_ = 0, view_y_ = 0, view_w_ = 1920, view_h_ = 1080;
  double gui_w_ = 1920, gui_h_ = 1080;

  std::string font_;
  HAlign halign_ = HAlign::Left;
  VAlign valign_ = VAlign::Top;
  Colour colour_ = c_white;
  double alpha_ = 1;

  std::map<SurfaceId, Surface> surfaces_;
  SurfaceId next_surface_ = 1;
  SurfaceId target_ = 0;
  bool fullscreen_ = false;

  std::unordered_map<std::string, SpriteTex> sprite_tex_;
  std::unordered_map<std::string, TextTex> text_tex_;
};

}  // namespace

std::unique_ptr<Canvas> make_sdl_canvas(const SdlCanvasConfig& config, std::string* error) {
  auto c = std::make_unique<SdlCanvas>();
  if (!c->open(config, error)) return nullptr;
  return c;
}

void sdl_canvas_lose_surfaces(Canvas& canvas) {
  if (auto* c = dynamic_cast<SdlCanvas*>(&canvas)) c->lose_surfaces();
}

void sdl_set_smooth_filtering(bool on) { g_smooth = on; }
bool sdl_smooth_filtering() { return g_smooth; }

bool pump_sdl_events(World& world, Canvas& canvas) {
  auto* c = dynamic_cast<SdlCanvas*>(&canvas);
  if (!c || !c->windowed()) return true;
  bool open = true;
  SDL_Event e;
  auto pointer = [&](InputKind k, int wx, int wy) {
    double rx, ry;
    c->window_to_room(wx, wy, rx, ry);
    world.queue_input(InputEvent(k, rx, ry));
  };
  auto finger = [&](InputKind k, float fx, float fy) {
    int ww, wh;
    c->window_size(ww, wh);
    pointer(k, static_cast<int>(fx * ww), static_cast<int>(fy * wh));
  };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) pointer(InputKind::Move, e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          pointer(InputKind::LeftPress, e.button.x, e.button.y);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (e.button.button == SDL_BUTTON_LEFT) pointer(InputKind::LeftRelease, e.button.x, e.button.y);
        if (e.button.button == SDL_BUTTON_MIDDLE) pointer(InputKind::MiddleRelease, e.button.x, e.button.y);
        if (e.button.button == SDL_BUTTON_RIGHT) pointer(InputKind::RightRelease, e.button.x, e.button.y);
        break;
      case SDL_MOUSEWHEEL: {
        int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        for (int i = 0; i < std::abs(notches); ++i)
          world.queue_input(InputEvent(notches > 0 ? InputKind::WheelUp : InputKind::WheelDown));
        break;
      }
      case SDL_FINGERDOWN:
        finger(InputKind::Move, e.tfinger.x, e.tfinger.y);
        finger(InputKind::LeftPress, e.tfinger.x, e.tfinger.y);
        break;
      case SDL_FINGERMOTION:
        finger(InputKind::Move, e.tfinger.x, e.tfinger.y);
        break;
      case SDL_FINGERUP:
        finger(InputKind::LeftRelease, e.tfinger.x, e.tfinger.y);
        break;
      case SDL_KEYDOWN: {
        InputEvent k(InputKind::KeyPress);
        k.key = e.key.keysym.sym;
        world.queue_input(k);
        break;
      }
      case SDL_KEYUP: {
        InputEvent k(InputKind::KeyRelease);
        k.key = e.key.keysym.sym;
        world.queue_input(k);
        break;
      }
      case SDL_TEXTINPUT: {
        InputEvent t(InputKind::Text);
        t.text = e.text.text;
        world.queue_input(t);
        break;
      }
      case SDL_APP_WILLENTERBACKGROUND:
        world.queue_input(InputEvent(InputKind::AppPause));
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        world.queue_input(InputEvent(InputKind::AppResume));
        break;
      case SDL_WINDOWEVENT:
        // A minimised window is the desktop's background; restoring it brings the game back.
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !c->minimised) {
          c->minimised = true;
          world.queue_input(InputEvent(InputKind::AppPause));
        }
        if (e.window.event == SDL_WINDOWEVENT_RESTORED && c->minimised) {
          c->minimised = false;
          world.queue_input(InputEvent(InputKind::AppResume));
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        c->lose_surfaces();
        break;
      default:
        break;
    }
  }
  return open;
}

double sdl_window_aspect(Canvas& canvas) {
  auto* c = dynamic_cast<SdlCanvas*>(&canvas);
  if (!c) return 16.0 / 9.0;
  int w, h;
  c->window_size(w, h);
  if (w > 0 && h > 0) return static_cast<double>(w) / h;
  return static_cast<double>(c->display_width()) / std::max(1, c->display_height());
}

}  // namespace eng
