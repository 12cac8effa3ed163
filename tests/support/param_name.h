#pragma once
// Names for parameterised test cases: a case's phrase ("give stops at the cap")
// becomes the name gtest and ctest show ("GiveStopsAtTheCap").
#include <cctype>
#include <string>

namespace test {

inline std::string param_name(const char* phrase) {
  std::string out;
  bool up = true;
  for (const char* p = phrase; *p; ++p) {
    const unsigned char ch = static_cast<unsigned char>(*p);
    if (std::isalnum(ch)) {
      out += up ? static_cast<char>(std::toupper(ch)) : static_cast<char>(ch);
      up = false;
    } else {
      up = true;
    }
  }
  return out.empty() ? std::string("Unnamed") : out;
}

}  // namespace test
