#pragma once
// The 136 birds of the catalogue and the builder of the bird table `bird`.
#include <array>
#include <string>

namespace game {

// One bird's fixed facts. Its id is its position in the catalogue, from 1.
struct BirdEntry {
  const char* name;
  const char* town;
  const char* birthday;    // "Sep 11"
  const char* type;        // one of the nine bird types
  int plate;               // name-tag plate 1 to 9
  const char* backdrop;    // album backdrop picture, as a rule the home town's
  std::array<int, 3> toys;    // favourite toy ids
  std::array<int, 3> treats;  // favourite treat ids
  std::array<int, 3> hats;    // favourite hat ids
  int reward_hat;          // the hat given at full friendship
  bool nest_only;          // comes only from the nest
};

// The compiled catalogue, in id order (entry 0 is bird 1).
const std::array<BirdEntry, 136>& bird_entries();

// The picture name of name-tag plate 1 to 9.
std::string bird_plate_sprite(int plate);

// Writes the whole bird table: the template row 0, then rows 1 to 136 with
// each bird's facts and the new-game values of the progress columns.
void scp_birddb();

}  // namespace game
