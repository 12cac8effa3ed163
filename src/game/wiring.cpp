/*
 * Joins the game's parts at start-up by filling their hook structs with small forwarding lambdas
 * and then running the installers. A part that needs something from another calls its own hook,
 * and the lambda set here passes the call on, so the two need not include each other. The
 * accessors return references to shared structs, so an assignment here is what the owning part
 * later calls. Hooks are set first, and the screens are registered last.
 */
#include "game/wiring.h"

#include <string>

#include "engine/world.h"
#include "game/album/album_list.h"
#include "game/awards/awards.h"
#include "game/album/album_order.h"
#include "game/album/photos.h"
#include "game/album/profile.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/feather_counter.h"
#include "game/garden/border.h"
#include "game/garden/styles_menu.h"
#include "game/garden/garden_controller.h"
#include "game/frame/keyboard.h"
#include "game/frame/menu_button.h"
#include "game/frame/prompt.h"
#include "game/frame/award.h"
#include "game/garden/flights.h"
#include "game/garden/garden_actions.h"
#include "game/garden/giving.h"
#include "game/garden/mail.h"
#include "game/garden/poses.h"
#include "game/garden/seed_menu.h"
#include "game/garden/spot_taps.h"
#include "game/garden/visitors.h"
#include "game/globals.h"
#include "game/meta/debug_menu.h"
#include "game/meta/news.h"
#include "game/meta/options.h"
#include "game/frame/main_menu.h"
#include "game/meta/meta_hooks.h"
#include "game/meta/credits.h"
#include "game/shop/exchange.h"
#include "game/shop/inventory.h"
#include "game/shop/sell.h"
#include "game/meta/testing_room.h"
#include "game/minigames/games_menu.h"
#include "game/nursery/nest_screen.h"
#include "game/online/account.h"
#include "game/online/cloud_screen.h"
#include "game/shop/cash_shop.h"
#include "game/shop/sets.h"
#include "game/shop/stores.h"
#include "game/shop/shop_screen.h"
#include "game/talk/egg_talk.h"
#include "game/people/popup.h"
#include "game/people/shopkeepers.h"
#include "game/people/story.h"
#include "game/people/tutorial.h"

namespace game {

// Each owner does its own registration; this list only fixes which ones run and in what order. No
// result is checked, and scp_wire_hooks is the caller in this file, so calling both would register
// every screen twice.
void install_screens() {
  install_main_menu();
  scp_shop_register();
  scp_album_register();
  install_photos();
  install_games_menu();
  install_nest();
  install_seed_menu();
  install_mail();
  install_debug_menu();
  install_cloud_screen();
  install_garden_styles_menu();
  install_border();
  install_inventory();
  install_sell();
  install_exchange();
  install_garden_actions();
  install_account_screen();
  install_sets();
  install_cash_shop();
  install_stores();
  install_tutorial();
  install_shopkeepers();
  install_story();
  install_awards();
  install_options();
  install_news();
}

void scp_wire_hooks() {
  // One forwarder serves the navigation, feather counter and meta hooks, so a prompt key from any
  // of the three ends in scp_basic_prompt. It captures nothing, so the copies stored in the hooks
  // depend on no local of this function.
  auto prompt = [](const std::string& key) { scp_basic_prompt(key); };
  // This must stay a reference: filling a copy would leave the shared hooks unset. The same goes
  // for the other hook structs below.
  NavigationHooks& nav = navigation_hooks();
  nav.feather_display = [](const std::string& mode) { scp_feather_display(mode); };
  nav.basic_prompt = prompt;
  nav.set_draw_feathers = [](int on) { scp_feather_counter_draw(on); };
  feather_counter_prompt = prompt;
  prompt_hooks().ad_menu_y_garden = [] { scp_ad_menu_y_GARDEN(); };

  MetaHooks& meta = meta_hooks();
  meta.basic_prompt = prompt;
  meta.input_desktop = [](const std::string& area, const std::string& title, const std::string& example, int mask) {
    scp_input_desktop(area, title, example, mask);
  };
  // The testing room shows the profile page of the bird on its test spot.
  TestingRoomHooks& testing = testing_room_hooks();
  testing.reset_bird_profiles = [] { scp_reset_bird_profiles(); };
  testing.open_profile = [](int bird, double x, double y, int depth) -> eng::Instance* {
    // Row 0 and ids past the table have no page to show. With a table height of 50, birds 1 to 49
    // pass and the rest give null, so the hook's caller must be ready for null.
    if (bird <= 0 || bird >= global.bird.height()) return nullptr;
    auto& page = eng::world().create<obj_birds_profile>(x, y, depth);
    // The page is filled before the caller receives it, so it is not handed over without its bird.
    scp_bird_profile_fill(page, bird);
    return &page;
  };
  flight_hooks().pick_bird = [](int toy) { return scp_birdID_rand_Toy(toy); };
  // The bird buttons' profile button opens the album's page of that bird.
  garden_action_hooks().open_profile = [](int bird) { scp_open_bird_profile_from_garden(bird); };
  AwardHooks& award = award_hooks();
  award.reset_inv_toys = [] { scp_reset_inv_toys(); };
  award.reset_inv_gifts = [] { scp_reset_inv_gifts(); };
  award.reset_inv_hats = [] { scp_reset_inv_hats(); };
  award.reset_sticker_inv = [] { scp_reset_sticker_inv(); };
  giving_hooks().star_burst = [](double x, double y) { eng::world().create<obj_star_poof_control>(x, y, -2000); };
  install_pose_hooks();
  install_flight_hooks();
  install_spot_taps();
  install_talk_hooks();
  install_popup();
  install_screens();
}

}  // namespace game
