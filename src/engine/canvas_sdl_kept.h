#pragma once
// The screen's picture kept aside in the middle of a frame, so that a later
// frame beginning with the same draws starts from it: a copy of the software
// screen's pixels, or a render target texture on a window's renderer.
#include <SDL.h>

namespace eng {

class KeptScreen {
 public:
  KeptScreen() = default;
  KeptScreen(const KeptScreen&) = delete;
  KeptScreen& operator=(const KeptScreen&) = delete;
  // The owner drops it while its renderer still lives.
  ~KeptScreen() = default;

  // Keeps the screen's picture as drawn so far: the software screen `base`,
  // or else the frame texture `screen`, which stays the render target.
  bool keep(SDL_Renderer* ren, SDL_Surface* base, SDL_Texture* screen);
  // Copies the kept picture over the screen (false when none is kept).
  bool restore(SDL_Renderer* ren, SDL_Surface* base) const;
  // Copies the kept picture's rectangle r over the software screen's.
  bool restore_part(SDL_Renderer* ren, SDL_Surface* base, const SDL_Rect& r) const;
  // Frees what it holds (a device reset takes its texture).
  void drop();

 private:
  SDL_Surface* copy_ = nullptr;
  SDL_Texture* tex_ = nullptr;
  bool kept_ = false;
};

}  // namespace eng
