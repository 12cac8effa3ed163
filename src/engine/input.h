#pragma once
// Input as the game reads it: the pointer (mouse or touch) in room units, its
// buttons, the wheel, keys and the buffer of typed text. The platform layer
// or a script queues events; the world applies them at the input stage.
#include <set>
#include <string>
#include <vector>

namespace eng {

enum class InputKind {
  Move, LeftPress, LeftRelease, MiddleRelease, RightRelease, WheelUp, WheelDown, KeyPress, KeyRelease, Text,
  AppPause, AppResume, Wake,
  // A second finger on a touch screen (the first one drives the pointer): down, moved, lifted.
  Touch2Press, Touch2Move, Touch2Release
};

struct InputEvent {
  InputEvent(InputKind k = InputKind::Move, double px = 0, double py = 0) : kind(k), x(px), y(py) {}
  InputKind kind = InputKind::Move;
  double x = 0, y = 0;  // room units, for pointer events
  int key = 0;          // SDL keycode, for key events
  std::string text;     // typed text
};

struct InputState {
  double mouse_x = 0, mouse_y = 0;  // room units
  bool left_down = false;
  // The second touch of a pinch, in room units, while a second finger is down.
  bool touch2_down = false;
  double touch2_x = 0, touch2_y = 0;
  std::set<int> keys_down;
  // Text typed on the physical keyboard since the game last cleared it.
  std::string keyboard_string;
  // The last key pressed (0 for none yet).
  int last_key = 0;
  // Whether the app is in the background.
  bool app_paused = false;
  // Number of pause/resume transitions seen (the game compares it).
  int pause_events = 0;
  // Number of wake-ups seen: the machine slept (the wall clock jumped) while the game ran.
  int wake_events = 0;
};

// Key code for a name ("enter", "escape", "a", "backspace", "left"...), or 0.
int key_from_name(const std::string& name);

}  // namespace eng
