/*
 * Drives the pressed look of the buttons: a hold sets it, a release anywhere clears it, and the
 * hover test in each step overwrites both. The draw handlers use btnPressed directly as the image
 * number. Dialogs are looked up among the live instances at every check, so no shared flag has to
 * be kept.
 */
#include "game/frame/button.h"

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/util.h"

namespace game {

bool instance_exists(std::string_view type) {
  bool found = false;
  eng::world().for_all([&](eng::Instance& i) {
    if (!found && i.is_a(type)) found = true;
  });
  return found;
}

bool scp_modal_dialog_present() {
  bool found = false;
  eng::world().for_all([&](eng::Instance& i) {
    if (found) return;
    if (i.is_a("obj_basic_prompt") || i.is_a("obj_give_item") || i.is_a("obj_message") ||
        i.is_a("obj_alert_message"))
      found = true;
  });
  return found;
}

void obj_generic_btn::on_create() {
  btnPressed = 0;
  highlightOffset = 100;
  image_speed = 0;
}

void obj_generic_btn::on_left_held() {
  if (!scp_modal_dialog_present()) btnPressed = 1;
}

void obj_generic_btn::on_global_left_release() { btnPressed = 0; }

void obj_generic_btn::on_step() { hover_check(); }

bool obj_generic_btn::pointer_inside() const {
  const eng::SpriteInfo* s = sprite_index.empty() ? nullptr : eng::sprites().info(sprite_index);
  if (!s) return false;
  const double w = s->width, h = s->height;
  const double px = world().input().mouse_x, py = world().input().mouse_y;
  // The box is centred on the position, whatever the sprite's origin: at x 200 with width 100, 151
  // is inside but 150 and 250 are not.
  return x - w / 2 < px && px < x + w / 2 && y - h / 2 < py && py < y + h / 2;
}

void obj_generic_btn::hover_check() {
  if (pointer_inside()) {
    highlight = 1;
    btnPressed = 1;
    // Must follow the two lines above to undo them. It also clears a dialog's own buttons, whose
    // on_left_held presses without this test.
    if (scp_modal_dialog_present()) highlight = btnPressed = 0;
  } else {
    highlight = 0;
    btnPressed = 0;
  }
  const eng::SpriteInfo* s = sprite_index.empty() ? nullptr : eng::sprites().info(sprite_index);
  // Width 80 gives 50; no sprite gives 10.
  highlightOffset = (s ? s->width : 0) / 2.0 + 10;
}

void obj_generic_btn::on_draw(eng::Canvas& c) { draw_self(c, btnPressed); }

void obj_modal_btn::on_left_held() { btnPressed = 1; }

void obj_modal_btn::on_draw(eng::Canvas& c) {
  c.sprite_scaled(sprite_index, btnPressed, x, y, scaleIn, eng::c_white, image_alpha);
}

}  // namespace game
