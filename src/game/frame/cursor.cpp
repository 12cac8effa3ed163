#include "game/frame/cursor.h"

#include <cmath>

#include "engine/world.h"
#include "game/globals.h"

namespace game {

void obj_cursor::on_create() {
  sprite_index = "spr_cursor";
  image_index = 0;
  image_speed = 0;  // the frame changes only when a caller sets it
  desktopMode = global.desktopMode;
  drawCursor = 1;
  follow();
}

void obj_cursor::follow() {
  x = world().input().mouse_x;
  y = world().input().mouse_y;
}

void obj_cursor::on_begin_step() {
  follow();
  // On phones the plain pointer never shows; a swapped-in pointer shows on its later frames.
  drawCursor = (desktopMode == 0 && std::floor(image_index) == 0) ? 0 : 1;
}

void obj_cursor::on_step() { follow(); }
void obj_cursor::on_end_step() { follow(); }

void obj_cursor::on_draw_gui_end(eng::Canvas& c) {
  if (drawCursor != 1 || sprite_index.empty()) return;
  eng::SpriteDraw d;
  d.x = x - world().view_x();
  d.y = y - world().view_y();
  d.alpha = image_alpha;
  d.blend = image_blend;
  c.sprite(sprite_index, image_index, d);
}

void scp_create_cursor() {
  eng::World& w = eng::world();
  if (!w.exists<obj_cursor>()) w.create<obj_cursor>(0, 0, kCursorDepth);
}

}  // namespace game
