#pragma once
// Fade transitions: a veil of one colour rises over the whole screen; at full
// cover the action of its id runs (a room change, or screens swapped over the
// garden room); then the veil falls and removes itself.
#include <functional>
#include <string>

#include "engine/instance.h"

namespace game {

inline constexpr int kFadeDepth = -900001;
inline constexpr eng::Colour kFadeBlack = 0;
inline constexpr eng::Colour kFadeWhite = 16777215;

class obj_fade_transition : public eng::Instance {
  OBJECT_TYPE(obj_fade_transition, eng::Instance)

  double alpha = 0;         // veil opacity; above 1 draws as opaque
  int fade = 1;             // +1 rising, -1 falling
  double fadeSpeed = 0.1;   // change of alpha per step
  std::string switchRoom = "None";  // the fade id
  eng::Colour fadeColor = 0;
  double width = 0, height = 0;  // extent of the veil, the screen size at creation

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas&) override {}
  void on_draw_gui_end(eng::Canvas& c) override;
};

// Starts a fade with that id, colour and speed. A fade already running takes
// the new id, colour and speed too; the id's action still runs only once.
void scp_fade_transition(const std::string& id, eng::Colour colour, double speed);

// The action table, run as the fade at full cover: releases texture memory,
// runs the row of the fade's id (none for an unknown id), then the story and
// shopkeeper-event handlers.
void scp_fade_transition_actions(obj_fade_transition& self);

// Adds or replaces a row of the action table. The room changes are built in;
// the screens over the garden room add theirs.
using FadeAction = std::function<void(obj_fade_transition& self)>;
void scp_fade_register_action(const std::string& id, FadeAction action);
// Whether the action table has a row for the id (a screen not built yet has none).
bool scp_fade_action_known(const std::string& id);

// The room of each pair for the current layout.
std::string room_garden();
std::string room_title();
std::string room_options();
std::string room_credits();

}  // namespace game
