// The frame loop's pinned semantics: order of a frame, input reach, writes
// through a type, destroy versus room end, deferred room changes, alarms, depth.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sprites.h"
#include "engine/value.h"
#include "engine/world.h"

using namespace eng;

namespace {

// Every recorder appends its events here, and the tests compare the list, or a filtered part of
// it, with the order they expect. The fixture empties it before each test and starts a world in
// the first of two bare rooms, so a room change has somewhere to go. A test that looks only at one
// frame clears the list again after its setup. Where a test outlives its instances, the log is
// what remains to be read, since references to them are no longer valid.
std::vector<std::string> g_log;

// A box-shaped test sprite family: "spr_test_box" is 100 by 50, origin top-left.
void add_test_sprites() {
  // The sprite registry is shared by all worlds in the process, while the fixture's setup runs for
  // each test; the flag keeps the family from being added again.
  static bool once = false;
  if (once) return;
  once = true;
  sprites().add_family({"test", [](const std::string& n, SpriteInfo& out) {
                          // Declines all other names, leaving the output untouched.
                          if (n != "spr_test_box") return false;
                          out.width = 100;
                          out.height = 50;
                          return true;
                        },
                        nullptr});
}

// Logs each handler as tag:event. The tag is read when the handler runs, so one set right after
// creation labels all that follows.
class obj_recorder : public Instance {
  OBJECT_TYPE(obj_recorder, Instance)
  std::string tag = "r";
  void on_begin_step() override { g_log.push_back(tag + ":begin"); }
  void on_alarm(int n) override { g_log.push_back(tag + ":alarm" + std::to_string(n)); }
  void on_left_press() override { g_log.push_back(tag + ":press"); }
  void on_left_release() override { g_log.push_back(tag + ":release"); }
  void on_step() override { g_log.push_back(tag + ":step"); }
  void on_end_step() override { g_log.push_back(tag + ":end"); }
  void on_draw(Canvas&) override { g_log.push_back(tag + ":draw"); }
  void on_draw_gui(Canvas&) override { g_log.push_back(tag + ":gui"); }
  void on_draw_gui_end(Canvas&) override { g_log.push_back(tag + ":guiend"); }
  void on_destroy() override { g_log.push_back(tag + ":destroy"); }
  void on_cleanup() override { g_log.push_back(tag + ":cleanup"); }
};

// Inherits the logging handlers, so its events look like a recorder's; only the type and the extra
// field tell it apart.
class obj_child : public obj_recorder {
  OBJECT_TYPE(obj_child, obj_recorder)
  int field = 0;
};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    add_test_sprites();
    g_log.clear();
    RoomDef a;
    a.name = "rm_a";
    RoomDef b;
    b.name = "rm_b";
    world.add_room(a);
    world.add_room(b);
    world.start_room("rm_a");
  }
  World world;
};

}  // namespace

TEST_F(WorldTest, FrameRunsStagesInOrder) {
  auto& r = world.create<obj_recorder>(10, 10, 0);
  r.sprite_index = "spr_test_box";
  // A count of 1 runs out in the first frame, so the alarm shows up between begin step and the
  // press.
  r.alarm[0] = 1;
  // Inside the box, which spans 10 to 110 across and 10 to 60 down.
  world.queue_input({InputKind::LeftPress, 20, 20});
  world.step_frame();
  std::vector<std::string> want = {"r:begin", "r:alarm0", "r:press", "r:step", "r:end", "r:draw", "r:gui", "r:guiend"};
  EXPECT_EQ(g_log, want);
}

TEST_F(WorldTest, ReleaseReachesEveryVisibleInstanceUnderThePointer) {
  auto& a = world.create<obj_recorder>(0, 0, 0);
  auto& b = world.create<obj_recorder>(50, 0, -10);
  auto& hidden = world.create<obj_recorder>(0, 0, -20);
  auto& away = world.create<obj_recorder>(500, 500, 0);
  for (auto* i : {&a, &b, &hidden, &away}) i->sprite_index = "spr_test_box";
  a.tag = "a";
  b.tag = "b";
  hidden.tag = "hidden";
  away.tag = "away";
  hidden.visible = false;
  // At x 60 the point lies in a (0 to 100), b (50 to 150) and the hidden one. Both visible boxes
  // must get the release: the nearer does not block the farther.
  world.queue_input({InputKind::LeftRelease, 60, 10});
  g_log.clear();
  world.step_frame();
  int releases = 0;
  for (auto& s : g_log) {
    if (s.find(":release") != std::string::npos) {
      ++releases;
      EXPECT_TRUE(s == "a:release" || s == "b:release") << s;
    }
  }
  EXPECT_EQ(releases, 2);
}

