/*
 * Moves single values between a key map and the fields of a state, checking them on the way in.
 * The templates put_fields and take_fields walk a state's table and call in here per field; both
 * number overloads of take share one template that picks the rule from FieldCheck. Apart from
 * that, a process-wide list gathers the keys that the tables declare.
 */
#include "game/saves/field_file.h"

#include <climits>
#include <cmath>

#include "engine/log.h"
#include "engine/text_form.h"
#include "game/globals.h"

namespace game {

namespace field_check {

namespace {

using eng::Map;
using eng::Value;

// A finite real under key.
std::optional<double> real_at(const Map& m, const std::string& key) {
  auto v = m.value(key);
  if (!v || !v->is_real() || !std::isfinite(v->real())) return std::nullopt;
  return v->real();
}

// A count: above 0 and finite, rounded down; anything else 0.
double count_of(const Map& m, const std::string& key) {
  auto d = real_at(m, key);
  return d && *d > 0 ? std::floor(*d) : 0;
}

template <class T>
void take_checked(const Map& m, const std::string& file, const char* key, T& dst, FieldCheck check, long long lo,
                  long long hi, double fallback) {
  switch (check) {
    case FieldCheck::kSaveOnly:
      return;
    case FieldCheck::kCount:
      // A count is written even when the key is missing or bad: 3.9 gives 3, while -2 or no key
      // gives 0.
      dst = static_cast<T>(count_of(m, key));
      return;
    case FieldCheck::kRangeOr:
      // The fallback covers a missing key only. A key that is present but out of range goes on to
      // the kRange case, which logs it and keeps the built value.
      if (!m.has(key)) {
        dst = static_cast<T>(fallback);
        return;
      }
      [[fallthrough]];
    case FieldCheck::kRange:
      if (auto v = m.value(key)) {
        if (auto i = index_of(*v, lo, hi))
          dst = *i;
        else
          reject(file, key);
      }
      return;
    case FieldCheck::kOr:
    case FieldCheck::kAny:
      if constexpr (std::is_same_v<T, double>) {
        if (auto d = real_at(m, key))
          dst = *d;
        else if (check == FieldCheck::kOr)
          dst = fallback;
      } else {
        auto v = m.value(key);
        auto i = v ? int_of(*v) : std::nullopt;
        if (i)
          dst = *i;
        else if (check == FieldCheck::kOr)
          dst = static_cast<int>(fallback);
      }
      return;
  }
}

}  // namespace

// The clamp comes before the cast because converting a double beyond the int range is undefined:
// 3e9 becomes INT_MAX, and -2.7 becomes -2.
std::optional<int> int_of(const Value& v) {
  if (!v.is_real() || !std::isfinite(v.real())) return std::nullopt;
  double d = std::trunc(v.real());
  if (d > INT_MAX) d = INT_MAX;
  if (d < INT_MIN) d = INT_MIN;
  return static_cast<int>(d);
}

// Unlike int_of, this refuses rather than adjusts: with bounds 0 to 7, both 3.5 and 8 give
// nothing. The bounds must themselves fit an int for the final cast to hold.
std::optional<int> index_of(const Value& v, long long lo, long long hi) {
  if (!v.is_real() || !std::isfinite(v.real())) return std::nullopt;
  double d = v.real();
  if (d != std::floor(d) || d < static_cast<double>(lo) || d > static_cast<double>(hi)) return std::nullopt;
  return static_cast<int>(d);
}

void reject(const std::string& file, const std::string& key) {
  eng::log_line("LOAD: " + file + ": " + key + " is out of range; the built value stays");
}

void take(const Map& m, const std::string& file, const char* key, double& dst, FieldCheck check, long long lo,
          long long hi, double fallback) {
  take_checked(m, file, key, dst, check, lo, hi, fallback);
}

void take(const Map& m, const std::string& file, const char* key, int& dst, FieldCheck check, long long lo,
          long long hi, double fallback) {
  take_checked(m, file, key, dst, check, lo, hi, fallback);
}

void take_grid(const Map& m, const std::string& file, const std::string& key, eng::Grid& dst, int bird_row) {
  auto text = m.value(key);
  if (!text) return;
  auto g = text->is_text() ? eng::grid_from_text(text->text()) : std::nullopt;
  bool ok = g && g->width() == dst.width() && g->height() == dst.height();
  // Testing ok first keeps g from being read when the text did not parse. The bird table should be
  // built by now, as an unbuilt one lets ids up to kUnbuiltTop through.
  for (int x = 0; ok && x < g->width(); ++x) ok = index_of(g->get(x, bird_row), 0, top_row(global.bird)).has_value();
  if (!ok) {
    reject(file, key);
    return;
  }
  dst = std::move(*g);
}

void take_text(const Map& m, const char* key, std::string& dst) { dst = m.str(key, ""); }

void put_grid(Map& m, const char* key, const eng::Grid& g) { m.put(key, Value(eng::grid_to_text(g))); }

}  // namespace field_check

namespace {
// A function-local static, because tables are listed from initialisers of constants in other
// source files, whose order relative to this file is not fixed.
std::vector<ListedFieldKey>& listed() {
  static std::vector<ListedFieldKey> keys;
  return keys;
}
}  // namespace

const std::vector<ListedFieldKey>& listed_field_keys() { return listed(); }
void list_field_key(ListedFieldKey k) { listed().push_back(std::move(k)); }

}  // namespace game
