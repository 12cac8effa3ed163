// Timelines: moments run at their steps, as their instance, once; start,
// position, stop, and the end with the instance.
#include "engine/timeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/world.h"

using namespace eng;

namespace {

// Lets a timeline's actions write into the instance that runs it, or into a local counter, and
// compares the result after a known number of frames. The tests that record steps start at frame 0
// of a fresh world, so the frame number noted beside a step shows when it ran. Running timelines
// are kept outside the world, so the fixture clears them before and after each test.
class obj_runner : public Instance {
  OBJECT_TYPE(obj_runner, Instance)
  std::vector<std::string> seen;
};

class TimelineTest : public ::testing::Test {
 protected:
  void SetUp() override { timeline_clear(); }
  void TearDown() override { timeline_clear(); }
  World w;
};

std::shared_ptr<Timeline> recording(std::vector<int> steps) {
  auto tl = std::make_shared<Timeline>();
  for (int s : steps)
    tl->at_as<obj_runner>(s, [s](obj_runner& r) {
      // Step and frame together: step 2 of a timeline started before the first frame gives "2@3".
      r.seen.push_back(std::to_string(s) + "@" + std::to_string(r.world().frame()));
    });
  return tl;
}

TEST_F(TimelineTest, MomentsRunAtTheirStepsOnceAsTheInstance) {
  auto& r = w.create<obj_runner>(0, 0, 0);
  // Given out of order on purpose: they must still run as 0, 2, 5, and two actions at one step run
  // in the order added.
  auto tl = recording({5, 0, 2});
  tl->at_as<obj_runner>(2, [](obj_runner& me) { me.seen.push_back("second action"); });
  timeline_start(r, tl);
  EXPECT_TRUE(timeline_running(r));
  EXPECT_EQ(timeline_position(r), 0);
  for (int f = 0; f < 10; ++f) w.step_frame();
  // Step k runs in the (k+1)-th frame after the start.
  EXPECT_EQ(r.seen, (std::vector<std::string>{"0@1", "2@3", "second action", "5@6"}));
  EXPECT_FALSE(timeline_running(r));
}

TEST_F(TimelineTest, PositionCountsFramesAndStopEndsIt) {
  auto& r = w.create<obj_runner>(0, 0, 0);
  timeline_start(r, recording({1, 8}));
  for (int f = 0; f < 3; ++f) w.step_frame();
  EXPECT_EQ(timeline_position(r), 3);
  timeline_stop(r);
  // -1 stands for no timeline, since 0 is a real position right after a start.
  EXPECT_EQ(timeline_position(r), -1);
  // Step 8 would fall in frame 9, well inside these frames, so its absence proves the stop.
  for (int f = 0; f < 10; ++f) w.step_frame();
  EXPECT_EQ(r.seen, (std::vector<std::string>{"1@2"}));
}

TEST_F(TimelineTest, StartingAgainRestartsFromStepZero) {
  auto& r = w.create<obj_runner>(0, 0, 0);
  auto tl = recording({0, 3});
  timeline_start(r, tl);
  w.step_frame();
  w.step_frame();
  // Two frames in, the count begins again: step 0 runs in frame 3 and step 3 in frame 6, not in
  // frame 4 as the first start had it.
  timeline_start(r, tl);
  for (int f = 0; f < 5; ++f) w.step_frame();
  EXPECT_EQ(r.seen, (std::vector<std::string>{"0@1", "0@3", "3@6"}));
}

TEST_F(TimelineTest, EndsWithItsInstanceEvenFromItsOwnAction) {
  int ran = 0;
  auto& r = w.create<obj_runner>(0, 0, 0);
  auto tl = std::make_shared<Timeline>();
  tl->at(1, [&](Instance& me) {
    ++ran;
    me.destroy();
  });
  tl->at(1, [&](Instance&) { ++ran; });  // not run: its instance is gone
  tl->at(2, [&](Instance&) { ++ran; });
  timeline_start(r, tl);
  for (int f = 0; f < 4; ++f) w.step_frame();
  EXPECT_EQ(ran, 1);

  int later = 0;
  auto& other = w.create<obj_runner>(0, 0, 0);
  auto tl2 = std::make_shared<Timeline>();
  tl2->at(3, [&](Instance&) { ++later; });
  timeline_start(other, tl2);
  w.step_frame();
  other.destroy();
  // Step 3 was due in the fourth frame after the start; the instance went after the first.
  for (int f = 0; f < 5; ++f) w.step_frame();
  EXPECT_EQ(later, 0);
}

}  // namespace
