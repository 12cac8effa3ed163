/*
 * Replaces the close button; the phone form only picks coordinates and passes them on.
 */
#include "game/frame/close_place.h"

#include "engine/world.h"
#include "game/frame/back.h"
#include "game/globals.h"

namespace game {

obj_btn_close& scp_place_close(double x, double y, int depth) {
  eng::World& w = eng::world();
  // Must precede the create, or the new button would go too.
  w.destroy_all<obj_btn_close>();
  return w.create<obj_btn_close>(x, y, depth);
}

obj_btn_close& scp_place_close(double x, double y, double phone_x, double phone_y, int depth) {
  // Any mode but 1 takes the phone pair.
  const bool desktop = global.desktopMode == 1;
  return scp_place_close(desktop ? x : phone_x, desktop ? y : phone_y, depth);
}

}  // namespace game
