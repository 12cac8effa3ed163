#pragma once
// Debugging rooms that show the scroll list and the on-screen keyboard.
namespace eng {
class World;
}

namespace game {

// Adds "rm_scroll_showcase" and "rm_keyboard_showcase".
void register_widget_rooms(eng::World& w);

}  // namespace game
