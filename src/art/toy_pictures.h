#pragma once
// Toy pictures by kind: the painters behind "spr_toy_back_", "spr_toy_front_"
// and "spr_toy_ui_" FAMILY "_" STANCE "_" ID (toy sprites 160 by 160, origin at
// the bottom centre, 80 by 156).
#include <string>

#include "art/style.h"

namespace art {

// Where a seated bird's feet rest in the toy sprite.
struct Seat {
  double x, y;
};

// The seat for a way of sitting ("normal", "peck", "special1", "special2"); false for another word.
bool toy_seat(const std::string& stance, Seat& out);
// Whether a toy picture family has a painter.
bool toy_family_known(const std::string& family);
// Paints the family's back layer (behind the bird) or front layer (in front of
// the bird, never above the seat) for frame 0 (empty) or 1 (a bird seated);
// `named` when the colour is the one the toy's name gives, which colours the whole toy.
void paint_toy_picture(cairo_t* cr, const std::string& family, Seat s, Rgb colour, bool named, bool front, int frame);

}  // namespace art
