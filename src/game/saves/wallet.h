#pragma once
// The wallet: every gain and spend of feathers and shiny feathers goes
// through scp_feathers, which keeps both balances inside the cap and saves
// them at once.
#include <string>

namespace game {

// Adds ("give") or subtracts ("take") `amount` on "normal" (feathers) or
// "shiny" (shiny feathers); any other operation or kind changes no balance.
// Then clamps both balances to 0..maxFeathers and saves section "feathers".
// Never refuses: paying screens test the balance themselves first. Does not
// refresh the feather counter.
void scp_feathers(const std::string& operation, const std::string& kind, double amount);

// Sets the cap of each balance (999999).
void scp_max_feathers();

}  // namespace game
