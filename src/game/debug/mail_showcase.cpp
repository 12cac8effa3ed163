// "rm_mail_showcase": the bird table is built, five birds leave a letter
// through a spot with a toy, and the mail screen opens over the mail backdrop.
#include "game/debug/mail_showcase.h"

#include "engine/world.h"
#include "game/catalogue/bird_catalogue.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/cursor.h"
#include "game/debug/showcase_room.h"
#include "game/garden/mail.h"
#include "game/garden/mail_screen.h"
#include "game/garden/spot.h"
#include "game/globals.h"

namespace game {

namespace {

void start(eng::World& w) {
  scp_birddb();
  global.birdsMail = eng::Grid(100, 7);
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

void register_mail_showcase_room(eng::World& w) { add_showcase_room(w, "rm_mail_showcase", "spr_bg_mail", start); }

}  // namespace game
