#pragma once
// A bird as the album screens draw it: its colour layer tinted with its
// colour, the bird, and the hat it wears (back picture behind, front picture
// over, and a doll hat's tint layer between).
#include <string>

#include "engine/canvas.h"

namespace game {

// A hat's pictures and doll tint (hat 0, the no-hat row, draws nothing).
struct HatLook {
  int hat = 0;
  std::string back, front;
  double dx = 0, dy = 0;  // the hat's own offset from the hat point
  int dollHat = 0;
  eng::Colour dollHatColor = eng::make_colour(255, 0, 0);
};

// The pictures of hat `hat` from the hat catalogue: columns 12 and 7, and the
// doll tint (column 45 of the bird named in column 17) when column 16 is 1.
HatLook hat_look(int hat);

struct BirdLook {
  int bird = 0;
  std::string body;                            // "spr_bird_idle_<id>"
  std::string colourLayer = "spr_bcolor_idle";
  eng::Colour tint = eng::c_white;             // bird column 45
  HatLook hat;
};

// A bird as it stands in the bird table, wearing its worn hat (column 4).
BirdLook bird_look(int bird);

// The hat point of a bird at rest from its drawing point (the garden's rest slot).
inline constexpr double kRestHatDx = -4, kRestHatDy = -22;

// How a figure is drawn.
enum class FigureFace { Colour, Black };

// Draws the figure with its drawing point at (x, y): the hat point lies
// at the bird's rest hat point, as in the garden. `hatFace` lets the hat alone go black.
void draw_bird_figure(eng::Canvas& c, const BirdLook& look, double x, double y, double scale = 1,
                      FigureFace face = FigureFace::Colour, double alpha = 1, FigureFace hatFace = FigureFace::Colour);

// Draws only the hat of a look at hat point (hx, hy).
void draw_hat(eng::Canvas& c, const HatLook& hat, double hx, double hy, double scale, bool front,
              FigureFace face = FigureFace::Colour, double alpha = 1);

// Tiles a sprite over the screen-wide band from `top` to `bottom` only.
void tile_band(eng::Canvas& c, const std::string& sprite, double top, double bottom);

// The album's screen-wide band from `top` to `bottom`: cream under the album
// tile, with a menu border centred on each edge.
void album_band(eng::Canvas& c, double top, double bottom);

}  // namespace game
