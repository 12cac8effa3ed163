// Surfaces drawn the same again. A surface remembers the draws made on it
// since its last clear, each by a key of everything that shapes it. When it is
// cleared and the same draws come again (a band tiled every frame, a list
// item with its words), nothing is drawn: its pixels are already what they
// would make. The first draw that differs, or the target changing before the
// sequence is complete, draws for real what matched so far. Draws on the
// screen pass straight through.
#include "engine/canvas_memo.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/canvas_decorator.h"
#include "engine/sprites.h"

namespace eng {

namespace {

class SurfaceMemoCanvas : public CanvasDecorator {
 public:
  using CanvasDecorator::CanvasDecorator;

  void begin_frame(Colour clear) override {
    end_match();
    target_ = 0;
    CanvasDecorator::begin_frame(clear);
  }
  void end_frame() override {
    end_match();
    target_ = 0;
    CanvasDecorator::end_frame();
  }
  void frame_opens() override {
    end_match();
    CanvasDecorator::frame_opens();
  }
  void frame_closes() override {
    end_match();
    CanvasDecorator::frame_closes();
  }
  void screen_opens(Colour clear, bool keep_last) override {
    end_match();
    CanvasDecorator::screen_opens(clear, keep_last);
  }

  void sprite(const std::string& name, double frame, const SpriteDraw& d) override {
    if (memo_skips([&] { return op_key('s', name, frame, {d.x, d.y, d.xscale, d.yscale, d.angle, d.alpha}, d.blend); },
                   [=, this] { inner_->sprite(name, frame, d); }))
      return;
    inner_->sprite(name, frame, d);
  }
  void sprite_stretched(const std::string& name, double frame, double x, double y, double w, double h, Colour blend,
                        double alpha) override {
    if (memo_skips([&] { return op_key('w', name, frame, {x, y, w, h, alpha}, blend); },
                   [=, this] { inner_->sprite_stretched(name, frame, x, y, w, h, blend, alpha); }))
      return;
    inner_->sprite_stretched(name, frame, x, y, w, h, blend, alpha);
  }
  void sprite_tiled(const std::string& name, double frame, double x, double y, Colour blend, double alpha) override {
    if (memo_skips([&] { return op_key('t', name, frame, {x, y, alpha}, blend); },
                   [=, this] { inner_->sprite_tiled(name, frame, x, y, blend, alpha); }))
      return;
    inner_->sprite_tiled(name, frame, x, y, blend, alpha);
  }
  void sprite_part(const std::string& name, double frame, double left, double top, double w, double h, double x,
                   double y, double xscale, double yscale, Colour blend, double alpha) override {
    if (memo_skips([&] { return op_key('p', name, frame, {left, top, w, h, x, y, xscale, yscale, alpha}, blend); },
                   [=, this] { inner_->sprite_part(name, frame, left, top, w, h, x, y, xscale, yscale, blend, alpha); }))
      return;
    inner_->sprite_part(name, frame, left, top, w, h, x, y, xscale, yscale, blend, alpha);
  }
  void rect(double x1, double y1, double x2, double y2, Colour c, double alpha, bool outline) override {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (memo_skips([&] { return op_key('r', std::string(), 0, {x1, y1, x2, y2, alpha, outline ? 1.0 : 0.0}, c); },
                   [=, this] { inner_->rect(x1, y1, x2, y2, c, alpha, outline); }))
      return;
    inner_->rect(x1, y1, x2, y2, c, alpha, outline);
  }
  void circle(double x, double y, double r, Colour c, double alpha, bool outline) override {
    memo_break();
    inner_->circle(x, y, r, c, alpha, outline);
  }
  void line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha) override {
    memo_break();
    inner_->line(x1, y1, x2, y2, width, c, alpha);
  }
  // Texts are known by their words and the font, colour and alignment they
  // are drawn in; one drawn later, for real, is drawn in those again.
  void text(double x, double y, const std::string& s, double xscale, double yscale, double wrap, double sep,
            double angle) override {
    record_text(s);
    if (memo_skips([&] { return text_key('x', s, {x, y, xscale, yscale, wrap, sep, angle}, 0); },
                   [=, this, st = style_] {
                     in_style(st, [&] { inner_->text(x, y, s, xscale, yscale, wrap, sep, angle); });
                   }))
      return;
    inner_->text(x, y, s, xscale, yscale, wrap, sep, angle);
  }
  void text_outline(double x, double y, const std::string& s, double width, Colour outline, int quality,
                    double xscale, double yscale, double wrap, double sep) override {
    record_text(s);
    if (memo_skips(
            [&] {
              return text_key('X', s, {x, y, width, static_cast<double>(quality), xscale, yscale, wrap, sep}, outline);
            },
            [=, this, st = style_] {
              in_style(st, [&] { inner_->text_outline(x, y, s, width, outline, quality, xscale, yscale, wrap, sep); });
            }))
      return;
    inner_->text_outline(x, y, s, width, outline, quality, xscale, yscale, wrap, sep);
  }
  void set_font(const std::string& f) override {
    style_.font = f;
    inner_->set_font(f);
  }
  void set_align(HAlign h, VAlign v) override {
    style_.halign = h;
    style_.valign = v;
    inner_->set_align(h, v);
  }
  void set_colour(Colour c, double alpha) override {
    style_.colour = c;
    style_.alpha = alpha;
    inner_->set_colour(c, alpha);
  }
  void surface_draw(SurfaceId s, double x, double y, double xscale, double yscale, Colour blend,
                    double alpha) override {
    memo_break();
    inner_->surface_draw(s, x, y, xscale, yscale, blend, alpha);
  }
  void surface_draw_part(SurfaceId s, double left, double top, double w, double h, double x, double y, double xscale,
                         double yscale, Colour blend, double alpha) override {
    memo_break();
    inner_->surface_draw_part(s, left, top, w, h, x, y, xscale, yscale, blend, alpha);
  }

