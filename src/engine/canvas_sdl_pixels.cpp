// Pixel work of the SDL canvas on RGBA32 surfaces in memory.
#include "engine/canvas_sdl_pixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/log.h"

namespace eng {

SDL_Color to_sdl(Colour c, double alpha) {
  double a = std::clamp(alpha, 0.0, 1.0);
  return SDL_Color{static_cast<Uint8>(colour_red(c)), static_cast<Uint8>(colour_green(c)),
                   static_cast<Uint8>(colour_blue(c)), static_cast<Uint8>(std::lround(a * 255))};
}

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

SDL_FRect snap_fill(SDL_FPoint a, SDL_FPoint b) {
  const float left = std::floor(a.x), top = std::floor(a.y);
  return SDL_FRect{left, top, std::max(std::floor(b.x) - left, 1.0f), std::max(std::floor(b.y) - top, 1.0f)};
}

void blend_rect(SDL_Surface* s, const SDL_Rect& r, Colour c, Uint8 a8) {
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  const uint16_t a = a8, ia = 255 - a8;
  const uint16_t add[4] = {static_cast<uint16_t>(colour_red(c) * a + 128),
                           static_cast<uint16_t>(colour_green(c) * a + 128),
                           static_cast<uint16_t>(colour_blue(c) * a + 128), static_cast<uint16_t>(255 * a + 128)};
  for (int y = r.y; y < r.y + r.h; ++y) {
    uint8_t* p = static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch + r.x * 4;
    int n = r.w;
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
    for (; n > 0; --n, p += 4)
      for (int ch = 0; ch < 4; ++ch) {
        unsigned x = p[ch] * ia + add[ch];
        p[ch] = static_cast<uint8_t>((x + (x >> 8)) >> 8);
      }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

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

SDL_Surface* outline_glyphs(SDL_Surface* glyphs, double width, int dirs, double sx, double sy, Colour outline,
                            Colour colour, Uint8 a8, double kx, double ky, int qx, int qy, int* margin_out) {
  constexpr double kPi = 3.14159265358979323846;
  SDL_Surface* out = nullptr;
  if (SDL_LockSurface(glyphs) == 0) {
    std::vector<double> radii{width};
    if (width > 2) radii.push_back(width / 2);
    const int margin = static_cast<int>(std::ceil(width * std::max(kx, ky) / std::min(kx, ky))) + 2;
    *margin_out = margin;
    const int gw = glyphs->w, gh = glyphs->h, W = gw + 2 * margin, H = gh + 2 * margin;
    std::vector<float> acc(static_cast<size_t>(W) * H * 4, 0.f);  // premultiplied
    // The fractional screen position, in picture pixels, the stamps are snapped from.
    const double ox = qx / 4096.0, oy = qy / 4096.0;
    auto stamp = [&](double dx_screen, double dy_screen, Colour c) {
      // The stamp's pixel on the screen relative to the plain text's pixel.
      int sx = static_cast<int>(std::floor(ox + dx_screen)) , sy = static_cast<int>(std::floor(oy + dy_screen));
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
          d[0] = cr * a + d[0] * (1 - a);
          d[1] = cg * a + d[1] * (1 - a);
          d[2] = cb * a + d[2] * (1 - a);
          d[3] = a + d[3] * (1 - a);
        }
      }
    };
    for (double r : radii)
      for (int k = 0; k < dirs; ++k) {
        double a = 2 * kPi * k / dirs;
        stamp(r * std::cos(a) * sx, r * std::sin(a) * sy, outline);
      }
    stamp(0, 0, colour);
    SDL_UnlockSurface(glyphs);
    out = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
    if (out && SDL_LockSurface(out) == 0) {
      for (int py = 0; py < H; ++py) {
        uint8_t* row = static_cast<uint8_t*>(out->pixels) + static_cast<size_t>(py) * out->pitch;
        for (int px = 0; px < W; ++px) {
          const float* d = &acc[(static_cast<size_t>(py) * W + px) * 4];
          uint8_t* o = row + px * 4;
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
  px.rgba.resize(static_cast<size_t>(px.width) * px.height * 4);
  return true;
}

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
      std::memcpy(o + k * 4, in + k * 4, 3);
      o[k * 4 + 3] = 255;  // the screen is opaque
    }
  }
}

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

}  // namespace eng
