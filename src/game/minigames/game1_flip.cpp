// Flip Flip: the manager and its cards.
#include "game/minigames/game1_flip.h"

#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/value.h"
#include "game/frame/award.h"
#include "game/frame/log.h"
#include "game/frame/util.h"
#include "game/frame/sound.h"
#include "game/garden/visitors.h"
#include "game/globals.h"
#include "game/saves/field_file.h"
#include "game/saves/sections.h"

namespace game {

namespace {

constexpr const char* kSaveFile = "game1.dat";
// Sizes at full scale; deal() multiplies all three by the same factor, which keeps the proportions
// of the board on a narrow screen.
constexpr double kCardW = 200, kCardH = 240, kGap = 30;

obj_game1_manager* manager() { return eng::world().find<obj_game1_manager>(); }

}  // namespace

std::span<const SavedField<obj_game1_manager>> obj_game1_manager::saved_fields() {
  using S = obj_game1_manager;
  // The table is static because the returned span only points at it.
  static const SavedField<S> fields[] = {saved(kSaveFile, "best", &S::bestTries, FieldCheck::kCount)};
  return fields;
}

namespace {
// The constant exists for its initialiser, which lists the saved fields during static
// initialisation; its value is not read.
[[maybe_unused]] const bool kBestListed = list_saved_fields<obj_game1_manager>("obj_game1_manager");
}  // namespace

void obj_game1_manager::on_create() {
  scp_data_load("hatsData");
  // The stored best has to be loaded before a win can be compared with it or on_cleanup writes the
  // file again.
  load_fields(kSaveFile, *this);
  clock.start(*this);
  deal();
}

void obj_game1_manager::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.emplace_back("tries", tries);
  out.emplace_back("pairsFound", pairsFound);
  out.emplace_back("won", won);
}

void obj_game1_manager::deal() {
  eng::World& w = world();
  w.destroy_all<obj_game1_card>();
  std::vector<int> birds;
  // The cap of 200 draws ends the loop even when the random source keeps giving 0 or repeats; the
  // loop after it fills up the missing birds.
  for (int draw = 0; draw < 200 && birds.size() < GAME1_CARDS / 2; ++draw) {
    const int b = scp_bird_random();
    if (b > 0 && std::find(birds.begin(), birds.end(), b) == birds.end()) birds.push_back(b);
  }
  // Without a bird table to draw from, the first birds of the catalogue stand in.
  for (int b = 1; birds.size() < GAME1_CARDS / 2; ++b)
    if (std::find(birds.begin(), birds.end(), b) == birds.end()) birds.push_back(b);
  std::vector<int> faces;
  // Twelve faces, two of each bird, are then shuffled from the end: place 11 swaps with one of 0
  // to 11, place 10 with one of 0 to 10, and so on. The upper bound includes i, so a face may stay
  // put.
  for (int b : birds) faces.insert(faces.end(), {b, b});
  for (size_t i = faces.size() - 1; i > 0; --i)
    std::swap(faces[i], faces[static_cast<size_t>(w.random().range(0, static_cast<long long>(i)))]);
  const double W = w.room_width(), H = w.room_height();
  // A narrow room lays the cards out three across and four down, smaller.
  const bool narrow = W < 1000;
  const int cols = narrow ? GAME1_ROWS : GAME1_COLUMNS, rows = GAME1_CARDS / cols;
  const double s = narrow ? 0.72 : 1, cw = kCardW * s, ch = kCardH * s, gap = kGap * s;
  // This is the centre of the first card, hence the added half card. In a room 1920 wide the four
  // columns take 890, so left is 960 - 445 + 100 = 615.
  const double left = W / 2 - (cols * cw + (cols - 1) * gap) / 2 + cw / 2;
  const double top = H / 2 - (rows * ch + (rows - 1) * gap) / 2 + ch / 2 + 40;
  for (int k = 0; k < GAME1_CARDS; ++k) {
    // Cards fill row by row: with four columns, k = 5 lands in column 1 of row 1, counted from 0.
    obj_game1_card& c = w.create<obj_game1_card>(left + (k % cols) * (cw + gap), top + (k / cols) * (ch + gap), -100);
    c.bird = faces[static_cast<size_t>(k)];
    c.image_xscale = c.image_yscale = s;
  }
  // A new board resets the turn state along with the cards, since the handles in `up` refer to
  // cards just destroyed. bestTries is left alone.
  tries = pairsFound = won = 0;
  flipBackAt = 0;
  up.clear();
}

