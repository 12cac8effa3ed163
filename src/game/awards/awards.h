#pragma once
// The rewards' screens: the badge list, the collection page, the daily prize
// machine and the redeem codes.
namespace game {

// Registers them all (called once from the game's wiring).
void install_awards();

}  // namespace game
