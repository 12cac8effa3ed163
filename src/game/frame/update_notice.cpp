/*
 * Holds a timed passage into the garden room and a notice that keeps buttonsPause at 1 from its
 * creation until a release.
 */
#include "game/frame/update_notice.h"

#include "engine/world.h"
#include "game/frame/fade.h"
#include "game/frame/log.h"
#include "game/frame/title.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "platform/url.h"

namespace game {

void obj_control_version_check::on_alarm(int n) {
  if (n == 2) {
    if (!world().exists<obj_fade_in_white>()) world().create<obj_fade_in_white>(0, 0, kFadeDepth + 2);
    // The veil gains 0.1 alpha a step, so it is fully white after about 10 steps, before the room
    // changes.
    alarm[3] = 15;
  } else if (n == 3) {
    world().goto_room(room_garden());
  }
}

void obj_ver_download_new::on_create() {
  sprite_index = "spr_ver_download_new";
  image_speed = 0;
  global.buttonsPause = 1;
}

void obj_ver_download_new::on_global_left_release() {
  // A failed open is only logged; the notice closes either way, so the player is not left with
  // paused buttons.
  if (!platform::open_url(global.urlWebsite)) scp_log("Could not open the website");
  // The notice closes, so the buttons it paused answer again.
  global.buttonsPause = 0;
  destroy();
}

void obj_ver_download_new::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  draw_self(c);
  c.set_font("fnt_prompt");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown, 1);
  c.text(x, y, message, 1, 1, 220);
  eng::SpriteDraw ok;
  ok.x = x;
  ok.y = y + 100;
  c.sprite("spr_OK", 0, ok);
}

}  // namespace game
