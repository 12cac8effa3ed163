/*
 * Loads a PNG or JPEG as 8-bit RGBA pixels, shrunk so that the longer side fits a limit. The kind
 * is judged from the file's leading bytes and the size from its header before the matching decoder
 * runs. Both decoders feed their rows, top to bottom, to one shrinker that sums them into output
 * rows, so only an interlaced PNG needs a full-size pixel buffer beside the result. Errors inside
 * libpng and libjpeg come back as a long jump into the decoder, which frees the library's state
 * there.
 */
#include "engine/picture.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/files.h"

namespace eng {

namespace {

// Past the end reads as 0, so header code may look ahead freely. The cast keeps bytes from 0x80 up
// positive where char is signed.
unsigned byte_at(const std::string& s, size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0; }

// Big-endian, as PNG and JPEG store numbers: bytes 0x01 0x2C give 300.
unsigned be16(const std::string& s, size_t i) { return byte_at(s, i) << 8 | byte_at(s, i + 1); }

unsigned long be32(const std::string& s, size_t i) {
  return static_cast<unsigned long>(be16(s, i)) << 16 | be16(s, i + 2);
}

// Walks the marker segments from just after the two-byte start marker until a frame header turns
// up. w and h count only when the result is true.
bool jpeg_size(const std::string& s, int& w, int& h) {
  size_t i = 2;
  while (i + 4 <= s.size()) {
    if (byte_at(s, i) != 0xFF) return false;
    const unsigned marker = byte_at(s, i + 1);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    // These markers stand alone, with no length field, so reading one would take the next
    // segment's bytes for a length.
    if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
      i += 2;
      continue;
    }
    // The length counts its own two bytes but not the marker's two, hence the minimum of 2 here
    // and the step of 2 + len below.
    const unsigned len = be16(s, i + 2);
    if (len < 2) return false;
    // Start-of-frame markers (every kind but the huffman, arithmetic and JPG tables) carry the size.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      // After the marker (2 bytes), the length (2) and the sample precision (1) come the height at
      // i + 5 and the width at i + 7, ending at i + 9.
      if (i + 9 > s.size()) return false;
      h = static_cast<int>(be16(s, i + 5));
      w = static_cast<int>(be16(s, i + 7));
      return w > 0 && h > 0;
    }
    i += 2 + len;
  }
  return false;
}

// Shrinks a picture as its rows arrive, one source row at a time, to the
// size and with the averages shrink_pixels gives, so no more than one output
// row of sums is ever held beside the result.
class RowShrinker {
 public:
  // Never enlarges; a max_side of 0 or less keeps the size. 4000x3000 with a limit of 1000 gives k
  // = 0.25 and 1000x750. A very thin picture keeps a side of at least 1: 3000x1 with a limit of
  // 100 would round to a height of 0.
  RowShrinker(int w, int h, int max_side) : in_w_(w), in_h_(h) {
    const int longer = std::max(w, h);
    if (max_side <= 0 || longer <= max_side) {
      out_.width = w;
      out_.height = h;
    } else {
      const double k = static_cast<double>(max_side) / longer;
      out_.width = std::max(1, static_cast<int>(std::lround(w * k)));
      out_.height = std::max(1, static_cast<int>(std::lround(h * k)));
    }
    out_.rgba.assign(static_cast<size_t>(out_.width) * out_.height * 4, 0);
    sums_.assign(static_cast<size_t>(out_.width) * 4, 0.0);
    counts_.assign(out_.width, 0);
    x0_.resize(out_.width);
    x1_.resize(out_.width);
    // Column ox covers source columns x0_ up to, but not including, x1_. A width of 10 shrunk to 4
    // gives the blocks 0-2, 2-5, 5-7 and 7-10, which meet without gaps or overlaps.
    for (int ox = 0; ox < out_.width; ++ox) {
      x0_[ox] = ox * in_w_ / out_.width;
      x1_[ox] = std::max(x0_[ox] + 1, (ox + 1) * in_w_ / out_.width);
    }
    start_row();
  }

