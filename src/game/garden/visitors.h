#pragma once
// Which birds visit: a draw over the bird table that favours birds whose
// personality matches the toy on the spot and keeps out the birds that may
// not come now.
#include <string>

namespace game {

// How many candidates a toy of this type tries before it settles for the last one.
int toy_type_candidates(const std::string& type);

// One acceptable candidate: a bird id 1..136 that may come now (not an unraised
// nest-only bird, not the whistle-only bird 102 outside a whistle, not bird 1
// at chapter 9, not a bird last sent to any spot).
int scp_bird_randomize_get();

// The visitor for a spot holding toy `toy` (0: no toy).
int scp_birdID_rand_Toy(int toy);

// A plain random bird 0..136 that is not nest-only (for the mini-games).
int scp_bird_random();

}  // namespace game
