#include "game/album/gallery.h"

#include <string>

#include "engine/files.h"
#include "game/globals.h"

namespace game {

void scp_gallery_db() {
  constexpr int kSlots = 9;
  eng::Table t(kSlots + 1, 3);
  for (int k = 1; k <= kSlots; ++k) {
    t.set(k, 0, k);
    t.set(k, 1, 0);
    t.set(k, 2, eng::files::exists("images/bird_gallery_" + std::to_string(k) + ".png") ? 1 : 0);
  }
  global.gallery = std::move(t);
}

}  // namespace game
