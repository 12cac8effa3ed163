#pragma once
// Inside the engine: a decoded SDL surface's pixels as straight RGBA rows,
// shared by the PNG reader and the picture import.
struct SDL_Surface;

namespace eng {

struct Pixels;

// Converts `s` to RGBA rows in `out` and frees it; false for a null surface
// or a failed conversion.
bool take_surface_pixels(SDL_Surface* s, Pixels& out);

}  // namespace eng
