#pragma once
// Ruva Vediv, mini-game 5: an 8 by 8 board of bird blocks. The manager owns
// the board, the pop queue and the state machine; the blocks fall, pop and
// take the player's picks; the board operations find runs, fire specials,
// make blocks and change the bird set.
#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.h"
#include "engine/instance.h"
#include "engine/map.h"
#include "engine/world.h"

namespace game {

class obj_game5_block_base;
using Game5Block = eng::Handle<obj_game5_block_base>;
using Game5Group = std::vector<Game5Block>;

inline constexpr int GAME5_BOARD = 8;  // columns and rows
inline constexpr int GAME5_TYPES = 25;  // bird types 0..24
inline constexpr int BIRD_SET_COUNT = 5;

// Kinds of pop-queue entries.
enum Game5Kind {
  kMatchBoth = 0,
  kMatchHorizontal = 1,
  kMatchVertical = 2,
  kClearCross = 3,
  kClearRow = 4,
  kClearColumn = 5
};

// Special blocks (`subType`); -1 is a plain bird.
inline constexpr int SPECIAL_CROSS = 0;
inline constexpr int SPECIAL_ROW = 1;
inline constexpr int SPECIAL_COLUMN = 2;

// The board manager: one per game room.
class obj_game5_manager : public eng::Instance {
  OBJECT_TYPE(obj_game5_manager, eng::Instance)

 public:
  // Board geometry.
  int mapWidth = 8, mapHeight = 8;
  double cellWidth = 98, cellHeight = 98;
  double cellBorderWidth = 13;
  double cellWingOffset = 21;
  double mapOffsetX = 912, mapOffsetY = 96;

  std::array<std::array<Game5Block, GAME5_BOARD>, GAME5_BOARD> blockMap{};  // [x][y]

  // Bird types and sets.
  std::array<std::string, GAME5_TYPES> spritesBird{};
  std::array<std::array<int, 5>, BIRD_SET_COUNT> birdSets{};
  int birdSet = 0;
  int birdsMax = 24;

  // Counters.
  std::array<double, GAME5_TYPES> birdClears{};
  double birdClearsTotal = 0;
  double birdClearsTotalMax = 300;
  double birdClearsMax = 400;
  double poppedThisTurn = 0;

  // Motion and timing.
  double fallSpeed = 800;
  double doomSpeed = 3;
  double slideSpeed = 400;
  int64_t timeShuffleTempt = 30000000;
  int64_t timeShuffleTempt2 = 60000000;
  int64_t timeIdleStart = 0;

  // Flags.
  int isStarting = 0, isRunning = 0, isFalling = 0, isDying = 0, isSelecting = 0;
  int isSliding = 0, isSlidingBack = 0, isShuffleTempt = 0, isShuffleTempt2 = 0;
  int paused = 0;

  // Pause clock, in microseconds of the platform clock.
  int64_t pausedStart = 0;
  int64_t pausedTime = 0;
  // Elapsed microseconds of the current frame (0 while paused).
  int64_t frameMicros = 0;

  // Selection.
  Game5Block blockSelected, blockPrevSelected;
  double blockSelectedwx = 0, blockSelectedwy = 0, blockPrevSelectedwx = 0, blockPrevSelectedwy = 0;
  int blockDoneSliding = 0, blockPrevDoneSliding = 0;

  // The pop queue.
  std::deque<Game5Group> matchesBoth, matchesHorizontal, matchesVertical;
  std::deque<std::pair<int, int>> matchesList;  // (kind, index)
  Game5Block waitingOnDoom;

  int depthBird = -100;
  int depthBirdFly = -1000;

  void on_create() override;
  void on_room_start() override;
  void on_begin_step() override;
  void on_step() override;
  void on_key_press(int key) override;
  void on_draw(eng::Canvas& c) override;
  void on_draw_gui(eng::Canvas& c) override;
  void on_cleanup() override;

