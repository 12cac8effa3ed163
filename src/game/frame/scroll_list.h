#pragma once
// The scroll list: a long list shown through a fixed window on the screen.
// The screen object that owns the list (the holder) draws into an off-screen
// surface of the window's size and then draws that surface in the window, so
// everything outside is clipped; its entries (the items) are instances that
// draw themselves into the same surface. On phones the list is dragged with a
// finger and flung by a quick swipe; on desktop the scroll bar beside the
// window is dragged or moved with the mouse wheel, and the items take their
// position from it.
//
// A screen that shows a list:
//   1. runs scp_scroll_surface_setup(self) on creation (after setting menuArea
//      for the larger windows),
//   2. creates its items at their places and sets list_max_Y on itself and on
//      every item (scp_scroll_share_range does the latter),
//   3. runs scp_scroll_surface_setup_end(self);
// then every frame the holder runs scp_scroll_control (on phones) and each
// item scp_scroll_item (obj_scroll_item does both by default), and on drawing
// the holder runs scp_scroll_draw (or scp_scroll_draw_news).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/instance.h"
#include "engine/tween.h"

namespace game {

// Frames under which a released swipe flings the list.
inline constexpr int kScrollFlingFrames = 15;
// Length of a fling, in frames.
inline constexpr int kScrollFlingDuration = 30;
// How far the desktop thumb moves for one wheel notch.
inline constexpr double kScrollWheelStep = 10;
// Thickness of the frame's edge pieces, and how far outside the window they start.
inline constexpr double kScrollFrameEdge = 34;
inline constexpr double kScrollFrameOutside = 33;

// A window's size and top-left corner on the screen.
struct ScrollWindow {
  int width = 0, height = 0;
  double x = 0, y = 0;
};
// The window for a list opened now: by platform (desktopMode) and menuArea.
ScrollWindow scp_scroll_window();

// How far a released swipe flings: the pointer's travel from press to release
// (negative when the finger moved up) gives the signed distance the list
// moves (negative up), or 0 for no fling.
double scp_scroll_fling_distance(double travel);

// What moves with a scroll list: the holder and its items share the drag state.
// It notes the presses and releases of each frame; a type that overrides its
// global press, release or end-step handlers calls these first.
class obj_scroll_part : public eng::Instance {
  OBJECT_TYPE(obj_scroll_part, eng::Instance)

  int desktopMode = 1;
  int grab = 0;                  // the pointer is held after a press
  double yy = 0;                 // phones: own position minus the pointer's at the press
  int timeTouched = 0;           // frames the left button has been held
  double smooth_grabY_start = 0;  // pointer height at the press
  double smooth_grabY_end = 0;    // pointer height at the release
  double list_max_Y = 0;         // how far the list can move up from its start
  double scrollBar_X = 0;        // the phone thumb's column inside the surface (holder)
  double scrollBar_Y = 0;        // the phone thumb's top inside the surface (holder)
  double windowHeight = 0;       // the window's height, for the phone thumb
  eng::TweenId flingTween = 0;

  // Presses and releases seen this frame, for the per-frame drag rule.
  bool pressedNow = false;
  bool releasedNow = false;

  void on_global_left_press() override { pressedNow = true; }
  void on_global_left_release() override { releasedNow = true; }
  void on_end_step() override { pressedNow = releasedNow = false; }

  // The range the phone drag keeps the list in: max(list_max_Y, 0), so a list
  // shorter than its window stays at its start.
  double range() const { return list_max_Y > 0 ? list_max_Y : 0; }
};

// The screen object that owns a list. Screens derive their holders from it.
class obj_scroll_holder : public obj_scroll_part {
  OBJECT_TYPE(obj_scroll_holder, obj_scroll_part)

