// The Ruva Vediv board: its manager, the bird blocks and the board operations.
#include "game/minigames/game5_board.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/sprites.h"
#include "engine/value.h"
#include "game/frame/log.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/minigames/game5_prizes.h"
#include "game/minigames/game5_screen.h"
#include "game/minigames/game_clock.h"
#include "game/saves/field_file.h"
#include "game/saves/sections.h"

namespace game {

namespace {

// Plays a match-three board whose manager drives it frame by frame: work off the queued groups of
// dead blocks, refill the top row, let blocks fall, then look for matches or handle a swap.
// Presses only record the chosen blocks; idle_and_swap does the swap and undoes it if it makes no
// match. Matches and clears mark blocks dead and queue them as groups, and each block counts down
// its own popping and frees or refills its cell. blockMap says who holds a cell and must change
// together with a block's mapx and mapy.
constexpr const char* kSaveFile = "game5.dat";
constexpr const char* kPopSound = "snd_game5_pop";
constexpr const char* kThumpSound = "snd_soft_thump1";
constexpr const char* kMusic = "snd_game5_bgm";

bool in_board(int x, int y) { return x >= 0 && x < GAME5_BOARD && y >= 0 && y < GAME5_BOARD; }

// Plays an effect by the player's sound switch and volume; 0 when silent.
eng::SoundHandle play_effect(const std::string& sound, double pitch) {
  if (global.sound != 1) return 0;
  eng::Audio& a = game_audio();
  a.set_sound_gain(sound, global.sndVolume, 0);
  return a.play(sound, 1, false, 1, pitch);
}

// Whether some block's last play of `sound` has only just started (position 0).
bool some_block_just_started(eng::SoundHandle obj_game5_block_base::*field) {
  // The callers use this to keep several blocks from starting the same sound in one instant.
  eng::Audio& a = game_audio();
  bool found = false;
  eng::world().for_each<obj_game5_block_base>([&](obj_game5_block_base& b) {
    eng::SoundHandle h = b.*field;
    if (h && a.is_playing(h) && a.position(h) <= 0) found = true;
  });
  return found;
}

std::string cell_text(const obj_game5_block_base& b) {
  return std::to_string(b.id()) + ": (" + std::to_string(b.mapx) + "," + std::to_string(b.mapy) + ")";
}

// Moves `v` toward `target` by `step`; true once it is there (set exactly on it).
bool approach(double& v, double target, double step) {
  // The distance is tested before moving, so no step overshoots: from 95 toward 100 with a step of
  // 8, v becomes exactly 100.
  if (std::fabs(target - v) <= step) {
    v = target;
    return true;
  }
  v += target > v ? step : -step;
  return false;
}

}  // namespace

std::string game5_bird_sprite(int type) { return "spr_game5_bird_" + std::to_string(type); }

obj_game5_manager* game5_manager() {
  // Callers must expect null, both without a current world and in a room that has no manager.
  if (!eng::World::has_current()) return nullptr;
  return eng::world().find<obj_game5_manager>();
}

// ---------------------------------------------------------------- manager

void obj_game5_manager::on_create() {
  for (int t = 0; t < GAME5_TYPES; ++t) spritesBird[static_cast<size_t>(t)] = game5_bird_sprite(t);
  // Each set is five types in a row: set 2 holds 10 to 14.
  for (int s = 0; s < BIRD_SET_COUNT; ++s)
    for (int k = 0; k < 5; ++k) birdSets[static_cast<size_t>(s)][static_cast<size_t>(k)] = 5 * s + k;
  birdClears.fill(0);
  for (auto& col : blockMap) col.fill(Game5Block());
  visible = true;
  lastMicros_ = micros();
  // Taking over the current count keeps pauses from before this room from pausing the game at its
  // start.
  seenPauseEvents_ = world().input().pause_events;
}

int64_t obj_game5_manager::micros() const { return world().clock().micros(); }

int64_t obj_game5_manager::game_clock() const {
  // The clock stands still during a pause and carries on without a jump: paused at 10 s and
  // resumed at 14 s, it reads 10 throughout and 11 at 15 s.
  return (paused ? pausedStart : micros()) - pausedTime;
}

void obj_game5_manager::on_room_start() {
  scp_data_load("feathers");
  isStarting = 1;
  if (global.music == 1) {
    eng::Audio& a = game_audio();
    eng::SoundHandle h = a.play(kMusic, 10, true);
    if (h) a.set_gain(h, global.musVolume, 0);
  }
  // The saved set has to be loaded before scp_game5_setBirds gets it. When the load fails, the
  // manager's own values stand.
  load_progress();
  scp_game5_setBirds(birdSet);
}

namespace {

// "game5.dat": the bird set, each bird type's clears and the file's mark.
struct Game5ProgressFields {
  int birdSet = 0;
  std::array<double, GAME5_TYPES> birdClears{};
  double mark = 1;  // written as "never_trust_a_horse", never read
  static std::span<const SavedField<Game5ProgressFields>> saved_fields();
};

std::span<double> clears_of(Game5ProgressFields& f) { return f.birdClears; }

std::span<const SavedField<Game5ProgressFields>> Game5ProgressFields::saved_fields() {
  using S = Game5ProgressFields;
  static const std::vector<SavedField<S>> fields = [] {
    // The keys are static because saved_element is handed their character pointers, which must
    // stay valid as long as the field list does.
    static std::array<std::string, GAME5_TYPES> keys;
    // The upper bound protects the indexing of birdSets, which trusts birdSet to be a valid set.
    std::vector<SavedField<S>> out = {with_fallback(saved_range(kSaveFile, "birdSet", &S::birdSet, 0, BIRD_SET_COUNT - 1), 0)};
    for (int t = 0; t < GAME5_TYPES; ++t) {
      keys[static_cast<size_t>(t)] = "birdClears" + std::to_string(t);
      out.push_back(saved_element(kSaveFile, keys[static_cast<size_t>(t)].c_str(), clears_of, t, FieldCheck::kCount));
    }
    out.push_back(save_only(saved(kSaveFile, "never_trust_a_horse", &S::mark)));
    return out;
  }();
  return fields;
}
// The variable exists only so that the call runs while statics are initialised.
[[maybe_unused]] const bool kProgressListed = list_saved_fields<Game5ProgressFields>("Game5ProgressFields");

}  // namespace

bool obj_game5_manager::load_progress() {
  // A bird set out of range reads 0.
  Game5ProgressFields f;
  if (load_fields(kSaveFile, f) != eng::ReadResult::Ok) return false;
  birdSet = f.birdSet;
  birdClears = f.birdClears;
  return true;
}

void obj_game5_manager::save_progress() const {
  Game5ProgressFields f;
  // birdClearsTotal is not saved: entering the room sets the birds again, and that starts the
  // total from 0.
  f.birdSet = birdSet;
  f.birdClears = birdClears;
  save_fields(kSaveFile, f);
}

void obj_game5_manager::on_cleanup() { save_progress(); }

void obj_game5_manager::on_key_press(int key) {
  if (key == eng::key_from_name("escape")) escPressed_ = true;
  if (key == eng::key_from_name("space")) spacePressed_ = true;
}

void obj_game5_manager::on_begin_step() {
  int64_t now = micros();
  // Held at 0 or above, so a clock that steps back cannot make blocks move backward.
  frameMicros = std::max<int64_t>(0, now - lastMicros_);
  lastMicros_ = now;
}

void obj_game5_manager::pause() {
  paused = 1;
  pausedStart = micros();
  world().for_each<obj_game5_block_base>([](obj_game5_block_base& b) {
    if (b.isDead) b.image_speed = 0;
  });
}

void obj_game5_manager::resume() {
  // The length of the pause joins pausedTime, which game_clock takes off from now on.
  pausedTime += micros() - pausedStart;
  paused = 0;
  // Dead blocks show their popping image again at once.
  world().for_each<obj_game5_block_base>([](obj_game5_block_base& b) {
    if (b.isDead) b.image_index = 1;
  });
}

obj_game5_block_base* obj_game5_manager::at(int x, int y) const {
  // Null can mean three things to a caller: outside the board, an empty cell, or a block that no
  // longer exists.
  if (!in_board(x, y)) return nullptr;
  return blockMap[static_cast<size_t>(x)][static_cast<size_t>(y)].get();
}

std::deque<Game5Group>& obj_game5_manager::list_of(int kind) {
  // Match and clear kinds share three lists by their remainder, so the numbering of the kinds
  // matters here. The queue entry, not the list, remembers whether a group was a match or a clear.
  switch (kind % 3) {
    case 0: return matchesBoth;
    case 1: return matchesHorizontal;
    default: return matchesVertical;
  }
}

void obj_game5_manager::add_group(int kind, Game5Group group) {
  auto& list = list_of(kind);
  list.push_back(std::move(group));
  // The list and the queue both grow at the back and shrink at the front, so an entry's turn comes
  // when its group is at the front of its list. work_queue relies on that and reads only the kind.
  matchesList.emplace_back(kind, static_cast<int>(list.size()) - 1);
}

void obj_game5_manager::on_step() {
  // Pause and resume come first; the platform's pause ends only with ESC.
  const auto& in = world().input();
  // A change in the count marks a new platform pause, so a lasting pause is acted on once and ESC
  // can end it.
  if (in.pause_events != seenPauseEvents_) {
    seenPauseEvents_ = in.pause_events;
    if (in.app_paused && !paused) pause();
  }
  if (escPressed_) {
    escPressed_ = false;
    if (paused)
      resume();
    else
      pause();
  }
  if (paused) {
    // A space press made during a pause must not start the game after it.
    spacePressed_ = false;
    frameMicros = 0;
    return;
  }
  if (isStarting) {
    if (spacePressed_) {
      isRunning = 1;
      isStarting = 0;
    }
  }
  spacePressed_ = false;
  if (isRunning) running_frame();
}

void obj_game5_manager::running_frame() {
  // isDying is worked out anew each frame; work_queue sets it again while something still has to
  // pop.
  isDying = 0;
  work_queue();
  // The queue has run dry. Groups left in a list get a new entry and are worked off from the next
  // frame; with none left, dead blocks that no group started are set popping.
  if (matchesList.empty() && !waitingOnDoom) {
    bool any = false;
    if (!matchesBoth.empty()) {
      matchesList.emplace_back(kMatchBoth, 0);
      any = true;
    }
    if (!matchesHorizontal.empty()) {
      matchesList.emplace_back(kMatchHorizontal, 0);
      any = true;
    }
    if (!matchesVertical.empty()) {
      matchesList.emplace_back(kMatchVertical, 0);
      any = true;
    }
    if (any) {
      isDying = 1;
    } else {
      world().for_each<obj_game5_block_base>([](obj_game5_block_base& b) {
        if (b.isDead && !b.isDying) b.isDying = 1;
      });
    }
  }
  // While a group pops, nothing refills, falls or swaps. waitingOnDoom holds the last block of a
  // clear, and the board waits until it is gone.
  if (isDying || waitingOnDoom) {
    if (auto* w = waitingOnDoom.get())
      if (!w->isDead) w->set_popping();
    return;
  }

  // Reached only when no group is popping, so a set never changes in the middle of a clear.
  if (birdClearsTotal >= birdClearsTotalMax) set_change();

  // Refill the empty top cells from above.
  for (int x = 0; x < GAME5_BOARD; ++x) {
    if (at(x, 0)) continue;
    if (auto* b = scp_game5_createRandomBird(x, 0)) {
      // The new bird owns cell (x, 0) at once but starts one cell above it and falls into view.
      b->y -= cellHeight;
      isFalling = 1;
    }
  }

  // Fall: each living block once, row by row from the top.
  std::vector<Game5Block> order;
  for (int y = 0; y < GAME5_BOARD; ++y)
    for (int x = 0; x < GAME5_BOARD; ++x) {
      Game5Block& cell = blockMap[static_cast<size_t>(x)][static_cast<size_t>(y)];
      // Drops a handle whose block is gone, so that the cell counts as empty.
      if (cell.id() != 0 && !cell.get()) cell = Game5Block();
      if (auto* b = cell.get())
        if (!b->isDead) order.push_back(cell);
    }
  for (Game5Block& h : order) scp_game5_block_update(h.get());

  // Rest.
  int open = 0;
  for (int x = 0; x < GAME5_BOARD; ++x)
    for (int y = 0; y < GAME5_BOARD; ++y) {
      auto* b = at(x, y);
      // A falling block counts as open as well: the board rests only when every cell holds a
      // settled block.
      if (!b || b->isFalling) ++open;
    }
  const int wasFalling = isFalling;
  isFalling = open > 0 ? 1 : 0;
  // Matches are looked for once, in the frame the board comes to rest. isFalling must already be
  // 0, or scp_game5_matchCheckMap returns at once.
  if (wasFalling && !isFalling) {
    scp_game5_matchCheckMap();
    timeIdleStart = game_clock();
  }
  if (isFalling) {
    // 0 means that no idle time is running, so both shuffle hints start over, and choices made
    // before the fall are dropped.
    timeIdleStart = 0;
    isShuffleTempt = 0;
    isShuffleTempt2 = 0;
    blockSelected = Game5Block();
    blockPrevSelected = Game5Block();
  } else {
    idle_and_swap();
  }
}

void obj_game5_manager::work_queue() {
  // One group is handled at a time. An entry leaves the queue together with its group, or alone if
  // its list is already empty.
  while (!matchesList.empty() && !waitingOnDoom) {
    const int kind = matchesList.front().first;
    auto& list = list_of(kind);
    if (list.empty()) {
      matchesList.pop_front();
      continue;
    }
    // A copy, because the group is still read after its list has dropped it.
    const Game5Group group = list.front();
    bool metDead = false;
    bool allGone = true;
    if (kind <= kMatchVertical) {
      for (const Game5Block& h : group) {
        obj_game5_block_base* b = h.get();
        if (!b) continue;  // gone
        if (!b->isDead) {
          allGone = false;
          continue;
        }
        metDead = true;
        // Blocks of a match pop in turn: the next one starts once the one before has counted down
        // to 0.5. Until then the return below is taken in every frame.
        if (b->isDying && eng::real_le(b->doomCnt, 0.5)) {
          isDying = 1;
          continue;  // half popped: gone for the queue
        }
        b->isDying = 1;
        isDying = 1;
        return;  // this one pops first; the rest wait
      }
      if (metDead && !allGone) return;  // a living block still holds the group
      // Reached when each block is gone or half popped. A row of three is found once from each of
      // its blocks, and the repeated groups fall through here quickly.
      list.pop_front();
      matchesList.pop_front();
    } else {
      // A clear sets off all its blocks at once instead of in turn.
      for (const Game5Block& h : group) {
        obj_game5_block_base* b = h.get();
        if (!b) continue;
        if (!b->isDead) {
          allGone = false;
          continue;
        }
        metDead = true;
        b->isDying = 1;
        isDying = 1;
      }
      if (metDead && !allGone) return;
      list.pop_front();
      matchesList.pop_front();
      // The last block stands for the whole clear; later groups wait for it.
      if (!group.empty() && group.back().get()) waitingOnDoom = group.back();
      return;
    }
  }
}

void obj_game5_manager::set_change() {
  // The change clears the old board and resets the total, which keeps set_change from running
  // again in the next frame.
  scp_game5_nextBirds();
  eng::Random& rng = world().random();
  Game5Prize p = game5_set_prize(static_cast<int>(rng.range(0, 99)), rng);
  scp_game5_award(p.kind, p.id, p.quantity);
}

void obj_game5_manager::idle_and_swap() {
  if (timeIdleStart != 0) {
    // The wait is measured on the game clock, so time spent paused does not bring the hints
    // closer.
    const int64_t still = game_clock() - timeIdleStart;
    if (still >= timeShuffleTempt) isShuffleTempt = 1;
    if (still >= timeShuffleTempt2) isShuffleTempt2 = 1;
  }
  // a is the block pressed last, b the one pressed before it.
  obj_game5_block_base* a = blockSelected.get();
  obj_game5_block_base* b = blockPrevSelected.get();

  if (isSliding) {
    if (!a || !b) {  // a block of the swap is gone: the swap is over
      isSliding = isSlidingBack = 0;
      blockSelected = blockPrevSelected = Game5Block();
      return;
    }
    const double step = slideSpeed * dt();
    // Targets: forward each goes to the other's resting place, back to its own.
    const double ax = isSlidingBack ? blockSelectedwx : blockPrevSelectedwx;
    const double ay = isSlidingBack ? blockSelectedwy : blockPrevSelectedwy;
    const double bx = isSlidingBack ? blockPrevSelectedwx : blockSelectedwx;
    const double by = isSlidingBack ? blockPrevSelectedwy : blockSelectedwy;
    // Neighbours differ in just one coordinate, so the swap moves along x when the columns differ
    // and along y otherwise. A done flag stays set once its block has arrived.
    if (a->mapx != b->mapx) {
      blockDoneSliding = approach(a->x, ax, step) ? 1 : blockDoneSliding;
      blockPrevDoneSliding = approach(b->x, bx, step) ? 1 : blockPrevDoneSliding;
    } else {
      blockDoneSliding = approach(a->y, ay, step) ? 1 : blockDoneSliding;
      blockPrevDoneSliding = approach(b->y, by, step) ? 1 : blockPrevDoneSliding;
    }
    if (!(blockDoneSliding && blockPrevDoneSliding)) return;
    a->x = ax;
    a->y = ay;
    b->x = bx;
    b->y = by;
    // The failed swap is back where it began: both choices are dropped and the pop count that
    // raises the sound's pitch starts again.
    if (isSlidingBack) {
      isSliding = isSlidingBack = 0;
      blockSelected = blockPrevSelected = Game5Block();
      isSelecting = 1;
      poppedThisTurn = 0;
      return;
    }
    // Swaps the cells of two blocks and writes both back into blockMap; their x and y are left as
    // they are.
    auto exchange = [this](obj_game5_block_base* p, obj_game5_block_base* q) {
      std::swap(p->mapx, q->mapx);
      std::swap(p->mapy, q->mapy);
      blockMap[static_cast<size_t>(p->mapx)][static_cast<size_t>(p->mapy)] = world().handle(*p);
      blockMap[static_cast<size_t>(q->mapx)][static_cast<size_t>(q->mapy)] = world().handle(*q);
    };
    // The map must show the swap before the check reads it. The check drops a choice whose block
    // died in a match, so two choices still standing mean no match: the cells are exchanged back
    // and the blocks slide home.
    exchange(a, b);
    scp_game5_matchCheckMap();
    if (blockSelected && blockPrevSelected) {
      exchange(a, b);
      isSlidingBack = 1;
      blockDoneSliding = blockPrevDoneSliding = 0;
    } else {
      isSliding = isSlidingBack = 0;
      blockSelected = blockPrevSelected = Game5Block();
    }
    return;
  }

  if (a && b) {
    if (!scp_game5_block_isAdjacent(a, b)) {
      // The newer block stays as the first choice of another pair. Pressing the same block twice
      // also ends here, since its distance to itself is 0.
      blockPrevSelected = Game5Block();
      return;
    }
    dlog(*this, "ADJACENT BLOCKS SELECTED: " + cell_text(*a) + " - " + cell_text(*b));
    double out[2];
    // Resting places are noted before the cells are exchanged, so the way back still knows where
    // each block came from.
    scp_game5_mapToWorld(a, out);
    blockSelectedwx = out[0];
    blockSelectedwy = out[1];
    scp_game5_mapToWorld(b, out);
    blockPrevSelectedwx = out[0];
    blockPrevSelectedwy = out[1];
    isSliding = 1;
    isSlidingBack = 0;
    blockDoneSliding = blockPrevDoneSliding = 0;
    return;
  }
  isSelecting = 1;
  // With the board at rest and no swap under way, the next pops count as a new turn.
  poppedThisTurn = 0;
}

void obj_game5_manager::on_draw(eng::Canvas& c) {
  if (isStarting) {
    const double half = (8 * cellWidth + 8 * cellBorderWidth - 1) / 2;
    c.set_font("fnt_feathers");
    c.set_colour(eng::c_black, 1);
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.text(-80 + mapOffsetX + half, 10 + mapOffsetY + half, "PRESS SPACE TO START");
    c.set_align(eng::HAlign::Left, eng::VAlign::Top);
  }
  auto mark = [&](const Game5Block& h, double wx, double wy) {
    obj_game5_block_base* b = h.get();
    if (!b) return;
    eng::SpriteDraw d;
    // During a slide the markers stay on the noted resting places while the birds move between
    // them.
    if (isSliding) {
      d.x = wx;
      d.y = wy - 14;
    } else {
      d.x = rest_x(b->mapx);
      d.y = rest_y(b->mapy) - 14;
    }
    c.sprite("spr_game5_selector", 0, d);
  };
  mark(blockSelected, blockSelectedwx, blockSelectedwy);
  mark(blockPrevSelected, blockPrevSelectedwx, blockPrevSelectedwy);
}

void obj_game5_manager::on_draw_gui(eng::Canvas& c) {
  if (paused) scp_draw_pause_veil(c, world().gui_width(), world().gui_height());
}

// ---------------------------------------------------------------- blocks

bool obj_game5_block_base::hit(double px, double py) const {
  double l, t, r, b;
  if (!bbox(l, t, r, b)) return false;
  obj_game5_manager* m = game5_manager();
  const double wing = m ? m->cellWingOffset : 21;
  // The box is narrowed on the left and right by the wing offset, so a point in those margins does
  // not hit the block.
  return px > l + wing && px < r - wing && py > t && py < b;
}

void obj_game5_block_base::on_left_press() {
  obj_game5_manager* m = game5_manager();
  if (!m || m->paused || isDead) return;
  // A press counts only on a board at rest; choosing during a fall, slide or pop would disturb the
  // swap's state.
  if (!m->isSelecting || m->isFalling || m->isSliding || m->isSlidingBack || m->isDying) return;
  // The order matters: the old choice moves to blockPrevSelected before this block replaces it.
  m->blockPrevSelected = m->blockSelected;
  m->blockSelected = world().handle(*this);
}

void obj_game5_block_base::on_step() {
  obj_game5_manager* m = game5_manager();
  if (!m || m->paused) return;
  if (!isDead) return;
  image_index = 1;
  // A dead block waits at the flying depth until the queue, or the sweep in running_frame, sets
  // isDying.
  if (!isDying) {
    set_depth(m->depthBirdFly + mapx + mapy);
    return;
  }
  set_depth(-10000);
  prevDoomCnt = doomCnt;
  doomCnt -= m->doomSpeed * m->dt();
  // True in just one frame, when the count passes 0.5. A long frame from 0.6 to -0.1 plays the
  // sound and ends the pop together.
  if (prevDoomCnt >= 0.5 && doomCnt < 0.5) play_pop_sound(*m);
  if (doomCnt <= 0) end_pop(*m);
}

void obj_game5_block_base::play_pop_sound(obj_game5_manager& m) {
  static const char* kBusy[] = {"snd_dom_samplevoice2", "snd_vorav_samplevoice2", "snd_zoey_samplevoice2",
                                "snd_josie_samplevoice2", "snd_btn_click"};
  eng::Audio& a = game_audio();
  bool busy = false;
  for (const char* s : kBusy) busy = busy || a.is_playing(std::string(s));
  // When one of the listed sounds is playing, a pop that would start in the same instant as
  // another is left silent.
  if (busy && some_block_just_started(&obj_game5_block_base::soundPopID)) return;
  // The pitch climbs with the turn's pops: after 5 it is 1.5.
  soundPopID = play_effect(kPopSound, 1 + m.poppedThisTurn * 0.1);
}

void obj_game5_block_base::end_pop(obj_game5_manager& m) {
  if (in_board(mapx, mapy)) {
    Game5Block& cell = m.blockMap[static_cast<size_t>(mapx)][static_cast<size_t>(mapy)];
    // Without a replacement the cell is emptied, but only if it still holds this block. Otherwise
    // a new block of the same type takes the cell and carries the special.
    if (blockReplace < 0) {
      if (cell.id() == id()) cell = Game5Block();
    } else if (auto* nb = scp_game5_block_create(mapx, mapy, type)) {
      nb->subType = blockReplace;
    }
  }
  // Blocks removed by clearing the whole board are marked doNotCount, so a change of set does not
  // feed the next one's total.
  if (!doNotCount && type >= 0 && type < GAME5_TYPES) {
    m.birdClears[static_cast<size_t>(type)] += 1;
    m.birdClearsTotal += 1;
  }
  // Line clears add less for each block, so they raise the pitch gently: eight blocks of a row add
  // 1 together, as much as one ordinary pop.
  if (isCrossClear)
    m.poppedThisTurn += 0.0625;
  else if (isHorizontalClear || isVerticalClear)
    m.poppedThisTurn += 0.125;
  else
    m.poppedThisTurn += 1;
  dlog(*this, "Popped: " + eng::Value(m.poppedThisTurn).to_string());
  // Must come last, after the cell and the counts have been dealt with.
  destroy();
}

void obj_game5_block_base::on_draw(eng::Canvas& c) {
  obj_game5_manager* m = game5_manager();
  const bool secondHalf = isDead && isDying && doomCnt < 0.5;
  // In the second half of the pop the bird is hidden and only the stars are drawn.
  image_alpha = secondHalf ? 0 : image_alpha;
  if (!secondHalf) draw_self(c);
  if (!m) return;
  const double t = static_cast<double>(m->game_clock());
  if (subType >= 0 && !secondHalf) {
    static const char* kMarkers[] = {"spr_game5_marker_cross", "spr_game5_marker_horizontal",
                                     "spr_game5_marker_vertical"};
    // subType picks the marker, and its size swings between 1 and 1.05.
    c.sprite_scaled(kMarkers[std::min(subType, 2)], 0, x, y, 1 + 0.025 * (std::cos(t / 200000) + 1));
  }
  if (!(isDead && isDying)) return;
  const eng::SpriteInfo* info = eng::sprites().info(sprite_index);
  const double cx = x, cy = y + (info ? info->height / 2.0 : 0);
  const double a = t / 100000;
  auto star = [&](double dx, double dy) { c.sprite_scaled("spr_game5_star", 0, cx + dx, cy + dy, 0.5); };
  if (doomCnt >= 0.5) {
    // First half: four stars circle inward, from 66 pixels out at a count of 1 to the centre at
    // 0.5.
    const double d = 66 * inverse_lerp(0.5, 1, doomCnt);
    star(-d * std::cos(a), -d * std::sin(a));
    star(d * std::cos(a), d * std::sin(a));
    star(-d * std::cos(a + M_PI / 2), -d * std::sin(a + M_PI / 2));
    star(d * std::cos(a + M_PI / 2), d * std::sin(a + M_PI / 2));
    return;
  }
  // Second half: the stars fly out again, 33 pixels at a count of 0.25 and 66 at 0. Their
  // directions show the kind of clear, with a cross taking precedence over a row or column.
  const double d = 66 * inverse_lerp(0.5, 0, std::max(doomCnt, 0.0));
  if (isCrossClear) {
    star(0, -d);
    star(0, d);
    star(d, 0);
    star(-d, 0);
  } else if (isHorizontalClear) {
    star(d, 0);
    star(-d, 0);
  } else if (isVerticalClear) {
    star(0, -d);
    star(0, d);
  } else {
    star(-d, -d);
    star(d, d);
    star(d, -d);
    star(-d, d);
  }
}

// ---------------------------------------------------------------- board operations

obj_game5_block_base* scp_game5_block_create(int x, int y, int type) {
  obj_game5_manager* m = game5_manager();
  if (!in_board(x, y)) {
    scp_log("Out of bounds");
    return nullptr;
  }
  if (!m || type < 0 || type > (m ? m->birdsMax : 24)) {
    scp_log("");
    return nullptr;
  }
  auto& b = eng::world().create<obj_game5_block_base>(m->rest_x(x), m->rest_y(y), m->depthBird);
  b.mapx = x;
  b.mapy = y;
  // A new block counts as falling even in its own cell, so the board is not at rest until
  // scp_game5_block_update has settled it.
  b.isFalling = 1;
  // A larger y gives a lower depth, so lower rows are drawn in front of the rows above.
  b.set_depth(-static_cast<int>(b.y));
  b.type = type;
  b.subType = -1;
  b.sprite_index = m->spritesBird[static_cast<size_t>(type)];
  b.image_xscale = b.image_yscale = 1;
  b.image_index = 0;
  b.image_speed = 0;
  // This overwrites whatever the cell held without destroying it; end_pop, which replaces itself
  // this way, destroys the old block afterwards.
  m->blockMap[static_cast<size_t>(x)][static_cast<size_t>(y)] = eng::world().handle(b);
  return &b;
}

obj_game5_block_base* scp_game5_createRandomBird(int x, int y) {
  obj_game5_manager* m = game5_manager();
  if (!m || !in_board(x, y)) return nullptr;
  const int k = static_cast<int>(eng::world().random().range(0, 4));
  return scp_game5_block_create(x, y, m->birdSets[static_cast<size_t>(m->birdSet)][static_cast<size_t>(k)]);
}

int scp_game5_block_isAdjacent(const obj_game5_block_base* a, const obj_game5_block_base* b) {
  if (!a || !b || !a->alive() || !b->alive()) return 0;
  // Steps across and down must add up to 1: (2,3) and (3,3) are neighbours, while a diagonal pair
  // gives 2 and is refused.
  return std::abs(a->mapx - b->mapx) + std::abs(a->mapy - b->mapy) == 1 ? 1 : 0;
}

int scp_game5_mapToWorld(const obj_game5_block_base* block, double out[2]) {
  obj_game5_manager* m = game5_manager();
  // On 0 the out values are left untouched.
  if (!block || !block->alive() || !m) return 0;
  out[0] = m->rest_x(block->mapx);
  out[1] = m->rest_y(block->mapy);
  return 1;
}

int scp_game5_block_update(obj_game5_block_base* block) {
  obj_game5_manager* m = game5_manager();
  if (!block || !block->alive() || !m) return 0;
  obj_game5_block_base& b = *block;
  const bool bottom = b.mapy >= m->mapHeight - 1;
  // Asked twice, before and after the move. An existing block below, even a dead one, still blocks
  // the way.
  auto below_free = [&] { return !bottom && !m->at(b.mapx, b.mapy + 1); };
  if (!b.isFalling && below_free()) {
    b.isFalling = 1;
    b.velocity = b.initialVelocity;
  }
  if (!b.isFalling) return 1;
  const double dt = m->dt();
  b.velocity += m->fallSpeed * dt;
  b.y += b.velocity * dt;
  // Until the block has reached the resting height of its own cell it may not take the next one.
  if (b.y < m->rest_y(b.mapy)) return 1;
  // The block takes the cell below but keeps its y and velocity, so the fall looks unbroken. It
  // moves down at most one row a call.
  if (below_free()) {
    m->blockMap[static_cast<size_t>(b.mapx)][static_cast<size_t>(b.mapy)] = Game5Block();
    b.mapy += 1;
    m->blockMap[static_cast<size_t>(b.mapx)][static_cast<size_t>(b.mapy)] = eng::world().handle(b);
    return 1;
  }
  b.isFalling = 0;
  // Set exactly on the row, since the last step usually goes past it.
  b.y = m->rest_y(b.mapy);
  eng::Audio& a = game_audio();
  // Blocks that land in the same instant share one thump.
  if (!a.is_playing(std::string(kThumpSound)) || !some_block_just_started(&obj_game5_block_base::soundDropID))
    b.soundDropID = play_effect(kThumpSound, 1);
  return 1;
}

bool game5_alike(int a, int b) {
  // Types 10, 20 or 30 apart match as well: 3 goes with 13, not with 8. Within one set the types
  // are at most 4 apart, so there only equal ones match.
  const int d = std::abs(a - b);
  return d == 0 || d == 10 || d == 20 || d == 30;
}

namespace {

// The run through `block` along (dx, dy): the blocks before it nearest first,
// the block, then the blocks after it nearest first.
std::vector<obj_game5_block_base*> run_through(obj_game5_block_base* block, int dx, int dy) {
  std::vector<obj_game5_block_base*> out;
  obj_game5_manager* m = game5_manager();
  if (!block || !block->alive() || !m) return out;
  auto walk = [&](int sx, int sy) {
    for (int x = block->mapx + sx, y = block->mapy + sy; in_board(x, y); x += sx, y += sy) {
      obj_game5_block_base* c = m->at(x, y);
      // An empty cell or a dead, falling or different block ends the run. The starting block
      // itself is not tested, so the result holds at least that one block.
      if (!c || c->isDead || c->isFalling || !game5_alike(c->type, block->type)) break;
      out.push_back(c);
    }
  };
  walk(-dx, -dy);
  out.push_back(block);
  walk(dx, dy);
  return out;
}

Game5Group handles(const std::vector<obj_game5_block_base*>& v) {
  Game5Group g;
  g.reserve(v.size());
  for (auto* b : v) g.push_back(eng::world().handle(*b));
  return g;
}

// Fires the clear of a special that a match or another clear has reached.
// `fromKind` and the cell name the clear that reached it, so that a special
// does not fire again the clear of its own line that is already under way.
// Returns the blocks its clears took, chains included.
int fire_special(obj_game5_block_base& b, int fromKind, int fromX, int fromY) {
  switch (b.subType) {
    case SPECIAL_CROSS:
      // A special reached by a clear with the same centre or line stays quiet; any other clear
      // sets it off. The -1 passed from a plain match fits no cell, so the special always fires
      // then.
      if (!(fromKind == kClearCross && fromX == b.mapx && fromY == b.mapy)) return scp_game5_clearCross(b.mapx, b.mapy);
      break;
    case SPECIAL_ROW:
      if (!(fromKind == kClearRow && fromY == b.mapy)) return scp_game5_clearRow(b.mapy);
      break;
    case SPECIAL_COLUMN:
      if (!(fromKind == kClearColumn && fromX == b.mapx)) return scp_game5_clearColumn(b.mapx);
      break;
    default:
      break;
  }
  return 0;
}

// One cell of a clear: marks and flags the block, adds it to the group and fires its special.
int clear_cell(obj_game5_manager& m, int x, int y, int kind, int fromX, int fromY, Game5Group& group) {
  obj_game5_block_base* b = m.at(x, y);
  if (!b) return 0;
  int obj_game5_block_base::*flag = kind == kClearRow      ? &obj_game5_block_base::isHorizontalClear
                                    : kind == kClearColumn ? &obj_game5_block_base::isVerticalClear
                                                           : &obj_game5_block_base::isCrossClear;
  // A block already taken by this kind of clear is left alone. As a block has just three such
  // flags, chains of specials that set each other off must come to an end.
  if (b->isDead && b->*flag) return 0;
  b->set_popping();
  // The flag has to be set before fire_special, which may come back to this same cell.
  b->*flag = 1;
  group.push_back(eng::world().handle(*b));
  return 1 + fire_special(*b, kind, fromX, fromY);
}

}  // namespace

std::vector<obj_game5_block_base*> scp_game5_checkHorizontal(obj_game5_block_base* block) {
  return run_through(block, 1, 0);
}

std::vector<obj_game5_block_base*> scp_game5_checkVertical(obj_game5_block_base* block) {
  return run_through(block, 0, 1);
}

void scp_game5_matchCheckMap() {
  obj_game5_manager* m = game5_manager();
  if (!m || m->isFalling || m->isDying) return;
  // This pass only collects groups and marks nothing dead. A dead block ends a run, so marking
  // here would hide matches that share it.
  for (int x = 0; x < GAME5_BOARD; ++x)
    for (int y = 0; y < GAME5_BOARD; ++y) {
      obj_game5_block_base* b = m->at(x, y);
      if (!b) continue;
      auto h = scp_game5_checkHorizontal(b);
      auto v = scp_game5_checkVertical(b);
      if (h.size() >= 3 && v.size() >= 3) {
        Game5Group g = handles(h);
        Game5Group gv = handles(v);
        // The crossing block is in both runs and so appears twice in the group; the second time it
        // is found dead and skipped.
        g.insert(g.end(), gv.begin(), gv.end());
        m->add_group(kMatchBoth, std::move(g));
        b->blockReplace = SPECIAL_CROSS;
      } else if (h.size() >= 3) {
        m->add_group(kMatchHorizontal, handles(h));
      } else if (v.size() >= 3) {
        m->add_group(kMatchVertical, handles(v));
      }
    }
  // Mark the groups' blocks, crossing groups first; clears fired on the way
  // append their own groups, which find their blocks already dead.
  auto mark = [&](std::deque<Game5Group>& list, int which) {
    // Indexed, with the size read again each time, because fire_special can add groups to this
    // very list while it is walked.
    for (size_t gi = 0; gi < list.size(); ++gi) {
      const Game5Group group = list[gi];
      for (size_t j = 0; j < group.size(); ++j) {
        obj_game5_block_base* b = group[j].get();
        if (!b || b->isDead) continue;
        // Four or more in a line leave a special in place of the group's first block. For a new
        // row of four at x 0 to 3, the first group begins at 0, so the special appears there; the
        // repeated groups find their blocks dead.
        if (j == 0 && group.size() >= 4) {
          if (which == kMatchHorizontal) b->blockReplace = SPECIAL_ROW;
          if (which == kMatchVertical) b->blockReplace = SPECIAL_COLUMN;
        }
        fire_special(*b, -1, -1, -1);
        b->isDead = 1;
      }
    }
  };
  // Crossing groups go first so that their blocks are dead before a row or column group could
  // overwrite the cross.
  mark(m->matchesBoth, kMatchBoth);
  mark(m->matchesHorizontal, kMatchHorizontal);
  mark(m->matchesVertical, kMatchVertical);
  // Dropping a dead choice is also the sign by which idle_and_swap knows that the swap made a
  // match.
  if (auto* s = m->blockSelected.get())
    if (s->isDead) m->blockSelected = Game5Block();
  if (auto* s = m->blockPrevSelected.get())
    if (s->isDead) m->blockPrevSelected = Game5Block();
}

int scp_game5_clearRow(int y) {
  obj_game5_manager* m = game5_manager();
  if (!m || y < 0 || y >= GAME5_BOARD) return 0;
  Game5Group group;
  int n = 0;
  // Passing y as the origin keeps other row specials in this row from clearing it again. Specials
  // met on the way finish their clears inside this loop, so their groups are queued before this
  // one.
  for (int x = 0; x < GAME5_BOARD; ++x) n += clear_cell(*m, x, y, kClearRow, -1, y, group);
  m->add_group(kClearRow, std::move(group));
  return n;
}

int scp_game5_clearColumn(int x) {
  obj_game5_manager* m = game5_manager();
  if (!m || x < 0 || x >= GAME5_BOARD) return 0;
  Game5Group group;
  int n = 0;
  for (int y = 0; y < GAME5_BOARD; ++y) n += clear_cell(*m, x, y, kClearColumn, x, -1, group);
  m->add_group(kClearColumn, std::move(group));
  return n;
}

int scp_game5_clearCross(int x, int y) {
  obj_game5_manager* m = game5_manager();
  if (!m || !in_board(x, y)) return 0;
  Game5Group group;
  int n = 0;
  for (int i = 0; i < GAME5_BOARD; ++i) n += clear_cell(*m, i, y, kClearCross, x, y, group);
  // The centre was already taken by the loop above; its cross flag makes this second visit return
  // 0.
  for (int j = 0; j < GAME5_BOARD; ++j) n += clear_cell(*m, x, j, kClearCross, x, y, group);
  m->add_group(kClearCross, std::move(group));
  return n;
}

void scp_game5_clearBoard() {
  obj_game5_manager* m = game5_manager();
  if (!m) return;
  Game5Group group;
  for (int x = 0; x < GAME5_BOARD; ++x)
    for (int y = 0; y < GAME5_BOARD; ++y)
      if (obj_game5_block_base* b = m->at(x, y)) {
        b->set_popping();
        // Specials are not fired here, and the blocks add nothing to the clears.
        b->doNotCount = 1;
        // A cleared board leaves no special behind: it may be a bird of a set just left.
        b->blockReplace = -1;
        group.push_back(eng::world().handle(*b));
      }
  // An empty board gives an empty group, which the queue simply drops; this happens when the room
  // starts.
  m->add_group(kMatchBoth, std::move(group));
}

void scp_game5_setBirds(int set) {
  obj_game5_manager* m = game5_manager();
  if (!m || set < 0 || set >= BIRD_SET_COUNT) return;
  m->birdSet = set;
  const auto& types = m->birdSets[static_cast<size_t>(set)];
  int k = 0;
  eng::world().for_each<obj_game5_bird_counter>([&](obj_game5_bird_counter& c) {
    // Counters and bars take the set's types in the order they are visited, and those past the
    // fifth are left as they are.
    if (k >= 5) return;
    c.type = types[static_cast<size_t>(k++)];
    c.sprite_index = m->spritesBird[static_cast<size_t>(c.type)];
    c.image_speed = 0;
  });
  k = 0;
  eng::world().for_each<obj_game5_bird_progress_bar>([&](obj_game5_bird_progress_bar& p) {
    if (k >= 5) return;
    p.type = types[static_cast<size_t>(k++)];
  });
  scp_game5_clearBoard();
  m->birdClearsTotal = 0;
}

void scp_game5_nextBirds() {
  obj_game5_manager* m = game5_manager();
  if (!m) return;
  // After the last set comes set 0 again.
  scp_game5_setBirds((m->birdSet + 1) % BIRD_SET_COUNT);
}

}  // namespace game
