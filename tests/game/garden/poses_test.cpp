// A seated bird's poses: the choice of the next idle pose, the keyframes of
// each pose, the ends that hand the bird back to rest, and the timers.
#include <gtest/gtest.h>

#include <string>

#include "art/birds.h"
#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/album/photos.h"
#include "game/garden/flights.h"
#include "game/garden/poses.h"
#include "game/garden/spot.h"
#include "game/globals.h"
#include "game/saves/save_fixture.h"
#include "game/item_columns.h"
#include "game/shop/item_catalogue.h"
#include "support/harness.h"

using namespace game;

namespace {

constexpr int kBird = 3;
constexpr int kHeadHat = 5, kEyesHat = 6, kNeckHat = 7;

class PosesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savetest::fresh_start(1);
    auto& hats = global.itemHats;
    for (int r : {0, kHeadHat, kEyesHat, kNeckHat}) {
      hats.set(r, HAT_X, r == 0 ? 0 : 10);
      hats.set(r, HAT_Y, r == 0 ? 0 : 20);
      hats.set(r, HAT_PLACE, r == kEyesHat ? "Eyes" : r == kNeckHat ? "Neck" : "Head");
      hats.set(r, HAT_SPRITE_FRONT, "spr_none");
      hats.set(r, HAT_SPRITE_BACK, "spr_none");
      hats.set(r, HAT_DOLL, 0);
    }
    for (int b : {0, kBird, 21}) {
      global.bird.set(b, BIRD_HAT_WORN, 0);
      global.bird.set(b, BIRD_TINT, 0);
      global.bird.set(b, BIRD_SPECIAL_BEAK, 0);
      global.bird.set(b, BIRD_MET, 0);
    }
    install_pose_hooks();
  }
  void TearDown() override { spot_hooks() = SpotHooks{}; }

  obj_bird_spot& seated(const std::string& stance, int hat = kHeadHat, int faceSide = 1) {
    auto& s = h.world().create<obj_bird_spot>(500, 900, 0);
    s.stance = stance;
    s.birdID = kBird;
    s.birdOn = 1;
    scp_fill_bird_sprites(s);
    scp_reset_spot_hat(s, hat);
    s.faceSide = faceSide;
    s.faceSideXOffset = faceSide == 1 ? 0 : -10;
    return s;
  }
  // Plays `n` frames of the spot's pose the way its draw does.
  static void play(obj_bird_spot& s, int n) {
    for (int i = 0; i < n; ++i) {
      s.frameUp += 1;
      scp_pose_step(s);
    }
  }
  static void start(obj_bird_spot& s, const std::string& pose) {
    s.frameUp = 0;
    s.select_frame = 0;
    s.hatFrame = 0;
    s.animateState = pose;
  }
  test::Harness h;
};

std::string word(const std::string& w) { return "spr_bird_" + w + "_" + std::to_string(kBird); }

