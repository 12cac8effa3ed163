#pragma once
// The imported-photo slot table `gallery`: rows 1 to 9 are the slots, row 0 a
// placeholder; column 0 the slot number, 1 unused (0), 2 whether the slot's
// picture "images/bird_gallery_<k>.png" exists.

namespace game {

void scp_gallery_db();

}  // namespace game