  void surface_clear(Colour c, double alpha) override {
    if (memo_clear(c, alpha)) return;
    inner_->surface_clear(c, alpha);
  }
  void surface_free(SurfaceId s) override {
    if (inner_->surface_exists(s)) {
      if (memo_target_ == s) end_match();
      if (target_ == s) target_ = 0;
      memos_.erase(s);
    }
    inner_->surface_free(s);
  }
  bool surface_set_target(SurfaceId s) override {
    end_match();
    if (!inner_->surface_set_target(s)) return false;
    target_ = s;
    return true;
  }
  void surface_reset_target() override {
    end_match();
    target_ = 0;
    inner_->surface_reset_target();
  }
  // A read of the target surface first gives it the draws that were skipped.
  bool capture_sprite(SurfaceId s, int x, int y, int w, int h, const std::string& name, int xorig,
                      int yorig) override {
    if (s == target_) end_match();
    return inner_->capture_sprite(s, x, y, w, h, name, xorig, yorig);
  }
  bool save_png(SurfaceId s, int x, int y, int w, int h, const std::string& path) override {
    if (s == target_) end_match();
    return inner_->save_png(s, x, y, w, h, path);
  }
  bool save_window_png(const std::string& path) override {
    if (target_ == 0) end_match();
    return inner_->save_window_png(path);
  }
  void lose_surfaces() override {
    memo_target_ = 0;
    memos_.clear();
    target_ = 0;
    inner_->lose_surfaces();
  }

 private:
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
      if (in) {
        const int n = std::max(1, in->frames);
        f = static_cast<int>(std::floor(frame));
        f = ((f % n) + n) % n;
      }
      key += '#' + std::to_string(f) + '@' + std::to_string(sprites().generation(name));
    }
    for (double v : nums) key.append(reinterpret_cast<const char*>(&v), sizeof v);
    key.append(reinterpret_cast<const char*>(&colour), sizeof colour);
    return key;
  }

  // What shapes a text besides its own arguments.
  struct TextStyle {
    std::string font;
    Colour colour = c_white;
    double alpha = 1;
    HAlign halign = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool operator==(const TextStyle& o) const {
      return font == o.font && colour == o.colour && alpha == o.alpha && halign == o.halign && valign == o.valign;
    }
  };
  std::string text_key(char kind, const std::string& s, std::initializer_list<double> nums, Colour colour) const {
    std::string key = op_key(kind, std::string(), 0, nums, colour);
    key.append(reinterpret_cast<const char*>(&style_.colour), sizeof style_.colour);
    for (double v : {style_.alpha, static_cast<double>(style_.halign), static_cast<double>(style_.valign)})
      key.append(reinterpret_cast<const char*>(&v), sizeof v);
    key += style_.font;
    key += '\x1f';
    return key + s;
  }
  // Draws in style st, then puts the current one back.
  void in_style(const TextStyle& st, const std::function<void()>& draw) {
    if (st == style_) return draw();
    inner_->set_font(st.font);
    inner_->set_colour(st.colour, st.alpha);
    inner_->set_align(st.halign, st.valign);
    draw();
    inner_->set_font(style_.font);
    inner_->set_colour(style_.colour, style_.alpha);
    inner_->set_align(style_.halign, style_.valign);
  }

  // The memo of the target surface, or null (the screen).
  Memo* target_memo() {
    if (target_ == 0) return nullptr;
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
    m->ops.push_back({std::move(key), [=, this] { inner_->surface_clear(c, alpha); }});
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
    for (size_t i = 0; i < m.matched && i < m.ops.size(); ++i) m.ops[i].draw();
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

  std::unordered_map<SurfaceId, Memo> memos_;  // per surface: the draws on it since its last clear
  SurfaceId target_ = 0;                       // the surface drawn into (0: the screen)
  SurfaceId memo_target_ = 0;                  // the surface whose draws are being matched
  TextStyle style_;                            // the font, colour and alignment set now
};

}  // namespace

std::unique_ptr<Canvas> make_surface_memo(std::unique_ptr<Canvas> inner) {
  return std::make_unique<SurfaceMemoCanvas>(std::move(inner));
}

}  // namespace eng
