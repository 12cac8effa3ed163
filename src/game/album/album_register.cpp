// The album's entries into the navigation: its list screen and fade rows, and
// the keyboard's receiver for nicknames. The back rows of the album's menu
// areas still stand in the back dispatcher's table (frame/back.cpp).
#include "engine/world.h"
#include "game/album/album_list.h"
#include "game/album/photos.h"
#include "game/album/profile.h"
#include "game/frame/keyboard.h"
#include "game/frame/menu_button.h"
#include "game/frame/navigation.h"
#include "game/globals.h"

namespace game {

namespace {

obj_birds& make_list() { return eng::world().create<obj_birds>(global.ww / 2, global.hh / 2, kAlbumDepth); }

}  // namespace

void scp_album_register() {
  ScreenRegistration list;
  list.type = "obj_birds";
  list.make = [](double, double, int) -> eng::Instance* { return &make_list(); };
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
