// Drop Drop: the manager, the basket and the seeds.
#include "game/minigames/game3_drop.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/input.h"
#include "engine/value.h"
#include "game/frame/award.h"
#include "game/frame/log.h"
#include "game/frame/util.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/minigames/game_rooms.h"
#include "game/saves/save_files.h"
#include "game/saves/sections.h"

namespace game {

namespace {

// Runs the falling-seed game from one manager that holds the phase, the counts and the clock; the
// basket and the seeds are little more than pictures with a position. Key and mouse events only
// set flags, and on_step reads them, moves the basket, makes seeds and decides whether each is
// caught or lost. Both outcomes are counted in seed_caught and seed_lost, which close the run
// through end_run when a limit is reached. A later start_run wipes the seeds and the counts.
constexpr double kCatchHalfWidth = 80;  // the basket's catching half-width
constexpr double kBasketRise = 40;      // the basket's rim above its position

[[maybe_unused]] const bool kScoreListed = list_saved_fields<obj_game3_manager>("obj_game3_manager");

}  // namespace

double game3_prize(double caught, bool win) {
  if (win) return GAME3_WIN_FEATHERS;
  // Whole fives only: 14 caught pay 2 feathers, 4 pay none.
  return caught > 0 ? std::floor(caught / 5) : 0;
}

void obj_game3_manager::on_create() {
  scp_data_load("feathers");
  load_high_score(*this);
  clock.start(*this);
}

void obj_game3_manager::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.emplace_back("caught", caught);
  out.emplace_back("lost", lost);
  out.emplace_back("phase", phase);
}

// The gap shrinks by 0.025 s a catch and stops at 0.45 s, reached at 26 catches. At 10 catches it
// is 0.85 s, with new seeds falling at 380 pixels a second.
double obj_game3_manager::drop_interval() const { return std::max(0.45, 1.1 - 0.025 * caught); }
double obj_game3_manager::fall_speed() const { return 260 + 12 * caught; }

void obj_game3_manager::start_run() {
  world().destroy_all<obj_game3_seed>();
  caught = lost = 0;
  won = 0;
  phase = kRunning;
  // The game clock counts microseconds, so the first seed comes half a second into the run.
  nextDropAt = clock.game_clock(*this) + 500000;
  dlog(*this, "RESET");
}

void obj_game3_manager::seed_caught() {
  caught += 1;
  if (caught > highScore) highScore = caught;
  if (caught >= GAME3_WIN) end_run(true);
}

void obj_game3_manager::seed_lost() {
  lost += 1;
  if (lost >= GAME3_LIVES) end_run(false);
}

void obj_game3_manager::end_run(bool win) {
  // Leaving kRunning makes on_step's loop skip the seeds it has already collected.
  phase = kOver;
  won = win ? 1 : 0;
  world().destroy_all<obj_game3_seed>();
  save_high_score();
  const double pay = game3_prize(caught, win);
  if (pay > 0) scp_give_item_prompt("Feathers", "Normal", pay);
}

void obj_game3_manager::save_high_score() {
  game::save_high_score(*this, caught);
}

// The file is written, then the smoothing that the room turned off comes back.
void obj_game3_manager::on_cleanup() {
  save_high_score();
  scp_set_smooth_filtering(true);
}

void obj_game3_manager::on_key_press(int key) {
  if (key == eng::key_from_name("escape")) escPressed_ = true;
  if (key == eng::key_from_name("space")) startPressed_ = true;
}

void obj_game3_manager::on_global_left_press() {
  // A click during a run is ignored here; a space press then is dropped by on_step instead.
  if (phase != kRunning) startPressed_ = true;
}

