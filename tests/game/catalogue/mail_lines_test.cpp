// The birds' thank-you lines and the pick among them.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/fonts.h"
#include "game/catalogue/bird_columns.h"
#include "game/catalogue/mail_lines.h"
#include "game/catalogue/text_rules.h"
#include "support/harness.h"

using namespace game;

namespace {

// Checks the text of the thank-you lines and then the random pick among them. Each of the 136
// birds has three candidates of three rows each, and all 408 must differ from one another and from
// the fallback line.
TEST(MailLines, EveryBirdHasThreeLinesOfTheRightForm) {
  std::set<std::string> all;
  for (int b = 1; b <= BIRD_COUNT; ++b) {
    const auto lines = scp_birds_mail_candidates(b);
    ASSERT_EQ(lines.size(), 3u) << b;
    for (const std::string& line : lines) {
      SCOPED_TRACE(line);
      all.insert(line);
      EXPECT_GE(line.size(), 26u);
      EXPECT_LE(line.size(), 86u);
      EXPECT_EQ(line.find('#'), std::string::npos);
      EXPECT_TRUE(test::allowed_chars(line, "\n"));
      size_t start = 0;
      int rows = 0;
      // The comma makes the condition true every time, so the last row, which has no line break
      // after it, is still checked before the break below ends the loop.
      for (size_t end; (end = line.find('\n', start)), true; start = end + 1) {
        const std::string row = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        ++rows;
        EXPECT_GE(row.size(), 3u);
        EXPECT_LE(row.size(), 33u);
        // Width can be measured only when fonts are loaded; without them the character limits
        // above still apply.
        if (eng::fonts().available()) {
          EXPECT_LE(eng::fonts().measure("fnt_mail_text", row).w, 260) << row;
        }
        if (end == std::string::npos) break;
      }
      EXPECT_EQ(rows, 3);
    }
  }
  EXPECT_EQ(all.size(), 408u);
  const std::string fallback = bird_mail_fallback_line();
  EXPECT_EQ(fallback.size(), 26u);
  EXPECT_EQ(fallback.find('\n'), std::string::npos);
  EXPECT_EQ(all.count(fallback), 0u);
}

TEST(MailLines, PickIsFairAndNeverEmpty) {
  test::Harness h;
  const struct {
    int bird;
    size_t candidates;
    bool fallback;
  } cases[] = {{0, 1, true}, {137, 3, true}, {-1, 3, true}, {1, 3, false}, {136, 3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bird);
    MailLinePick pick;
    // A leftover entry, to show that each pick replaces the list instead of adding to it.
    pick.ran_bird_message = {"stale"};
    scp_birds_mail_messages(c.bird, pick);
    EXPECT_EQ(pick.ran_bird_message.size(), c.candidates);
    EXPECT_FALSE(pick.ranMessage.empty());
    if (c.fallback) {
      EXPECT_EQ(pick.ranMessage, bird_mail_fallback_line());
    }
  }
  std::map<std::string, int> seen;
  MailLinePick pick;
  for (int i = 0; i < 3000; ++i) {
    scp_birds_mail_messages(42, pick);
    ++seen[pick.ranMessage];
  }
  ASSERT_EQ(seen.size(), 3u);
  // A fair pick gives about 1000 each with a standard deviation near 26, so a margin of 120 rarely
  // fails by chance.
  for (auto& [line, n] : seen) EXPECT_NEAR(n, 1000, 120) << line;
}

}  // namespace