  int scrollSurf_WIDTH = 0, scrollSurf_HEIGHT = 0;
  eng::SurfaceId scrollSurface = 0;
  double scrollSurf_X = 0, scrollSurf_Y = 0;
  double _ystart = 0;
  // The tiled images behind the list.
  std::string listBackground = "spr_scroll_bg";
  std::string newsTile = "spr_news_tile";
  // The band around the window in which items draw: from this far above the
  // screen top to this far below the window's bottom.
  double itemBandAbove = 200, itemBandBelow = 200;

  // The surface, created again at the window's size when the platform lost it.
  eng::SurfaceId surface(eng::Canvas& c);
  // A surface of the window's size for the next item drawn this frame: each
  // item drawn in a frame has one of its own, so no surface already shown in
  // the frame is drawn into again (the canvas would have to draw the frame so
  // far at once), and an item drawn as in the last frame is drawn for nothing.
  eng::SurfaceId item_surface(eng::Canvas& c);
  // Frees the items' surfaces.
  void free_item_surfaces(eng::Canvas& c);
  std::vector<eng::SurfaceId> itemSurfaces;
  uint64_t itemSurfaceFrame = 0;  // the frame the item surfaces were last handed out in
  size_t itemSurfaceNext = 0;     // the next one to hand out in that frame
  // The window's vertical span on the screen (a tap on an item acts inside it).
  bool in_window_span(double y) const;

  // Closing the holder removes its items and the scroll bar.
  void on_destroy() override;
  void on_cleanup() override;
};

// A list entry. By default it follows the list every frame (scp_scroll_item)
// and draws itself through the holder's surface by the item drawing rule,
// calling draw_item with its position inside the window.
class obj_scroll_item : public obj_scroll_part {
  OBJECT_TYPE(obj_scroll_item, obj_scroll_part)

  uint64_t holder = 0;  // its list's holder (the one holder when 0)

  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  // Draws the item at (x, y) inside the surface; the default draws its sprite there.
  virtual void draw_item(eng::Canvas& c, double x, double y);

  obj_scroll_holder* list_holder() const;
  // Whether a tap on the item may act: its position lies in the window's vertical span.
  bool tappable() const;
};

// The desktop scroll bar beside the window (one at a time).
class obj_scroll_bar : public eng::Instance {
  OBJECT_TYPE(obj_scroll_bar, eng::Instance)

  double surfaceHeight = 0;
  double scrollRange_end = 0;
  int scrollBarPercent = 100;  // 100 with the thumb at the top, 0 at the bottom
  int grab = 0;
  int okMove = 0;
  double grabOffset = 0;  // the thumb's position minus the pointer's at the grab
  bool pressedNow = false;

  void on_create() override;
  void on_left_press() override;
  void on_left_release() override;
  void on_global_left_press() override { pressedNow = true; }
  void on_global_left_release() override;
  void on_wheel_up() override;
  void on_wheel_down() override;
  void on_step() override;

  double thumb_height() const;
  double top() const { return ystart; }
  double bottom() const;
};

// Set-up, as the holder: the window, the surface, a clear drag state and, on
// desktop, the scroll bar (the holder moves to height 450).
void scp_scroll_surface_setup(obj_scroll_holder& self);
// Desktop: hands the holder's range to the bar and moves the holder to the bar's height.
void scp_scroll_surface_setup_end(obj_scroll_holder& self);
// Copies the holder's list_max_Y to every item of its list.
void scp_scroll_share_range(obj_scroll_holder& self);
// The per-frame drag rule, as the holder or as an item.
void scp_scroll_control(obj_scroll_part& self);
// The fling of a released swipe (phones), as the holder or as an item.
void scp_smooth_scroll(obj_scroll_part& self);
// The per-frame rule of an item: on desktop it follows the bar, on phones the drag.
void scp_scroll_item(obj_scroll_item& self);
// Draws the holder's surface with the list background, and the window's frame.
void scp_scroll_draw(obj_scroll_holder& self, eng::Canvas& c);
// The same with the news tile in place of the list background.
void scp_scroll_draw_news(obj_scroll_holder& self, eng::Canvas& c);

}  // namespace game
