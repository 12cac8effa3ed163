/*
 * Gives the test binary its font tables. A gtest environment sets the game's table before the
 * first test runs, and ScopedFontTable swaps in another one for the length of a scope.
 */
#include "support/fonts.h"

#include <gtest/gtest.h>

#include "game/app_config.h"

namespace test {

namespace {

// The game's table for every test, as the game's start gives it to the engine.
class GameFontTable : public ::testing::Environment {
 public:
  void SetUp() override { eng::fonts().set_table(game::app_config().fonts); }
};

// Registered while the program's globals are initialised, ahead of the test run. gtest owns the
// environment and deletes it.
[[maybe_unused]] ::testing::Environment* const kGameFonts = ::testing::AddGlobalTestEnvironment(new GameFontTable);

}  // namespace

eng::FontTable small_font_table() {
  eng::FontTable t;
  t.dir = "/usr/share/fonts/truetype/";
  t.regular = "comfortaa/Comfortaa-Regular.ttf";
  t.bold = "comfortaa/Comfortaa-Bold.ttf";
  t.fallback_regular = "dejavu/DejaVuSans.ttf";
  t.fallback_bold = "dejavu/DejaVuSans-Bold.ttf";
  t.roles = {{"", 28, false},
             {"fnt_text", 28, false},
             {"fnt_small", 20, false},
             {"fnt_title", 56, true},
             {"fnt_feathers", 40, true}};
  return t;
}

// The old table is saved in the initialiser, before the body replaces it. Nested scopes therefore
// unwind correctly, innermost first.
ScopedFontTable::ScopedFontTable(eng::FontTable table) : before_(eng::fonts().table()) {
  eng::fonts().set_table(std::move(table));
}

ScopedFontTable::~ScopedFontTable() { eng::fonts().set_table(std::move(before_)); }

}  // namespace test
