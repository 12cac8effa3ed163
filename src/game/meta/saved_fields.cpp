// The settings' saved fields.
#include "game/globals.h"

namespace game {

namespace {
// One border per garden style with a layout: a saved border outside 1..12 is
// refused and the start value 1 stays.
constexpr long long kBorders = 12;
long long border_top() {
  const long long t = top_row(global.gardenArea);
  return t < kBorders ? t : kBorders;
}
}  // namespace

std::span<const SavedField<OptionsState>> OptionsState::saved_fields() {
  using S = OptionsState;
  constexpr const char* kFile = "options.dat";
  static const SavedField<S> fields[] = {
      saved(kFile, "global.music", &S::music),
      saved(kFile, "global.sound", &S::sound),
      saved(kFile, "global.musVolume", &S::musVolume),
      saved(kFile, "global.sndVolume", &S::sndVolume),
      saved(kFile, "global.PushNotifSeed", &S::PushNotifSeed),
      saved(kFile, "global.PushNotifUpdates", &S::PushNotifUpdates),
      saved(kFile, "global.borderPairing", &S::borderPairing),
      saved_row(kFile, "global.borderID", &S::borderID, 1, [] { return border_top(); }),
      saved(kFile, "global.Fullscreen", &S::Fullscreen),
      with_fallback(saved(kFile, "global.stayLoggedIn", &S::stayLoggedIn), 0),
      saved_text(kFile, "global.emailString", &S::emailString),
      with_fallback(saved(kFile, "global.staySyncWarning", &S::staySyncWarning), 0),
      with_fallback(saved(kFile, "global.stayGiftWarning", &S::stayGiftWarning), 0),
      with_fallback(saved(kFile, "global.stayBackupWarning", &S::stayBackupWarning), 0),
      // The screenshot number goes into a file name; a new game's first screenshot is 0.
      with_fallback(saved_range(kFile, "global.steamSSno", &S::steamSSno, 0, kUnbuiltTop * 1000), 1),
      saved("adStatus.dat", "global.adsEnabled", &S::adsEnabled),
  };
  return fields;
}

}  // namespace game
