#pragma once
// The full-screen backdrops of the screens over the garden room: seven named
// background layers, one per family of screens, and the garden's own objects,
// hidden while a screen with its own backdrop is open.
#include <array>
#include <string>

namespace eng {
struct RoomDef;
}

namespace game {

// The seven layer names, as the rooms name them.
inline constexpr std::array<const char*, 7> kScreenBackgroundLayers = {
    "eggs_bg_shop", "eggs_bg_mail", "eggs_bg_photo", "eggs_bg_garden", "eggs_bg_options", "eggs_bg_code",
    "eggs_bg_cash_shop"};

// Shows the backdrop a screen names and hides the other six; "Main Menu"
// shows the live garden, every other known name hides it. An unknown name
// changes nothing; a layer the current room lacks is skipped.
void scp_switch_bg(const std::string& name);

// Adds the seven layers (hidden) to a garden room, or just the options layer to an options room.
void add_screen_backgrounds(eng::RoomDef& room, bool options_room);

}  // namespace game
