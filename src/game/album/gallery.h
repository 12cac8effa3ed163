#pragma once
// The imported-photo slot table `gallery`: rows 1 to 9 are the slots, row 0 a
// placeholder; column 0 the slot number, 1 the picture a crop or a decorate
// save made for the slot (a sprite name, or 0), 2 whether the slot holds a
// photo ("images/bird_gallery_<k>.png" exists; the gallery screen also marks
// a file that does not decode as free).

namespace game {

void scp_gallery_db();

}  // namespace game
