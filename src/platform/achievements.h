#pragma once
// The storefront's achievements, as the game uses them: the game names an
// achievement when the player earns it. This machine has no storefront, so
// the names are recorded (once each, in the order earned) and logged; tests
// read the record.
#include <string>
#include <vector>

namespace platform {

// Records an earned achievement; a name given again is kept once.
void achievement_unlock(const std::string& name);
// Every achievement recorded since the start (or the last reset).
const std::vector<std::string>& achievements_recorded();
// Forgets the record (tests).
void achievements_reset();

}  // namespace platform