TEST(PoseChoice, DrawsByStance) {
  const struct {
    const char* stance;
    double r;
    const char* pose;
  } cases[] = {
      {"Normal", 0, "IdleNap"},       {"Normal", 2, "IdleNap"},      {"Normal", 2.5, "IdlePreen"},
      {"Normal", 3, "IdleLookUL"},    {"Normal", 50, "IdleLookUL"},  {"Normal", 50.5, "IdlePreen"},
      {"Normal", 51, "IdleLookUR"},   {"Normal", 66, "IdleLookDL"},  {"Normal", 90, "IdleDance"},
      {"Normal", 95, "IdlePreen"},    {"Peck", 10, "IdlePreen"},     {"Peck", 11, "IdleLookUL"},
      {"Peck", 30, "IdleLookUR"},     {"Peck", 40, "IdleLookDL"},    {"Peck", 50, "IdleDance"},
      {"Peck", 51, "IdleNap"},        {"Peck", 51.2, "IdlePeck"},    {"Peck", 99.9, "IdlePeck"},
      {"Special1", 29, "S1LookUL"},   {"Special1", 29.5, "S1LookDL"}, {"Special1", 70, "S1LookUR"},
      {"Special1", 71, "S1LookDL"},   {"Special2", 50, "S2LookUL"},  {"Special2", 50.1, "S2LookUR"},
      {"Fly", 10, "ActSad"},          {"Nothing", 10, "ActSad"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(pose_choice(c.stance, c.r, "ActSad"), c.pose) << c.stance << " " << c.r;
}

TEST(PoseChoice, ReactionsAndRestsByStance) {
  const struct {
    const char *stance, *happy, *superhappy, *sad, *rest;
  } cases[] = {{"Normal", "ActHappy", "ActSuperHappy", "ActSad", "Idle"},
               {"Peck", "ActHappy", "ActSuperHappy", "ActSad", "Idle"},
               {"Special1", "S1Happy", "S1Happy", "S1Sad", "S1Idle"},
               {"Special2", "S2Happy", "S2Happy", "S2Sad", "S2Idle"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stance);
    EXPECT_EQ(reaction_pose(c.stance, "happy"), c.happy);
    EXPECT_EQ(reaction_pose(c.stance, "superhappy"), c.superhappy);
    EXPECT_EQ(reaction_pose(c.stance, "sad"), c.sad);
    EXPECT_EQ(pose_rest_for(c.stance), c.rest);
  }
  // The ordinary stands share their poses; the perches play only their own.
  EXPECT_TRUE(pose_played_for("IdlePeck", "Normal"));
  EXPECT_FALSE(pose_played_for("Idle", "Special1"));
  EXPECT_FALSE(pose_played_for("S2Idle", "Special1"));
  EXPECT_FALSE(pose_played_for("ActFly", "Normal"));
  EXPECT_TRUE(pose_played_for("ActFly", "Fly"));
  EXPECT_FALSE(pose_played_for("NoSuchPose", "Normal"));
}

TEST_F(PosesTest, FreshSpotRestsWithItsChoiceTimerRunning) {
  auto& s = h.world().create<obj_bird_spot>(500, 900, 0);
  EXPECT_EQ(s.stance, "Normal");
  EXPECT_EQ(s.animateState, "Idle");
  EXPECT_EQ(s.frameUp, 0);
  EXPECT_EQ(s.poseSprites[0], "spr_bird_idle_0");
  EXPECT_EQ(s.specialBeakID, 0);
  EXPECT_GE(s.alarm[kPoseChoiceTimer], 1);
  EXPECT_LE(s.alarm[kPoseChoiceTimer], 100);
}

// Hat positions relative to the hat's base offset (10, 20).
struct KeyCase {
  const char* pose;
  const char* stance;
  int hat, face, frame;
  const char* body;  // pose word shown
  int sf;
  double hx, hy, rot;
};

TEST_F(PosesTest, KeyframesPlaceBodyAndHat) {
  const KeyCase cases[] = {
      // The dance leans the hat with the body, mirrored for a bird facing -1.
      {"IdleDance", "Normal", kHeadHat, 1, 21, "idle_dance", 2, -13, -16, 15},
      {"IdleDance", "Normal", kHeadHat, -1, 21, "idle_dance", 2, 13, -16, -15},
      {"IdleDance", "Normal", kHeadHat, 1, 23, "idle_dance", 2, -13, -16, 15},  // held between keys
      {"IdleDance", "Normal", kHeadHat, 1, 24, "idle", 0, -4, -22, 0},
      // The preen turns a head hat but keeps glasses level.
      {"IdlePreen", "Normal", kHeadHat, 1, 15, "idle_preen", 0, -4, -22, 10},
      {"IdlePreen", "Normal", kHeadHat, -1, 15, "idle_preen", 0, 4, -22, -10},
      {"IdlePreen", "Normal", kEyesHat, 1, 15, "idle_preen", 0, -4, -22, 0},
      {"IdlePreen", "Normal", kEyesHat, 1, 19, "idle_preen", 1, 1, -21, -10},
      {"IdleLookUL", "Normal", kEyesHat, 1, 1, "idle_lookul", 0, -1, -24, -10},
      {"IdleLookUL", "Normal", kEyesHat, 1, 68, "idle_lookul", 0, -1, -24, -10},
      {"IdleLookUL", "Normal", kHeadHat, 1, 30, "idle_lookul", 1, -1, -22, -14},
      {"ActSuperHappy", "Normal", kHeadHat, 1, 5, "act_superh", 0, -4, -22, 0},
      {"ActSuperHappy", "Normal", kHeadHat, 1, 6, "act_superh", 1, -4, -22, 0},
      {"ActSuperHappy", "Normal", kHeadHat, 1, 12, "act_superh", 0, -4, -22, 0},
      {"ActSuperHappy", "Normal", kHeadHat, 1, 18, "act_superh", 1, -4, -22, 0},
      {"IdleNap", "Normal", kHeadHat, 1, 999, "idle_nap", 0, -3, -14, 0},
      {"IdleNap", "Normal", kHeadHat, 1, 1000, "idle", 0, 0, 0, 0},
      // The peck has one set of offsets whatever the facing.
      {"IdlePeck", "Peck", kHeadHat, -1, 21, "idle_peck", 1, -8, -22, 0},
      {"S1Happy", "Special1", kHeadHat, 1, 7, "special1_happy", 1, 4, -8, 4},
      {"S2LookUL", "Special2", kEyesHat, 1, 1, "special2_lookul", 0, 4, -4, -5},
      // A neck hat moves with the head.
      {"IdleDance", "Normal", kNeckHat, 1, 21, "idle_dance", 2, -13, -16, 15},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pose) + " frame " + std::to_string(c.frame) + " face " + std::to_string(c.face) +
                 " hat " + std::to_string(c.hat));
    auto& s = seated(c.stance, c.hat, c.face);
    // The rest that precedes every pose: the hat at its rest place.
    s.hatX = 10 - 4;
    s.hatY = 20 - 22;
    s.hatRot = 0;
    start(s, c.pose);
    play(s, c.frame);
    EXPECT_EQ(s.bodySprite, word(c.body));
    EXPECT_EQ(s.babyColorSprite, std::string("spr_bcolor_") + c.body);
    EXPECT_EQ(s.select_frame, c.sf);
    EXPECT_DOUBLE_EQ(s.hatX, 10 + c.hx);
    EXPECT_DOUBLE_EQ(s.hatY, 20 + c.hy);
    EXPECT_DOUBLE_EQ(s.hatRot, c.rot);
    s.destroy();
  }
}

