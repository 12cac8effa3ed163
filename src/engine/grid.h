#pragma once
// A fixed-size grid of values, w columns by h rows, indexed (x, y).
// Reads and writes outside it are ignored (reads give 0).
#include <vector>

#include "engine/value.h"

namespace eng {

class Grid {
 public:
  Grid() = default;
  Grid(int w, int h) { resize(w, h); }

  int width() const { return w_; }
  int height() const { return h_; }

  const Value& get(int x, int y) const {
    static const Value zero;
    if (!inside(x, y)) return zero;
    return cells_[index(x, y)];
  }
  double num(int x, int y) const { return get(x, y).real(); }
  void set(int x, int y, Value v) {
    if (inside(x, y)) cells_[index(x, y)] = std::move(v);
  }
  // Sets every cell to v.
  void fill(const Value& v) {
    for (auto& c : cells_) c = v;
  }
  // Changes the size; cells that still fit keep their values.
  void resize(int w, int h) {
    if (w < 0) w = 0;
    if (h < 0) h = 0;
    std::vector<Value> next(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int y = 0; y < h && y < h_; ++y)
      for (int x = 0; x < w && x < w_; ++x) next[static_cast<size_t>(y) * w + x] = cells_[index(x, y)];
    cells_ = std::move(next);
    w_ = w;
    h_ = h;
  }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

  bool operator==(const Grid& o) const { return w_ == o.w_ && h_ == o.h_ && cells_ == o.cells_; }

 private:
  size_t index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x); }
  int w_ = 0;
  int h_ = 0;
  std::vector<Value> cells_;
};

}  // namespace eng
