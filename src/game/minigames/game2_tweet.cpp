// Tweet Tweet: the manager, the four birds and the progress boxes.
#include "game/minigames/game2_tweet.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/value.h"
#include "game/frame/award.h"
#include "game/frame/log.h"
#include "game/frame/util.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/minigames/game5_screen.h"
#include "game/saves/save_files.h"
#include "game/saves/sections.h"

namespace game {

namespace {

constexpr const char* kTweet = "snd_btn_click";
// Each bird's pitch.
constexpr double kPitches[GAME2_BIRDS] = {0.8, 1.0, 1.25, 1.5};

obj_game2_manager* manager() { return eng::world().find<obj_game2_manager>(); }

// One click sound serves the four birds, told apart by pitch. k indexes kPitches unchecked, so it
// must be 0 to 3.
void tweet(int k) {
  if (global.sound != 1) return;
  eng::Audio& a = game_audio();
  a.set_sound_gain(kTweet, global.sndVolume, 0);
  a.play(kTweet, 1, false, 1, kPitches[k]);
}

// Run for the effect of its initialiser, which lists the saved fields during static
// initialisation.
[[maybe_unused]] const bool kScoreListed = list_saved_fields<obj_game2_manager>("obj_game2_manager");

}  // namespace

// The score grows by one per round, so each threshold is met once in a run; a score of 6 gives an
// empty prize, whose null kind tells sing() to pay nothing.
Game2Prize game2_prize(double score) {
  if (eng::real_eq(score, 5)) return {"Feathers", 0, "Normal", 10};
  if (eng::real_eq(score, 10)) return {"Feathers", 0, "Shiny", 2};
  if (eng::real_eq(score, 15)) return {"Hat", GAME2_PRIZE_HAT, nullptr, 1};
  return {};
}

const std::vector<double>& game2_box_values() {
  static const std::vector<double> v = {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14};
  return v;
}

void obj_game2_manager::on_create() {
  scp_data_load("hatsData");
  load_high_score(*this);
  clock.start(*this);
}

void obj_game2_manager::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.emplace_back("game2_score", game2_score);
  out.emplace_back("phase", phase);
  out.emplace_back("won", won);
}

void obj_game2_manager::start_run() {
  // The old score stays visible after a run ends and is cleared only here; highScore carries over.
  game2_score = 0;
  won = 0;
  song.clear();
  dlog(*this, "RESET");
  next_round();
}

void obj_game2_manager::next_round() {
  // The earlier tweets are kept and one is added, so the song's length is the round number. Both
  // ends of the range count, giving birds 0 to 3.
  song.push_back(static_cast<int>(world().random().range(0, GAME2_BIRDS - 1)));
  heard = 0;
  phase = kListen;
  // The start lies in the future by the round pause, which makes the elapsed time in on_step
  // negative and keeps the birds silent until then.
  phaseStart = clock.game_clock(*this) + roundPauseMicros;
  lit = -1;
}

void obj_game2_manager::end_run() {
  phase = kOver;
  // sing() may have brought us here from a click, and on_global_left_press compares against this
  // frame to ignore that same click.
  overFrame = world().frame();
  lit = -1;
  save_high_score();
}

void obj_game2_manager::sing(int k) {
  if (clock.paused || phase != kRepeat || game_award_open() || global.gameIsPaused) return;
  tweet(k);
  world().for_each<obj_game2_bird>([&](obj_game2_bird& b) {
    // The flash of 8 frames is set before the press is judged, so a wrong bird lights up too.
    if (b.which == k) b.litUntilFrame = static_cast<int>(world().frame()) + 8;
  });
  // `heard` is a valid index here: a round starts at 0 with at least one tweet, and a finished
  // round leaves the repeat phase.
  if (song[heard] != k) {
    dlog(*this, "WRONG");
    end_run();
    return;
  }
  // For a song of three, the first two right presses raise `heard` to 1 and 2 and return; the
  // third makes it 3 and scores the round.
  if (++heard < song.size()) return;
  game2_score += 1;
  if (game2_score > highScore) highScore = game2_score;
  const Game2Prize p = game2_prize(game2_score);
  if (p.kind) {
    // Feathers are named by text and the hat by number, so the two kinds of id go to different
    // overloads.
    if (p.idText)
      scp_give_item_prompt(p.kind, p.idText, p.quantity);
    else
      scp_give_item_prompt(p.kind, p.id, p.quantity);
  }
  // Checked after the prize, so the 15th point pays its hat before the run ends.
  if (game2_score >= GAME2_WIN) {
    won = 1;
    end_run();
    return;
  }
  next_round();
}

