#pragma once
// The bird album's state: the album order table and the bird the album
// screens pass to each other.
#include "engine/table.h"

namespace game {

struct AlbumState {
  // Album order: row 0 a placeholder, rows 1 to 136 the album positions, each
  // holding the bird at that position in column 12. Rebuilt whenever the album opens.
  eng::Table birdProfiles;
  int birdProfilesHeight = 0;
  // The bird the profile page shows; the treats and quotes lists and dress-up read it.
  int tempBirdID = 0;
};

}  // namespace game
