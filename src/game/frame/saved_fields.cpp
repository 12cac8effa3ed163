// The frame's saved fields.
#include "game/globals.h"

namespace game {

std::span<const SavedField<FrameState>> FrameState::saved_fields() {
  using S = FrameState;
  static const SavedField<S> fields[] = {
      saved("tutorial.dat", "global.tutorialOn", &S::tutorialOn),
  };
  return fields;
}

}  // namespace game