void obj_game3_manager::on_step() {
  eng::World& w = world();
  if (clock.frame(*this, escPressed_)) {
    startPressed_ = false;
    return;
  }
  // While an award dialog is open the press is thrown away, so answering the dialog does not also
  // start a run.
  if (phase != kRunning && startPressed_ && !game_award_open()) start_run();
  startPressed_ = false;
  const double W = w.room_width(), H = w.room_height();
  obj_game3_catcher* basket = w.find<obj_game3_catcher>();
  // The basket follows the pointer in every phase, since this stands before the phase test.
  if (basket) basket->x = std::clamp(w.input().mouse_x, kCatchHalfWidth, W - kCatchHalfWidth);
  if (phase != kRunning) return;
  const double dt = clock.dt();
  if (clock.game_clock(*this) >= nextDropAt) {
    // Seeds start within 60 pixels of the walls at most, and the basket reaches both walls, so
    // each can be caught. A seed keeps the speed it was given here.
    auto& s = w.create<obj_game3_seed>(w.random().real(60, W - 60), -40, -20);
    s.speed = fall_speed();
    // Counted from now rather than from the missed time, so a slow frame causes no burst of seeds.
    nextDropAt = clock.game_clock(*this) + static_cast<int64_t>(drop_interval() * 1e6);
  }
  // Collected first because the loop destroys seeds, and end_run may destroy them all.
  std::vector<obj_game3_seed*> seeds;
  w.for_each<obj_game3_seed>([&](obj_game3_seed& s) { seeds.push_back(&s); });
  for (obj_game3_seed* s : seeds) {
    if (!s->alive() || phase != kRunning) continue;
    const double before = s->y;
    s->y += s->speed * dt;
    const double rim = basket ? basket->y - kBasketRise : H;
    // The test is for crossing the rim within this frame, so a fast seed cannot jump over it. Once
    // below the rim a seed can no longer be caught.
    if (basket && before < rim && s->y >= rim && std::fabs(s->x - basket->x) <= kCatchHalfWidth) {
      s->destroy();
      seed_caught();
    } else if (s->y > H + 20) {
      s->destroy();
      seed_lost();
    }
  }
}

void obj_game3_manager::on_draw_gui(eng::Canvas& c) {
  const double W = world().gui_width(), H = world().gui_height();
  c.set_font("fnt_title");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white, 1);
  c.text_outline(W / 2 + (W < 1000 ? 50 : 0), 70, "Drop Drop", 3, kBrown, 8);
  c.set_font("fnt_feathers");
  c.text_outline(W / 2, 140,
                 "Seeds: " + eng::Value(caught).to_string() + "    Lost: " + eng::Value(lost).to_string() + " / " +
                     std::to_string(GAME3_LIVES) + "    Best: " + eng::Value(highScore).to_string(),
                 3, kBrown, 8);
  std::string line;
  if (phase == kReady) line = "Click to start: catch the falling seeds";
  // The numbers are spelled out here and must follow GAME3_WIN and GAME3_LIVES.
  if (phase == kOver) line = won ? "Thirty seeds! Click to play again" : "Three seeds lost! Click to try again";
  if (!line.empty()) {
    c.set_font("fnt_heading");
    c.text_outline(W / 2, H / 2, line, 3, kBrown, 8);
  }
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
  if (clock.paused) scp_draw_pause_veil(c, W, H);
}

void obj_game3_catcher::on_create() {
  sprite_index = "spr_game3_basket";
  image_speed = 0;
  image_xscale = image_yscale = 4;
}

void obj_game3_seed::on_create() {
  sprite_index = "spr_game3_seed";
  image_speed = 0;
  image_xscale = image_yscale = 4;
}

void scp_game3_build_room() {
  eng::World& w = eng::world();
  // The room's backdrop: a small pixel-art picture enlarged four times on both axes.
  eng::BackgroundLayer bg;
  bg.name = "Backgrounds_1";
  bg.sprite = "spr_game3_bg";
  bg.stretch = true;
  auto& layers = w.room_def().backgrounds;
  // Removing the layer of the same name first keeps a second build from piling up backdrops.
  layers.erase(std::remove_if(layers.begin(), layers.end(),
                              [](const eng::BackgroundLayer& l) { return l.name == "Backgrounds_1"; }),
               layers.end());
  layers.push_back(bg);
  w.create<obj_game3_manager>(0, 0, 0);
  w.create<obj_game3_catcher>(w.room_width() / 2, w.room_height() - 60, -30);
}

}  // namespace game
