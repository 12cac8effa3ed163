// Badge conditions, the check that earns them, the achievements it sends and
// the reward toys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/files.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/award.h"
#include "game/globals.h"
#include "game/rewards/badges.h"
#include "game/rewards/badges_table.h"
#include "platform/achievements.h"
#include "support/harness.h"

using namespace game;

namespace {

// Gives each test a bird table with no bird met, a fresh badge table and eleven empty garden
// spots. The members are public because the lambdas in the condition table change the fixture from
// outside the class.
class Badges : public ::testing::Test {
 public:
  void SetUp() override {
    global.bird = eng::Table(BIRD_ROWS, 51);
    // Row 0 alone is marked rare and gets no type; the real birds start at row 1.
    global.bird.set(0, BIRD_RARITY, 1);
    for (int b = 1; b < BIRD_ROWS; ++b) global.bird.set(b, BIRD_TYPE, "Cool");
    scp_badges_db();
    // The row count is kept apart from the table, so it is copied only after scp_badges_db has
    // filled the table.
    global.itemBadgesHeight = global.itemBadges.height();
    spots.assign(11, BadgeSpot{});
  }
  // State 2 is what the badge conditions count as met; state 1, a visit only, is not enough.
  void meet(int first, int last) {
    for (int b = first; b <= last; ++b) global.bird.set(b, BIRD_MET, 2);
  }
  void points(int first, int last, double p) {
    for (int b = first; b <= last; ++b) global.bird.set(b, BIRD_FRIEND_POINTS, p);
  }
  // Shows birds first..first+n-1 on the first n spots, each of the given type.
  void show(int n, const std::string& type, int first = 1) {
    // n may not exceed the eleven spots. Each spot gets toy 1 and hat 0, and spots from n on keep
    // what they held. The type is written to the bird's table row, not to the spot.
    for (int i = 0; i < n; ++i) {
      spots[i] = {1, first + i, 1, 0};
      global.bird.set(first + i, BIRD_TYPE, type);
    }
  }
  std::vector<int> holding() {
    std::vector<int> out;
    // Runs one past each end of the list, 0 and 25, so a number outside it that wrongly held would
    // show up as an extra entry. The result is in ascending order, as the expected lists must be.
    for (int b = 0; b <= 25; ++b)
      if (badge_condition(b, spots)) out.push_back(b);
    return out;
  }
  test::Harness h;
  std::vector<BadgeSpot> spots;
};

}  // namespace

