/*
 * Sets up the badge list, the collection page, the daily prize screen and the redeem codes, then
 * points navigation's reward check at the badges.
 */
#include "game/awards/awards.h"

#include "game/awards/badges_screen.h"
#include "game/awards/codes_entry.h"
#include "game/awards/collect_screen.h"
#include "game/awards/daily_screen.h"
#include "game/frame/back.h"
#include "game/rewards/badges.h"

namespace game {

void install_awards() {
  install_badges_screen();
  install_collect_screen();
  install_daily_screen();
  install_redeem_codes();
  navigation_hooks().check_for_rewards = [] { return scp_check_for_rewards(); };
}

}  // namespace game
