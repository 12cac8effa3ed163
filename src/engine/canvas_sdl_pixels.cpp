// Pixel work of the SDL canvas on RGBA32 surfaces in memory.
#include "engine/canvas_sdl_pixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
// The blends have rows for processors with AVX2, chosen at run time.
#define PW_BLEND_AVX2 1
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/log.h"

namespace eng {

// Opacity is clamped to 0..1 and rounded to a byte: 0.5 * 255 = 127.5 becomes 128.
SDL_Color to_sdl(Colour c, double alpha) {
  double a = std::clamp(alpha, 0.0, 1.0);
  return SDL_Color{static_cast<Uint8>(colour_red(c)), static_cast<Uint8>(colour_green(c)),
                   static_cast<Uint8>(colour_blue(c)), static_cast<Uint8>(std::lround(a * 255))};
}

// Floors the position and keeps a size that is whole to within 0.001, so such a picture has the
// same size wherever it stands. Other sizes run between the two floored edges: length 5.5 from
// 10.6 covers 10 to 16, six pixels, while from 10.2 it covers 10 to 15, five pixels. A length of 5
// stays 5 from either start.
SDL_FRect snap_upright(double x, double y, double w, double h) {
  auto snap = [](double from, double len, float& pos, float& size) {
    const double start = std::floor(from), whole = std::round(len);
    pos = static_cast<float>(start);
    size = static_cast<float>(std::fabs(len - whole) < 1e-3 ? whole : std::floor(from + len) - start);
  };
  SDL_FRect r{};
  snap(x, w, r.x, r.w);
  snap(y, h, r.y, r.h);
  return r;
}

// Both corners are floored, and each side is at least one pixel, so a thin fill doesn't vanish:
// 3.2 to 3.8 would floor to width 0 and becomes 1. Corners given in reverse order also yield 1.
SDL_FRect snap_fill(SDL_FPoint a, SDL_FPoint b) {
  const float left = std::floor(a.x), top = std::floor(a.y);
  return SDL_FRect{left, top, std::max(std::floor(b.x) - left, 1.0f), std::max(std::floor(b.y) - top, 1.0f)};
}

namespace {

#if defined(PW_BLEND_AVX2)
// blend_rect's row eight pixels at a time, on processors that have AVX2 (the
// same sums as its SSE2 row); returns how many it blended.
__attribute__((target("avx2"))) int blend_rect_row_avx2(uint8_t* p, int n, const uint16_t add[4], uint16_t ia) {
  const __m256i vadd = _mm256_setr_epi16(add[0], add[1], add[2], add[3], add[0], add[1], add[2], add[3], add[0], add[1],
                                         add[2], add[3], add[0], add[1], add[2], add[3]);
  const __m256i via = _mm256_set1_epi16(static_cast<short>(ia));
  const __m256i zero = _mm256_setzero_si256();
  int done = 0;
  // Whole groups of eight only; the caller finishes the remaining zero to seven pixels from the
  // returned count.
  for (; n - done >= 8; done += 8, p += 32) {
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    // The unpacks and the pack work within each 128-bit half, so the pixels keep their places.
    // x = d * ia + c * a + 128; x / 255 rounded is (x + (x >> 8)) >> 8.
    __m256i lo = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), via), vadd);
    __m256i hi = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), via), vadd);
    lo = _mm256_srli_epi16(_mm256_add_epi16(lo, _mm256_srli_epi16(lo, 8)), 8);
    hi = _mm256_srli_epi16(_mm256_add_epi16(hi, _mm256_srli_epi16(hi, 8)), 8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), _mm256_packus_epi16(lo, hi));
  }
  return done;
}
#endif

}  // namespace