TEST_F(Badges, ConditionTable) {
  struct Case {
    const char* what;
    std::function<void(Badges&)> set;
    std::vector<int> holds;
  };
  // Most cases sit on either side of a threshold, and lower badges of the same kind stay in the
  // list. Birds 49 to 136 are 88 birds, enough for badges 1, 2 and 3, but badge 4 needs exactly
  // birds 1 to 64. Birds 2 to 65 are also 64 met, yet bird 1 is missing, so only 1 and 2 hold.
  const std::vector<Case> cases = {
      {"nothing", [](Badges&) {}, {}},
      {"24 met", [](Badges& t) { t.meet(1, 24); }, {}},
      {"25 met", [](Badges& t) { t.meet(1, 25); }, {1}},
      {"49 met, a visit only does not count", [](Badges& t) {
         t.meet(1, 49);
         global.bird.set(50, BIRD_MET, 1);
       }, {1}},
      {"50 met", [](Badges& t) { t.meet(1, 50); }, {1, 2}},
      {"88 met among any rows", [](Badges& t) { t.meet(49, 136); }, {1, 2, 3}},
      {"64 met with one above 64", [](Badges& t) { t.meet(2, 65); }, {1, 2}},
      {"birds 1 to 64 met", [](Badges& t) { t.meet(1, 64); }, {1, 2, 4}},
      {"25 birds at 1799", [](Badges& t) { t.points(1, 25, 1799); }, {}},
      {"25 birds at 1800", [](Badges& t) { t.points(1, 25, 1800); }, {5}},
      {"50 at 1800", [](Badges& t) { t.points(1, 50, 1800); }, {5, 6}},
      {"88 at 1800", [](Badges& t) { t.points(1, 88, 1800); }, {5, 6, 7}},
      {"10 shown", [](Badges& t) { t.show(10, "Cool"); }, {13}},
      {"11 shown, 11 Cool", [](Badges& t) { t.show(11, "Cool"); }, {9, 13}},
      {"6 Natural shown", [](Badges& t) { t.show(6, "Natural"); }, {10}},
      {"5 Natural shown", [](Badges& t) { t.show(5, "Natural"); }, {}},
      {"6 Natural, one not shown", [](Badges& t) {
         t.show(6, "Natural");
         t.spots[5].birdOn = 0;
       }, {}},
      {"natural in lower case", [](Badges& t) { t.show(6, "natural"); }, {}},
      {"5 Friendly", [](Badges& t) { t.show(5, "Friendly"); }, {11}},
      {"6 Foodie", [](Badges& t) { t.show(6, "Foodie"); }, {12}},
      {"6 Nerdy", [](Badges& t) { t.show(6, "Nerdy"); }, {14}},
      {"5 Bard", [](Badges& t) { t.show(5, "Bard"); }, {15}},
      {"3 Fancy", [](Badges& t) { t.show(3, "Fancy"); }, {16}},
      {"2 Fancy", [](Badges& t) { t.show(2, "Fancy"); }, {}},
      {"5 Romantic", [](Badges& t) { t.show(5, "Romantic"); }, {17}},
      {"4 Festive", [](Badges& t) { t.show(4, "Festive"); }, {18}},
      {"11 in a favourite hat", [](Badges& t) {
         t.show(11, "Bard");
         for (int i = 0; i < 11; ++i) {
           // Hats 50 to 60 go to the three favourite columns in turn: bird 1 has hat 50 in the
           // first, bird 2 hat 51 in the second, bird 4 hat 53 in the first again. A check that
           // read only one column would miss badge 19.
           global.bird.set(i + 1, BIRD_FAV_HATS[i % 3], 50 + i);
           t.spots[i].hatID = 50 + i;
         }
       }, {9, 15, 19}},
      {"11 in hat 20", [](Badges& t) {
         t.show(11, "Bard");
         for (auto& s : t.spots) s.hatID = 20;
       }, {9, 15, 24}},
      {"10 in hat 20", [](Badges& t) {
         t.show(11, "Bard");
         for (int i = 0; i < 10; ++i) t.spots[i].hatID = 20;
       }, {9, 15}},
      {"bird 13, toy 36, hat 7 on a spot not shown", [](Badges& t) { t.spots[4] = {0, 13, 36, 7}; }, {20}},
      {"bird 13, toy 36, hat 8", [](Badges& t) { t.spots[4] = {1, 13, 36, 8}; }, {}},
      {"bird 53, toy 37, hat 3", [](Badges& t) { t.spots[0] = {1, 53, 37, 3}; }, {21}},
      {"bird 28, toy 148, hat 35", [](Badges& t) { t.spots[0] = {1, 28, 148, 35}; }, {22}},
      {"bird 28, toy 149, hat 35", [](Badges& t) { t.spots[0] = {1, 28, 149, 35}; }, {22}},
      {"bird 7, toy 45, hat 23", [](Badges& t) { t.spots[0] = {1, 7, 45, 23}; }, {23}},
      {"bird 7, toy 45, hat 112", [](Badges& t) { t.spots[0] = {1, 7, 45, 112}; }, {23}},
      {"bird 7, toy 83, hat 23", [](Badges& t) { t.spots[0] = {1, 7, 83, 23}; }, {23}},
      {"bird 7, toy 83, hat 112", [](Badges& t) { t.spots[0] = {1, 7, 83, 112}; }, {23}},
      {"bird 7, toy 84, hat 112", [](Badges& t) { t.spots[0] = {1, 7, 84, 112}; }, {}},
  };
  for (const Case& c : cases) {
    // gtest runs SetUp once per test, not per case, so it is called again here; otherwise birds
    // met or spots filled by one case would carry over into the next.
    SetUp();
    c.set(*this);
    EXPECT_EQ(holding(), c.holds) << c.what;
  }
}

