#pragma once
// A string-keyed map whose values are reals, texts or tables. Save files hold one each.
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/table.h"
#include "engine/value.h"

namespace eng {

// One value of a map: a cell value (real or text) or a whole table.
using MapEntry = std::variant<Value, Table>;

class Map {
 public:
  void put(const std::string& key, Value v) { entries_[key] = std::move(v); }
  void put_table(const std::string& key, Table t) { entries_[key] = std::move(t); }
  bool has(const std::string& key) const { return entries_.count(key) != 0; }
  void remove(const std::string& key) { entries_.erase(key); }
  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }

  // The value under key, or none when absent or a table.
  std::optional<Value> value(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    if (const Value* v = std::get_if<Value>(&it->second)) return *v;
    return std::nullopt;
  }
  // The real under key, or `fallback` when absent or not a real.
  double num(const std::string& key, double fallback = 0) const {
    auto v = value(key);
    return v && v->is_real() ? v->real() : fallback;
  }
  // The text under key, or `fallback` when absent or not a text.
  std::string str(const std::string& key, const std::string& fallback = "") const {
    auto v = value(key);
    return v && v->is_text() ? v->text() : fallback;
  }
  // The table under key, or none.
  const Table* table(const std::string& key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    return std::get_if<Table>(&it->second);
  }

  // Moves the table under key out of the map (the key goes), or none when absent or no table.
  std::optional<Table> take_table(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    Table* t = std::get_if<Table>(&it->second);
    if (!t) return std::nullopt;
    std::optional<Table> out(std::move(*t));
    entries_.erase(it);
    return out;
  }

  const std::map<std::string, MapEntry>& entries() const { return entries_; }
  bool operator==(const Map& o) const { return entries_ == o.entries_; }

 private:
  std::map<std::string, MapEntry> entries_;
};

}  // namespace eng