TEST_F(PosesTest, PosesEndOnTheirFrameIntoTheStanceRest) {
  const struct {
    const char *pose, *stance;
    int end;
    const char* rest;
  } cases[] = {{"IdlePreen", "Normal", 38, "Idle"},    {"IdleLookUR", "Normal", 69, "Idle"},
               {"IdleDance", "Normal", 42, "Idle"},    {"IdlePeck", "Peck", 60, "Idle"},
               {"IdleNap", "Normal", 1000, "Idle"},    {"ActHappy", "Peck", 37, "Idle"},
               {"ActSad", "Normal", 24, "Idle"},       {"ActSuperHappy", "Normal", 24, "Idle"},
               {"S1Idle", "Special1", 40, "S1Idle"},   {"S1Happy", "Special1", 25, "S1Idle"},
               {"S1Sad", "Special1", 65, "S1Idle"},    {"S1LookDL", "Special1", 69, "S1Idle"},
               {"S2Idle", "Special2", 40, "S2Idle"},   {"S2Sad", "Special2", 25, "S2Idle"},
               {"S2LookUR", "Special2", 69, "S2Idle"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pose);
    auto& s = seated(c.stance);
    start(s, c.pose);
    s.alarm[kRestPoseTimer] = -1;
    play(s, c.end - 1);
    EXPECT_EQ(s.animateState, c.pose);
    EXPECT_EQ(s.alarm[kRestPoseTimer], -1);
    play(s, 1);
    EXPECT_EQ(s.animateState, c.rest);
    EXPECT_EQ(s.frameUp, 0);
    EXPECT_EQ(s.select_frame, 0);
    EXPECT_EQ(s.alarm[kRestPoseTimer], 1);
    s.destroy();
  }
}

TEST_F(PosesTest, UpRightLooksSetTheHatFrameAndTheSpecialOneClearsIt) {
  auto& s = seated("Special1");
  start(s, "S1LookUR");
  play(s, 68);
  EXPECT_EQ(s.hatFrame, 1);
  play(s, 1);
  EXPECT_EQ(s.hatFrame, 0);
  auto& n = seated("Normal");
  start(n, "IdleLookUR");
  play(n, 69);
  EXPECT_EQ(n.hatFrame, 1);  // kept until the rest
}

TEST_F(PosesTest, BeakOverlayFollowsTheBodyThroughTheDance) {
  global.bird.set(kBird, BIRD_SPECIAL_BEAK, 2);
  auto& s = seated("Normal");
  start(s, "IdleDance");
  for (int f = 1; f <= 42; ++f) {
    play(s, 1);
    const bool idle = s.bodySprite == word("idle");
    EXPECT_EQ(s.beakSpecialSprite, idle ? "spr_spbeak_idle_2" : "spr_spbeak_idle_dance_2") << f;
    if (f == 1 || f == 9 || f == 24 || f == 30 || f == 36 || f == 42) {
      EXPECT_TRUE(idle) << f;
    }
  }
}

