#include "game/globals.h"

namespace game {

Globals global;

}  // namespace game
