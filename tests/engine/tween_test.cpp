// Eased tweens as the frame runs them: curves, frame-by-frame values, delay,
// patrol, stop, the later tween winning, and the owner's end.
#include "engine/tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/world.h"

using namespace eng;

namespace {

// Runs tweens through a world's frame loop and checks the written value after each frame or at
// chosen frames. A tween writes through a plain pointer, so the target may be a field of its owner
// or a local variable; a null owner ties it to no instance. Tweens are kept outside the world, so
// the fixture clears them around each test. The curve table is checked on its own, without a
// world.
class obj_mover : public Instance {
  OBJECT_TYPE(obj_mover, Instance)
  double v = -1;
};

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override { tween_clear(); }
  void TearDown() override { tween_clear(); }
  // Builds a spec whose duration counts frames; a test that wants seconds, a delay or patrol
  // changes the copy it gets.
  TweenSpec frames(double n, Ease e = Ease::Linear) {
    TweenSpec s;
    s.duration = n;
    s.ease = e;
    return s;
  }
  World w;
};

TEST(Ease, CurvesMatchTheirDefiningValues) {
  struct Case {
    Ease e;
    double at0, at25, at50, at100;
  };
  // Worked values at a quarter: quad-in gives 0.25 * 0.25 = 0.0625, quad-out 1 - 0.75 * 0.75 =
  // 0.4375. The back curves leave the 0 to 1 range, so a tweened value can pass its start or end
  // on the way.
  const Case cases[] = {
      {Ease::Linear, 0, 0.25, 0.5, 1},
      {Ease::QuadIn, 0, 0.0625, 0.25, 1},
      {Ease::QuadOut, 0, 0.4375, 0.75, 1},
      {Ease::QuadInOut, 0, 0.125, 0.5, 1},
      {Ease::CubicInOut, 0, 0.0625, 0.5, 1},
      // Period 0.45, amplitude 1.
      {Ease::ElasticInOut, 0, 0.011969, 0.5, 1},
      // Overshoot 1.70158 (in-out: 1.70158 * 1.525).
      {Ease::BackIn, 0, -0.064137, -0.087698, 1},
      {Ease::BackOut, 0, 0.817410, 1.087697, 1},
      {Ease::BackInOut, 0, -0.099682, 0.5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.e));
    // The table is rounded to six decimals, hence a tolerance in place of equality.
    EXPECT_NEAR(ease(c.e, 0), c.at0, 1e-6);
    EXPECT_NEAR(ease(c.e, 0.25), c.at25, 1e-6);
    EXPECT_NEAR(ease(c.e, 0.5), c.at50, 1e-6);
    EXPECT_NEAR(ease(c.e, 1), c.at100, 1e-6);
  }
}

TEST_F(TweenTest, LinearTweenSetsItsStartAtOnceAndStepsEachFrame) {
  auto& m = w.create<obj_mover>(0, 0, 0);
  TweenId id = tween(&m, &m.v, 0, 10, frames(10));
  // The field began at -1, so a 0 here can only come from the call itself.
  EXPECT_EQ(m.v, 0);  // before any frame
  for (int f = 1; f <= 10; ++f) {
    w.step_frame();
    EXPECT_DOUBLE_EQ(m.v, f) << "frame " << f;
  }
  EXPECT_FALSE(tween_running(id));
  // One frame past the end: a finished tween must leave its last value alone.
  w.step_frame();
  EXPECT_DOUBLE_EQ(m.v, 10);
}

TEST_F(TweenTest, SecondsCountThirtyFramesEach) {
  double v = 0;
  TweenSpec s = frames(1);
  // One second is 30 frames, so going from 0 to 30 adds exactly 1 a frame.
  s.seconds = true;
  TweenId id = tween(nullptr, &v, 0, 30, s);
  for (int f = 0; f < 15; ++f) w.step_frame();
  EXPECT_DOUBLE_EQ(v, 15);
  for (int f = 0; f < 15; ++f) w.step_frame();
  EXPECT_DOUBLE_EQ(v, 30);
  EXPECT_FALSE(tween_running(id));
}

TEST_F(TweenTest, DelayHoldsTheValueThenStartsFromTheStart) {
  double v = 5;
  TweenSpec s = frames(4);
  // Frames 1 and 2 leave the old 5 in place, frame 3 writes the start value, and the four moving
  // frames are 4 to 7.
  s.delay = 3;
  tween(nullptr, &v, 0, 4, s);
  for (int f = 1; f <= 2; ++f) {
    w.step_frame();
    EXPECT_EQ(v, 5) << "frame " << f;
  }
  w.step_frame();
  EXPECT_EQ(v, 0);  // the delay is over: the start value
  std::vector<double> seen;
  for (int f = 0; f < 4; ++f) {
    w.step_frame();
    seen.push_back(v);
  }
  EXPECT_EQ(seen, (std::vector<double>{1, 2, 3, 4}));
}

