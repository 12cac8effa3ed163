#include "game/wiring.h"

#include <string>

#include "engine/world.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/feather_counter.h"
#include "game/garden/garden_controller.h"
#include "game/frame/keyboard.h"
#include "game/frame/menu_button.h"
#include "game/frame/prompt.h"
#include "game/garden/flights.h"
#include "game/garden/mail.h"
#include "game/garden/poses.h"
#include "game/garden/seed_menu.h"
#include "game/garden/spot_taps.h"
#include "game/garden/visitors.h"
#include "game/meta/debug_menu.h"
#include "game/meta/meta_hooks.h"
#include "game/minigames/games_menu.h"
#include "game/nursery/nest_screen.h"
#include "game/online/account.h"
#include "game/shop/cash_shop.h"
#include "game/shop/sets.h"
#include "game/shop/stores.h"
#include "game/shop/shop_screen.h"
#include "game/talk/egg_talk.h"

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

  MetaHooks& meta = meta_hooks();
  meta.basic_prompt = prompt;
  meta.input_desktop = [](const std::string& area, const std::string& title, const std::string& example, int mask) {
    scp_input_desktop(area, title, example, mask);
  };
  scp_shop_register();
  install_games_menu();
  install_nest();
  install_seed_menu();

  install_mail();
  install_pose_hooks();
  install_flight_hooks();
  install_spot_taps();
  flight_hooks().pick_bird = [](int toy) { return scp_birdID_rand_Toy(toy); };
  install_talk_hooks();
  install_debug_menu();
  install_account_screen();
  install_sets();
  install_cash_shop();
  install_stores();
}

}  // namespace game
