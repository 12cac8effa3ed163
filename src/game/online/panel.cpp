/*
 * Frames the online panels. Positions are worked out from the panel's centre, so an edge lies half
 * of pw or ph away. The heading must be drawn before the address, because it paints the dimming
 * and the panel over what is there.
 */
#include "game/online/panel.h"

#include "game/frame/close_place.h"
#include "game/frame/util.h"
#include "game/globals.h"

namespace game {

void open_online_panel(eng::Instance& panel, double pw, double ph) {
  // With pw 400 and panel.x 500, the button's x is 500 + 200 - 50 = 650.
  scp_place_close(panel.x + pw / 2 - 50, panel.y - ph / 2 + 50, panel.depth() - 1);
  global.checkIsInputOpen = 0;
}

void draw_online_heading(eng::Canvas& c, const eng::Instance& panel, double top, const std::string& heading) {
  scp_draw_fadebg(c);
  panel.draw_self(c);
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white, 1);
  c.set_font(global.desktopMode == 0 ? "fnt_heading" : "fnt_title");
  c.text_outline(panel.x, top + 70, heading, 3, kBrown, 8);
}

void draw_online_address(eng::Canvas& c, const eng::Instance& panel, double pw, double ph, const std::string& address) {
  c.set_font("fnt_small");
  c.set_colour(kBrown, 1);
  c.set_align(eng::HAlign::Left, eng::VAlign::Middle);
  c.text(panel.x - pw / 2 + 50, panel.y + ph / 2 - 70, address, 1, 1, 260);
}

}  // namespace game
