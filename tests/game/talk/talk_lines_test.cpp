// The talk-line counts that size the read flags.
#include <gtest/gtest.h>

#include "game/talk/talk_lines.h"

using namespace game;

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
