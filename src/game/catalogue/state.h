#pragma once
// The bird table and the per-bird tables.
#include "engine/table.h"

namespace game {

struct CatalogueState {
  eng::Table bird;          // 137 rows (row 0 the template) by 51 columns
  int birdHeight = 0;       // rows of `bird`
  int birdLength = 0;       // length of row 0 of `bird`
  eng::Table bird_desc;     // per-bird profile texts
  eng::Table bird_quote;
  eng::Table bird_letter;
  eng::Table birdHatInv;    // [bird id, hat id] 1 when given
  eng::Table birdGiftsInv;  // [bird id, treat id] 1 when given
  eng::Table birdRead;      // [bird id, talk line] 1 when read
  // Sizes of the two inventories as loaded (before they are widened to the catalogues).
  int birdGiftsInvHeight = 0, birdGiftsInvLength = 0;
  int birdHatInvHeight = 0, birdHatInvLength = 0;
};

}  // namespace game
