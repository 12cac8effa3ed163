// The birds' album texts: the table layout, the lookups, and the forms every
// text keeps.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/catalogue/text_rules.h"
#include "game/catalogue/profile_texts.h"

using namespace game;
using test::allowed_chars;
using test::char_count;

// A bird's id is one more than its index in the text tables: id 1 reads entry 0 and id 136 reads
// entry 135. Ids 137 to 149 are the spares and give a placeholder, while 0, negative ids and
// anything from 150 up give an empty text.
TEST(ProfileTexts, TablesHoldTemplateBirdsAndSpares) {
  using Get = std::string (*)(int);
  const std::array<const char*, 136>* texts[3] = {&bird_desc_texts(), &bird_quote_texts(), &bird_letter_texts()};
  // Must keep the order of the tables above, since k pairs each lookup with its table.
  const Get gets[3] = {scp_bird_desc_get, scp_bird_quote_get, scp_bird_letter_get};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(gets[k](0), "");
    EXPECT_EQ(gets[k](1), (*texts[k])[0]);
    EXPECT_EQ(gets[k](136), (*texts[k])[135]);
    for (int id = 137; id <= 149; ++id) EXPECT_EQ(gets[k](id), ". . .");
    EXPECT_EQ(gets[k](-1), "");
    EXPECT_EQ(gets[k](150), "");
  }
}

TEST(ProfileTexts, FillOverwritesTheCallersTable) {
  ProfileTexts mine;
  // The prefill makes a skipped slot visible: a slot the fill did not write would still read
  // "stale", slot 0 included, which has to come out empty.
  mine.fill("stale");
  scp_bird_letter(mine);
  EXPECT_EQ(mine[0], "");
  EXPECT_EQ(mine[42], bird_letter_texts()[41]);
  EXPECT_EQ(mine[149], ". . .");
}

TEST(ProfileTexts, EveryTextIsDistinctAndUsesOnlyPlainCharacters) {
  const std::array<const char*, 136>* tables[3] = {&bird_desc_texts(), &bird_quote_texts(), &bird_letter_texts()};
  for (int k = 0; k < 3; ++k) {
    // A new set for each table, so a text must be unique within its own table; the same text in
    // two tables is not looked for.
    std::set<std::string> seen;
    for (const char* t : *tables[k]) {
      const std::string s = t;
      EXPECT_TRUE(seen.insert(s).second) << "repeated: " << s;
      // Only the letters, table 2, may hold line breaks and tabs.
      EXPECT_TRUE(allowed_chars(s, k == 2 ? "\n\t" : "")) << s;
      // These are all printable ASCII, so allowed_chars lets them through and they need a check of
      // their own.
      EXPECT_EQ(s.find_first_of("\"\\#{}%"), std::string::npos) << s;
    }
  }
}

TEST(ProfileTexts, DescriptionsAndQuotesKeepTheirLengths) {
  for (int id = 1; id <= 136; ++id) {
    const std::string d = scp_bird_desc_get(id), q = scp_bird_quote_get(id);
    // Lengths are in characters: a typographic apostrophe takes three bytes but counts as one.
    // Both bounds are inclusive, here and in the letter checks.
    EXPECT_TRUE(char_count(d) >= 99 && char_count(d) <= 154) << id << ": " << char_count(d);
    EXPECT_TRUE(char_count(q) >= 11 && char_count(q) <= 64) << id << ": " << char_count(q);
    EXPECT_EQ(d.find('\n'), std::string::npos) << id;
    EXPECT_EQ(q.find('\n'), std::string::npos) << id;
    EXPECT_NE(q.front(), '\'') << id;
  }
}

TEST(ProfileTexts, LettersAreAGreetingAndOneIndentedParagraph) {
  // Every letter takes one of three forms, and the counters sort all 136 of them: 88 + 45 + 3.
  int five_blanks = 0, tabbed = 0, whole = 0;
  for (int id = 1; id <= 136; ++id) {
    SCOPED_TRACE(id);
    const std::string l = scp_bird_letter_get(id);
    EXPECT_TRUE(char_count(l) >= 143 && char_count(l) <= 206) << char_count(l);
    const size_t br = l.find('\n');
    // A letter without a line break has no separate greeting, so it may hold no tab and may not
    // start with a blank, and the checks on the two parts are passed over.
    if (br == std::string::npos) {
      ++whole;
      EXPECT_EQ(l.find('\t'), std::string::npos);
      EXPECT_NE(l.front(), ' ');
      continue;
    }
    std::string greeting = l.substr(0, br), rest = l.substr(br + 1);
    EXPECT_EQ(rest.find('\n'), std::string::npos);
    // One blank before the line break is tolerated; dropping it lets the punctuation check see the
    // greeting's real last character.
    if (!greeting.empty() && greeting.back() == ' ') greeting.pop_back();
    EXPECT_TRUE(char_count(greeting) >= 4 && char_count(greeting) <= 53) << greeting;
    EXPECT_TRUE(std::ispunct(static_cast<unsigned char>(greeting.back()))) << greeting;
    const size_t body = rest.find_first_not_of(" \t");
    const std::string indent = rest.substr(0, body), paragraph = rest.substr(body);
    EXPECT_TRUE(char_count(paragraph) >= 119 && char_count(paragraph) <= 191) << char_count(paragraph);
    if (indent == "     ") {
      ++five_blanks;
    } else {
      // One or two tabs, at most one blank before them and at most three after.
      const size_t first_tab = indent.find('\t'), last_tab = indent.rfind('\t');
      // An assert, because the arithmetic below means nothing when there is no tab. For an indent
      // of blank, tab, blank, blank, both tab positions are 1 and 4 - 1 - 1 = 2 blanks follow.
      ASSERT_NE(first_tab, std::string::npos) << "[" << indent << "]";
      EXPECT_LE(first_tab, 1u);
      // The difference is 0 for a single tab and 1 for two side by side; a blank between two tabs
      // would make it 2 and fail.
      EXPECT_LE(last_tab - first_tab, 1u);
      EXPECT_LE(indent.size() - last_tab - 1, 3u);
      EXPECT_EQ(indent.find_first_not_of(" \t"), std::string::npos);
      ++tabbed;
    }
  }
  // Exact counts, so a letter that moves from one form to another changes two of them even when
  // its new form is valid.
  EXPECT_EQ(five_blanks, 88);
  EXPECT_EQ(tabbed, 45);
  EXPECT_EQ(whole, 3);
}
