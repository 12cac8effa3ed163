#include "engine/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/files.h"
#include "engine/surface_pixels.h"

namespace eng {

namespace {

unsigned byte_at(const std::string& s, size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0; }

unsigned be16(const std::string& s, size_t i) { return byte_at(s, i) << 8 | byte_at(s, i + 1); }

unsigned long be32(const std::string& s, size_t i) {
  return static_cast<unsigned long>(be16(s, i)) << 16 | be16(s, i + 2);
}

bool jpeg_size(const std::string& s, int& w, int& h) {
  size_t i = 2;
  while (i + 4 <= s.size()) {
    if (byte_at(s, i) != 0xFF) return false;
    const unsigned marker = byte_at(s, i + 1);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      i += 2;
      continue;
    }
    const unsigned len = be16(s, i + 2);
    if (len < 2) return false;
    // Start-of-frame markers (every kind but the huffman, arithmetic and JPG tables) carry the size.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      if (i + 9 > s.size()) return false;
      h = static_cast<int>(be16(s, i + 5));
      w = static_cast<int>(be16(s, i + 7));
      return w > 0 && h > 0;
    }
    i += 2 + len;
  }
  return false;
}

}  // namespace

std::string picture_kind(const std::string& b) {
  static const unsigned char png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (b.size() >= 8 && std::memcmp(b.data(), png, 8) == 0) return "png";
  if (b.size() >= 3 && byte_at(b, 0) == 0xFF && byte_at(b, 1) == 0xD8 && byte_at(b, 2) == 0xFF) return "jpeg";
  return "";
}

bool picture_header_size(const std::string& b, int& w, int& h) {
  const std::string kind = picture_kind(b);
  if (kind == "png") {
    // The first chunk is IHDR: width and height right after its type.
    if (b.size() < 24 || b.compare(12, 4, "IHDR") != 0) return false;
    const unsigned long pw = be32(b, 16), ph = be32(b, 20);
    if (pw == 0 || ph == 0 || pw > 0x7FFFFFFF || ph > 0x7FFFFFFF) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
  }
  if (kind == "jpeg") return jpeg_size(b, w, h);
  return false;
}

Pixels shrink_pixels(const Pixels& in, int max_side) {
  const int longer = std::max(in.width, in.height);
  if (max_side <= 0 || longer <= max_side) return in;
  const double k = static_cast<double>(max_side) / longer;
  Pixels out;
  out.width = std::max(1, static_cast<int>(std::lround(in.width * k)));
  out.height = std::max(1, static_cast<int>(std::lround(in.height * k)));
  out.rgba.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
  // Each output pixel averages the block of input pixels it covers; colours
  // are weighted by their opacity so clear pixels do not darken the edges.
  for (int oy = 0; oy < out.height; ++oy) {
    const int y0 = oy * in.height / out.height, y1 = std::max(y0 + 1, (oy + 1) * in.height / out.height);
    for (int ox = 0; ox < out.width; ++ox) {
      const int x0 = ox * in.width / out.width, x1 = std::max(x0 + 1, (ox + 1) * in.width / out.width);
      double r = 0, g = 0, b = 0, a = 0;
      int n = 0;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const uint8_t* p = &in.rgba[(static_cast<size_t>(y) * in.width + x) * 4];
          r += p[0] * p[3];
          g += p[1] * p[3];
          b += p[2] * p[3];
          a += p[3];
          ++n;
        }
      uint8_t* o = &out.rgba[(static_cast<size_t>(oy) * out.width + ox) * 4];
      if (a > 0) {
        o[0] = static_cast<uint8_t>(std::lround(r / a));
        o[1] = static_cast<uint8_t>(std::lround(g / a));
        o[2] = static_cast<uint8_t>(std::lround(b / a));
      }
      o[3] = static_cast<uint8_t>(std::lround(a / n));
    }
  }
  return out;
}

PictureResult load_picture_file(const std::string& path, int max_side, Pixels& out) {
  std::string bytes;
  switch (files::read_file(path, bytes, kMaxPictureBytes)) {
    case files::ReadStatus::Ok:
      break;
    case files::ReadStatus::Missing:
      return PictureResult::Missing;
    case files::ReadStatus::TooLarge:
      return PictureResult::TooLarge;
    default:
      return PictureResult::Unreadable;
  }
  if (picture_kind(bytes).empty()) return PictureResult::NotPicture;
  int w = 0, h = 0;
  if (!picture_header_size(bytes, w, h)) return PictureResult::Damaged;
  if (static_cast<long long>(w) * h > kMaxPicturePixels) return PictureResult::TooLarge;

  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) return PictureResult::Damaged;
  Pixels px;
  if (!take_surface_pixels(IMG_Load_RW(rw, 1), px)) return PictureResult::Damaged;
  out = shrink_pixels(px, max_side);
  return PictureResult::Ok;
}

}  // namespace eng
