// The recording canvas. The screen layer of each frame is recorded and drawn
// through the inner canvas as a whole: what an opaque layer covering the whole
// screen hides is not drawn, and veils (translucent fills) stacked one on
// another are drawn as one. A lazy canvas (headless runs) draws a recorded
// frame only when a capture or screenshot reads the screen, so frames nobody
// looks at cost no pixels. Surfaces always draw at once; a frame that showed
// a surface goes live (draws what it recorded, then the rest at once) before
// that surface changes, so the screen keeps the picture it showed.
//
// Every recorded operation has a key of everything that shapes what it draws.
// A frame that begins with the same operations as the last one keeps the
// screen's picture after them aside; the frames after that begin the same way
// start from that picture and draw only the rest (a still backdrop under a
// panel costs one copy a frame, a screen standing still costs one copy).
#include "engine/canvas_recording.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/canvas_decorator.h"
#include "engine/sprites.h"

namespace eng {

namespace {

class RecordingCanvas : public CanvasDecorator {
 public:
  RecordingCanvas(std::unique_ptr<Canvas> inner, int width, int height, bool lazy, ScreenReuse reuse)
      : CanvasDecorator(std::move(inner)), lw_(std::max(1, width)), lh_(std::max(1, height)), lazy_(lazy),
        reuse_(reuse) {
    now_.view_w = now_.gui_w = lw_;
    now_.view_h = now_.gui_h = lh_;
  }

  // ---- frame control ----
  void begin_frame(Colour clear) override {
    start_texts();
    inner_->frame_opens();
    target_ = 0;
    recording_ = true;
    rec_ = Recorded{clear, state(), {}, {}, {}};
  }

  void end_frame() override {
    finish_texts();
    if (target_ != 0) inner_->surface_reset_target();
    target_ = 0;
    if (recording_ && lazy_) {
      screen_is_last_ = false;
      recording_ = false;
      last_rec_ = std::move(rec_);
      rec_ = Recorded{};
      last_pending_ = true;
      inner_->frame_closes();
      return;
    }
    if (recording_) {
      recording_ = false;
      Recorded r = std::move(rec_);
      rec_ = Recorded{};
      std::vector<ScreenBox> boxes;
      if (!redraw_changes(r, boxes)) {
        inner_->screen_opens(r.clear, false);
        replay(r);
      }
      last_boxes_ = std::move(boxes);
      screen_is_last_ = true;
    } else {
      screen_is_last_ = false;
    }
    last_pending_ = false;
    inner_->screen_shows();
    inner_->frame_closes();
  }

  // ---- state ----
  void set_gui(bool gui) override {
    now_.gui = gui;
    inner_->set_gui(gui);
    note_state([this, gui] { inner_->set_gui(gui); }, key_of('g', {gui ? 1.0 : 0.0}));
  }
  void set_gui_size(double w, double h) override {
    note_state([this, w, h] { inner_->set_gui_size(w, h); }, key_of('z', {w, h}));
    inner_->set_gui_size(w, h);
    if (w > 0 && h > 0) {
      now_.gui_w = w;
      now_.gui_h = h;
    }
  }
  void set_view(double x, double y, double w, double h) override {
    note_state([this, x, y, w, h] { inner_->set_view(x, y, w, h); }, key_of('v', {x, y, w, h}));
    inner_->set_view(x, y, w, h);
    now_.view_x = x;
    now_.view_y = y;
    if (w > 0 && h > 0) {
      now_.view_w = w;
      now_.view_h = h;
    }
  }
  void set_font(const std::string& f) override {
    note_state([this, f] { inner_->set_font(f); }, "f");
    inner_->set_font(f);
    now_.font = f;
  }
  void set_align(HAlign h, VAlign v) override {
    note_state([this, h, v] { inner_->set_align(h, v); }, "a");
    inner_->set_align(h, v);
    now_.halign = h;
    now_.valign = v;
  }
  void set_colour(Colour c, double alpha) override {
    note_state([this, c, alpha] { inner_->set_colour(c, alpha); }, "k");
    inner_->set_colour(c, alpha);
    now_.colour = c;
    now_.alpha = alpha;
  }

