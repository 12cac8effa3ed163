#pragma once
// Font tables for tests. The test binary starts with the game's own table (as
// the game gives it at start); engine tests that draw or measure text set a
// small table of their own for their run and put the previous one back.
#include "engine/fonts.h"

namespace test {

// A few named fonts on the system's Comfortaa and DejaVu faces.
eng::FontTable small_font_table();

class ScopedFontTable {
 public:
  explicit ScopedFontTable(eng::FontTable table);
  ~ScopedFontTable();
  ScopedFontTable(const ScopedFontTable&) = delete;
  ScopedFontTable& operator=(const ScopedFontTable&) = delete;

 private:
  eng::FontTable before_;
};

}  // namespace test
