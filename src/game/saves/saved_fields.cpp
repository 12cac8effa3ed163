// The wallet's saved fields, and the video cooldown's (read from and written into the caller).
#include "game/globals.h"
#include "game/saves/video_timer.h"

namespace game {

std::span<const SavedField<WalletState>> WalletState::saved_fields() {
  using S = WalletState;
  static const SavedField<S> fields[] = {
      saved("feathers.dat", "global.feathers", &S::feathers),
      saved("feathers.dat", "global.sfeathers", &S::sfeathers),
  };
  return fields;
}

std::span<const SavedField<VideoTimerFields>> VideoTimerFields::saved_fields() {
  using S = VideoTimerFields;
  static const SavedField<S> fields[] = {
      saved("video_timer.dat", "waitingTimer", &S::waitingTimer),
      saved("video_timer.dat", "timeLeftGlobalMinute", &S::timeLeftGlobalMinute),
  };
  return fields;
}

}  // namespace game