  // ---- draws ----
  void sprite(const std::string& name, double frame, const SpriteDraw& d) override {
    if (!defers_draw()) return inner_->sprite(name, frame, d);
    bool cover = false;
    if (d.angle == 0 && d.alpha >= 1) {
      const SpriteInfo* in = sprites().info(name);
      if (in && inner_->known_opaque(name, frame)) {
        double l = d.x - (d.xscale >= 0 ? in->xorig : in->width - in->xorig) * std::fabs(d.xscale);
        double t = d.y - (d.yscale >= 0 ? in->yorig : in->height - in->yorig) * std::fabs(d.yscale);
        cover = covers_screen(l, t, l + in->width * std::fabs(d.xscale), t + in->height * std::fabs(d.yscale));
      }
    }
    want(name, frame, &d);
    defer([this, name, frame, d] { inner_->sprite(name, frame, d); },
          sprite_key('s', name, frame, {d.x, d.y, d.xscale, d.yscale, d.angle, d.alpha}, d.blend),
          cover ? OpKind::Cover : OpKind::Draw);
  }

  void sprite_stretched(const std::string& name, double frame, double x, double y, double w, double h, Colour blend,
                        double alpha) override {
    if (!defers_draw()) return inner_->sprite_stretched(name, frame, x, y, w, h, blend, alpha);
    bool cover = false;
    if (alpha >= 1 && w > 0 && h > 0) {
      const SpriteInfo* in = sprites().info(name);
      cover = in && inner_->known_opaque(name, frame) && covers_screen(x, y, x + w, y + h);
    }
    want(name, frame, nullptr);
    defer([=, this] { inner_->sprite_stretched(name, frame, x, y, w, h, blend, alpha); },
          sprite_key('w', name, frame, {x, y, w, h, alpha}, blend), cover ? OpKind::Cover : OpKind::Draw);
  }

  void sprite_tiled(const std::string& name, double frame, double x, double y, Colour blend, double alpha) override {
    if (!defers_draw()) return inner_->sprite_tiled(name, frame, x, y, blend, alpha);
    const SpriteInfo* in = sprites().info(name);
    bool cover = alpha >= 1 && in && in->width > 0 && in->height > 0 && inner_->known_opaque(name, frame);
    want(name, frame, nullptr);
    defer([=, this] { inner_->sprite_tiled(name, frame, x, y, blend, alpha); },
          sprite_key('t', name, frame, {x, y, alpha}, blend), cover ? OpKind::Cover : OpKind::Draw);
  }

  void sprite_part(const std::string& name, double frame, double left, double top, double w, double h, double x,
                   double y, double xscale, double yscale, Colour blend, double alpha) override {
    if (!defers_draw()) return inner_->sprite_part(name, frame, left, top, w, h, x, y, xscale, yscale, blend, alpha);
    want(name, frame, nullptr);
    defer([=, this] { inner_->sprite_part(name, frame, left, top, w, h, x, y, xscale, yscale, blend, alpha); },
          sprite_key('p', name, frame, {left, top, w, h, x, y, xscale, yscale, alpha}, blend));
  }

  void rect(double x1, double y1, double x2, double y2, Colour c, double alpha, bool outline) override {
    if (!defers_draw()) return inner_->rect(x1, y1, x2, y2, c, alpha, outline);
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    OpKind kind = OpKind::Draw;
    if (!outline && covers_screen(x1, y1, x2, y2)) kind = alpha >= 1 ? OpKind::Cover : OpKind::Veil;
    if (kind == OpKind::Veil && alpha <= 0) return;
    Op op{[=, this] { inner_->rect(x1, y1, x2, y2, c, alpha, outline); },
          key_of('r', {x1, y1, x2, y2, alpha, outline ? 1.0 : 0.0}, c), kind, c, alpha};
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    rec_.ops.push_back(std::move(op));
  }

