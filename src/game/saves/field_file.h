#pragma once
// The one way a state's saved fields reach their file and come back: every
// save file of plain fields is written by `save_fields` and read by
// `load_fields` (the save sections put and take theirs through the same
// `put_fields` and `take_fields`, beside the keys that are not plain fields).
// A field read back is checked as its table says (ranges, fallbacks), and a
// value that fails its check leaves the field as it was.
#include <optional>
#include <string>
#include <vector>

#include "engine/map.h"
#include "engine/protected_file.h"
#include "game/saved_field.h"
#include "game/saves/save_files.h"

namespace game {

// The checks behind the tables, shared with the sections' own rules.
namespace field_check {
// The value as an int: a finite real, truncated and held to the int range.
std::optional<int> int_of(const eng::Value& v);
// A whole number in [lo, hi].
std::optional<int> index_of(const eng::Value& v, long long lo, long long hi);
// Logs that `key` of `file` was out of range and its built value stays.
void reject(const std::string& file, const std::string& key);
// Takes `key` by `check` into `dst`.
void take(const eng::Map& m, const std::string& file, const char* key, double& dst, FieldCheck check, long long lo,
          long long hi, double fallback);
void take(const eng::Map& m, const std::string& file, const char* key, int& dst, FieldCheck check, long long lo,
          long long hi, double fallback);
// Reads a grid's text back into `dst` when it has dst's size and every bird
// id in row `bird_row` is a row of the bird table; otherwise dst stays.
void take_grid(const eng::Map& m, const std::string& file, const std::string& key, eng::Grid& dst, int bird_row);
void put_grid(eng::Map& m, const char* key, const eng::Grid& g);
// A text: missing (or not a text) reads "".
void take_text(const eng::Map& m, const char* key, std::string& dst);
}  // namespace field_check

// Puts the fields of `obj` stored in `file`.
template <class S>
void put_fields(eng::Map& m, const std::string& file, const S& obj) {
  for (const SavedField<S>& f : S::saved_fields()) {
    if (file != f.file) continue;
    if (f.real) m.put(f.key, obj.*f.real);
    if (f.whole) m.put(f.key, obj.*f.whole);
    if (f.text) m.put(f.key, eng::Value(obj.*f.text));
    if (f.grid) field_check::put_grid(m, f.key, obj.*f.grid);
    if (f.list) m.put(f.key, f.list(const_cast<S&>(obj))[static_cast<size_t>(f.index)]);
  }
}

// Takes the fields of `obj` stored in `file` from a map read from it, each by its check.
template <class S>
void take_fields(const eng::Map& m, const std::string& file, S& obj) {
  for (const SavedField<S>& f : S::saved_fields()) {
    if (file != f.file) continue;
    if (f.real) field_check::take(m, file, f.key, obj.*f.real, f.check, f.lo, f.upper(), f.fallback);
    if (f.whole) field_check::take(m, file, f.key, obj.*f.whole, f.check, f.lo, f.upper(), f.fallback);
    if (f.text && f.check != FieldCheck::kSaveOnly) field_check::take_text(m, f.key, obj.*f.text);
    if (f.grid) field_check::take_grid(m, file, f.key, obj.*f.grid, f.bird_row);
    if (f.list)
      field_check::take(m, file, f.key, f.list(obj)[static_cast<size_t>(f.index)], f.check, f.lo, f.upper(),
                        f.fallback);
  }
}

// Writes `file` from the fields of each state listed under it, as the save
// layer writes any file (save_map_file). False when the write failed.
template <class... S>
bool save_fields(const std::string& file, const S&... states) {
  eng::Map m;
  (put_fields(m, file, states), ...);
  return save_map_file(file, m);
}

// Reads `file` (load_map_file) and, when it read, takes each state's fields
// listed under it. The read's result; on anything but Ok no field changes.
template <class... S>
eng::ReadResult load_fields(const std::string& file, S&... states) {
  eng::Map m;
  const eng::ReadResult r = load_map_file(file, m);
  if (r == eng::ReadResult::Ok) (take_fields(m, file, states), ...);
  return r;
}

// ---- the tables, for the check that each key of a file is declared once ----

struct ListedFieldKey {
  std::string owner, file, key;
};
// Every listed table's keys, in the order the tables were listed.
const std::vector<ListedFieldKey>& listed_field_keys();
void list_field_key(ListedFieldKey k);

// Lists S's table under `owner`; an owner lists its table once, beside its
// saved_fields(): `[[maybe_unused]] const bool kListed = list_saved_fields<S>("S");`
template <class S>
bool list_saved_fields(const char* owner) {
  for (const SavedField<S>& f : S::saved_fields()) list_field_key({owner, f.file, f.key});
  return true;
}

}  // namespace game