  // One source row of `in_w` RGBA pixels, top to bottom.
  void add_row(const uint8_t* row) {
    // Rows that come after the last output row is finished are ignored.
    if (oy_ >= out_.height) return;
    if (y_ >= y0_) {
      for (int ox = 0; ox < out_.width; ++ox) {
        double* s = &sums_[static_cast<size_t>(ox) * 4];
        for (int x = x0_[ox]; x < x1_[ox]; ++x) {
          const uint8_t* p = row + static_cast<size_t>(x) * 4;
          // Colours are summed times their opacity, and emit() divides by the summed opacity, so a
          // clear pixel adds nothing to the colour.
          s[0] += p[0] * p[3];
          s[1] += p[1] * p[3];
          s[2] += p[2] * p[3];
          s[3] += p[3];
        }
        counts_[ox] += x1_[ox] - x0_[ox];
      }
    }
    ++y_;
    // A source row may close more than one output row when the picture grows
    // in neither direction (only the rounding of a side of 1).
    while (oy_ < out_.height && y_ >= y1_) {
      emit();
      ++oy_;
      if (oy_ < out_.height) start_row();
    }
  }

  // Call once, after the last row: the pixels are moved out, and output rows not yet closed would
  // still be zeros.
  Pixels take() { return std::move(out_); }

 private:
  // Sets the source rows y0_ up to y1_ that output row oy_ covers and clears the sums, which still
  // hold the row before.
  void start_row() {
    y0_ = oy_ * in_h_ / out_.height;
    y1_ = std::max(y0_ + 1, (oy_ + 1) * in_h_ / out_.height);
    std::fill(sums_.begin(), sums_.end(), 0.0);
    std::fill(counts_.begin(), counts_.end(), 0);
  }
  void emit() {
    for (int ox = 0; ox < out_.width; ++ox) {
      const double* s = &sums_[static_cast<size_t>(ox) * 4];
      uint8_t* o = &out_.rgba[(static_cast<size_t>(oy_) * out_.width + ox) * 4];
      const int n = std::max(1, counts_[ox]);
      // An opaque pixel of red 200 beside a fully clear one gives 51000 / 255 = 200 for red and
      // 255 / 2, rounded to 128, for opacity. A block with no opacity at all keeps the zeros the
      // output was filled with.
      if (s[3] > 0) {
        o[0] = static_cast<uint8_t>(std::lround(s[0] / s[3]));
        o[1] = static_cast<uint8_t>(std::lround(s[1] / s[3]));
        o[2] = static_cast<uint8_t>(std::lround(s[2] / s[3]));
      }
      o[3] = static_cast<uint8_t>(std::lround(s[3] / n));
    }
  }

  int in_w_, in_h_;
  Pixels out_;
  std::vector<double> sums_;
  std::vector<int> counts_;
  std::vector<int> x0_, x1_;
  int oy_ = 0, y_ = 0, y0_ = 0, y1_ = 0;
};