  void circle(double x, double y, double r, Colour c, double alpha, bool outline) override {
    if (!defers_draw()) return inner_->circle(x, y, r, c, alpha, outline);
    defer([=, this] { inner_->circle(x, y, r, c, alpha, outline); }, key_of('o', {x, y, r, alpha, outline ? 1.0 : 0.0}, c));
  }

  void line(double x1, double y1, double x2, double y2, double width, Colour c, double alpha) override {
    if (!defers_draw()) return inner_->line(x1, y1, x2, y2, width, c, alpha);
    defer([=, this] { inner_->line(x1, y1, x2, y2, width, c, alpha); }, key_of('l', {x1, y1, x2, y2, width, alpha}, c));
  }

  void text(double x, double y, const std::string& s, double xscale, double yscale, double wrap, double sep,
            double angle) override {
    record_text(s);
    if (!defers_draw()) return inner_->text(x, y, s, xscale, yscale, wrap, sep, angle);
    defer([=, this] { inner_->text(x, y, s, xscale, yscale, wrap, sep, angle); },
          key_of('x', {x, y, xscale, yscale, wrap, sep, angle}) + text_state() + s);
  }

  void text_outline(double x, double y, const std::string& s, double width, Colour outline, int quality, double xscale,
                    double yscale, double wrap, double sep) override {
    record_text(s);
    if (!defers_draw()) return inner_->text_outline(x, y, s, width, outline, quality, xscale, yscale, wrap, sep);
    defer([=, this] { inner_->text_outline(x, y, s, width, outline, quality, xscale, yscale, wrap, sep); },
          key_of('X', {x, y, width, static_cast<double>(quality), xscale, yscale, wrap, sep}, outline) + text_state() +
              s);
  }

  // ---- surfaces ----
  void surface_free(SurfaceId s) override {
    if (!inner_->surface_exists(s)) return;
    before_surface_change(s);
    ++surface_version_[s];
    if (target_ == s) target_ = 0;
    inner_->surface_free(s);
  }

  bool surface_set_target(SurfaceId s) override {
    if (!inner_->surface_exists(s)) return false;
    before_surface_change(s);
    if (!inner_->surface_set_target(s)) return false;
    target_ = s;
    return true;
  }

  void surface_reset_target() override {
    target_ = 0;
    inner_->surface_reset_target();
  }

  void surface_clear(Colour c, double alpha) override {
    if (!defers_draw()) return inner_->surface_clear(c, alpha);
    defer([=, this] { inner_->surface_clear(c, alpha); }, key_of('c', {alpha}, c));
  }

  void surface_draw(SurfaceId s, double x, double y, double xscale, double yscale, Colour blend,
                    double alpha) override {
    if (!defers_draw()) return inner_->surface_draw(s, x, y, xscale, yscale, blend, alpha);
    rec_.surfaces.insert(s);
    defer([=, this] { inner_->surface_draw(s, x, y, xscale, yscale, blend, alpha); },
          surface_key('d', s, {x, y, xscale, yscale, alpha}, blend));
  }

  void surface_draw_part(SurfaceId s, double left, double top, double w, double h, double x, double y, double xscale,
                         double yscale, Colour blend, double alpha) override {
    if (!defers_draw()) return inner_->surface_draw_part(s, left, top, w, h, x, y, xscale, yscale, blend, alpha);
    rec_.surfaces.insert(s);
    defer([=, this] { inner_->surface_draw_part(s, left, top, w, h, x, y, xscale, yscale, blend, alpha); },
          surface_key('e', s, {left, top, w, h, x, y, xscale, yscale, alpha}, blend));
  }

