#pragma once
// Badges.
#include "engine/table.h"

namespace game {

struct RewardsState {
  eng::Table itemBadges;
  int itemBadgesHeight = 0, itemBadgesLength = 0;
};

}  // namespace game
