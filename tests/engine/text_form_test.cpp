// Text forms of maps, grids and tables: awkward values read back bit for bit,
// and texts that are not a text form read as none.
#include "engine/text_form.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

using namespace eng;

namespace {

// Turns maps, tables and grids into text and back, and checks that what returns is the same down
// to the bits of each number. The awkward values are shared by the round-trip test and the test of
// reformatted texts, and both compare through same_value, which relies on the bit helper here. The
// other half feeds the readers damaged, cut, mismatched or deeply nested text and expects an empty
// result, never a partial one. Tests check that a result is there before they look inside it.
uint64_t bits_of(double d) {
  uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

// The reverse of bits_of, needed to build a NaN with chosen payload bits. Copying the bytes is the
// well-defined way to reinterpret them; a pointer cast would break the aliasing rules.
double from_bits(uint64_t b) {
  double d;
  std::memcpy(&d, &b, sizeof d);
  return d;
}

// Same kind and, for reals, the very same bits (so -0 differs from 0 and NaN equals itself).
::testing::AssertionResult same_value(const Value& a, const Value& b) {
  // The kind is compared first, so the number 0 and the text "0" differ, and the accessor used
  // below fits both values.
  if (a.is_real() != b.is_real()) return ::testing::AssertionFailure() << "kind differs";
  if (a.is_real()) {
    if (bits_of(a.real()) == bits_of(b.real())) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.real() << " vs " << b.real();
  }
  if (a.text() == b.text()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "text '" << a.text() << "' vs '" << b.text() << "'";
}

// The label is also the map key and the name in failure traces, so every label has to be
// different.
struct Awkward {
  const char* label;
  Value value;
};

// The numbers include ones that too few decimal digits would change and ones JSON can't write at
// all, such as infinity and NaN. The texts include bytes that are not UTF-8 and texts that look
// like a number, a JSON word or the form's own real_bits tag. The NUL case passes its length of 3,
// as a plain C string would end after the "a". The UTF-8 literal is split before the "e" because a
// hex escape would otherwise take it in as another digit.
std::vector<Awkward> awkward_values() {
  const double inf = std::numeric_limits<double>::infinity();
  return {
      {"zero", 0.0},
      {"negative zero", -0.0},
      {"one", 1.0},
      {"tenth", 0.1},
      {"third", 1.0 / 3.0},
      {"pi", M_PI},
      {"2^53+2", 9007199254740994.0},
      {"1e20", 1e20},
      {"largest", DBL_MAX},
      {"most negative", -DBL_MAX},
      {"smallest normal", DBL_MIN},
      {"smallest denormal", std::numeric_limits<double>::denorm_min()},
      {"a denormal", -4.9406564584124654e-320},
      {"tiny", 1.2345678901234567e-300},
      {"friendship points", 1800.0},
      {"infinity", inf},
      {"minus infinity", -inf},
      {"nan", std::numeric_limits<double>::quiet_NaN()},
      {"nan with payload", from_bits(0xfff8000000abcdefULL)},
      {"empty text", ""},
      {"text of a number", "1.5"},
      {"text zero", "0"},
      {"quotes and backslashes", "say \"hi\" \\ back\\slash"},
      {"newlines and tabs", "line1\nline2\r\n\tend"},
      {"nul inside", std::string("a\0b", 3)},
      {"utf-8", "Gr\xc3\xbc\xc3\x9f" "e \xf0\x9f\x90\xa6 \xe2\x80\x94 \xe6\x97\xa5\xe6\x9c\xac"},
      {"invalid utf-8", "\xff\xfe\x80 end"},
      {"lone surrogate", "\xed\xa0\x80"},
      {"overlong slash", "\xc0\xaf"},
      {"cut multibyte", "abc\xe2\x82"},
      {"looks like a tag", "{\"real_bits\":\"7ff0000000000000\"}"},
      {"json words", "null"},
  };
}

}  // namespace

TEST(TextForm, AwkwardValuesRoundTripInMapTableAndGrid) {
  const auto cases = awkward_values();
  Map m;
  Table t;
  // Only row 1 of the grid is filled. Row 0 is left alone, so the loop below can check that
  // untouched cells come back as the real 0.
  Grid g(static_cast<int>(cases.size()), 2);
  for (size_t i = 0; i < cases.size(); ++i) {
    m.put(cases[i].label, cases[i].value);
    // The first argument is the row: case 7 goes to row 2, column 7. Spreading the cases over five
    // rows leaves gaps between the set cells, and those have to be written out for the columns to
    // stay right.
    t.set(static_cast<int>(i % 5), static_cast<int>(i), cases[i].value);
    g.set(static_cast<int>(i), 1, cases[i].value);
  }
  m.put_table("a table", t);

  auto m2 = map_from_text(map_to_text(m));
  auto t2 = table_from_text(table_to_text(t));
  auto g2 = grid_from_text(grid_to_text(g));
  ASSERT_TRUE(m2 && t2 && g2);
  ASSERT_EQ(m2->size(), m.size());
  ASSERT_EQ(t2->height(), t.height());
  ASSERT_EQ(g2->width(), g.width());
  ASSERT_EQ(g2->height(), g.height());
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].label);
    auto v = m2->value(cases[i].label);
    ASSERT_TRUE(v);
    EXPECT_TRUE(same_value(*v, cases[i].value));
    EXPECT_TRUE(same_value(t2->get(static_cast<int>(i % 5), static_cast<int>(i)), cases[i].value));
    EXPECT_TRUE(same_value(g2->get(static_cast<int>(i), 1), cases[i].value));
    EXPECT_TRUE(same_value(g2->get(static_cast<int>(i), 0), Value(0.0)));
  }
  ASSERT_NE(m2->table("a table"), nullptr);
  EXPECT_EQ(m2->table("a table")->rows().size(), t.rows().size());
}

