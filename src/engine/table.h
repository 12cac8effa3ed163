#pragma once
// A two-dimensional table of values indexed [row][column]. It grows on write;
// a read past its end gives the real 0. Rows may be ragged.
#include <cstddef>
#include <vector>

#include "engine/value.h"

namespace eng {

class Table {
 public:
  Table() = default;
  // A table of `rows` rows, each `cols` cells of 0.
  Table(int rows, int cols) { resize(rows, cols); }

  // The cell at (r, c), or 0 when it lies past the end (or is negative).
  const Value& get(int r, int c) const {
    static const Value zero;
    if (r < 0 || c < 0 || static_cast<size_t>(r) >= rows_.size()) return zero;
    const auto& row = rows_[static_cast<size_t>(r)];
    if (static_cast<size_t>(c) >= row.size()) return zero;
    return row[static_cast<size_t>(c)];
  }
  // The real at (r, c) (0 for a text or past the end).
  double num(int r, int c) const { return get(r, c).real(); }
  // The whole number at (r, c).
  long long whole(int r, int c) const { return get(r, c).whole(); }
  // The text at (r, c) ("" for a real or past the end).
  const std::string& str(int r, int c) const { return get(r, c).text(); }

  // The cell at (r, c) for writing; grows the table (with 0 cells) to hold it.
  Value& at(int r, int c) {
    if (r < 0) r = 0;
    if (c < 0) c = 0;
    if (static_cast<size_t>(r) >= rows_.size()) rows_.resize(static_cast<size_t>(r) + 1);
    auto& row = rows_[static_cast<size_t>(r)];
    if (static_cast<size_t>(c) >= row.size()) row.resize(static_cast<size_t>(c) + 1);
    return row[static_cast<size_t>(c)];
  }
  void set(int r, int c, Value v) { at(r, c) = std::move(v); }

  // Number of rows.
  int height() const { return static_cast<int>(rows_.size()); }
  // Number of cells in row r (0 past the end).
  int length(int r = 0) const {
    if (r < 0 || static_cast<size_t>(r) >= rows_.size()) return 0;
    return static_cast<int>(rows_[static_cast<size_t>(r)].size());
  }
  // Grows every row to at least `cols` cells and the table to `rows` rows.
  void widen(int rows, int cols) {
    if (rows > height()) rows_.resize(static_cast<size_t>(rows));
    for (auto& row : rows_) {
      if (static_cast<int>(row.size()) < cols) row.resize(static_cast<size_t>(cols));
    }
  }
  // Makes the table exactly rows by cols (cells kept where they fit).
  void resize(int rows, int cols) {
    rows_.resize(static_cast<size_t>(rows < 0 ? 0 : rows));
    for (auto& row : rows_) row.resize(static_cast<size_t>(cols < 0 ? 0 : cols));
  }
  void clear() { rows_.clear(); }

  const std::vector<std::vector<Value>>& rows() const { return rows_; }
  std::vector<std::vector<Value>>& rows() { return rows_; }

  bool operator==(const Table& o) const { return rows_ == o.rows_; }

 private:
  std::vector<std::vector<Value>> rows_;
};

}  // namespace eng
