// The album's entries into the navigation: its screen for the main menu and
// the back step, its fade rows, and the keyboard's receiver for nicknames.
#include "engine/world.h"
#include "game/album/album_list.h"
#include "game/album/profile.h"
#include "game/frame/back.h"
#include "game/frame/fade.h"
#include "game/frame/keyboard.h"
#include "game/frame/menu_button.h"
#include "game/globals.h"

namespace game {

void scp_album_register() {
  scp_register_screen("obj_birds", [](double x, double y, int) -> eng::Instance* {
    return &eng::world().create<obj_birds>(x, y, kAlbumDepth);
  });
  // Back from the bird's photo album: the list and the page for the same bird.
  scp_fade_register_action("Profile From Album", [](obj_fade_transition&) {
    eng::World& w = eng::world();
    destroy_named("obj_bird_albums");
    w.create<obj_birds>(global.ww / 2, global.hh / 2, kAlbumDepth);
    auto& page = w.create<obj_birds_profile>(global.ww / 2, global.hh / 2, kProfileDepth);
    scp_bird_profile_fill(page, global.tempBirdID);
  });
  // Back from the shopkeeper's screen opened from the list.
  scp_fade_register_action("Birds From Vorav", [](obj_fade_transition&) {
    eng::world().create<obj_birds>(global.ww / 2, global.hh / 2, kAlbumDepth);
    destroy_named("obj_npc_vorav");
  });
  // The keyboard's OK names the open page's bird while its nickname button is there.
  scp_keyboard_register_ok("Name Bird", [](const std::string& text) {
    eng::World& w = eng::world();
    obj_birds_profile* page = w.find<obj_birds_profile>();
    if (!page || !w.exists<obj_birds_btn_name_edit>()) return;
    scp_bird_set_nickname(*page, text);
  });
}

}  // namespace game
