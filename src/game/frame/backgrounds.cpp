// Screen backdrops over the garden room.
#include "game/frame/backgrounds.h"

#include <map>

#include "engine/world.h"
#include "game/frame/menu_button.h"
#include "game/globals.h"

namespace game {

namespace {

// Each known name and the layer it shows ("" none); whether the garden stays on show.
struct Backdrop {
  std::string layer;
  bool garden_shown;
};

const std::map<std::string, Backdrop>& backdrops() {
  static const std::map<std::string, Backdrop> table = {
      {"Main Menu", {"", true}},
      {"Shop", {"eggs_bg_shop", false}},
      {"Garden", {"eggs_bg_garden", false}},
      {"Mail", {"eggs_bg_mail", false}},
      {"Photos", {"eggs_bg_photo", false}},
      {"Options", {"eggs_bg_options", false}},
      {"Cash Shop", {"eggs_bg_cash_shop", false}},
      {"Nest", {"", false}},
  };
  return table;
}

// The sprite each layer draws, stretched over the room.
const char* layer_sprite(const std::string& layer) {
  static const std::map<std::string, const char*> sprites = {
      {"eggs_bg_shop", "spr_bg_shop"},       {"eggs_bg_mail", "spr_bg_mail"},
      {"eggs_bg_photo", "spr_bg_photo"},     {"eggs_bg_garden", "spr_bg_garden"},
      {"eggs_bg_options", "spr_bg_options"}, {"eggs_bg_code", "spr_bg_code"},
      {"eggs_bg_cash_shop", "spr_bg_cash_shop"}};
  auto it = sprites.find(layer);
  return it == sprites.end() ? "" : it->second;
}

}  // namespace

void scp_switch_bg(const std::string& name) {
  auto it = backdrops().find(name);
  if (it == backdrops().end()) return;
  eng::World& w = eng::world();
  for (const char* layer : kScreenBackgroundLayers)
    if (w.layer_exists(layer)) w.layer_background_visible(layer, it->second.layer == layer);
  for (const char* type : {"obj_bgarea", "obj_bird_spot", "obj_food", "obj_mail"})
    set_visible_named(type, it->second.garden_shown);
}

void add_screen_backgrounds(eng::RoomDef& room, bool options_room) {
  for (const char* layer : kScreenBackgroundLayers) {
    if (options_room && std::string(layer) != "eggs_bg_options") continue;
    eng::BackgroundLayer b;
    b.name = layer;
    b.visible = false;
    b.sprite = layer_sprite(layer);
    // On phones the scene is painted upright, so stretching it squashes nothing.
    if (global.desktopMode == 0 && !b.sprite.empty() && b.sprite.rfind("spr_bg_", 0) == 0) b.sprite += "_portrait";
    b.stretch = true;
    // Behind everything the room's instances draw.
    b.depth = 1000000;
    room.backgrounds.push_back(b);
  }
}

}  // namespace game