// Lays one colour over a rectangle at opacity a8, rounding to nearest. The rectangle isn't clipped
// here, so it must lie within the surface. With colour 200 at a8 128 over 100, x = 100 * 127 + 200
// * 128 + 128 = 38428, and (38428 + 150) >> 8 = 150.
void blend_rect(SDL_Surface* s, const SDL_Rect& r, Colour c, Uint8 a8) {
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
#if defined(PW_BLEND_AVX2)
  // The processor is asked once, on the first call, and the answer is kept for later ones.
  static const bool avx2 = __builtin_cpu_supports("avx2");
#endif
  const uint16_t a = a8, ia = 255 - a8;
  // The colour's share and the rounding term are the same for every pixel, so they are worked out
  // once. The largest sum, 255 * 255 + 128 = 65153, still fits 16 bits, which the vector lanes
  // depend on. The fourth entry blends towards 255, so an opaque surface stays opaque.
  const uint16_t add[4] = {static_cast<uint16_t>(colour_red(c) * a + 128),
                           static_cast<uint16_t>(colour_green(c) * a + 128),
                           static_cast<uint16_t>(colour_blue(c) * a + 128), static_cast<uint16_t>(255 * a + 128)};
  for (int y = r.y; y < r.y + r.h; ++y) {
    uint8_t* p = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch + r.x * 4;
    int n = r.w;
#if defined(PW_BLEND_AVX2)
    if (avx2) {
      // The rows work in falling group sizes: eights here, then fours, then single pixels. Pointer
      // and count must advance together so that the next stage starts where this one stopped.
      const int done = blend_rect_row_avx2(p, n, add, ia);
      p += static_cast<size_t>(done) * 4;
      n -= done;
    }
#endif
#if defined(__SSE2__)
    const __m128i vadd = _mm_setr_epi16(add[0], add[1], add[2], add[3], add[0], add[1], add[2], add[3]);
    const __m128i via = _mm_set1_epi16(static_cast<short>(ia));
    const __m128i zero = _mm_setzero_si128();
    auto mix = [&](__m128i d) {
      // x = d * ia + c * a + 128; x / 255 rounded is (x + (x >> 8)) >> 8.
      __m128i x = _mm_add_epi16(_mm_mullo_epi16(d, via), vadd);
      return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    for (; n >= 4; n -= 4, p += 16) {
      __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      __m128i lo = mix(_mm_unpacklo_epi8(d, zero)), hi = mix(_mm_unpackhi_epi8(d, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(lo, hi));
    }
#endif
    // The last pixels use the same sums as the vector groups, so a fill has one even colour up to
    // its right edge.
    for (; n > 0; --n, p += 4)
      for (int ch = 0; ch < 4; ++ch) {
        unsigned x = p[ch] * ia + add[ch];
        p[ch] = static_cast<uint8_t>((x + (x >> 8)) >> 8);
      }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

namespace {

// The opacity is the top byte of the word, which is where RGBA32 has it on a little-endian
// machine. Dividing by a shift of 8 truncates: 200 at opacity 128 over 100 gives 100 + 49 = 149.
// The two shares can't exceed 255 together, so no channel carries into its neighbour.
inline uint32_t blend_pixel(uint32_t p, uint32_t d) {
  const uint32_t a = p >> 24;
  if (a == 0) return d;
  // Fully clear and fully opaque pixels must bypass the sums, since 255 * 255 >> 8 is 254 and
  // would darken them by a step.
  if (a == 255) return p;
  uint32_t out = 0;
  for (int sh = 0; sh < 32; sh += 8) {
    const uint32_t pc = sh == 24 ? 255 : (p >> sh) & 255, dc = (d >> sh) & 255;
    out |= ((pc * a >> 8) + (dc * (255 - a) >> 8)) << sh;
  }
  return out;
}

#if defined(PW_BLEND_AVX2)
// blend_picture's row eight pixels at a time, on processors that have AVX2;
// the pixels it leaves (fewer than eight) are for the caller. Returns how
// many it blended.
__attribute__((target("avx2"))) int blend_row_avx2(const uint32_t* from, uint32_t* to, int n) {
  const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi32(-16777216);
  const __m256i alpha_255 = _mm256_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255);
  const __m256i keep_rgb = _mm256_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0, -1, -1, -1, 0);
  const __m256i k255 = _mm256_set1_epi16(255);
  int done = 0;
  for (; n - done >= 8; done += 8, from += 8, to += 8) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
    const __m256i alpha = _mm256_and_si256(p, full);
    const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
    // Eight clear pixels change nothing, so the surface is neither read nor written.
    if (_mm256_movemask_epi8(clear) == -1) continue;
    const __m256i opaque = _mm256_cmpeq_epi32(alpha, full);
    if (_mm256_movemask_epi8(opaque) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), p);
      continue;
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
    __m256i half[2];
    for (int k = 0; k < 2; ++k) {
      // Four pixels in 16-bit lanes: (p * a >> 8) + (d * (255 - a) >> 8), the opacity lane's p being 255.
      __m256i pk = k == 0 ? _mm256_unpacklo_epi8(p, zero) : _mm256_unpackhi_epi8(p, zero);
      const __m256i dk = k == 0 ? _mm256_unpacklo_epi8(d, zero) : _mm256_unpackhi_epi8(d, zero);
      // Copies each pixel's opacity lane over its four lanes. It has to happen before the next
      // line, which overwrites that lane with 255.
      const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(pk, 0xFF), 0xFF);
      pk = _mm256_or_si256(_mm256_and_si256(pk, keep_rgb), alpha_255);
      half[k] = _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(pk, a), 8),
                                 _mm256_srli_epi16(_mm256_mullo_epi16(dk, _mm256_sub_epi16(k255, a)), 8));
    }
    __m256i m = _mm256_packus_epi16(half[0], half[1]);
    // Mixed groups went through the sums whole, so the clear and opaque pixels among them are put
    // right here. A clear pixel over 200 would otherwise end as 200 * 255 >> 8 = 199.
    m = _mm256_blendv_epi8(m, d, clear);
    m = _mm256_blendv_epi8(m, p, opaque);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), m);
  }
  return done;
}
#endif

