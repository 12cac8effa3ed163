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

#include <cstdint>
#include <cstring>
#include <limits>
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

json value_to_json(const Value& v) {
  if (v.is_text()) {
    const std::string& s = v.text();
    if (valid_utf8(s)) return json(s);
    return json{{"text_hex", to_hex(s)}};
  }
  double d = v.real();
  if (std::isfinite(d)) return json(d);
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  std::string hex(16, '0');
  for (int i = 15; i >= 0; --i, bits >>= 4) hex[static_cast<size_t>(i)] = kHex[bits & 15];
  return json{{"real_bits", hex}};
}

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
      const std::string& s = it.value().get_ref<const std::string&>();
      if (it.key() == "real_bits") {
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
      if (it.key() == "text_hex") {
        std::string bytes;
        if (!from_hex(s, bytes)) return false;
        out = Value(std::move(bytes));
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

json row_to_json(const std::vector<Value>& row) {
  json r = json::array();
  r.get_ref<json::array_t&>().reserve(row.size());
  for (const Value& v : row) r.push_back(value_to_json(v));
  return r;
}

bool row_from_json(const json& j, std::vector<Value>& out) {
  if (!j.is_array()) return false;
  out.clear();
  out.reserve(j.size());
  for (const json& c : j) {
    Value v;
    if (!value_from_json(c, v)) return false;
    out.push_back(std::move(v));
  }
  return true;
}

json table_rows_to_json(const Table& t) {
  json rows = json::array();
  rows.get_ref<json::array_t&>().reserve(t.rows().size());
  for (const auto& row : t.rows()) rows.push_back(row_to_json(row));
  return rows;
}

bool table_rows_from_json(const json& j, Table& out) {
  if (!j.is_array()) return false;
  auto& rows = out.rows();
  rows.clear();
  rows.resize(j.size());
  for (size_t r = 0; r < j.size(); ++r)
    if (!row_from_json(j[r], rows[r])) return false;
  return true;
}

json entry_to_json(const MapEntry& e) {
  if (const Table* t = std::get_if<Table>(&e)) return table_rows_to_json(*t);
  return value_to_json(std::get<Value>(e));
}

bool entry_from_json(const json& j, MapEntry& out) {
  if (j.is_array()) {
    Table t;
    if (!table_rows_from_json(j, t)) return false;
    out = std::move(t);
    return true;
  }
  Value v;
  if (!value_from_json(j, v)) return false;
  out = std::move(v);
  return true;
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
  json entries = json::object();
  json hex_keys = json::object();
  for (const auto& [key, entry] : m.entries()) {
    if (valid_utf8(key))
      entries[key] = entry_to_json(entry);
    else
      hex_keys[to_hex(key)] = entry_to_json(entry);
  }
  json root = json::object();
  root["map"] = std::move(entries);
  if (!hex_keys.empty()) root["hex_keys"] = std::move(hex_keys);
  return root.dump();
}

std::optional<Map> map_from_text(const std::string& text) {
  auto j = parse(text);
  if (!j) return std::nullopt;
  const json* entries = wrapped(*j, "map", 2);
  if (!entries || !entries->is_object()) return std::nullopt;
  const json* hex_keys = nullptr;
  if (j->size() == 2) {
    auto it = j->find("hex_keys");
    if (it == j->end() || !it->is_object()) return std::nullopt;
    hex_keys = &*it;
  }
  Map m;
  for (auto it = entries->begin(); it != entries->end(); ++it) {
    MapEntry e;
    if (!entry_from_json(it.value(), e)) return std::nullopt;
    if (Table* t = std::get_if<Table>(&e))
      m.put_table(it.key(), std::move(*t));
    else
      m.put(it.key(), std::move(std::get<Value>(e)));
  }
  if (hex_keys) {
    for (auto it = hex_keys->begin(); it != hex_keys->end(); ++it) {
      std::string key;
      if (!from_hex(it.key(), key)) return std::nullopt;
      MapEntry e;
      if (!entry_from_json(it.value(), e)) return std::nullopt;
      if (Table* t = std::get_if<Table>(&e))
        m.put_table(key, std::move(*t));
      else
        m.put(key, std::move(std::get<Value>(e)));
    }
  }
  return m;
}

std::string grid_to_text(const Grid& g) {
  json rows = json::array();
  for (int y = 0; y < g.height(); ++y) {
    json row = json::array();
    for (int x = 0; x < g.width(); ++x) row.push_back(value_to_json(g.get(x, y)));
    rows.push_back(std::move(row));
  }
  json body = json::object();
  body["width"] = g.width();
  body["height"] = g.height();
  body["cells"] = std::move(rows);
  json root = json::object();
  root["grid"] = std::move(body);
  return root.dump();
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
  json root = json::object();
  root["table"] = table_rows_to_json(t);
  return root.dump();
}

std::optional<Table> table_from_text(const std::string& text) {
  auto j = parse(text);
  if (!j) return std::nullopt;
  const json* rows = wrapped(*j, "table");
  if (!rows) return std::nullopt;
  Table t;
  if (!table_rows_from_json(*rows, t)) return std::nullopt;
  return t;
}

}  // namespace eng
