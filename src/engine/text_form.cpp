// Text forms of maps, grids and tables, as JSON.
//
// A cell is written as:
//   - a finite real: a JSON number, printed so that it reads back to the same
//     bits (negative zero stays negative, denormals and extremes survive);
//   - a text that is valid UTF-8: a JSON string;
//   - a non-finite real: {"real_bits": "<16 hex digits of the IEEE bits>"};
//   - a text with bytes that are not UTF-8: {"text_hex": "<hex of the bytes>"}.
// Reals and texts therefore never read back as one another.
//
// The whole form is wrapped in one object that names its kind:
//   map:   {"map": {key: entry, ...}, "hex_keys": {hexkey: entry, ...}}
//          (an entry is a cell, or a table written as an array of rows; keys
//          that are not UTF-8 go under "hex_keys", hex encoded, and the member
//          is left out when there are none)
//   grid:  {"grid": {"width": w, "height": h, "cells": [[row 0], [row 1], ...]}}
//   table: {"table": [[row 0], [row 1], ...]}    (rows may differ in length)
// Anything else, or anything that does not fit these shapes, reads as none.
#include "engine/text_form.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>
#include <vector>
#include <nlohmann/json.hpp>

namespace eng {

namespace {

using json = nlohmann::json;

// Whether s is well-formed UTF-8 (no overlong forms, no surrogates, nothing past U+10FFFF).
bool valid_utf8(const std::string& s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const size_t n = s.size();
  size_t i = 0;
  while (i < n) {
    unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t len;
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;
    } else {
      return false;
    }
    if (i + len > n) return false;
    if (p[i + 1] < lo || p[i + 1] > hi) return false;
    for (size_t k = 2; k < len; ++k)
      if (p[i + k] < 0x80 || p[i + k] > 0xBF) return false;
    i += len;
  }
  return true;
}

const char kHex[] = "0123456789abcdef";

std::string to_hex(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 15]);
  }
  return out;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool from_hex(const std::string& hex, std::string& out) {
  if (hex.size() % 2 != 0) return false;
  out.clear();
  out.reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    int a = hex_digit(hex[i]), b = hex_digit(hex[i + 1]);
    if (a < 0 || b < 0) return false;
    out.push_back(static_cast<char>(a * 16 + b));
  }
  return true;
}

// ---- writing ----

void append_string(std::string& out, const std::string& s) {
  out.push_back('"');
  for (char ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20) {
          out += "\\u00";
          out.push_back(kHex[c >> 4]);
          out.push_back(kHex[c & 15]);
        } else {
          out.push_back(ch);
        }
    }
  }
  out.push_back('"');
}

// A text as a JSON string, or hex-tagged when it is not UTF-8.
void append_text(std::string& out, const std::string& s) {
  if (valid_utf8(s)) {
    append_string(out, s);
  } else {
    out += "{\"text_hex\":\"";
    out += to_hex(s);
    out += "\"}";
  }
}

void append_value(std::string& out, const Value& v) {
  if (v.is_text()) {
    append_text(out, v.text());
    return;
  }
  const double d = v.real();
  if (std::isfinite(d)) {
    // The shortest digits that read back to the same bits; always with a point
    // or an exponent so that it reads as a real (and -0 keeps its sign).
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, d);
    const std::string_view digits(buf, static_cast<size_t>(res.ptr - buf));
    out += digits;
    if (digits.find_first_of(".eE") == std::string_view::npos) out += ".0";
    return;
  }
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  char hex[16];
  for (int i = 15; i >= 0; --i, bits >>= 4) hex[i] = kHex[bits & 15];
  out += "{\"real_bits\":\"";
  out.append(hex, sizeof hex);
  out += "\"}";
}

void append_row(std::string& out, const std::vector<Value>& row) {
  out.push_back('[');
  for (size_t i = 0; i < row.size(); ++i) {
    if (i) out.push_back(',');
    append_value(out, row[i]);
  }
  out.push_back(']');
}

void append_rows(std::string& out, const Table& t) {
  out.push_back('[');
  for (size_t r = 0; r < t.rows().size(); ++r) {
    if (r) out.push_back(',');
    append_row(out, t.rows()[r]);
  }
  out.push_back(']');
}