TEST_F(PosesTest, RestAndChoiceTimers) {
  // A bird re-placed on a perch rests on its special picture, hat raised to the perch.
  auto& s = seated("Special1");
  s.animateState = "IdleLookUL";
  s.frameUp = 12;
  s.hatFrame = 2;
  s.on_alarm(kRestPoseTimer);
  EXPECT_EQ(s.frameUp, 0);
  EXPECT_EQ(s.bodySprite, word("special1_idle"));
  EXPECT_DOUBLE_EQ(s.hatX, 10 + 8);
  EXPECT_DOUBLE_EQ(s.hatY, 20 + 14);
  EXPECT_EQ(s.hatFrame, 0);
  EXPECT_GE(s.alarm[kPoseChoiceTimer], 1);
  EXPECT_LE(s.alarm[kPoseChoiceTimer], 100);
  // Its ordinary pose does not play there: nothing moves.
  play(s, 30);
  EXPECT_EQ(s.bodySprite, word("special1_idle"));
  EXPECT_EQ(s.animateState, "IdleLookUL");
  // The choice picks a special look.
  s.on_alarm(kPoseChoiceTimer);
  EXPECT_EQ(s.animateState.rfind("S1Look", 0), 0u) << s.animateState;
  EXPECT_EQ(s.frameUp, 0);

  // The choice leaves a happy reaction alone but cuts a sad one short.
  for (const char* pose : {"ActHappy", "S1Happy", "S2Happy"}) {
    s.animateState = pose;
    s.frameUp = 9;
    s.alarm[kPoseChoiceTimer] = -1;
    s.on_alarm(kPoseChoiceTimer);
    EXPECT_EQ(s.animateState, pose);
    EXPECT_EQ(s.frameUp, 9);
    EXPECT_EQ(s.alarm[kPoseChoiceTimer], -1);
  }
  auto& n = seated("Normal");
  n.animateState = "ActSad";
  n.frameUp = 9;
  n.on_alarm(kPoseChoiceTimer);
  EXPECT_NE(n.animateState, "ActSad");
  EXPECT_EQ(n.frameUp, 0);
}

TEST_F(PosesTest, ReactionStartsFromItsFirstFrame) {
  auto& s = seated("Special2");
  s.frameUp = 30;
  s.select_frame = 1;
  s.hatFrame = 1;
  scp_start_reaction(s, "superhappy");
  EXPECT_EQ(s.animateState, "S2Happy");
  EXPECT_EQ(s.frameUp, 0);
  EXPECT_EQ(s.hatFrame, 0);
  play(s, 1);
  EXPECT_EQ(s.bodySprite, word("special2_happy"));
}

TEST_F(PosesTest, StuckGuardOffersANewChoiceOnAStanceWithoutPoses) {
  auto& s = seated("Hover");
  s.alarm[kPoseChoiceTimer] = -1;
  s.frameUp = 1000;
  h.frames(1);  // the draw advances the counter past 1000
  EXPECT_EQ(s.frameUp, 1001);
  h.frames(1);  // the guard starts the timer ...
  h.frames(1);  // ... which runs out, changes nothing and restarts the count
  EXPECT_EQ(s.animateState, "Idle");
  EXPECT_LT(s.frameUp, 5);
}

}  // namespace

