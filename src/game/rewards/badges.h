#pragma once
// The badges' conditions, the check that earns them, the storefront mirror
// and the reward toys. The check is given the garden's spots as they stand.
#include <string>
#include <vector>

namespace game {

// What the check reads of one garden spot.
struct BadgeSpot {
  int birdOn = 0;  // 1 while a bird is shown on the spot
  int birdID = 0;
  int toyID = 0;
  int hatID = 0;
};

// The achievement name of a badge (1 to 24); "" for another number.
const char* badge_achievement(int badge);
// The toy a badge pays (1 to 24); 0 for another number.
int badge_reward_toy(int badge);
// Whether a badge's condition holds now. Badge 8 (the cloud backup's) never
// holds here, nor does a number outside 1 to 24.
bool badge_condition(int badge, const std::vector<BadgeSpot>& spots);

// Earns every badge still at 0 whose condition holds (state 1, its
// achievement sent at once), on desktop sends the achievement of every earned
// badge again, and saves "badgesData" on every run.
void scp_check_for_badges(const std::vector<BadgeSpot>& spots);
// Sends the achievement of every badge in state 1 or 2, in badge order.
void scp_badges_steam_check();
// The lowest badge whose reward waits (state 1), or 0 when none does.
int scp_check_for_rewards();

}  // namespace game
