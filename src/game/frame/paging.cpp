/*
 * Draws and drives the tabs, arrows and slots of a paged list. An arrow's release hands its step
 * to turn(), which the screen's own kind answers; scp_turn_page destroys the old slots, moves
 * global.page through scp_turn_page_number, then refills.
 */
#include "game/frame/paging.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/world.h"
#include "game/frame/fit.h"
#include "game/frame/util.h"
#include "game/globals.h"

namespace game {

void obj_tab_btn::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_shop_tab";
  image_speed = 0;
}

void obj_tab_btn::name_tab(int number, const std::string& text) {
  tab = number;
  label = text;
}

void obj_tab_btn::on_left_held() {
  if (global.menuTier == 2) pressed = 1;
}

// Runs for a release anywhere, so a tab the pointer slid off doesn't stay drawn as held.
void obj_tab_btn::on_global_left_release() {
  obj_generic_btn::on_global_left_release();
  pressed = 0;
}

void obj_tab_btn::on_draw(eng::Canvas& c) {
  const bool on = pressed == 1 || is_open();
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  d.xscale = image_xscale;
  c.sprite(sprite_index, on ? 1 : 0, d);
  c.set_font("fnt_main");
  c.set_colour(on ? kBrown : eng::c_white);
  scp_draw_text_fit(c, {x, y - 3, 150 * image_xscale, 56}, label, false);
  if (on) {
    eng::SpriteDraw a;
    a.x = x;
    a.y = y + arrowDy;
    c.sprite("spr_shop_tab_arrow", 0, a);
  }
}

TabRow scp_tab_row(int count) {
  TabRow row;
  // On phones the tabs share the screen's width, so none runs off it.
  if (global.desktopMode != 1 && count > 0) row.step = std::min(180.0, (global.ww - 16) / count);
  // With ww 616 and 4 tabs on a phone, step is 150 and scale 144/170, about 0.85; at step 180 the
  // cap holds it at 1.
  row.scale = std::min(1.0, (row.step - 6) / 170);
  return row;
}

void obj_page_arrow::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_shop_arrow";
  // step must be set before this runs; PW_PAGE_ARROWS sets it in the left arrow's constructor.
  if (step < 0) image_xscale = -1;
}

void obj_page_arrow::on_left_release() { turn(step); }

void scp_turn_page_number(int delta) {
  const int pages = global.itemHeight;
  if (delta > 0)
    global.page = global.page >= pages ? 1 : global.page + 1;
  else
    global.page = global.page <= 1 ? pages : global.page - 1;
  // With no pages, turning back from page 1 lands on 0.
  if (global.page < 1) global.page = 1;
}

void obj_page_slot::on_create() {
  sprite_index = "spr_shop_slot";
  image_speed = 0;
}

bool obj_page_slot::hit(double px, double py) const { return itemNo != 0 && in_window() && Instance::hit(px, py); }

void obj_page_slot::on_global_left_release() { grab = 0; }

bool obj_page_slot::in_window() const { return std::fabs(x - list_x()) < 420; }

bool obj_page_slot::at_rest() const { return std::fabs(x - xstart) < 5; }

void obj_page_slot::grab_unless_on(std::initializer_list<const char*> controls) {
  if (global.desktopMode == 1) return;
  eng::World& w = world();
  const double px = w.input().mouse_x, py = w.input().mouse_y;
  // A visible control under the pointer keeps the press, so tapping it starts no swipe.
  for (const char* t : controls)
    for (eng::Instance* i : w.by_type_name(t))
      if (i->visible && i->hit(px, py)) return;
  grab = 1;
  // A slot at 300 pressed at 280 stores 20; pointer plus offset gives its x without a jump.
  grabOffset = x - px;
}

}  // namespace game
