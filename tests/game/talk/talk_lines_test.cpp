// The talk-line tables: sizes, the shape of every line, the birds whose
// tables follow their own pattern, and filling one row or all of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "game/talk/talk_lines.h"

using namespace game;

namespace {

// Checks the talk-line tables directly, through talk_line and talk_line_count, and again after
// scp_bird_dialogue or scp_eggtalk_get_array has filled an eng::Table from them. The split_lines
// and row helpers turn raw entries into vectors for the shape and pattern tests. Birds 0 to 136
// hold 1800 entries together; bird 137 has 12 more that the full table fill leaves out.
std::vector<std::string> split_lines(const std::string& e) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t nl = e.find('\n', start);
    out.push_back(e.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) return out;
    start = nl + 1;
  }
}

// Stops at talk_line_count, so the null that talk_line returns past the end never reaches the
// string constructor. A bird with no lines gives an empty vector.
std::vector<std::string> row(int bird) {
  std::vector<std::string> r;
  for (int k = 0; k < talk_line_count(bird); ++k) r.emplace_back(talk_line(bird, k));
  return r;
}

TEST(TalkLines, CountsByBird) {
  struct Case {
    int bird, n;
  };
  const Case cases[] = {{0, 12},  {1, 25},  {10, 25}, {11, 26}, {12, 25}, {14, 25},  {15, 22},  {16, 25},
                        {26, 25}, {27, 10}, {39, 16}, {41, 11}, {61, 21}, {75, 12},  {76, 17},  {79, 11},
                        {83, 12}, {84, 16}, {86, 11}, {95, 11}, {104, 11}, {120, 11}, {136, 10}, {137, 12},
                        {-1, 0},  {138, 0}};
  for (const Case& c : cases) EXPECT_EQ(talk_line_count(c.bird), c.n) << c.bird;
  int total = 0;
  for (int b = 0; b <= 136; ++b) total += talk_line_count(b);
  EXPECT_EQ(total, 1800);
  // Bird 136 has 10 lines, indexes 0 to 9, so index 10 is the first one past the end.
  EXPECT_EQ(talk_line(136, 10), nullptr);
  EXPECT_EQ(talk_line(3, -1), nullptr);
}

TEST(TalkLines, EveryEntryHasTheAllowedShape) {
  int forms[4] = {0, 0, 0, 0};
  size_t longest = 0;
  for (int b = 0; b < kTalkBirdScripts; ++b) {
    for (const std::string& e : row(b)) {
      longest = std::max(longest, e.size());
      const auto lines = split_lines(e);
      // This has to be an ASSERT: the line count indexes forms, which has slots 0 to 3 only.
      ASSERT_LE(lines.size(), 3u) << b << ": " << e;
      ++forms[lines.size()];
      for (const std::string& l : lines) {
        // split_lines keeps empty pieces, so a leading, doubled or trailing newline is caught
        // here: "a\n" splits into "a" and "".
        EXPECT_FALSE(l.empty()) << b << ": " << e;
        EXPECT_LE(l.size(), 24u) << b << ": " << l;
      }
      for (unsigned char ch : e) {
        EXPECT_TRUE((ch >= 0x20 && ch < 0x7F && ch != '#') || ch == '\n') << b << ": " << e;
      }
    }
  }
  // The length includes the newlines, so three lines of 24 could reach 74; the longest entry stays
  // under that.
  EXPECT_EQ(longest, 64u);
  // The three counts add up to 1812: the 1800 entries of birds 0 to 136 and the 12 of bird 137.
  EXPECT_EQ(forms[1], 35);
  EXPECT_EQ(forms[2], 36);
  EXPECT_EQ(forms[3], 1741);
}