  // A read of the screen reads the last frame: a recorded one is drawn first.
  bool capture_sprite(SurfaceId s, int x, int y, int w, int h, const std::string& name, int xorig,
                      int yorig) override {
    if (s == 0) rasterize_last();
    return inner_->capture_sprite(s, x, y, w, h, name, xorig, yorig);
  }
  bool save_png(SurfaceId s, int x, int y, int w, int h, const std::string& path) override {
    if (s == 0) rasterize_last();
    return inner_->save_png(s, x, y, w, h, path);
  }
  bool save_window_png(const std::string& path) override {
    rasterize_last();
    return inner_->save_window_png(path);
  }

  void lose_surfaces() override {
    if (recording_ && !rec_.surfaces.empty()) go_live();
    if (target_ != 0) surface_reset_target();
    ++surfaces_lost_;
    forget_pictures();
    inner_->lose_surfaces();
  }

  // A lazy canvas paints nothing ahead: it rasterizes only on demand.
  void paint_ahead(const std::vector<std::string>& names) override {
    if (!lazy_) inner_->paint_ahead(names);
  }
  void paint_offered(const std::vector<std::string>& names) override {
    if (!lazy_) inner_->paint_offered(names);
  }
  void paint_tinted(const std::vector<std::pair<std::string, Colour>>& tints) override {
    if (!lazy_) inner_->paint_tinted(tints);
  }

 private:
  // What a recorded operation is: a state change, a draw, an opaque draw
  // covering the whole screen, or a veil over the whole screen.
  enum class OpKind { State, Draw, Cover, Veil };
  struct Op {
    std::function<void()> fn;
    std::string key;  // everything that shapes what it draws
    OpKind kind = OpKind::Draw;
    Colour colour = c_black;  // a veil's colour and opacity, and its rectangle
    double alpha = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };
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
    // The sprite draws that would paint their picture when recorded: the
    // operation each is, the sprite and its frame.
    std::vector<std::pair<size_t, std::pair<std::string, double>>> wants;
  };

  // Notes a screen draw about to be recorded whose picture is still to paint.
  void want(const std::string& name, double frame, const SpriteDraw* d) {
    if (inner_->would_paint(name, frame, d)) rec_.wants.push_back({rec_.ops.size(), {name, frame}});
  }
  // Has the pictures a recorded frame is still to paint, of the draws it
  // shows, painted together before it is drawn (or measured).
  void paint_wanted(const Recorded& r) {
    if (r.wants.size() < 2) return;
    const size_t first = first_drawn(r);
    std::vector<std::pair<std::string, double>> frames;
    for (const auto& [op, frame] : r.wants)
      if (op >= first) frames.push_back(frame);
    if (frames.size() >= 2) inner_->paint_together(frames);
  }

  DrawState state() const { return now_; }
  // Puts the inner canvas in drawing state d.
  void apply(const DrawState& d) {
    inner_->set_gui(d.gui);
    inner_->set_view(d.view_x, d.view_y, d.view_w, d.view_h);
    inner_->set_gui_size(d.gui_w, d.gui_h);
    inner_->set_font(d.font);
    inner_->set_align(d.halign, d.valign);
    inner_->set_colour(d.colour, d.alpha);
  }

  // Whether the frame's screen drawing is recorded rather than drawn now.
  bool deferring() const { return recording_ && target_ == 0; }
  // The same for a draw, which changes the surface it draws into.
  bool defers_draw() {
    if (target_ != 0) ++surface_version_[target_];
    if (!deferring() && target_ == 0) screen_is_last_ = false;  // drawn straight on the screen
    return deferring();
  }
  // Records a screen draw of the current frame.
  void defer(std::function<void()> op, std::string key, OpKind kind = OpKind::Draw) {
    rec_.ops.push_back({std::move(op), std::move(key), kind});
  }
  // Records a state change (it shapes later screen draws even while a surface is the target).
  void note_state(std::function<void()> op, std::string key) {
    if (recording_) rec_.ops.push_back({std::move(op), std::move(key), OpKind::State});
  }

