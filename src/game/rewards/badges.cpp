// Badge conditions over the bird table and the garden's spots.
#include "game/rewards/badges.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "game/catalogue/bird_columns.h"
#include "game/catalogue/hearts.h"
#include "game/globals.h"
#include "game/rewards/badges_table.h"
#include "game/saves/sections.h"
#include "game/catalogue/start_data.h"
#include "platform/achievements.h"

namespace game {

namespace {

// Tests the badge conditions against the bird table and the garden's spots, and records what is
// earned in global.itemBadges. scp_check_for_badges asks badge_condition about each badge still at
// state 0, moves those that hold to 1, unlocks their achievements and saves. scp_check_for_rewards
// later reads the same states to find a reward that waits. The badge table has to be built before
// any of this, which the start builder registered at the end arranges. The name and toy arrays are
// read at badge number less one, so their order must follow the badge numbers.
constexpr std::array<const char*, BADGE_COUNT> kAchievements = {
    "MEET_25_BIRDS",   "MEET_50_BIRDS", "MEET_88_BIRDS",    "MEET_ORIG_BIRDS",   "MAX_FRIEND_25",
    "MAX_FRIEND_50",   "MAX_FRIEND_88", "CLOUD_SAVER",      "EXPAND_HORIZONS",   "NATURE_WALK",
    "MEET_AND_TWEET",  "LOTSA_SPAGHETTI", "BIRD_GANG",      "LAN_PARTY",         "GARAGE_BAND",
    "THE_BALL",        "ITS_A_DATE",    "RAINBOW_AVENUE",   "OUR_FAVORITE",      "GOING_BANANAS",
    "DONT_BE_CHEESY",  "THE_BIG_APPLE", "STUDIO_TIME",      "SAVED_BY_THE_BIRD"};

// The ids do not run in step with the badge numbers: badge 1 pays toy 204, badge 8 pays 240 and
// badge 24 pays 236. An entry left out would still compile, shifting the later toys down and
// leaving a 0 at the end.
constexpr std::array<int, BADGE_COUNT> kRewardToys = {204, 205, 206, 207, 213, 214, 215, 240, 241, 249, 250, 251,
                                                      252, 253, 254, 255, 256, 257, 231, 232, 233, 234, 235, 236};

// The personality counted by badges 10 to 18, with the number needed.
struct TypeRule {
  const char* type;
  int needed;
};
// Read at badge - 10, so badge 10 takes the first rule (6 Natural) and badge 17 the eighth (5
// Romantic). The texts must match the bird table's type column letter for letter.
constexpr std::array<TypeRule, 9> kTypeRules = {{{"Natural", 6},
                                                 {"Friendly", 5},
                                                 {"Foodie", 6},
                                                 {"Cool", 6},
                                                 {"Nerdy", 6},
                                                 {"Bard", 5},
                                                 {"Fancy", 3},
                                                 {"Romantic", 5},
                                                 {"Festive", 4}}};

// One bird on one toy in one hat (badges 20 to 23), any of the listed toys and hats.
struct LineUp {
  int bird;
  // These lists do not own their numbers, so a LineUp built from braces in a call must not be kept
  // after that call.
  std::initializer_list<int> toys, hats;
};

bool valid_bird(int b) { return b >= 0 && b < global.bird.height(); }

// last_row is included, and the table's height cuts it short when there are fewer rows. A met
// value of 1 does not count; it takes more than 1.
int met_birds(int last_row) {
  int n = 0;
  for (int b = 0; b <= last_row && b < global.bird.height(); ++b)
    if (global.bird.num(b, BIRD_MET) > 1) ++n;
  return n;
}

int ten_heart_birds() {
  int n = 0;
  for (int b = 0; b < global.bird.height(); ++b)
    if (scp_return_heart_level(global.bird.num(b, BIRD_FRIEND_POINTS)) >= 10) ++n;
  return n;
}

// Counts the spots with a bird on them now that also pass pred. The birdOn test comes first, so
// pred never sees the leftover ids of an empty spot.
template <class Pred>
int shown_spots(const std::vector<BadgeSpot>& spots, Pred pred) {
  int n = 0;
  for (const BadgeSpot& s : spots)
    if (s.birdOn == 1 && pred(s)) ++n;
  return n;
}

bool wears_favourite(const BadgeSpot& s) {
  // A bird without a hat wears no favourite, whatever its table holds.
  if (s.hatID <= 0 || !valid_bird(s.birdID)) return false;
  // The column must hold a number before it is compared, so an entry of another kind cannot match.
  // One matching column is enough.
  for (int col : BIRD_FAV_HATS)
    if (global.bird.get(s.birdID, col).is_real() && global.bird.num(s.birdID, col) == s.hatID) return true;
  return false;
}

bool has_line_up(const std::vector<BadgeSpot>& spots, const LineUp& l) {
  auto in = [](std::initializer_list<int> xs, int v) { return std::find(xs.begin(), xs.end(), v) != xs.end(); };
  // Every spot counts, shown or not: a spot keeps its last bird, toy and hat.
  return std::any_of(spots.begin(), spots.end(), [&](const BadgeSpot& s) {
    return s.birdID == l.bird && in(l.toys, s.toyID) && in(l.hats, s.hatID);
  });
}

int state(int badge) { return static_cast<int>(global.itemBadges.num(badge, BADGE_STATE)); }

}  // namespace

const char* badge_achievement(int badge) { return badge >= 1 && badge <= BADGE_COUNT ? kAchievements[badge - 1] : ""; }

int badge_reward_toy(int badge) { return badge >= 1 && badge <= BADGE_COUNT ? kRewardToys[badge - 1] : 0; }

// Only reads, so it may be asked at any time without earning anything. An empty bird table makes
// all_rows -1, and the counts over it are then 0.
bool badge_condition(int badge, const std::vector<BadgeSpot>& spots) {
  const int all_rows = global.bird.height() - 1;
  switch (badge) {
    case 1: return met_birds(all_rows) >= 25;
    case 2: return met_birds(all_rows) >= 50;
    case 3: return met_birds(all_rows) >= 88;
    case 4: return met_birds(64) >= 64;  // every one of birds 1 to 64
    case 5: return ten_heart_birds() >= 25;
    case 6: return ten_heart_birds() >= 50;
    case 7: return ten_heart_birds() >= 88;
    case 8: return false;  // earned by a completed cloud backup only
    case 9: return shown_spots(spots, [](const BadgeSpot&) { return true; }) >= 11;
    case 19: return shown_spots(spots, wears_favourite) >= 11;
    case 20: return has_line_up(spots, {13, {36}, {7}});
    case 21: return has_line_up(spots, {53, {37}, {3}});
    case 22: return has_line_up(spots, {28, {148, 149}, {35}});
    // Either toy goes with either hat: bird 7 on toy 83 in hat 23 holds, as does toy 45 with hat
    // 112.
    case 23: return has_line_up(spots, {7, {45, 83}, {23, 112}});
    case 24: return shown_spots(spots, [](const BadgeSpot& s) { return s.hatID == 20; }) >= 11;
    default: break;
  }
  if (badge >= 10 && badge <= 18) {
    const TypeRule& r = kTypeRules[badge - 10];
    const std::string type = r.type;
    return shown_spots(spots, [&](const BadgeSpot& s) {
             // An id outside the table gets an empty value instead of a table read. The const
             // reference keeps the chosen value alive until the lambda returns.
             const eng::Value& v = valid_bird(s.birdID) ? global.bird.get(s.birdID, BIRD_TYPE) : eng::Value();
             return v.is_text() && v.text() == type;
           }) >= r.needed;
  }
  return false;
}

void scp_check_for_badges(const std::vector<BadgeSpot>& spots) {
  // Stops at the table's last row, so a table that is empty or short is never read past its end.
  const int last = std::min(BADGE_COUNT, global.itemBadges.height() - 1);
  for (int b = 1; b <= last; ++b) {
    // An earned badge is never tested again, whatever the garden shows now.
    if (state(b) != 0 || !badge_condition(b, spots)) continue;
    global.itemBadges.set(b, BADGE_STATE, 1);
    platform::achievement_unlock(badge_achievement(b));
  }
  // Runs after the loop, so badges earned just now are sent a second time along with the older
  // ones.
  if (global.desktopMode == 1) scp_badges_steam_check();
  scp_data_save("badgesData");
}

void scp_badges_steam_check() {
  const int last = std::min(BADGE_COUNT, global.itemBadges.height() - 1);
  for (int b = 1; b <= last; ++b)
    if (state(b) == 1 || state(b) == 2) platform::achievement_unlock(badge_achievement(b));
}

int scp_check_for_rewards() {
  // Starting at row 0 is harmless to the result, as the placeholder is built with state 0. With
  // badge 3 at state 2 and badges 5 and 9 at state 1, the answer is 5.
  for (int b = 0; b < global.itemBadges.height(); ++b)
    if (state(b) == 1) return b;
  return 0;
}

namespace {
// The load's step 15 builds the badge table (registered here, in the file every
// game links for its badge checks).
[[maybe_unused]] const bool kStartTable =
    register_start_builder(StartTable::kBadges, [](StartLoadFields&) { scp_badges_db(); });
}  // namespace

}  // namespace game