TEST(TextForm, TableShapeSurvives) {
  // Ragged rows, empty rows (also at the end) and the empty table.
  Table t;
  // Setting column 3 makes the row four cells long, although only the last was given a value.
  t.set(0, 3, "x");
  t.set(2, 0, 1.5);
  // Row 1 exists only because row 2 was set, and rows 3 and 4 come from this resize. A writer that
  // dropped empty rows at the end would return a height of 3.
  t.rows().resize(5);  // rows 1, 3 and 4 empty
  auto t2 = table_from_text(table_to_text(t));
  ASSERT_TRUE(t2);
  EXPECT_EQ(*t2, t);
  EXPECT_EQ(t2->height(), 5);
  EXPECT_EQ(t2->length(0), 4);
  EXPECT_EQ(t2->length(1), 0);
  EXPECT_EQ(t2->length(4), 0);

  // An empty table is a valid result of height 0, which callers must be able to tell from text
  // that can't be read.
  auto empty = table_from_text(table_to_text(Table{}));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->height(), 0);
}

TEST(TextForm, GridSizesSurvive) {
  // With no cells to count, a 3 by 0 grid and a 0 by 4 grid keep their sizes only because width
  // and height are written separately.
  for (auto [w, h] : std::vector<std::pair<int, int>>{{0, 0}, {3, 0}, {0, 4}, {1, 1}, {10, 10}, {7, 100}}) {
    Grid g(w, h);
    // Sizes with a zero have no last cell to set. For 7 by 100 it is (6, 99), which shows swapped
    // axes.
    if (w && h) g.set(w - 1, h - 1, "last");
    auto g2 = grid_from_text(grid_to_text(g));
    ASSERT_TRUE(g2) << w << "x" << h;
    EXPECT_EQ(*g2, g) << w << "x" << h;
  }
}

