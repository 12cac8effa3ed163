/*
 * Changes the two feather balances and saves them, while the counter refresh and the not-enough
 * notice go out through hooks.
 */
#include "game/saves/wallet_hook.h"

#include <algorithm>

#include "game/frame/log.h"
#include "game/globals.h"
#include "game/saves/sections.h"

namespace game {

WalletHooks& wallet_hooks() {
  static WalletHooks hooks;
  return hooks;
}

void scp_feathers(const std::string& operation, const std::string& kind, double amount) {
  const double sign = operation == "give" ? 1 : operation == "take" ? -1 : 0;
  if (kind == "normal") global.feathers += sign * amount;
  if (kind == "shiny") global.sfeathers += sign * amount;
  // Taking 50 from 30 leaves -20, which becomes 0 here, so callers must test the balance first.
  global.feathers = std::clamp(global.feathers, 0.0, global.maxFeathers);
  global.sfeathers = std::clamp(global.sfeathers, 0.0, global.maxFeathers);
  scp_data_save("feathers");
}

void scp_update_feather_display(const std::string& mode) {
  if (wallet_hooks().update_feather_display) wallet_hooks().update_feather_display(mode);
}

void scp_no_afford(const std::string& kind) {
  // Logged before the hook test, so a shortage is noted even with no hook set.
  scp_log("Not enough " + kind);
  if (wallet_hooks().no_afford) wallet_hooks().no_afford(kind);
}

}  // namespace game
