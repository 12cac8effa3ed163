// The Ruva Vediv screen around the board.
#include "game/minigames/game5_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/fade.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/minigames/game5_board.h"
#include "game/minigames/game5_prizes.h"
#include "game/item_columns.h"

namespace game {

namespace {

// Surrounds the board with meters, hints, help and scenery that mostly poll the board manager in
// their own step or draw events instead of being told of changes. The manager's counters drive the
// bars and the set meter, its idle flags show the hint figure and the shuffle button, and its
// pause state and clock hold the scenery still. The objects tolerate a missing manager by doing
// nothing or using zero. A full bird bar also leads into the prize code. The room builder at the
// end creates the manager first and then the objects that look it up.
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

int sprite_width(const std::string& s) {
  const eng::SpriteInfo* i = eng::sprites().info(s);
  return i ? i->width : 0;
}
int sprite_height(const std::string& s) {
  const eng::SpriteInfo* i = eng::sprites().info(s);
  return i ? i->height : 0;
}

// The game clock of the manager, or 0 without one.
int64_t game_time() {
  obj_game5_manager* m = game5_manager();
  return m ? m->game_clock() : 0;
}

}  // namespace

// ---- progress bars ----

void obj_game5_bird_progress_bar::on_create() { sprite_index = "spr_game5_topbar_meter"; }

// A bar stays idle until something gives it a type. Once full it reaches the toy check on every
// step, so the owned count is what stops the toy being paid again.
void obj_game5_bird_progress_bar::on_step() {
  obj_game5_manager* m = game5_manager();
  if (!m || type < 0 || type >= GAME5_TYPES) return;
  // The clamp keeps clears beyond the maximum from stretching the fill past its meter; with a
  // maximum of 400, 100 clears give 0.25 and 500 give 1.
  progress = clamp01(m->birdClears[static_cast<size_t>(type)] / m->birdClearsMax);
  if (progress < 1) return;
  const int toy = game5_bird_toy(type);
  if (toy > 0 && global.itemToys.num(toy, TOY_OWNED) == 0) scp_game5_award("Toy", toy, 1);
}

// Order matters: the empty meter goes first, the colour strip over it, then the bar's own sprite
// on top. The horizontal scale is set only after the first draw, so it shrinks the strip alone.
void obj_game5_bird_progress_bar::on_draw(eng::Canvas& c) {
  eng::SpriteDraw d;
  d.x = x + 21;
  d.y = y + std::floor(sprite_height(sprite_index) / 2.0);
  c.sprite("spr_game5_topbar_meter_bottom", 0, d);
  d.xscale = progress;
  c.sprite("spr_game5_topbar_meter_color", 0, d);
  draw_self(c);
  if (progress >= 1) c.sprite("spr_game5_topbar_birdstatus_star", 0, {x - 13, y + 6});
}

// ---- set meter ----

void obj_game5_starmeter::on_create() { sprite_index = "spr_game5_starmeter"; }

void obj_game5_starmeter::on_draw(eng::Canvas& c) {
  obj_game5_manager* m = game5_manager();
  // Worked out while drawing, as this object has no step of its own; without a manager the meter
  // shows empty.
  progress = m ? clamp01(m->birdClearsTotal / m->birdClearsTotalMax) : 0;
  eng::SpriteDraw d;
  d.x = x + std::floor(sprite_width(sprite_index) / 2.0);
  d.y = y + sprite_height(sprite_index) - 52;
  c.sprite("spr_game5_starmeter_bottom", 0, d);
  d.yscale = progress;
  c.sprite("spr_game5_starmeter_color", 0, d);
  draw_self(c);
}

// ---- idle hints ----

void obj_game5_bird::on_create() {
  sprite_index = "spr_game5_hint_bird";
  image_speed = 0;
  set_depth(-1000);
  visible = false;
}

void obj_game5_bird::on_step() {
  obj_game5_manager* m = game5_manager();
  if (!m) return;
  visible = m->isShuffleTempt || m->isShuffleTempt2;
  // The second hint decides the size, so the figure is drawn at 8 even when both flags are set.
  image_xscale = image_yscale = m->isShuffleTempt2 ? 8 : 4;
}

void obj_game5_btn_shuffle::on_create() {
  sprite_index = "spr_game5_btn_shuffle";
  image_speed = 0;
  set_depth(-1001);
  visible = false;
}

void obj_game5_btn_shuffle::on_step() {
  obj_game5_manager* m = game5_manager();
  visible = m && m->isShuffleTempt;
}

// The flag is tested again here so that a press counts only while the shuffle is on offer. Presses
// during a slide, a removal or a fall are dropped, not queued, so the board is cleared only when
// it is at rest.
void obj_game5_btn_shuffle::on_left_press() {
  obj_game5_manager* m = game5_manager();
  if (!m || !m->isShuffleTempt) return;
  if (m->isSliding || m->isDying || m->isFalling) return;
  scp_game5_clearBoard();
}

// ---- help ----

void obj_game5_btn_help::on_create() {
  sprite_index = "spr_game5_btn_help";
  image_speed = 0;
}

// Each object flips its own visibility. Panel and close button both start hidden, and closing
// hides both, which keeps them in step.
void obj_game5_btn_help::on_left_press() {
  world().for_each<obj_game5_info>([](obj_game5_info& i) { i.visible = !i.visible; });
  world().for_each<obj_game5_btn_info_exit>([](obj_game5_btn_info_exit& i) { i.visible = !i.visible; });
}

void obj_game5_info::on_create() {
  sprite_index = "spr_game5_info";
  image_speed = 0;
  visible = false;
}

void obj_game5_btn_info_exit::on_create() {
  sprite_index = "spr_game5_btn_info_exit";
  image_speed = 0;
  set_depth(-10001);
  visible = false;
}

void obj_game5_btn_info_exit::on_left_press() {
  if (!visible) return;
  world().for_each<obj_game5_info>([](obj_game5_info& i) { i.visible = false; });
  visible = false;
}

// ---- back ----

void obj_game5_btn_back::on_create() {
  sprite_index = "spr_game_btn_back";
  image_speed = 0;
}

void obj_game5_btn_back::on_left_release() {
  scp_fade_transition("Start", kFadeBlack, 0.1);
  scp_snd_btn_close();
}

// ---- the shopkeeper's figure ----

void obj_game5_josie::on_create() {
  sprite_index = "spr_game5_josie1";
  image_speed = 0;
  // The starting place is kept because each step computes the position afresh from it.
  startx = x;
  starty = y;
  timeBlinkWait = 3 + world().random().real(-1.5, 1.5);
}

// Blinking is a cycle of three states: 0 waits timeBlinkWait seconds, 1 lasts 0.1 s and 2 lasts
// 0.2 s before returning to 0. Each change stamps timeCurState, from which the next short state is
// measured. A pause leaves position and state as they are.
void obj_game5_josie::on_step() {
  obj_game5_manager* m = game5_manager();
  if (m && m->paused) return;
  const int64_t t = game_time();
  const double td = static_cast<double>(t);
  // The clock is in microseconds, so the sideways swing repeats about every 37.7 s (2 pi times 6)
  // and the bobbing about every 12.6 s. Taking the position from the clock keeps it independent of
  // the frame rate.
  x = startx + 40 * std::sin(td / 6000000);
  y = starty + 20 * std::sin(td / 2000000);
  const double since = (t - timeCurState) / 1e6;
  switch (curState) {
    case 0:
      sprite_index = "spr_game5_josie1";
      if ((t - timeLastBlink) / 1e6 >= timeBlinkWait) {
        curState = 1;
        timeCurState = t;
        sprite_index = "spr_game5_josie2";
      }
      break;
    case 1:
      if (since >= timeBlink2Wait) {
        curState = 2;
        timeCurState = t;
        sprite_index = "spr_game5_josie3";
      }
      break;
    default:
      if (since >= timeBlink3Wait) {
        curState = 0;
        timeCurState = t;
        // The next wait counts from the end of this blink, not from its start.
        timeLastBlink = t;
        sprite_index = "spr_game5_josie1";
        timeBlinkWait = 3 + world().random().real(-1, 2.5);
        // A roll of 2 or less replaces the usual wait of 2 to 5.5 s with 0.1 s, which gives a
        // quick double blink.
        if (world().random().range(0, 9) <= 2) timeBlinkWait = 0.1;
      }
      break;
  }
}

// ---- background ----

void obj_game5_background::on_create() {
  set_depth(10000);
  visible = true;
}

// Tiles are remembered by id rather than by pointer, so one that has left the world is found
// missing instead of being left dangling.
void obj_game5_background::add_tile(double tx) {
  auto& tile = world().create<obj_game2_background_tile>(tx, 0, depth());
  tile.sprite_index = sprite;
  tile.image_speed = 0;
  listBG.push_back(tile.id());
}

void obj_game5_background::on_room_start() {
  add_tile(0);
  // One picture width to the right, so the second tile starts where the first ends.
  add_tile(sprite_width(sprite));
}

void obj_game5_background::on_step() {
  obj_game5_manager* m = game5_manager();
  if (m && m->paused) return;
  // This is 50 pixels per second: a frame of 20000 microseconds moves the tiles by 1 pixel.
  const double dx = 0.00005 * static_cast<double>(m ? m->frameMicros : 0);
  const double w = sprite_width(sprite);
  // Rebuilding the list in order drops dead ids and keeps the newest tile last, which the refill
  // below relies on.
  std::vector<uint64_t> kept;
  for (uint64_t id : listBG) {
    eng::Instance* t = world().by_id(id);
    if (!t) continue;
    t->x -= dx;
    // A tile goes once it is 200 pixels further left than its own width: at -2200 for a picture
    // 2000 wide.
    if (t->x <= -w - 200) {
      t->destroy();
      continue;
    }
    kept.push_back(id);
  }
  listBG = std::move(kept);
  // Starts afresh when no tile is left; the return also keeps back() from being called on an empty
  // list.
  if (listBG.empty()) {
    add_tile(0);
    return;
  }
  eng::Instance* newest = world().by_id(listBG.back());
  // The new tile is placed from the newest one's actual position, not from a fixed x, so no gap
  // opens when a frame overshoots 200: at 198 with a width of 2000 it goes to 2198.
  if (newest && newest->x <= 200) add_tile(newest->x + w);
}

void obj_game5_background::on_cleanup() { listBG.clear(); }

// ---- the room ----

void scp_game5_build_room() {
  eng::World& w = eng::world();
  w.create<obj_game5_manager>(0, 0, -500);
  w.create<obj_game5_background>(0, 0, 10000);
  w.create<obj_game5_board_frame>(1282, 547, 5000);
  // Five rows 150 apart, with icons at y 250 to 850 and each bar 30 above its icon. Both keep type
  // -1 here.
  for (int k = 0; k < 5; ++k) {
    const double y = 250 + k * 150;
    w.create<obj_game5_bird_counter>(150, y, 0);
    w.create<obj_game5_bird_progress_bar>(240, y - 30, 0);
  }
  w.create<obj_game5_starmeter>(640, 190, 0);
  w.create<obj_game5_josie>(400, 975, 10);
  w.create<obj_game5_bird>(1282, 560, -1000);
  w.create<obj_game5_btn_shuffle>(1282, 1040, -1001);
  w.create<obj_game5_btn_back>(90, 60, -2000);
  w.create<obj_game5_btn_help>(230, 60, -2000);
  w.create<obj_game5_info>(1282, 540, -10000);
  w.create<obj_game5_btn_info_exit>(1282 + 330, 540 - 300, -10001);
}

}  // namespace game