void append_entry(std::string& out, const MapEntry& e) {
  if (const Table* t = std::get_if<Table>(&e))
    append_rows(out, *t);
  else
    append_value(out, std::get<Value>(e));
}

// ---- reading ----

// A tagged cell's value from its tag and text, or false when it is not one.
bool tagged_value(const std::string& tag, const std::string& s, Value& out) {
  if (tag == "real_bits") {
    if (s.size() != 16) return false;
    uint64_t bits = 0;
    for (char c : s) {
      int h = hex_digit(c);
      if (h < 0) return false;
      bits = bits << 4 | static_cast<uint64_t>(h);
    }
    double d;
    std::memcpy(&d, &bits, sizeof d);
    out = Value(d);
    return true;
  }
  if (tag == "text_hex") {
    std::string bytes;
    if (!from_hex(s, bytes)) return false;
    out = Value(std::move(bytes));
    return true;
  }
  return false;
}

// Reads the map and table forms straight from the parser's events, without
// building a document first. Any event that does not fit the form stops the parse.
class FormReader {
 public:
  enum class Kind { Map, Table };
  explicit FormReader(Kind k) : kind_(k) {}

  Map map;
  Table table;
  bool complete = false;

  bool null() { return false; }
  bool boolean(bool) { return false; }
  bool number_integer(json::number_integer_t v) { return scalar(Value(static_cast<double>(v))); }
  bool number_unsigned(json::number_unsigned_t v) { return scalar(Value(static_cast<double>(v))); }
  bool number_float(json::number_float_t v, const std::string&) { return scalar(Value(v)); }
  bool binary(json::binary_t&) { return false; }

  bool string(std::string& s) {
    if (top() == Ctx::Tag) {
      if (tag_key_.empty() || tag_done_) return false;
      tag_done_ = true;
      return tagged_value(tag_key_, s, tag_value_);
    }
    return scalar(Value(std::move(s)));
  }

  bool start_object(std::size_t) {
    switch (top()) {
      case Ctx::None:
        stack_.push_back(Ctx::Root);
        return true;
      case Ctx::Root:
        if (root_key_ == "map") {
          stack_.push_back(Ctx::Entries);
          return true;
        }
        if (root_key_ == "hex_keys") {
          stack_.push_back(Ctx::HexEntries);
          return true;
        }
        return false;
      case Ctx::Entries:
      case Ctx::HexEntries:
      case Ctx::Row:
        stack_.push_back(Ctx::Tag);
        tag_key_.clear();
        tag_done_ = false;
        return true;
      default:
        return false;
    }
  }

  bool key(std::string& k) {
    switch (top()) {
      case Ctx::Root:
        if (kind_ == Kind::Map && k == "map" && !seen_map_) {
          seen_map_ = true;
        } else if (kind_ == Kind::Map && k == "hex_keys" && !seen_hex_) {
          seen_hex_ = true;
        } else if (kind_ == Kind::Table && k == "table" && !seen_table_) {
          seen_table_ = true;
        } else {
          return false;
        }
        root_key_ = k;
        return true;
      case Ctx::Entries:
        entry_key_ = std::move(k);
        return true;
      case Ctx::HexEntries:
        return from_hex(k, entry_key_);
      case Ctx::Tag:
        if (!tag_key_.empty()) return false;  // a tag has one member
        tag_key_ = k;
        return !tag_key_.empty();
      default:
        return false;
    }
  }

  bool end_object() {
    const Ctx c = top();
    stack_.pop_back();
    switch (c) {
      case Ctx::Tag:
        if (!tag_done_) return false;
        return scalar(std::move(tag_value_));
      case Ctx::Entries:
      case Ctx::HexEntries:
        return true;
      case Ctx::Root:
        complete = kind_ == Kind::Map ? seen_map_ : seen_table_;
        return complete;
      default:
        return false;
    }
  }

