#pragma once
// Tweet Tweet, mini-game 2: four birds sing a song one tweet longer each
// round; the player sings it back by pressing the birds in the same order.
// Each round sung back is a point (`game2_score`); a wrong bird ends the run.
// Fifteen boxes mark the points: the 5th, 10th and 15th pay feathers, shiny
// feathers and a hat, and the 15th completes the song (a win). The best run
// is kept in "game2.dat".
#include <cstdint>
#include <vector>

#include "engine/instance.h"
#include "engine/world.h"
#include "game/minigames/game_clock.h"
#include "game/minigames/high_score.h"

namespace game {

inline constexpr int GAME2_BIRDS = 4;
inline constexpr int GAME2_WIN = 15;
inline constexpr int GAME2_PRIZE_HAT = 429;

class obj_game2_manager : public eng::Instance {
  OBJECT_TYPE(obj_game2_manager, eng::Instance)

 public:
  enum Phase { kReady, kListen, kRepeat, kOver };

  MiniGameClock clock;
  double game2_score = 0;
  double highScore = 0;
  static constexpr const char* kScoreFile = "game2.dat";
  static std::span<const SavedField<obj_game2_manager>> saved_fields() { return high_score_fields<obj_game2_manager>(); }
  int phase = kReady;
  int won = 0;
  uint64_t overFrame = 0;  // the frame the run ended: its own click does not start another
  std::vector<int> song;  // bird 0..3 per tweet
  size_t heard = 0;       // tweets sung back this round
  int64_t phaseStart = 0;  // game clock when the phase began
  int64_t tweetMicros = 500000, gapMicros = 200000, roundPauseMicros = 800000;
  int lit = -1;  // the bird singing now, -1 none

  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_step() override;
  void on_key_press(int key) override;
  void on_global_left_press() override;
  void on_draw_gui(eng::Canvas& c) override;
  void on_cleanup() override;

  // Starts a new run at score 0.
  void start_run();
  // A press on bird `k` while the player sings back.
  void sing(int k);
  void save_high_score();

 private:
  bool escPressed_ = false;
  bool startPressed_ = false;
  void next_round();
  void end_run();
};

// One of the four singing birds.
class obj_game2_bird : public eng::Instance {
  OBJECT_TYPE(obj_game2_bird, eng::Instance)

 public:
  int which = 0;  // 0..3
  int litUntilFrame = 0;
  void on_create() override;
  void on_left_press() override;
  void on_draw(eng::Canvas& c) override;
};

// A progress box: checked once the score reaches its `score_val`.
class obj_game2_box : public eng::Instance {
  OBJECT_TYPE(obj_game2_box, eng::Instance)

 public:
  double score_val = 0;
  void on_create() override;
  void on_draw(eng::Canvas& c) override;
};

// The reward boxes carry their own thresholds.
class obj_game2_box_feather : public obj_game2_box {
  OBJECT_TYPE(obj_game2_box_feather, obj_game2_box)
  void on_create() override;
};
class obj_game2_box_shiny : public obj_game2_box {
  OBJECT_TYPE(obj_game2_box_shiny, obj_game2_box)
  void on_create() override;
};
class obj_game2_box_gift : public obj_game2_box {
  OBJECT_TYPE(obj_game2_box_gift, obj_game2_box)
  void on_create() override;
};

// The prize a score pays when reached (kind, id, quantity), or none.
struct Game2Prize {
  const char* kind = nullptr;
  double id = 0;
  const char* idText = nullptr;
  double quantity = 0;
};
Game2Prize game2_prize(double score);

// The values the room gives its twelve progress boxes, in placed order.
const std::vector<double>& game2_box_values();

void scp_game2_build_room();

}  // namespace game
