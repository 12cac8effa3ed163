#pragma once
// The game's procedural art: sprite families painted with Cairo, found by name.
//
// Names served (besides the fixed names the screens use, such as
// "spr_hud_feather" or "spr_ui_btn_back"):
//   "spr_bird_" POSE "_" ID     a bird (ID 1..136) in one of the 23 pose words
//   "spr_bcolor_" POSE          the colour layer drawn tinted beneath a bird
//   "spr_spbeak_" POSE "_" N    special beak overlay N (1..4)
//   "spr_toy_" ID "_back" / "_front"   a toy (ID 1..300): frame 0 empty, 1 with a bird
//   "spr_hat_" ID "_back" / "_front"   a hat (ID 1..460): frames 0 rest, 1 tilted, 2 pecking
//   "spr_treat_" ID             a treat (ID 1..40)
//   "spr_plate_" N              a name-tag plate (N 1..9)
//   "spr_backdrop_" N           a profile backdrop (N 1..20)
//   "spr_btn_" WORDS            a button labelled with WORDS ("spr_btn_start" shows "Start")
//   "spr_bg_" WORDS             a full-screen background (1920 by 1080)
//   "spr_panel_" W "x" H        a plain panel of that size
#include <string>

namespace art {

// Registers every sprite family with the engine's sprite registry (once).
void register_all();

}  // namespace art
