#pragma once
// Pictures the player brings from outside the save area: a file read whole
// (never a pipe or a device), checked to be a PNG or a JPEG by its first
// bytes, its size read from its header before any decoding and refused when
// above the budget, then decoded a row at a time and shrunk as the rows come
// (a JPEG at a reduced scale first), so the full-size picture is never held.
// Safe to run on a worker thread.
#include <atomic>
#include <string>

#include "engine/sprites.h"

namespace eng {

enum class PictureResult {
  Ok,
  Missing,     // no such file
  Unreadable,  // not a regular file, or reading failed
  TooLarge,    // the file or the picture it holds is too big to take
  NotPicture,  // neither a PNG nor a JPEG
  Damaged,     // a PNG or JPEG that does not decode
  Cancelled,   // stopped on request before it was done
};

// The largest file taken, and the most pixels a picture may hold (a phone photo's, with room
// to spare); a larger one is refused from its header, before anything is decoded.
inline constexpr long long kMaxPictureBytes = 64LL * 1024 * 1024;
inline constexpr long long kMaxPicturePixels = 25LL * 1000 * 1000;

// Reads the picture at `path` into `out`, its longer side at most `max_side`
// pixels (shrunk by averaging, the shape kept). Stops with Cancelled soon
// after `*cancel` turns true.
PictureResult load_picture_file(const std::string& path, int max_side, Pixels& out,
                                const std::atomic<bool>* cancel = nullptr);
// The kind of picture the bytes start with: "png", "jpeg" or "".
std::string picture_kind(const std::string& bytes);
// The width and height a PNG or JPEG header gives; false when none is found.
bool picture_header_size(const std::string& bytes, int& w, int& h);
// The picture shrunk so that its longer side is `max_side` (returned as it is when it fits).
Pixels shrink_pixels(const Pixels& in, int max_side);

}  // namespace eng