TEST_F(Badges, TheCheckEarnsOnceSendsAchievementsAndAlwaysSaves) {
  global.desktopMode = 0;
  scp_check_for_badges(spots);  // nothing holds: still saved
  EXPECT_TRUE(eng::files::exists("badges.dat"));
  EXPECT_EQ(scp_check_for_rewards(), 0);

  // Eleven birds shown earn badge 9, and the same eleven being Fancy earn badge 16, since that one
  // needs three.
  show(11, "Fancy");
  scp_check_for_badges(spots);
  EXPECT_EQ(global.itemBadges.num(9, BADGE_STATE), 1);
  EXPECT_EQ(global.itemBadges.num(16, BADGE_STATE), 1);
  EXPECT_EQ(platform::achievements_recorded(), (std::vector<std::string>{"EXPAND_HORIZONS", "THE_BALL"}));
  // Both badges are in state 1 and the lower number is returned. Once 9 moves to state 2 below, 16
  // is next.
  EXPECT_EQ(scp_check_for_rewards(), 9);

  // Earned badges are never tested again: they keep their state when the garden empties.
  global.itemBadges.set(9, BADGE_STATE, 2);
  spots.assign(11, BadgeSpot{});
  scp_check_for_badges(spots);
  EXPECT_EQ(global.itemBadges.num(9, BADGE_STATE), 2);
  EXPECT_EQ(global.itemBadges.num(16, BADGE_STATE), 1);
  EXPECT_EQ(scp_check_for_rewards(), 16);

  // Badge 8 only comes from a cloud backup; the check neither earns nor resets it.
  EXPECT_FALSE(badge_condition(8, spots));
  global.itemBadges.set(8, BADGE_STATE, 1);
  scp_check_for_badges(spots);
  EXPECT_EQ(global.itemBadges.num(8, BADGE_STATE), 1);
  // Badge 16 is still in state 1 too, so 8 comes back because it is the lower number.
  EXPECT_EQ(scp_check_for_rewards(), 8);
}

TEST_F(Badges, OnDesktopEveryCheckSendsEveryEarnedBadgeAgain) {
  global.desktopMode = 1;
  // Neither badge's condition holds with empty spots and no birds met, so what is sent comes from
  // the stored states alone, and states 1 and 2 both count as earned.
  global.itemBadges.set(3, BADGE_STATE, 2);
  global.itemBadges.set(21, BADGE_STATE, 1);
  scp_check_for_badges(spots);
  EXPECT_EQ(platform::achievements_recorded(), (std::vector<std::string>{"MEET_88_BIRDS", "DONT_BE_CHEESY"}));
  global.desktopMode = 0;
  // Clears the record so that the second check is judged by itself. Off the desktop only newly
  // earned badges are sent, and here there are none.
  platform::achievements_reset();
  scp_check_for_badges(spots);
  EXPECT_TRUE(platform::achievements_recorded().empty());
}

TEST_F(Badges, RewardToysAndNumbersOutsideTheList) {
  const std::vector<std::pair<int, int>> toys = {{1, 204},  {4, 207},  {5, 213},  {8, 240},  {9, 241},
                                                 {10, 249}, {18, 257}, {19, 231}, {24, 236}};
  for (auto [badge, toy] : toys) EXPECT_EQ(badge_reward_toy(badge), toy) << badge;
  for (int b : {0, 25, -1}) {
    EXPECT_EQ(badge_reward_toy(b), 0);
    // Compares the text, and a null pointer would not equal "", so a number outside the list must
    // still give a real empty string.
    EXPECT_STREQ(badge_achievement(b), "");
    EXPECT_FALSE(badge_condition(b, spots));
  }
}
