/*
 * Keeps the fixed album order and writes it into the birdProfiles table, where lookups in both
 * directions read it back. scp_reset_bird_profiles must run before album_bird_at,
 * scp_return_birdNo or album_step_met can give useful answers. The order itself and the page count
 * need no table.
 */
#include "game/album/album_order.h"

#include "game/catalogue/bird_columns.h"
#include "game/globals.h"
#include "game/shop/shop_screen.h"

namespace game {

namespace {

// The positions whose bird is not the bird of the same number.
struct Swap {
  int position, bird;
};
// The six positions and the six birds are the same set of numbers, so each bird still appears
// exactly once. An edit must keep that, or one bird is listed twice and another is lost.
constexpr Swap kSwaps[] = {{16, 23}, {20, 16}, {22, 20}, {23, 22}, {24, 32}, {32, 24}};

}  // namespace

int album_order_bird(int position) {
  if (position < 1 || position > ALBUM_POSITIONS) return 0;
  for (const Swap& s : kSwaps)
    if (s.position == position) return s.bird;
  return position;
}

void scp_bird_profile_order() {
  for (int p = 1; p <= ALBUM_POSITIONS; ++p) {
    const int bird = album_order_bird(p);
    // The id as the bird table holds it; a table not built yet still gives the order.
    const long long id = global.bird.whole(bird, BIRD_ID);
    global.birdProfiles.set(p, ALBUM_BIRD_COLUMN, id > 0 ? id : bird);
  }
}

void scp_reset_bird_profiles() {
  eng::Table& t = global.birdProfiles;
  t.clear();
  const int columns = global.bird.length(0) > 0 ? global.bird.length(0) : BIRD_COLUMNS;
  t.resize(ALBUM_POSITIONS + 1, columns);
  for (int c = 0; c < columns; ++c) t.set(0, c, global.bird.get(0, c));
  // Row 0 was just copied from the bird table's first row, so its bird column is zeroed to keep
  // the placeholder from naming a bird.
  t.set(0, ALBUM_BIRD_COLUMN, 0);
  scp_bird_profile_order();
  global.birdProfilesHeight = t.height();
}

int scp_return_birdNo(int birdID) {
  int found = 0;
  const eng::Table& t = global.birdProfiles;
  // Runs to the end without stopping, so the last match wins. Cells that are not numbers are
  // skipped.
  for (int r = 0; r < t.height(); ++r)
    if (t.get(r, ALBUM_BIRD_COLUMN).is_real() && t.whole(r, ALBUM_BIRD_COLUMN) == birdID) found = r;
  return birdID == 0 ? 0 : found;
}

int album_bird_at(int position) {
  if (position <= 0 || position >= global.birdProfiles.height()) return 0;
  return static_cast<int>(global.birdProfiles.whole(position, ALBUM_BIRD_COLUMN));
}

// Tries at most the 135 other positions. From 136 a step forward gives 137, which wraps to 1; from
// 1 a step back gives 0, which wraps to 136.
int album_step_met(int position, int step) {
  const int n = ALBUM_POSITIONS;
  int p = position;
  for (int k = 1; k < n; ++k) {
    p += step > 0 ? 1 : -1;
    if (p > n) p = 1;
    if (p < 1) p = n;
    if (p == position) break;
    if (global.bird.whole(album_bird_at(p), BIRD_MET) == 2 && album_bird_at(p) > 0) return p;
  }
  return position;
}

std::vector<int> album_slot_positions(int page, int pages, bool desktop) {
  std::vector<int> rows = shop_slot_rows(page, pages, desktop);
  for (int& r : rows)
    if (r < 1 || r > ALBUM_POSITIONS) r = 0;
  return rows;
}

// Rounds up: 34 pages on phones and 17 on desktop, as obj_birds::on_create works out from the
// table height.
int album_page_count(bool desktop) {
  const int n = desktop ? 8 : 4;
  return (ALBUM_POSITIONS + n - 1) / n;
}

}  // namespace game