// Calls row(picture, surface, n) for each row of a w by h picture of 4-byte
// pixels (rows `pitch` bytes apart) placed with its top left at (x, y) on the
// surface, within `clip`: the first pixel of the row inside, the surface's
// pixel under it and how many, the surface locked meanwhile.
template <class Row>
void for_rows(SDL_Surface* s, const SDL_Rect& clip, int x, int y, const void* pixels, int pitch, int w, int h, Row row) {
  // The picture is cut to the clip, and the row pointers start at the first pixel left inside. A
  // picture 10 wide at x = -3, with a clip starting at 0, gives rows of 7 pixels from its fourth
  // one. Nothing else bounds the writes, so the clip must not reach beyond the surface.
  SDL_Rect at{x, y, w, h}, area;
  if (!SDL_IntersectRect(&at, &clip, &area)) return;
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  for (int r = area.y; r < area.y + area.h; ++r)
    row(static_cast<const uint8_t*>(pixels) + static_cast<size_t>(r - y) * pitch + static_cast<size_t>(area.x - x) * 4,
        static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(r) * s->pitch + static_cast<size_t>(area.x) * 4, area.w);
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

}  // namespace

// Blends by each pixel's own opacity, in groups of eight, four and one. The vector paths must keep
// giving exactly what blend_pixel gives; otherwise a picture's colours would depend on its width
// and on the processor. A change to the formula therefore has to be made in all three.
void blend_picture(SDL_Surface* s, const SDL_Rect& clip, int x, int y, const void* pixels, int pitch, int w, int h) {
#if defined(PW_BLEND_AVX2)
  static const bool avx2 = __builtin_cpu_supports("avx2");
#endif
  for_rows(s, clip, x, y, pixels, pitch, w, h, [&](const uint8_t* from8, uint8_t* to8, int n) {
    const uint32_t* from = reinterpret_cast<const uint32_t*>(from8);
    uint32_t* to = reinterpret_cast<uint32_t*>(to8);
#if defined(PW_BLEND_AVX2)
    if (avx2) {
      const int done = blend_row_avx2(from, to, n);
      from += done;
      to += done;
      n -= done;
    }
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi32(-16777216);  // the opacity bytes
    const __m128i alpha_255 = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255), keep_rgb = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    const __m128i k255 = _mm_set1_epi16(255);
    // Two pixels in 16-bit lanes: (p * a >> 8) + (d * (255 - a) >> 8), the opacity lane's p being 255.
    auto mix = [&](__m128i p, __m128i d) {
      __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xFF), 0xFF);
      p = _mm_or_si128(_mm_and_si128(p, keep_rgb), alpha_255);
      __m128i pa = _mm_srli_epi16(_mm_mullo_epi16(p, a), 8);
      __m128i da = _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(k255, a)), 8);
      return _mm_add_epi16(pa, da);
    };
    for (; n >= 4; n -= 4, from += 4, to += 4) {
      const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
      const __m128i alpha = _mm_and_si128(p, full);
      const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
      // As in the wider row, a group that is all clear is skipped and one that is all opaque is
      // stored unblended; only mixed groups need the surface's pixels.
      if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
      const __m128i opaque = _mm_cmpeq_epi32(alpha, full);
      if (_mm_movemask_epi8(opaque) == 0xFFFF) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), p);
        continue;
      }
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
      __m128i m = _mm_packus_epi16(mix(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(d, zero)),
                                   mix(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(d, zero)));
      // The clear pixels keep the surface's, the opaque ones take the picture's.
      m = _mm_or_si128(_mm_andnot_si128(clear, m), _mm_and_si128(clear, d));
      m = _mm_or_si128(_mm_andnot_si128(opaque, m), _mm_and_si128(opaque, p));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to), m);
    }
