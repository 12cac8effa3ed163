/*
 * The nlohmann library parses text into its own tree, which from_lib copies into a JsonValue;
 * to_lib makes the reverse copy for json_encode to print. Decoding fills a local value and moves
 * it to the caller once the whole tree has converted, so a failure leaves null rather than half a
 * tree.
 */
#include "platform/json.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace platform {

namespace {

// Nesting deeper than this is refused rather than risking the stack.
constexpr int kMaxDepth = 64;

// The root has depth 0, so a value inside 64 nested lists still converts, while one inside 65
// makes the whole decode fail.
bool from_lib(const nlohmann::json& j, JsonValue& out, int depth) {
  if (depth > kMaxDepth) return false;
  switch (j.type()) {
    case nlohmann::json::value_t::null:
    case nlohmann::json::value_t::discarded:
      out = JsonValue();
      return true;
    case nlohmann::json::value_t::boolean:
      out = JsonValue(j.get<bool>());
      return true;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      // Integers become doubles too, so those beyond 2^53 can lose their last digits:
      // 9007199254740993 is held as 9007199254740992.
      out = JsonValue(j.get<double>());
      return true;
    case nlohmann::json::value_t::string:
      out = JsonValue(j.get<std::string>());
      return true;
    case nlohmann::json::value_t::array: {
      out = JsonValue::list();
      for (const auto& e : j) {
        JsonValue v;
        if (!from_lib(e, v, depth + 1)) return false;
        out.push(std::move(v));
      }
      return true;
    }
    case nlohmann::json::value_t::object: {
      out = JsonValue::object();
      for (auto it = j.begin(); it != j.end(); ++it) {
        JsonValue v;
        if (!from_lib(it.value(), v, depth + 1)) return false;
        out.set(it.key(), std::move(v));
      }
      return true;
    }
    case nlohmann::json::value_t::binary:
      return false;
  }
  return false;
}

nlohmann::json to_lib(const JsonValue& v) {
  switch (v.kind()) {
    case JsonValue::Kind::Null:
      return nullptr;
    case JsonValue::Kind::Bool:
      return v.boolean();
    case JsonValue::Kind::Number: {
      const double d = v.number();
      // Whole numbers go out as integers, so 3 is written "3" and not "3.0". The bound lies just
      // under 2^53, where doubles still hold every integer exactly, and keeps the cast in range.
      // NaN and infinity go on as doubles, which the library writes as null.
      if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9e15) return static_cast<long long>(d);
      return d;
    }
    case JsonValue::Kind::Text:
      return v.text();
    case JsonValue::Kind::List: {
      nlohmann::json a = nlohmann::json::array();
      for (const auto& e : v.items()) a.push_back(to_lib(e));
      return a;
    }
    case JsonValue::Kind::Object: {
      nlohmann::json o = nlohmann::json::object();
      for (const auto& [k, e] : v.members()) o[k] = to_lib(e);
      return o;
    }
  }
  return nullptr;
}

}  // namespace

const JsonValue& JsonValue::operator[](const std::string& key) const {
  // A missing key yields a reference to this shared null, so lookups can be chained: v["a"]["b"]
  // is null when "a" is absent.
  static const JsonValue none;
  auto it = object_.find(key);
  return it == object_.end() ? none : it->second;
}

void JsonValue::set(const std::string& key, JsonValue v) {
  // Setting a key on another kind discards what it held: the number 5 becomes an object with that
  // one key.
  if (kind_ != Kind::Object) *this = object();
  object_[key] = std::move(v);
}

std::string JsonValue::to_display() const {
  if (kind_ == Kind::Text) return text_;
  if (kind_ == Kind::Number) {
    // 12.0 gives "12". Fractions and larger values keep ten significant digits, so 0.1 + 0.2 gives
    // "0.3" and 1e15 gives "1e+15".
    if (std::isfinite(num_) && num_ == std::floor(num_) && std::fabs(num_) < 1e15)
      return std::to_string(static_cast<long long>(num_));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", num_);
    return buf;
  }
  return json_encode(*this);
}

bool json_decode(const std::string& text, JsonValue& out) {
  // Cleared before the text is read, so `text` must not refer to a string inside `out`.
  out = JsonValue();
  // With exceptions turned off, a syntax error comes back as a discarded value.
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded()) return false;
  JsonValue v;
  if (!from_lib(j, v, 0)) return false;
  out = std::move(v);
  return true;
}

bool json_decode_answer(const std::string& text, JsonValue& out) {
  JsonValue v;
  if (!json_decode(text, v)) {
    out = JsonValue();
    return false;
  }
  // The text "null" succeeds and gives an object whose "default" is null, unlike a failure, where
  // `out` itself is null.
  if (v.is_object()) {
    out = std::move(v);
  } else {
    out = JsonValue::object();
    out.set("default", std::move(v));
  }
  return true;
}

std::string json_encode(const JsonValue& v) {
  // Invalid UTF-8 in a text is replaced with U+FFFD; the library's default handler would throw.
  return to_lib(v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
