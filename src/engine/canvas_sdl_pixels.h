#pragma once
// Pixel work of the SDL canvas done on RGBA32 surfaces in memory, where the
// software renderer would be slow or would not do it at all.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/canvas.h"
#include "engine/picture.h"

namespace eng {

// A colour at an opacity (0 to 1) as SDL's colour.
SDL_Color to_sdl(Colour c, double alpha);

// Where an upright picture at (x, y), w by h screen pixels, lands: on whole
// pixels, chosen here, so every renderer draws it on the same ones. Left alone,
// the software renderer cuts the fraction off its place and size while an
// accelerated one draws it where it falls, filtered across two pixels (a text
// at half a pixel comes out blurred and a pixel off). A picture drawn at its
// own size keeps it; a scaled one spans the pixels between its snapped edges,
// so pictures side by side still meet.
SDL_FRect snap_upright(double x, double y, double w, double h);
// A fill from corner a to corner b covers the whole pixels between its edges
// (at least one), the same ones on every renderer.
SDL_FRect snap_fill(SDL_FPoint a, SDL_FPoint b);

// Clears `opaque` unless every one of these RGBA pixels is fully opaque, and
// `empty` unless every one is fully clear. The alphas are looked at eight
// bytes at a time in runs, stopping once neither can hold: a screen-sized
// picture is looked at as it is uploaded, in the frame that uploads it.
void scan_alpha(const uint8_t* rgba, size_t bytes, bool& opaque, bool& empty);

// Blends colour c at opacity a8 over rectangle r of an opaque surface: each
// channel becomes (c * a + d * (255 - a)) / 255, rounded; it stays opaque.
void blend_rect(SDL_Surface* s, const SDL_Rect& r, Colour c, Uint8 a8);

// Blends a w by h RGBA32 picture (rows `pitch` bytes apart) over an RGBA32
// surface with its top left at (x, y), within `clip`, as the software
// renderer's own blend of an unscaled, unmodulated picture does, to the bit:
// a clear pixel leaves the surface's, an opaque one replaces it, any other
// mixes each channel, opacity included (whose own value counts as 255), to
// (p * a >> 8) + (d * (255 - a) >> 8). Several times faster than the renderer.
void blend_picture(SDL_Surface* s, const SDL_Rect& clip, int x, int y, const void* pixels, int pitch, int w, int h);

// Copies a w by h RGBA32 picture over the surface at (x, y), within `clip`,
// as the renderer's unblended copy of an opaque picture does (a row at a time).
void copy_picture(SDL_Surface* s, const SDL_Rect& clip, int x, int y, const void* pixels, int pitch, int w, int h);

// The same for a picture at opacity a8, or scaled: the renderer's mixing
// there is a = p.a * a8 / 255, each colour channel becoming p * a / 255 +
// (255 - a) * d / 255 (p itself where a is 255) and the opacity a + (255 - a)
// * d.a / 255. With `argb` the picture's pixels hold ARGB8888 (red and blue
// swapped).
void blend_picture_faded(SDL_Surface* s, const SDL_Rect& clip, int x, int y, const void* pixels, int pitch, int w,
                         int h, Uint8 a8, bool argb);

// Tints white glyphs to colour c at opacity a8 (what colour modulation would do).
void tint_glyphs(SDL_Surface* glyphs, Colour c, Uint8 a8);

// Composes an outlined text picture from white glyphs: the glyphs stamped in
// `outline` around a ring `width` units wide in `dirs` directions (and an
// inner ring for wide outlines, so the band has no gaps), then in `colour` on
// top, at opacity a8. sx, sy: screen pixels a unit; kx, ky: screen pixels a
// picture pixel; qx, qy: where the text falls within a screen pixel, in
// 4096ths. Each stamp keeps the pixel the screen would have put it on.
// A new surface with `margin` pixels of room around the glyphs, or null.
SDL_Surface* outline_glyphs(SDL_Surface* glyphs, double width, int dirs, double sx, double sy, Colour outline,
                            Colour colour, Uint8 a8, double kx, double ky, int qx, int qy, int* margin);

// Copies the pixels of one surface into another of the same size and pitch
// (false, copying nothing, when `to` is null or differs).
bool copy_pixels(const SDL_Surface* from, SDL_Surface* to);

// Sizes px for the region at (x, y), w by h, of an sw by sh source, clipped to
// it (w or h of 0 or less: the whole source), with its top left in (x1, y1);
// false when none of it is inside.
bool region_pixels(int sw, int sh, int x, int y, int w, int h, int& x1, int& y1, Pixels& px);

// Reads px.width by px.height pixels at (x1, y1) of an RGBA32 surface into px,
// opaque (a screen's).
void read_screen_rows(const SDL_Surface* from, int x1, int y1, Pixels& px);

// Copies the pixels of one surface into another of the same size and pitch
// (false, copying nothing, when `to` is null or differs).
bool copy_pixels(const SDL_Surface* from, SDL_Surface* to);

// Reads px.width by px.height pixels at (x1, y1) of a render target texture
// into px (made opaque when `opaque`); false, logged, when it can't.
bool read_texture(SDL_Renderer* ren, SDL_Texture* src, int x1, int y1, bool opaque, Pixels& px);

}  // namespace eng
