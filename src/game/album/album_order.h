#pragma once
// The album order: which bird stands at each of the 136 album positions, and
// the stepping from one met bird to the next in that order.
#include <vector>

namespace game {

inline constexpr int ALBUM_BIRD_COLUMN = 12;  // column of birdProfiles holding the bird id
inline constexpr int ALBUM_POSITIONS = 136;

// The bird at album position p (1 to 136) by the fixed order: bird p, except
// for six positions that hold other birds. 0 outside 1 to 136.
int album_order_bird(int position);

// Writes column 12 of rows 1 to 136 of birdProfiles from the order (the bird
// table's id column of each bird).
void scp_bird_profile_order();
// Clears and rebuilds birdProfiles (placeholder row, then the order) and its height.
void scp_reset_bird_profiles();
// The album position of a bird: the last row of birdProfiles holding it; 0 for none (and for bird 0).
int scp_return_birdNo(int birdID);
// The bird at a row of birdProfiles (0 past its end).
int album_bird_at(int position);

// The album position of the next (`step` +1) or previous (-1) met bird from
// position p, wrapping round the album; p itself when no other bird is met.
int album_step_met(int position, int step);

// The album positions the twelve slots of page p of P show, in creation order
// (the shop's paged scheme); a position past 136 is 0, an empty slot.
std::vector<int> album_slot_positions(int page, int pages, bool desktop);

// Pages of the album: 4 entries a page on phones, 8 on desktop.
int album_page_count(bool desktop);

}  // namespace game
