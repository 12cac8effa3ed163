// "rm_mail_showcase": the bird table is built, five birds leave a letter
// through a spot with a toy, and the mail screen opens over the mail backdrop.
#include "game/debug/mail_showcase.h"

#include <algorithm>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/catalogue/bird_catalogue.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/cursor.h"
#include "game/frame/screen.h"
#include "game/garden/mail.h"
#include "game/garden/mail_screen.h"
#include "game/garden/spot.h"
#include "game/globals.h"

namespace game {

namespace {

class obj_mail_showcase_backdrop : public eng::Instance {
  OBJECT_TYPE(obj_mail_showcase_backdrop, eng::Instance)
  // The backdrop keeps its shape: scaled alike on both axes to cover the
  // screen, centred, so the phone's tall screen shows its middle.
  void on_draw(eng::Canvas& c) override {
    const eng::SpriteInfo* s = eng::sprites().info("spr_bg_mail");
    if (!s || s->width <= 0 || s->height <= 0) return;
    const double k = std::max(global.ww / s->width, global.hh / s->height);
    const double w = s->width * k, h = s->height * k;
    c.sprite_stretched("spr_bg_mail", 0, (global.ww - w) / 2, (global.hh - h) / 2, w, h);
  }
};

void start(eng::World& w) {
  scp_define_dimensions();
  scp_birddb();
  global.birdsMail = eng::Grid(100, 7);
  w.create<obj_mail_showcase_backdrop>(0, 0, 1000);
  if (!w.exists<obj_cursor>()) w.create<obj_cursor>(0, 0, -900000);
  // A nest-only bird that has grown up shows its colour; the others their hearts.
  global.bird.set(113, BIRD_TINT, eng::make_colour(120, 200, 255));
  const int birds[] = {1, 5, 12, 113, 40};
  const double points[] = {30, 700, 1800, 210, 0};
  obj_bird_spot spot;
  spot.toyOn = 1;
  for (int i = 0; i < 5; ++i) {
    global.bird.set(birds[i], BIRD_FRIEND_POINTS, points[i]);
    scp_birds_add_mail(spot, birds[i]);
  }
  scp_mail_screen_open();
}

}  // namespace

void register_mail_showcase_room(eng::World& w) {
  eng::RoomDef r;
  r.name = "rm_mail_showcase";
  r.creation = [&w] { start(w); };
  w.add_room(r);
}

}  // namespace game
