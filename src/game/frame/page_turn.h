#pragma once
// Turning the page of a paged list screen (the album, the inventory, the
// shop): the page is global.page, 1 to global.itemHeight.
namespace game {

// Turns global.page on by one for a positive `delta`, else back by one,
// wrapping round at either end; it never falls below page 1.
void scp_turn_global_page(int delta);

}  // namespace game
