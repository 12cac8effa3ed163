/*
 * Draws birds at random from the bird table by rejection: a row is picked, tested and drawn again
 * until it passes or the draw limit runs out. The toy-based choice wraps a second loop around
 * this, taking acceptable birds until one shares the toy's type. The functions read the global
 * tables and spots, and draw their numbers from the world's generator.
 */
#include "game/garden/visitors.h"

#include <cmath>

#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/garden/spot.h"
#include "game/globals.h"
#include "game/item_columns.h"

namespace game {

namespace {

// A damaged bird table could leave no acceptable bird at all; after this many
// draws the choice gives up with bird 0, which never visits or writes.
constexpr int kMaxDraws = 100000;

constexpr int kWhistleBird = 102;
constexpr int kStoryBird = 1;
constexpr int kStoryFarewellChapter = 9;

bool nest_only(int bird) { return global.bird.num(bird, BIRD_NEST_ONLY) > 0; }

bool sent_to_a_spot(int bird) {
  for (obj_bird_spot* s : garden_spots())
    if (s && s->tempBirdID == bird) return true;
  return false;
}

bool acceptable(int c) {
  bool ok;
  if (nest_only(c)) {
    ok = global.bird.num(c, BIRD_RAISED) > 0;
  } else {
    ok = !(c == kWhistleBird && global.whistleActive != 1) &&
         !(c == kStoryBird && global.chapterRead == kStoryFarewellChapter);
  }
  return ok && !sent_to_a_spot(c);
}

}  // namespace

int toy_type_candidates(const std::string& type) {
  if (type == "All") return 6;
  if (type == "Natural" || type == "Friendly" || type == "Foodie") return 11;
  if (type == "Cool") return 17;
  if (type == "Nerdy" || type == "Bard") return 25;
  if (type == "Fancy" || type == "Romantic") return 27;
  if (type == "Festive") return 31;
  return 11;
}

int scp_bird_randomize_get() {
  const int rows = global.bird.height();
  eng::Random& rng = eng::world().random();
  for (int i = 0; i < kMaxDraws; ++i) {
    // Rounding up maps the draw to 1 through rows - 1: with 137 rows, 0.2 gives 1 and 135.4 gives
    // 136. Row 0 would need a draw of exactly 0.
    const int c = static_cast<int>(std::ceil(rng.real(0, rows - 1)));
    if (acceptable(c)) return c;
  }
  return 0;
}

int scp_birdID_rand_Toy(int toy) {
  const std::string type = global.itemToys.get(toy, TOY_TYPE).text();
  const int tries = toy_type_candidates(type);
  int candidate = 0;
  for (int i = 0; i < tries; ++i) {
    candidate = scp_bird_randomize_get();
    if (global.bird.get(candidate, BIRD_TYPE).text() == type) break;
  }
  // Without a match this is the last bird drawn, so a toy's type raises the odds of its own birds
  // but guarantees nothing.
  return candidate;
}

int scp_bird_random() {
  const int rows = global.bird.height();
  eng::Random& rng = eng::world().random();
  for (int i = 0; i < kMaxDraws; ++i) {
    const int c = rows < 1 ? 0 : static_cast<int>(rng.range(0, rows - 1));
    if (!nest_only(c)) return c;
  }
  return 0;
}

}  // namespace game