  // An operation's key: its kind, its numbers and colour as they are.
  static std::string key_of(char kind, std::initializer_list<double> nums, Colour colour = 0) {
    std::string key(1, kind);
    key.reserve(1 + nums.size() * sizeof(double) + sizeof colour);
    for (double v : nums) key.append(reinterpret_cast<const char*>(&v), sizeof v);
    key.append(reinterpret_cast<const char*>(&colour), sizeof colour);
    return key;
  }
  // A sprite draw's key: also the sprite, the frame it shows and the picture's generation.
  static std::string sprite_key(char kind, const std::string& name, double frame, std::initializer_list<double> nums,
                                Colour colour) {
    std::string key = key_of(kind, nums, colour);
    const SpriteInfo* in = sprites().info(name);
    int f = -1;
    if (in) {
      const int n = std::max(1, in->frames);
      f = static_cast<int>(std::floor(frame));
      f = ((f % n) + n) % n;
    }
    key += name;
    key += '#' + std::to_string(f) + '@' + std::to_string(sprites().generation(name));
    return key;
  }
  // A surface draw's key: also the surface and how often it may have changed.
  std::string surface_key(char kind, SurfaceId s, std::initializer_list<double> nums, Colour colour) const {
    std::string key = key_of(kind, nums, colour);
    auto it = surface_version_.find(s);
    key += std::to_string(s) + '@' + std::to_string(it == surface_version_.end() ? 0 : it->second) + '@' +
           std::to_string(surfaces_lost_);
    return key;
  }
  // The font, alignment and colour a text draws with, as a key's part: only
  // texts read them, so their keys hold them and the state changes that set
  // them have keys without them (a fading text changes its own draw, not
  // every draw after it).
  std::string text_state() const {
    return key_of('t', {static_cast<double>(now_.halign), static_cast<double>(now_.valign), now_.alpha}, now_.colour) +
           now_.font + '\0';
  }
  // The key of the state a recorded frame starts from and its clear (the text
  // state is in each text's key).
  static std::string start_key(const Recorded& r) {
    const DrawState& d = r.start;
    std::string key = key_of('S', {d.gui ? 1.0 : 0.0, d.view_x, d.view_y, d.view_w, d.view_h, d.gui_w, d.gui_h});
    key.append(reinterpret_cast<const char*>(&r.clear), sizeof r.clear);
    return key;
  }
  void forget_pictures() {
    kept_keys_.clear();
    last_keys_.clear();
    last_boxes_.clear();
    screen_is_last_ = false;
  }
  // Whether a rectangle in the current layer's units covers the whole screen.
  bool covers_screen(double x1, double y1, double x2, double y2) const {
    if (target_ != 0) return false;
    const double sx = now_.gui ? lw_ / now_.gui_w : lw_ / now_.view_w;
    const double sy = now_.gui ? lh_ / now_.gui_h : lh_ / now_.view_h;
    const double ox = now_.gui ? 0 : now_.view_x, oy = now_.gui ? 0 : now_.view_y;
    // As the screen's pixels: the same single-precision points the inner canvas draws at.
    const float ax = static_cast<float>((x1 - ox) * sx), ay = static_cast<float>((y1 - oy) * sy);
    const float bx = static_cast<float>((x2 - ox) * sx), by = static_cast<float>((y2 - oy) * sy);
    return ax <= 0 && ay <= 0 && bx >= lw_ && by >= lh_;
  }

