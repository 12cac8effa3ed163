// The heart rule and the one way friendship points change.
#include "game/catalogue/hearts.h"

#include <algorithm>
#include <cmath>

#include "game/catalogue/bird_columns.h"
#include "game/globals.h"

namespace game {

// Each further heart takes 200 points, but the first comes early, at 25: 24 points give 0, 25 and
// 199 give 1, 200 gives 2 and 1799 gives floor(8.995) + 1 = 9.
int scp_return_heart_level(double points) {
  if (!(points >= 25)) return 0;  // also catches NaN
  // Returning here also keeps huge or infinite values away from the cast to int below, which is
  // undefined for numbers an int can't hold.
  if (points >= FRIEND_POINTS_MAX) return 10;
  return std::max(1, static_cast<int>(std::floor(points / 200.0)) + 1);
}

// The new total is read, changed and stored in one step, with the limits applied last: 1790 plus
// 25 is stored as 1800, and 10 minus 25 as 0. Id 0 passes the check, so the template row can be
// changed too.
void scp_bird_friend_level(int birdID, const std::string& operation, double amount) {
  if (birdID < 0 || birdID >= global.bird.height()) return;
  double points = global.bird.num(birdID, BIRD_FRIEND_POINTS);
  // An infinite or NaN amount is ignored, but the stored points are still cleaned up and written
  // back. A negative amount is accepted and turns the operation round.
  if (std::isfinite(amount)) {
    if (operation == "Add") points += amount;
    else if (operation == "Subtract") points -= amount;
  }
  // Clamping would let NaN through, so a broken stored value, or a sum that overflows to infinity,
  // restarts at 0 first.
  if (!std::isfinite(points)) points = 0;
  global.bird.set(birdID, BIRD_FRIEND_POINTS, std::clamp(points, 0.0, FRIEND_POINTS_MAX));
}

}  // namespace game
