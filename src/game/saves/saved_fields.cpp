// The wallet's saved fields.
#include "game/globals.h"

namespace game {

std::span<const SavedField<WalletState>> WalletState::saved_fields() {
  using S = WalletState;
  static const SavedField<S> fields[] = {
      saved("feathers.dat", "global.feathers", &S::feathers),
      saved("feathers.dat", "global.sfeathers", &S::sfeathers),
  };
  return fields;
}

}  // namespace game