  // The platform microsecond clock.
  int64_t micros() const;
  // The game clock: the platform clock less the time spent paused; it stands
  // still at the moment a pause began until the pause ends.
  int64_t game_clock() const;
  // Frame time in seconds.
  double dt() const { return frameMicros / 1e6; }

  void pause();
  void resume();
  // One frame of the running game (refill, fall, rest, picks and swaps).
  void running_frame();
  // Works the pop queue as far as it may this frame.
  void work_queue();
  // The next set and its prize.
  void set_change();
  // Idle hints, picking and swapping, run while nothing falls.
  void idle_and_swap();

  // Adds a group to the list of its kind with its queue entry.
  void add_group(int kind, Game5Group group);
  std::deque<Game5Group>& list_of(int kind);

  // Resting position of a cell (x with the 32-pixel shift).
  double rest_x(int x) const { return mapOffsetX + x * cellWidth + (x + 1) * cellBorderWidth - 32; }
  double rest_y(int y) const { return mapOffsetY + y * cellHeight + (y + 1) * cellBorderWidth; }
  // The block in a cell, or null (also for a cell outside the board).
  obj_game5_block_base* at(int x, int y) const;

  // Writes "game5.dat".
  void save_progress() const;
  // Reads "game5.dat" into birdSet and birdClears; false (nothing changed) when missing or unreadable.
  bool load_progress();

 private:
  int64_t lastMicros_ = 0;
  bool spacePressed_ = false;
  bool escPressed_ = false;
  int seenPauseEvents_ = 0;
};

// One bird block on the board.
class obj_game5_block_base : public eng::Instance {
  OBJECT_TYPE(obj_game5_block_base, eng::Instance)

 public:
  int mapx = 0, mapy = 0;
  int type = -1;
  int subType = -1;
  int isFalling = 0;
  double initialVelocity = 620;
  double velocity = 620;
  int isDead = 0;
  int isDying = 0;
  double doomCnt = 1;
  double prevDoomCnt = 1;
  int doNotCount = 0;
  int blockReplace = -1;
  int isHorizontalClear = 0, isVerticalClear = 0, isCrossClear = 0;
  eng::SoundHandle soundDropID = 0, soundPopID = 0;

  void on_step() override;
  void on_left_press() override;
  void on_draw(eng::Canvas& c) override;
  // The sprite's box narrowed by the manager's wing offset on the left and right.
  bool hit(double px, double py) const override;

  // Marks the block dead and popping.
  void set_popping() {
    isDead = 1;
    isDying = 1;
  }
  // The end of the pop: the cell is freed or taken by a special, the pop is
  // counted, and the block is destroyed.
  void end_pop(obj_game5_manager& m);
  void play_pop_sound(obj_game5_manager& m);
};

// The board manager of the room, or null.
obj_game5_manager* game5_manager();

// ---- the board operations ----
obj_game5_block_base* scp_game5_block_create(int x, int y, int type);
obj_game5_block_base* scp_game5_createRandomBird(int x, int y);
int scp_game5_block_isAdjacent(const obj_game5_block_base* a, const obj_game5_block_base* b);
int scp_game5_mapToWorld(const obj_game5_block_base* block, double out[2]);
int scp_game5_block_update(obj_game5_block_base* block);
// Whether two bird types count as alike in a run.
bool game5_alike(int a, int b);
// The runs through a block, nearest neighbours first on each side.
std::vector<obj_game5_block_base*> scp_game5_checkHorizontal(obj_game5_block_base* block);
std::vector<obj_game5_block_base*> scp_game5_checkVertical(obj_game5_block_base* block);
void scp_game5_matchCheckMap();
int scp_game5_clearRow(int y);
int scp_game5_clearColumn(int x);
int scp_game5_clearCross(int x, int y);
void scp_game5_clearBoard();
void scp_game5_setBirds(int set);
void scp_game5_nextBirds();

// Name of the sprite of bird type `type` on the board.
std::string game5_bird_sprite(int type);

}  // namespace game
