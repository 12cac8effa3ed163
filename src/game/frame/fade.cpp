/*
 * Runs each fade as a two-phase veil and looks up what happens at full cover in a table keyed by
 * the fade's id. scp_fade_transition creates the veil, on_step raises it past 1, runs the action
 * once and lets it fall. The room rows are added on first use of the table, whether that is a
 * registration, a query or a run.
 */
#include "game/frame/fade.h"

#include <map>

#include "engine/value.h"
#include "engine/world.h"
#include "game/frame/ads.h"
#include "game/frame/log.h"
#include "game/frame/opening_pictures.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/hook.h"
#include "game/npcs/story_transitions.h"

namespace game {

namespace {

std::map<std::string, FadeAction>& action_rows() {
  static Registered<std::map<std::string, FadeAction>> rows;
  return rows.value;
}

void go(const std::string& room) { eng::world().goto_room(room); }

void stop_every_sound() { game_audio().stop_all(); }

// The rows that change rooms.
void add_room_rows() {
  auto& rows = action_rows();
  // Registration calls this before it writes, so the built-in rows always go in first and a later
  // registration can replace one without being overwritten.
  if (!rows.empty()) return;
  rows["Start Game"] = [](obj_fade_transition&) { go(room_garden()); };
  rows["Start"] = [](obj_fade_transition&) {
    stop_every_sound();
    go(room_garden());
  };
  rows["Title From Game"] = [](obj_fade_transition&) { go(room_title()); };
  rows["Options"] = [](obj_fade_transition&) {
    global.lastOptionFrom = global.menuArea;
    go(room_options());
    global.menuTier = 2;
  };
  rows["Main Menu Options Menu"] = [](obj_fade_transition&) {
    // With a value other than these two no room change happens, and the veil falls over the same
    // room.
    if (global.lastOptionFrom == "Title Screen") {
      go(room_title());
    } else if (global.lastOptionFrom == "Main Menu") {
      if (global.desktopMode == 0) scp_ads_banner_remove();
      go(room_garden());
    }
  };
  auto credits = [](obj_fade_transition&) {
    stop_every_sound();
    go(room_credits());
  };
  rows["Credits"] = credits;
  rows["Credits Desktop"] = credits;
  for (int n = 1; n <= 5; ++n) {
    std::string room = "rm_game" + std::to_string(n);
    // The name is captured by value because the loop's string is gone by the time the row runs.
    rows["Game" + std::to_string(n)] = [room](obj_fade_transition&) {
      stop_every_sound();
      go(room);
    };
  }
  rows["Exit"] = [](obj_fade_transition&) { eng::world().game_end(0); };
}

}  // namespace

std::string room_garden() { return global.desktopMode ? "rm_birds_desktop" : "rm_birds"; }
std::string room_title() { return global.desktopMode ? "rm_title_desktop" : "rm_title_mobile"; }
std::string room_options() { return global.desktopMode ? "rm_options_desktop" : "rm_options"; }
std::string room_credits() { return global.desktopMode ? "rm_credits_desktop" : "rm_credits"; }

void scp_fade_register_action(const std::string& id, FadeAction action) {
  add_room_rows();
  action_rows()[id] = std::move(action);
}

bool scp_fade_action_known(const std::string& id) {
  add_room_rows();
  auto it = action_rows().find(id);
  // A row holding an empty function counts as unknown, just as the run skips it.
  return it != action_rows().end() && it->second;
}

void obj_fade_transition::on_create() {
  alpha = 0;
  fade = 1;
  fadeSpeed = 0.1;
  switchRoom = "None";
  fadeColor = 0;
  width = global.ww;
  height = global.hh;
  // The veil uncovers the next room after a room change.
  persistent = true;
}

void obj_fade_transition::on_step() {
  alpha += fade * fadeSpeed;
  // The test is strict: at speed 0.1 ten steps bring alpha to about 1, and the eleventh, at about
  // 1.1, turns the veil.
  if (fade == 1 && eng::real_gt(alpha, 1)) {
    scp_log("Hey Fade!");
    // Turned before the action runs, so this branch cannot be entered twice by one veil.
    fade = -1;
    // A second call while this fade rose gave every running fade the same id:
    // this fade carries it out, so the others no longer do.
    const std::string id = switchRoom;
    world().for_each<obj_fade_transition>([&](obj_fade_transition& other) {
      if (&other != this && other.fade == 1 && other.switchRoom == id) other.switchRoom = "None";
    });
    scp_fade_transition_actions(*this);
    return;
  }
  if (fade == -1 && eng::real_le(alpha, 0)) destroy();
}

void obj_fade_transition::on_draw_gui_end(eng::Canvas& c) {
  // Values above 1 draw as fully opaque.
  c.rect(-1, 0, width, height, fadeColor, alpha > 1 ? 1 : (alpha < 0 ? 0 : alpha));
}

void scp_fade_transition(const std::string& id, eng::Colour colour, double speed) {
  eng::World& w = eng::world();
  w.create<obj_fade_transition>(0, 0, kFadeDepth);
  // The loop also reaches the veil just created, which is how it gets its id in place of "None". A
  // veil already falling takes the id too but does not run it, since on_step acts only on a rising
  // one.
  w.for_each<obj_fade_transition>([&](obj_fade_transition& f) {
    f.switchRoom = id;
    f.fadeColor = colour;
    f.fadeSpeed = speed;
  });
  // The next screen's first pictures are painted while the fade covers.
  scp_paint_ahead_opening(id);
}

void scp_fade_transition_actions(obj_fade_transition& self) {
  add_room_rows();
  const std::string id = self.switchRoom;
  auto it = action_rows().find(id);
  if (it != action_rows().end() && it->second) it->second(self);
  // These two run even when no row matched.
  scp_transition_story(self);
  scp_transition_npc_events(self);
}

}  // namespace game
