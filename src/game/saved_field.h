#pragma once
// A saved field: one value of a state struct, the section file and key it is
// stored under, and how a value read back is checked. Each state struct lists
// its saved fields once (`static std::span<const SavedField<S>> saved_fields()`,
// defined in the subsystem that owns the state); the save dispatcher writes and
// reads every section by looping over those lists.
#include <span>
#include <string>

#include "engine/grid.h"
#include "engine/table.h"

namespace game {

// How a value read back is taken.
enum class FieldCheck {
  kAny,       // any finite number (an int field truncates and holds to the int range)
  kOr,        // as kAny; missing or not a number gives `fallback`
  kRange,     // a whole number in [lo, hi]; anything else is rejected and the built value stays
  kRangeOr,   // as kRange; missing gives `fallback`
  kCount,     // a count: a finite number above 0 is taken whole (rounded down); anything else reads 0
  kSaveOnly,  // written, never read back
};

template <class S>
struct SavedField {
  const char* file;
  const char* key;
  double S::*real = nullptr;
  int S::*whole = nullptr;
  std::string S::*text = nullptr;  // a text: missing reads as ""
  eng::Grid S::*grid = nullptr;    // a grid: same size and a known bird in every cell of `bird_row`
  std::span<double> (*list)(S&) = nullptr;  // a number of a list the state holds: element `index`
  int index = 0;
  FieldCheck check = FieldCheck::kAny;
  long long lo = 0, hi = 0;
  long long (*top)() = nullptr;  // when set, the upper bound of kRange, read at load time
  double fallback = 0;
  int bird_row = 0;

  long long upper() const { return top ? top() : hi; }
};

// Short builders, so a state's list reads as a table.
template <class S>
SavedField<S> saved(const char* file, const char* key, double S::*m, FieldCheck c = FieldCheck::kAny) {
  SavedField<S> f{file, key};
  f.real = m, f.check = c;
  return f;
}
template <class S>
SavedField<S> saved(const char* file, const char* key, int S::*m, FieldCheck c = FieldCheck::kAny) {
  SavedField<S> f{file, key};
  f.whole = m, f.check = c;
  return f;
}
// Element `index` of a list of numbers the state holds, under its own key.
template <class S>
SavedField<S> saved_element(const char* file, const char* key, std::span<double> (*list)(S&), int index,
                            FieldCheck c = FieldCheck::kAny) {
  SavedField<S> f{file, key};
  f.list = list, f.index = index, f.check = c;
  return f;
}
template <class S>
SavedField<S> saved_text(const char* file, const char* key, std::string S::*m) {
  SavedField<S> f{file, key};
  f.text = m;
  return f;
}
template <class S>
SavedField<S> saved_grid(const char* file, const char* key, eng::Grid S::*m, int bird_row) {
  SavedField<S> f{file, key};
  f.grid = m, f.bird_row = bird_row;
  return f;
}
// A number that must be whole and in [lo, hi] (an index or part of a file name).
template <class S, class T>
SavedField<S> saved_range(const char* file, const char* key, T S::*m, long long lo, long long hi) {
  SavedField<S> f = saved(file, key, m, FieldCheck::kRange);
  f.lo = lo, f.hi = hi;
  return f;
}
// As saved_range, with the upper bound read when loading (a row of a built table).
template <class S, class T>
SavedField<S> saved_row(const char* file, const char* key, T S::*m, long long lo, long long (*top)()) {
  SavedField<S> f = saved(file, key, m, FieldCheck::kRange);
  f.lo = lo, f.top = top;
  return f;
}
template <class S>
SavedField<S> with_fallback(SavedField<S> f, double fallback) {
  f.check = f.check == FieldCheck::kRange ? FieldCheck::kRangeOr : FieldCheck::kOr;
  f.fallback = fallback;
  return f;
}
template <class S>
SavedField<S> save_only(SavedField<S> f) {
  f.check = FieldCheck::kSaveOnly;
  return f;
}

// Upper bound for an index into a table that has not been built (any index
// then reads the table's 0), and for counters used in file names.
inline constexpr long long kUnbuiltTop = 1000000;

// The highest row index of a table, or a bound for an unbuilt one.
inline long long top_row(const eng::Table& t) { return t.height() > 0 ? t.height() - 1 : kUnbuiltTop; }

}  // namespace game
