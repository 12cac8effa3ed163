/*
 * Starts a button through the base on_create, named explicitly so an override calling this cannot
 * recurse.
 */
#include "game/frame/button_start.h"

namespace game {

void start_button(obj_generic_btn& b, const char* sprite, double scale) {
  b.obj_generic_btn::on_create();
  b.sprite_index = sprite;
  b.image_xscale = b.image_yscale = scale;
}

}  // namespace game
