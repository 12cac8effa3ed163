#pragma once
// Fonts by name: each game font name maps to a face and a size in one table.
// Text is measured from the font files (no renderer needed); glyphs the main
// face lacks come from a fallback face.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/canvas.h"

struct SDL_Surface;

namespace eng {

struct FontFace {
  std::string file;  // font file path
  int size = 32;     // pixel size
  bool bold = false;
};

// A text broken into lines as it is drawn.
struct TextLayout {
  std::vector<std::string> lines;
  std::vector<double> widths;  // width of each line
  double line_height = 0;      // distance from one line to the next
  double font_height = 0;      // height of one line's glyphs
  double w = 0, h = 0;         // the measured size
};

class Fonts {
 public:
  // The face a game font name maps to (unknown names get the default face).
  FontFace face(const std::string& font) const;
  // Size of a text in a font; wrapped at `wrap` when > 0, lines `sep` apart when > 0.
  TextSize measure(const std::string& font, const std::string& text, double wrap = -1, double sep = -1);
  // The lines a text breaks into, with their widths.
  TextLayout layout(const std::string& font, const std::string& text, double wrap = -1, double sep = -1);
  // Renders a laid-out text in white on transparency, each line aligned by `h`
  // inside the block; null when no font file could be opened. The caller frees it.
  SDL_Surface* render(const std::string& font, const TextLayout& layout, HAlign h);
  // Whether the font (its main face or the fallback) has a glyph for the character.
  bool has_glyph(const std::string& font, uint32_t codepoint);
  // Whether the font files could be opened (otherwise measurement is an estimate).
  bool available();
  static Fonts& get();
};

inline Fonts& fonts() { return Fonts::get(); }

}  // namespace eng
