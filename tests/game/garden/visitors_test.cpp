// Which birds visit: the candidate rules, the toy's pull and the plain random bird.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/world.h"
#include "game/catalogue/bird_catalogue.h"
#include "game/catalogue/bird_columns.h"
#include "game/garden/spot.h"
#include "game/garden/stage.h"
#include "game/garden/visitors.h"
#include "game/globals.h"
#include "game/saves/save_fixture.h"
#include "game/shop/item_catalogue.h"
#include "game/item_columns.h"
#include "support/harness.h"

using namespace game;

namespace {

// Draws birds many times from the visitor functions and judges the rules by the set of ids that
// turn up, or by the share of one type among them. Each test starts from a fresh save state with
// the bird and toy tables filled and the garden background created, because the draws read global
// tables and the state of the spots. Tests then overwrite that global state directly, and SetUp
// runs again before the next one.
class VisitorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savetest::fresh_start(1);
    scp_birddb();
    scp_itemdb_toys();
    global.gardenAreaHeight = global.gardenArea.height();
    h.world().create<obj_bgarea>(1600, 1080, 900);
  }
  // The birds met in many draws.
  std::set<int> drawn(const std::function<int()>& draw, int n = 4000) {
    std::set<int> seen;
    // A bird that may come is expected to turn up at least once. If 136 birds were equally likely,
    // 4000 draws would miss a given one with a chance of about e^-29.
    for (int i = 0; i < n; ++i) seen.insert(draw());
    return seen;
  }
  // Row 0 is the template, so the search starts at 1 and 0 can mean that the table holds no such
  // bird.
  int first_nest_only() {
    for (int b = 1; b < global.bird.height(); ++b)
      if (global.bird.num(b, BIRD_NEST_ONLY) > 0) return b;
    return 0;
  }
  test::Harness h;
};

TEST_F(VisitorsTest, CandidateRules) {
  const int nest = first_nest_only();
  ASSERT_GT(nest, 0);
  const struct {
    const char* name;
    std::function<void()> setup;
    int bird;
    bool comes;
  } cases[] = {
      {"whistle bird without a whistle", [] { global.whistleActive = 0; }, 102, false},
      {"whistle bird while whistling", [] { global.whistleActive = 1; }, 102, true},
      {"story bird at its farewell chapter", [] { global.chapterRead = 9; }, 1, false},
      {"story bird at another chapter", [] { global.chapterRead = 8; }, 1, true},
      {"nest-only bird not raised", [nest] { global.bird.set(nest, BIRD_RAISED, 0); }, nest, false},
      {"nest-only bird raised", [nest] { global.bird.set(nest, BIRD_RAISED, 1); }, nest, true},
      {"bird last sent to a spot", [] { garden_spots()[7]->tempBirdID = 40; }, 40, false},
      {"raised nest bird last sent to a spot",
       [nest] {
         // Raised first, so that the bird's absence can come from the spot's tempBirdID alone.
         global.bird.set(nest, BIRD_RAISED, 1);
         garden_spots()[2]->tempBirdID = nest;
       },
       nest, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Undoes what the case before left behind. The raised flag is not reset here, so every case
    // about the nest bird sets it itself.
    global.whistleActive = 0;
    global.chapterRead = 0;
    for (obj_bird_spot* s : garden_spots()) s->tempBirdID = 0;
    c.setup();
    const auto seen = drawn(scp_bird_randomize_get);
    EXPECT_EQ(seen.count(c.bird) == 1, c.comes);
    EXPECT_EQ(seen.count(0), 0u);
    EXPECT_LE(*seen.rbegin(), 136);
  }
}

TEST_F(VisitorsTest, ToyTypePullsItsBirds) {
  auto toy_of_type = [](const std::string& type) {
    for (int t = 1; t < global.itemToys.height(); ++t)
      if (global.itemToys.str(t, TOY_TYPE) == type) return t;
    return 0;
  };
  const int festive = toy_of_type("Festive"), all = toy_of_type("All");
  ASSERT_GT(festive, 0);
  ASSERT_GT(all, 0);
  auto share = [&](int toy) {
    int hits = 0;
    for (int i = 0; i < 2000; ++i) hits += global.bird.str(scp_birdID_rand_Toy(toy), BIRD_TYPE) == "Festive";
    // With 2000 draws the standard error of a share is at most about 0.011, so chance hardly moves
    // a result across the 0.6 and 0.3 bounds.
    return hits / 2000.0;
  };
  // Festive birds are a small share of all; a Festive toy brings them far more often than an "All" toy.
  const double with_festive = share(festive), with_all = share(all);
  EXPECT_GT(with_festive, 0.6);
  EXPECT_LT(with_all, 0.3);
  EXPECT_EQ(toy_type_candidates("Festive"), 31);
  EXPECT_EQ(toy_type_candidates("All"), 6);
  EXPECT_EQ(toy_type_candidates(""), 11);
}

TEST_F(VisitorsTest, PlainRandomBirdIsNeverNestOnlyAndCanBeTheTemplate) {
  const int nest = first_nest_only();
  // Being raised lets this bird through scp_bird_randomize_get, so its absence below shows that
  // the plain draw goes by the nest-only column.
  global.bird.set(nest, BIRD_RAISED, 1);
  const auto seen = drawn(scp_bird_random, 6000);
  for (int b : seen) EXPECT_EQ(global.bird.num(b, BIRD_NEST_ONLY), 0) << b;
  EXPECT_EQ(seen.count(0), 1u);
  EXPECT_LE(*seen.rbegin(), 136);
}

TEST_F(VisitorsTest, NoAcceptableBirdGivesUpWithBirdZero) {
  // A bird table cut down to the template and the story bird, which may not come at chapter 9.
  global.bird.resize(2, 51);
  global.chapterRead = 9;
  // A search that redrew until it met an acceptable bird would never return here.
  EXPECT_EQ(scp_bird_randomize_get(), 0);
}

}  // namespace
