#pragma once
// What the debugging rooms share: a room whose creation sets the screen's
// dimensions and lays a backdrop picture over the whole screen, behind all
// that the room itself then shows.
#include <functional>
#include <string>

namespace eng {
class World;
}

namespace game {

// Adds the room `name`: on creation the dimensions, the sprite `backdrop`
// covering the screen (its shape kept) at depth 1000, then `fill`.
void add_showcase_room(eng::World& w, const std::string& name, const std::string& backdrop,
                       std::function<void(eng::World&)> fill);

}  // namespace game
