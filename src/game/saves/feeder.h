#pragma once
// What the save sections keep of a garden feeder: its full flag, in
// "seedlevels.dat". The garden's feeder (garden/food.h) carries it, so the
// sections reach the flag without knowing the garden.

namespace game {

struct SavedFeeder {
  int foodFull = 0;  // 1 while the feeder holds seed
};

}  // namespace game
