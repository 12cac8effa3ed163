/*
 * Holds a canvas and passes the drawing interface's calls to it with their arguments and results
 * unchanged, so canvases can be stacked and a derived one overrides just the calls it alters. The
 * state here is the owned canvas plus the text lists inherited from Canvas, which begin_frame
 * clears, the text calls fill and end_frame copies. Fonts, surfaces, views and textures stay with
 * the wrapped canvas. find_canvas walks such a stack from the outside in to reach a canvas of a
 * given type.
 */
#pragma once
// A canvas that draws through another one: every call goes on to the canvas
// it wraps unless the decorator changes it. It records the frame's texts as
// its own (texts_drawn reads the canvas the world holds, the outermost one).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas.h"

namespace eng {

// A derived canvas that overrides begin_frame, end_frame, text or text_outline must call the
// version here, or do the recording itself, or its text lists go stale.
class CanvasDecorator : public Canvas {
 public:
  // Takes ownership. The pointer must not be null, since the forwards dereference it without a
  // check.
  explicit CanvasDecorator(std::unique_ptr<Canvas> inner) : inner_(std::move(inner)) {}

  Canvas& inner() { return *inner_; }
  // Gives a const view on purpose of type: a const unique_ptr by itself would still hand out a
  // mutable canvas.
  const Canvas& inner() const { return *inner_; }

  void begin_frame(Colour clear) override {
    start_texts();
    inner_->begin_frame(clear);
  }
  // The list is copied, not moved: after a frame that drew "A" and "B", both texts_drawn and
  // last_frame_texts hold them, and the next begin_frame empties just the first.
  void end_frame() override {
    finish_texts();
    inner_->end_frame();
  }
  void frame_opens() override { inner_->frame_opens(); }
  void frame_closes() override { inner_->frame_closes(); }
  // Forwarded rather than inherited: Canvas's default would call begin_frame on this object,
  // clearing its texts and bypassing the wrapped canvas's own way of opening the screen layer.
  void screen_opens(Colour clear, bool keep_last) override { inner_->screen_opens(clear, keep_last); }
  void screen_shows() override { inner_->screen_shows(); }
  bool known_opaque(const std::string& name, double frame) override { return inner_->known_opaque(name, frame); }
  void lose_surfaces() override { inner_->lose_surfaces(); }
  bool keep_screen_picture() override { return inner_->keep_screen_picture(); }
  bool restore_screen_picture() override { return inner_->restore_screen_picture(); }
  bool measure_draws(bool on) override { return inner_->measure_draws(on); }
  ScreenBox measured() const override { return inner_->measured(); }
  bool screen_reopens(Colour clear, const ScreenBox& part, bool from_kept) override {
    return inner_->screen_reopens(clear, part, from_kept);
  }

  void set_gui(bool gui) override { inner_->set_gui(gui); }
  void set_gui_size(double w, double h) override { inner_->set_gui_size(w, h); }
  void set_view(double x, double y, double w, double h) override { inner_->set_view(x, y, w, h); }

  // sprite_scaled is not virtual and ends in this call, so a derived canvas that overrides sprite
  // sees those draws too.
  void sprite(const std::string& name, double frame, const SpriteDraw& d) override { inner_->sprite(name, frame, d); }
  // The default arguments live in Canvas alone. Calls through a Canvas reference get them; calls
  // through a CanvasDecorator must spell out blend and alpha.
  void sprite_stretched(const std::string& name, double frame, double x, double y, double w, double h, Colour blend,
                        double alpha) override {
    inner_->sprite_stretched(name, frame, x, y, w, h, blend, alpha);
  }
  void sprite_tiled(const std::string& name, double frame, double x, double y, Colour blend, double alpha) override {
    inner_->sprite_tiled(name, frame, x, y, blend, alpha);
  }
  void sprite_part(const std::string& name, double frame, double left, double top, double w, double h, double x,
                   double y, double xscale, double yscale, Colour blend, double alpha) override {
    inner_->sprite_part(name, frame, left, top, w, h, x, y, xscale, yscale, blend, alpha);
  }

  void rect(double x1, double y1, double x2, double y2, Colour c, double alpha, bool outline) override {
    inner_->rect(x1, y1, x2, y2, c, alpha, outline);
  }
  void circle(double x, double y, double r, Colour c, double alpha, bool outline) override {
    inner_->circle(x, y, r, c, alpha, outline);
  }
  void line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha) override {
    inner_->line(x1, y1, x2, y2, width, c, alpha);
  }