TEST_F(WorldTest, BoxEdgesAreOutside) {
  auto& a = world.create<obj_recorder>(0, 0, 0);
  a.sprite_index = "spr_test_box";
  // The test is strict on both axes: x must lie between 0 and 100 and y between 0 and 50, with the
  // bounds themselves left out.
  EXPECT_TRUE(a.hit(1, 1));
  EXPECT_FALSE(a.hit(0, 10));
  EXPECT_FALSE(a.hit(100, 10));
  EXPECT_FALSE(a.hit(10, 50));
}

TEST_F(WorldTest, WritingThroughATypeReachesSubtypes) {
  world.create<obj_child>(0, 0, 0);
  world.create<obj_child>(0, 0, 0);
  world.create<obj_recorder>(0, 0, 0);
  world.for_each<obj_child>([](obj_child& c) { c.field = 7; });
  int sevens = 0;
  world.for_each<obj_child>([&](obj_child& c) { sevens += c.field == 7; });
  EXPECT_EQ(sevens, 2);
  // Counting by the base type takes in the subtypes: two children and one recorder.
  EXPECT_EQ(world.count<obj_recorder>(), 3);
  EXPECT_EQ(world.by_type_name("obj_recorder").size(), 3u);
  EXPECT_EQ(world.by_type_name("obj_child").size(), 2u);
}

// A type's list asked for only after instances of its subtypes were made
// takes those, and the ones made after it, as the lists asked before do.
TEST_F(WorldTest, ATypeListAskedLateTakesEveryInstanceOfItsTypes) {
  world.create<obj_child>(0, 0, 0);
  EXPECT_EQ(world.count<obj_child>(), 1);
  world.create<obj_recorder>(0, 0, 0);
  EXPECT_EQ(world.count<obj_recorder>(), 2);  // asked after an obj_child was made
  world.create<obj_child>(0, 0, 0);
  world.create<obj_recorder>(0, 0, 0);
  EXPECT_EQ(world.count<obj_child>(), 2);
  EXPECT_EQ(world.count<obj_recorder>(), 4);
  EXPECT_EQ(world.by_type_name("obj_child").size(), 2u);
}

TEST_F(WorldTest, IteratingWhileCreatingAndDestroyingIsSafe) {
  for (int i = 0; i < 10; ++i) world.create<obj_recorder>(0, 0, 0);
  int seen = 0;
  // Each visit adds one instance and destroys the visited one. The ten newcomers are not visited,
  // or the loop would never end, and the destroyed ones drop out of the count: 10 + 10 - 10 = 10.
  world.for_each<obj_recorder>([&](obj_recorder& r) {
    ++seen;
    world.create<obj_recorder>(0, 0, 0);
    r.destroy();
  });
  EXPECT_EQ(seen, 10);
  EXPECT_EQ(world.count<obj_recorder>(), 10);
}

TEST_F(WorldTest, DestroyRunsHandlerButRoomEndOnlyCleansUp) {
  auto& a = world.create<obj_recorder>(0, 0, 0);
  a.tag = "a";
  auto h = world.handle(a);
  world.create<obj_recorder>(0, 0, 0).tag = "b";
  a.destroy();
  // The handle turns false at once, without waiting for the end of a frame.
  EXPECT_FALSE(h);
  world.goto_room("rm_b");
  EXPECT_EQ(world.room(), "rm_a");  // deferred to the end of the frame
  world.step_frame();
  EXPECT_EQ(world.room(), "rm_b");
  std::vector<std::string> ends;
  for (auto& s : g_log)
    if (s.find("destroy") != std::string::npos || s.find("cleanup") != std::string::npos) ends.push_back(s);
  // Only a was destroyed by call; b goes with its room, which skips the destroy handler but still
  // cleans up.
  std::vector<std::string> want = {"a:destroy", "a:cleanup", "b:cleanup"};
  EXPECT_EQ(ends, want);
  EXPECT_EQ(world.instance_count(), 0);
}

TEST_F(WorldTest, DestroyAllTakesItsTypesInTheOrderGiven) {
  world.create<obj_recorder>(0, 0, 0).tag = "r1";
  // Also a recorder by inheritance, but already gone when the recorders' turn comes, so it ends
  // just once.
  world.create<obj_child>(0, 0, 0).tag = "c1";
  world.create<obj_recorder>(0, 0, 0).tag = "r2";
  // The children first, then the recorders left; one type alone goes in creation order.
  world.destroy_all<obj_child, obj_recorder>();
  std::vector<std::string> want = {"c1:destroy", "c1:cleanup", "r1:destroy", "r1:cleanup", "r2:destroy", "r2:cleanup"};
  EXPECT_EQ(g_log, want);
  EXPECT_EQ(world.instance_count(), 0);
}

