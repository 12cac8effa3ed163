// Stub until the start-up data load lands: the catalogues are not built yet.
#include "game/frame/start_data.h"

namespace game {

void scp_load_start_data() {}

}  // namespace game
