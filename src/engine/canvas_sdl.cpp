// The SDL2 canvas. A window's frames are drawn into one of two target
// textures at the logical size and shown letterboxed; the other still holds
// the last frame for captures. The offscreen canvas draws into one surface of
// ours, keeping the last frame aside only while a frame draws on the screen
// before it ends. make_sdl_canvas puts it under the recording canvas and the
// surface draw memo. The software renderer blends slowly: opaque fills and
// pictures are copied unblended, texts rasterized in their colour (an
// outlined one as one picture), veils copied from one picture of their colour.
#include "engine/canvas_sdl.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/canvas_decorator.h"
#include "engine/canvas_memo.h"
#include "engine/canvas_recording.h"
#include "engine/canvas_sdl_kept.h"
#include "engine/canvas_sdl_pixels.h"
#include "engine/canvas_sdl_textures.h"
#include "engine/canvas_sdl_window.h"
#include "engine/fonts.h"
#include "engine/log.h"
#include "engine/picture_memory.h"
#include "engine/sprites.h"

namespace eng {

namespace {

constexpr double kPi = 3.14159265358979323846;

class SdlCanvas : public Canvas, public SdlWindow {
 public:
  ~SdlCanvas() override {
    lose_surfaces();  // every texture made, before the renderer that owns them goes
    for (SDL_Texture* t : frame_)
      if (t) SDL_DestroyTexture(t);
    if (ren_) SDL_DestroyRenderer(ren_);
    if (base_) SDL_FreeSurface(base_);
    if (last_copy_) SDL_FreeSurface(last_copy_);
    close_window();
  }

