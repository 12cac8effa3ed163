// Arrivals and departures: the fly-in and its landing, the fly-away, the
// placement at once and the whistle's exchange of the garden's birds.
#include <gtest/gtest.h>

#include <string>

#include "engine/files.h"
#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/garden/flights.h"
#include "game/garden/poses.h"
#include "game/garden/spot.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "game/saves/save_fixture.h"
#include "game/item_columns.h"
#include "support/harness.h"

using namespace game;

namespace {

// Stand-ins for the loading veil and a talk bubble, found by their type names.
class obj_loading : public eng::Instance {
  OBJECT_TYPE(obj_loading, eng::Instance)
};
class obj_egg_talk : public eng::Instance {
  OBJECT_TYPE(obj_egg_talk, eng::Instance)
};

constexpr int kBird = 3;

// Sets by hand the table values the tests compare against, so expected hats, visits and met status
// don't hang on the loaded catalogue. A test that needs the tutorial or a pause switches it on
// itself.
class FlightsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savetest::fresh_start(1);
    global.gardenAreaHeight = global.gardenArea.height();
    global.tutorialOn = 0;
    // With each hat blanked first, a hat sprite seen on a flying bird can only come from the one
    // hat given to kBird below.
    for (int r = 0; r < global.itemHats.height(); ++r) {
      global.itemHats.set(r, HAT_SPRITE_FRONT, "spr_none");
      global.itemHats.set(r, HAT_SPRITE_BACK, "spr_none");
      global.itemHats.set(r, HAT_DOLL, 0);
    }
    // Runs through BIRD_COUNT itself, so row 0 is reset too. Visits start at 4, which makes one
    // counted departure read 5.
    for (int b = 0; b <= BIRD_COUNT; ++b) {
      global.bird.set(b, BIRD_HAT_WORN, 0);
      global.bird.set(b, BIRD_TINT, 0);
      global.bird.set(b, BIRD_SPECIAL_BEAK, 0);
      global.bird.set(b, BIRD_MET, 0);
      global.bird.set(b, BIRD_VISITS, 4);
      global.bird.set(b, BIRD_IN_GARDEN, 0);
    }
    global.bird.set(kBird, BIRD_HAT_WORN, 9);
    global.itemHats.set(9, HAT_SPRITE_FRONT, "spr_hat_front_9");
    install_pose_hooks();
    install_flight_hooks();
    h.world().create<obj_bgarea>(1600, 1080, 900);
    h.frames(1);
  }
  // The hooks outlive a test, and some tests put lambdas in them that refer to their own locals,
  // so both sets are emptied here.
  void TearDown() override {
    spot_hooks() = SpotHooks{};
    flight_hooks() = FlightHooks{};
  }
  // Rewrites the toy, seat and stance on every call but leaves birdOn and birdID alone, so a test
  // can call it again for a spot in use. The seat is 60 above the spot's origin.
  obj_bird_spot& spot(size_t i = 0) {
    obj_bird_spot& s = *garden_spots()[i];
    s.toyID = 1;
    s.toyOn = 1;
    s.stance = "Normal";
    s.toyBirdX = 0;
    s.toyBirdY = -60;
    return s;
  }
  // Looks the bird up again by id on each call and gives null once it is gone, so tests don't
  // follow an old pointer across the landing.
  obj_bird_fly_in* fly_in(const obj_bird_spot& s) {
    return dynamic_cast<obj_bird_fly_in*>(h.world().by_id(s.flyIn));
  }
  test::Harness h;
};

