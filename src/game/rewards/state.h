#pragma once
// Badges.
#include "engine/map.h"
#include "engine/table.h"

namespace game {

struct RewardsState {
  eng::Table itemBadges;
  int itemBadgesHeight = 0, itemBadgesLength = 0;
  eng::Map checkPrizes;  // the redeemed codes, read by the redeem-code check
};

}  // namespace game
