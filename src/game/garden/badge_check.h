#pragma once
// The badge check as the garden runs it: with the eleven spots as they stand.
namespace game {

// Runs the badge check over the garden's spots (none outside the garden room).
void scp_check_for_badges();

}  // namespace game
