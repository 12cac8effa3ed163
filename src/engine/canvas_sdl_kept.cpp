/*
 * Holds one picture of the screen, as a surface on the software path or a target texture on the
 * renderer path, and puts it back on request. A successful keep sets the flag that both restores
 * test first; drop clears it and frees the storage, which is otherwise reused from one keep to the
 * next.
 */
#include "engine/canvas_sdl_kept.h"

#include <cstdint>
#include <cstring>

#include "engine/canvas_sdl_pixels.h"

namespace eng {

bool KeptScreen::keep(SDL_Renderer* ren, SDL_Surface* base, SDL_Texture* screen) {
  kept_ = false;
  if (base) {
    // Batched draws must reach the surface's memory before it is copied directly.
    SDL_RenderFlush(ren);
    if (!copy_) copy_ = SDL_CreateRGBSurfaceWithFormat(0, base->w, base->h, 32, SDL_PIXELFORMAT_RGBA32);
    return kept_ = copy_pixels(base, copy_);
  }
  if (!screen) return false;
  if (!tex_) {
    int w = 0, h = 0;
    SDL_QueryTexture(screen, nullptr, nullptr, &w, &h);
    tex_ = SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!tex_) return false;
    SDL_SetTextureBlendMode(tex_, SDL_BLENDMODE_NONE);
  }
  // The frame textures are copied without blending (they are made so).
  kept_ = SDL_SetRenderTarget(ren, tex_) == 0 && SDL_RenderCopy(ren, screen, nullptr, nullptr) == 0;
  // The frame texture becomes the target again even after a failed copy, so later draws still land
  // on the screen.
  SDL_SetRenderTarget(ren, screen);
  return kept_;
}

bool KeptScreen::restore(SDL_Renderer* ren, SDL_Surface* base) const {
  if (!kept_) return false;
  if (base) {
    SDL_RenderFlush(ren);
    return copy_pixels(copy_, base);
  }
  return tex_ && SDL_RenderCopy(ren, tex_, nullptr, nullptr) == 0;
}

bool KeptScreen::restore_part(SDL_Renderer* ren, SDL_Surface* base, const SDL_Rect& r) const {
  // One byte offset serves both surfaces, hence the equal pitch. The rectangle isn't clipped here
  // and must lie inside the surface.
  if (!kept_ || !copy_ || !base || copy_->pitch != base->pitch || copy_->h != base->h) return false;
  SDL_RenderFlush(ren);
  for (int y = r.y; y < r.y + r.h; ++y) {
    const size_t at = static_cast<size_t>(y) * base->pitch + static_cast<size_t>(r.x) * 4;
    std::memcpy(static_cast<uint8_t*>(base->pixels) + at, static_cast<const uint8_t*>(copy_->pixels) + at,
                static_cast<size_t>(r.w) * 4);
  }
  return true;
}

void KeptScreen::drop() {
  kept_ = false;
  if (tex_) SDL_DestroyTexture(tex_);
  tex_ = nullptr;
  if (copy_) SDL_FreeSurface(copy_);
  copy_ = nullptr;
}

}  // namespace eng