  // Draws a recorded frame's screen layer through the inner canvas, whose
  // screen is open (its texts were recorded when it was drawn), then puts back
  // the drawing state.
  void replay(const Recorded& r) {
    paint_wanted(r);
    DrawState now = state();
    apply(r.start);
    // Draws before the last opaque layer over the whole screen are hidden by it.
    size_t first = 0;
    const size_t n = r.ops.size();
    for (size_t i = n; i-- > 0;)
      if (r.ops[i].kind == OpKind::Cover) {
        first = i;
        break;
      }
    // The frame's keys: its start, then each operation's (a hidden draw is
    // known only as hidden).
    std::vector<std::string> keys;
    keys.reserve(n + 1);
    keys.push_back(start_key(r));
    for (size_t i = 0; i < n; ++i)
      keys.push_back(r.ops[i].kind != OpKind::State && i < first ? std::string("\x01") : r.ops[i].key);
    // A run of veils is drawn as one: a picture is kept or used only at its ends.
    auto splits_veils = [&](size_t at) {
      return at > first && at < n && r.ops[at - 1].kind == OpKind::Veil && r.ops[at].kind == OpKind::Veil;
    };
    // The kept picture holds the first `from` operations' pixels when this frame starts with its keys.
    size_t from = 0;
    const size_t kept_ops = kept_keys_.empty() ? 0 : kept_keys_.size() - 1;
    if (reuse_ != ScreenReuse::Never && kept_ops > 0 && kept_ops <= n && !splits_veils(kept_ops) &&
        std::equal(kept_keys_.begin(), kept_keys_.end(), keys.begin()) && inner_->restore_screen_picture())
      from = kept_ops;
    // The picture after the operations this frame shares with the last one
    // is kept (when that is more than the kept picture holds), when drawing
    // them again costs more than the copies.
    size_t keep_at = 0;
    if (reuse_ != ScreenReuse::Never) {
      size_t shared = 0;
      while (shared < keys.size() && shared < last_keys_.size() && keys[shared] == last_keys_[shared]) ++shared;
      keep_at = shared > 0 ? shared - 1 : 0;
      while (splits_veils(keep_at)) --keep_at;
      if (keep_at <= first || keep_at <= from) keep_at = 0;  // only hidden draws, or no more than the kept picture
      // A copy of the screen costs about what a draw over all of it does: the
      // picture is kept when it saves the frames after at least two draws.
      if (reuse_ == ScreenReuse::Auto && keep_at > 0) {
        int saved = 0;
        for (size_t i = std::max(first, from); i < keep_at; ++i) saved += r.ops[i].kind != OpKind::State;
        if (saved < 2) keep_at = 0;
      }
    }
    for (size_t i = 0; i < n; ++i) {
      const Op& op = r.ops[i];
      if (i == keep_at && keep_at > 0) keep_picture(keys, keep_at);
      if (op.kind == OpKind::State) {
        op.fn();
      } else if (i < first || i < from) {
        continue;
      } else if (op.kind == OpKind::Veil) {
        i = draw_veils(r, i);
      } else {
        op.fn();
      }
    }
    if (keep_at == n && keep_at > 0) keep_picture(keys, keep_at);
    last_keys_ = std::move(keys);
    apply(now);
  }

  // The first operation a frame draws: the last opaque layer over the whole screen.
  static size_t first_drawn(const Recorded& r) {
    for (size_t i = r.ops.size(); i-- > 0;)
      if (r.ops[i].kind == OpKind::Cover) return i;
    return 0;
  }
  static constexpr ScreenBox kUnknownBox{INT_MAX, 0, INT_MIN, 0, false};
  static bool unknown(const ScreenBox& b) { return b.x1 == INT_MAX; }
  static bool meets(const ScreenBox& a, const ScreenBox& b) {
    return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2;
  }
  static bool holds(const ScreenBox& a, const ScreenBox& b) {
    return a.x1 <= b.x1 && a.y1 <= b.y1 && b.x2 <= a.x2 && b.y2 <= a.y2;
  }
  static void widen(ScreenBox& a, const ScreenBox& b) {
    if (b.x2 <= b.x1 || b.y2 <= b.y1) return;
    if (a.x2 <= a.x1 || a.y2 <= a.y1) {
      a = b;
      return;
    }
    a = {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2), true};
  }

