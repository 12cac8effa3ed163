// The collection's counters.
#include "game/rewards/collection.h"

#include "game/catalogue/bird_columns.h"
#include "game/catalogue/hearts.h"
#include "game/globals.h"
#include "game/item_columns.h"

namespace game {

namespace {

// Counts how much of the birds, items and gardens the player has collected and turns the counts
// into the rows of the collection page. The public counters are thin calls to two shared scans,
// birds and items, which leave out rare rows and differ in their starting row. A flag counts as
// set only when it is a number above 0, so text in a cell counts as not set. scp_collect_get_data
// pairs each count with its total and formats both. Nothing is cached or changed, so the figures
// follow the tables at the moment of the call.
bool above0(const eng::Table& t, int r, int c) { return t.get(r, c).is_real() && t.num(r, c) > 0; }

// Birds count from row 0 (the template is rare, so it never counts).
template <class Pred>
int birds(Pred pred) {
  int n = 0;
  for (int b = 0; b < global.bird.height(); ++b)
    if (global.bird.num(b, BIRD_RARITY) == 0 && pred(b)) ++n;
  return n;
}

// All three must be found: a bird with two of its three favourites known adds nothing to the
// count.
bool all_found(int b, int f1, int f2, int f3) {
  return above0(global.bird, b, f1) && above0(global.bird, b, f2) && above0(global.bird, b, f3);
}

// Items and gardens skip row 0, the catalogue's placeholder.
int items(const eng::Table& t, int rare_col, int owned_col) {
  // A negative owned_col means no ownership test, which gives the total. With five rows after the
  // placeholder, one of them rare and two of the others owned, the total is 4 and the count 2.
  int n = 0;
  for (int r = 1; r < t.height(); ++r)
    if (t.num(r, rare_col) == 0 && (owned_col < 0 || above0(t, r, owned_col))) ++n;
  return n;
}

}  // namespace

// The kind argument is ignored here and in the other counters; only rows with rarity 0 are counted
// whatever it says.
int scp_get_birdsTotal(const std::string&) {
  return birds([](int) { return true; });
}
int scp_get_birdsVisited(const std::string&) {
  return birds([](int b) {
    // A bird at 2 counts as visited and also as met, while one at 1 is only visited.
    const double m = global.bird.num(b, BIRD_MET);
    return m == 1 || m == 2;
  });
}
int scp_get_birdsMet(const std::string&) {
  return birds([](int b) { return global.bird.num(b, BIRD_MET) > 1; });
}
int scp_get_birdsMaxFriendship(const std::string&) {
  return birds([](int b) { return scp_return_heart_level(global.bird.num(b, BIRD_FRIEND_POINTS)) == 10; });
}
int scp_get_birdsFavToys(const std::string&) {
  return birds([](int b) { return all_found(b, BIRD_FAV_TOY_1_FOUND, BIRD_FAV_TOY_2_FOUND, BIRD_FAV_TOY_3_FOUND); });
}
int scp_get_birdsFavTreats(const std::string&) {
  return birds(
      [](int b) { return all_found(b, BIRD_FAV_TREAT_1_FOUND, BIRD_FAV_TREAT_2_FOUND, BIRD_FAV_TREAT_3_FOUND); });
}
int scp_get_birdsFavHats(const std::string&) {
  return birds([](int b) { return all_found(b, BIRD_FAV_HAT_1_FOUND, BIRD_FAV_HAT_2_FOUND, BIRD_FAV_HAT_3_FOUND); });
}
// Count and total must use the same table and rare column, or the tick could never be right.
int scp_get_toysTotal(const std::string&) { return items(global.itemToys, TOY_SPECIAL, -1); }
int scp_get_toys(const std::string&) { return items(global.itemToys, TOY_SPECIAL, TOY_OWNED); }
int scp_get_treatsTotal(const std::string&) { return items(global.itemGifts, TREAT_RARE, -1); }
int scp_get_treats(const std::string&) { return items(global.itemGifts, TREAT_RARE, TREAT_OWNED); }
int scp_get_hatsTotal(const std::string&) { return items(global.itemHats, HAT_SPECIAL, -1); }
int scp_get_hats(const std::string&) { return items(global.itemHats, HAT_SPECIAL, HAT_OWNED); }
int scp_get_gardensTotal(const std::string&) { return items(global.gardenArea, GARDEN_RARE, -1); }
int scp_get_gardens(const std::string&) { return items(global.gardenArea, GARDEN_RARE, GARDEN_OWNED); }

// Equality, not "at least": 0 of 0 gives a tick, and a count above its total gives none.
int scp_checkmark_compare(int count, int total) { return count == total ? 1 : 0; }

std::array<CollectRow, kCollectRows> scp_collect_get_data() {
  // Scanned once and shared by the six bird rows, which all measure against the same number of
  // birds.
  const int birds_total = scp_get_birdsTotal();
  struct Source {
    const char* label;
    int count, total;
  };
  // The order here is the order on the page, and there must be kCollectRows entries; one too few
  // would leave an empty last row.
  const Source src[kCollectRows] = {
      {"Birds Visited", scp_get_birdsVisited(), birds_total},
      {"Birds Met", scp_get_birdsMet(), birds_total},
      {"Birds Max Hearts", scp_get_birdsMaxFriendship(), birds_total},
      {"Fav Toys Found", scp_get_birdsFavToys(), birds_total},
      {"Fav Treats Found", scp_get_birdsFavTreats(), birds_total},
      {"Fav Hats Found", scp_get_birdsFavHats(), birds_total},
      {"Shop Toys Purchased", scp_get_toys(), scp_get_toysTotal()},
      {"Shop Treats Purchased", scp_get_treats(), scp_get_treatsTotal()},
      {"Shop Hats Purchased", scp_get_hats(), scp_get_hatsTotal()},
      {"Gardens Owned", scp_get_gardens(), scp_get_gardensTotal()},
  };
  std::array<CollectRow, kCollectRows> rows;
  // A count of 12 with a total of 136 becomes "12 / 136" with check 0; 136 of 136 gives check 1.
  for (int i = 0; i < kCollectRows; ++i)
    rows[i] = {std::to_string(src[i].count) + " / " + std::to_string(src[i].total),
               scp_checkmark_compare(src[i].count, src[i].total), src[i].label};
  return rows;
}

}  // namespace game
