#pragma once
// Drop Drop, mini-game 3: seeds drop from the sky; the player moves the nest
// basket with the pointer to catch them. Three seeds lost end the run; thirty
// caught win it. A won run pays `GAME3_WIN_FEATHERS` feathers, a lost one one
// feather for every five seeds caught. The most seeds of a run is kept in
// "game3.dat". The room's pixel-art backdrop is drawn four times enlarged,
// unsmoothed.
#include <cstdint>

#include "engine/instance.h"
#include "engine/world.h"
#include "game/minigames/game_clock.h"
#include "game/minigames/high_score.h"

namespace game {

inline constexpr int GAME3_LIVES = 3;
inline constexpr int GAME3_WIN = 30;
inline constexpr double GAME3_WIN_FEATHERS = 15;

class obj_game3_manager : public eng::Instance {
  OBJECT_TYPE(obj_game3_manager, eng::Instance)

 public:
  enum Phase { kReady, kRunning, kOver };

  MiniGameClock clock;
  int phase = kReady;
  double caught = 0, lost = 0, highScore = 0;
  static constexpr const char* kScoreFile = "game3.dat";
  static std::span<const SavedField<obj_game3_manager>> saved_fields() { return high_score_fields<obj_game3_manager>(); }
  int won = 0;
  int64_t nextDropAt = 0;  // game clock of the next seed

  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_step() override;
  void on_key_press(int key) override;
  void on_global_left_press() override;
  void on_draw_gui(eng::Canvas& c) override;
  void on_cleanup() override;

  void start_run();
  // A seed reached the basket or the ground.
  void seed_caught();
  void seed_lost();
  // Seconds between seeds and their falling speed (pixels a second) at this catch count.
  double drop_interval() const;
  double fall_speed() const;
  void save_high_score();

 private:
  bool escPressed_ = false;
  bool startPressed_ = false;
  void end_run(bool win);
};

// The run's prize in feathers: the win's payment, or one for every five caught.
double game3_prize(double caught, bool win);

// The basket, following the pointer along the bottom.
class obj_game3_catcher : public eng::Instance {
  OBJECT_TYPE(obj_game3_catcher, eng::Instance)
  void on_create() override;
};

// A falling seed.
class obj_game3_seed : public eng::Instance {
  OBJECT_TYPE(obj_game3_seed, eng::Instance)
 public:
  double speed = 250;
  void on_create() override;
};

void scp_game3_build_room();

}  // namespace game
