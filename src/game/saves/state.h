#pragma once
// The wallet: normal and shiny feathers.

#include "game/saved_field.h"

namespace game {

struct WalletState {
  double feathers = 200;
  double sfeathers = 0;
  double maxFeathers = 999999;

  // The fields this state keeps in the save sections, each once.
  static std::span<const SavedField<WalletState>> saved_fields();
};

}  // namespace game