#endif
    for (; n > 0; --n, ++from, ++to) *to = blend_pixel(*from, *to);
  });
}

// Replaces the surface's pixels, opacity included, without blending. The bytes go over unchanged,
// so the picture must have the surface's channel order.
void copy_picture(SDL_Surface* s, const SDL_Rect& clip, int x, int y, const void* pixels, int pitch, int w, int h) {
  for_rows(s, clip, x, y, pixels, pitch, w, h,
           [](const uint8_t* from, uint8_t* to, int n) { std::memcpy(to, from, static_cast<size_t>(n) * 4); });
}

// Blends a picture whose opacity is scaled by a8 as well. Unlike blend_picture it divides by 255
// exactly and truncates, so fully clear and opaque pixels come out right from the plain sums. With
// argb set, red and blue are swapped on the way, and the surface stays RGBA.
void blend_picture_faded(SDL_Surface* s, const SDL_Rect& clip, int x, int y, const void* pixels, int pitch, int w,
                         int h, Uint8 a8, bool argb) {
  const int red = argb ? 2 : 0, blue = argb ? 0 : 2;  // where the picture holds them
  for_rows(s, clip, x, y, pixels, pitch, w, h, [&](const uint8_t* from, uint8_t* to, int n) {
#if defined(__SSE2__)
    // In 16-bit lanes, two pixels at a time; x / 255 (x up to 255 * 255) is
    // (x + 1 + (x >> 8)) >> 8 exactly. Where a is 255, p * a / 255 is p, and
    // the opacity lane's p taken as 255 gives a itself, so no pixel needs a case.
    const __m128i zero = _mm_setzero_si128(), k255 = _mm_set1_epi16(255), one = _mm_set1_epi16(1);
    const __m128i fade = _mm_set1_epi16(a8);
    const __m128i alpha_255 = _mm_setr_epi16(0, 0, 0, 255, 0, 0, 0, 255), keep_rgb = _mm_setr_epi16(-1, -1, -1, 0, -1, -1, -1, 0);
    // The largest product shows the formula at its limit: 65025 + 1 + 254 = 65280, and 65280 >> 8
    // = 255. The sum stays within 16 bits.
    auto div255 = [&](__m128i v) { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8); };
    auto mix = [&](__m128i p, __m128i d) {
      if (argb) p = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xC6), 0xC6);  // lanes 2 1 0 3: red first
      // The picture's opacity times the fade, spread over the pixel's lanes; it is taken before
      // the opacity lane is replaced by 255.
      const __m128i a = div255(_mm_mullo_epi16(_mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xFF), 0xFF), fade));
      p = _mm_or_si128(_mm_and_si128(p, keep_rgb), alpha_255);
      return _mm_add_epi16(div255(_mm_mullo_epi16(p, a)), div255(_mm_mullo_epi16(d, _mm_sub_epi16(k255, a))));
    };
    for (; n >= 4; n -= 4, from += 16, to += 16) {
      const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to),
                       _mm_packus_epi16(mix(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(d, zero)),
                                        mix(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(d, zero))));
    }
