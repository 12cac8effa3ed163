// The canvas's own blend (or copy) of a picture over the software screen gives the
// software renderer's pixels to the bit, for every opacity and channel value,
// wherever the picture lands and whatever clip cuts it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/canvas_sdl_pixels.h"

using namespace eng;

namespace {

struct Surface {
  explicit Surface(int w, int h) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)) {}
  ~Surface() { SDL_FreeSurface(s); }
  uint32_t* px() const { return static_cast<uint32_t*>(s->pixels); }
  SDL_Surface* s;
};

// The renderer's blend (or with `mode` none, copy) of `pic` (w by h) at (x, y), within `clip`, over `screen`.
void renderer_blend(SDL_Surface* screen, const std::vector<uint32_t>& pic, int w, int h, int x, int y,
                    const SDL_Rect& clip, SDL_BlendMode mode = SDL_BLENDMODE_BLEND) {
  SDL_Renderer* ren = SDL_CreateSoftwareRenderer(screen);
  ASSERT_NE(ren, nullptr);
  SDL_Texture* t = SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
  SDL_UpdateTexture(t, nullptr, pic.data(), w * 4);
  SDL_SetTextureBlendMode(t, mode);
  SDL_RenderSetClipRect(ren, &clip);
  const SDL_Rect dst{x, y, w, h};
  SDL_RenderCopy(ren, t, nullptr, &dst);
  SDL_RenderFlush(ren);
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(ren);
}

}  // namespace

TEST(BlendPicture, MatchesTheSoftwareRendererForEveryOpacityAndValue) {
  // Every opacity meets every picture value and every screen value (one
  // channel runs through them all, the others are scrambled), on a screen
  // whose own opacity varies too.
  const int w = 4096, h = 4096;
  std::vector<uint32_t> pic(static_cast<size_t>(w) * h);
  Surface a(w, h), b(w, h);
  uint32_t seed = 7;
  for (size_t i = 0; i < pic.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    const uint32_t alpha = i & 255, v = (i >> 8) & 255, d = (i >> 16) & 255, r = seed >> 8;
    pic[i] = alpha << 24 | (r & 0xFF) << 16 | ((v * 7 + r) & 0xFF) << 8 | v;
    a.px()[i] = ((r >> 16) & 0xFF) << 24 | ((r >> 4) & 0xFF) << 16 | (r & 0xFF00) | d;
  }
  std::memcpy(b.px(), a.px(), pic.size() * 4);
  const SDL_Rect all{0, 0, w, h};
  renderer_blend(a.s, pic, w, h, 0, 0, all);
  blend_picture(b.s, all, 0, 0, pic.data(), w * 4, w, h);
  size_t differ = 0;
  for (size_t i = 0; i < pic.size(); ++i) differ += a.px()[i] != b.px()[i];
  EXPECT_EQ(differ, 0u);
}

TEST(BlendPicture, BlendedOrCopiedLandsWhereTheRendererPutsItWithinTheClip) {
  struct Case {
    const char* what;
    int w, h, x, y;
    SDL_Rect clip;
  };
  const Case cases[] = {
      {"odd width, inside", 37, 5, 3, 2, {0, 0, 64, 32}},
      {"off the left and top edges", 30, 20, -7, -5, {0, 0, 64, 32}},
      {"off the right and bottom edges", 30, 20, 50, 20, {0, 0, 64, 32}},
      {"cut by a clip", 60, 30, 1, 1, {9, 4, 13, 11}},
      {"wholly outside the clip", 10, 10, 40, 2, {0, 0, 20, 32}},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> pic(static_cast<size_t>(c.w) * c.h);
    for (size_t i = 0; i < pic.size(); ++i)
      pic[i] = static_cast<uint32_t>((i * 37) % 256) << 24 | static_cast<uint32_t>(i * 2654435761u) >> 8;
    Surface a(64, 32), b(64, 32);
    for (int i = 0; i < 64 * 32; ++i) a.px()[i] = b.px()[i] = 0xFF000000u | static_cast<uint32_t>(i * 40503u);
    SDL_Rect clip;
    const SDL_Rect screen{0, 0, 64, 32};
    SDL_IntersectRect(&c.clip, &screen, &clip);
    renderer_blend(a.s, pic, c.w, c.h, c.x, c.y, clip);
    blend_picture(b.s, clip, c.x, c.y, pic.data(), c.w * 4, c.w, c.h);
    EXPECT_EQ(std::memcmp(a.px(), b.px(), 64 * 32 * 4), 0) << c.what;
    // An opaque picture is copied, unblended.
    renderer_blend(a.s, pic, c.w, c.h, c.x, c.y, clip, SDL_BLENDMODE_NONE);
    copy_picture(b.s, clip, c.x, c.y, pic.data(), c.w * 4, c.w, c.h);
    EXPECT_EQ(std::memcmp(a.px(), b.px(), 64 * 32 * 4), 0) << c.what << ", copied";
  }
}

