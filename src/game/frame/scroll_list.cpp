/*
 * Moves, clips and draws a list along two paths. On phones, press and release flags feed
 * scp_scroll_control, which drags or flings the holder and each item separately by the same rule.
 * On desktop, obj_scroll_bar turns its thumb's place into scrollBarPercent, and scp_scroll_item
 * places the items from that. Drawing goes through off-screen surfaces, one for the background and
 * one for each item drawn in a frame. list_max_Y has to be set before scp_scroll_surface_setup_end
 * and scp_scroll_share_range, since both copy it.
 */
#include "game/frame/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/util.h"
#include "game/globals.h"

namespace game {

namespace {

// The phone thumb drawn inside the surface, its track, and the desktop bar's thumb.
constexpr const char* kPhoneThumb = "spr_scroll_thumb";
constexpr const char* kBarThumb = "spr_scroll_bar";
constexpr double kTrackWidth = 4;
const eng::Colour kTrackColour = eng::make_colour(64, 26, 0);

// An unknown sprite counts as height 0, so the thumb limits below still work out.
double sprite_height(const std::string& name) {
  const eng::SpriteInfo* s = eng::sprites().info(name);
  return s ? s->height : 0;
}

obj_scroll_bar* the_bar() { return eng::world().find<obj_scroll_bar>(); }

}  // namespace

ScrollWindow scp_scroll_window() {
  ScrollWindow w;
  if (global.desktopMode != 1) {
    w.width = w.height = 532;
    // 54 centres the 532 wide window in the phone's 640, and 266 is half its height.
    w.x = 54;
    w.y = global.hh / 2 - 266;
    return w;
  }
  const std::string& area = global.menuArea;
  if (area == "Collect" || area == "Main Debug") {
    w.width = 1100;
    w.height = 700;
  } else if (area == "Whats New") {
    w.width = w.height = 532;
  } else {
    w.width = 980;
    w.height = 700;
  }
  // In the 1920 by 1080 layout a 980 by 700 window lands at (470, 190).
  w.x = (global.ww - w.width) / 2;
  w.y = (global.hh - w.height) / 2;
  return w;
}

double scp_scroll_fling_distance(double travel) {
  const double d = std::fabs(travel);
  if (d == 0) return 0;
  // A travel of exactly 50 or 200 takes the shorter step.
  const double by = d <= 50 ? 50 : d <= 200 ? 200 : 500;
  // A travel of -120 gives -200: the size picks the step and the sign is put back here.
  return travel < 0 ? -by : by;
}

// ---- set-up ----

void scp_scroll_surface_setup(obj_scroll_holder& self) {
  eng::World& w = eng::world();
  const ScrollWindow win = scp_scroll_window();
  self.desktopMode = global.desktopMode;
  self.scrollSurf_WIDTH = win.width;
  self.scrollSurf_HEIGHT = win.height;
  // Set-up can run again on the same holder, so the old surface is freed before its id is
  // overwritten.
  if (self.scrollSurface && w.canvas().surface_exists(self.scrollSurface)) w.canvas().surface_free(self.scrollSurface);
  self.scrollSurface = w.canvas().surface_create(win.width, win.height);
  self.free_item_surfaces(w.canvas());
  self.scrollSurf_X = win.x;
  self.scrollSurf_Y = win.y;
  self.grab = 0;
  self.yy = 0;
  self.timeTouched = 0;
  self.smooth_grabY_start = self.smooth_grabY_end = 0;
  self.scrollBar_Y = 0;
  self.scrollBar_X = win.width;
  self.windowHeight = win.height;
  if (self.desktopMode == 1) {
    w.destroy_all<obj_scroll_bar>();  // one list at a time
    obj_scroll_bar& bar = w.create<obj_scroll_bar>(win.x + win.width, win.y, self.depth() - 1);
    bar.surfaceHeight = win.height;
    self.y = 450;
  }
}

void scp_scroll_surface_setup_end(obj_scroll_holder& self) {
  if (self.desktopMode != 1) return;
  obj_scroll_bar* bar = the_bar();
  if (!bar) return;
  // Copied once: a list_max_Y changed later does not reach the bar by itself.
  bar->scrollRange_end = self.list_max_Y;
  self.y = bar->y;
  self._ystart = self.y;
}

void scp_scroll_share_range(obj_scroll_holder& self) {
  eng::world().for_each<obj_scroll_item>([&](obj_scroll_item& item) {
    if (item.list_holder() == &self) {
      // Items work from their own copies, so this has to run again after the holder's values
      // change. An item's desktopMode starts at 1, so without the copy an item on a phone would
      // look for the bar and stay still.
      item.list_max_Y = self.list_max_Y;
      item.windowHeight = self.windowHeight;
      item.desktopMode = self.desktopMode;
    }
  });
}

// ---- the phone drag ----

void scp_smooth_scroll(obj_scroll_part& self) {
  const double by = scp_scroll_fling_distance(self.smooth_grabY_end - self.smooth_grabY_start);
  if (by == 0) return;
  // With ystart 300 and a range of 1000 the limit is -700. From y -600 a swipe of -30 would end at
  // -650 and is made; from -660 it would end at -710 and is dropped.
  const double end = self.y + by;
  // A fling that would end at or past a limit is not made at all.
  if (by < 0 && !(end > self.ystart - self.range())) return;
  if (by > 0 && !(end < self.ystart)) return;
  // Two tweens must not write y at once, so a new fling replaces the running one.
  if (self.flingTween) eng::tween_stop(self.flingTween);
  eng::TweenSpec spec;
  spec.duration = kScrollFlingDuration;
  spec.ease = eng::Ease::QuadOut;
  self.flingTween = eng::tween(&self, &self.y, self.y, end, spec);
}

void scp_scroll_control(obj_scroll_part& self) {
  const eng::InputState& in = eng::world().input();
  const bool phone = self.desktopMode != 1;
  auto release = [&] {
    self.grab = 0;
    // Stored first, because scp_smooth_scroll measures the travel from it.
    self.smooth_grabY_end = in.mouse_y;
    // timeTouched is updated only further down, so here it still holds the length of the touch.
    // After a hold of 15 frames or more the list stays where it was let go.
    if (self.timeTouched < kScrollFlingFrames && phone) scp_smooth_scroll(self);
  };
  if (self.pressedNow) {
    self.grab = 1;
    if (phone) {
      // A new touch catches a list still gliding.
      if (self.flingTween) eng::tween_stop(self.flingTween);
      self.flingTween = 0;
      // Keeping this offset stops the list from jumping to the pointer when the drag begins.
      self.yy = self.y - in.mouse_y;
    }
    self.smooth_grabY_start = in.mouse_y;
    // A press and release within one frame is a whole tap.
    if (self.releasedNow && !in.left_down) release();
  } else if (self.releasedNow) {
    release();
  }
  if (self.grab == 1 && phone) {
    self.y = in.mouse_y + self.yy;
    if (self.range() > 0 && self.windowHeight > 0) {
      const double thumb = sprite_height(kPhoneThumb);
      // With a range of 1000 and a window of 532, a list moved up by 500 gives 266. y is not yet
      // clamped here, so the result needs its own clamp, which also keeps the whole thumb inside
      // the window.
      const double t = (self.ystart - self.y) / self.range() * self.windowHeight;
      self.scrollBar_Y = std::clamp(t, 0.0, std::max(0.0, self.windowHeight - thumb));
    } else {
      self.scrollBar_Y = 0;
    }
  }
  // yy stays as it was, so a finger dragged 80 past a limit has to come back 80 before the list
  // moves again.
  if (phone) self.y = std::clamp(self.y, self.ystart - self.range(), self.ystart);
  if (in.left_down)
    ++self.timeTouched;
  else
    self.timeTouched = 0;
  self.pressedNow = self.releasedNow = false;
}

// ---- items ----

obj_scroll_holder* obj_scroll_item::list_holder() const {
  // A set id that leads to something other than a holder gives null; there is no fallback to the
  // lookup below.
  if (holder) return dynamic_cast<obj_scroll_holder*>(world().by_id(holder));
  return world().find<obj_scroll_holder>();
}

bool obj_scroll_item::tappable() const {
  const obj_scroll_holder* h = list_holder();
  const double half = (h ? h->scrollSurf_HEIGHT : windowHeight) / 2.0;
  // With midPosY 540 and a height of 700, y must lie strictly between 190 and 890. Only the item's
  // position counts, not the extent of its sprite.
  return global.midPosY - half < y && y < global.midPosY + half;
}

void scp_scroll_item(obj_scroll_item& self) {
  if (self.desktopMode == 1) {
    const obj_scroll_bar* bar = the_bar();
    if (!bar) return;
    const double r = bar->scrollRange_end > 0 ? bar->scrollRange_end : 0;
    // At 100 percent the item is at its start, at 0 it is the full range higher. With a range of
    // 800, 25 percent gives 200 - 800, so 600 above the start.
    self.y = self.ystart + (r / 100.0 * bar->scrollBarPercent - r);
    self.pressedNow = self.releasedNow = false;
  } else {
    scp_scroll_control(self);
  }
}

void obj_scroll_item::on_step() { scp_scroll_item(*this); }

void obj_scroll_item::draw_item(eng::Canvas& c, double ix, double iy) { draw_self_at(c, image_index, ix, iy); }

void obj_scroll_item::on_draw(eng::Canvas& c) {
  obj_scroll_holder* h = list_holder();
  if (!h) return;
  // The test looks at y alone, so a tall item needs a band wide enough that it is not dropped
  // while part of it still lies in the window.
  if (!(y > -h->itemBandAbove && y < h->scrollSurf_Y + h->scrollSurf_HEIGHT + h->itemBandBelow)) return;
  const eng::SurfaceId s = h->item_surface(c);
  if (!c.surface_set_target(s)) return;
  // The surface is used again from frame to frame, so the earlier picture has to be wiped to full
  // transparency.
  c.surface_clear(eng::c_black, 0);
  // Screen positions become window positions: x 500 in a window that starts at 470 is drawn at 30.
  draw_item(c, x - h->scrollSurf_X, y - h->scrollSurf_Y);
  c.surface_reset_target();
  c.surface_draw(s, h->scrollSurf_X, h->scrollSurf_Y);
}

// ---- the holder ----

eng::SurfaceId obj_scroll_holder::surface(eng::Canvas& c) {
  // Before set-up the size is still 0, so it is raised to at least 1 by 1.
  if (!scrollSurface || !c.surface_exists(scrollSurface))
    scrollSurface = c.surface_create(std::max(1, scrollSurf_WIDTH), std::max(1, scrollSurf_HEIGHT));
  return scrollSurface;
}

eng::SurfaceId obj_scroll_holder::item_surface(eng::Canvas& c) {
  const uint64_t now = world().frame();
  // The first request in a new frame starts again at index 0, so the same surfaces are handed out
  // anew in drawing order.
  if (itemSurfaceFrame != now) {
    itemSurfaceFrame = now;
    itemSurfaceNext = 0;
  }
  // The size test comes first so that the index is never read past the end.
  const bool have = itemSurfaceNext < itemSurfaces.size() && c.surface_exists(itemSurfaces[itemSurfaceNext]);
  // Every item has one from the list's first frame: a surface's texture holds
  // only what is drawn on it, so one of the window's size costs the item's
  // pixels. Items sharing one surface would make the canvas draw the frame so
  // far at each switch, every frame.
  if (itemSurfaceNext == itemSurfaces.size()) itemSurfaces.push_back(0);
  // This reference is taken after the push_back, which could otherwise move the storage and leave
  // it dangling.
  eng::SurfaceId& s = itemSurfaces[itemSurfaceNext++];
  if (!have) s = c.surface_create(std::max(1, scrollSurf_WIDTH), std::max(1, scrollSurf_HEIGHT));
  return s;
}

void obj_scroll_holder::free_item_surfaces(eng::Canvas& c) {
  for (eng::SurfaceId s : itemSurfaces)
    if (s && c.surface_exists(s)) c.surface_free(s);
  itemSurfaces.clear();
  itemSurfaceNext = 0;
}

bool obj_scroll_holder::in_window_span(double py) const {
  const double half = scrollSurf_HEIGHT / 2.0;
  return global.midPosY - half < py && py < global.midPosY + half;
}

void obj_scroll_holder::on_destroy() {
  eng::World& w = world();
  // Items name their holder, or stand for the one list when they name none.
  w.for_each<obj_scroll_item>([&](obj_scroll_item& item) {
    // Items that name another holder are left alone.
    if (item.holder == id() || item.holder == 0) item.destroy();
  });
  w.destroy_all<obj_scroll_bar>();
}

void obj_scroll_holder::on_cleanup() {
  eng::Canvas& c = world().canvas();
  if (scrollSurface && c.surface_exists(scrollSurface)) c.surface_free(scrollSurface);
  // With the id cleared, a second run finds nothing to free.
  scrollSurface = 0;
  free_item_surfaces(c);
}

namespace {

// Tiles a sprite over the current target with a scale, from (ox, oy).
void tile_scaled(eng::Canvas& c, const std::string& name, double frame, double ox, double oy, double xs, double ys,
                 double alpha, double w, double h) {
  const eng::SpriteInfo* s = eng::sprites().info(name);
  if (!s) return;
  const double tw = s->width * std::fabs(xs), th = s->height * std::fabs(ys);
  // A tile size of 0 would keep the loops below from ever ending, and a tiny one would draw a huge
  // number of tiles.
  if (tw < 1 || th < 1) return;
  // fmod keeps the sign of the offset, so taking off one more tile always starts at or before the
  // edge. With a tile 100 wide, an offset of 250 starts at -50 and one of -250 at -150.
  const double sx = std::fmod(ox, tw) - tw, sy = std::fmod(oy, th) - th;
  eng::SpriteDraw d;
  d.xscale = std::fabs(xs);
  d.yscale = std::fabs(ys);
  d.alpha = alpha;
  for (double ty = sy; ty < h; ty += th)
    for (double tx = sx; tx < w; tx += tw) {
      // Sprites are placed by their origin, so the scaled origin is added to put the tile's corner
      // at tx.
      d.x = tx + s->xorig * d.xscale;
      d.y = ty + s->yorig * d.yscale;
      c.sprite(name, frame, d);
    }
}

void draw_frame(obj_scroll_holder& self, eng::Canvas& c) {
  const double X = self.scrollSurf_X, Y = self.scrollSurf_Y;
  const double W = self.scrollSurf_WIDTH, H = self.scrollSurf_HEIGHT;
  // Pieces 34 thick that start 33 outside overlap the window by one pixel, which leaves no gap; on
  // the right and bottom the - 1 does the same.
  const double e = kScrollFrameEdge, o = kScrollFrameOutside;
  c.sprite_stretched("spr_scroll_frame_T", 0, X, Y - o, W, e);
  c.sprite_stretched("spr_scroll_frame_R", 0, X + W - 1, Y, e, H);
  c.sprite_stretched("spr_scroll_frame_B", 0, X, Y + H - 1, W, e);
  c.sprite_stretched("spr_scroll_frame_L", 0, X - o, Y, e, H);
  c.sprite_stretched("spr_scroll_frame_TL", 0, X - o, Y - o, e, e);
  c.sprite_stretched("spr_scroll_frame_TR", 0, X + W - 1, Y - o, e, e);
  c.sprite_stretched("spr_scroll_frame_BL", 0, X - o, Y + H - 1, e, e);
  c.sprite_stretched("spr_scroll_frame_BR", 0, X + W - 1, Y + H - 1, e, e);
}

// background() runs while the holder's surface is the target, so it draws in window coordinates,
// under the thumb and track. If the target cannot be set, only the frame is drawn.
template <class Background>
void draw_list(obj_scroll_holder& self, eng::Canvas& c, Background&& background) {
  const eng::SurfaceId s = self.surface(c);
  if (c.surface_set_target(s)) {
    c.surface_clear(eng::c_black, 0);
    background();
    // The phone thumb and its track; on desktop the scroll bar stands for them.
    if (self.desktopMode != 1) {
      c.rect(self.scrollBar_X - kTrackWidth, 0, self.scrollBar_X, self.scrollSurf_HEIGHT, kTrackColour, 0.35);
      eng::SpriteDraw d;
      d.x = self.scrollBar_X;
      d.y = self.scrollBar_Y;
      c.sprite(kPhoneThumb, 0, d);
    }
    c.surface_reset_target();
    c.surface_draw(s, self.scrollSurf_X, self.scrollSurf_Y);
  }
  draw_frame(self, c);
}

}  // namespace

void scp_scroll_draw(obj_scroll_holder& self, eng::Canvas& c) {
  // The tiling starts from the holder's own position, so the pattern moves along when the holder
  // does.
  draw_list(self, c, [&] { c.sprite_tiled(self.listBackground, 0, self.x, self.y); });
}

void scp_scroll_draw_news(obj_scroll_holder& self, eng::Canvas& c) {
  draw_list(self, c, [&] {
    tile_scaled(c, self.newsTile, self.image_index, self.x, self.y, self.image_xscale, self.image_yscale,
                self.image_alpha, self.scrollSurf_WIDTH, self.scrollSurf_HEIGHT);
  });
}

// ---- the desktop scroll bar ----

void obj_scroll_bar::on_create() {
  sprite_index = kBarThumb;
  image_speed = 0;
  scrollBarPercent = 100;
  grab = okMove = 0;
}

double obj_scroll_bar::thumb_height() const { return sprite_height(sprite_index); }

// With the top at 190, a height of 700 and a thumb of 100, the bottom is 790. A thumb taller than
// the window gives the top itself, which keeps the clamp in on_step valid.
double obj_scroll_bar::bottom() const { return std::max(top(), top() + surfaceHeight - thumb_height()); }

void obj_scroll_bar::on_left_press() { okMove = 1; }

void obj_scroll_bar::on_left_release() {
  grab = 0;
  okMove = 0;
}

void obj_scroll_bar::on_global_left_release() {
  // Any release ends a drag; the next press must again be on the thumb.
  grab = 0;
  okMove = 0;
}

void obj_scroll_bar::on_wheel_up() {
  // The wheel is ignored during a drag. y may pass an end here; on_step brings it back.
  if (grab == 0) y -= kScrollWheelStep;
}

void obj_scroll_bar::on_wheel_down() {
  if (grab == 0) y += kScrollWheelStep;
}

void obj_scroll_bar::on_step() {
  const eng::InputState& in = world().input();
  // okMove tells that the press was on the thumb, pressedNow that it came since the last step; a
  // drag starts only with both.
  if (okMove == 1 && pressedNow && grab == 0) {
    grab = 1;
    grabOffset = y - in.mouse_y;
  }
  pressedNow = false;
  if (grab == 1) y = in.mouse_y + grabOffset;
  const double t = top(), b = bottom();
  y = std::clamp(y, t, b);
  // With the thumb between 190 and 790, y 340 gives 75. Whole percents make the items move in
  // steps: a range of 5000 moves by 50 at a time. Without any travel the value stays 100, which
  // avoids dividing by zero.
  scrollBarPercent = b > t ? static_cast<int>(std::lround((y - b) / (t - b) * 100)) : 100;
}

}  // namespace game
