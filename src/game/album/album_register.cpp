// The album's entries into the navigation: its list screen, the bird's page
// and its panels, their back steps and fade rows, and the keyboard's receiver
// for nicknames.
#include "engine/world.h"
#include "game/album/album_list.h"
#include "game/album/album_order.h"
#include "game/album/bird_figure.h"
#include "game/album/photos.h"
#include "game/album/profile.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/ads.h"
#include "game/frame/backgrounds.h"
#include "game/frame/keyboard.h"
#include "game/frame/menu_button.h"
#include "game/frame/navigation.h"
#include "game/frame/opening_pictures.h"
#include "game/globals.h"

namespace game {

namespace {

obj_birds& make_list() { return eng::world().create<obj_birds>(global.ww / 2, global.hh / 2, kAlbumDepth); }

void to(const std::string& area, int tier) {
  global.menuArea = area;
  global.menuTier = tier;
}

// From an album photo back to the bird's album page.
void back_to_album(const std::string& area) {
  if (navigation_hooks().open_album_from_viewer) navigation_hooks().open_album_from_viewer();
  destroy_named("obj_display_image_album");
  scp_switch_bg("Photos");
  if (navigation_hooks().album_frames_pressable) navigation_hooks().album_frames_pressable();
  to(area, 2);
}

void register_page() {
  ScreenRegistration page;
  page.type = "obj_birds_profile";
  page.tier = 3;
  page.area = "Bird Profile";
  page.back = [] {
    if (global.lastOptionFrom == "Main Bird Menu") {
      if (scp_back_close_keyboard()) return;
      destroy_named("obj_birds_profile");
      scp_create_screen("obj_birds", global.ww / 2, global.hh / 2, kMainMenuDepth);
      to("Main Bird Menu", 2);
    } else if (global.lastOptionFrom.empty()) {
      if (scp_back_close_keyboard()) return;
      destroy_named("obj_birds_profile");
      destroy_named("obj_birds");
      scp_ads_banner_remove();
      to("None", 0);
    }
  };
  // The page's panels close back to it.
  for (auto [area, panel] : {std::pair{"Birds Treats", "obj_birds_treats"}, {"Birds Quotes", "obj_birds_quotes"}})
    page.more_back.push_back({area, [p = std::string(panel)] {
                                destroy_named(p);
                                to("Bird Profile", 3);
                              }});
  page.more_back.push_back({"View Image Album", [] { back_to_album("Bird Album From Photos"); }});
  page.more_back.push_back({"View Image Album Profile", [] { back_to_album("Bird Album"); }});
  scp_register(std::move(page));

  ScreenRegistration dressup;
  dressup.type = "obj_birds_dressup";
  dressup.tier = 3;
  dressup.area = "Bird Dressup";
  dressup.back = [] {
    scp_ads_banner_remove();
    destroy_named("obj_birds_profile");
    destroy_named("obj_birds_dressup");
    to("None", 0);
  };
  scp_register(std::move(dressup));
}

}  // namespace

namespace {

// The album's first page: its frame, and each entry's bird, backdrop and name plate.
std::vector<std::string> album_opening_pictures(bool desktop) {
  std::vector<std::string> v = {"spr_album_tile", "spr_album_page_plate", "spr_bcolor_idle", "spr_btn_vorav",
                                "spr_album_title_ban"};
  const eng::Table& b = global.bird;
  for (int position = 1; position <= (desktop ? 8 : 4); ++position) {
    const int bird = album_order_bird(position);
    if (bird <= 0) continue;
    v.push_back("spr_bird_idle_" + std::to_string(bird));
    v.push_back(b.get(bird, BIRD_BACKDROP).to_string());
    v.push_back(b.get(bird, BIRD_PLATE).to_string());
  }
  // Then a bird's profile, which a tap on an entry opens at once: its frame and buttons.
  for (const char* n : {"spr_profile_name_box", "spr_profile_hearts_plate", "spr_profile_heart_full", "spr_profile_text_box",
                        "spr_profile_fact_box", "spr_profile_fav_box", "spr_profile_fav_plate", "spr_profile_mini_bird",
                        "spr_profile_ornament", "spr_profile_btn_name", "spr_profile_btn_letter", "spr_profile_btn_album",
                        "spr_profile_btn_treats", "spr_profile_btn_dressup", "spr_profile_gift"})
    v.push_back(n);
  return v;
}

// The colours the first page draws its pictures in: a met bird as it is, one
// not met yet as a silhouette on a darkened backdrop (one seen once with its
// colours faintly over it).
std::vector<std::pair<std::string, eng::Colour>> album_opening_tints(bool desktop) {
  std::vector<std::pair<std::string, eng::Colour>> v;
  const eng::Table& b = global.bird;
  for (int position = 1; position <= (desktop ? 8 : 4); ++position) {
    const int bird = album_order_bird(position);
    if (bird <= 0) continue;
    const int met = static_cast<int>(b.whole(bird, BIRD_MET));
    const BirdLook look = bird_look(bird);
    const std::string backdrop = b.get(bird, BIRD_BACKDROP).to_string(), plate = b.get(bird, BIRD_PLATE).to_string();
    if (met == 2) {
      v.emplace_back(backdrop, eng::c_white);
      v.emplace_back(look.colourLayer, look.tint);
      v.emplace_back(look.body, eng::c_white);
      v.emplace_back(plate, eng::c_white);
      continue;
    }
    v.emplace_back(backdrop, eng::make_colour(70, 62, 58));
    v.emplace_back(look.colourLayer, eng::c_black);
    v.emplace_back(look.body, eng::c_black);
    if (met == 1) {
      v.emplace_back(look.colourLayer, look.tint);
      v.emplace_back(look.body, eng::c_white);
    }
    v.emplace_back(plate, eng::c_black);
  }
  return v;
}

}  // namespace

void scp_album_register() {
  scp_register_opening_pictures("obj_birds", album_opening_pictures);
  scp_register_opening_tints("obj_birds", album_opening_tints);
  ScreenRegistration list;
  list.type = "obj_birds";
  list.make = [](double, double, int) -> eng::Instance* { return &make_list(); };
  list.tier = 2;
  list.area = "Main Bird Menu";
  list.back = [] { scp_back_to_main_menu("obj_birds"); };
  list.menu = scp_menu_slot<obj_btn_birds>("obj_btn_birds", MenuOffset{-375, -130}, MenuOffset{-230, -180});
  // Back from the bird's photo album: the list and the page for the same bird.
  list.fades.push_back({"Profile From Album", [](obj_fade_transition&) {
                          destroy_named("obj_bird_albums");
                          make_list();
                          auto& page = eng::world().create<obj_birds_profile>(global.ww / 2, global.hh / 2, kProfileDepth);
                          scp_bird_profile_fill(page, global.tempBirdID);
                        }});
  // Back from the shopkeeper's screen opened from the list.
  list.fades.push_back({"Birds From Vorav", [](obj_fade_transition&) {
                          make_list();
                          destroy_named("obj_npc_vorav");
                        }});
  scp_register(std::move(list));
  register_page();

  // The debug menu's photo test: one frame at a time.
  ScreenRegistration shoot;
  shoot.type = "obj_photo_shoot";
  shoot.make = [](double x, double y, int depth) -> eng::Instance* {
    eng::World& w = eng::world();
    if (obj_photo_shoot* frame = w.find<obj_photo_shoot>()) return frame;
    return &w.create<obj_photo_shoot>(x, y, depth);
  };
  scp_register(std::move(shoot));

  // The keyboard's OK names the open page's bird while its nickname button is there.
  scp_keyboard_register_ok("Name Bird", [](const std::string& text) {
    eng::World& w = eng::world();
    obj_birds_profile* page = w.find<obj_birds_profile>();
    if (!page || !w.exists<obj_birds_btn_name_edit>()) return;
    scp_bird_set_nickname(*page, text);
  });
}

}  // namespace game
