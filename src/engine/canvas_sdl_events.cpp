// The SDL event pump: SDL's events become the world's input, pointer
// positions mapped through the canvas's letterbox into room units.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "engine/canvas_sdl.h"
#include "engine/canvas_sdl_window.h"
#include "engine/world.h"

namespace eng {

// A canvas that isn't an SDL window yields true at once, so a headless run is never told to stop.
// Otherwise the whole SDL queue is drained, even after a quit event, and the verdict is returned
// at the end. Input is queued in the order SDL delivered it.
bool pump_sdl_events(World& world, Canvas& canvas) {
  SdlWindow* c = sdl_window(canvas);
  if (!c || !c->windowed()) return true;
  bool open = true;
  SDL_Event e;
  auto pointer = [&](InputKind k, int wx, int wy) {
    double rx, ry;
    c->window_to_room(wx, wy, rx, ry);
    world.queue_input(InputEvent(k, rx, ry));
  };
  // SDL gives touch positions as fractions of the window, so they become window pixels first: 0.5
  // across a window 800 wide is 400. From there a finger takes the same path to room units as the
  // mouse.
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
        // SDL also reports touches as mouse events under this id. The finger cases below already
        // queue them, so without the test a tap would arrive twice.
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
        // A flipped wheel reports its steps with the sign reversed, and negating it makes positive
        // mean up again. A flipped y of -2 becomes 2 and queues two WheelUp events; a purely
        // sideways scroll has y 0 and queues none.
        int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        for (int i = 0; i < std::abs(notches); ++i)
          world.queue_input(InputEvent(notches > 0 ? InputKind::WheelUp : InputKind::WheelDown));
        break;
      }
      // The first finger down is the pointer; a second one, while the first
      // stays, is the second touch of a pinch; further fingers are ignored.
      case SDL_FINGERDOWN:
        // A negative id marks a free slot. The Move goes before the press because a finger doesn't
        // hover: the pointer must reach the spot before the press does.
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
        // Each slot is freed by its own finger. If the first lifts while the second stays, the
        // second remains the second touch, and the next finger down becomes the pointer.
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
          // SDL hands the path string over with the event, so it has to be freed here, once the
          // result is posted.
          AsyncEvent d;
          d.kind = "drop";
          d.result = e.drop.file;
          world.post_async(std::move(d));
          SDL_free(e.drop.file);
        }
        break;
      case SDL_KEYDOWN: {
        InputEvent k(InputKind::KeyPress);
        // This is the key code under the current layout, not the physical position. Repeats aren't
        // filtered, so a held key queues a press for each repeat SDL sends.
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
        // Typed text comes as UTF-8 apart from the key events, so one keystroke can queue both a
        // KeyPress and a Text.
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
        canvas.lose_surfaces();
        break;
      default:
        break;
    }
  }
  return open;
}

// The ratio falls back in steps: 16:9 for a canvas without an SDL window object, the display's
// shape when the window has no size yet, and a height of at least 1 against division by zero. A
// 1080 x 2400 window gives 0.45.
double sdl_window_aspect(Canvas& canvas) {
  SdlWindow* c = sdl_window(canvas);
  if (!c) return 16.0 / 9.0;
  int w, h;
  c->window_size(w, h);
  if (w > 0 && h > 0) return static_cast<double>(w) / h;
  const auto [dw, dh] = c->display_size();
  return static_cast<double>(dw) / std::max(1, dh);
}

}  // namespace eng
