// Ini files: lenient reading, fallbacks, and texts that read back as written.
#include "engine/ini.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/temp_dir.h"

using namespace eng;

// Values lose the spaces around them, one enclosing pair of quotes and a trailing CR. Only the
// first '=' splits a line, so "eq=a=b" gives key eq and value "a=b". A section named twice is one
// section: set3 comes from the second [sets], while set1 and set2 stay.
TEST(Ini, ParsesAndSkipsMalformedLines) {
  const std::string text =
      "orphan=before any section\n"
      "; a comment\r\n"
      "# another\n"
      "[sets]\r\n"
      "set1=1\r\n"
      "  set2 = \"0\"  \n"
      "garbage line without equals\n"
      "=no key\n"
      "[broken header\n"
      "lost=1\n"
      "[ news ]\n"
      "version=1.4.6\n"
      "empty=\n"
      "eq=a=b\n"
      "[sets]\n"
      "set3=2";  // no final newline
  Ini ini = Ini::parse(text);
  EXPECT_EQ(ini.read_string("sets", "set1", "?"), "1");
  EXPECT_EQ(ini.read_string("sets", "set2", "?"), "0");
  EXPECT_EQ(ini.read_real("sets", "set3", -1), 2);
  EXPECT_EQ(ini.read_string("news", "version", "?"), "1.4.6");
  EXPECT_TRUE(ini.has("news", "empty"));
  EXPECT_EQ(ini.read_string("news", "empty", "?"), "");
  EXPECT_EQ(ini.read_string("news", "eq", "?"), "a=b");
  EXPECT_FALSE(ini.has("", "orphan"));
  EXPECT_FALSE(ini.has("broken header", "lost"));
  EXPECT_FALSE(ini.has("sets", "garbage line without equals"));
  EXPECT_EQ(ini.read_string("nosection", "set1", "fallback"), "fallback");
  EXPECT_EQ(ini.read_string("sets", "nokey", "fallback"), "fallback");
}

// The whole text must be a plain decimal number, apart from spaces around it. C's strtod would
// take the 1.5 of "1.5x" and accept "0x10", "nan" and "inf", so each of these has a case that must
// give the fallback. None of the good cases equals -9, so a fallback can't pass for a parsed
// value.
TEST(Ini, ReadRealFallsBackOnAnythingButAFiniteNumber) {
  struct Case {
    const char* text;
    double want;
  };
  const std::vector<Case> cases = {
      {"1", 1},     {" 2.5 ", 2.5}, {"-3", -3},        {"+4", 4},        {"1e3", 1000},       {"0.4", 0.4},
      {"", -9},     {"abc", -9},    {"1.5x", -9},      {"nan", -9},      {"inf", -9},         {"1e999", -9},
      {"0x10", -9}, {"- 1", -9},    {"\"quoted\"", -9}, {"1,5", -9},
  };
  for (const auto& c : cases) {
    Ini ini;
    ini.write_string("s", "k", c.text);
    EXPECT_EQ(ini.read_real("s", "k", -9), c.want) << "'" << c.text << "'";
  }
  EXPECT_EQ(Ini{}.read_real("s", "missing", 7.5), 7.5);
}

TEST(Ini, TextsAndRealsRoundTrip) {
  // The bird name's literal is split before its "e" because a hex escape would take that letter as
  // one more digit.
  const std::vector<std::string> texts = {
      "", " padded ", "say \"hi\"", "back\\slash", "two\nlines", "cr\r", "[not a section]", "k=v", "; not a comment",
      "Gr\xc3\xbc\xc3\x9f" "e \xf0\x9f\x90\xa6", "\"", "trailing backslash\\",
  };
  const std::vector<double> reals = {0.0, -0.0, 0.1, 1.0 / 3.0, 1800, -1e300, 5e-324};
  Ini ini;
  for (size_t i = 0; i < texts.size(); ++i) ini.write_string("texts", "t" + std::to_string(i), texts[i]);
  for (size_t i = 0; i < reals.size(); ++i) ini.write_real("reals", "r" + std::to_string(i), reals[i]);
  Ini back = Ini::parse(ini.to_text());
  for (size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(back.read_string("texts", "t" + std::to_string(i), "?"), texts[i]) << i;
  for (size_t i = 0; i < reals.size(); ++i) {
    double d = back.read_real("reals", "r" + std::to_string(i), 42);
    // The bits are compared because -0.0 == 0.0 holds, so a lost sign would go unnoticed with ==.
    EXPECT_EQ(std::memcmp(&d, &reals[i], sizeof d), 0) << reals[i];
  }
  // Nothing but what was written comes back.
  EXPECT_FALSE(back.has("not a section", "anything"));
  EXPECT_FALSE(back.has("texts", "k"));
}

// Written out, these names would read back as something else: "a=b" would split at its '=', a line
// break would start a new line, and ']' would end the header early. The empty text shows that a
// refused key leaves no bare [sets] header behind.
TEST(Ini, NamesThatCannotBeWrittenAreIgnored) {
  Ini ini;
  ini.write_string("sets", "a=b", "1");
  ini.write_string("sets", "line\nbreak", "1");
  ini.write_string("sets", "", "1");
  ini.write_string("se]ts", "k", "1");
  EXPECT_EQ(ini.to_text(), "");
}

TEST(Ini, LoadAndSaveInTheSaveArea) {
  test_support::TempDir tmp;
  ASSERT_TRUE(files::set_root(tmp / "save"));
  // A missing file and a name that climbs out of the root both load as an empty Ini, with no error
  // to check.
  EXPECT_FALSE(Ini::load("setStatus.ini").has("sets", "set1"));
  EXPECT_FALSE(Ini::load("../setStatus.ini").has("sets", "set1"));

  Ini ini;
  ini.write_real("sets", "set1", 1);
  ini.write_string("sets", "set2", "0");
  ASSERT_TRUE(ini.save("setStatus.ini"));
  Ini back = Ini::load("setStatus.ini");
  EXPECT_EQ(back.read_real("sets", "set1", 0), 1);
  EXPECT_EQ(back.read_string("sets", "set2", "?"), "0");
  EXPECT_FALSE(ini.save("../outside.ini"));
}
