// The smooth filtering switch the SDL canvas's textures are made with.
#include "engine/canvas_sdl.h"
#include "engine/canvas_sdl_textures.h"

namespace eng {

namespace {
bool g_smooth = true;
}  // namespace

void apply_filter(SDL_Texture* t) { SDL_SetTextureScaleMode(t, g_smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest); }

void sdl_set_smooth_filtering(bool on) { g_smooth = on; }
bool sdl_smooth_filtering() { return g_smooth; }

}  // namespace eng
