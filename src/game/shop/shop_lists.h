#pragma once
// The main shop's four lists (toys, treats, hats, misc items) in display
// order. Each list is a table whose row 0 is a placeholder (item id 0) and
// whose rows 1 and up name one item each by its id; everything else about an
// item is read from its catalogue. The lists are derived: never saved, rebuilt
// from the catalogues' owned columns whenever the shop opens or a purchase or
// sale may have changed them.
#include <vector>

#include "engine/table.h"

namespace game {

// The id column of each shop list (the same column as in its catalogue).
inline constexpr int SHOP_TOY_ID = 7;
inline constexpr int SHOP_TREAT_ID = 7;
inline constexpr int SHOP_HAT_ID = 11;
inline constexpr int SHOP_MISC_ID = 8;

// Pages for a list of height `height` (row 0 included) at `per_page` items a
// page: the item rows divided by per_page, rounded up (0 for an empty list).
int shop_page_count(int height, int per_page);
// Items a page on this layout: 8 on desktop, 4 on phones.
int shop_items_per_page();
// Page count of a list of that height on this layout.
int scp_shop_page_count(int height);

// Rebuilds of the four lists. Toys and hats also set itemHeight to their page count.
void scp_reset_shop_toys();
void scp_reset_shop_gifts();
void scp_reset_shop_hats();
void scp_reset_shop_misc();

// The order functions, each run by its rebuild right after row 0 is written.
void scp_shop_toys_order();
void scp_shop_hats_order();
void scp_shop_gifts_order();
void scp_shop_misc_order();

// Appends toy or hat `n` as the next row of the shop list being built (the
// cursor AIUP of the running order function); they test nothing.
void scp_set_recolor_toy(int n);
void scp_set_recolor_hat(int n);

// The written orders as ids, for everything owned; for checks of the content.
const std::vector<int>& shop_toy_order_ids();
const std::vector<int>& shop_hat_order_ids();

}  // namespace game
