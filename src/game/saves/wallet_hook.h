#pragma once
// Stand-in for the wallet's calls until the wallet's own files are in the
// tree: the wallet call itself, and the counter refresh and not-enough notice,
// which belong to the garden controller's feather counter and reach it
// through hooks. When the wallet lands, these go and its header takes over.
#include <functional>
#include <string>

namespace game {

// "give" or "take" an amount of "normal" or "shiny" feathers, then clamps both
// balances to 0..maxFeathers and saves section "feathers". Unknown operations
// or kinds change no balance but still clamp and save.
void scp_feathers(const std::string& operation, const std::string& kind, double amount);

// "Snap" or "Count": refreshes the feather counter (through the counter's hook).
void scp_update_feather_display(const std::string& mode);

// The not-enough notice for "feathers" or "shinyfeathers" (through the notice's hook; logged).
void scp_no_afford(const std::string& kind);

// Set by the feather counter's owner; empty until then.
struct WalletHooks {
  std::function<void(const std::string& mode)> update_feather_display;
  std::function<void(const std::string& kind)> no_afford;
};
WalletHooks& wallet_hooks();

}  // namespace game
