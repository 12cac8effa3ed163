#pragma once
// The item catalogues with the player's owned and quantity columns.
#include "engine/table.h"

namespace game {

struct ShopState {
  eng::Table itemToys;
  eng::Table itemGifts;
  eng::Table itemHats;
  eng::Table itemMisc;
  int itemToysHeight = 0, itemToysLength = 0;
  int itemGiftsHeight = 0, itemGiftsLength = 0;
  int itemHatsHeight = 0, itemHatsLength = 0;
  int itemMiscHeight = 0, itemMiscLength = 0;
};

}  // namespace game
