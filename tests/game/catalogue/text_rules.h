#pragma once
// Small helpers for checking catalogue texts: lengths in characters (not
// bytes) and the characters a text may hold.
#include <string>

namespace test {

// The number of Unicode characters of a UTF-8 text.
inline size_t char_count(const std::string& s) {
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// True when every character is printable ASCII (or one of `controls`), the
// typographic apostrophe or the one-character ellipsis.
inline bool allowed_chars(const std::string& s, const std::string& controls = "") {
  static const std::string apostrophe = "\u2019", ellipsis = "\u2026";
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c < 0x7F) {
      ++i;
    } else if (controls.find(static_cast<char>(c)) != std::string::npos) {
      ++i;
    } else if (s.compare(i, 3, apostrophe) == 0 || s.compare(i, 3, ellipsis) == 0) {
      i += 3;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace test