// Every frame of every pose, for each way of wearing a hat and each facing,
// puts the hat's point on the head the art draws in that frame: the catalogue's
// base offsets and the pose slots together follow the drawn head.
TEST_F(PosesTest, TheHatSitsOnTheDrawnHeadInEveryPoseFrame) {
  // The catalogue's own base offset of each way of wearing.
  for (const HatEntry& e : hat_entries()) {
    const int row = std::string_view(e.place) == "Eyes" ? kEyesHat : std::string_view(e.place) == "Neck" ? kNeckHat : kHeadHat;
    global.itemHats.set(row, HAT_X, e.x);
    global.itemHats.set(row, HAT_Y, e.y);
  }
  const struct {
    const char *pose, *stance;
    int end;
    bool mirrors;
  } poses[] = {
      {"IdlePreen", "Normal", 38, true},   {"IdleLookUL", "Normal", 69, true}, {"IdleLookUR", "Normal", 69, true},
      {"IdleLookDL", "Normal", 69, true},  {"IdleDance", "Normal", 42, true},  {"IdleNap", "Normal", 999, true},
      {"ActHappy", "Normal", 37, true},    {"ActSad", "Normal", 24, true},     {"ActSuperHappy", "Normal", 24, true},
      {"ActFly", "Fly", 19, true},         {"IdlePeck", "Peck", 60, false},    {"S1Idle", "Special1", 40, false},
      {"S1Happy", "Special1", 25, false},  {"S1Sad", "Special1", 65, false},   {"S1LookUL", "Special1", 69, false},
      {"S1LookUR", "Special1", 69, false}, {"S1LookDL", "Special1", 69, false}, {"S2Idle", "Special2", 40, false},
      {"S2Happy", "Special2", 25, false},  {"S2Sad", "Special2", 25, false},   {"S2LookUL", "Special2", 69, false},
      {"S2LookUR", "Special2", 69, false},
  };
  const std::string prefix = "spr_bird_", suffix = "_" + std::to_string(kBird);
  for (const auto& p : poses)
    for (int hat : {kHeadHat, kEyesHat, kNeckHat})
      for (int face : {1, -1}) {
        if (face == -1 && !p.mirrors) continue;
        auto& s = seated(p.stance, hat, face);
        // From the stance's rest, as the rest-pose timer leaves it.
        s.on_alarm(kRestPoseTimer);
        if (std::string(p.stance) == "Normal") {
          s.animateState = "Idle";
          play(s, 1);
        }
        start(s, p.pose);
        for (int f = 1; f < p.end; ++f) {
          play(s, 1);
          const std::string& body = s.bodySprite;
          ASSERT_EQ(body.rfind(prefix, 0), 0u) << body;
          const std::string word = body.substr(prefix.size(), body.size() - prefix.size() - suffix.size());
          art::HeadBox head;
          ASSERT_TRUE(art::bird_head(word, s.select_frame, head)) << word;
          // The art faces left; a bird facing -1 is drawn mirrored about its point.
          const double cx = face * head.cx;
          const double below = hat == kNeckHat ? 6 : 0;  // a neck hat sits at the head's foot
          EXPECT_TRUE(std::abs(s.hatX - cx) <= head.rx && s.hatY >= head.cy - head.ry &&
                      s.hatY <= head.cy + head.ry + below)
              << p.pose << " frame " << f << " (" << word << "/" << s.select_frame << ") hat " << hat << " face "
              << face << ": hat point (" << s.hatX << ", " << s.hatY << "), head (" << cx << ", " << head.cy
              << ") +-(" << head.rx << ", " << head.ry << ")";
        }
        s.destroy();
      }
}

// The bird flying in or away and the bird sticker of a photo wear their hat
// on the head the art draws, for each way of wearing: the flight in every
// frame of its wing beat, the sticker in each of its poses, sizes and facings.
TEST_F(PosesTest, FlyingBirdsAndBirdStickersWearTheHatOnTheDrawnHead) {
  for (const HatEntry& e : hat_entries()) {
    const int row = std::string_view(e.place) == "Eyes" ? kEyesHat : std::string_view(e.place) == "Neck" ? kNeckHat : kHeadHat;
    global.itemHats.set(row, HAT_X, e.x);
    global.itemHats.set(row, HAT_Y, e.y);
  }
  auto on_head = [](double x, double y, const art::HeadBox& head, double scale, double face, int hat) {
    const double below = hat == kNeckHat ? 6 * scale : 0;
    return std::abs(x - face * head.cx * scale) <= head.rx * scale && y >= (head.cy - head.ry) * scale &&
           y <= (head.cy + head.ry) * scale + below;
  };
  for (int hat : {kHeadHat, kEyesHat, kNeckHat}) {
    auto& fly = h.world().create<obj_bird_fly_in>(500, 300, 0);
    fly.wear(hat);
    for (int f = 0; f < art::bird_pose_frames("act_fly"); ++f) {
      art::HeadBox head;
      ASSERT_TRUE(art::bird_head("act_fly", f, head));
      EXPECT_TRUE(on_head(fly.hat_x(), fly.hat_y(), head, 1, 1, hat))
          << "flight frame " << f << " hat " << hat << ": (" << fly.hat_x() << ", " << fly.hat_y() << ")";
    }
    fly.destroy();
    for (int track : {1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 0})
      for (int size : {1, 2, 3})
        for (int side : {1, 0}) {
          auto& b = h.world().create<obj_bird_sticker>(400, 400, 0);
          b.hatID = hat;
          b.imageTrack = track;
          b.scaleTrack = size;
          b.sideSwitch = side;
          b.place_hat();
          art::HeadBox head;
          const std::string word = scp_sticker_pose_word(track);
          ASSERT_TRUE(art::bird_head(word, 0, head)) << word;
          // Not mirrored (side 1) the sticker shows the art as it faces, left.
          EXPECT_TRUE(on_head(b.hat_x, b.hat_y, head, scp_sticker_scale_for(true, size), side == 1 ? 1 : -1, hat))
              << "sticker " << word << " size " << size << " side " << side << " hat " << hat << ": (" << b.hat_x
              << ", " << b.hat_y << ")";
          b.destroy();
        }
  }
}
