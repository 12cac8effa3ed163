#pragma once
// The game's procedural art: sprite families painted with Cairo, found by name.
//
// Names served (besides the fixed names the screens use, such as
// "spr_hud_feather" or "spr_ui_btn_back"). The item, plate, backdrop, garden,
// badge, egg and shopkeeper names are the ones the catalogue tables hold:
//   "spr_bird_" POSE "_" ID     a bird (ID 1..136) in one of the 23 pose words
//   "spr_bcolor_" POSE          the colour layer drawn tinted beneath a bird
//   "spr_spbeak_" POSE "_" N    special beak overlay N (1..4)
//   "spr_toy_back_" ID / "spr_toy_front_" ID   a toy (ID 1..320): frame 0 empty, 1 with a bird
//   "spr_toy_ui_" ID            a toy's shop icon
//   "spr_hat_back_" ID / "spr_hat_front_" ID   a hat (ID 1..460): frames 0 rest, 1 tilted, 2 pecking
//   "spr_hat_ui_" ID            a hat's shop icon
//   "spr_treat_" ID             a treat (ID 1..40)
//   "spr_misc_" ID              a misc item (ID 1..40): seed bags, the whistle, stickers
//   "spr_item_placeholder"      the picture of a catalogue's row 0
//   "spr_name_tag_" N           a name-tag plate (N 1..9)
//   "spr_backdrop_" TOWN        a profile backdrop for a home town (a lower-case word)
//   "spr_garden_bg_" N          a garden style's scene (N 1..40, 1920 by 1080)
//   "spr_garden_thumb_" N       its thumbnail; "spr_garden_thumb_soon" for a style still to come
//   "spr_badge_" N              a badge (N 1..40); "spr_badge_locked" one not yet earned
//   "spr_egg_" N                a nest egg (N 1..20)
//   "spr_npc_" NAME             a shopkeeper's portrait (a lower-case word)
//   "spr_btn_" WORDS            a button labelled with WORDS ("spr_btn_start" shows "Start")
//   "spr_bg_" WORDS             a full-screen background (1920 by 1080)
//   "spr_panel_" W "x" H        a plain panel of that size
#include <string>

namespace art {

// The top of a garden scene's lawn, as a fraction of its height: everything the
// garden places stands below it.
inline constexpr double kGardenLawnTop = 0.38;

// Registers every sprite family with the engine's sprite registry (once).
void register_all();

}  // namespace art