TEST_F(TweenTest, PatrolGoesBackAndForthWithoutEnd) {
  double v = 0;
  TweenSpec s = frames(2);
  s.mode = TweenMode::Patrol;
  TweenId id = tween(nullptr, &v, 0, 10, s);
  std::vector<double> seen;
  // Each leg takes 2 frames, so a round trip takes 4; nine frames are two round trips and the
  // first step of a third.
  for (int f = 0; f < 9; ++f) {
    w.step_frame();
    seen.push_back(v);
  }
  EXPECT_EQ(seen, (std::vector<double>{5, 10, 5, 0, 5, 10, 5, 0, 5}));
  EXPECT_TRUE(tween_running(id));
}

TEST_F(TweenTest, TwoCoordinatesMoveAlongALine) {
  auto& m = w.create<obj_mover>(0, 0, 0);
  tween2(&m, &m.x, &m.y, 0, 100, 40, 0, frames(4, Ease::QuadIn));
  EXPECT_EQ(m.x, 0);
  EXPECT_EQ(m.y, 100);
  w.step_frame();
  w.step_frame();
  EXPECT_DOUBLE_EQ(m.x, 10);  // quad-in at half way: a quarter of the way
  EXPECT_DOUBLE_EQ(m.y, 75);
}

TEST_F(TweenTest, StopLeavesTheValueWhereItIs) {
  double v = 0;
  TweenId id = tween(nullptr, &v, 0, 10, frames(10));
  w.step_frame();
  w.step_frame();
  tween_stop(id);
  EXPECT_FALSE(tween_running(id));
  w.step_frame();
  EXPECT_DOUBLE_EQ(v, 2);
}

TEST_F(TweenTest, LaterTweenSetsASharedValueAndTheEarlierResumesAfterIt) {
  double v = 0;
  // This one keeps counting while the later tween covers it: at frame 4 it writes 4/10 of 100, not
  // the 20 it would give had it paused.
  tween(nullptr, &v, 0, 100, frames(10));
  w.step_frame();  // 10
  tween(nullptr, &v, 50, 52, frames(2));
  EXPECT_EQ(v, 50);
  w.step_frame();
  EXPECT_DOUBLE_EQ(v, 51);
  w.step_frame();
  EXPECT_DOUBLE_EQ(v, 52);
  w.step_frame();  // the later one is over; the first is at its fourth frame
  EXPECT_DOUBLE_EQ(v, 40);
}

TEST_F(TweenTest, OwnersEndTakesItsTweensWithoutAnotherWrite) {
  // The target is not part of the owner, so it stays readable after the owner's end and would show
  // any late write.
  double outside = 0;
  auto& m = w.create<obj_mover>(0, 0, 0);
  TweenId id = tween(&m, &outside, 0, 10, frames(10));
  w.step_frame();
  m.destroy();
  w.step_frame();
  w.step_frame();
  EXPECT_EQ(outside, 1);
  EXPECT_FALSE(tween_running(id));
}

TEST_F(TweenTest, RoomChangeEndsTheTweensOfTheInstancesItRemoves) {
  double outside = 0;
  RoomDef a, b;
  a.name = "a";
  b.name = "b";
  w.add_room(a);
  w.add_room(b);
  w.start_room("a");
  auto& m = w.create<obj_mover>(0, 0, 0);
  tween(&m, &outside, 0, 10, frames(10));
  w.goto_room("b");
  w.step_frame();  // writes 1, then the room changes
  w.step_frame();
  EXPECT_EQ(outside, 1);
}

TEST_F(TweenTest, AnInstanceInALaterWorldWithTheSameIdDoesNotRevive) {
  double outside = 0;
  {
    World first;
    auto& m = first.create<obj_mover>(0, 0, 0);
    tween(&m, &outside, 0, 10, frames(10));
  }
  // The start value 0 is already written; if tweens found their owner by id alone, this world's
  // frame would move it to 1.
  World second;  // its first instance gets the same id
  second.create<obj_mover>(0, 0, 0);
  second.step_frame();
  EXPECT_EQ(outside, 0);
}

}  // namespace
