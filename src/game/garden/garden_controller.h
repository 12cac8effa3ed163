#pragma once
// The garden room's controller, its loading veil and its pause checker.
//
// Every entry into the garden room makes the controller afresh: it builds the
// play state (clock, visit and mail grids, the new-game wipe, a full data
// load, the garden stage with its spots and feeders, the menu button), then
// drives the room by frame timers, above all the garden tick every 120
// frames. The loading veil covers the first 150 frames and brings the garden
// up to date for the time away; the pause checker brings it back after a
// return from the background.
#include <string>

#include "engine/instance.h"
#include "game/frame/feather_counter.h"
#include "game/catalogue/start_data.h"

namespace game {

class obj_control : public eng::Instance {
  OBJECT_TYPE(obj_control, eng::Instance)

  StartLoadFields load;    // what the start-up load writes for the room (talk lines, nest visit)
  FeatherCounter counter;  // the feather counter of the garden room

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_draw_gui(eng::Canvas& c) override;
  void on_global_left_press() override;
  void on_global_middle_release() override;
  void named_fields(eng::NamedFields& out) const override;
};

// The controller's timers.
inline constexpr int kTimerLoadSpots = 5;   // 5 frames after creation: seed levels, spots, schedule
inline constexpr int kTimerGardenTick = 6;  // first at 200 frames, then every 120
inline constexpr int kTimerDebounce = 10;   // input pause after a close
inline constexpr int kTimerMusic = 11;      // the garden music
inline constexpr int kFirstTickFrames = 200;
inline constexpr int kTickFrames = 120;

class obj_loading : public eng::Instance {
  OBJECT_TYPE(obj_loading, eng::Instance)

  std::string sprite_loading;
  double logoAlpha = 0;
  double bgAlpha = 1;
  int fadeLogo = 0;
  int fadeBG = 0;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_destroy() override;
  void on_draw(eng::Canvas&) override {}
  void on_draw_gui_end(eng::Canvas& c) override;
};

inline constexpr int kLoadingFrames = 150;
// The veil draws over everything but the fades and the pointer.
inline constexpr int kLoadingDepth = -899990;

class obj_pause_checker : public eng::Instance {
  OBJECT_TYPE(obj_pause_checker, eng::Instance)

  // Absolute minutes (since 1970 UTC), so a pause across New Year or a clock change is measured right.
  double checkMinute1 = 0, checkMinute2 = 0;
  double currentMinute = 0;
  double timeBuffer = 2;
  int seenPauseEvents = 0;
  int seenWakeEvents = 0;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_draw(eng::Canvas&) override {}
};

// The garden start, run by the controller on creation.
void scp_start_game(obj_control& self);
// Places the menu button in the top right corner, 15 layers in front of the controller.
void scp_create_menu_btn(obj_control& self);

// Depth of one layer of the garden room.
inline constexpr int kLayerStep = 100;

}  // namespace game
