#pragma once
// The game's rooms and what each starts with.
namespace eng {
class World;
}

namespace game {

// Adds every room: the splash, the title, garden, options and credits pairs and the five mini-game rooms.
void register_rooms(eng::World& w);

}  // namespace game
