// The null canvas: draws nothing, keeps the text state, measures text and
// records every text drawn in the frame.
#include <map>

#include "engine/canvas.h"
#include "engine/fonts.h"

namespace eng {

namespace {

// Answers every canvas call without a pixel behind it: a surface is an id with a size in a map,
// and the window is two numbers and a flag. Code that creates, queries and frees surfaces or
// resizes the window therefore reads back consistent state. Texts given between begin_frame and
// end_frame go to the base class's record, and text is measured in the font last set.
class NullCanvas : public Canvas {
 public:
  void begin_frame(Colour) override { start_texts(); }
  void end_frame() override { finish_texts(); }
  void set_gui(bool) override {}
  void set_gui_size(double, double) override {}
  void set_view(double, double, double, double) override {}
  void sprite(const std::string&, double, const SpriteDraw&) override {}
  void sprite_stretched(const std::string&, double, double, double, double, double, Colour, double) override {}
  void sprite_tiled(const std::string&, double, double, double, Colour, double) override {}
  void sprite_part(const std::string&, double, double, double, double, double, double, double, double, double, Colour,
                   double) override {}
  void rect(double, double, double, double, Colour, double, bool) override {}
  void circle(double, double, double, Colour, double, bool) override {}
  void line(double, double, double, double, double, Colour, double) override {}
  void set_font(const std::string& f) override { font_ = f; }
  const std::string& font() const override { return font_; }
  void set_align(HAlign, VAlign) override {}
  void set_colour(Colour, double) override {}
  // Only the words are recorded; position, scale, wrap and angle are dropped.
  void text(double, double, const std::string& s, double, double, double, double, double) override { record_text(s); }
  void text_outline(double, double, const std::string& s, double, Colour, int, double, double, double,
                    double) override {
    record_text(s);
  }
  TextSize measure(const std::string& s, double wrap, double sep) override {
    // The result depends on call order: set_font must come before the measure it is meant for.
    return fonts().measure(font_, s, wrap, sep);
  }
  SurfaceId surface_create(int w, int h) override {
    // One side of zero or less refuses the whole surface, and 0 is the id that says so.
    if (w <= 0 || h <= 0) return 0;
    // Ids only count up, so a freed one is not handed out again: create gives 1, then 2, and after
    // freeing 1 the next is 3.
    SurfaceId id = next_++;
    surfaces_[id] = {w, h};
    return id;
  }
  bool surface_exists(SurfaceId s) const override { return surfaces_.count(s) != 0; }
  void surface_free(SurfaceId s) override { surfaces_.erase(s); }
  // No target is remembered; the answer only tells whether the surface exists.
  bool surface_set_target(SurfaceId s) override { return surface_exists(s); }
  void surface_reset_target() override {}
  void surface_clear(Colour, double) override {}
  void surface_draw(SurfaceId, double, double, double, double, Colour, double) override {}
  void surface_draw_part(SurfaceId, double, double, double, double, double, double, double, double, Colour,
                         double) override {}
  int surface_width(SurfaceId s) const override {
    auto it = surfaces_.find(s);
    // A width of 0 can only mean an unknown or freed id, as surface_create stores no size below 1.
    return it == surfaces_.end() ? 0 : it->second.first;
  }
  int surface_height(SurfaceId s) const override {
    auto it = surfaces_.find(s);
    return it == surfaces_.end() ? 0 : it->second.second;
  }
  bool capture_sprite(SurfaceId, int, int, int, int, const std::string&, int, int) override { return false; }
  bool save_png(SurfaceId, int, int, int, int, const std::string&) override { return false; }
  // Without a window the size is only remembered, so the game's window rules can be checked.
  void set_window_size(int w, int h) override {
    // A size asked for in fullscreen is dropped, not kept for later: 800 by 600 set then still
    // leaves 1920 by 1080 after fullscreen ends.
    if (w > 0 && h > 0 && !fullscreen_) {
      win_w_ = w;
      win_h_ = h;
    }
  }
  int window_width() const override { return win_w_; }
  int window_height() const override { return win_h_; }
  void set_fullscreen(bool on) override { fullscreen_ = on; }
  bool fullscreen() const override { return fullscreen_; }
  int display_width() const override { return 1920; }
  int display_height() const override { return 1080; }
  void flush_textures() override {}

 private:
  std::string font_;
  std::map<SurfaceId, std::pair<int, int>> surfaces_;
  // Starts at 1 because 0 means no surface.
  SurfaceId next_ = 1;
  bool fullscreen_ = false;
  int win_w_ = 1920, win_h_ = 1080;
};

}  // namespace

std::unique_ptr<Canvas> make_null_canvas() { return std::make_unique<NullCanvas>(); }

}  // namespace eng
