#pragma once
// The drawing interface the game draws through. Two backends: SDL2's renderer
// (a window, or an offscreen software target for headless runs and
// screenshots) and a null canvas that rasterizes nothing but still measures
// text and records the texts drawn in a frame.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// A colour as one number: red in the lowest byte, then green, then blue.
using Colour = uint32_t;
inline constexpr Colour make_colour(int r, int g, int b) {
  return static_cast<Colour>((r & 255) | ((g & 255) << 8) | ((b & 255) << 16));
}
inline constexpr int colour_red(Colour c) { return static_cast<int>(c & 255); }
inline constexpr int colour_green(Colour c) { return static_cast<int>((c >> 8) & 255); }
inline constexpr int colour_blue(Colour c) { return static_cast<int>((c >> 16) & 255); }
inline constexpr Colour c_white = make_colour(255, 255, 255);
inline constexpr Colour c_black = make_colour(0, 0, 0);

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// How a sprite is placed when drawn.
struct SpriteDraw {
  double x = 0, y = 0;
  double xscale = 1, yscale = 1;  // negative mirrors
  double angle = 0;               // degrees, counter-clockwise
  Colour blend = c_white;
  double alpha = 1;
};

// A text measurement in room units.
struct TextSize {
  double w = 0, h = 0;
};

