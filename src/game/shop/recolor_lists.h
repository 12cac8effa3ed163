#pragma once
// The recolor store's two lists, toys and hats. Each is built from a fixed
// order table of groups: a group lists its item ids, in order, while its
// base item is owned. Row 0 is a placeholder; rows 1 and up copy the listed
// item's catalogue row (toys columns 0..15, hats 0..13) as it was at the
// build. Derived only: rebuilt when the store opens, after a store purchase
// and after every set grant.
#include <span>
#include <vector>

namespace game {

struct RecolorGroup {
  int base;               // the item whose Owned column guards the group
  std::vector<int> ids;   // listed in this order while the base is owned
};

std::span<const RecolorGroup> recolor_toy_order();
std::span<const RecolorGroup> recolor_hat_order();

// Column of the item id in each list.
inline constexpr int RECOLOR_TOY_ID = 7;
inline constexpr int RECOLOR_HAT_ID = 11;

void scp_reset_recolor_toys();
void scp_reset_recolor_hats();

}  // namespace game