// The landing delay may differ per round, hence eight rounds on the same spot. Only the first
// shows the met status rising from 0; later rounds find it at 2 already.
TEST_F(FlightsTest, FlyInLandsAfterDelayAndFlightWithTheBirdSeated) {
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    obj_bird_spot& s = spot();
    s.birdOn = 0;
    s.birdID = 0;
    s.tempBirdID = kBird;
    // Cleared each round so the check after the landing speaks for this landing alone.
    eng::files::remove("objects.dat");
    s.on_user(10);
    obj_bird_fly_in* f = fly_in(s);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->sprite_index, "spr_bird_act_fly_3");
    EXPECT_EQ(f->hatSpriteFront, "spr_hat_front_9");
    EXPECT_EQ(s.tempHatID, 9);
    const int landing = s.alarm[kLandingTimer];
    EXPECT_GE(landing, 45);
    EXPECT_LE(landing, 105);
    // Stops one frame short: with a timer of 45, 44 frames pass with the bird still flying and the
    // next single frame seats it.
    h.frames(landing - 1);
    EXPECT_EQ(s.birdOn, 0);  // still in flight
    ASSERT_NE(fly_in(s), nullptr);
    // Just before landing the flying bird is at the seat.
    EXPECT_NEAR(fly_in(s)->x, s.x + s.toyBirdX, 40);
    EXPECT_NEAR(fly_in(s)->y, s.y + s.toyBirdY, 40);
    h.frames(1);
    EXPECT_EQ(fly_in(s), nullptr);
    EXPECT_EQ(h.world().count<obj_bird_fly_in>(), 0);
    EXPECT_EQ(s.birdOn, 1);
    EXPECT_EQ(s.birdID, kBird);
    EXPECT_EQ(s.toySprIndex, 1);
    EXPECT_EQ(s.hat(), 9);
    EXPECT_EQ(global.bird.num(kBird, BIRD_MET), 2);
    EXPECT_EQ(global.bird.num(kBird, BIRD_IN_GARDEN), 1);
    // The tick saves the bird, not the landing.
    EXPECT_FALSE(eng::files::exists("objects.dat"));
    // Sends the seated bird off and gives it time to leave, so the next round starts from an empty
    // spot.
    s.on_user(2);
    h.frames(80);
  }
}

TEST_F(FlightsTest, PlacementFacingByStanceAndMetStatus) {
  const struct {
    const char* stance;
    int bird;
    int face;  // 0: either, at random
  } cases[] = {{"Normal", kBird, 0}, {"Peck", kBird, 1}, {"Special1", kBird, 1}, {"Special2", kBird, 1},
               {"Other", kBird, 1},  {"Normal", 21, -1}, {"Peck", 21, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stance) + " " + std::to_string(c.bird));
    obj_bird_spot& s = spot();
    s.stance = c.stance;
    bool seen[2] = {false, false};
    // A random side needs many tries: at even odds, 40 placements would miss one side about twice
    // in 2^40 runs.
    for (int n = 0; n < 40; ++n) {
      s.faceSide = -1;  // what the spot's previous bird left
      s.faceSideXOffset = -10;
      scp_reset_spot_bird(s, c.bird);
      // Side and offset must move together: side 1 goes with offset 0, side -1 with -10.
      EXPECT_EQ(s.faceSideXOffset, s.faceSide == 1 ? 0 : -10);
      if (c.face != 0) {
        EXPECT_EQ(s.faceSide, c.face);
      }
      seen[s.faceSide == 1] = true;
    }
    if (c.face == 0) {
      EXPECT_TRUE(seen[0] && seen[1]);
    }
    EXPECT_EQ(s.birdOn, 1);
  }
  // A fresh spot faces 1 with the mirrored offset until a bird turns it.
  obj_bird_spot& fresh = *garden_spots()[3];
  // Bird 21 in the "Normal" stance changes neither value, so the side stays 1 with offset -10, a
  // pair the loop above would reject.
  fresh.stance = "Normal";
  scp_reset_spot_bird(fresh, 21);
  EXPECT_EQ(fresh.faceSide, 1);
  EXPECT_EQ(fresh.faceSideXOffset, -10);
  // The met status rises to 2 and never falls.
  for (int met : {0, 1, 2, 5}) {
    global.bird.set(kBird, BIRD_MET, met);
    scp_reset_spot_bird(spot(), kBird);
    EXPECT_EQ(global.bird.num(kBird, BIRD_MET), met < 2 ? 2 : met);
  }
}

TEST_F(FlightsTest, FlyAwayEmptiesTheSpotAndCountsTheVisit) {
  obj_bird_spot& s = spot();
  scp_reset_spot_bird(s, kBird);
  // Both bubbles hang 160 above the spot's height and differ only in x, so the departure must
  // choose by position, not remove every bubble.
  auto& near = h.world().create<obj_egg_talk>(s.x, s.y - 160, 0);     // over this spot's bird
  auto& far = h.world().create<obj_egg_talk>(s.x + 500, s.y - 160, 0);  // over another
  s.on_user(2);
  auto* f = dynamic_cast<obj_bird_fly_away*>(h.world().by_id(s.flyAway));
  ASSERT_NE(f, nullptr);
  // Kept as a value because the flying bird is gone by the time the id is compared again.
  const uint64_t flownId = f->id();
  EXPECT_EQ(f->sprite_index, "spr_bird_act_fly_3");
  EXPECT_EQ(f->hatSpriteFront, "spr_hat_front_9");
  EXPECT_EQ(s.birdOn, 0);
  EXPECT_EQ(s.birdID, 0);
  EXPECT_EQ(s.toySprIndex, 0);
  EXPECT_EQ(s.poseSprites[0], "spr_bird_idle_0");
  EXPECT_EQ(global.bird.num(kBird, BIRD_VISITS), 5);
  EXPECT_EQ(global.bird.num(kBird, BIRD_IN_GARDEN), 0);
  EXPECT_FALSE(near.alive());
  EXPECT_TRUE(far.alive());
  // It leaves the screen at the top and is gone.
  h.frames(70);
  EXPECT_EQ(h.world().count<obj_bird_fly_away>(), 0);

  // Nothing flies from a spot that shows no bird.
  s.birdID = 7;
  s.on_user(2);
  EXPECT_EQ(s.flyAway, flownId);
  EXPECT_EQ(h.world().count<obj_bird_fly_away>(), 0);
  EXPECT_EQ(s.birdID, 7);
}