// A surface: an offscreen image the game draws into. Ids are opaque; 0 is none.
using SurfaceId = int;

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Frame control, called by the world's loop.
  virtual void begin_frame(Colour clear) = 0;
  virtual void end_frame() = 0;
  // Which layer is drawn now: the room (with the view offset) or the interface.
  virtual void set_gui(bool gui) = 0;
  // Interface layer size in units (the GUI scaling): a w by h interface stretched over the screen.
  virtual void set_gui_size(double w, double h) = 0;
  // The room area the view shows; the room layer is drawn through it.
  virtual void set_view(double x, double y, double w, double h) = 0;

  // Sprites by name and frame (a name that names nothing draws nothing).
  virtual void sprite(const std::string& name, double frame, const SpriteDraw& d) = 0;
  // The common placement: at (x, y), scaled alike both ways, unturned; an
  // empty name draws nothing.
  void sprite_scaled(const std::string& name, double frame, double x, double y, double scale = 1,
                     Colour blend = c_white, double alpha = 1) {
    if (name.empty()) return;
    SpriteDraw d;
    d.x = x;
    d.y = y;
    d.xscale = d.yscale = scale;
    d.blend = blend;
    d.alpha = alpha;
    sprite(name, frame, d);
  }
  // A sprite frame stretched into the rectangle (x, y, w, h).
  virtual void sprite_stretched(const std::string& name, double frame, double x, double y, double w, double h,
                                Colour blend = c_white, double alpha = 1) = 0;
  // A sprite frame tiled over the whole current layer, offset by (x, y).
  virtual void sprite_tiled(const std::string& name, double frame, double x, double y, Colour blend = c_white,
                            double alpha = 1) = 0;
  // Part of a sprite frame (left, top, w, h in the sprite's pixels) drawn at (x, y) scaled.
  virtual void sprite_part(const std::string& name, double frame, double left, double top, double w, double h,
                           double x, double y, double xscale = 1, double yscale = 1, Colour blend = c_white,
                           double alpha = 1) = 0;

  // Shapes. Rectangles span (x1, y1) to (x2, y2).
  virtual void rect(double x1, double y1, double x2, double y2, Colour c, double alpha, bool outline = false) = 0;
  virtual void circle(double x, double y, double r, Colour c, double alpha, bool outline = false) = 0;
  virtual void line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha) = 0;

  // Text state: current font by name, alignment and colour.
  virtual void set_font(const std::string& font) = 0;
  virtual const std::string& font() const = 0;
  virtual void set_align(HAlign h, VAlign v) = 0;
  virtual void set_colour(Colour c, double alpha = 1) = 0;
  // Draws text at (x, y) in the current font; `wrap` > 0 wraps lines at that width;
  // `sep` > 0 sets the line spacing. Scale stretches the result.
  virtual void text(double x, double y, const std::string& s, double xscale = 1, double yscale = 1, double wrap = -1,
                    double sep = -1, double angle = 0) = 0;
  // Text with an outline `width` wide in `outline` colour. `quality` is the number
  // of directions the outline is stamped in (8 gives an even ring).
  virtual void text_outline(double x, double y, const std::string& s, double width, Colour outline, int quality,
                            double xscale = 1, double yscale = 1, double wrap = -1, double sep = -1) = 0;
  // Size of a text in the current font (wrapped when `wrap` > 0).
  virtual TextSize measure(const std::string& s, double wrap = -1, double sep = -1) = 0;

  // Surfaces.
  virtual SurfaceId surface_create(int w, int h) = 0;
  virtual bool surface_exists(SurfaceId s) const = 0;
  virtual void surface_free(SurfaceId s) = 0;
  // Directs drawing into the surface (true on success); reset returns to the screen.
  virtual bool surface_set_target(SurfaceId s) = 0;
  virtual void surface_reset_target() = 0;
  virtual void surface_clear(Colour c, double alpha) = 0;
  virtual void surface_draw(SurfaceId s, double x, double y, double xscale = 1, double yscale = 1,
                            Colour blend = c_white, double alpha = 1) = 0;
  virtual void surface_draw_part(SurfaceId s, double left, double top, double w, double h, double x, double y,
                                 double xscale = 1, double yscale = 1, Colour blend = c_white, double alpha = 1) = 0;
  virtual int surface_width(SurfaceId s) const = 0;
  virtual int surface_height(SurfaceId s) const = 0;
  // Copies a region of a surface (0: the screen's last frame) into a new sprite
  // named `name`, with its origin at (xorig, yorig). False when nothing could be copied.
  virtual bool capture_sprite(SurfaceId s, int x, int y, int w, int h, const std::string& name, int xorig = 0,
                              int yorig = 0) = 0;
  // Saves a region of a surface (0: the screen's last frame) as a PNG file at `path`.
  virtual bool save_png(SurfaceId s, int x, int y, int w, int h, const std::string& path) = 0;
  // Saves what a window shows of the last frame, read back from the window's
  // own buffer, as a PNG file. False without a window.
  virtual bool save_window_png(const std::string& path) {
    (void)path;
    return false;
  }

  // Window and display control.
  virtual void set_window_size(int w, int h) = 0;
  virtual void set_fullscreen(bool on) = 0;
  virtual bool fullscreen() const = 0;
  // The window's size in screen pixels (the canvas size where there is no window).
  virtual int window_width() const { return 0; }
  virtual int window_height() const { return 0; }
  virtual int display_width() const = 0;
  virtual int display_height() const = 0;
  // Releases texture pages; they reload when next drawn.
  virtual void flush_textures() = 0;
  // Bytes the cached sprite and text textures take now, and the most they took.
  virtual size_t texture_bytes() const { return 0; }
  virtual size_t texture_peak_bytes() const { return 0; }
  // The most bytes of sprite textures kept; the least recently drawn go first.
  virtual void set_texture_limit(size_t bytes) { (void)bytes; }
  // What the sprite texture cache did: the bytes of the sprite textures drawn
  // since mark_textures() (a screen's working set), the frames it dropped to
  // stay under its limit, and how many of those a frame painted again itself.
  struct TextureStats {
    size_t drawn_bytes = 0;
    size_t evicted = 0;
    size_t repainted = 0;
  };
  virtual TextureStats texture_stats() const { return {}; }
  virtual void mark_textures() {}
  // Paints these sprites' frames ahead (on a worker), so the screen that
  // needs them next does not paint them in its first frame. A canvas that
  // rasterizes nothing, or only on demand, does nothing.
  virtual void paint_ahead(const std::vector<std::string>& names) { (void)names; }
  // The same for the pictures of screens a standing screen offers (its
  // buttons open them at once): painted after every picture asked before,
  // as the screen about to open comes first.
  virtual void paint_offered(const std::vector<std::string>& names) { (void)names; }
  // Names the colours the next screen first draws these sprites in (their
  // first frame), so the pictures painted ahead for it make those copies too.
  virtual void paint_tinted(const std::vector<std::pair<std::string, Colour>>& tints) { (void)tints; }

  // Whether drawing this sprite frame now would paint its picture in the
  // frame (it shows on the screen and is neither a texture nor painted
  // ahead); `d` is null for a draw placed otherwise (stretched, tiled, a
  // part). The recording canvas notes such draws of a frame and has them
  // painted together (paint_together) before it draws the frame.
  virtual bool would_paint(const std::string& name, double frame, const SpriteDraw* d) {
    (void)name;
    (void)frame;
    (void)d;
    return false;
  }
  // Paints these sprite frames at once, side by side, where drawing them one
  // by one would paint each in turn.
  virtual void paint_together(const std::vector<std::pair<std::string, double>>& frames) { (void)frames; }

  // Drawing a frame recorded above this canvas (the recording canvas) splits
  // the frame in two: its time, which every frame has whether it is drawn or
  // not (frame_opens, frame_closes), and its screen layer, drawn in one go
  // between screen_opens and screen_shows, at the frame's end or when a
  // capture needs it. `keep_last`: a capture may still read the last frame
  // while this one draws (the screen goes live before the frame ends).
  // A plain canvas draws the screen layer as a frame of its own.
  virtual void frame_opens() {}
  virtual void frame_closes() {}
  virtual void screen_opens(Colour clear, bool keep_last) {
    (void)keep_last;
    begin_frame(clear);
  }
  virtual void screen_shows() { end_frame(); }
  // Whether this sprite frame is known to be fully opaque without painting it
  // (its texture is already made), so drawing it whole hides what is under it.
  virtual bool known_opaque(const std::string& name, double frame) {
    (void)name;
    (void)frame;
    return false;
  }
  // The renderer lost its render targets (a device reset): every surface is
  // dropped, so surface_exists reads false and the game re-creates it.
  virtual void lose_surfaces() {}
  // The screen layer's picture as drawn so far kept aside (true when kept),
  // and put back over the screen in place of drawing it again (true when put
  // back): a frame that starts with the same draws as the one kept starts from
  // its picture. A canvas that rasterizes nothing keeps none.
  virtual bool keep_screen_picture() { return false; }
  virtual bool restore_screen_picture() { return false; }
  // Where a screen draw would land, without drawing it: while measuring, the
  // screen's draws only widen `where` (screen pixels, with a pixel to spare)
  // and clear `exact` when cutting the draw at a rectangle's edge could change
  // a pixel inside it (a scaled or turned picture, a shape). False when this
  // canvas cannot measure.
  struct ScreenBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // empty when x2 <= x1
    bool exact = true;
  };
  virtual bool measure_draws(bool on) {
    (void)on;
    return false;
  }
  virtual ScreenBox measured() const { return {}; }
  // Opens the screen layer over the last frame shown, still whole on the
  // screen, to draw it again only within `part` (screen pixels), which starts
  // cleared to `clear` or, with `from_kept`, as the kept picture has it;
  // screen_shows ends it. False when the screen does not hold the last frame
  // (or no picture is kept).
  virtual bool screen_reopens(Colour clear, const ScreenBox& part, bool from_kept) {
    (void)clear;
    (void)part;
    (void)from_kept;
    return false;
  }

  // Texts drawn since the last begin_frame (every canvas records them).
  const std::vector<std::string>& texts_drawn() const { return texts_; }
  // Texts of the last completed frame.
  const std::vector<std::string>& last_frame_texts() const { return last_texts_; }

 protected:
  void record_text(const std::string& s) { texts_.push_back(s); }
  // Called as a frame begins: the texts of the new frame start empty.
  void start_texts() { texts_.clear(); }
  // Called as a frame ends: its texts become the last frame's.
  void finish_texts() { last_texts_ = texts_; }

 private:
  std::vector<std::string> texts_;
  std::vector<std::string> last_texts_;
};

// A canvas that draws nothing. Text is measured from the font files when
// they load, otherwise from a fixed per-glyph estimate.
std::unique_ptr<Canvas> make_null_canvas();

}  // namespace eng