TEST_F(WorldTest, RoomChangeHappensAfterTheWholeStep) {
  struct obj_leaver : Instance {
    void on_step() override { world().goto_room("rm_b"); }
  };
  world.create<obj_leaver>(0, 0, 0);
  auto& r = world.create<obj_recorder>(0, 0, 0);
  r.tag = "later";
  world.step_frame();
  bool stepped = false, drew = false;
  // The recorder is removed with its room during the frame, so its step and draw are read from the
  // log and not from the instance.
  for (auto& s : g_log) {
    stepped |= s == "later:step";
    drew |= s == "later:draw";
  }
  EXPECT_TRUE(stepped);
  EXPECT_TRUE(drew);
  EXPECT_EQ(world.room(), "rm_b");
}

TEST_F(WorldTest, AlarmsCountDownRearmAndRestart) {
  struct obj_timer : Instance {
    int fired = 0;
    void on_alarm(int n) override {
      ++fired;
      // This new count has to survive the handler's return, so the frame loop must not reset the
      // alarm after the call.
      if (fired < 3) alarm[n] = 2;  // re-armed in its own handler
    }
  };
  auto& t = world.create<obj_timer>(0, 0, 0);
  t.alarm[3] = 2;
  world.step_frame();
  EXPECT_EQ(t.fired, 0);
  world.step_frame();
  EXPECT_EQ(t.fired, 1);
  world.step_frame();
  world.step_frame();
  EXPECT_EQ(t.fired, 2);
  // Restarted before it fires: the count begins again.
  world.step_frame();
  // One frame into a count of 2, the alarm would fire in the next frame. Setting 3 replaces what
  // was left: two quiet frames, then the third fire.
  t.alarm[3] = 3;
  world.step_frame();
  world.step_frame();
  EXPECT_EQ(t.fired, 2);
  world.step_frame();
  EXPECT_EQ(t.fired, 3);
  for (int i = 0; i < 5; ++i) world.step_frame();
  EXPECT_EQ(t.fired, 3);
  // The third fire does not re-arm, and an idle alarm rests at -1.
  EXPECT_EQ(t.alarm[3], -1);
}

TEST_F(WorldTest, DrawsFarthestFirstAndDepthChangesApply) {
  auto& near = world.create<obj_recorder>(0, 0, -5);
  near.tag = "near";
  auto& far = world.create<obj_recorder>(0, 0, 5);
  far.tag = "far";
  world.step_frame();
  auto draws = [&] {
    std::vector<std::string> d;
    // The size check comes first because the length is unsigned: for a shorter entry, size minus 5
    // would wrap round and substr would throw.
    for (auto& s : g_log)
      if (s.size() > 5 && s.substr(s.size() - 5) == ":draw") d.push_back(s);
    return d;
  };
  EXPECT_EQ(draws(), (std::vector<std::string>{"far:draw", "near:draw"}));
  g_log.clear();
  // A greater depth is drawn earlier, so moving from -5 to 10 puts this one behind the other at 5
  // from the next frame on.
  near.set_depth(10);
  world.step_frame();
  EXPECT_EQ(draws(), (std::vector<std::string>{"near:draw", "far:draw"}));
}

TEST_F(WorldTest, GameEndRunsCleanUp) {
  world.create<obj_recorder>(0, 0, 0).tag = "a";
  world.game_end(0);
  world.step_frame();
  EXPECT_TRUE(world.ended());
  // The cleanup must be the last entry: no handler runs for the instance after it.
  EXPECT_EQ(g_log.back(), "a:cleanup");
}

TEST(RealTolerance, ComparesWithinTolerance) {
  // A gap of 0.000009 counts as equal and one of 0.00002 does not. The strict comparison follows
  // the same rule, so a value larger by less than the tolerance is not greater.
  EXPECT_TRUE(real_eq(1.0, 1.000009));
  EXPECT_FALSE(real_eq(1.0, 1.00002));
  EXPECT_FALSE(real_gt(1.000009, 1.0));
  EXPECT_TRUE(real_gt(1.00002, 1.0));
  EXPECT_TRUE(real_ge(0.999995, 1.0));
}