TEST_F(FlightsTest, DepartureCountsOneVisitWithOrWithoutTheVeil) {
  // The veil comes second because it stays in the world once created. Under it the bird goes
  // without a flight, yet the visit still counts once, from 4 to 5.
  for (bool veil : {false, true}) {
    SCOPED_TRACE(veil);
    if (veil) h.world().create<obj_loading>(0, 0, 0);
    obj_bird_spot& s = spot();
    scp_reset_spot_bird(s, kBird);
    global.bird.set(kBird, BIRD_VISITS, 4);
    scp_goodbye_birds(s);
    EXPECT_EQ(h.world().count<obj_bird_fly_away>(), veil ? 0 : 1);
    EXPECT_EQ(s.birdOn, 0);
    EXPECT_EQ(s.birdID, 0);
    EXPECT_EQ(global.bird.num(kBird, BIRD_VISITS), 5);
    EXPECT_EQ(global.bird.num(kBird, BIRD_IN_GARDEN), 0);
    // Lets the first round's bird leave the screen; otherwise the veiled round would count it and
    // not find 0.
    h.frames(70);
  }
}

TEST_F(FlightsTest, WhistleInTheTutorialBringsBirdOneAndWritesTheCurrentSlots) {
  global.tutorialOn = 1;
  global.tutorialStage = 22;
  global.gameIsPaused = 1;
  std::string popup;
  flight_hooks().npc_popup = [&](const std::string& key) { popup = key; };
  obj_bird_spot& a = spot(0);
  obj_bird_spot& b = spot(6);
  scp_reset_spot_bird(a, kBird);
  // The current slot picks the row that gets the new bird: 2 here, so row 2 column 0 becomes 1.
  // The other spot's negative number must leave its marker 44 in row 0.
  global.spots[0].scheduleNo = 2;
  global.spots[6].scheduleNo = -4;  // all slots over: untouched
  global.spots[6].schedule.set(0, 0, 44);
  a.on_user(7);
  b.on_user(7);
  EXPECT_EQ(global.whistleActive, 1);
  EXPECT_EQ(a.birdOn, 0);
  h.frames(60);
  ASSERT_NE(fly_in(a), nullptr);
  ASSERT_NE(fly_in(b), nullptr);
  EXPECT_EQ(a.tempBirdID, 1);
  EXPECT_EQ(b.tempBirdID, 1);
  // A flight takes at most 105 frames to land, so 106 covers the slowest bird on both spots before
  // the whistle's end is checked.
  h.frames(106);
  EXPECT_EQ(a.birdID, 1);
  EXPECT_EQ(b.birdID, 1);
  EXPECT_EQ(global.whistleActive, 0);
  EXPECT_EQ(global.gameIsPaused, 0);
  EXPECT_EQ(global.tutorialStage, 23);
  EXPECT_EQ(popup, "Tutorial Pop 23");
  EXPECT_EQ(global.spots[0].schedule.num(2, 0), 1);
  EXPECT_EQ(global.spots[6].schedule.num(0, 0), 44);
  for (const char* file : {"objects.dat", "schedule.dat", "bird.dat"}) EXPECT_TRUE(eng::files::exists(file)) << file;
}

TEST_F(FlightsTest, WhistleWithNoBirdToCallEndsItsPause) {
  // Returning 0 means no bird is found. With no landing to end the whistle, its flag and the pause
  // must still clear, here within 61 frames.
  flight_hooks().pick_bird = [](int) { return 0; };
  global.gameIsPaused = 1;
  obj_bird_spot& s = spot();
  s.on_user(7);
  h.frames(61);
  EXPECT_EQ(h.world().count<obj_bird_fly_in>(), 0);
  EXPECT_EQ(global.whistleActive, 0);
  EXPECT_EQ(global.gameIsPaused, 0);
}

}  // namespace