// A null flag means the work cannot be cancelled. Relaxed order is enough, as only the flag itself
// is read, not data published with it.
bool cancelled(const std::atomic<bool>* cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

// ---- PNG ----

struct PngSource {
  // Borrowed, so the string must outlive the decoding; `at` is the next byte to hand out.
  const std::string* bytes;
  size_t at;
};

// libpng expects all n bytes or an error. png_error does not return, so the copy below runs only
// when enough bytes are left.
void png_read_bytes(png_structp png, png_bytep out, png_size_t n) {
  auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
  if (src->at + n > src->bytes->size()) png_error(png, "the file ends early");
  std::memcpy(out, src->bytes->data() + src->at, n);
  src->at += n;
}

// Replaces libpng's own handler, which would print warnings to stderr.
void png_quiet_warning(png_structp, png_const_charp) {}

// Writes `out` only on success. The row transforms bring every PNG form to four bytes a pixel, the
// one layout the shrinker reads.
PictureResult decode_png(const std::string& bytes, int max_side, const std::atomic<bool>* cancel, Pixels& out) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, png_quiet_warning);
  if (!png) return PictureResult::Damaged;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return PictureResult::Damaged;
  }
  PngSource src{&bytes, 0};
  // Everything that lives across the jump is declared before it.
  std::vector<uint8_t> row, whole;
  std::optional<RowShrinker> shrinker;
  PictureResult result = PictureResult::Damaged;
  // The first pass returns 0 and goes on; a later png_error comes back here with a nonzero value,
  // and libpng's structs are freed.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return result;
  }
  png_set_read_fn(png, &src, png_read_bytes);
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  const int depth = png_get_bit_depth(png, info), type = png_get_color_type(png, info);
  // Each step is chosen from the form in the file, not from the steps before it. A 4-bit grey
  // picture without transparency is widened to 8 bits, turned to RGB and given a filler of 255 as
  // opacity. The filler is left out when the file has alpha or a tRNS chunk, since the fourth byte
  // then comes from there.
  if (depth == 16) png_set_strip_16(png);
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  // Must come before png_read_update_info, which fixes the row form that the transforms lead to.
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // The buffers below are sized for w * 4 bytes a row, so a longer row would be written past their
  // end.
  if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "unexpected row form");
  shrinker.emplace(static_cast<int>(w), static_cast<int>(h), max_side);
  row.resize(static_cast<size_t>(w) * 4);
  if (passes == 1) {
    for (png_uint_32 y = 0; y < h; ++y) {
      if (cancelled(cancel)) {
        result = PictureResult::Cancelled;
        png_error(png, "cancelled");
      }
      png_read_row(png, row.data(), nullptr);
      shrinker->add_row(row.data());
    }
  } else {
    // An interlaced picture's rows are only whole after the last pass.
    whole.resize(static_cast<size_t>(w) * h * 4);
    // Each pass fills in only some pixels, so every pass must get the same row buffers, still
    // holding what the earlier ones left.
    for (int pass = 0; pass < passes; ++pass)
      for (png_uint_32 y = 0; y < h; ++y) {
        if (cancelled(cancel)) {
          result = PictureResult::Cancelled;
          png_error(png, "cancelled");
        }
        png_read_row(png, whole.data() + static_cast<size_t>(y) * w * 4, nullptr);
      }
    for (png_uint_32 y = 0; y < h; ++y) shrinker->add_row(whole.data() + static_cast<size_t>(y) * w * 4);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  out = shrinker->take();
  return PictureResult::Ok;
}

// ---- JPEG ----

struct JpegError {
  // Must stay the first member: jpeg_fail casts libjpeg's pointer to it back to the whole
  // JpegError.
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

// libjpeg's own error_exit ends the process, and a replacement must not return, so this jumps back
// into decode_jpeg.
void jpeg_fail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1); }
// Drops warnings as well as trace messages, so data that libjpeg only warns about does not stop
// the decoding.
void jpeg_quiet(j_common_ptr, int) {}

PictureResult decode_jpeg(const std::string& bytes, int max_side, const std::atomic<bool>* cancel, Pixels& out) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpeg_fail;
  err.mgr.emit_message = jpeg_quiet;
  std::vector<uint8_t> line, rgba;
  std::optional<RowShrinker> shrinker;
  PictureResult result = PictureResult::Damaged;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    return result;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&cinfo, TRUE);
  // Set after the header is read, which picks a default, and before decompression starts, which
  // uses it.
  cinfo.out_color_space = JCS_RGB;
  // Decode at the smallest of 1/1, 1/2, 1/4 and 1/8 that still keeps the
  // longer side at or above the limit; the rest is shrunk by averaging.
  const unsigned longer = std::max(cinfo.image_width, cinfo.image_height);
  // With a longer side of 4000 and a limit of 1000, halving gives 2000, then 1000, and stops there
  // as 500 would be too small: denom is 4.
  unsigned denom = 1;
  while (max_side > 0 && denom < 8 && longer / (denom * 2) >= static_cast<unsigned>(max_side)) denom *= 2;
  cinfo.scale_num = 1;
  cinfo.scale_denom = denom;
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_components != 3) {
    jpeg_destroy_decompress(&cinfo);
    return PictureResult::Damaged;
  }
  // These are the sizes after libjpeg's own scaling, known once decompression has started, and not
  // those of the header.
  const int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
  shrinker.emplace(w, h, max_side);
  line.resize(static_cast<size_t>(w) * 3);
  rgba.resize(static_cast<size_t>(w) * 4);
  // jpeg_read_scanlines moves output_scanline on, which is what ends this loop.
  while (cinfo.output_scanline < cinfo.output_height) {
    if (cancelled(cancel)) {
      result = PictureResult::Cancelled;
      jpeg_destroy_decompress(&cinfo);
      return result;
    }
    JSAMPROW rows[1] = {line.data()};
    jpeg_read_scanlines(&cinfo, rows, 1);
    for (int x = 0; x < w; ++x) {
      rgba[x * 4 + 0] = line[x * 3 + 0];
      rgba[x * 4 + 1] = line[x * 3 + 1];
      rgba[x * 4 + 2] = line[x * 3 + 2];
      // JPEG has no opacity; 255 throughout makes the shrinker's weighted average a plain one.
      rgba[x * 4 + 3] = 255;
    }
    shrinker->add_row(rgba.data());
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  out = shrinker->take();
  return PictureResult::Ok;
}

}  // namespace