#endif
    for (; n > 0; --n, from += 4, to += 4) {
      // The product truncates, so a faint pixel can fade out entirely: opacity 1 at a8 128 gives 0
      // and the surface is left as it was.
      const unsigned a = from[3] * a8 / 255u;
      if (a == 0) continue;
      const unsigned ia = 255 - a;
      const unsigned p[3] = {from[red], from[1], from[blue]};
      // The two truncated shares are at most a and 255 - a, so their sum fits a byte without
      // clamping.
      for (int ch = 0; ch < 3; ++ch) to[ch] = static_cast<uint8_t>((a < 255 ? p[ch] * a / 255 : p[ch]) + ia * to[ch] / 255);
      to[3] = static_cast<uint8_t>(a + ia * to[3] / 255);
    }
  });
}

// Multiplies the glyphs by the colour in place, so white glyphs take it exactly (255 * r / 255 =
// r) and darker ones keep their shading. A second call would tint the already tinted pixels again.
void tint_glyphs(SDL_Surface* surf, Colour c, Uint8 a8) {
  if (SDL_LockSurface(surf) != 0) return;
  const uint8_t r = colour_red(c), g = colour_green(c), b = colour_blue(c);
  for (int py = 0; py < surf->h; ++py) {
    uint8_t* row = static_cast<uint8_t*>(surf->pixels) + static_cast<size_t>(py) * surf->pitch;
    for (int px = 0; px < surf->w; ++px) {
      uint8_t* p = row + px * 4;
      p[0] = static_cast<uint8_t>(p[0] * r / 255);
      p[1] = static_cast<uint8_t>(p[1] * g / 255);
      p[2] = static_cast<uint8_t>(p[2] * b / 255);
      if (a8 != 255) p[3] = static_cast<uint8_t>(p[3] * a8 / 255);
    }
  }
  SDL_UnlockSurface(surf);
}

