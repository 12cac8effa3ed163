#pragma once
// What the gallery's viewer and a bird album's viewer share: their delete
// button asks with a Yes and a No below the viewer, and the No puts the
// viewer's buttons back.
#include "engine/world.h"
#include "game/album/photos.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/globals.h"

namespace game {

// Puts viewer `v`'s delete and share buttons `dx` to its right and left, `dy`
// below it, just in front of it; nothing without a viewer.
template <class Delete, class Share>
void place_viewer_buttons(const eng::Instance* v, double dx, double dy) {
  if (!v) return;
  eng::World& w = eng::world();
  w.create<Delete>(v->x + dx, v->y + dy, v->depth() - 2);
  w.create<Share>(v->x - dx, v->y + dy, v->depth() - 2);
}

// A press on the delete button `self` of viewer `v` (without one the question
// stands at the screen's middle): the Yes and the No below it, and the share
// button `share` and `self` gone.
template <class Yes, class No>
void ask_photo_delete(obj_photo_btn& self, const eng::Instance* v, const char* share) {
  scp_snd_btn_close();
  const double vx = v ? v->x : global.ww / 2.0, vy = v ? v->y : global.hh / 2.0;
  const int d = v ? v->depth() - 2 : self.depth();
  eng::World& w = self.world();
  w.create<Yes>(vx - 100, vy + 300, d);
  w.create<No>(vx + 100, vy + 300, d);
  destroy_named(share);
  self.destroy();
}

// A press on the No `self`: the Yes `yes` and `self` gone, then `remake` puts
// the viewer's delete and share buttons back.
inline void decline_photo_delete(obj_photo_btn& self, const char* yes, void (*remake)()) {
  destroy_named(yes);
  self.destroy();
  scp_snd_btn_close();
  remake();
}

}  // namespace game