// Goes by the leading bytes, never by a file name; an empty string means neither kind.
std::string picture_kind(const std::string& b) {
  static const unsigned char png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (b.size() >= 8 && std::memcmp(b.data(), png, 8) == 0) return "png";
  if (b.size() >= 3 && byte_at(b, 0) == 0xFF && byte_at(b, 1) == 0xD8 && byte_at(b, 2) == 0xFF) return "jpeg";
  return "";
}

// Finds the size without decoding any pixels, so a caller can refuse a picture before memory is
// set aside for it.
bool picture_header_size(const std::string& b, int& w, int& h) {
  const std::string kind = picture_kind(b);
  if (kind == "png") {
    // The first chunk is IHDR: width and height right after its type.
    if (b.size() < 24 || b.compare(12, 4, "IHDR") != 0) return false;
    // The 8-byte signature, the chunk's length (4) and its type (4) put the width at 16 and the
    // height at 20.
    const unsigned long pw = be32(b, 16), ph = be32(b, 20);
    if (pw == 0 || ph == 0 || pw > 0x7FFFFFFF || ph > 0x7FFFFFFF) return false;
    w = static_cast<int>(pw);
    h = static_cast<int>(ph);
    return true;
  }
  if (kind == "jpeg") return jpeg_size(b, w, h);
  return false;
}

// The same shrinking as RowShrinker, for pixels already in memory; a picture within the limit
// comes back as a plain copy.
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
    // Whole-number bounds make neighbouring blocks meet: a height of 10 shrunk to 4 gives rows
    // 0-2, 2-5, 5-7 and 7-10. The max keeps every block at least one row high, so n below is never
    // 0.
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
      // Opacity is averaged over all pixels of the block, clear ones included, unlike the colours.
      o[3] = static_cast<uint8_t>(std::lround(a / n));
    }
  }
  return out;
}

// `out` is assigned only when the result is Ok; on any other result it keeps what it held.
PictureResult load_picture_file(const std::string& path, int max_side, Pixels& out,
                                const std::atomic<bool>* cancel) {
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
  const std::string kind = picture_kind(bytes);
  if (kind.empty()) return PictureResult::NotPicture;
  int w = 0, h = 0;
  if (!picture_header_size(bytes, w, h)) return PictureResult::Damaged;
  // Refused from the header alone, whatever the file's size: a small file may
  // claim a picture that would take far more memory than a photo does.
  if (static_cast<long long>(w) * h > kMaxPicturePixels) return PictureResult::TooLarge;
  Pixels px;
  // The kind can only be "png" or "jpeg" here, as an empty one was turned away above.
  const PictureResult r =
      kind == "png" ? decode_png(bytes, max_side, cancel, px) : decode_jpeg(bytes, max_side, cancel, px);
  if (r != PictureResult::Ok) return r;
  out = std::move(px);
  return PictureResult::Ok;
}

}  // namespace eng