// Builds a new picture by stamping the glyphs' shape around rings in the outline colour and once
// more in the middle in the text colour. Only the glyphs' opacity is read; their own colours don't
// matter. The result is larger by the margin on every side, so the caller has to place it that
// much further up and left. Null comes back when the glyphs can't be locked or the surface can't
// be made; otherwise the caller owns the result.
SDL_Surface* outline_glyphs(SDL_Surface* glyphs, double width, int dirs, double sx, double sy, Colour outline,
                            Colour colour, Uint8 a8, double kx, double ky, int qx, int qy, int* margin_out) {
  constexpr double kPi = 3.14159265358979323846;
  SDL_Surface* out = nullptr;
  if (SDL_LockSurface(glyphs) == 0) {
    std::vector<double> radii{width};
    // A wide outline gets a second ring at half the radius, filling in between the letter and the
    // outer ring: width 5 stamps at 5 and 2.5.
    if (width > 2) radii.push_back(width / 2);
    // Room for the furthest stamp when the two scales differ, plus two pixels for rounding. Width
    // 3 with kx 1 and ky 2 gives ceil(3 * 2 / 1) + 2 = 8. Both scales must be above zero.
    const int margin = static_cast<int>(std::ceil(width * std::max(kx, ky) / std::min(kx, ky))) + 2;
    *margin_out = margin;
    const int gw = glyphs->w, gh = glyphs->h, W = gw + 2 * margin, H = gh + 2 * margin;
    std::vector<float> acc(static_cast<size_t>(W) * H * 4, 0.f);  // premultiplied
    // The fractional screen position, in picture pixels, the stamps are snapped from.
    const double ox = qx / 4096.0, oy = qy / 4096.0;
    auto stamp = [&](double dx_screen, double dy_screen, Colour c) {
      // The stamp's pixel on the screen relative to the plain text's pixel.
      int sx = static_cast<int>(std::floor(ox + dx_screen)) , sy = static_cast<int>(std::floor(oy + dy_screen));
      // Whole screen pixels become picture pixels, shifted by the margin so that stamps to the
      // left and above get positive positions. The sx and sy used here are the snapped offsets
      // just computed, which hide the function's scale parameters of the same names.
      int dx = static_cast<int>(std::lround(sx / kx)) + margin, dy = static_cast<int>(std::lround(sy / ky)) + margin;
      const float cr = colour_red(c), cg = colour_green(c), cb = colour_blue(c), ca = a8 / 255.f;
      for (int py = 0; py < gh; ++py) {
        const uint8_t* row = static_cast<uint8_t*>(glyphs->pixels) + static_cast<size_t>(py) * glyphs->pitch;
        int ty = py + dy;
        if (ty < 0 || ty >= H) continue;
        for (int px = 0; px < gw; ++px) {
          const uint8_t cov = row[px * 4 + 3];
          if (cov == 0) continue;
          int tx = px + dx;
          if (tx < 0 || tx >= W) continue;
          float a = cov / 255.f * ca;
          float* d = &acc[(static_cast<size_t>(ty) * W + tx) * 4];
          // Source-over on premultiplied values: the new stamp covers the old in proportion to its
          // opacity. The sums stay in floats because many stamps overlap, and rounding to bytes
          // each time would add up.
          d[0] = cr * a + d[0] * (1 - a);
          d[1] = cg * a + d[1] * (1 - a);
          d[2] = cb * a + d[2] * (1 - a);
          d[3] = a + d[3] * (1 - a);
        }
      }
    };
    // The directions are spread evenly round the circle, so dirs 8 stamps every 45 degrees.
    for (double r : radii)
      for (int k = 0; k < dirs; ++k) {
        double a = 2 * kPi * k / dirs;
        stamp(r * std::cos(a) * sx, r * std::sin(a) * sy, outline);
      }
    // Must come last, so that the text lies on top of the outline stamps that overlap it.
    stamp(0, 0, colour);
    SDL_UnlockSurface(glyphs);
    out = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    if (out && SDL_LockSurface(out) == 0) {
      for (int py = 0; py < H; ++py) {
        uint8_t* row = static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(py) * out->pitch;
        for (int px = 0; px < W; ++px) {
          const float* d = &acc[(static_cast<size_t>(py) * W + px) * 4];
          uint8_t* o = row + px * 4;
          // An untouched pixel is written as clear, which also keeps the division below from
          // dividing by zero. Elsewhere the colour is freed of its opacity: a stored 100 at
          // opacity 0.5 becomes 200.
          if (d[3] <= 0) {
            o[0] = o[1] = o[2] = o[3] = 0;
            continue;
          }
          for (int ch = 0; ch < 3; ++ch)
            o[ch] = static_cast<uint8_t>(std::clamp(std::lround(d[ch] / d[3]), 0L, 255L));
          o[3] = static_cast<uint8_t>(std::clamp(std::lround(d[3] * 255), 0L, 255L));
        }
      }
      SDL_UnlockSurface(out);
    }
  }
  return out;
}

// Cuts a requested region to the source and sizes px for it. A width or height of zero or less
// asks for the whole source and ignores x and y. From a source 100 wide, x = -10 with w = 30
// yields x1 = 0 and width 20. When nothing lies inside, it returns false and px stays as it was.
bool region_pixels(int sw, int sh, int x, int y, int w, int h, int& x1, int& y1, Pixels& px) {
  if (w <= 0 || h <= 0) {
    x = y = 0;
    w = sw;
    h = sh;
  }
  x1 = std::max(0, x);
  y1 = std::max(0, y);
  const int x2 = std::min(sw, x + w), y2 = std::min(sh, y + h);
  if (x2 <= x1 || y2 <= y1) return false;
  px.width = x2 - x1;
  px.height = y2 - y1;
  // The readers below take their size from px and write straight into this buffer, so it must be
  // sized before they run.
  px.rgba.resize(static_cast<size_t>(px.width) * px.height * 4);
  return true;
}