TEST(TalkLines, BirdsWithTheirOwnPattern) {
  // A bird of few words: 19 single lines, one of two, two of three.
  int forms[4] = {0, 0, 0, 0};
  for (const std::string& e : row(15)) ++forms[split_lines(e).size()];
  EXPECT_EQ(forms[1], 19);
  EXPECT_EQ(forms[2], 1);
  EXPECT_EQ(forms[3], 2);

  for (const std::string& e : row(64)) {
    for (char ch : e) EXPECT_FALSE(std::islower(static_cast<unsigned char>(ch))) << e;
  }
  for (const std::string& e : row(137)) EXPECT_EQ(e, ". . .");

  // Numbered series read in index order.
  const auto numbered = row(61);
  // The number may stand anywhere in these entries, while those of bird 80 must begin with it:
  // rfind with position 0 matches only at the start.
  for (size_t k = 0; k < numbered.size(); ++k)
    EXPECT_NE(numbered[k].find(std::to_string(k + 1)), std::string::npos) << numbered[k];
  const auto story = row(80);
  for (size_t k = 0; k < story.size(); ++k) EXPECT_EQ(story[k].rfind(std::to_string(k + 1) + ". ", 0), 0u) << story[k];
  const char* ordinals[] = {"First", "Second", "Third", "Fourth", "Fifth", "Sixth", "Seventh", "Eighth", "Ninth", "Tenth"};
  const auto tips = row(121);
  // Only the first ten entries are numbered this way; later ones are not checked.
  for (size_t k = 0; k < 10; ++k) EXPECT_EQ(tips[k].rfind(ordinals[k], 0), 0u) << tips[k];

  // Repeated entries stay entries of their own.
  for (int b : {8, 11}) {
    // Sorting puts equal entries side by side, which is where adjacent_find looks for them.
    auto r = row(b);
    std::sort(r.begin(), r.end());
    EXPECT_EQ(std::adjacent_find(r.begin(), r.end()) != r.end(), true) << b;
  }
  const auto r41 = row(41);
  // Two entries of bird 41 differ only by a trailing blank, so trimming the texts would merge them
  // and fail here.
  bool blankTwin = false;
  for (const auto& a : r41)
    for (const auto& b : r41) blankTwin |= (b == a + " ");
  EXPECT_TRUE(blankTwin);
  auto shared = [](int b) { return row(b); };
  const auto a = shared(95), b = shared(104), c = shared(120);
  // At least one three-line entry must appear in all three rows, whatever its index in each.
  bool common = false;
  for (const auto& e : a)
    common |= std::count(b.begin(), b.end(), e) && std::count(c.begin(), c.end(), e) && split_lines(e).size() == 3;
  EXPECT_TRUE(common);
}

TEST(TalkLines, OneBirdOrAllBirdsIntoATable) {
  eng::Table t;
  scp_bird_dialogue(t, 11);
  // Filling row 11 makes the table 12 high, and rows 0 to 10 exist but stay empty.
  EXPECT_EQ(t.height(), 12);
  for (int r = 0; r < 11; ++r) EXPECT_EQ(t.length(r), 0) << r;
  EXPECT_EQ(t.length(11), 26);
  EXPECT_EQ(t.str(11, 25), talk_line(11, 25));

  eng::Table all;
  // The argument is a number of rows, not a last index: 137 fills birds 0 to 136.
  scp_eggtalk_get_array(all, 137);
  ASSERT_EQ(all.height(), 137);
  for (int r = 0; r < 137; ++r) EXPECT_EQ(all.length(r), talk_line_count(r)) << r;
  EXPECT_EQ(all.length(0), 12);
  EXPECT_EQ(all.length(61), 21);
  EXPECT_EQ(all.length(136), 10);
}

TEST(TalkLines, EveryBirdHasItsNumberOfLines) {
  eng::Table talky;
  scp_eggtalk_get_array(talky, 137);
  EXPECT_EQ(talky.height(), 137);
  int total = 0;
  for (int id = 0; id < 137; ++id) total += talky.length(id);
  EXPECT_EQ(total, 1800);
  const std::pair<int, int> rows[] = {{0, 12}, {1, 25}, {11, 26}, {15, 22}, {26, 25}, {27, 10},
                                      {39, 16}, {61, 21}, {76, 17}, {83, 12}, {120, 11}, {136, 10}};
  for (auto [id, n] : rows) EXPECT_EQ(talky.length(id), n) << id;
  EXPECT_EQ(talk_line_count(137), 12);
  EXPECT_EQ(talk_line_count(138), 0);
}

TEST(TalkLines, OneBirdFillsOnlyItsRow) {
  eng::Table talky;
  scp_bird_dialogue(talky, 61);
  EXPECT_EQ(talky.height(), 62);
  EXPECT_EQ(talky.length(61), 21);
  EXPECT_EQ(talky.length(60), 0);
}

}  // namespace