void obj_game2_manager::save_high_score() {
  // The qualifier is needed: inside the class the plain name finds this member, which takes no
  // arguments.
  game::save_high_score(*this, game2_score);
}

void obj_game2_manager::on_cleanup() { save_high_score(); }

void obj_game2_manager::on_key_press(int key) {
  if (key == eng::key_from_name("escape")) escPressed_ = true;
  if (key == eng::key_from_name("space")) startPressed_ = true;
}

void obj_game2_manager::on_global_left_press() {
  if (phase == kReady || (phase == kOver && world().frame() > overFrame)) startPressed_ = true;
}

void obj_game2_manager::on_step() {
  if (clock.frame(*this, escPressed_)) {
    // Presses made while the clock holds the game are discarded, so none of them starts a run on
    // resuming.
    startPressed_ = false;
    return;
  }
  const bool waiting = game_award_open();
  if ((phase == kReady || phase == kOver) && startPressed_ && !waiting) start_run();
  startPressed_ = false;
  if (phase != kListen) return;
  if (waiting) {  // the song waits for the prize to be accepted
    // Moving the start on each step also rewinds the song: it begins with its first tweet one
    // round pause after the award closes.
    phaseStart = clock.game_clock(*this) + roundPauseMicros;
    return;
  }
  // Listening: tweet i sounds from i * (tweet + gap) after the phase began.
  const int64_t t = clock.game_clock(*this) - phaseStart;
  if (t < 0) return;
  const int64_t slot = tweetMicros + gapMicros;
  // A slot is 700000 long. At t = 1500000, i is 2 with 100000 into the slot, so the third tweet is
  // on; at 1300000, i is 1 with 600000 gone, which is the gap.
  const size_t i = static_cast<size_t>(t / slot);
  // The player's turn comes after the last tweet's gap as well: a song of three ends at 2100000.
  if (i >= song.size()) {
    lit = -1;
    phase = kRepeat;
    return;
  }
  const int now = (t % slot) < tweetMicros ? song[i] : -1;
  // The sound plays only when the lit bird changes. The gap sets lit to -1 in between, so the same
  // bird twice in a row is heard twice.
  if (now != lit && now >= 0) tweet(now);
  lit = now;
}

void obj_game2_manager::on_draw_gui(eng::Canvas& c) {
  const double W = world().gui_width(), H = world().gui_height();
  c.set_font("fnt_title");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown, 1);
  c.text(W / 2 + (W < 1000 ? 60 : 0), 70, "Tweet Tweet");
  c.set_font("fnt_feathers");
  c.text(W / 2, 140, "Score: " + eng::Value(game2_score).to_string() + "    Best: " + eng::Value(highScore).to_string());
  std::string line;
  if (phase == kReady) line = "Click to hear the song";
  if (phase == kListen) line = "Listen...";
  if (phase == kRepeat) line = "Your turn: sing it back";
  if (phase == kOver) line = won ? "The whole song! Click to sing again" : "Oops! Click to try again";
  c.set_font("fnt_heading");
  c.set_colour(eng::c_white, 1);
  c.text_outline(W / 2, H - 330, line, 3, kBrown, 8);
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
  if (clock.paused) scp_draw_pause_veil(c, W, H);
}

void obj_game2_bird::on_create() {
  image_speed = 0;
}

