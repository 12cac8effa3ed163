#pragma once
// Fonts by name: each game font name maps to a face and a size in one table.
#include <string>

#include "engine/canvas.h"

namespace eng {

struct FontFace {
  std::string file;  // font file path
  int size = 32;     // pixel size
  bool bold = false;
};

class Fonts {
 public:
  // The face a game font name maps to (unknown names get the default face).
  FontFace face(const std::string& font) const;
  // Size of a text in a font; wrapped at `wrap` when > 0, lines `sep` apart when > 0.
  TextSize measure(const std::string& font, const std::string& text, double wrap = -1, double sep = -1);
  static Fonts& get();
};

inline Fonts& fonts() { return Fonts::get(); }

}  // namespace eng
