#pragma once
// Fonts by name: each font name the game uses maps to a face and a size in a
// table the game gives at start. Text is measured from the font files (no
// renderer needed); glyphs the main face lacks come from a fallback face.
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

// One named font: its size and whether it uses the bold faces.
struct FontRole {
  std::string name;
  int size = 28;
  bool bold = false;
};

// The font files and every named font. `roles[0]` is the default, used for
// names the table does not hold; the fallback faces supply missing glyphs,
// and the symbol face (one weight for both) whatever neither of them has.
struct FontTable {
  std::string dir;  // folder the file names below are in
  std::string regular, bold;
  std::string fallback_regular, fallback_bold;
  std::string symbols;
  std::vector<FontRole> roles;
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
  // Replaces the table (opened faces and measured widths are dropped).
  void set_table(FontTable table);
  const FontTable& table() const;
  // The face a game font name maps to (unknown names get the default face).
  FontFace face(const std::string& font) const;
  // Size of a text in a font; wrapped at `wrap` when > 0, lines `sep` apart when > 0.
  TextSize measure(const std::string& font, const std::string& text, double wrap = -1, double sep = -1);
  // The lines a text breaks into, with their widths.
  TextLayout layout(const std::string& font, const std::string& text, double wrap = -1, double sep = -1);
  // Renders a laid-out text in white on transparency, each line aligned by `h`
  // inside the block; null when no font file could be opened. The caller frees it.
  SDL_Surface* render(const std::string& font, const TextLayout& layout, HAlign h);
  // Whether the font (its main face or a fallback) has a glyph for the character.
  // A tab is drawn as blank space, so it counts as drawn.
  bool has_glyph(const std::string& font, uint32_t codepoint);
  // Whether the font files could be opened (otherwise measurement is an estimate).
  bool available();
  static Fonts& get();
};

inline Fonts& fonts() { return Fonts::get(); }

}  // namespace eng