// A picture at an opacity, or scaled: the renderer's own scaling samples it
// (into ARGB8888, the path its scaled blend samples by), then the faded blend
// mixes it as the renderer's blend does.
TEST(BlendPicture, FadedOrScaledMatchesTheSoftwareRenderer) {
  struct Case {
    int w, h;  // drawn size of the 200 by 120 picture
    Uint8 a8;
  };
  const Case cases[] = {
      {200, 120, 1},   {200, 120, 77},  {200, 120, 128}, {200, 120, 254}, {180, 108, 255}, {180, 108, 40},
      {214, 128, 200}, {199, 121, 128}, {101, 60, 9},    {400, 240, 160}, {203, 117, 255},
  };
  const int pw = 200, ph = 120, sw = 480, sh = 300;
  std::vector<uint32_t> pic(static_cast<size_t>(pw) * ph);
  uint32_t seed = 3;
  for (size_t i = 0; i < pic.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    pic[i] = static_cast<uint32_t>(i % 256) << 24 | seed >> 8;
  }
  for (const Case& c : cases) {
    Surface a(sw, sh), b(sw, sh);
    for (int i = 0; i < sw * sh; ++i) a.px()[i] = b.px()[i] = static_cast<uint32_t>(i) * 2654435761u;
    const int x = 31, y = 17;
    {
      SDL_Renderer* ren = SDL_CreateSoftwareRenderer(a.s);
      SDL_Texture* t = SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, pw, ph);
      SDL_UpdateTexture(t, nullptr, pic.data(), pw * 4);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(t, c.a8);
      const SDL_Rect dst{x, y, c.w, c.h};
      SDL_RenderCopy(ren, t, nullptr, &dst);
      SDL_RenderFlush(ren);
      SDL_DestroyTexture(t);
      SDL_DestroyRenderer(ren);
    }
    const SDL_Rect all{0, 0, sw, sh};
    if (c.w == pw && c.h == ph) {
      blend_picture_faded(b.s, all, x, y, pic.data(), pw * 4, pw, ph, c.a8, false);
    } else {
      SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormatFrom(pic.data(), pw, ph, 32, pw * 4, SDL_PIXELFORMAT_RGBA32);
      SDL_Surface* sized = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_ARGB8888);
      SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
      SDL_Rect out{0, 0, c.w, c.h};
      ASSERT_EQ(SDL_BlitScaled(whole, nullptr, sized, &out), 0);
      blend_picture_faded(b.s, all, x, y, sized->pixels, sized->pitch, c.w, c.h, c.a8, true);
      SDL_FreeSurface(sized);
      SDL_FreeSurface(whole);
    }
    size_t differ = 0;
    for (int i = 0; i < sw * sh; ++i) differ += a.px()[i] != b.px()[i];
    EXPECT_EQ(differ, 0u) << c.w << "x" << c.h << " at " << int(c.a8);
  }
}

// A veil's fill: each channel (c * a + d * (255 - a)) / 255 rounded, in every
// pixel of a row 37 wide (eight at a time, four at a time and one at a time
// all take part), for every destination value, and nothing outside its rectangle.
TEST(BlendRect, GivesTheRoundedMixInEveryPixelOfItsRectangleOnly) {
  const int w = 41, h = 256;
  const SDL_Rect r{2, 0, 37, h};
  for (Uint8 a8 : {Uint8{1}, Uint8{77}, Uint8{128}, Uint8{200}, Uint8{255}}) {
    SCOPED_TRACE(static_cast<int>(a8));
    const Colour c = make_colour(10, 15, 250);
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const uint8_t v = static_cast<uint8_t>(y + x * 29);
        const uint8_t rgba[4] = {v, static_cast<uint8_t>(255 - v), static_cast<uint8_t>(v * 7), 255};
        std::memcpy(&s.px()[y * w + x], rgba, 4);
      }
    std::vector<uint32_t> before(s.px(), s.px() + w * h);
    blend_rect(s.s, r, c, a8);
    int wrong = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint8_t want[4], got[4];
        std::memcpy(want, &before[y * w + x], 4);
        std::memcpy(got, &s.px()[y * w + x], 4);
        if (x >= r.x && x < r.x + r.w) {
          const unsigned cc[4] = {colour_red(c), colour_green(c), colour_blue(c), 255};
          for (int ch = 0; ch < 4; ++ch) want[ch] = static_cast<uint8_t>((cc[ch] * a8 + want[ch] * (255 - a8) + 127) / 255);
        }
        wrong += std::memcmp(want, got, 4) != 0;
      }
    EXPECT_EQ(wrong, 0);
  }
}

// The alpha scan of an upload: a single pixel away from fully opaque or fully
// clear anywhere (in a long run, in the last word, as the odd last pixel)
// clears the answer it breaks; the other stays.
TEST(ScanAlpha, OnePixelAnywhereDecides) {
  struct Case {
    int pixels;
    uint8_t base;    // every alpha
    int odd;         // the pixel given another alpha (-1: none)
    uint8_t alpha;   // its alpha
    bool opaque, empty;
  };
  const std::vector<Case> cases = {
      {4097, 255, -1, 0, true, false},     // opaque, an odd count of pixels
      {4097, 0, -1, 0, false, true},       // clear
      {4097, 255, 4096, 254, false, false},  // the odd last pixel
      {4097, 255, 1500, 0, false, false},  // within a run
      {4096, 0, 4095, 1, false, false},    // the last word's second pixel
      {3, 0, 0, 255, false, false},        // fewer pixels than a word holds twice
      {1, 255, -1, 0, true, false},
      {0, 0, -1, 0, true, true},           // nothing: both hold
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pixels << " pixels, odd " << c.odd);
    std::vector<uint8_t> px(static_cast<size_t>(c.pixels) * 4 + 4, 77);  // one more pixel, not looked at
    for (int i = 0; i < c.pixels; ++i) px[static_cast<size_t>(i) * 4 + 3] = c.base;
    if (c.odd >= 0) px[static_cast<size_t>(c.odd) * 4 + 3] = c.alpha;
    bool opaque = true, empty = true;
    scan_alpha(px.data(), static_cast<size_t>(c.pixels) * 4, opaque, empty);
    EXPECT_EQ(opaque, c.opaque);
    EXPECT_EQ(empty, c.empty);
  }
}
