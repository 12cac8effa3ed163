#pragma once
// The watch-a-video cooldown that the shiny-feather shop's video button keeps
// and the "Video Timer" save section reads from and writes into its caller.
#include "game/saved_field.h"

namespace game {

struct VideoTimerFields {
  virtual ~VideoTimerFields() = default;
  double waitingTimer = 0;          // 1 while the cooldown runs
  double timeLeftGlobalMinute = 0;  // minute of the year at which it ends

  // The fields this state keeps in the save sections, each once.
  static std::span<const SavedField<VideoTimerFields>> saved_fields();
};

}  // namespace game