TEST(TextForm, MapKeysOfAnyBytes) {
  Map m;
  m.put("", 1.0);
  // This key and the next have the names of the form's own members, and must still read as plain
  // entries.
  m.put("map", "a key named like the wrapper");
  m.put("hex_keys", 2.0);
  m.put("global.rightSpot1ID.toyID", 3.0);
  m.put("\xff\x01 odd key", "odd");
  // The length of 7 counts the zero byte in the middle; without it the key would be just "nul".
  m.put(std::string("nul\0key", 7), 4.0);
  m.put_table("empty table", Table{});
  auto m2 = map_from_text(map_to_text(m));
  ASSERT_TRUE(m2);
  EXPECT_EQ(*m2, m);
  ASSERT_NE(m2->table("empty table"), nullptr);
  EXPECT_EQ(m2->table("empty table")->height(), 0);

  auto empty = map_from_text(map_to_text(Map{}));
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->size(), 0u);
}

TEST(TextForm, TextThatIsNoTextFormReadsAsNone) {
  // Among these are wrong wrappers, cell types with no meaning here (null, true), tags with bad
  // digits, too few or an odd number of them, unknown members, and text after or missing from the
  // end. One wrong part spoils the whole form; nothing is skipped to save the rest.
  const std::vector<std::string> bad = {
      "",
      "   ",
      "not json",
      "{}",
      "[]",
      "null",
      "5",
      "\"text\"",
      "{\"map\": 5}",
      "{\"map\": {\"a\": null}}",
      "{\"map\": {\"a\": true}}",
      "{\"map\": {\"a\": {\"other\": 1}}}",
      "{\"map\": {\"a\": {\"real_bits\": \"zz\"}}}",
      "{\"map\": {\"a\": {\"real_bits\": \"7ff0\"}}}",
      "{\"map\": {\"a\": {\"text_hex\": \"abc\"}}}",
      "{\"map\": {\"a\": [[1], 2]}}",
      "{\"map\": {\"a\": [[[1]]]}}",
      "{\"map\": {}, \"extra\": 1}",
      "{\"map\": {}, \"hex_keys\": {\"zz\": 1}}",
      "{\"map\": {}} trailing",
      "{\"map\": {\"a\": 1}",
      "{\"table\": {\"a\": 1}}",
  };
  for (const auto& s : bad) {
    EXPECT_FALSE(map_from_text(s)) << s;
    EXPECT_FALSE(table_from_text(s)) << s;
    EXPECT_FALSE(grid_from_text(s)) << s;
  }
  // The sizes must be whole, not negative, within an int (99999999999 is not) and in agreement
  // with the cells, which are listed row by row: width 1 and height 2 need two rows, not [[1]].
  const std::vector<std::string> bad_grids = {
      "{\"grid\": {\"width\": 2, \"height\": 1, \"cells\": [[1]]}}",
      "{\"grid\": {\"width\": 1, \"height\": 2, \"cells\": [[1]]}}",
      "{\"grid\": {\"width\": -1, \"height\": 0, \"cells\": []}}",
      "{\"grid\": {\"width\": 1.5, \"height\": 1, \"cells\": [[1]]}}",
      "{\"grid\": {\"width\": 99999999999, \"height\": 0, \"cells\": []}}",
      "{\"grid\": {\"width\": 1, \"height\": 1, \"cells\": [[null]]}}",
      "{\"grid\": {\"width\": 1, \"height\": 1}}",
  };
  for (const auto& s : bad_grids) EXPECT_FALSE(grid_from_text(s)) << s;
  // A form of one kind is not a form of another.
  EXPECT_FALSE(table_from_text(map_to_text(Map{})));
  EXPECT_FALSE(map_from_text(table_to_text(Table{})));
  EXPECT_FALSE(map_from_text(grid_to_text(Grid(2, 2))));
}

TEST(TextForm, EveryCutOfAFormReadsAsNone) {
  Map m;
  m.put("global.feathers", 200.0);
  m.put("name", "Pip \"the\" wren");
  Table t;
  t.set(1, 2, -0.0);
  t.set(0, 0, "\xff");
  m.put_table("BirdMap", t);
  // The written form must end with its closing brace. White space around a form is accepted, so
  // with a newline at the end the longest cut would be a complete form and read well.
  const std::string text = map_to_text(m);
  for (size_t n = 0; n < text.size(); ++n) EXPECT_FALSE(map_from_text(text.substr(0, n))) << n;
}

