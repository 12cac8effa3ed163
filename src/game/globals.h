#pragma once
// The game's global state: each subsystem declares its own state struct with
// its defaults in its folder's state.h; Globals composes them. A new game or a
// test resets with `global = Globals{}`.

namespace game {

struct Globals {};

extern Globals global;

}  // namespace game