  // A frame that differs from the one the screen still shows only in some
  // draws is drawn again only where those draws were and are now: the screen
  // keeps the rest, and every draw meeting that part is cut at its edge (a
  // draw a cut could change is taken in whole). Each draw's place is measured
  // first. True when drawn so (the screen is then open); false when the whole
  // frame is to be drawn, as the canvas cannot measure, the frame differs
  // from the last in its start, its states or its order, or most of it changed.
  bool redraw_changes(const Recorded& r, std::vector<ScreenBox>& boxes) {
    const size_t n = r.ops.size();
    std::vector<std::string> keys;
    keys.reserve(n + 1);
    keys.push_back(start_key(r));
    const size_t first = first_drawn(r);
    for (size_t i = 0; i < n; ++i)
      keys.push_back(r.ops[i].kind != OpKind::State && i < first ? std::string("\x01") : r.ops[i].key);
    // The part starts from the kept picture when this frame begins with the
    // draws it holds: those need no drawing, nor measuring.
    const size_t kept_ops = kept_keys_.empty() ? 0 : kept_keys_.size() - 1;
    size_t from = 0;
    if (kept_ops > first && kept_ops <= n && !(kept_ops < n && r.ops[kept_ops - 1].kind == OpKind::Veil &&
                                               r.ops[kept_ops].kind == OpKind::Veil) &&
        std::equal(kept_keys_.begin(), kept_keys_.end(), keys.begin()))
      from = kept_ops;
    // The frame the screen shows again: nothing to draw, nor to measure.
    if (reuse_ != ScreenReuse::Never && screen_is_last_ && last_boxes_.size() == n && keys == last_keys_) {
      boxes = last_boxes_;
      return inner_->screen_reopens(r.clear, ScreenBox{}, false);
    }
    paint_wanted(r);
    // Each drawn operation's place on the screen (those not measured are unknown).
    boxes.assign(n, kUnknownBox);
    const DrawState now = state();
    apply(r.start);
    if (reuse_ == ScreenReuse::Never || !inner_->measure_draws(true)) {
      boxes.clear();
      apply(now);
      return false;
    }
    for (size_t i = 0; i < n; ++i) {
      const Op& op = r.ops[i];
      if (op.kind == OpKind::State) {
        op.fn();
      } else if (i >= first && i >= from) {
        inner_->measure_draws(true);
        op.fn();
        boxes[i] = inner_->measured();
      }
    }
    inner_->measure_draws(false);
    const bool comparable = screen_is_last_ && last_boxes_.size() == n && last_keys_.size() == keys.size() &&
                            keys[0] == last_keys_[0];
    ScreenBox part;
    bool same = comparable;
    for (size_t i = 0; same && i < n; ++i) {
      if (keys[i + 1] == last_keys_[i + 1]) continue;
      if (r.ops[i].kind == OpKind::State || i < first) {
        same = false;  // a state or a hidden draw changed: every later draw may look other
        break;
      }
      if (unknown(last_boxes_[i]) || unknown(boxes[i])) {
        same = false;
        break;
      }
      widen(part, last_boxes_[i]);
      widen(part, boxes[i]);
    }
    if (!same) {
      apply(now);
      return false;
    }
    // With no kept picture to start from, a frame whose first change comes
    // after a few draws is drawn whole once, which keeps the picture before
    // the change for the frames after.
    if (from == 0 && reuse_ != ScreenReuse::Never) {
      int before_change = 0;
      size_t i = first;
      for (; i < n && keys[i + 1] == last_keys_[i + 1]; ++i) before_change += r.ops[i].kind != OpKind::State;
      if (i < n && before_change >= 2) {
        apply(now);
        return false;
      }
    }
    // Draws the part's edge would cut in a way that shows are taken in whole.
    for (bool grew = true; grew;) {
      grew = false;
      for (size_t i = std::max(first, from); i < n; ++i) {
        const ScreenBox& b = boxes[i];
        if (r.ops[i].kind == OpKind::State || b.exact || b.x2 <= b.x1 || !meets(part, b) || holds(part, b)) continue;
        widen(part, b);
        grew = true;
      }
    }
    const long area = static_cast<long>(std::max(0, part.x2 - part.x1)) * std::max(0, part.y2 - part.y1);
    if (area * 2 > static_cast<long>(lw_) * lh_ || !inner_->screen_reopens(r.clear, part, from > 0 && area > 0)) {
      apply(now);
      return false;
    }
    last_keys_ = std::move(keys);
    if (area > 0) {
      apply(r.start);
      for (size_t i = 0; i < n; ++i) {
        const Op& op = r.ops[i];
        if (op.kind == OpKind::State) {
          op.fn();
        } else if (i < first || i < from || !meets(part, boxes[i])) {
          continue;
        } else if (op.kind == OpKind::Veil) {
          draw_veils(r, i);
        } else {
          op.fn();
        }
      }
    }
    apply(now);
    return true;
  }