  void set_font(const std::string& font) override { inner_->set_font(font); }
  const std::string& font() const override { return inner_->font(); }
  void set_align(HAlign h, VAlign v) override { inner_->set_align(h, v); }
  void set_colour(Colour c, double alpha) override { inner_->set_colour(c, alpha); }
  void text(double x, double y, const std::string& s, double xscale, double yscale, double wrap, double sep,
            double angle) override {
    // Texts are recorded here as well because texts_drawn is not virtual and reads this object's
    // own list. The string is kept as passed, before any wrapping.
    record_text(s);
    inner_->text(x, y, s, xscale, yscale, wrap, sep, angle);
  }
  void text_outline(double x, double y, const std::string& s, double width, Colour outline, int quality,
                    double xscale, double yscale, double wrap, double sep) override {
    // One entry per call, whatever the outline's quality.
    record_text(s);
    inner_->text_outline(x, y, s, width, outline, quality, xscale, yscale, wrap, sep);
  }
  TextSize measure(const std::string& s, double wrap, double sep) override { return inner_->measure(s, wrap, sep); }

  // Surface ids come from the wrapped canvas and are not translated, so an id means the same
  // surface on this canvas and on inner().
  SurfaceId surface_create(int w, int h) override { return inner_->surface_create(w, h); }
  bool surface_exists(SurfaceId s) const override { return inner_->surface_exists(s); }
  void surface_free(SurfaceId s) override { inner_->surface_free(s); }
  bool surface_set_target(SurfaceId s) override { return inner_->surface_set_target(s); }
  void surface_reset_target() override { inner_->surface_reset_target(); }
  void surface_clear(Colour c, double alpha) override { inner_->surface_clear(c, alpha); }
  void surface_draw(SurfaceId s, double x, double y, double xscale, double yscale, Colour blend,
                    double alpha) override {
    inner_->surface_draw(s, x, y, xscale, yscale, blend, alpha);
  }
  void surface_draw_part(SurfaceId s, double left, double top, double w, double h, double x, double y, double xscale,
                         double yscale, Colour blend, double alpha) override {
    inner_->surface_draw_part(s, left, top, w, h, x, y, xscale, yscale, blend, alpha);
  }
  int surface_width(SurfaceId s) const override { return inner_->surface_width(s); }
  int surface_height(SurfaceId s) const override { return inner_->surface_height(s); }
  bool capture_sprite(SurfaceId s, int x, int y, int w, int h, const std::string& name, int xorig,
                      int yorig) override {
    return inner_->capture_sprite(s, x, y, w, h, name, xorig, yorig);
  }
  bool save_png(SurfaceId s, int x, int y, int w, int h, const std::string& path) override {
    return inner_->save_png(s, x, y, w, h, path);
  }
  bool save_window_png(const std::string& path) override { return inner_->save_window_png(path); }

  void set_window_size(int w, int h) override { inner_->set_window_size(w, h); }
  void set_fullscreen(bool on) override { inner_->set_fullscreen(on); }
  bool fullscreen() const override { return inner_->fullscreen(); }
  // Canvas has a default that returns 0, so dropping this forward would still compile but hide the
  // real window size.
  int window_width() const override { return inner_->window_width(); }
  int window_height() const override { return inner_->window_height(); }
  int display_width() const override { return inner_->display_width(); }
  int display_height() const override { return inner_->display_height(); }
  void flush_textures() override { inner_->flush_textures(); }
  size_t texture_bytes() const override { return inner_->texture_bytes(); }
  size_t texture_peak_bytes() const override { return inner_->texture_peak_bytes(); }
  void set_texture_limit(size_t bytes) override { inner_->set_texture_limit(bytes); }
  TextureStats texture_stats() const override { return inner_->texture_stats(); }
  void mark_textures() override { inner_->mark_textures(); }
  void paint_ahead(const std::vector<std::string>& names) override { inner_->paint_ahead(names); }
  void paint_offered(const std::vector<std::string>& names) override { inner_->paint_offered(names); }
  void paint_tinted(const std::vector<std::pair<std::string, Colour>>& tints) override { inner_->paint_tinted(tints); }

 protected:
  // Destroyed after a derived class's destructor body has run, so that body may still use it.
  // References from inner() end with this object.
  std::unique_ptr<Canvas> inner_;
};

// The canvas of type T at or under `c` (through any decorators), or null.
template <class T>
T* find_canvas(Canvas& c) {
  // The type test comes before unwrapping, so the outermost match wins. With decorator A around B
  // around a plain canvas N, p goes A, B, N; N is no decorator, so p becomes null and the search
  // ends. The result is still owned by the stack and must not be deleted.
  for (Canvas* p = &c; p;) {
    if (auto* t = dynamic_cast<T*>(p)) return t;
    auto* d = dynamic_cast<CanvasDecorator*>(p);
    p = d ? &d->inner() : nullptr;
  }
  return nullptr;
}

}  // namespace eng
