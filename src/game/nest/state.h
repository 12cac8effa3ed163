#pragma once
// The nest: the baby catalogue and the player's babies.
#include <cstdint>

#include "engine/table.h"
#include "game/saved_field.h"

namespace game {

struct NestState {
  eng::Table babyBirdData;      // [baby id 0 to 12, column] the baby catalogue
  eng::Table babyBirdDataUser;  // [baby id 0 to 12, column 0 to 6] the player's babies
  double babyTutorial = 0;      // the nest's own tutorial state ("babyStuff.dat")
  uint64_t grabEggID = 0;       // the egg chosen in the egg choice (an instance id)
  int grabBirdID = 0;           // that egg's baby id

  static std::span<const SavedField<NestState>> saved_fields();
};

}  // namespace game