  // Draws the run of veils from operation i on; returns the run's last.
  // Veils laid straight on one another are one veil of their combined colour.
  size_t draw_veils(const Recorded& r, size_t i) {
    const Op& op = r.ops[i];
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
      inner_->rect(op.x1, op.y1, op.x2, op.y2, c, pa, false);
    }
    return j - 1;
  }

  // Keeps the screen's picture after the first `ops` operations of a frame with these keys.
  void keep_picture(const std::vector<std::string>& keys, size_t ops) {
    kept_keys_.clear();
    if (!inner_->keep_screen_picture()) return;
    kept_keys_.assign(keys.begin(), keys.begin() + static_cast<long>(ops) + 1);
  }

  // Draws recorded frame r as a screen layer of its own, leaving the target as it was.
  void draw_frame(Recorded& r, bool keep_last, bool show) {
    screen_is_last_ = false;
    last_boxes_.clear();
    const SurfaceId target = target_;
    if (target != 0) inner_->surface_reset_target();
    inner_->screen_opens(r.clear, keep_last);
    replay(r);
    if (show) inner_->screen_shows();
    if (target != 0) inner_->surface_set_target(target);
  }

  // Makes the recorded last frame the screen's last frame, for a capture.
  void rasterize_last() {
    if (!last_pending_) return;
    last_pending_ = false;
    Recorded r = std::move(last_rec_);
    last_rec_ = Recorded{};
    draw_frame(r, false, true);
  }

  // The current frame stops recording: what it drew so far is drawn and the
  // rest draws at once. Needed when a surface it showed is about to change.
  void go_live() {
    if (!recording_) return;
    rasterize_last();
    Recorded r = std::move(rec_);
    rec_ = Recorded{};
    recording_ = false;
    draw_frame(r, true, false);
  }
  // Goes live when the current frame showed surface s.
  void before_surface_change(SurfaceId s) {
    if (recording_ && rec_.surfaces.count(s)) go_live();
  }

  int lw_, lh_;
  bool lazy_ = false;
  bool recording_ = false;     // the current frame's screen layer is being recorded
  bool last_pending_ = false;  // the last frame is recorded but not drawn
  Recorded rec_, last_rec_;
  SurfaceId target_ = 0;

  ScreenReuse reuse_ = ScreenReuse::Auto;
  std::vector<std::string> last_keys_;  // the keys of the frame drawn last
  std::vector<std::string> kept_keys_;  // the keys of the start and operations the kept picture holds
  std::vector<ScreenBox> last_boxes_;   // where each operation of the last frame drew, when measured
  bool screen_is_last_ = false;         // the screen shows the last frame drawn, as recorded last
  std::unordered_map<SurfaceId, uint64_t> surface_version_;  // bumped by every draw into a surface and its freeing
  uint64_t surfaces_lost_ = 0;

  DrawState now_;  // the drawing state as last set
};

}  // namespace

std::unique_ptr<Canvas> make_recording_canvas(std::unique_ptr<Canvas> inner, int width, int height, bool lazy,
                                              ScreenReuse reuse) {
  return std::make_unique<RecordingCanvas>(std::move(inner), width, height, lazy, reuse);
}

}  // namespace eng
