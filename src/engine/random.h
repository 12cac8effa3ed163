#pragma once
// The game's one random generator, seedable so tests and scripts repeat.
#include <cstdint>
#include <random>
#include <vector>

namespace eng {

class Random {
 public:
  explicit Random(uint64_t seed = 5489u) : gen_(seed) {}
  void seed(uint64_t s) { gen_.seed(s); }
  // A real in [a, b).
  double real(double a, double b) {
    if (!(b > a)) return a;
    return std::uniform_real_distribution<double>(a, b)(gen_);
  }
  // A whole number in [a, b] (either order).
  long long range(long long a, long long b) {
    if (b < a) std::swap(a, b);
    return std::uniform_int_distribution<long long>(a, b)(gen_);
  }
  // One of the items, each with the same chance.
  template <class T>
  const T& choose(const std::vector<T>& items) {
    return items[static_cast<size_t>(range(0, static_cast<long long>(items.size()) - 1))];
  }

 private:
  std::mt19937_64 gen_;
};

}  // namespace eng
