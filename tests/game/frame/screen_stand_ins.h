#pragma once
// Stand-ins for screens other parts of the game own: an instance that answers
// to any type name, and a garden-room controller that ends the input rest.
#include <string>
#include <string_view>

#include "engine/instance.h"
#include "engine/world.h"
#include "game/globals.h"

namespace test {

// An instance that is of the type named at its making (and of nothing else but Instance).
class NamedScreen : public eng::Instance {
 public:
  explicit NamedScreen(std::string name) : name_(std::move(name)) {}
  const char* type_name() const override { return name_.c_str(); }
  bool is_a(std::string_view n) const override { return n == name_ || eng::Instance::is_a(n); }
  int destroyed = 0;
  void on_destroy() override { ++destroyed; }

 private:
  std::string name_;
};

inline NamedScreen& make_named(const std::string& type, double x = 0, double y = 0, int depth = 0) {
  return eng::world().create<NamedScreen>(x, y, depth, type);
}

inline int count_named(const std::string& type) {
  return static_cast<int>(eng::world().by_type_name(type).size());
}

// The garden-room controller as far as the input rest needs it: timer 10 ends the pause.
class RestController : public eng::Instance {
 public:
  const char* type_name() const override { return "obj_control"; }
  bool is_a(std::string_view n) const override { return n == "obj_control" || eng::Instance::is_a(n); }
  void on_alarm(int n) override {
    if (n == 10) game::global.gameIsPaused = 0;
  }
};

}  // namespace test

#include "game/frame/menu_button.h"
#include "game/garden/garden_controller.h"

namespace test {

// Leaves the garden room with its stage and layers but without its controller
// and loading veil, for tests of screens that open over the garden.
inline void quiet_garden_room() {
  eng::world().destroy_all<game::obj_loading>();
  eng::world().destroy_all<game::obj_control>();
  eng::world().destroy_all<game::obj_btn_menu>();  // the controller's own; a test places its own
  game::global.gameIsPaused = 0;
}

}  // namespace test
