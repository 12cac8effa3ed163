// The video cooldown's saved fields, read from and written into the caller.
#include "game/shop/video_timer.h"

namespace game {

std::span<const SavedField<VideoTimerFields>> VideoTimerFields::saved_fields() {
  using S = VideoTimerFields;
  static const SavedField<S> fields[] = {
      saved("video_timer.dat", "waitingTimer", &S::waitingTimer),
      saved("video_timer.dat", "timeLeftGlobalMinute", &S::timeLeftGlobalMinute),
  };
  return fields;
}

}  // namespace game
