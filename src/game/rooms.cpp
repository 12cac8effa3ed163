#include "game/rooms.h"

#include <string>

#include "engine/world.h"
#include "game/frame/backgrounds.h"
#include "game/frame/cursor.h"
#include "game/garden/garden_controller.h"
#include "game/frame/screen.h"
#include "game/frame/title.h"
#include "game/globals.h"
#include "game/meta/credits.h"
#include "game/meta/options.h"
#include "game/minigames/game_rooms.h"

namespace game {

namespace {

eng::RoomDef room(const std::string& name, bool phone, std::function<void()> creation) {
  eng::RoomDef r;
  r.name = name;
  r.width = phone ? 640 : 1920;
  r.height = phone ? 1136 : 1080;
  r.clear = eng::c_black;
  r.creation = std::move(creation);
  return r;
}

// The title's and the other rooms' controllers draw their room's backdrop,
// so they stand behind everything they create.
constexpr int kControllerDepth = 1000;

// Room creation that places the room's controller.
template <class T>
std::function<void()> controller(eng::World& w, int depth = kControllerDepth) {
  return [&w, depth] { w.create<T>(0, 0, depth); };
}

}  // namespace

void register_rooms(eng::World& w) {
  const bool phone = platform_info().phone;
  w.add_room(room("rm_splash", phone, controller<obj_splash>(w)));
  w.add_room(room("rm_title_mobile", phone, controller<obj_title_screen>(w)));
  w.add_room(room("rm_title_desktop", phone, controller<obj_title_screen>(w)));
  // The garden rooms' contents come with the garden-room controller.
  for (const char* name : {"rm_birds", "rm_birds_desktop"}) {
    // The garden controller draws nothing itself: its layer is the room's
    // instance layer, and it places the stage and the menu button by it.
    eng::RoomDef garden = room(name, phone, controller<obj_control>(w, 0));
    add_screen_backgrounds(garden, false);
    w.add_room(garden);
  }
  auto options = [&w] {
    scp_define_dimensions();
    scp_create_cursor();
    w.create<obj_options>(global.midPosX, global.midPosY, 0);
  };
  for (const char* name : {"rm_options", "rm_options_desktop"}) {
    eng::RoomDef r = room(name, phone, options);
    add_screen_backgrounds(r, true);
    w.add_room(r);
  }
  w.add_room(room("rm_credits", phone, controller<obj_control_credits>(w)));
  w.add_room(room("rm_credits_desktop", phone, controller<obj_control_credits>(w)));
  for (int n = 1; n <= 5; ++n) w.add_room(room("rm_game" + std::to_string(n), phone, controller<obj_game_room_control>(w)));
}

}  // namespace game