  bool start_array(std::size_t) {
    switch (top()) {
      case Ctx::Root:
        if (root_key_ != "table") return false;
        rows_ = &table;
        stack_.push_back(Ctx::Rows);
        return true;
      case Ctx::Entries:
      case Ctx::HexEntries:
        entry_table_.clear();
        rows_ = &entry_table_;
        stack_.push_back(Ctx::Rows);
        return true;
      case Ctx::Rows:
        row_ = &rows_->rows().emplace_back();
        stack_.push_back(Ctx::Row);
        return true;
      default:
        return false;
    }
  }

  bool end_array() {
    const Ctx c = top();
    stack_.pop_back();
    if (c == Ctx::Row) return true;
    if (c != Ctx::Rows) return false;
    if (top() == Ctx::Entries || top() == Ctx::HexEntries) map.put_table(entry_key_, std::move(entry_table_));
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

 private:
  enum class Ctx { None, Root, Entries, HexEntries, Rows, Row, Tag };
  Ctx top() const { return stack_.empty() ? Ctx::None : stack_.back(); }
  Ctx under_top() const { return stack_.size() < 2 ? Ctx::None : stack_[stack_.size() - 2]; }

  // A finished cell value, placed where the form says.
  bool scalar(Value v) {
    Ctx where = top();
    if (where == Ctx::Tag) return false;  // only a string may stand in a tag
    if (where == Ctx::Entries || where == Ctx::HexEntries) {
      map.put(entry_key_, std::move(v));
      return true;
    }
    if (where == Ctx::Row) {
      row_->push_back(std::move(v));
      return true;
    }
    return false;
  }

  Kind kind_;
  std::vector<Ctx> stack_;
  bool seen_map_ = false, seen_hex_ = false, seen_table_ = false;
  std::string root_key_;
  std::string entry_key_;
  Table entry_table_;
  Table* rows_ = nullptr;
  std::vector<Value>* row_ = nullptr;
  std::string tag_key_;
  bool tag_done_ = false;
  Value tag_value_;
};

bool read_form(const std::string& text, FormReader& reader) {
  return json::sax_parse(text, &reader) && reader.complete;
}

// A quick reader for the compact forms this file writes: no white space, the
// escapes append_string makes except \u, reals with a point or an exponent,
// and the map's members in the order map_to_text puts them. It reads those in
// one pass straight into the cells. Anything else it declines (returns false
// without judging the text), and the general reader above then decides, so
// what a text reads as never depends on which reader took it.
class CompactReader {
 public:
  explicit CompactReader(const std::string& text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool map(Map& m) {
    if (!word("{\"map\":") || !entries(m, false)) return false;
    if (lit(',')) {
      if (!word("\"hex_keys\":") || !entries(m, true)) return false;
    }
    return lit('}') && p_ == end_;
  }

  bool table(Table& t) { return word("{\"table\":") && rows(t) && lit('}') && p_ == end_; }

 private:
  bool lit(char c) {
    if (p_ == end_ || *p_ != c) return false;
    ++p_;
    return true;
  }
  bool word(std::string_view w) {
    if (static_cast<size_t>(end_ - p_) < w.size() || std::memcmp(p_, w.data(), w.size()) != 0) return false;
    p_ += w.size();
    return true;
  }

  // A JSON string; `out` is replaced.
  bool string(std::string& out) {
    if (!lit('"')) return false;
    out.clear();
    bool high = false;
    for (;;) {
      const char* run = p_;
      while (p_ != end_) {
        const auto c = static_cast<unsigned char>(*p_);
        if (c == '"' || c == '\\' || c < 0x20) break;
        high |= c >= 0x80;
        ++p_;
      }
      out.append(run, static_cast<size_t>(p_ - run));
      if (p_ == end_) return false;
      const char c = *p_++;
      if (c == '"') break;
      if (c != '\\' || p_ == end_) return false;  // a raw control character
      switch (*p_++) {
        case '"': out.push_back('"'); break;
        case '\\': out.push_back('\\'); break;
        case '/': out.push_back('/'); break;
        case 'n': out.push_back('\n'); break;
        case 'r': out.push_back('\r'); break;
        case 't': out.push_back('\t'); break;
        case 'b': out.push_back('\b'); break;
        case 'f': out.push_back('\f'); break;
        default: return false;  // \u and anything else
      }
    }
    return !high || valid_utf8(out);
  }

  static bool digit(char c) { return c >= '0' && c <= '9'; }

  // A JSON number with a fraction or an exponent, within the range of a double.
  bool number(double& d) {
    const char* start = p_;
    lit('-');
    if (lit('0')) {
    } else if (p_ != end_ && *p_ >= '1' && *p_ <= '9') {
      while (p_ != end_ && digit(*p_)) ++p_;
    } else {
      return false;
    }
    bool real = false;
    if (lit('.')) {
      if (p_ == end_ || !digit(*p_)) return false;
      while (p_ != end_ && digit(*p_)) ++p_;
      real = true;
    }
    if (p_ != end_ && (*p_ == 'e' || *p_ == 'E')) {
      ++p_;
      if (p_ != end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ == end_ || !digit(*p_)) return false;
      while (p_ != end_ && digit(*p_)) ++p_;
      real = true;
    }
    if (!real) return false;  // whole numbers go through the general reader
    // Most cells are whole numbers written as "<digits>.0": those of up to 15
    // digits are exact as doubles and need no rounding.
    const bool negative = *start == '-';
    const char* int_begin = start + negative;
    const char* point = p_ - 2;
    if (p_ - int_begin >= 3 && p_ - int_begin <= 17 && point[0] == '.' && point[1] == '0' &&
        std::all_of(int_begin, point, digit)) {
      int64_t whole = 0;
      for (const char* q = int_begin; q != point; ++q) whole = whole * 10 + (*q - '0');
      d = static_cast<double>(whole);
      if (negative) d = -d;
      return true;
    }
    auto res = std::from_chars(start, p_, d);
    return res.ec == std::errc{} && res.ptr == p_;
  }

  bool cell(Value& v) {
    if (p_ == end_) return false;
    if (*p_ == '"') {
      std::string s;
      if (!string(s)) return false;
      v = Value(std::move(s));
      return true;
    }
    if (*p_ == '{') {
      ++p_;
      std::string tag, body;
      return string(tag) && lit(':') && string(body) && lit('}') && tagged_value(tag, body, v);
    }
    double d;
    if (!number(d)) return false;
    v = Value(d);
    return true;
  }

  bool row(std::vector<Value>& out) {
    if (!lit('[')) return false;
    if (lit(']')) return true;
    do {
      if (!cell(out.emplace_back())) return false;
    } while (lit(','));
    return lit(']');
  }

  bool rows(Table& t) {
    if (!lit('[')) return false;
    if (lit(']')) return true;
    auto& out = t.rows();
    do {
      // Rows are mostly as long as the one before.
      const size_t guess = out.empty() ? 0 : out.back().size();
      auto& r = out.emplace_back();
      r.reserve(guess);
      if (!row(r)) return false;
    } while (lit(','));
    return lit(']');
  }

  bool entries(Map& m, bool hex) {
    if (!lit('{')) return false;
    if (lit('}')) return true;
    std::string key, raw;
    do {
      if (!string(hex ? raw : key)) return false;
      if (hex && !from_hex(raw, key)) return false;
      if (!lit(':') || p_ == end_) return false;
      if (*p_ == '[') {
        Table t;
        if (!rows(t)) return false;
        m.put_table(key, std::move(t));
      } else {
        Value v;
        if (!cell(v)) return false;
        m.put(key, std::move(v));
      }
    } while (lit(','));
    return lit('}');
  }

  const char* p_;
  const char* end_;
};


bool value_from_json(const json& j, Value& out) {
  switch (j.type()) {
    case json::value_t::number_float:
      out = Value(j.get<double>());
      return true;
    case json::value_t::number_integer:
      out = Value(static_cast<double>(j.get<int64_t>()));
      return true;
    case json::value_t::number_unsigned:
      out = Value(static_cast<double>(j.get<uint64_t>()));
      return true;
    case json::value_t::string:
      out = Value(j.get<std::string>());
      return true;
    case json::value_t::object: {
      if (j.size() != 1) return false;
      auto it = j.begin();
      if (!it.value().is_string()) return false;
      return tagged_value(it.key(), it.value().get_ref<const std::string&>(), out);
    }
    default:
      return false;
  }
}

// Parses without exceptions; a discarded value means the text is not JSON.
std::optional<json> parse(const std::string& text) {
  json j = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

// The single member `name` of a wrapper object, or null.
const json* wrapped(const json& j, const char* name, size_t max_members = 1) {
  if (!j.is_object() || j.empty() || j.size() > max_members) return nullptr;
  auto it = j.find(name);
  if (it == j.end()) return nullptr;
  return &*it;
}

bool whole_int(const json& j, int& out) {
  if (!j.is_number_integer() && !j.is_number_unsigned()) return false;
  if (j.is_number_unsigned()) {
    uint64_t u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(u);
    return true;
  }
  int64_t i = j.get<int64_t>();
  if (i < 0 || i > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(i);
  return true;
}

}  // namespace

std::string map_to_text(const Map& m) {
  std::string out;
  out.reserve(256);
  out += "{\"map\":{";
  bool first = true;
  bool any_hex = false;
  for (const auto& [key, entry] : m.entries()) {
    if (!valid_utf8(key)) {
      any_hex = true;
      continue;
    }
    if (!first) out.push_back(',');
    first = false;
    append_string(out, key);
    out.push_back(':');
    append_entry(out, entry);
  }
  out.push_back('}');
  if (any_hex) {
    out += ",\"hex_keys\":{";
    first = true;
    for (const auto& [key, entry] : m.entries()) {
      if (valid_utf8(key)) continue;
      if (!first) out.push_back(',');
      first = false;
      append_string(out, to_hex(key));
      out.push_back(':');
      append_entry(out, entry);
    }
    out.push_back('}');
  }
  out.push_back('}');
  return out;
}

std::optional<Map> map_from_text(const std::string& text) {
  {
    Map quick;
    if (CompactReader(text).map(quick)) return quick;
  }
  FormReader reader(FormReader::Kind::Map);
  if (!read_form(text, reader)) return std::nullopt;
  return std::move(reader.map);
}

std::string grid_to_text(const Grid& g) {
  std::string out = "{\"grid\":{\"width\":" + std::to_string(g.width()) + ",\"height\":" + std::to_string(g.height()) +
                    ",\"cells\":[";
  for (int y = 0; y < g.height(); ++y) {
    if (y) out.push_back(',');
    out.push_back('[');
    for (int x = 0; x < g.width(); ++x) {
      if (x) out.push_back(',');
      append_value(out, g.get(x, y));
    }
    out.push_back(']');
  }
  out += "]}}";
  return out;
}

std::optional<Grid> grid_from_text(const std::string& text) {
  auto j = parse(text);
  if (!j) return std::nullopt;
  const json* body = wrapped(*j, "grid");
  if (!body || !body->is_object() || body->size() != 3) return std::nullopt;
  auto w_it = body->find("width"), h_it = body->find("height"), c_it = body->find("cells");
  if (w_it == body->end() || h_it == body->end() || c_it == body->end()) return std::nullopt;
  int w, h;
  if (!whole_int(*w_it, w) || !whole_int(*h_it, h)) return std::nullopt;
  const json& cells = *c_it;
  // The cells must be exactly h rows of w cells, so the size is bounded by the text itself.
  if (!cells.is_array() || cells.size() != static_cast<size_t>(h)) return std::nullopt;
  for (const json& row : cells)
    if (!row.is_array() || row.size() != static_cast<size_t>(w)) return std::nullopt;
  Grid g(w, h);
  for (int y = 0; y < h; ++y) {
    const json& row = cells[static_cast<size_t>(y)];
    for (int x = 0; x < w; ++x) {
      Value v;
      if (!value_from_json(row[static_cast<size_t>(x)], v)) return std::nullopt;
      g.set(x, y, std::move(v));
    }
  }
  return g;
}

std::string table_to_text(const Table& t) {
  std::string out = "{\"table\":";
  append_rows(out, t);
  out.push_back('}');
  return out;
}

std::optional<Table> table_from_text(const std::string& text) {
  {
    Table quick;
    if (CompactReader(text).table(quick)) return quick;
  }
  FormReader reader(FormReader::Kind::Table);
  if (!read_form(text, reader)) return std::nullopt;
  return std::move(reader.table);
}

}  // namespace eng
