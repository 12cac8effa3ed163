#pragma once
// The seed shop's list and purchase: misc items sold three units a bundle for
// the item's price. Its screen is opened by no control in play.
#include <vector>

namespace game {

inline constexpr int kSeedBundle = 3;

// Builds global.invMisc (row 0 a placeholder whose column 8 is 0, then one row
// per misc item on sale, column 8 its id: the seed kinds and the whistle).
void scp_reset_misc_shop();
// Pages of the seed shop for a list of height `h` (four items a page).
int seed_shop_page_count(int h);
// Buys one bundle of misc item `id`: tests the balance of its currency, takes
// the price, adds three units, saves and rebuilds the list. False when the
// wallet is short (the no-afford reaction runs) or the id names no item.
bool scp_misc_buy(int id);

}  // namespace game
