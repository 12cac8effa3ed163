// The mini-games' pause clock and pause veil.
#include "game/minigames/game_clock.h"

#include <algorithm>
#include <string>

#include "engine/world.h"
#include "game/frame/award.h"

namespace game {

// Turns the platform clock into a game clock that leaves out paused time. The start call takes the
// baseline, and the frame call must then run once per frame before anything reads the elapsed
// time, since it updates the pause fields the game clock is computed from.
void MiniGameClock::start(eng::Instance& self) {
  last_ = self.world().clock().micros();
  seenPauseEvents_ = self.world().input().pause_events;
}

bool MiniGameClock::frame(eng::Instance& self, bool& esc) {
  const int64_t now = self.world().clock().micros();
  frameMicros = std::max<int64_t>(0, now - last_);
  last_ = now;
  const auto& in = self.world().input();
  if (in.pause_events != seenPauseEvents_) {
    seenPauseEvents_ = in.pause_events;
    // An app pause during a pause keeps the earlier start, so the whole stretch is counted.
    if (in.app_paused && !paused) {
      paused = 1;
      pausedStart = now;
    }
  }
  // Handled after the app pause, so ESC in the same frame ends that pause at once.
  if (esc) {
    esc = false;
    if (paused) {
      pausedTime += now - pausedStart;
      paused = 0;
    } else {
      paused = 1;
      pausedStart = now;
    }
  }
  if (paused) frameMicros = 0;
  return paused != 0;
}

int64_t MiniGameClock::game_clock(const eng::Instance& self) const {
  // Paused at 10 s and resumed at 15 s, the clock reads 10 s throughout the pause and 15 s when
  // the platform reaches 20 s.
  return (paused ? pausedStart : self.world().clock().micros()) - pausedTime;
}

void scp_draw_pause_veil(eng::Canvas& c, double w, double h) {
  c.rect(0, 0, w, h, eng::c_black, 0.35);
  const std::string oldFont = c.font();
  c.set_font("fnt_cardenio_med_L");
  c.set_colour(eng::c_white, 1);
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  const double h1 = c.measure("PAUSED").h;
  const double h2 = c.measure("Press ESC to Play").h;
  c.text(w / 2, h / 2 - h1 / 2, "PAUSED");
  c.text(w / 2, h / 2 + 1.5 * h2, "Press ESC to Play");
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
  c.set_colour(eng::c_white, 1);
  c.set_font(oldFont);
}

bool game_award_open() {
  eng::World& w = eng::world();
  return w.exists<obj_give_item>() || w.exists<obj_give_item_accept>();
}

}  // namespace game
