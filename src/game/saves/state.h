#pragma once
// The wallet: normal and shiny feathers; and how this run's saving has gone.
#include <set>
#include <string>

#include "game/saved_field.h"

namespace game {

struct WalletState {
  double feathers = 200;
  double sfeathers = 0;
  double maxFeathers = 999999;

  // The fields this state keeps in the save sections, each once.
  static std::span<const SavedField<WalletState>> saved_fields();
};

// Not saved: what this run of the game knows about its save files.
struct SaveHealthState {
  // Files that are there but could not be read at this start: nothing is
  // known of their content, so no save of this run may write over them.
  std::set<std::string> heldSaveFiles;
  // Whether the player has been told this run that progress could not be saved.
  bool saveFailureShown = false;
  // Whether the player has been told this run that the area's key is lost.
  bool areaKeyLostShown = false;
};

}  // namespace game
