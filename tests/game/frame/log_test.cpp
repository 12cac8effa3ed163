// The debug log's dump layouts and the shared numeric helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"
#include "game/frame/log.h"
#include "game/frame/util.h"

using namespace game;

namespace {

// Collects the log lines written while it lives.
class LogCapture {
 public:
  LogCapture() {
    eng::set_log_quiet(true);
    // The watcher captures this object's address, so a capture must stay where it was built. The
    // destructor removes the watcher before `lines` is destroyed.
    eng::set_log_watcher([this](const std::string& l) { lines.push_back(l); });
  }
  ~LogCapture() {
    // Clears the watcher and does not restore an earlier one, so captures are used one at a time.
    eng::set_log_watcher(nullptr);
    eng::set_log_quiet(false);
  }
  std::vector<std::string> lines;
};

// The line printed above and below each dump's title.
const std::string kRule(33, '=');

}  // namespace

// Fractions are cut off, not rounded, so 12.9 gives "12". A numeric string is grouped like a
// number, and text without a number counts as 0.
TEST(StringThousands, GroupsDigitsInThrees) {
  struct Case {
    eng::Value in;
    const char* want;
  } cases[] = {
      {0, "0"},           {999, "999"},         {1000, "1,000"},     {10000, "10,000"},
      {100000, "100,000"}, {999999, "999,999"}, {1234567, "1,234,567"}, {12.9, "12"},
      {"1500", "1,500"},   {"abc", "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(string_thousands(c.in), c.want) << c.in.to_string();
}

TEST(RangeHelpers, RemapAndInverseInterpolationAreNotClamped) {
  EXPECT_DOUBLE_EQ(scp_change_range(0.4, 0, 1, 20, 280), 124);
  EXPECT_DOUBLE_EQ(scp_change_range(1.5, 0, 1, 0, 100), 150);
  EXPECT_DOUBLE_EQ(inverse_lerp(0.5, 1, 0.75), 0.5);
  // The range may run downwards: (0.25 - 0.5) / (0 - 0.5) is 0.5. Below, 15 in a range of 0 to 10
  // gives 1.5, not 1.
  EXPECT_DOUBLE_EQ(inverse_lerp(0.5, 0, 0.25), 0.5);
  EXPECT_DOUBLE_EQ(inverse_lerp(0, 10, 15), 1.5);
}

TEST(Log, ValuesAndInstanceTags) {
  LogCapture log;
  scp_log(42);
  scp_log(2.5);
  scp_log("plain");
  eng::World w;
  eng::RoomDef r;
  r.name = "rm";
  w.add_room(r);
  w.start_room("rm");
  // The tag is built from this type name and the instance's id. The id is read from the instance
  // because the test does not fix its value.
  struct obj_game2_manager : eng::Instance {
    OBJECT_TYPE(obj_game2_manager, eng::Instance)
  };
  auto& m = w.create<obj_game2_manager>(0, 0, 0);
  dlog(m, "RESET");
  std::vector<std::string> want = {"42", "2.5", "plain", "obj_game2_manager:" + std::to_string(m.id()) + ": RESET"};
  EXPECT_EQ(log.lines, want);
}

TEST(Log, Array2dDumpsRaggedRowsCellByCell) {
  LogCapture log;
  eng::Table t;
  for (int j = 0; j < 3; ++j) t.set(0, j, j);
  for (int j = 0; j < 5; ++j) t.set(1, j, 10 + j);
  // Replaces the 14 just stored, so one row mixes numbers and text. Row 0 has three cells and row
  // 1 has five; each row must be dumped to its own length.
  t.set(1, 4, "x");
  scp_log_array2d(t, "Gifts");
  std::vector<std::string> want = {kRule,      "Gifts",     kRule,      "[0, 0]: 0",  "[0, 1]: 1",
                                   "[0, 2]: 2", "--------",  "[1, 0]: 10", "[1, 1]: 11", "[1, 2]: 12",
                                   "[1, 3]: 13", "[1, 4]: x", "--------",  "-------- End of 2D Array -------"};
  EXPECT_EQ(log.lines, want);
}

TEST(Log, MapDumpsEntriesAndHidesSecrets) {
  LogCapture log;
  // An empty map still prints its title block and closing line.
  eng::Map empty;
  scp_log_map(empty, "Nothing");
  std::vector<std::string> want_empty = {kRule, "Nothing", kRule, std::string(66, '-')};
  EXPECT_EQ(log.lines, want_empty);

  log.lines.clear();
  eng::Map m;
  m.put("email", "a@b.example");
  // The three secret keys differ in spelling and letter case, and none of their values may appear
  // in any line.
  m.put("password", "hunter2");
  m.put("user-token", "T0K3N");
  m.put("sessionId", "S1");
  m.put("count", 3);
  scp_log_map(m, "Answer");
  // Three title lines, five entries and one closing line. A hidden entry keeps its line and loses
  // only its value.
  ASSERT_EQ(log.lines.size(), 3u + 5u + 1u);
  for (const auto& l : log.lines) {
    EXPECT_EQ(l.find("hunter2"), std::string::npos);
    EXPECT_EQ(l.find("T0K3N"), std::string::npos);
    EXPECT_EQ(l.find("S1"), std::string::npos);
  }
  // Entries are searched for, so the test does not depend on the order in which the map lists
  // them.
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "count : 3"), log.lines.end());
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "email : a@b.example"), log.lines.end());
  EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "password : <hidden>"), log.lines.end());
}

TEST(Log, MapsFromListNumbersEachMap) {
  LogCapture log;
  scp_log_maps_from_list({});
  std::vector<std::string> want_empty = {kRule, "Displaying Maps In List:", kRule,
                                         "--------------------- Map List End -----------------------"};
  EXPECT_EQ(log.lines, want_empty);

  log.lines.clear();
  // The second map stays empty to show that it still gets its number, counted from 1, and its own
  // closing line. The end line comes once, after the last map.
  eng::Map a, b;
  a.put("k", 1);
  scp_log_maps_from_list({a, b});
  std::vector<std::string> want = {kRule, "Displaying Maps In List:", kRule,
                                   kRule, "Map 1", kRule, "k : 1", std::string(66, '-'),
                                   kRule, "Map 2", kRule, std::string(66, '-'),
                                   "--------------------- Map List End -----------------------"};
  EXPECT_EQ(log.lines, want);
}