void obj_game2_bird::on_left_press() {
  if (obj_game2_manager* m = manager()) m->sing(which);
}

void obj_game2_bird::on_draw(eng::Canvas& c) {
  obj_game2_manager* m = manager();
  // A bird lights up for either cause: the manager is playing its tweet, or the player has just
  // pressed it.
  const bool on = (m && m->lit == which) || litUntilFrame > static_cast<int>(world().frame());
  // The sprite is chosen while drawing because `which` is assigned only after on_create has run.
  sprite_index = "spr_game2_bird_" + std::to_string(which);
  image_index = on ? 1 : 0;
  draw_self(c);
}

void obj_game2_box::on_create() {
  score_val = 0;
  sprite_index = "spr_game2_box";
  image_speed = 0;
}

void obj_game2_box::on_draw(eng::Canvas& c) {
  draw_self(c);
  obj_game2_manager* m = manager();
  // A box left at its initial 0 would be checked from the start, so the room has to give the plain
  // boxes a value.
  if (m && m->game2_score >= score_val) c.sprite("spr_game2_check", 0, {x + 10, y - 10});
}

void obj_game2_box_feather::on_create() {
  // The base runs first, since it would otherwise overwrite the threshold and the sprite set
  // below; the other two reward boxes keep the same order.
  obj_game2_box::on_create();
  score_val = 5;
  sprite_index = "spr_game2_box_feather";
}
void obj_game2_box_shiny::on_create() {
  obj_game2_box::on_create();
  score_val = 10;
  sprite_index = "spr_game2_box_shiny";
}
void obj_game2_box_gift::on_create() {
  obj_game2_box::on_create();
  score_val = 15;
  sprite_index = "spr_game2_box_gift";
}

void scp_game2_build_room() {
  eng::World& w = eng::world();
  const double W = w.room_width(), H = w.room_height();
  auto& tile = w.create<obj_game2_background_tile>(0, 0, 10000);
  tile.sprite_index = "spr_game2_bg";
  tile.image_xscale = W / 1920;
  tile.image_yscale = H / 1080;
  w.create<obj_game2_manager>(0, 0, 0);
  const double gap = W < 1000 ? 150 : 280;
  for (int k = 0; k < GAME2_BIRDS; ++k) {
    // k - 1.5 centres the four birds: with a gap of 280 they stand 420 and 140 to either side of
    // the middle.
    auto& b = w.create<obj_game2_bird>(W / 2 + (k - 1.5) * gap, H / 2 - 60, -10);
    b.which = k;
    if (W < 1000) b.image_xscale = b.image_yscale = 0.6;
  }
  // Fifteen boxes in a row: the twelve progress boxes with the room's values, the reward boxes at 5, 10 and 15.
  const double step = std::min(110.0, (W - 60) / 15);
  // The eighth of fifteen boxes is the middle one, hence seven steps back. With W = 1920 the step
  // is 110, so the row runs from 190 to 1730; with W = 640 the step is about 38.7 and the boxes
  // shrink to match.
  const double left = W / 2 - 7 * step;
  const double scale = std::min(1.0, step / 100);
  size_t next = 0;
  for (int k = 1; k <= 15; ++k) {
    const double bx = left + (k - 1) * step, by = H - 170;
    obj_game2_box* box = nullptr;
    if (k == 5) {
      box = &w.create<obj_game2_box_feather>(bx, by, -5);
    } else if (k == 10) {
      box = &w.create<obj_game2_box_shiny>(bx, by, -5);
    } else if (k == 15) {
      box = &w.create<obj_game2_box_gift>(bx, by, -5);
    } else {
      box = &w.create<obj_game2_box>(bx, by, -5);
      // Twelve of the fifteen places reach this branch, exactly the number of values in the list;
      // changing the row means changing both.
      box->score_val = game2_box_values()[next++];
    }
    box->image_xscale = box->image_yscale = scale;
  }
}

}  // namespace game
