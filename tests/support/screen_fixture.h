#pragma once
// Where a screen or widget test starts: one empty room with the game's art,
// and the item catalogues as the start-up loads them.
#include "art/art.h"
#include "engine/world.h"
#include "game/shop/item_catalogue.h"

namespace test {

// Starts an empty room "rm" in the world, with the game's art registered first
// unless `art` is false.
inline void open_empty_room(eng::World& w, bool art = true) {
  if (art) art::register_all();
  eng::RoomDef r;
  r.name = "rm";
  w.add_room(r);
  w.start_room("rm");
}

// The toys, treats, hats and misc tables.
inline void load_item_catalogues() {
  game::scp_itemdb_toys();
  game::scp_itemdb_gifts();
  game::scp_itemdb_hats();
  game::scp_itemdb_misc();
}

}  // namespace test
