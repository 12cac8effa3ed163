/*
 * Moves the shared page number in place, wrapping at both ends.
 */
#include "game/frame/page_turn.h"

#include "game/globals.h"

namespace game {

void scp_turn_global_page(int delta) {
  const int pages = global.itemHeight;
  if (delta > 0)
    global.page = global.page >= pages ? 1 : global.page + 1;
  else
    global.page = global.page <= 1 ? pages : global.page - 1;
  // With itemHeight 0, turning back from page 1 gives 0.
  if (global.page < 1) global.page = 1;
}

}  // namespace game
