#pragma once
// Flip Flip, mini-game 1: twelve cards lie face down, six pairs of birds.
// Turn two at a time; a pair stays face up, two that differ turn back. The
// board is won once every pair is found; a win in at most `prizeTries` tries
// pays a hat, and the fewest tries of a win is the best result ("game1.dat").
#include <cstdint>
#include <vector>

#include "engine/instance.h"
#include "game/saved_field.h"
#include "engine/world.h"
#include "game/minigames/game_clock.h"

namespace game {

inline constexpr int GAME1_COLUMNS = 4;
inline constexpr int GAME1_ROWS = 3;
inline constexpr int GAME1_CARDS = GAME1_COLUMNS * GAME1_ROWS;
inline constexpr int GAME1_PRIZE_HAT = 428;

class obj_game1_card;

class obj_game1_manager : public eng::Instance {
  OBJECT_TYPE(obj_game1_manager, eng::Instance)

 public:
  MiniGameClock clock;
  int tries = 0;        // pairs turned this board
  int pairsFound = 0;
  int won = 0;          // the board is complete
  uint64_t wonFrame = 0;  // the frame of the win: its own click does not deal again
  double bestTries = 0;  // fewest tries of a win, 0 before the first ("game1.dat")
  static std::span<const SavedField<obj_game1_manager>> saved_fields();
  int prizeTries = 12;
  int64_t flipBackAt = 0;  // game clock when two unlike cards turn back, 0 none
  int64_t showMicros = 800000;  // how long two unlike cards stay up
  std::vector<eng::Handle<obj_game1_card>> up;  // the cards face up of this try

  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_step() override;
  void on_key_press(int key) override;
  void on_global_left_press() override;
  void on_draw(eng::Canvas& c) override;
  void on_draw_gui(eng::Canvas& c) override;
  void on_cleanup() override;

  // Lays out a new board of six shuffled pairs.
  void deal();
  // A press on a card: turns it when the board takes a turn now.
  void pick(obj_game1_card& card);
  // Writes "game1.dat".
  void save_best() const;

 private:
  bool escPressed_ = false;
  bool againPressed_ = false;
  void win();
};

class obj_game1_card : public eng::Instance {
  OBJECT_TYPE(obj_game1_card, eng::Instance)

 public:
  int bird = 1;     // the bird on its face
  int faceUp = 0;
  int matched = 0;

  void on_create() override;
  void on_left_press() override;
  void on_draw(eng::Canvas& c) override;
};

void scp_game1_build_room();

}  // namespace game
