#pragma once
// An instance of an object type. Object types are classes deriving from
// Instance (or from another object type); every event is a virtual handler
// that does nothing by default, so a type overrides only what it needs and a
// child calls its parent's handler to extend it.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/value.h"

namespace eng {

class World;

// An instance's fields by the names the game gives them, for scripts and tests to read.
using NamedFields = std::vector<std::pair<std::string, Value>>;

// An asynchronous result delivered on the game thread (HTTP answers, dialogs, ads...).
struct AsyncEvent {
  std::string kind;     // "http", "dialog", "ad", "picker", ...
  int id = 0;           // request id
  int status = 0;       // kind-specific status
  std::string result;   // body or text
  std::string extra;    // kind-specific
};

inline constexpr int kAlarmCount = 12;
inline constexpr int kUserEventCount = 16;

class Instance {
 public:
  Instance() { alarm.fill(-1); }
  virtual ~Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;

  // The type's name as the game names it ("obj_bird_spot").
  virtual const char* type_name() const { return "Instance"; }
  // Whether this instance is of the named type or one of its subtypes.
  virtual bool is_a(std::string_view name) const { return name == "Instance"; }
  // Lists the fields a script may read by name (`expect field`). The built-in
  // ones are always there; a type adds its own after its parent's.
  virtual void named_fields(NamedFields& out) const;
  // The named field, or false when the instance has no field of that name.
  bool field(std::string_view name, Value& out) const;

  // ---- events ----
  virtual void on_create() {}
  // Runs only on an explicit destroy.
  virtual void on_destroy() {}
  // Runs when the instance is removed for any reason (destroy, room end, game end).
  virtual void on_cleanup() {}
  virtual void on_begin_step() {}
  virtual void on_alarm(int n) {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  // Draw in the room layer. The default draws the instance's sprite.
  virtual void on_draw(Canvas& c) { draw_self(c); }
  virtual void on_draw_gui(Canvas& c) {}
  virtual void on_draw_gui_end(Canvas& c) {}
  // Left button over this instance.
  virtual void on_left_press() {}
  virtual void on_left_held() {}
  virtual void on_left_release() {}
  // Buttons anywhere.
  virtual void on_global_left_press() {}
  virtual void on_global_left_held() {}
  virtual void on_global_left_release() {}
  virtual void on_global_middle_release() {}
  virtual void on_global_right_release() {}
  virtual void on_wheel_up() {}
  virtual void on_wheel_down() {}
  virtual void on_key_press(int key) {}
  virtual void on_key_release(int key) {}
  virtual void on_user(int n) {}
  virtual void on_room_start() {}
  virtual void on_async(const AsyncEvent& e) {}

  // Whether the point (room units) lies inside this instance's shape. The
  // default is the sprite's box, scaled, with strict edges (a point on the
  // edge is outside).
  virtual bool hit(double px, double py) const;
  // The instance's box in room units (left, top, right, bottom); false without a sprite.
  bool bbox(double& l, double& t, double& r, double& b) const;
  // Where a pointer in room units reaches the instance: the centre of its box
  // (its position without a sprite). An instance drawn and hit on the screen
  // layer answers with that point moved by the view.
  virtual void reach_point(double& px, double& py) const;
  // Draws the sprite with the instance's image fields.
  void draw_self(Canvas& c) const { draw_self(c, image_index); }
  // The same, showing image `frame`.
  void draw_self(Canvas& c, double frame) const { draw_self_at(c, frame, x, y); }
  // The same, standing at (px, py) in place of the instance's position.
  void draw_self_at(Canvas& c, double frame, double px, double py) const { draw_self_at(c, frame, px, py, image_blend); }
  // The same, tinted with `blend` in place of image_blend (a pressed or waiting look).
  void draw_self_at(Canvas& c, double frame, double px, double py, Colour blend) const;

  // Destroys this instance: its destroy and clean-up handlers run at once; it
  // is skipped from then on and removed at the end of the frame.
  void destroy();

  World& world() const { return *world_; }
  uint64_t id() const { return id_; }
  bool alive() const { return alive_; }
  int depth() const { return depth_; }
  void set_depth(int d);

  // ---- built-in fields ----
  double x = 0, y = 0;
  double xstart = 0, ystart = 0;
  bool visible = true;
  bool persistent = false;  // survives room changes
  std::string sprite_index;
  std::string mask_index;  // shape used for hits when set; else the sprite
  double image_index = 0;
  double image_speed = 1;
  double image_xscale = 1, image_yscale = 1;
  double image_angle = 0;
  double image_alpha = 1;
  Colour image_blend = c_white;
  std::array<int, kAlarmCount> alarm{};

 private:
  friend class World;
  World* world_ = nullptr;
  uint64_t id_ = 0;
  uint64_t order_ = 0;
  int depth_ = 0;
  bool alive_ = true;
  bool cleaned_ = false;
};

// Names an object type and its parent, inside the class body:
//   class obj_shop_btn : public obj_generic_btn { OBJECT_TYPE(obj_shop_btn, obj_generic_btn) ... };
#define OBJECT_TYPE(name, parent)                                   \
 public:                                                            \
  const char* type_name() const override { return #name; }          \
  bool is_a(std::string_view n) const override { return n == #name || parent::is_a(n); }

}  // namespace eng
