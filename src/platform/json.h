#pragma once
// JSON for the online services: a small value tree the game reads and
// builds, with decoding and encoding. The game never sees the JSON library.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// One JSON value: null, a boolean, a number, a text, a list or an object.
class JsonValue {
 public:
  enum class Kind { Null, Bool, Number, Text, List, Object };
  using List = std::vector<JsonValue>;
  using Object = std::map<std::string, JsonValue>;

  JsonValue() = default;
  JsonValue(bool b) : kind_(Kind::Bool), bool_(b) {}
  JsonValue(double d) : kind_(Kind::Number), num_(d) {}
  JsonValue(int i) : kind_(Kind::Number), num_(i) {}
  JsonValue(std::string s) : kind_(Kind::Text), text_(std::move(s)) {}
  JsonValue(const char* s) : kind_(Kind::Text), text_(s) {}
  static JsonValue list() { JsonValue v; v.kind_ = Kind::List; return v; }
  static JsonValue object() { JsonValue v; v.kind_ = Kind::Object; return v; }

  Kind kind() const { return kind_; }
  bool is_null() const { return kind_ == Kind::Null; }
  bool is_number() const { return kind_ == Kind::Number; }
  bool is_text() const { return kind_ == Kind::Text; }
  bool is_list() const { return kind_ == Kind::List; }
  bool is_object() const { return kind_ == Kind::Object; }

  bool boolean() const { return kind_ == Kind::Bool && bool_; }
  double number() const { return kind_ == Kind::Number ? num_ : 0; }
  const std::string& text() const { return text_; }
  const List& items() const { return list_; }
  List& items() { return list_; }
  const Object& members() const { return object_; }

  // Object access: whether the key is there, its value (null when absent), setting one.
  bool has(const std::string& key) const { return object_.count(key) != 0; }
  const JsonValue& operator[](const std::string& key) const;
  void set(const std::string& key, JsonValue v);
  void erase(const std::string& key) { object_.erase(key); }
  void push(JsonValue v) { list_.push_back(std::move(v)); }

  // A display form for logs: a text as it is, a number without trailing zeros, else the JSON.
  std::string to_display() const;

 private:
  Kind kind_ = Kind::Null;
  bool bool_ = false;
  double num_ = 0;
  std::string text_;
  List list_;
  Object object_;
};

// Decodes JSON text; false when it is not JSON (out is then null).
bool json_decode(const std::string& text, JsonValue& out);
// Decodes a service answer so that it is always an object: a top-level list
// or plain value is held under the key "default". False when not JSON.
bool json_decode_answer(const std::string& text, JsonValue& out);
// Encodes a value as compact JSON.
std::string json_encode(const JsonValue& v);

}  // namespace platform
