// The SDL2 canvas. Every frame is drawn into one of two target textures at
// the logical size; the finished frame is shown letterboxed in the window
// (or kept offscreen), and the other texture still holds the last complete
// frame for captures and screenshots.
//
// The screen layer of each frame is recorded and rasterized as a whole: what
// an opaque layer covering the whole screen hides is not drawn, and veils
// (translucent fills) stacked one on another are drawn as one. A lazy canvas
// (headless runs) draws surfaces at once but rasterizes a recorded frame only
// when a capture or screenshot reads the screen, so frames nobody looks at
// cost no pixels.
//
// The software renderer blends slowly: opaque fills and opaque pictures are
// copied unblended, texts are rasterized in their colour (an outlined text as
// one picture with its ring), and veils are copied from one cached picture of
// their colour.
#include "engine/canvas_sdl.h"

#include <SDL.h>
#include <SDL_image.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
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

// The sprite textures kept by default: every bird of a full garden in all its
// poses fits many times over, and a long stay stays well under a desktop's memory.
constexpr size_t kDefaultTextureLimit = size_t{192} << 20;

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
    if (veil_) SDL_DestroyTexture(veil_);
    for (auto& [id, s] : surfaces_) SDL_DestroyTexture(s.tex);
    for (SDL_Texture* t : frame_)
      if (t) SDL_DestroyTexture(t);
    if (ren_) SDL_DestroyRenderer(ren_);
    if (base_) SDL_FreeSurface(base_);
    if (last_copy_) SDL_FreeSurface(last_copy_);
    if (win_) SDL_DestroyWindow(win_);
    // The window's canvas started SDL's video; it stops it again, so a later
    // window (another display, a test's virtual one) starts from a fresh connection.
    if (windowed_ && video_started_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  bool open(const SdlCanvasConfig& cfg, std::string* error) {
    lw_ = std::max(1, cfg.width);
    lh_ = std::max(1, cfg.height);
    windowed_ = cfg.window;
    lazy_ = cfg.lazy_screen;
    auto fail = [&](const std::string& why) {
      if (error) *error = why + ": " + SDL_GetError();
      return false;
    };
    if (windowed_) {
      if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL video could not start");
      video_started_ = true;
      // With no display SDL falls back to drivers that show nothing; a window
      // nobody can see is no window.
      const char* driver = SDL_GetCurrentVideoDriver();
      if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        video_started_ = false;
        if (error) *error = "no display to show the window on";
        return false;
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
      ren_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
      if (!ren_) ren_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
      if (!ren_) return fail("no renderer for the window");
      SDL_RendererInfo info;
      if (SDL_GetRendererInfo(ren_, &info) == 0 && info.name)
        log_line(std::string("canvas: the window draws with SDL's ") + info.name + " renderer");
    } else {
      // The software renderer needs no display: it draws the screen straight
      // into a surface of ours, whose pixels the veils are blended into.
      base_ = SDL_CreateRGBSurfaceWithFormat(0, lw_, lh_, 32, SDL_PIXELFORMAT_RGBA32);
      if (!base_) return fail("no offscreen surface");
      SDL_FillRect(base_, nullptr, SDL_MapRGBA(base_->format, 0, 0, 0, 255));
      ren_ = SDL_CreateSoftwareRenderer(base_);
      if (!ren_) return fail("no software renderer");
      SDL_SetRenderTarget(ren_, nullptr);
      view_w_ = gui_w_ = lw_;
      view_h_ = gui_h_ = lh_;
      return true;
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
    end_match();
    frame_start_ = std::chrono::steady_clock::now();
    start_texts();
    ++frame_no_;
    target_ = 0;
    in_frame_ = true;
    recording_ = true;
    rec_ = Recorded{clear, state(), {}, {}};
  }

  void end_frame() override {
    end_match();
    finish_texts();
    target_ = 0;
    in_frame_ = false;
    if (recording_ && lazy_) {
      recording_ = false;
      last_rec_ = std::move(rec_);
      rec_ = Recorded{};
      last_pending_ = true;
      evict();
      return;
    }
    if (recording_) {
      recording_ = false;
      Recorded r = std::move(rec_);
      rec_ = Recorded{};
      replay(r);
    }
    last_pending_ = false;
    present_frame();
    evict();
    upload_ahead();
  }

  // Frames painted ahead become textures in frames that leave room for them
  // (the loading veil's, a standing garden's), so the screen that shows them
  // first uploads nothing big either. A frame takes one only while its own
  // time and the upload's (about 1 ms a megabyte here) stay within a third of
  // the 33 ms frame budget.
  void upload_ahead() {
    if (ahead_.empty()) return;
    constexpr double kRoomMs = 11;
    constexpr double kBytesPerMs = 1.2e6;
    for (size_t i = 0; i < ahead_.size();) {
      const auto& [name, f] = ahead_[i];
      const SpriteInfo* in = sprites().info(name);
      if (!in || sprite_tex_.count(sprite_key(name, *in, f, nullptr))) {
        ahead_.erase(ahead_.begin() + static_cast<long>(i));
        continue;
      }
      if (!sprites().painted_ahead(name, f)) {
        ++i;
        continue;
      }
      // Painted ahead is no reason to push out what was drawn: only into room left.
      if (sprite_bytes_ + static_cast<size_t>(in->width) * in->height * 4 > limit_bytes_) {
        ++i;
        continue;
      }
      const double spent = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frame_start_).count();
      if (spent + 4.0 * in->width * in->height / kBytesPerMs > kRoomMs) return;
      sprite_texture(name, *in, f);
      ahead_.erase(ahead_.begin() + static_cast<long>(i));
    }
  }

  // What a recorded operation is: a state change, a draw, an opaque draw
  // covering the whole screen, or a veil over the whole screen.
  enum class OpKind { State, Draw, Cover, Veil };
  struct Op {
    std::function<void()> fn;
    OpKind kind = OpKind::Draw;
    Colour colour = c_black;  // a veil's colour and opacity
    double alpha = 0;
  };

  // Whether the frame's screen drawing is recorded rather than rasterized now.
  bool deferring() const { return recording_ && target_ == 0; }
  // Records a screen draw of the current frame.
  void defer(std::function<void()> op, OpKind kind = OpKind::Draw) { rec_.ops.push_back({std::move(op), kind}); }
  // Records a state change (it shapes later screen draws even while a surface is the target).
  void note_state(std::function<void()> op) {
    if (recording_) rec_.ops.push_back({std::move(op), OpKind::State});
  }
  // Whether a screen rectangle in target pixels covers the whole screen.
  bool covers_screen(double x1, double y1, double x2, double y2) const {
    return target_ == 0 && x1 <= 0 && y1 <= 0 && x2 >= lw_ && y2 >= lh_;
  }

  // The texture the screen is drawn into now (none: the software screen surface).
  SDL_Texture* screen() const { return base_ ? nullptr : frame_[cur_]; }

  void clear_frame(Colour clear) {
    SDL_SetRenderTarget(ren_, screen());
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
    have_last_ = true;
    if (base_) {
      // The software screen holds the frame just drawn until the next one draws.
      last_saved_ = false;
      SDL_SetRenderTarget(ren_, nullptr);
      return;
    }
    last_ = cur_;
    cur_ = 1 - cur_;
    SDL_SetRenderTarget(ren_, frame_[cur_]);
  }

  // The software screen is about to be drawn before its frame ends: the last
  // complete frame is kept aside first for captures.
  void keep_last_frame() {
    if (!base_ || last_saved_) return;
    SDL_RenderFlush(ren_);
    if (!last_copy_) last_copy_ = SDL_CreateRGBSurfaceWithFormat(0, lw_, lh_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!last_copy_) return;
    const size_t bytes = static_cast<size_t>(base_->pitch) * lh_;
    if (last_copy_->pitch != base_->pitch) return;
    std::memcpy(last_copy_->pixels, base_->pixels, bytes);
    last_saved_ = true;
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
    std::vector<Op> ops;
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
    // Draws before the last opaque layer over the whole screen are hidden by it.
    size_t first = 0;
    for (size_t i = r.ops.size(); i-- > 0;)
      if (r.ops[i].kind == OpKind::Cover) {
        first = i;
        break;
      }
    for (size_t i = 0; i < r.ops.size(); ++i) {
      const Op& op = r.ops[i];
      if (op.kind == OpKind::State) {
        op.fn();
      } else if (i < first) {
        continue;
      } else if (op.kind == OpKind::Veil) {
        // Veils laid straight on one another are one veil of their combined colour.
        double pr = 0, pg = 0, pb = 0, pa = 0;  // premultiplied
        size_t j = i;
        for (; j < r.ops.size() && r.ops[j].kind == OpKind::Veil; ++j) {
          const Op& v = r.ops[j];
          double a = std::clamp(v.alpha, 0.0, 1.0);
          pr = colour_red(v.colour) * a + pr * (1 - a);
          pg = colour_green(v.colour) * a + pg * (1 - a);
          pb = colour_blue(v.colour) * a + pb * (1 - a);
          pa = a + pa * (1 - a);
        }
        if (j == i + 1) {
          op.fn();
        } else if (pa > 0) {
          Colour c = make_colour(static_cast<int>(std::lround(pr / pa)), static_cast<int>(std::lround(pg / pa)),
                                 static_cast<int>(std::lround(pb / pa)));
          draw_veil(SDL_Rect{0, 0, lw_, lh_}, c, pa);
        }
        i = j - 1;
      } else {
        op.fn();
      }
    }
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
    end_match();
    rasterize_last();
    keep_last_frame();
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
      SDL_SetRenderTarget(ren_, screen());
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
    if (deferring()) {
      bool cover = false;
      if (d.angle == 0 && d.alpha >= 1) {
        const SpriteInfo* in = sprites().info(name);
        if (in && known_opaque(name, *in, frame)) {
          double l = d.x - (d.xscale >= 0 ? in->xorig : in->width - in->xorig) * std::fabs(d.xscale);
          double t = d.y - (d.yscale >= 0 ? in->yorig : in->height - in->yorig) * std::fabs(d.yscale);
          SDL_FPoint a = to_screen(l, t);
          SDL_FPoint b = to_screen(l + in->width * std::fabs(d.xscale), t + in->height * std::fabs(d.yscale));
          cover = covers_screen(a.x, a.y, b.x, b.y);
        }
      }
      return defer([this, name, frame, d] { sprite(name, frame, d); }, cover ? OpKind::Cover : OpKind::Draw);
    }
    if (memo_skips([&] { return op_key('s', name, frame, {d.x, d.y, d.xscale, d.yscale, d.angle, d.alpha}, d.blend); },
                   [=, this] { sprite(name, frame, d); }))
      return;
    const SpriteInfo* in = sprites().info(name);
    if (!in) return;
    const SpriteTex* t = sprite_texture(name, *in, frame, d.blend);
    if (!t || t->empty) return;
    draw_texture(t->tex, in->width, in->height, in->xorig, in->yorig, d.x, d.y, d.xscale, d.yscale, d.angle, c_white,
                 d.alpha, nullptr, t->opaque);
  }

  void sprite_stretched(const std::string& name, double frame, double x, double y, double w, double h, Colour blend,
                        double alpha) override {
    if (deferring()) {
      bool cover = false;
      if (alpha >= 1 && w > 0 && h > 0) {
        const SpriteInfo* in = sprites().info(name);
        if (in && known_opaque(name, *in, frame)) {
          SDL_FPoint a = to_screen(x, y), b = to_screen(x + w, y + h);
          cover = covers_screen(a.x, a.y, b.x, b.y);
        }
      }
      return defer([=, this] { sprite_stretched(name, frame, x, y, w, h, blend, alpha); },
                   cover ? OpKind::Cover : OpKind::Draw);
    }
    if (memo_skips([&] { return op_key('w', name, frame, {x, y, w, h, alpha}, blend); },
                   [=, this] { sprite_stretched(name, frame, x, y, w, h, blend, alpha); }))
      return;
    const SpriteInfo* in = sprites().info(name);
    if (!in || in->width <= 0 || in->height <= 0) return;
    const SpriteTex* t = sprite_texture(name, *in, frame, blend);
    if (!t || t->empty) return;
    draw_texture(t->tex, in->width, in->height, 0, 0, x, y, w / in->width, h / in->height, 0, c_white, alpha, nullptr,
                 t->opaque);
  }

  void sprite_tiled(const std::string& name, double frame, double x, double y, Colour blend, double alpha) override {
    if (deferring()) {
      const SpriteInfo* in = sprites().info(name);
      bool cover = alpha >= 1 && in && in->width > 0 && in->height > 0 && known_opaque(name, *in, frame);
      return defer([=, this] { sprite_tiled(name, frame, x, y, blend, alpha); }, cover ? OpKind::Cover : OpKind::Draw);
    }
    if (memo_skips([&] { return op_key('t', name, frame, {x, y, alpha}, blend); },
                   [=, this] { sprite_tiled(name, frame, x, y, blend, alpha); }))
      return;
    const SpriteInfo* in = sprites().info(name);
    if (!in || in->width <= 0 || in->height <= 0) return;
    const SpriteTex* st = sprite_texture(name, *in, frame, blend);
    if (!st || st->empty) return;
    blend = c_white;
    if (st->opaque && alpha_byte(alpha) == 255) {
      auto surf = surfaces_.find(target_);
      if (surf != surfaces_.end()) surf->second.opaque = true;  // the tiles cover it whole
    }
    SDL_Texture* t = st->tex;
    double lx, ly, lw, lh;
    layer_area(lx, ly, lw, lh);
    double w = in->width, h = in->height;
    double sx = std::fmod(x - lx, w);
    if (sx > 0) sx -= w;
    double sy = std::fmod(y - ly, h);
    if (sy > 0) sy -= h;
    for (double ty = ly + sy; ty < ly + lh; ty += h)
      for (double tx = lx + sx; tx < lx + lw; tx += w)
        draw_texture(t, in->width, in->height, 0, 0, tx, ty, 1, 1, 0, blend, alpha, nullptr, st->opaque);
  }

  void sprite_part(const std::string& name, double frame, double left, double top, double w, double h, double x,
                   double y, double xscale, double yscale, Colour blend, double alpha) override {
    if (deferring())
      return defer([=, this] { sprite_part(name, frame, left, top, w, h, x, y, xscale, yscale, blend, alpha); });
    if (memo_skips([&] { return op_key('p', name, frame, {left, top, w, h, x, y, xscale, yscale, alpha}, blend); },
                   [=, this] { sprite_part(name, frame, left, top, w, h, x, y, xscale, yscale, blend, alpha); }))
      return;
    const SpriteInfo* in = sprites().info(name);
    if (!in) return;
    const SpriteTex* t = sprite_texture(name, *in, frame, blend);
    if (!t || t->empty) return;
    draw_part(t->tex, in->width, in->height, left, top, w, h, x, y, xscale, yscale, c_white, alpha, t->opaque);
  }

  // ---- shapes ----
  void rect(double x1, double y1, double x2, double y2, Colour c, double alpha, bool outline) override {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    SDL_FPoint a = to_screen(x1, y1), b = to_screen(x2, y2);
    if (deferring()) {
      OpKind kind = OpKind::Draw;
      if (!outline && covers_screen(a.x, a.y, b.x, b.y)) kind = alpha >= 1 ? OpKind::Cover : OpKind::Veil;
      if (kind == OpKind::Veil && alpha <= 0) return;
      rec_.ops.push_back({[=, this] { rect(x1, y1, x2, y2, c, alpha, outline); }, kind, c, alpha});
      return;
    }
    if (memo_skips([&] { return op_key('r', std::string(), 0, {x1, y1, x2, y2, alpha, outline ? 1.0 : 0.0}, c); },
                   [=, this] { rect(x1, y1, x2, y2, c, alpha, outline); }))
      return;
    SDL_FRect r{a.x, a.y, b.x - a.x, b.y - a.y};
    if (!outline && alpha < 1 && target_ == 0) {
      // A translucent fill on the screen: from the veil picture, unless it is small.
      SDL_Rect px{static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
                  std::max(static_cast<int>(r.h), 1)};
      if (alpha <= 0) return;
      if (static_cast<long>(px.w) * px.h >= kVeilMinPixels) return draw_veil(px, c, alpha);
    }
    set_draw_colour(c, alpha);
    touch(a.x, a.y, b.x, b.y);
    if (outline)
      SDL_RenderDrawRectF(ren_, &r);
    else
      SDL_RenderFillRectF(ren_, &r);
  }

  void circle(double x, double y, double r, Colour c, double alpha, bool outline) override {
    if (deferring()) return defer([=, this] { circle(x, y, r, c, alpha, outline); });
    memo_break();
    if (r <= 0) return;
    SDL_FPoint centre = to_screen(x, y);
    double rx = r * scale_x(), ry = r * scale_y();
    int seg = std::clamp(static_cast<int>(std::max(rx, ry) * 0.8), 12, 128);
    SDL_Color col = to_sdl(c, alpha);
    touch(centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry);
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
    // Shapes drawn from vertices blend as the renderer's draw mode says.
    SDL_SetRenderDrawBlendMode(ren_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
    memo_break();
    SDL_FPoint a = to_screen(x1, y1), b = to_screen(x2, y2);
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = std::hypot(dx, dy);
    double wpx = std::max(1.0, width * (scale_x() + scale_y()) / 2);
    if (len < 1e-6) return;
    double nx = -dy / len * wpx / 2, ny = dx / len * wpx / 2;
    SDL_Color col = to_sdl(c, alpha);
    touch(std::min(a.x, b.x) - wpx, std::min(a.y, b.y) - wpx, std::max(a.x, b.x) + wpx, std::max(a.y, b.y) + wpx);
    SDL_Vertex v[4] = {{{static_cast<float>(a.x + nx), static_cast<float>(a.y + ny)}, col, {0, 0}},
                       {{static_cast<float>(b.x + nx), static_cast<float>(b.y + ny)}, col, {0, 0}},
                       {{static_cast<float>(b.x - nx), static_cast<float>(b.y - ny)}, col, {0, 0}},
                       {{static_cast<float>(a.x - nx), static_cast<float>(a.y - ny)}, col, {0, 0}}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(ren_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
    memo_break();
    draw_text_block(x, y, s, xscale, yscale, wrap, sep, angle, colour_, alpha_);
  }

  void text_outline(double x, double y, const std::string& s, double width, Colour outline, int quality, double xscale,
                    double yscale, double wrap, double sep) override {
    if (!replaying_) record_text(s);
    if (deferring())
      return defer([=, this] { text_outline(x, y, s, width, outline, quality, xscale, yscale, wrap, sep); });
    memo_break();
    if (width <= 0 || xscale == 0 || yscale == 0) return draw_text_block(x, y, s, xscale, yscale, wrap, sep, 0, colour_, alpha_);
    draw_outlined_block(x, y, s, width, outline, quality > 0 ? quality : 8, xscale, yscale, wrap, sep);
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
    surfaces_[id] = {t, w, h, false, true, 0, SDL_Rect{0, 0, 0, 0}};
    return id;
  }

  bool surface_exists(SurfaceId s) const override { return surfaces_.count(s) != 0; }

  void surface_free(SurfaceId s) override {
    auto it = surfaces_.find(s);
    if (it == surfaces_.end()) return;
    before_surface_change(s);
    if (target_ == s) surface_reset_target();
    memos_.erase(s);
    SDL_DestroyTexture(it->second.tex);
    surfaces_.erase(it);
  }

  bool surface_set_target(SurfaceId s) override {
    auto it = surfaces_.find(s);
    if (it == surfaces_.end()) return false;
    before_surface_change(s);
    end_match();
    if (SDL_SetRenderTarget(ren_, it->second.tex) != 0) return false;
    target_ = s;
    return true;
  }

  void surface_reset_target() override {
    end_match();
    target_ = 0;
    SDL_SetRenderTarget(ren_, screen());
  }

  void surface_clear(Colour c, double alpha) override {
    if (deferring()) return defer([=, this] { surface_clear(c, alpha); });
    if (memo_clear(c, alpha)) return;
    SDL_Color col = to_sdl(c, alpha);
    SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(ren_, col.r, col.g, col.b, col.a);
    auto it = surfaces_.find(target_);
    if (it == surfaces_.end()) {
      SDL_RenderClear(ren_);
      return;
    }
    Surface& sf = it->second;
    const Uint32 word = static_cast<Uint32>(col.r) | col.g << 8 | col.b << 16 | static_cast<Uint32>(col.a) << 24;
    if (col.a == 0 && sf.clear_known && sf.clear_word == word) {
      // Cleared the same way before: only what was drawn since needs clearing.
      if (sf.dirty.w > 0 && sf.dirty.h > 0) SDL_RenderFillRect(ren_, &sf.dirty);
    } else {
      SDL_RenderClear(ren_);
    }
    sf.opaque = col.a == 255;
    sf.clear_known = col.a == 0;
    sf.clear_word = word;
    sf.dirty = col.a == 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{0, 0, sf.w, sf.h};
  }

  // ---- surfaces drawn the same again ----
  // A surface remembers the draws made on it since its last clear, each by a
  // key of everything that shapes it. When it is cleared and the same draws
  // come again (a band tiled every frame), nothing is drawn: its pixels are
  // already what they would make. The first draw that differs, or the target
  // changing before the sequence is complete, draws for real what matched so far.
  struct MemoOp {
    std::string key;
    std::function<void()> draw;
  };
  struct Memo {
    std::vector<MemoOp> ops;  // ops[0] is the clear; valid only while `whole`
    bool whole = false;       // ops describe the surface's content completely
    size_t matched = 0;       // while matching: ops taken as drawn again
  };

  static std::string op_key(char kind, const std::string& name, double frame, std::initializer_list<double> nums,
                            Colour colour) {
    std::string key(1, kind);
    key += name;
    if (!name.empty()) {
      const SpriteInfo* in = sprites().info(name);
      int f = 0;
      if (in) sprite_key(name, *in, frame, &f);
      key += '#' + std::to_string(f) + '@' + std::to_string(sprites().generation(name));
    }
    for (double v : nums) key.append(reinterpret_cast<const char*>(&v), sizeof v);
    key.append(reinterpret_cast<const char*>(&colour), sizeof colour);
    return key;
  }

  // The memo of the target surface, or null (the screen, or while a memo redraws).
  Memo* target_memo() {
    if (target_ == 0 || memo_drawing_) return nullptr;
    return &memos_[target_];
  }

  // A clear of the target surface: it starts a sequence, matching the last
  // one when that began with the same clear. True when the clear is skipped.
  bool memo_clear(Colour c, double alpha) {
    Memo* m = target_memo();
    if (!m) return false;
    end_match();
    std::string key = op_key('c', std::string(), 0, {alpha}, c);
    if (m->whole && !m->ops.empty() && m->ops[0].key == key) {
      memo_target_ = target_;
      m->matched = 1;
      return true;
    }
    m->ops.clear();
    m->ops.push_back({std::move(key), [=, this] { surface_clear(c, alpha); }});
    m->whole = true;
    return false;
  }

  // A draw on the target surface, known by the key `make_key` gives: true when
  // it is skipped because the surface already holds it.
  template <class MakeKey>
  bool memo_skips(MakeKey&& make_key, std::function<void()> draw) {
    Memo* m = target_memo();
    if (!m) return false;
    if (!m->whole && memo_target_ != target_) return false;
    std::string key = make_key();
    if (memo_target_ == target_) {
      if (m->matched < m->ops.size() && m->ops[m->matched].key == key) {
        ++m->matched;
        return true;
      }
      redraw_matched();
    }
    if (m->whole) m->ops.push_back({std::move(key), std::move(draw)});
    return false;
  }

  // A draw that is not remembered: the surface's content is no longer known by its draws.
  void memo_break() {
    Memo* m = target_memo();
    if (!m) return;
    if (memo_target_ == target_) redraw_matched();
    m->ops.clear();
    m->whole = false;
  }

  // The sequence being matched stops short or differs: the surface gets the
  // clear and the draws matched so far for real.
  void redraw_matched() {
    auto it = memos_.find(memo_target_);
    memo_target_ = 0;
    if (it == memos_.end()) return;
    Memo& m = it->second;
    memo_drawing_ = true;
    for (size_t i = 0; i < m.matched && i < m.ops.size(); ++i) m.ops[i].draw();
    memo_drawing_ = false;
    m.ops.resize(std::min(m.matched, m.ops.size()));
    m.matched = 0;
  }

  // Ends the matching of the target surface (it is left, read or the frame ends).
  void end_match() {
    if (memo_target_ == 0) return;
    auto it = memos_.find(memo_target_);
    if (it != memos_.end() && it->second.matched == it->second.ops.size()) {
      // Drawn again whole: the surface is as it was.
      it->second.matched = 0;
      memo_target_ = 0;
      return;
    }
    redraw_matched();
  }

  // Notes that the current target was drawn on within target pixels (x1, y1)
  // to (x2, y2): a surface knows the part of it drawn since its last clear.
  void touch(double x1, double y1, double x2, double y2) {
    if (target_ == 0) return;
    auto it = surfaces_.find(target_);
    if (it == surfaces_.end()) return;
    Surface& sf = it->second;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    SDL_Rect r{static_cast<int>(std::floor(x1)) - 1, static_cast<int>(std::floor(y1)) - 1, 0, 0};
    r.w = static_cast<int>(std::ceil(x2)) + 1 - r.x;
    r.h = static_cast<int>(std::ceil(y2)) + 1 - r.y;
    SDL_Rect all{0, 0, sf.w, sf.h}, clip;
    if (!SDL_IntersectRect(&r, &all, &clip)) return;
    if (sf.dirty.w <= 0 || sf.dirty.h <= 0)
      sf.dirty = clip;
    else
      SDL_UnionRect(&sf.dirty, &clip, &sf.dirty);
  }
  void touch_all() { touch(-1e9, -1e9, 1e9, 1e9); }

  // The part of a surface that may hold anything visible: all of it, or,
  // when it was cleared clear, what was drawn since.
  template <class S>
  static SDL_Rect visible_part(const S& sf) {
    return sf.clear_known ? sf.dirty : SDL_Rect{0, 0, sf.w, sf.h};
  }

  void surface_draw(SurfaceId s, double x, double y, double xscale, double yscale, Colour blend,
                    double alpha) override {
    if (deferring()) {
      rec_.surfaces.insert(s);
      return defer([=, this] { surface_draw(s, x, y, xscale, yscale, blend, alpha); });
    }
    memo_break();
    auto it = surfaces_.find(s);
    if (it == surfaces_.end() || s == target_) return;
    const Surface& sf = it->second;
    const SDL_Rect part = visible_part(sf);
    if (part.w <= 0 || part.h <= 0) return;  // nothing on it
    if (part.w == sf.w && part.h == sf.h) {
      draw_texture(sf.tex, sf.w, sf.h, 0, 0, x, y, xscale, yscale, 0, blend, alpha, nullptr, sf.opaque);
      return;
    }
    // Only the part drawn on: the rest is clear and would change nothing.
    draw_part(sf.tex, sf.w, sf.h, part.x, part.y, part.w, part.h, x + part.x * xscale, y + part.y * yscale, xscale,
              yscale, blend, alpha, sf.opaque);
  }

  void surface_draw_part(SurfaceId s, double left, double top, double w, double h, double x, double y, double xscale,
                         double yscale, Colour blend, double alpha) override {
    if (deferring()) {
      rec_.surfaces.insert(s);
      return defer([=, this] { surface_draw_part(s, left, top, w, h, x, y, xscale, yscale, blend, alpha); });
    }
    memo_break();
    auto it = surfaces_.find(s);
    if (it == surfaces_.end() || s == target_) return;
    const Surface& sf = it->second;
    // Only what overlaps the part drawn on (the rest is clear).
    const SDL_Rect part = visible_part(sf);
    const double l = std::max(left, static_cast<double>(part.x)), t = std::max(top, static_cast<double>(part.y));
    const double r = std::min(left + w, static_cast<double>(part.x + part.w));
    const double b = std::min(top + h, static_cast<double>(part.y + part.h));
    if (r <= l || b <= t) return;
    draw_part(sf.tex, sf.w, sf.h, l, t, r - l, b - t, x + (l - left) * xscale, y + (t - top) * yscale, xscale, yscale,
              blend, alpha, sf.opaque);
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
  // A size larger than the window's display is shrunk to fit it, keeping the
  // asked shape; a window that would then reach past the display's usable area
  // is centred in it.
  void set_window_size(int w, int h) override {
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
  static WindowRect usable_area(int display) {
    SDL_Rect b{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &b) != 0 || b.w <= 0 || b.h <= 0)
      if (SDL_GetDisplayBounds(display, &b) != 0) b = SDL_Rect{0, 0, 0, 0};
    return WindowRect{b.x, b.y, b.w, b.h};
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
  size_t texture_bytes() const override { return sprite_bytes_ + text_bytes_; }
  size_t texture_peak_bytes() const override { return peak_bytes_; }
  void set_texture_limit(size_t bytes) override {
    limit_bytes_ = bytes;
    trim_sprites();
  }
  void paint_ahead(const std::vector<std::string>& names) override {
    if (lazy_) return;
    std::vector<std::string> wanted;
    for (const std::string& name : names) {
      const SpriteInfo* in = sprites().info(name);
      if (!in) continue;
      // Sprites whose every frame is a texture already need no painting.
      for (int f = 0; f < std::max(1, in->frames); ++f)
        if (!sprite_tex_.count(sprite_key(name, *in, f, nullptr))) {
          wanted.push_back(name);
          break;
        }
    }
    sprites().paint_ahead(wanted);
    for (const std::string& name : wanted) {
      const SpriteInfo* in = sprites().info(name);
      for (int f = 0; in && f < std::max(1, in->frames); ++f) ahead_.emplace_back(name, f);
    }
  }

  // What the window shows: the last complete frame put into the window's own
  // buffer as a present puts it, read back from there before it is shown.
  bool save_window_png(const std::string& path) {
    if (!windowed_) return false;
    end_match();
    rasterize_last();
    SDL_SetRenderTarget(ren_, nullptr);
    SDL_SetRenderDrawColor(ren_, 0, 0, 0, 255);
    SDL_RenderClear(ren_);
    SDL_Rect dst = letterbox_output();
    SDL_RenderCopy(ren_, have_last_ ? frame_[last_] : frame_[cur_], nullptr, &dst);
    Pixels px;
    SDL_GetRendererOutputSize(ren_, &px.width, &px.height);
    px.rgba.resize(static_cast<size_t>(px.width) * px.height * 4);
    const int rc = SDL_RenderReadPixels(ren_, nullptr, SDL_PIXELFORMAT_RGBA32, px.rgba.data(), px.width * 4);
    SDL_RenderPresent(ren_);
    bind_target(target_);
    if (rc != 0) {
      log_line(std::string("canvas: the window could not be read: ") + SDL_GetError());
      return false;
    }
    for (size_t i = 3; i < px.rgba.size(); i += 4) px.rgba[i] = 255;  // the window is opaque
    return write_png(px, path);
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
  // The fingers the pump follows (-1: none down).
  int64_t first_finger = -1, second_finger = -1;
  bool minimised = false;

  void lose_surfaces() {
    memo_target_ = 0;
    memos_.clear();
    if (recording_ && !rec_.surfaces.empty()) go_live();
    if (target_ != 0) surface_reset_target();
    for (auto& [id, s] : surfaces_) SDL_DestroyTexture(s.tex);
    surfaces_.clear();
    drop_textures();
    if (veil_) SDL_DestroyTexture(veil_);
    veil_ = nullptr;
  }

 private:
  struct Surface {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    // Every pixel fully opaque: cleared opaque or tiled with an opaque picture
    // since its last clear (drawing on an opaque surface keeps it opaque).
    bool opaque = false;
    // Last cleared fully clear (to the colour clear_word), and the part drawn
    // on since (in its pixels): everything outside that part is still as cleared.
    bool clear_known = true;
    Uint32 clear_word = 0;
    SDL_Rect dirty{0, 0, 0, 0};
  };
  struct SpriteTex {
    SDL_Texture* tex = nullptr;
    uint64_t gen = 0;
    uint64_t used = 0;
    size_t bytes = 0;
    bool opaque = false;  // every pixel fully opaque: copied unblended
    bool empty = false;   // every pixel fully clear: nothing to draw
  };
  struct TextTex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    double lw = 0, lh = 0;  // measured size
    int margin = 0;         // pixels of outline ring around the text
    uint64_t used = 0;
    size_t bytes = 0;
  };
  // Translucent fills at least this big are copied from the veil picture.
  static constexpr long kVeilMinPixels = 64 * 64;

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
    // An opaque colour replaces what is under it: no blending needed.
    SDL_SetRenderDrawBlendMode(ren_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(ren_, col.r, col.g, col.b, col.a);
  }

  // Draws a w by h texture with its origin at (x, y) in units, scaled (negative
  // mirrors) and turned `angle` degrees counter-clockwise about the origin.
  void draw_texture(SDL_Texture* t, double w, double h, double xorig, double yorig, double x, double y, double xs,
                    double ys, double angle, Colour blend, double alpha, const SDL_Rect* src, bool opaque) {
    if (xs == 0 || ys == 0 || alpha <= 0) return;
    double sx = scale_x(), sy = scale_y();
    double aw = w * std::fabs(xs) * sx, ah = h * std::fabs(ys) * sy;
    double px = (xs >= 0 ? xorig : w - xorig) * std::fabs(xs) * sx;
    double py = (ys >= 0 ? yorig : h - yorig) * std::fabs(ys) * sy;
    SDL_FPoint at = to_screen(x, y);
    SDL_FRect dst{static_cast<float>(at.x - px), static_cast<float>(at.y - py), static_cast<float>(aw),
                  static_cast<float>(ah)};
    SDL_FPoint centre{static_cast<float>(px), static_cast<float>(py)};
    if (target_ != 0) {
      if (std::fmod(angle, 360.0) == 0) {
        touch(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
      } else {
        // Turned about its origin: within the circle the corners sweep.
        const double rad = std::hypot(std::max(px, aw - px), std::max(py, ah - py));
        touch(at.x - rad, at.y - rad, at.x + rad, at.y + rad);
      }
    }
    int flip = (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(t, colour_red(blend), colour_green(blend), colour_blue(blend));
    Uint8 a8 = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    SDL_SetTextureAlphaMod(t, a8);
    // An opaque picture drawn whole and upright covers what is under it.
    SDL_SetTextureBlendMode(t, opaque && a8 == 255 && std::fmod(angle, 360.0) == 0 ? SDL_BLENDMODE_NONE
                                                                                    : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(ren_, t, src, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
  }

  void draw_part(SDL_Texture* t, int tw, int th, double left, double top, double w, double h, double x, double y,
                 double xs, double ys, Colour blend, double alpha, bool opaque) {
    // Clip the part to the picture, moving the drawing point with the cut.
    double l = std::max(0.0, left), tp = std::max(0.0, top);
    double r = std::min<double>(tw, left + w), b = std::min<double>(th, top + h);
    if (r <= l || b <= tp) return;
    x += (l - left) * xs;
    y += (tp - top) * ys;
    SDL_Rect src{static_cast<int>(l), static_cast<int>(tp), static_cast<int>(std::lround(r - l)),
                 static_cast<int>(std::lround(b - tp))};
    draw_texture(t, src.w, src.h, 0, 0, x, y, xs, ys, 0, blend, alpha, &src, opaque);
  }

  static std::string sprite_key(const std::string& name, const SpriteInfo& in, double frame, int* out_frame) {
    int n = std::max(1, in.frames);
    int f = static_cast<int>(std::floor(frame));
    f = ((f % n) + n) % n;
    if (out_frame) *out_frame = f;
    std::string key = name;
    key += '#';
    key += std::to_string(f);
    return key;
  }

  // Whether the frame's texture is already made and fully opaque (no painting).
  bool known_opaque(const std::string& name, const SpriteInfo& in, double frame) {
    auto it = sprite_tex_.find(sprite_key(name, in, frame, nullptr));
    return it != sprite_tex_.end() && it->second.opaque && it->second.gen == sprites().generation(name);
  }

  // The frame's texture in colour `blend` (white: as painted), made on first
  // use. Once uploaded the registry's copy of the pixels goes (it is painted
  // again if ever needed). A tinted copy is the picture with its colour
  // multiplied as colour modulation would (which the software renderer does slowly).
  const SpriteTex* sprite_texture(const std::string& name, const SpriteInfo& in, double frame, Colour blend = c_white) {
    int f = 0;
    std::string key = sprite_key(name, in, frame, &f);
    uint64_t gen = sprites().generation(name);
    if (blend != c_white) {
      std::string tkey = key + '@' + std::to_string(blend);
      auto it = sprite_tex_.find(tkey);
      if (it != sprite_tex_.end() && it->second.gen == gen) {
        it->second.used = frame_no_;
        return &it->second;
      }
      const SpriteTex* base = sprite_texture(name, in, frame);
      if (!base) return nullptr;
      if (base->empty) return base;
      // The copy is made from the sprite's own pixels, never read back from
      // the uploaded texture: an accelerated renderer's lock hands out a
      // write-only buffer, and unlocking it would upload that over the picture.
      const Pixels* src = sprites().pixels(name, f);
      if (!src || src->width <= 0 || src->height <= 0) return base;
      const int w = src->width, h = src->height;
      std::vector<uint8_t> px(src->rgba);
      sprites().release_pixels(name, f);
      const unsigned r = colour_red(blend), g = colour_green(blend), b = colour_blue(blend);
      for (size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<uint8_t>(px[i] * r / 255);
        px[i + 1] = static_cast<uint8_t>(px[i + 1] * g / 255);
        px[i + 2] = static_cast<uint8_t>(px[i + 2] * b / 255);
      }
      const bool opaque = base->opaque;
      // Looked up again: making the base may have rehashed the cache.
      it = sprite_tex_.find(tkey);
      if (it != sprite_tex_.end()) {
        sprite_bytes_ -= it->second.bytes;
        SDL_DestroyTexture(it->second.tex);
        sprite_tex_.erase(it);
      }
      return upload(tkey, px.data(), w, h, gen, opaque, false);
    }
    auto it = sprite_tex_.find(key);
    if (it != sprite_tex_.end()) {
      if (it->second.gen == gen) {
        it->second.used = frame_no_;
        return &it->second;
      }
      sprite_bytes_ -= it->second.bytes;
      SDL_DestroyTexture(it->second.tex);
      sprite_tex_.erase(it);
    }
    const Pixels* px = sprites().pixels(name, f);
    if (!px || px->width <= 0 || px->height <= 0) return nullptr;
    bool opaque = true, empty = true;
    for (size_t i = 3; i < px->rgba.size() && (opaque || empty); i += 4) {
      const uint8_t alpha = px->rgba[i];
      opaque = opaque && alpha == 255;
      empty = empty && alpha == 0;
    }
    const SpriteTex* t = upload(key, px->rgba.data(), px->width, px->height, gen, opaque, empty);
    if (t) sprites().release_pixels(name, f);
    return t;
  }

  // Makes a texture of RGBA pixels and keeps it under `key`.
  const SpriteTex* upload(const std::string& key, const uint8_t* rgba, int w, int h, uint64_t gen, bool opaque,
                          bool empty) {
    const size_t need = static_cast<size_t>(w) * h * 4;
    if (sprite_bytes_ + need > limit_bytes_) trim_sprites(need);  // room first, so the cache never holds more
    SDL_Texture* t = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, rgba, w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    apply_filter(t);
    size_t bytes = static_cast<size_t>(w) * h * 4;
    sprite_bytes_ += bytes;
    SpriteTex& st = sprite_tex_[key];
    st = {t, gen, frame_no_, bytes, opaque, empty};
    note_peak();
    return &sprite_tex_[key];
  }

  void note_peak() { peak_bytes_ = std::max(peak_bytes_, sprite_bytes_ + text_bytes_); }

  // Drops the least recently drawn sprite textures until the cache, with
  // `room` bytes more, is within its limit, down to a tenth under it so trims
  // are rare; textures drawn in this frame stay.
  void trim_sprites(size_t room = 0) {
    if (sprite_bytes_ + room <= limit_bytes_) return;
    std::vector<std::pair<uint64_t, std::string>> order;
    order.reserve(sprite_tex_.size());
    for (auto& [k, t] : sprite_tex_)
      if (t.used != frame_no_) order.emplace_back(t.used, k);
    std::sort(order.begin(), order.end());
    const size_t low = limit_bytes_ - limit_bytes_ / 10;
    const size_t goal = low > room ? low - room : 0;
    for (auto& [used, k] : order) {
      if (sprite_bytes_ <= goal) break;
      auto it = sprite_tex_.find(k);
      sprite_bytes_ -= it->second.bytes;
      SDL_DestroyTexture(it->second.tex);
      sprite_tex_.erase(it);
    }
  }

  // A translucent fill of the screen rectangle `px` (target pixels), copied
  // from the one veil picture, which is refilled when the colour changes.
  void draw_veil(SDL_Rect px, Colour c, double alpha) {
    Uint8 a8 = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    if (a8 == 0) return;
    SDL_Rect screen{0, 0, lw_, lh_}, clip;
    if (!SDL_IntersectRect(&px, &screen, &clip)) return;
    if (base_ && target_ == 0) return blend_screen(clip, c, a8);
    if (!veil_) {
      veil_ = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, lw_, lh_);
      if (!veil_) {
        SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(ren_, colour_red(c), colour_green(c), colour_blue(c), a8);
        SDL_RenderFillRect(ren_, &clip);
        return;
      }
      SDL_SetTextureBlendMode(veil_, SDL_BLENDMODE_BLEND);
      veil_key_ = ~0u;
    }
    // RGBA32 is in byte order, red first.
    uint8_t rgba[4] = {static_cast<uint8_t>(colour_red(c)), static_cast<uint8_t>(colour_green(c)),
                       static_cast<uint8_t>(colour_blue(c)), a8};
    Uint32 word;
    std::memcpy(&word, rgba, 4);
    if (word != veil_key_) {
      void* mem = nullptr;
      int pitch = 0;
      if (SDL_LockTexture(veil_, nullptr, &mem, &pitch) == 0) {
        for (int y = 0; y < lh_; ++y) {
          Uint32* row = reinterpret_cast<Uint32*>(static_cast<uint8_t*>(mem) + static_cast<size_t>(y) * pitch);
          std::fill(row, row + lw_, word);
        }
        SDL_UnlockTexture(veil_);
        veil_key_ = word;
      }
    }
    SDL_RenderCopy(ren_, veil_, &clip, &clip);
  }

  // Blends colour c at opacity a8 over a rectangle of the software screen,
  // straight into its pixels (the renderer's own blend of a whole screen is
  // several times slower): each channel becomes (c * a + d * (255 - a)) / 255,
  // rounded; the screen stays opaque.
  void blend_screen(const SDL_Rect& r, Colour c, Uint8 a8) {
    SDL_RenderFlush(ren_);
    if (SDL_MUSTLOCK(base_) && SDL_LockSurface(base_) != 0) return;
    const uint16_t a = a8, ia = 255 - a8;
    const uint16_t add[4] = {static_cast<uint16_t>(colour_red(c) * a + 128),
                             static_cast<uint16_t>(colour_green(c) * a + 128),
                             static_cast<uint16_t>(colour_blue(c) * a + 128), static_cast<uint16_t>(255 * a + 128)};
    for (int y = r.y; y < r.y + r.h; ++y) {
      uint8_t* p = static_cast<uint8_t*>(base_->pixels) + static_cast<size_t>(y) * base_->pitch + r.x * 4;
      int n = r.w;
#if defined(__SSE2__)
      const __m128i vadd = _mm_setr_epi16(add[0], add[1], add[2], add[3], add[0], add[1], add[2], add[3]);
      const __m128i via = _mm_set1_epi16(static_cast<short>(ia));
      const __m128i zero = _mm_setzero_si128();
      auto mix = [&](__m128i d) {
        // x = d * ia + c * a + 128; x / 255 rounded is (x + (x >> 8)) >> 8.
        __m128i x = _mm_add_epi16(_mm_mullo_epi16(d, via), vadd);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
      };
      for (; n >= 4; n -= 4, p += 16) {
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i lo = mix(_mm_unpacklo_epi8(d, zero)), hi = mix(_mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(lo, hi));
      }
#endif
      for (; n > 0; --n, p += 4)
        for (int ch = 0; ch < 4; ++ch) {
          unsigned x = p[ch] * ia + add[ch];
          p[ch] = static_cast<uint8_t>((x + (x >> 8)) >> 8);
        }
    }
    if (SDL_MUSTLOCK(base_)) SDL_UnlockSurface(base_);
  }

  std::string text_key(const std::string& s, double wrap, double sep) const {
    std::string key = font_;
    key += '\x1f';
    key += s;
    key += '\x1f' + std::to_string(wrap) + '\x1f' + std::to_string(sep) + '\x1f' +
           std::to_string(static_cast<int>(halign_));
    return key;
  }

  // Caches a text picture made from its pixels (straight RGBA) and returns it.
  TextTex& keep_text(const std::string& key, SDL_Surface* surf, const TextLayout& lay, int margin) {
    TextTex tt;
    tt.lw = lay.w;
    tt.lh = lay.h;
    tt.margin = margin;
    if (surf) {
      tt.tex = SDL_CreateTextureFromSurface(ren_, surf);
      tt.w = surf->w;
      tt.h = surf->h;
      tt.bytes = static_cast<size_t>(surf->w) * surf->h * 4;
      SDL_FreeSurface(surf);
      if (tt.tex) {
        SDL_SetTextureBlendMode(tt.tex, SDL_BLENDMODE_BLEND);
        apply_filter(tt.tex);
      } else {
        tt.bytes = 0;
      }
    }
    text_bytes_ += tt.bytes;
    note_peak();
    return text_tex_.emplace(key, tt).first->second;
  }

  static Uint8 alpha_byte(double alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)); }

  // Text in colour c: its picture is rasterized in that colour and opacity
  // (the glyphs are white, so tinting them is what colour modulation would do).
  void draw_text_block(double x, double y, const std::string& s, double xs, double ys, double wrap, double sep,
                       double angle, Colour c, double alpha) {
    if (s.empty()) return;
    Uint8 a8 = alpha_byte(alpha);
    if (a8 == 0) return;
    std::string key = text_key(s, wrap, sep);
    key += '\x1f' + std::to_string(c) + '\x1f' + std::to_string(a8);
    auto it = text_tex_.find(key);
    if (it == text_tex_.end()) {
      TextLayout lay = fonts().layout(font_, s, wrap, sep);
      SDL_Surface* surf = fonts().render(font_, lay, halign_);
      if (surf && SDL_LockSurface(surf) == 0) {
        const uint8_t r = colour_red(c), g = colour_green(c), b = colour_blue(c);
        for (int py = 0; py < surf->h; ++py) {
          uint8_t* row = static_cast<uint8_t*>(surf->pixels) + static_cast<size_t>(py) * surf->pitch;
          for (int px = 0; px < surf->w; ++px) {
            uint8_t* p = row + px * 4;
            p[0] = static_cast<uint8_t>(p[0] * r / 255);
            p[1] = static_cast<uint8_t>(p[1] * g / 255);
            p[2] = static_cast<uint8_t>(p[2] * b / 255);
            if (a8 != 255) p[3] = static_cast<uint8_t>(p[3] * a8 / 255);
          }
        }
        SDL_UnlockSurface(surf);
      }
      it = text_tex_.find(key);
      keep_text(key, surf, lay, 0);
      it = text_tex_.find(key);
    }
    TextTex& tt = it->second;
    tt.used = frame_no_;
    if (!tt.tex) return;
    double ax = halign_ == HAlign::Left ? 0 : halign_ == HAlign::Center ? tt.lw / 2 : tt.lw;
    double ay = valign_ == VAlign::Top ? 0 : valign_ == VAlign::Middle ? tt.lh / 2 : tt.lh;
    draw_texture(tt.tex, tt.w, tt.h, ax, ay, x, y, xs, ys, angle, c_white, 1, nullptr, false);
  }

  // An outlined text as one picture: the text stamped in the outline colour
  // around a ring `width` wide (and an inner ring for wide outlines, so the
  // band has no gaps), then the text itself on top, composed once and cached.
  // Each stamp keeps the pixel the screen would have put it on, so the
  // picture's key holds where the text falls within a pixel.
  void draw_outlined_block(double x, double y, const std::string& s, double width, Colour outline, int dirs,
                           double xs, double ys, double wrap, double sep) {
    if (s.empty()) return;
    Uint8 a8 = alpha_byte(alpha_);
    if (a8 == 0) return;
    const double kx = std::fabs(xs) * scale_x(), ky = std::fabs(ys) * scale_y();  // screen pixels a picture pixel
    // Where the text's top left falls on the screen, as the plain text would be drawn.
    TextLayout lay = fonts().layout(font_, s, wrap, sep);
    double ax = halign_ == HAlign::Left ? 0 : halign_ == HAlign::Center ? lay.w / 2 : lay.w;
    double ay = valign_ == VAlign::Top ? 0 : valign_ == VAlign::Middle ? lay.h / 2 : lay.h;
    SDL_FPoint at = to_screen(x, y);
    double bx = at.x - (xs >= 0 ? ax : 0) * kx, by = at.y - (ys >= 0 ? ay : 0) * ky;
    double fx = bx - std::floor(bx), fy = by - std::floor(by);
    const int qx = static_cast<int>(std::floor(fx * 4096)), qy = static_cast<int>(std::floor(fy * 4096));
    std::string key = text_key(s, wrap, sep);
    key += "\x1fo" + std::to_string(width) + ',' + std::to_string(dirs) + ',' + std::to_string(outline) + ',' +
           std::to_string(colour_) + ',' + std::to_string(a8) + ',' + std::to_string(kx) + ',' + std::to_string(ky) +
           ',' + std::to_string(qx) + ',' + std::to_string(qy);
    auto it = text_tex_.find(key);
    if (it == text_tex_.end()) {
      SDL_Surface* glyphs = fonts().render(font_, lay, halign_);
      SDL_Surface* out = nullptr;
      int margin = 0;
      if (glyphs && SDL_LockSurface(glyphs) == 0) {
        std::vector<double> radii{width};
        if (width > 2) radii.push_back(width / 2);
        margin = static_cast<int>(std::ceil(width * std::max(kx, ky) / std::min(kx, ky))) + 2;
        const int gw = glyphs->w, gh = glyphs->h, W = gw + 2 * margin, H = gh + 2 * margin;
        std::vector<float> acc(static_cast<size_t>(W) * H * 4, 0.f);  // premultiplied
        // The fractional screen position, in picture pixels, the stamps are snapped from.
        const double ox = qx / 4096.0, oy = qy / 4096.0;
        auto stamp = [&](double dx_screen, double dy_screen, Colour c) {
          // The stamp's pixel on the screen relative to the plain text's pixel.
          int sx = static_cast<int>(std::floor(ox + dx_screen)) , sy = static_cast<int>(std::floor(oy + dy_screen));
          int dx = static_cast<int>(std::lround(sx / kx)) + margin, dy = static_cast<int>(std::lround(sy / ky)) + margin;
          const float cr = colour_red(c), cg = colour_green(c), cb = colour_blue(c), ca = a8 / 255.f;
          for (int py = 0; py < gh; ++py) {
            const uint8_t* row = static_cast<uint8_t*>(glyphs->pixels) + static_cast<size_t>(py) * glyphs->pitch;
            int ty = py + dy;
            if (ty < 0 || ty >= H) continue;
            for (int px = 0; px < gw; ++px) {
              const uint8_t cov = row[px * 4 + 3];
              if (cov == 0) continue;
              int tx = px + dx;
              if (tx < 0 || tx >= W) continue;
              float a = cov / 255.f * ca;
              float* d = &acc[(static_cast<size_t>(ty) * W + tx) * 4];
              d[0] = cr * a + d[0] * (1 - a);
              d[1] = cg * a + d[1] * (1 - a);
              d[2] = cb * a + d[2] * (1 - a);
              d[3] = a + d[3] * (1 - a);
            }
          }
        };
        for (double r : radii)
          for (int k = 0; k < dirs; ++k) {
            double a = 2 * kPi * k / dirs;
            stamp(r * std::cos(a) * scale_x(), r * std::sin(a) * scale_y(), outline);
          }
        stamp(0, 0, colour_);
        SDL_UnlockSurface(glyphs);
        out = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
        if (out && SDL_LockSurface(out) == 0) {
          for (int py = 0; py < H; ++py) {
            uint8_t* row = static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(py) * out->pitch;
            for (int px = 0; px < W; ++px) {
              const float* d = &acc[(static_cast<size_t>(py) * W + px) * 4];
              uint8_t* o = row + px * 4;
              if (d[3] <= 0) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
              }
              for (int ch = 0; ch < 3; ++ch)
                o[ch] = static_cast<uint8_t>(std::clamp(std::lround(d[ch] / d[3]), 0L, 255L));
              o[3] = static_cast<uint8_t>(std::clamp(std::lround(d[3] * 255), 0L, 255L));
            }
          }
          SDL_UnlockSurface(out);
        }
      }
      if (glyphs) SDL_FreeSurface(glyphs);
      keep_text(key, out, lay, margin);
      it = text_tex_.find(key);
    }
    TextTex& tt = it->second;
    tt.used = frame_no_;
    if (!tt.tex) return;
    draw_texture(tt.tex, tt.w, tt.h, ax + tt.margin, ay + tt.margin, x, y, xs, ys, 0, c_white, 1, nullptr, false);
  }

  // Reads a region of a surface (0: the last complete frame) as RGBA; w or h
  // of 0 or less takes the whole. The region is clipped to the source.
  bool read_region(SurfaceId s, int x, int y, int w, int h, Pixels& out) {
    if (s == target_) end_match();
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
    if (s == 0 && base_) {
      // The software screen (or the last frame kept aside) is read as it is.
      SDL_RenderFlush(ren_);
      const SDL_Surface* from = last_saved_ ? last_copy_ : base_;
      for (int row = 0; row < px.height; ++row) {
        const uint8_t* in = static_cast<const uint8_t*>(from->pixels) + static_cast<size_t>(y1 + row) * from->pitch + x1 * 4;
        uint8_t* o = px.rgba.data() + static_cast<size_t>(row) * px.width * 4;
        for (int k = 0; k < px.width; ++k) {
          std::memcpy(o + k * 4, in + k * 4, 3);
          o[k * 4 + 3] = 255;  // the screen is opaque
        }
      }
      out = std::move(px);
      return true;
    }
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
    sprite_bytes_ = text_bytes_ = 0;
  }

  // Texts not drawn for two seconds are dropped (texts change often; sprites stay).
  void evict() {
    if (frame_no_ % 30 != 0) return;
    for (auto it = text_tex_.begin(); it != text_tex_.end();) {
      if (frame_no_ - it->second.used > 60) {
        if (it->second.tex) SDL_DestroyTexture(it->second.tex);
        text_bytes_ -= it->second.bytes;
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
  SDL_Surface* base_ = nullptr;       // the software screen (offscreen canvases)
  SDL_Surface* last_copy_ = nullptr;  // the last frame, kept while the screen draws the next early
  bool last_saved_ = false;           // last_copy_ holds the last frame
  bool windowed_ = false;
  bool video_started_ = false;  // this canvas started SDL video (a window) and stops it when gone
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
  size_t sprite_bytes_ = 0, text_bytes_ = 0, peak_bytes_ = 0;
  size_t limit_bytes_ = kDefaultTextureLimit;
  SDL_Texture* veil_ = nullptr;  // the veil picture and the colour it holds
  std::unordered_map<SurfaceId, Memo> memos_;  // per surface: the draws on it since its last clear
  SurfaceId memo_target_ = 0;                  // the surface whose draws are being matched
  bool memo_drawing_ = false;                  // a memo draws for real
  // Sprite frames painted ahead and not yet textures, and when this frame began.
  std::vector<std::pair<std::string, int>> ahead_;
  std::chrono::steady_clock::time_point frame_start_ = std::chrono::steady_clock::now();
  Uint32 veil_key_ = ~0u;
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
      // The first finger down is the pointer; a second one, while the first
      // stays, is the second touch of a pinch; further fingers are ignored.
      case SDL_FINGERDOWN:
        if (c->first_finger < 0) {
          c->first_finger = e.tfinger.fingerId;
          finger(InputKind::Move, e.tfinger.x, e.tfinger.y);
          finger(InputKind::LeftPress, e.tfinger.x, e.tfinger.y);
        } else if (c->second_finger < 0) {
          c->second_finger = e.tfinger.fingerId;
          finger(InputKind::Touch2Press, e.tfinger.x, e.tfinger.y);
        }
        break;
      case SDL_FINGERMOTION:
        if (e.tfinger.fingerId == c->first_finger) finger(InputKind::Move, e.tfinger.x, e.tfinger.y);
        if (e.tfinger.fingerId == c->second_finger) finger(InputKind::Touch2Move, e.tfinger.x, e.tfinger.y);
        break;
      case SDL_FINGERUP:
        if (e.tfinger.fingerId == c->first_finger) {
          c->first_finger = -1;
          finger(InputKind::LeftRelease, e.tfinger.x, e.tfinger.y);
        } else if (e.tfinger.fingerId == c->second_finger) {
          c->second_finger = -1;
          finger(InputKind::Touch2Release, e.tfinger.x, e.tfinger.y);
        }
        break;
      case SDL_DROPFILE:
        // A file dropped on the window arrives as an asynchronous result.
        if (e.drop.file) {
          AsyncEvent d;
          d.kind = "drop";
          d.result = e.drop.file;
          world.post_async(std::move(d));
          SDL_free(e.drop.file);
        }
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

bool sdl_save_window_png(Canvas& canvas, const std::string& path) {
  auto* c = dynamic_cast<SdlCanvas*>(&canvas);
  return c && c->save_window_png(path);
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

double sdl_window_aspect(Canvas& canvas) {
  auto* c = dynamic_cast<SdlCanvas*>(&canvas);
  if (!c) return 16.0 / 9.0;
  int w, h;
  c->window_size(w, h);
  if (w > 0 && h > 0) return static_cast<double>(w) / h;
  return static_cast<double>(c->display_width()) / std::max(1, c->display_height());
}

}  // namespace eng
