#pragma once
// The testing room "rm_testing_room": one garden spot in the middle of an
// empty screen, with arrows that step through every bird, hat and toy id,
// buttons that play the bird poses and open the bird's profile page, a toggle
// for the spots' tap areas and a way back to the garden. A development tool:
// the room exists only in a run started with --test-mode, and only the debug
// menu leads to it.
#include <functional>
#include <string>

#include "engine/instance.h"
#include "engine/world.h"
#include "game/frame/button.h"

namespace game {

class obj_bird_spot;

// Where the room's parts stand (x relative to the screen's middle).
inline constexpr double kTestSpotY = 200;
inline constexpr double kTestBoxY = 350;
inline constexpr double kTestBoxStep = 200;  // bird box left of the middle, toy box right
inline constexpr double kTestArrowDx = 26, kTestArrowDy = 32;
inline constexpr double kTestLabelAbove = 16;
inline constexpr double kTestProfileBelow = 100;  // the "Profile" button under the bird box
inline constexpr double kTestPoseStep = 55;       // each pose button under the one before

// The room's controller: sets the room up and draws its backdrop and the id boxes.
class obj_control_testing : public eng::Instance {
  OBJECT_TYPE(obj_control_testing, eng::Instance)

  uint64_t testspot1 = 0;  // the test spot's id

  void on_create() override;
  void on_draw(eng::Canvas& c) override;
  obj_bird_spot* test_spot() const;
};

// An arrow under an id box; `state` "Bird Left", "Bird Right", "Hat Left",
// "Hat Right", "Toy Left" or "Toy Right".
class obj_test_arrow_main_spot : public obj_generic_btn {
  OBJECT_TYPE(obj_test_arrow_main_spot, obj_generic_btn)

  std::string state;

  void on_create() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
  bool hit(double px, double py) const override;
};

// A labelled button: "Profile", the five pose buttons and "closeProfile".
class obj_test_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_test_btn, obj_generic_btn)

  std::string state;

  void on_create() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

// Shows or hides the tap area of every spot.
class obj_test_toggle_mask : public obj_generic_btn {
  OBJECT_TYPE(obj_test_toggle_mask, obj_generic_btn)

  void on_create() override;
  void on_left_release() override;
};

// Back to the garden room.
class obj_testing_back : public obj_generic_btn {
  OBJECT_TYPE(obj_testing_back, obj_generic_btn)

  void on_create() override;
  void on_left_release() override;
};

// The id after or before `id` in 0 .. count - 1, wrapping at both ends (an
// id at or above count counts as the last).
int test_next_id(int id, int count);
int test_prev_id(int id, int count);

// The pose a pose button gives a bird on a toy of `stance`; `keep` when it leaves the pose as it is.
struct TestPose {
  bool resetFrames = false;
  std::string pose;  // "" keeps the pose
};
TestPose test_pose_for(const std::string& button, const std::string& stance);

// Runs an arrow's, a pose button's or the toggle's step on every spot of the room.
void scp_test_arrow(const std::string& state);
void scp_test_pose(const std::string& button);
void scp_test_toggle_mask();

// The album's parts the room shows; the album sets them once it is built.
// Until then a call logs "not built: ..." once and does nothing.
struct TestingRoomHooks {
  // Opens a bird profile page for `bird` at (x, y) and depth; returns it, or null.
  std::function<eng::Instance*(int bird, double x, double y, int depth)> open_profile;
  // Rebuilds the album order table.
  std::function<void()> reset_bird_profiles;
};
TestingRoomHooks& testing_room_hooks();

// Adds "rm_testing_room" to the world.
void register_testing_room(eng::World& w);

}  // namespace game