void obj_game1_manager::pick(obj_game1_card& card) {
  if (clock.paused || won || game_award_open() || global.gameIsPaused) return;
  // Two unlike cards stay in `up` until on_step turns them back, so a third card cannot be turned
  // in the meantime.
  if (card.faceUp || card.matched || up.size() >= 2) return;
  card.faceUp = 1;
  up.push_back(world().handle(card));
  scp_snd_btn_click();
  if (up.size() < 2) return;
  ++tries;
  obj_game1_card* a = up[0].get();
  obj_game1_card* b = up[1].get();
  if (a && b && a->bird == b->bird) {
    a->matched = b->matched = 1;
    // Emptying the list at once lets the next try begin without a wait; the matched flag keeps
    // these cards from being picked again.
    up.clear();
    if (++pairsFound == GAME1_CARDS / 2) win();
  } else {
    flipBackAt = clock.game_clock(*this) + showMicros;
  }
}

void obj_game1_manager::win() {
  won = 1;
  wonFrame = world().frame();
  // 0 stands for no win yet, so the first win sets the best whatever its count.
  if (bestTries == 0 || tries < bestTries) bestTries = tries;
  save_best();
  dlog(*this, "WIN " + std::to_string(tries));
  // The limit is inclusive and does not depend on a new best: a win in exactly 12 tries pays, and
  // so does a later one.
  if (tries <= prizeTries) scp_give_item_prompt("Hat", GAME1_PRIZE_HAT, 1);
}

void obj_game1_manager::save_best() const {
  save_fields(kSaveFile, *this);
}

void obj_game1_manager::on_cleanup() { save_best(); }

void obj_game1_manager::on_key_press(int key) {
  if (key == eng::key_from_name("escape")) escPressed_ = true;
  if (key == eng::key_from_name("space")) againPressed_ = true;
}

void obj_game1_manager::on_global_left_press() {
  // The click that turns the last card also arrives here; asking for a later frame keeps it from
  // dealing over the finished board.
  if (won && world().frame() > wonFrame) againPressed_ = true;
}

void obj_game1_manager::on_step() {
  if (clock.frame(*this, escPressed_)) {
    // A press made while the clock holds the game is dropped, so it cannot deal a board on
    // resuming.
    againPressed_ = false;
    return;
  }
  if (flipBackAt != 0 && clock.game_clock(*this) >= flipBackAt) {
    for (auto& h : up)
      if (obj_game1_card* c = h.get()) c->faceUp = 0;
    up.clear();
    flipBackAt = 0;
  }
  // A new board once the win is seen and its prize accepted.
  if (won && againPressed_ && !game_award_open()) deal();
  // The flag lasts one step, so a press made while the award is open is not remembered after it
  // closes.
  againPressed_ = false;
}

void obj_game1_manager::on_draw(eng::Canvas& c) {
  c.sprite_stretched("spr_game1_bg", 0, 0, 0, world().room_width(), world().room_height());
}

void obj_game1_manager::on_draw_gui(eng::Canvas& c) {
  const double W = world().gui_width(), H = world().gui_height();
  c.set_font("fnt_title");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown, 1);
  c.text(W / 2 + (W < 1000 ? 50 : 0), 70, "Flip Flip");
  c.set_font("fnt_feathers");
  c.text(W / 2, 140, "Tries: " + std::to_string(tries) +
                         "    Best: " + (bestTries > 0 ? eng::Value(bestTries).to_string() : std::string("-")));
  if (won) {
    c.set_font("fnt_heading");
    c.set_colour(eng::c_white, 1);
    c.text_outline(W / 2, H - 60, "All pairs found! Click to play again", 3, kBrown, 8);
  }
  // Alignment is canvas state, so it is put back for whatever draws next.
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
  if (clock.paused) scp_draw_pause_veil(c, W, H);
}

void obj_game1_card::on_create() {
  sprite_index = "spr_game1_card";
  image_speed = 0;
}

void obj_game1_card::on_left_press() {
  if (obj_game1_manager* m = manager()) m->pick(*this);
}

void obj_game1_card::on_draw(eng::Canvas& c) {
  image_index = faceUp || matched ? 1 : 0;
  draw_self(c);
  if (!(faceUp || matched)) return;
  c.sprite_scaled("spr_bird_idle_" + std::to_string(bird), 0, x, y + 10 * image_yscale, 1.3 * image_xscale);
  // The offsets scale with the card: at 0.72 the check mark sits 50.4 right of and 64.8 above the
  // centre.
  if (matched) c.sprite("spr_game2_check", 0, {x + 70 * image_xscale, y - 90 * image_yscale});
}

void scp_game1_build_room() { eng::world().create<obj_game1_manager>(0, 0, 0); }

}  // namespace game
