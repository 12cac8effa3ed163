#include "game/wiring.h"

#include <string>

#include "game/frame/back.h"
#include "engine/world.h"
#include "game/frame/feather_counter.h"
#include "game/frame/garden_controller.h"
#include "game/frame/menu_button.h"
#include "game/frame/award.h"
#include "game/frame/prompt.h"
#include "game/garden/seed_menu.h"
#include "game/minigames/game5_prizes.h"

namespace game {

void scp_wire_hooks() {
  auto prompt = [](const std::string& key) { scp_basic_prompt(key); };
  NavigationHooks& nav = navigation_hooks();
  nav.feather_display = [](const std::string& mode) { scp_feather_display(mode); };
  nav.basic_prompt = prompt;
  nav.set_draw_feathers = [](int on) {
    if (FeatherCounter* c = feather_counter()) c->drawFeathers = on;
  };
  feather_counter_prompt = prompt;
  prompt_hooks().ad_menu_y_garden = [] { scp_ad_menu_y_GARDEN(); };

  game5_award_hook() = [](const std::string& kind, const eng::Value& id, double quantity) {
    scp_give_item_prompt(kind, id, quantity);
  };

  install_seed_menu();

  GardenRoomHooks& garden = garden_room_hooks();
  garden.create_menu_button = [](int depth) -> eng::Instance* {
    return &eng::world().create<obj_btn_menu>(0, 0, depth);
  };
  garden.basic_prompt = prompt;
  garden.feather_counter_setup = [](obj_control& c) { scp_feather_counter_enter(c); };
  garden.feather_counter_step = [](obj_control& c) { scp_feather_counter_step(c); };
  garden.feather_counter_draw = [](obj_control& c, eng::Canvas& canvas) { scp_feather_counter_draw(c, canvas); };
}

}  // namespace game