// One copy takes all rows with their padding, hence the equal pitch and height. A null target
// gives false, which KeptScreen::keep relies on when its surface couldn't be made; the source must
// exist.
bool copy_pixels(const SDL_Surface* from, SDL_Surface* to) {
  if (!to || to->pitch != from->pitch || to->h != from->h) return false;
  std::memcpy(to->pixels, from->pixels, static_cast<size_t>(from->pitch) * from->h);
  return true;
}

void read_screen_rows(const SDL_Surface* from, int x1, int y1, Pixels& px) {
  for (int row = 0; row < px.height; ++row) {
    const uint8_t* in = static_cast<const uint8_t*>(from->pixels) + static_cast<size_t>(y1 + row) * from->pitch + x1 * 4;
    uint8_t* o = px.rgba.data() + static_cast<size_t>(row) * px.width * 4;
    for (int k = 0; k < px.width; ++k) {
      // Only the colour is taken. The surface's opacity byte may be below 255 even on an opaque
      // screen, as blend_pixel turns 255 into 253 under a half-opaque pixel.
      std::memcpy(o + k * 4, in + k * 4, 3);
      o[k * 4 + 3] = 255;  // the screen is opaque
    }
  }
}

// SDL reads pixels from the current render target, so src is made the target for the read and the
// former one is put back before the result is checked. A failed read therefore leaves the
// renderer's target as it was. The rectangle comes from px, already clipped to the source.
bool read_texture(SDL_Renderer* ren, SDL_Texture* src, int x1, int y1, bool opaque, Pixels& px) {
  SDL_Texture* before = SDL_GetRenderTarget(ren);
  SDL_SetRenderTarget(ren, src);
  SDL_Rect r{x1, y1, px.width, px.height};
  int rc = SDL_RenderReadPixels(ren, &r, SDL_PIXELFORMAT_RGBA32, px.rgba.data(), px.width * 4);
  SDL_SetRenderTarget(ren, before);
  if (rc != 0) {
    log_line(std::string("canvas: pixels could not be read: ") + SDL_GetError());
    return false;
  }
  if (opaque)
    for (size_t i = 3; i < px.rgba.size(); i += 4) px.rgba[i] = 255;  // the screen is opaque
  return true;
}

// The flags are both input and output: the caller sets the ones it wants tested, and the scan can
// only clear them. One half-clear pixel clears both, and zero bytes leave them as they came.
void scan_alpha(const uint8_t* rgba, size_t bytes, bool& opaque, bool& empty) {
  // Building the mask from bytes in memory order puts it over the opacity bytes of two pixels
  // whatever the machine's byte order.
  const uint8_t alpha_bytes[8] = {0, 0, 0, 255, 0, 0, 0, 255};
  uint64_t mask;
  std::memcpy(&mask, alpha_bytes, 8);
  constexpr size_t kRun = 4096;  // bytes looked at between checks
  const size_t words = bytes - bytes % 8;
  // The scan stops once both answers are no. A picture with a clear and an opaque pixel among its
  // first 1024 is settled after one run.
  for (size_t i = 0; i < words && (opaque || empty); i += kRun) {
    const size_t end = std::min(words, i + kRun);
    uint64_t all = ~uint64_t{0}, any = 0;
    for (size_t k = i; k < end; k += 8) {
      uint64_t w;
      std::memcpy(&w, rgba + k, 8);
      all &= w;
      any |= w;
    }
    // The AND over the run keeps an opacity byte at 255 only if every one there was 255, and the
    // OR keeps it at 0 only if all were 0. The inner loop can thus go without a branch per pixel.
    opaque = opaque && (all & mask) == mask;
    empty = empty && (any & mask) == 0;
  }
  // A last pixel beyond the eight-byte words (an odd count of pixels).
  for (size_t i = words; i + 4 <= bytes && (opaque || empty); i += 4) {
    opaque = opaque && rgba[i + 3] == 255;
    empty = empty && rgba[i + 3] == 0;
  }
}

}  // namespace eng