TEST(TextForm, DeepNestingIsRefusedWithoutCrashing) {
  // A reader that calls itself for each bracket could run out of stack at 200000 levels. The
  // brackets here are balanced, so depth is what matters; the second text never closes them.
  const std::string deep = "{\"table\": " + std::string(200000, '[') + std::string(200000, ']') + "}";
  EXPECT_FALSE(table_from_text(deep));
  EXPECT_FALSE(map_from_text("{\"map\": {\"a\": " + std::string(200000, '[') + "}}"));
}

TEST(TextForm, WholeNumbersWrittenByHandReadAsReals) {
  // The last number is 2^64 - 1, the largest unsigned 64-bit integer. A double can't hold it
  // exactly, so only its kind is checked below.
  auto m = map_from_text("{\"map\": {\"a\": 5, \"b\": -7, \"c\": 18446744073709551615}}");
  ASSERT_TRUE(m);
  EXPECT_TRUE(same_value(*m->value("a"), Value(5.0)));
  EXPECT_TRUE(same_value(*m->value("b"), Value(-7.0)));
  EXPECT_TRUE(m->value("c")->is_real());
}

TEST(TextForm, SpacedAndReorderedFormsReadLikeTheCompactOnes) {
  // Texts written by hand or by another JSON writer: white space, \u escapes,
  // members in another order, whole numbers. They read exactly like the
  // compact text this engine writes.
  Map m;
  for (const auto& c : awkward_values()) m.put(c.label, c.value);
  // This key is not valid UTF-8, so the form gets a hex_keys member. The reordering below needs
  // it: doc is const, and nlohmann's [] must not be used there for a missing member.
  m.put("\xff odd key", "odd");
  Table t;
  // The row's current length is the next free column, so each value is added at the end of row 1
  // while row 0 stays empty.
  for (const auto& c : awkward_values()) t.set(1, t.length(1), c.value);
  m.put_table("a table", t);
  const std::string compact = map_to_text(m);
  // parse throws on anything that is not valid JSON, so this step also checks the engine's own
  // output.
  const nlohmann::json doc = nlohmann::json::parse(compact);
  nlohmann::json reordered = nlohmann::json::object();
  reordered["hex_keys"] = doc["hex_keys"];
  reordered["map"] = doc["map"];
  const std::string variants[] = {
      doc.dump(2),                                  // indented, control characters as \u escapes
      doc.dump(-1, ' ', /*ensure_ascii=*/true),     // every non-ASCII character escaped
      reordered.dump(),                             // nlohmann sorts keys: "hex_keys" first
      " " + compact + "\n",                         // white space around the form
  };
  for (const std::string& text : variants) {
    SCOPED_TRACE(text.substr(0, 60));
    auto back = map_from_text(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), m.size());
    for (const auto& c : awkward_values()) EXPECT_TRUE(same_value(*back->value(c.label), c.value)) << c.label;
    ASSERT_NE(back->table("a table"), nullptr);
    for (int i = 0; i < t.length(1); ++i) EXPECT_TRUE(same_value(back->table("a table")->get(1, i), t.get(1, i)));
  }

  auto spaced_table = table_from_text("{ \"table\" : [ [ 1 , -0.0 , \"a\\u0041\" ] , [ ] ] }");
  ASSERT_TRUE(spaced_table);
  EXPECT_TRUE(same_value(spaced_table->get(0, 0), Value(1.0)));
  EXPECT_TRUE(same_value(spaced_table->get(0, 1), Value(-0.0)));
  EXPECT_TRUE(same_value(spaced_table->get(0, 2), Value("aA")));
  EXPECT_EQ(spaced_table->height(), 2);
  // Numbers past the range of a double are no cells.
  EXPECT_FALSE(table_from_text("{\"table\":[[1e400]]}"));
  // A double ends near 1.8e308. Such numbers are refused instead of becoming infinity, which has a
  // tagged form of its own.
  EXPECT_FALSE(map_from_text("{\"map\":{\"a\":-1.0e999}}"));
}
