// Placeholder font table and measurement; the drawing issue replaces it with SDL_ttf.
#include "engine/fonts.h"

#include <algorithm>

namespace eng {

Fonts& Fonts::get() {
  static Fonts f;
  return f;
}

FontFace Fonts::face(const std::string&) const { return FontFace{}; }

TextSize Fonts::measure(const std::string& font, const std::string& text, double, double sep) {
  FontFace f = face(font);
  double line_h = sep > 0 ? sep : f.size * 1.2;
  double w = 0, cur = 0;
  int lines = 1;
  for (char ch : text) {
    if (ch == '\n') {
      ++lines;
      w = std::max(w, cur);
      cur = 0;
    } else if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) {
      cur += f.size * 0.55;
    }
  }
  w = std::max(w, cur);
  return {w, lines * line_h};
}

}  // namespace eng
