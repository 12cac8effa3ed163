#pragma once
// A room that shows a sprite of every art family, for looking at the art.
namespace eng {
class World;
}

namespace art {

// Registers the room "rm_art_showcase".
void register_showcase_room(eng::World& w);

}  // namespace art
