#pragma once
// A cell value: a 64-bit real or a text. Tables, grids and maps hold these.
#include <cmath>
#include <string>
#include <variant>

namespace eng {

// Tolerance the game uses wherever it compares reals.
inline constexpr double kRealEpsilon = 0.00001;

// True when a and b are within the game's tolerance of each other.
inline bool real_eq(double a, double b) { return std::fabs(a - b) <= kRealEpsilon; }
// True when a exceeds b by more than the tolerance.
inline bool real_gt(double a, double b) { return a - b > kRealEpsilon; }
// True when b exceeds a by more than the tolerance.
inline bool real_lt(double a, double b) { return b - a > kRealEpsilon; }
inline bool real_ge(double a, double b) { return !real_lt(a, b); }
inline bool real_le(double a, double b) { return !real_gt(a, b); }

// One cell: a real number or a text. Default is the real 0.
class Value {
 public:
  Value() : v_(0.0) {}
  Value(double d) : v_(d) {}
  Value(int i) : v_(static_cast<double>(i)) {}
  Value(long i) : v_(static_cast<double>(i)) {}
  Value(long long i) : v_(static_cast<double>(i)) {}
  Value(unsigned i) : v_(static_cast<double>(i)) {}
  Value(bool b) : v_(b ? 1.0 : 0.0) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(const char* s) : v_(std::string(s)) {}

  bool is_real() const { return std::holds_alternative<double>(v_); }
  bool is_text() const { return std::holds_alternative<std::string>(v_); }

  // The real held, or 0 for a text.
  double real() const { return is_real() ? std::get<double>(v_) : 0.0; }
  // The real held, truncated toward zero, or 0 for a text.
  long long whole() const {
    double d = real();
    if (!std::isfinite(d)) return 0;
    return static_cast<long long>(d);
  }
  // The text held, or "" for a real.
  const std::string& text() const {
    static const std::string empty;
    return is_text() ? std::get<std::string>(v_) : empty;
  }
  // A display form: the text, or the real printed without trailing zeros.
  std::string to_string() const;

  bool operator==(const Value& o) const { return v_ == o.v_; }
  bool operator!=(const Value& o) const { return !(*this == o); }

 private:
  std::variant<double, std::string> v_;
};

inline std::string Value::to_string() const {
  if (is_text()) return text();
  double d = real();
  if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15) {
    return std::to_string(static_cast<long long>(d));
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.10g", d);
  return buf;
}

}  // namespace eng