  bool open(const SdlCanvasConfig& cfg, std::string* error) {
    // Textures and surfaces come and go as the caches turn over: from
    // mappings of their own, so freed ones do not pile up in the heap.
    use_picture_memory_for_sdl();
    lw_ = std::max(1, cfg.width);
    lh_ = std::max(1, cfg.height);
    view_w_ = gui_w_ = lw_;
    view_h_ = gui_h_ = lh_;
    windowed_ = cfg.window;
    auto fail = [&](const std::string& why) {
      if (error) *error = why + ": " + SDL_GetError();
      return false;
    };
    if (windowed_) {
      ren_ = open_window(cfg, error);
      if (!ren_) return false;
      tex_.ren_ = ren_;
    } else {
      // The software renderer needs no display: it draws the screen straight
      // into a surface of ours, whose pixels the veils are blended into.
      base_ = SDL_CreateRGBSurfaceWithFormat(0, lw_, lh_, 32, SDL_PIXELFORMAT_RGBA32);
      if (!base_) return fail("no offscreen surface");
      SDL_FillRect(base_, nullptr, SDL_MapRGBA(base_->format, 0, 0, 0, 255));
      ren_ = SDL_CreateSoftwareRenderer(base_);
      if (!ren_) return fail("no software renderer");
      tex_.ren_ = ren_;
      SDL_SetRenderTarget(ren_, nullptr);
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
    return true;
  }

  // ---- frame control ----
  // A frame of its own: its time and its screen layer at once.
  void begin_frame(Colour clear) override { frame_opens(); screen_opens(clear, true); }
  void end_frame() override { screen_shows(); frame_closes(); }

  void frame_opens() override {
    frame_start_ = std::chrono::steady_clock::now();
    start_texts();
    tex_.next_frame();
    target_ = 0;
  }
  void frame_closes() override {
    finish_texts();
    target_ = 0;
    // Pictures painted together for the frame and not drawn after all (cut
    // from a partial redraw) are not held: they are painted again if shown.
    for (const auto& [name, f] : painted_together_) {
      const SpriteInfo* in = sprites().info(name);
      int at = 0;
      if (in && !tex_.has_texture(name, *in, f, at)) sprites().release_pixels(name, f);
    }
    painted_together_.clear();
    tex_.evict();
    drop_unused_copies();
    tex_.upload_ahead(frame_start_);
  }
  void screen_opens(Colour clear, bool keep_last) override {
    if (keep_last) keep_last_frame();
    target_ = 0;
    clear_frame(clear);
  }
  void screen_shows() override { present_frame(); }

  // The texture the screen is drawn into now (none: the software screen surface).
  SDL_Texture* screen() const { return base_ ? nullptr : frame_[cur_]; }

  void clear_frame(Colour clear) {
    SDL_SetRenderTarget(ren_, screen());
    SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(ren_, colour_red(clear), colour_green(clear), colour_blue(clear), 255);
    SDL_RenderClear(ren_);
  }

  void present_frame() {
    if (clipped_) {
      SDL_RenderSetClipRect(ren_, nullptr);
      clipped_ = false;
    }
    if (windowed_) {
      SDL_SetRenderTarget(ren_, nullptr);
      SDL_SetRenderDrawColor(ren_, 0, 0, 0, 255);
      SDL_RenderClear(ren_);
      SDL_Rect dst = letterbox_output(ren_);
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
    last_copy_used_ = tex_.frame();
    SDL_RenderFlush(ren_);
    if (!last_copy_) last_copy_ = SDL_CreateRGBSurfaceWithFormat(0, lw_, lh_, 32, SDL_PIXELFORMAT_RGBA32);
    last_saved_ = copy_pixels(base_, last_copy_);
  }

  // The copies of the screen's picture no frame made or used for a while
  // are freed (each is of the screen's size); they are made again when needed.
  void drop_unused_copies() {
    const uint64_t now = tex_.frame();
    if (now % 30 != 0) return;
    if (now - kept_used_ > kUnusedFrames) kept_.drop();
    if (!scaled_px_.empty() && now - scaled_used_ > kUnusedFrames) decltype(scaled_px_)().swap(scaled_px_);
    if (last_copy_ && !last_saved_ && now - last_copy_used_ > kUnusedFrames) {
      SDL_FreeSurface(last_copy_);
      last_copy_ = nullptr;
    }
  }

  void set_gui(bool gui) override { gui_ = gui; }
  void set_gui_size(double w, double h) override {
    if (w > 0 && h > 0) {
      gui_w_ = w;
      gui_h_ = h;
    }
  }
  void set_view(double x, double y, double w, double h) override {
    view_x_ = x;
    view_y_ = y;
    if (w > 0 && h > 0) {
      view_w_ = w;
      view_h_ = h;
    }
  }

  // ---- sprites ----
  void sprite(const std::string& name, double frame, const SpriteDraw& d) override {
    const SpriteInfo* in = sprites().info(name);
    if (!in || off_screen(*in, d)) return;
    const SdlTextures::SpriteTex* t = tex_.sprite_texture(name, *in, frame, d.blend);
    if (!t || t->empty) return;
    draw_texture(t->tex, in->width, in->height, in->xorig, in->yorig, d.x, d.y, d.xscale, d.yscale, d.angle, c_white,
                 d.alpha, nullptr, t->opaque);
  }

  void sprite_stretched(const std::string& name, double frame, double x, double y, double w, double h, Colour blend,
                        double alpha) override {
    const SpriteInfo* in = sprites().info(name);
    if (!in || in->width <= 0 || in->height <= 0) return;
    const SdlTextures::SpriteTex* t = tex_.sprite_texture(name, *in, frame, blend);
    if (!t || t->empty) return;
    if (t->opaque && alpha_byte(alpha) == 255 && draw_layer(t->tex, *in, name, frame, blend, x, y, w, h)) return;
    draw_texture(t->tex, in->width, in->height, 0, 0, x, y, w / in->width, h / in->height, 0, c_white, alpha, nullptr,
                 t->opaque);
  }

  // Whether a sprite drawn on the screen lands wholly outside it (as
  // draw_texture places it), so its picture need not even be a texture: a
  // tall scrolling backdrop's far tiles cost nothing until they come in.
  bool off_screen(const SpriteInfo& in, const SpriteDraw& d) const {
    if (target_ != 0 || d.xscale == 0 || d.yscale == 0) return false;
    const double sx = scale_x(), sy = scale_y();
    const double aw = in.width * std::fabs(d.xscale) * sx, ah = in.height * std::fabs(d.yscale) * sy;
    const double px = (d.xscale >= 0 ? in.xorig : in.width - in.xorig) * std::fabs(d.xscale) * sx;
    const double py = (d.yscale >= 0 ? in.yorig : in.height - in.yorig) * std::fabs(d.yscale) * sy;
    const SDL_FPoint at = to_screen(d.x, d.y);
    double x1 = at.x - px, y1 = at.y - py, x2 = x1 + aw, y2 = y1 + ah;
    if (std::fmod(d.angle, 360.0) != 0) {
      // Turned about its origin: within the circle the corners sweep.
      const double rad = std::hypot(std::max(px, aw - px), std::max(py, ah - py));
      x1 = at.x - rad, y1 = at.y - rad, x2 = at.x + rad, y2 = at.y + rad;
    }
    return x2 <= -1 || y2 <= -1 || x1 >= lw_ + 1 || y1 >= lh_ + 1;
  }

  // Whether drawing the sprite frame would paint its picture: it is no
  // texture, nor painted and waiting (its frame index in `f`).
  bool to_paint(const std::string& name, const SpriteInfo& in, double frame, int& f) {
    return !tex_.has_texture(name, in, frame, f) && !sprites().pixels_ready(name, f);
  }

  // An opaque picture stretched over the whole screen is kept as it lands
  // there, at the screen's size, and copied 1:1 while the same stretch comes
  // again (SdlTextures::layer). True when drawn.
  bool draw_layer(SDL_Texture* t, const SpriteInfo& in, const std::string& name, double frame, Colour blend, double x,
                  double y, double w, double h) {
    const double xs = w / in.width, ys = h / in.height;
    const SDL_FPoint at = to_screen(x, y);  // the rectangle draw_texture draws into
    const SDL_FRect dst{at.x, at.y, static_cast<float>(in.width * std::fabs(xs) * scale_x()),
                        static_cast<float>(in.height * std::fabs(ys) * scale_y())};
    if (target_ != 0 || (dst.w == in.width && dst.h == in.height)) return false;  // a plain copy already
    if (!(dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= lw_ && dst.y + dst.h >= lh_)) return false;
    if (measuring_) {
      note_box(0, 0, lw_, lh_, true);  // a 1:1 copy of the layer
      return true;
    }
    bool fresh = false;
    SDL_Texture* layer = tex_.layer(name, in, frame, blend, dst, lw_, lh_, fresh);
    if (!layer) return false;
    if (fresh) {
      SDL_SetRenderTarget(ren_, layer);
      draw_texture(t, in.width, in.height, 0, 0, x, y, xs, ys, 0, c_white, 1, nullptr, true);
      SDL_SetRenderTarget(ren_, screen());
    }
    SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(ren_, layer, nullptr, nullptr);
    return true;
  }

  void sprite_tiled(const std::string& name, double frame, double x, double y, Colour blend, double alpha) override {
    const SpriteInfo* in = sprites().info(name);
    if (!in || in->width <= 0 || in->height <= 0) return;
    const SdlTextures::SpriteTex* st = tex_.sprite_texture(name, *in, frame, blend);
    if (!st || st->empty) return;
    blend = c_white;
    if (st->opaque && alpha_byte(alpha) == 255) {
      auto surf = surfaces_.find(target_);
      if (surf != surfaces_.end()) surf->second.opaque = true;  // the tiles cover it whole
    }
    SDL_Texture* t = st->tex;
    double lx, ly, lw, lh;
    layer_area(lx, ly, lw, lh);
    // The tiles cover a surface whole: its texture is made whole at once.
    if (target_ != 0 && !touch(0, 0, lw, lh)) return;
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
    const SpriteInfo* in = sprites().info(name);
    if (!in) return;
    const SdlTextures::SpriteTex* t = tex_.sprite_texture(name, *in, frame, blend);
    if (!t || t->empty) return;
    draw_part(t->tex, in->width, in->height, left, top, w, h, x, y, xscale, yscale, c_white, alpha, t->opaque);
  }

  // ---- shapes ----
  void rect(double x1, double y1, double x2, double y2, Colour c, double alpha, bool outline) override {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    SDL_FPoint a = to_screen(x1, y1), b = to_screen(x2, y2);
    SDL_FRect r = outline ? SDL_FRect{a.x, a.y, b.x - a.x, b.y - a.y} : snap_fill(a, b);
    if (measuring_ && target_ == 0) {
      // A fill (or a veil) cut at an edge keeps every pixel inside it.
      if (alpha > 0) note_box(r.x, r.y, r.x + std::max(r.w, 1.0f), r.y + std::max(r.h, 1.0f), !outline);
      return;
    }
    if (!outline && alpha < 1 && target_ == 0) {
      // A translucent fill on the screen: from the veil picture, unless it is small.
      SDL_Rect px{static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
                  std::max(static_cast<int>(r.h), 1)};
      if (alpha <= 0) return;
      if (static_cast<long>(px.w) * px.h >= kVeilMinPixels) return draw_veil(px, c, alpha);
    }
    if (!touch(a.x, a.y, b.x, b.y)) return;
    const SDL_FPoint o = origin();
    r.x -= o.x;
    r.y -= o.y;
    set_draw_colour(c, alpha);
    if (outline)
      SDL_RenderDrawRectF(ren_, &r);
    else
      SDL_RenderFillRectF(ren_, &r);
  }

  void circle(double x, double y, double r, Colour c, double alpha, bool outline) override {
    if (r <= 0) return;
    SDL_FPoint centre = to_screen(x, y);
    double rx = r * scale_x(), ry = r * scale_y();
    int seg = std::clamp(static_cast<int>(std::max(rx, ry) * 0.8), 12, 128);
    SDL_Color col = to_sdl(c, alpha);
    if (measuring_ && target_ == 0) return note_box(centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry, false);
    if (!touch(centre.x - rx, centre.y - ry, centre.x + rx, centre.y + ry)) return;
    const SDL_FPoint o = origin();
    if (outline) {
      std::vector<SDL_FPoint> pts(seg + 1);
      for (int i = 0; i <= seg; ++i) {
        double a = 2 * kPi * i / seg;
        pts[i] = {static_cast<float>(centre.x + rx * std::cos(a)) - o.x,
                  static_cast<float>(centre.y + ry * std::sin(a)) - o.y};
      }
      set_draw_colour(c, alpha);
      SDL_RenderDrawLinesF(ren_, pts.data(), static_cast<int>(pts.size()));
      return;
    }
    // Shapes drawn from vertices blend as the renderer's draw mode says.
    SDL_SetRenderDrawBlendMode(ren_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    std::vector<SDL_Vertex> v(seg + 1);
    std::vector<int> idx;
    v[0] = {{centre.x - o.x, centre.y - o.y}, col, {0, 0}};
    for (int i = 0; i < seg; ++i) {
      double a = 2 * kPi * i / seg;
      v[i + 1] = {{static_cast<float>(centre.x + rx * std::cos(a)) - o.x,
                   static_cast<float>(centre.y + ry * std::sin(a)) - o.y},
                  col,
                  {0, 0}};
      idx.insert(idx.end(), {0, i + 1, (i + 1) % seg + 1});
    }
    SDL_RenderGeometry(ren_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
  }

  void line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha) override {
    SDL_FPoint a = to_screen(x1, y1), b = to_screen(x2, y2);
    double dx = b.x - a.x, dy = b.y - a.y;
    double len = std::hypot(dx, dy);
    double wpx = std::max(1.0, width * (scale_x() + scale_y()) / 2);
    if (len < 1e-6) return;
    double nx = -dy / len * wpx / 2, ny = dx / len * wpx / 2;
    SDL_Color col = to_sdl(c, alpha);
    if (measuring_ && target_ == 0)
      return note_box(std::min(a.x, b.x) - wpx, std::min(a.y, b.y) - wpx, std::max(a.x, b.x) + wpx,
                      std::max(a.y, b.y) + wpx, false);
    if (!touch(std::min(a.x, b.x) - wpx, std::min(a.y, b.y) - wpx, std::max(a.x, b.x) + wpx,
               std::max(a.y, b.y) + wpx))
      return;
    const SDL_FPoint o = origin();
    SDL_Vertex v[4] = {{{static_cast<float>(a.x + nx) - o.x, static_cast<float>(a.y + ny) - o.y}, col, {0, 0}},
                       {{static_cast<float>(b.x + nx) - o.x, static_cast<float>(b.y + ny) - o.y}, col, {0, 0}},
                       {{static_cast<float>(b.x - nx) - o.x, static_cast<float>(b.y - ny) - o.y}, col, {0, 0}},
                       {{static_cast<float>(a.x - nx) - o.x, static_cast<float>(a.y - ny) - o.y}, col, {0, 0}}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawBlendMode(ren_, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(ren_, nullptr, v, 4, idx, 6);
  }

  // ---- text ----
  void set_font(const std::string& f) override {
    font_ = f;
  }
  const std::string& font() const override { return font_; }
  void set_align(HAlign h, VAlign v) override {
    halign_ = h;
    valign_ = v;
  }
  void set_colour(Colour c, double alpha) override {
    colour_ = c;
    alpha_ = alpha;
  }

  void text(double x, double y, const std::string& s, double xscale, double yscale, double wrap, double sep,
            double angle) override {
    if (!measuring_) record_text(s);
    draw_text_block(x, y, s, xscale, yscale, wrap, sep, angle, colour_, alpha_);
  }

  void text_outline(double x, double y, const std::string& s, double width, Colour outline, int quality, double xscale,
                    double yscale, double wrap, double sep) override {
    if (!measuring_) record_text(s);
    if (width <= 0 || xscale == 0 || yscale == 0) return draw_text_block(x, y, s, xscale, yscale, wrap, sep, 0, colour_, alpha_);
    draw_outlined_block(x, y, s, width, outline, quality > 0 ? quality : 8, xscale, yscale, wrap, sep);
  }

  TextSize measure(const std::string& s, double wrap, double sep) override {
    return fonts().measure(font_, s, wrap, sep);
  }

  // ---- surfaces ----
  // A new surface holds no pixels yet: its texture is made by the first draw
  // on it, at the size of what is drawn (see Surface).
  SurfaceId surface_create(int w, int h) override {
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return 0;
    SurfaceId id = next_surface_++;
    Surface sf;
    sf.w = w;
    sf.h = h;
    surfaces_[id] = sf;
    return id;
  }

  bool surface_exists(SurfaceId s) const override { return surfaces_.count(s) != 0; }

  void surface_free(SurfaceId s) override {
    auto it = surfaces_.find(s);
    if (it == surfaces_.end()) return;
    if (target_ == s) surface_reset_target();
    if (it->second.tex) SDL_DestroyTexture(it->second.tex);
    surfaces_.erase(it);
  }

  bool surface_set_target(SurfaceId s) override {
    auto it = surfaces_.find(s);
    if (it == surfaces_.end()) return false;
    // Until its texture is made nothing is drawn on it (every draw on a surface
    // notes where it lands first, which makes the texture).
    if (SDL_SetRenderTarget(ren_, it->second.tex ? it->second.tex : screen()) != 0) return false;
    target_ = s;
    return true;
  }

  void surface_reset_target() override {
    target_ = 0;
    SDL_SetRenderTarget(ren_, screen());
  }

  void surface_clear(Colour c, double alpha) override {
    if (measuring_ && target_ == 0) return note_box(0, 0, lw_, lh_, false);  // a clear ignores any clip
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
      if (sf.tex && sf.dirty.w > 0 && sf.dirty.h > 0) {
        const SDL_Rect d{sf.dirty.x - sf.bx, sf.dirty.y - sf.by, sf.dirty.w, sf.dirty.h};
        SDL_RenderFillRect(ren_, &d);
      }
    } else if (col.a == 0) {
      if (sf.tex) SDL_RenderClear(ren_);
    } else {
      // A coloured clear covers the whole surface.
      if (!hold(sf, SDL_Rect{0, 0, sf.w, sf.h}, word)) return;
      SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(ren_, col.r, col.g, col.b, col.a);
      SDL_RenderClear(ren_);
    }
    sf.opaque = col.a == 255;
    sf.clear_known = col.a == 0;
    sf.clear_word = word;
    sf.dirty = col.a == 0 ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{0, 0, sf.w, sf.h};
  }

  // Notes that the current target is about to be drawn on within target
  // pixels (x1, y1) to (x2, y2): a surface knows the part of it drawn since
  // its last clear, and its texture is made to hold that part. False when
  // the draw lands outside the surface (or its texture can't be made): it
  // would change nothing.
  bool touch(double x1, double y1, double x2, double y2) {
    if (target_ == 0) return true;
    auto it = surfaces_.find(target_);
    if (it == surfaces_.end()) return false;
    Surface& sf = it->second;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    SDL_Rect r{static_cast<int>(std::floor(x1)) - 1, static_cast<int>(std::floor(y1)) - 1, 0, 0};
    r.w = static_cast<int>(std::ceil(x2)) + 1 - r.x;
    r.h = static_cast<int>(std::ceil(y2)) + 1 - r.y;
    SDL_Rect all{0, 0, sf.w, sf.h}, clip;
    if (!SDL_IntersectRect(&r, &all, &clip)) return false;
    if (!hold(sf, clip, sf.clear_word)) return false;
    if (sf.dirty.w <= 0 || sf.dirty.h <= 0)
      sf.dirty = clip;
    else
      SDL_UnionRect(&sf.dirty, &clip, &sf.dirty);
    return true;
  }

  // The part of a surface that may hold anything visible: all of it, or,
  // when it was cleared clear, what was drawn since.
  template <class S>
  static SDL_Rect visible_part(const S& sf) {
    return sf.clear_known ? sf.dirty : SDL_Rect{0, 0, sf.w, sf.h};
  }

  void surface_draw(SurfaceId s, double x, double y, double xscale, double yscale, Colour blend,
                    double alpha) override {
    auto it = surfaces_.find(s);
    if (it == surfaces_.end() || s == target_) return;
    const Surface& sf = it->second;
    const SDL_Rect part = visible_part(sf);
    if (part.w <= 0 || part.h <= 0 || !sf.tex) return;  // nothing on it
    if (part.w == sf.w && part.h == sf.h) {
      draw_texture(sf.tex, sf.w, sf.h, 0, 0, x, y, xscale, yscale, 0, blend, alpha, nullptr, sf.opaque);
      return;
    }
    // Only the part drawn on: the rest is clear and would change nothing.
    draw_part(sf.tex, sf.tw, sf.th, part.x - sf.bx, part.y - sf.by, part.w, part.h, x + part.x * xscale,
              y + part.y * yscale, xscale, yscale, blend, alpha, sf.opaque);
  }

  void surface_draw_part(SurfaceId s, double left, double top, double w, double h, double x, double y, double xscale,
                         double yscale, Colour blend, double alpha) override {
    auto it = surfaces_.find(s);
    if (it == surfaces_.end() || s == target_) return;
    const Surface& sf = it->second;
    // Only what overlaps the part drawn on (the rest is clear).
    const SDL_Rect part = visible_part(sf);
    const double l = std::max(left, static_cast<double>(part.x)), t = std::max(top, static_cast<double>(part.y));
    const double r = std::min(left + w, static_cast<double>(part.x + part.w));
    const double b = std::min(top + h, static_cast<double>(part.y + part.h));
    if (r <= l || b <= t || !sf.tex) return;
    draw_part(sf.tex, sf.tw, sf.th, l - sf.bx, t - sf.by, r - l, b - t, x + (l - left) * xscale,
              y + (t - top) * yscale, xscale, yscale, blend, alpha, sf.opaque);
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

  // What the window shows of the last complete frame, read from its own buffer.
  bool save_window_png(const std::string& path) override {
    if (!windowed_) return false;
    auto at = surfaces_.find(target_);
    SDL_Texture* back = target_ != 0 && at != surfaces_.end() && at->second.tex ? at->second.tex : screen();
    return save_shown_png(ren_, have_last_ ? frame_[last_] : frame_[cur_], back, path);
  }

  // ---- window and display ----
  void set_window_size(int w, int h) override { resize_window(w, h); }
  void set_fullscreen(bool on) override { set_window_fullscreen(on); }
  bool fullscreen() const override { return fullscreen_; }
  int window_width() const override { return window_pixels().first; }
  int window_height() const override { return window_pixels().second; }
  int display_width() const override { return display_size().first; }
  int display_height() const override { return display_size().second; }
  bool known_opaque(const std::string& name, double frame) override {
    const SpriteInfo* in = sprites().info(name);
    return in && tex_.known_opaque(name, *in, frame);
  }
  bool would_paint(const std::string& name, double frame, const SpriteDraw* d) override {
    const SpriteInfo* in = sprites().info(name);
    int f = 0;
    return in && in->width > 0 && in->height > 0 && !(d && off_screen(*in, *d)) && to_paint(name, *in, frame, f);
  }
  void paint_together(const std::vector<std::pair<std::string, double>>& frames) override {
    std::vector<std::pair<std::string, int>> paint;
    for (const auto& [name, frame] : frames) {
      const SpriteInfo* in = sprites().info(name);
      int f = 0;
      if (in && to_paint(name, *in, frame, f)) paint.emplace_back(name, f);
    }
    if (paint.size() < 2) return;
    sprites().paint_together(paint);
    painted_together_.insert(painted_together_.end(), paint.begin(), paint.end());
  }
  void flush_textures() override { tex_.drop_textures(); sprites().flush_pixels(); }
  size_t texture_bytes() const override { return tex_.bytes(); }
  size_t texture_peak_bytes() const override { return tex_.peak_bytes(); }
  void set_texture_limit(size_t bytes) override { tex_.set_limit(bytes); }
  TextureStats texture_stats() const override { return tex_.stats(); }
  void mark_textures() override { tex_.mark(); }
  void paint_ahead(const std::vector<std::string>& names) override { tex_.paint_ahead(names); }
  void paint_offered(const std::vector<std::string>& names) override { tex_.paint_offered(names); }
  void paint_tinted(const std::vector<std::pair<std::string, Colour>>& tints) override { tex_.paint_tinted(tints); }

  // ---- used by the event pump ----
  void window_to_room(int wx, int wy, double& rx, double& ry) const override {
    window_to_view(wx, wy, view_x_, view_y_, view_w_, view_h_, rx, ry);
  }

  // The screen as drawn so far, copied aside, and put back.
  bool keep_screen_picture() override {
    kept_used_ = tex_.frame();
    return target_ == 0 && kept_.keep(ren_, base_, screen());
  }
  bool restore_screen_picture() override {
    kept_used_ = tex_.frame();
    return target_ == 0 && kept_.restore(ren_, base_);
  }

  bool measure_draws(bool on) override {
    measuring_ = on;
    if (on) box_ = ScreenBox{};
    return true;
  }
  ScreenBox measured() const override { return box_; }

  // Only the software screen keeps the frame it showed (a window's frames alternate).
  bool screen_reopens(Colour clear, const ScreenBox& part, bool from_kept) override {
    if (!base_ || target_ != 0 || !have_last_) return false;
    SDL_SetRenderTarget(ren_, nullptr);
    SDL_Rect r{part.x1, part.y1, part.x2 - part.x1, part.y2 - part.y1}, screen{0, 0, lw_, lh_};
    if (!SDL_IntersectRect(&r, &screen, &part_)) return !from_kept;  // nothing to draw again
    if (from_kept) {
      kept_used_ = tex_.frame();
      if (!kept_.restore_part(ren_, base_, part_)) return false;
    } else {
      SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(ren_, colour_red(clear), colour_green(clear), colour_blue(clear), 255);
      SDL_RenderFillRect(ren_, &part_);
    }
    SDL_RenderSetClipRect(ren_, &part_);
    clipped_ = true;
    last_saved_ = false;
    return true;
  }

  void lose_surfaces() override {
    if (target_ != 0) surface_reset_target();
    kept_.drop();
    for (auto& [id, s] : surfaces_)
      if (s.tex) SDL_DestroyTexture(s.tex);
    surfaces_.clear();
    tex_.drop_textures();
    tex_.drop_veil();
  }

 private:
  // A surface of w by h pixels. Its texture holds only the part of it drawn
  // on (tw by th pixels from (bx, by)), made by the first draw: what lies
  // outside is as last cleared. A list item drawn in a surface of its whole
  // window so costs the pixels of the item.
  struct Surface {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    int bx = 0, by = 0, tw = 0, th = 0;
    // Every pixel fully opaque: cleared opaque or tiled with an opaque picture
    // since its last clear (drawing on an opaque surface keeps it opaque).
    bool opaque = false;
    // Last cleared fully clear (to the colour clear_word), and the part drawn
    // on since (in its pixels): everything outside that part is still as cleared.
    bool clear_known = true;
    Uint32 clear_word = 0;
    SDL_Rect dirty{0, 0, 0, 0};
  };

  // Makes the texture of surface sf (the target) hold its pixels in `r`:
  // a surface as cleared has no content, so its texture moves to r, or is
  // made as large as r needs; one with content grows to take r in too, its
  // pixels kept (to all of the surface when that is most of it). A new
  // texture is filled with the clear `word`. The renderer's draw state is
  // left as it was.
  bool hold(Surface& sf, const SDL_Rect& r, Uint32 word) {
    if (sf.tex && r.x >= sf.bx && r.y >= sf.by && r.x + r.w <= sf.bx + sf.tw && r.y + r.h <= sf.by + sf.th)
      return true;
    const bool blank = sf.clear_known && (sf.dirty.w <= 0 || sf.dirty.h <= 0);
    // The texture moved or made takes in room around what is asked: the next
    // draws of the same item (its label, its badge) mostly land beside the
    // first, and each growth makes, clears and copies a texture again.
    if (blank && sf.tex && r.w <= sf.tw && r.h <= sf.th) {
      sf.bx = std::clamp(r.x - (sf.tw - r.w) / 2, 0, sf.w - sf.tw);
      sf.by = std::clamp(r.y - (sf.th - r.h) / 2, 0, sf.h - sf.th);
      return true;
    }
    const int mx = std::max(8, r.w / 8), my = std::max(8, r.h / 8);
    SDL_Rect u{std::max(0, r.x - mx), std::max(0, r.y - my), 0, 0};
    u.w = std::min(sf.w, r.x + r.w + mx) - u.x;
    u.h = std::min(sf.h, r.y + r.h + my) - u.y;
    if (blank) {
      u.w = std::max(u.w, sf.tw);
      u.h = std::max(u.h, sf.th);
      u.x = std::clamp(u.x, 0, sf.w - u.w);
      u.y = std::clamp(u.y, 0, sf.h - u.h);
    } else if (sf.tex) {
      const SDL_Rect b{sf.bx, sf.by, sf.tw, sf.th}, with_room = u;
      SDL_UnionRect(&b, &with_room, &u);
    }
    if (2L * u.w * u.h > static_cast<long>(sf.w) * sf.h) u = SDL_Rect{0, 0, sf.w, sf.h};
    SDL_Texture* t = SDL_CreateTexture(ren_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, u.w, u.h);
    if (!t) {
      log_line(std::string("canvas: no surface of ") + std::to_string(u.w) + " by " + std::to_string(u.h) + ": " +
               SDL_GetError());
      return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    apply_filter(t);
    Uint8 dr, dg, db, da;
    SDL_BlendMode mode;
    SDL_GetRenderDrawColor(ren_, &dr, &dg, &db, &da);
    SDL_GetRenderDrawBlendMode(ren_, &mode);
    SDL_SetRenderTarget(ren_, t);
    SDL_SetRenderDrawColor(ren_, word & 255, (word >> 8) & 255, (word >> 16) & 255, word >> 24);
    SDL_RenderClear(ren_);
    if (sf.tex) {
      if (!blank) {
        const SDL_Rect to{sf.bx - u.x, sf.by - u.y, sf.tw, sf.th};
        SDL_SetTextureBlendMode(sf.tex, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(sf.tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(sf.tex, 255);
        SDL_RenderCopy(ren_, sf.tex, nullptr, &to);
      }
      SDL_DestroyTexture(sf.tex);
    }
    SDL_SetRenderDrawColor(ren_, dr, dg, db, da);
    SDL_SetRenderDrawBlendMode(ren_, mode);
    sf.tex = t;
    sf.bx = u.x;
    sf.by = u.y;
    sf.tw = u.w;
    sf.th = u.h;
    return true;
  }

  // Where the current target's texture starts in its pixels (a surface's
  // texture may hold only part of it); draws are moved by this last of all.
  SDL_FPoint origin() const {
    if (target_ == 0) return {0, 0};
    auto it = surfaces_.find(target_);
    if (it == surfaces_.end()) return {0, 0};
    return {static_cast<float>(it->second.bx), static_cast<float>(it->second.by)};
  }
  // Translucent fills at least this big are copied from the veil picture.
  static constexpr long kVeilMinPixels = 64 * 64;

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
    const bool upright = std::fmod(angle, 360.0) == 0;
    if (upright) {
      dst = snap_upright(at.x - px, at.y - py, aw, ah);
      if (dst.w <= 0 || dst.h <= 0) return;
    }
    SDL_FPoint centre{static_cast<float>(px), static_cast<float>(py)};
    if (target_ != 0) {
      if (upright) {
        if (!touch(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h)) return;
      } else {
        // Turned about its origin: within the circle the corners sweep.
        const double rad = std::hypot(std::max(px, aw - px), std::max(py, ah - py));
        if (!touch(at.x - rad, at.y - rad, at.x + rad, at.y + rad)) return;
      }
      const SDL_FPoint o = origin();
      dst.x -= o.x;
      dst.y -= o.y;
    }
    int flip = (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0);
    if (measuring_ && target_ == 0) {
      if (upright) {
        // Copied pixel for pixel (unscaled, unflipped, at a whole pixel), a cut keeps the rest as it was.
        const double sw = src ? src->w : w, sh = src ? src->h : h;
        const bool whole = dst.x == std::floor(dst.x) && dst.y == std::floor(dst.y);
        note_box(dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, flip == 0 && whole && dst.w == sw && dst.h == sh);
      } else {
        const double rad = std::hypot(std::max(px, aw - px), std::max(py, ah - py));
        note_box(at.x - rad, at.y - rad, at.x + rad, at.y + rad, false);
      }
      return;
    }
    Uint8 a8 = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    if (base_ && target_ == 0 && upright && flip == 0 && blend == c_white && blend_own(t, src, dst, a8, opaque))
      return;
    SDL_SetTextureColorMod(t, colour_red(blend), colour_green(blend), colour_blue(blend));
    SDL_SetTextureAlphaMod(t, a8);
    // An opaque picture drawn whole and upright covers what is under it.
    SDL_SetTextureBlendMode(t, opaque && a8 == 255 && upright ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(ren_, t, src, &dst, -angle, &centre, static_cast<SDL_RendererFlip>(flip));
  }

  // A picture drawn upright and untinted over the software screen is blended
  // (or, opaque, copied) into its pixels here, to the bit as the renderer
  // would but several times faster (the wide translucent layers, the fading,
  // growing cards and the backdrops of some screens cost most of their frames
  // otherwise). A scaled one is sampled by the renderer's own scaling first;
  // one cut by the edge of the screen or of the part drawn again is left to
  // the renderer, as is one whose pixels can't be read (not a streaming
  // texture). False, drawing nothing, when the renderer draws it.
  bool blend_own(SDL_Texture* t, const SDL_Rect* src, const SDL_FRect& dst, Uint8 a8, bool opaque) {
    int tw = 0, th = 0;
    if (SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0) return false;
    const SDL_Rect from = src ? *src : SDL_Rect{0, 0, tw, th};
    const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
    const bool scaled = to.w != from.w || to.h != from.h;
    const bool copy = opaque && a8 == 255;  // the renderer copies it unblended
    if (copy && scaled) return false;
    SDL_Rect clip{0, 0, lw_, lh_}, inside;
    if (clipped_ && !SDL_IntersectRect(&part_, &clip, &clip)) return false;
    if (scaled && !(SDL_IntersectRect(&to, &clip, &inside) && SDL_RectEquals(&inside, &to))) return false;
    void* pixels = nullptr;
    int pitch = 0;
    SDL_RenderFlush(ren_);  // what was drawn before lands first
    if (SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) return false;
    const uint8_t* first = static_cast<const uint8_t*>(pixels) + static_cast<size_t>(from.y) * pitch +
                           static_cast<size_t>(from.x) * 4;
    bool drawn = true;
    if (copy) {
      copy_picture(base_, clip, to.x, to.y, first, pitch, to.w, to.h);
    } else if (!scaled && a8 == 255) {
      blend_picture(base_, clip, to.x, to.y, first, pitch, to.w, to.h);
    } else if (!scaled) {
      blend_picture_faded(base_, clip, to.x, to.y, first, pitch, to.w, to.h, a8, false);
    } else {
      // Sampled into a picture of the drawn size by the renderer's own scaling
      // (to ARGB8888, which takes the path its scaled blend samples by).
      SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormatFrom(pixels, tw, th, 32, pitch, SDL_PIXELFORMAT_RGBA32);
      // Its pixels are kept from one draw to the next (a growing card is scaled every frame).
      scaled_used_ = tex_.frame();
      if (scaled_px_.size() < static_cast<size_t>(to.w) * to.h) scaled_px_.resize(static_cast<size_t>(to.w) * to.h);
      SDL_Surface* sized =
          SDL_CreateRGBSurfaceWithFormatFrom(scaled_px_.data(), to.w, to.h, 32, to.w * 4, SDL_PIXELFORMAT_ARGB8888);
      drawn = whole && sized;
      if (drawn) {
        SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
        SDL_Rect in = from, out{0, 0, to.w, to.h};
        drawn = SDL_BlitScaled(whole, &in, sized, &out) == 0;
        if (drawn) blend_picture_faded(base_, clip, to.x, to.y, sized->pixels, sized->pitch, to.w, to.h, a8, true);
      }
      SDL_FreeSurface(sized);
      SDL_FreeSurface(whole);
    }
    SDL_UnlockTexture(t);
    return drawn;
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

  // A translucent fill of the screen rectangle `px` (target pixels), copied
  // from the one veil picture, which is refilled when the colour changes.
  void draw_veil(SDL_Rect px, Colour c, double alpha) {
    Uint8 a8 = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    if (a8 == 0) return;
    SDL_Rect screen{0, 0, lw_, lh_}, clip;
    if (!SDL_IntersectRect(&px, &screen, &clip)) return;
    if (clipped_ && target_ == 0 && !SDL_IntersectRect(&clip, &part_, &clip)) return;
    if (base_ && target_ == 0) {
      // Into the software screen's pixels (the renderer's own blend of a whole screen is several times slower).
      SDL_RenderFlush(ren_);
      return blend_rect(base_, clip, c, a8);
    }
    SDL_Texture* veil = tex_.veil(c, a8, lw_, lh_);
    if (!veil) {
      SDL_SetRenderDrawBlendMode(ren_, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(ren_, colour_red(c), colour_green(c), colour_blue(c), a8);
      SDL_RenderFillRect(ren_, &clip);
      return;
    }
    SDL_RenderCopy(ren_, veil, &clip, &clip);
  }

  // Widens the measured box by a draw within screen pixels (x1, y1) to (x2, y2).
  void note_box(double x1, double y1, double x2, double y2, bool exact) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const int l = static_cast<int>(std::floor(x1)) - 1, t = static_cast<int>(std::floor(y1)) - 1;
    const int r = static_cast<int>(std::ceil(x2)) + 1, b = static_cast<int>(std::ceil(y2)) + 1;
    if (box_.x2 <= box_.x1) {
      box_ = {l, t, r, b, exact};
      return;
    }
    box_ = {std::min(box_.x1, l), std::min(box_.y1, t), std::max(box_.x2, r), std::max(box_.y2, b), box_.exact && exact};
  }

  static Uint8 alpha_byte(double alpha) { return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)); }

  // Text in colour c: its picture is rasterized in that colour and opacity
  // (the glyphs are white, so tinting them is what colour modulation would do).
  void draw_text_block(double x, double y, const std::string& s, double xs, double ys, double wrap, double sep,
                       double angle, Colour c, double alpha) {
    if (s.empty()) return;
    Uint8 a8 = alpha_byte(alpha);
    if (a8 == 0) return;
    std::string key = SdlTextures::text_key(font_, s, wrap, sep, halign_);
    key += '\x1f' + std::to_string(c) + '\x1f' + std::to_string(a8);
    SdlTextures::TextTex* found = tex_.find_text(key);
    if (!found) {
      TextLayout lay = fonts().layout(font_, s, wrap, sep);
      SDL_Surface* surf = fonts().render(font_, lay, halign_);
      if (surf) tint_glyphs(surf, c, a8);
      found = &tex_.keep_text(key, surf, lay, 0);
    }
    SdlTextures::TextTex& tt = *found;
    tt.used = tex_.frame();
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
    std::string key = SdlTextures::text_key(font_, s, wrap, sep, halign_);
    key += "\x1fo" + std::to_string(width) + ',' + std::to_string(dirs) + ',' + std::to_string(outline) + ',' +
           std::to_string(colour_) + ',' + std::to_string(a8) + ',' + std::to_string(kx) + ',' + std::to_string(ky) +
           ',' + std::to_string(qx) + ',' + std::to_string(qy);
    SdlTextures::TextTex* found = tex_.find_text(key);
    if (!found) {
      SDL_Surface* glyphs = fonts().render(font_, lay, halign_);
      SDL_Surface* out = nullptr;
      int margin = 0;
      if (glyphs)
        out = outline_glyphs(glyphs, width, dirs, scale_x(), scale_y(), outline, colour_, a8, kx, ky, qx, qy, &margin);
      if (glyphs) SDL_FreeSurface(glyphs);
      found = &tex_.keep_text(key, out, lay, margin);
    }
    SdlTextures::TextTex& tt = *found;
    tt.used = tex_.frame();
    if (!tt.tex) return;
    draw_texture(tt.tex, tt.w, tt.h, ax + tt.margin, ay + tt.margin, x, y, xs, ys, 0, c_white, 1, nullptr, false);
  }

  // Reads a region of a surface (0: the last complete frame) as RGBA; w or h
  // of 0 or less takes the whole. The region is clipped to the source.
  bool read_region(SurfaceId s, int x, int y, int w, int h, Pixels& out) {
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
    int x1, y1;
    Pixels px;
    if (!region_pixels(sw, sh, x, y, w, h, x1, y1, px)) return false;
    if (s == 0 && base_) {
      // The software screen (or the last frame kept aside) is read as it is.
      SDL_RenderFlush(ren_);
      read_screen_rows(last_saved_ ? last_copy_ : base_, x1, y1, px);
      out = std::move(px);
      return true;
    }
    if (s != 0) return read_surface(surfaces_.at(s), x1, y1, px, out);
    if (!read_texture(ren_, src, x1, y1, true, px)) return false;
    out = std::move(px);
    return true;
  }

  // Reads surface pixels from (x1, y1), px.width by px.height: what its
  // texture holds, and its clear colour around that.
  bool read_surface(const Surface& sf, int x1, int y1, Pixels& px, Pixels& out) {
    const Uint32 word = sf.clear_word;
    for (size_t i = 0; i < px.rgba.size(); i += 4) std::memcpy(&px.rgba[i], &word, 4);
    const SDL_Rect want{x1, y1, px.width, px.height}, held{sf.bx, sf.by, sf.tw, sf.th};
    SDL_Rect both;
    if (sf.tex && SDL_IntersectRect(&want, &held, &both)) {
      Pixels part;
      part.width = both.w;
      part.height = both.h;
      part.rgba.resize(static_cast<size_t>(both.w) * both.h * 4);
      if (!read_texture(ren_, sf.tex, both.x - sf.bx, both.y - sf.by, false, part)) return false;
      for (int row = 0; row < both.h; ++row)
        std::memcpy(&px.rgba[(static_cast<size_t>(both.y - y1 + row) * px.width + (both.x - x1)) * 4],
                    &part.rgba[static_cast<size_t>(row) * both.w * 4], static_cast<size_t>(both.w) * 4);
    }
    out = std::move(px);
    return true;
  }

  SDL_Renderer* ren_ = nullptr;
  SDL_Surface* base_ = nullptr;       // the software screen (offscreen canvases)
  SDL_Surface* last_copy_ = nullptr;  // the last frame, kept while the screen draws the next early
  KeptScreen kept_;                   // the screen's picture kept aside in a frame
  bool last_saved_ = false;           // last_copy_ holds the last frame
  uint64_t kept_used_ = 0, last_copy_used_ = 0;  // the frames that last used kept_ and last_copy_
  bool measuring_ = false;            // screen draws are measured, not drawn
  ScreenBox box_;                     // what the draws measured so far cover
  std::vector<std::pair<std::string, int>> painted_together_;  // this frame's, until it closes
  // A scaled picture before it is blended (blend_own), freed when unused.
  std::vector<uint32_t, PictureAllocator<uint32_t>> scaled_px_;
  uint64_t scaled_used_ = 0;
  bool clipped_ = false;              // the screen draws again only within part_
  SDL_Rect part_{0, 0, 0, 0};
  SDL_Texture* frame_[2] = {nullptr, nullptr};
  int cur_ = 0, last_ = 0;
  bool have_last_ = false;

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

  SdlTextures tex_;
  // When this frame began.
  std::chrono::steady_clock::time_point frame_start_ = std::chrono::steady_clock::now();
};

}  // namespace

std::unique_ptr<Canvas> make_sdl_canvas(const SdlCanvasConfig& config, std::string* error) {
  auto c = std::make_unique<SdlCanvas>();
  if (!c->open(config, error)) return nullptr;
  return make_surface_memo(make_recording_canvas(std::move(c), config.width, config.height, config.lazy_screen,
                                                   config.reuse_screen));
}

SdlWindow* sdl_window(Canvas& canvas) { return find_canvas<SdlCanvas>(canvas); }


}  // namespace eng
