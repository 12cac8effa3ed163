#pragma once
// Bird Stack, mini-game 4: a bird sits on a scoop at the foot of a tall scene;
// SPACE tips the scoop and throws the bird straight up; it lands on the stack
// when it comes down within a quarter of its width of the bird below, else it
// misses and the run is over. The stack sways, more the higher it stands, and
// the camera climbs with it. Stacks of 30, 40 and 50 pay a hat each; the best
// stack is kept in "game4.dat".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/instance.h"
#include "engine/world.h"
#include "game/minigames/game_clock.h"
#include "game/minigames/high_score.h"

namespace game {

class obj_game4_bird;
class obj_game4_scoop;

// The game's manager: the score, the prizes, the landings, the sway, the
// restart after a miss and the camera. It runs the scoop, the birds and the
// background in its own frame so that one pause clock stops them all.
class obj_game4_manager : public eng::Instance {
  OBJECT_TYPE(obj_game4_manager, eng::Instance)

 public:
  double birdHorizontalAlignmentArea = 0.25;
  double birdStackWobbleometer = 500000;
  double birdStackWiggleWhammy = 0.000001;
  double birdStackYOffsetScalar = 0.001;
  double highScore = 0;
  static constexpr const char* kScoreFile = "game4.dat";
  static std::span<const SavedField<obj_game4_manager>> saved_fields() { return high_score_fields<obj_game4_manager>(); }
  double curScore = 0;
  MiniGameClock clock;
  double landy = 0, starty = 0, initiallandy = 0, initialstarty = 0;
  int landed = 0, missed = 0;
  eng::Handle<obj_game4_bird> prevBird, curBird;
  double prizeScore = 30, prizeScore2 = 40, prizeScore3 = 50;
  int gotPrize = 0, gotPrize2 = 0, gotPrize3 = 0;
  double camSpeed = 100;
  double cam_start_x = 0, cam_start_y = 0, cam_target_y = 0, cam_y = 0;
  double view_y_half = 0;
  // The stack of the run that a miss ended; the restart pays for it.
  double finishedRun = 0;

  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_room_start() override;
  void on_step() override;
  void on_key_press(int key) override;
  void on_draw(eng::Canvas&) override {}
  void on_draw_gui(eng::Canvas& c) override;
  void on_cleanup() override;

  // Makes a bird at (x, y) and depth with its idle picture.
  obj_game4_bird& make_bird(double x, double y, int depth);
  // Half a bird's picture height, rounded down, from one bird of the stack.
  double half_bird_height();
  // Writes "game4.dat" with the high score.
  void save_high_score();
  // Whether the press-space picture shows now.
  bool press_space_shown();
  // Moves the camera to its height.
  void set_camera(double y);

  bool spacePressed = false;

 private:
  bool escPressed_ = false;
  void sway();
  void keep_award_in_view();
};

// The scoop: tips by SPACE and throws the bird on it.
class obj_game4_scoop : public eng::Instance {
  OBJECT_TYPE(obj_game4_scoop, eng::Instance)

 public:
  double startRotation = 0;
  double endRotation = -13;
  int flipping = 0;
  double birdMoveDistance = 130;
  int firstSpace = 1;

  void on_create() override;
  // One frame of the scoop (run by the manager).
  void update(obj_game4_manager& m);
};

// One bird of the game: on the scoop, in flight, landed or missed.
class obj_game4_bird : public eng::Instance {
  OBJECT_TYPE(obj_game4_bird, eng::Instance)

 public:
  std::string sprIdle;
  double velocity = 0, upvel = -1000, grav = 1000, miny = 0;
  double rotation = 0, rotationSpeed = 1;
  int landed = 0, flipped = 0, missed = 0;
  double xvel = 0, missedMaxY = 0;

  void on_create() override;
  // One frame of the bird (run by the manager).
  void update(obj_game4_manager& m);
};

// A background tile: a picture holder.
class obj_game4_bg_tile : public eng::Instance {
  OBJECT_TYPE(obj_game4_bg_tile, eng::Instance)
};

// The background column: four tiles at first, one more on top whenever the
// bird comes within one and a half room heights of the top tile.
class obj_game4_background_manager : public eng::Instance {
  OBJECT_TYPE(obj_game4_background_manager, eng::Instance)

 public:
  std::vector<eng::Handle<obj_game4_bg_tile>> tile_list;  // bottom first
  double tile_height = 0, tile_width = 0;
  int tile_depth = 0;
  double tile_x_offset = 0, tile_y_offset = 0, top_tile_y = 0, topy_min_distance = 0;

  void on_create() override;
  // The perch under the first landing place.
  void on_draw(eng::Canvas& c) override;
  void on_cleanup() override;
  // One frame (run by the manager).
  void update(obj_game4_manager& m);

 private:
  void add_tile(const std::string& sprite, double y);
};

// The scoreboard on the screen layer: the high score and the current stack.
class obj_game4_scoreboard : public eng::Instance {
  OBJECT_TYPE(obj_game4_scoreboard, eng::Instance)

 public:
  void on_create() override;
  void on_draw(eng::Canvas&) override {}
  void on_draw_gui(eng::Canvas& c) override;
};

// Places the game's objects in its room.
void scp_game4_build_room();

// The restart payout for a finished run of `stack` birds: ceil(stack / 3) feathers.
double game4_restart_payout(double stack);

}  // namespace game
