#pragma once
// What the player does to the garden's birds and toys beyond placing one toy:
// the three buttons a tap on a seated bird raises (profile, treat, hat), the
// toy autoset and the remove mode, and the whistle that calls new birds at once.
#include "engine/instance.h"
#include "game/frame/button.h"
#include "game/garden/spot.h"
#include "game/hook.h"

namespace game {

// A bird button: removes itself on a release anywhere but on itself or a spot.
class obj_bird_action_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_bird_action_btn, obj_generic_btn)
  void on_create() override;
  void on_global_left_release() override;
};

class obj_btn_profiles : public obj_bird_action_btn {
  OBJECT_TYPE(obj_btn_profiles, obj_bird_action_btn)
  int birdID = 0;
  eng::Colour babyColor = eng::c_white;
  void on_create() override;
  void on_user(int n) override;  // 0: show the bird handed over
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};
class obj_btn_give_treat : public obj_bird_action_btn {
  OBJECT_TYPE(obj_btn_give_treat, obj_bird_action_btn)
  void on_create() override;
  void on_left_release() override;
};
class obj_btn_give_hat : public obj_bird_action_btn {
  OBJECT_TYPE(obj_btn_give_hat, obj_bird_action_btn)
  void on_create() override;
  void on_left_release() override;
};

// The resting-state tap on a seated bird: its buttons come up and it is happy.
void scp_spot_tap_bird(obj_bird_spot& self);

// Every spot takes `state`; with `right_only` the left spots take "None".
void scp_set_spot_states(const std::string& state, bool right_only);

// The remove mode: the inventory closes and every reachable spot with a toy is marked.
void scp_remove_toy();
// Fills the reachable spots with random free owned toys and sends every bird away.
void scp_autoset();
void scp_autoset_spot(obj_bird_spot& spot);

// The whistle button's checks in order (no whistle, no seed, no toy to call
// to); true when the whistle may be asked for.
bool scp_whistle_checks();
// Uses one whistle: every spot with a toy sends its bird off and calls a new one.
void scp_whistle_activate();

// Calls into screens that other parts of the game build.
struct GardenActionHooks {
  Hook<void(int bird)> open_profile{"open_profile"};  // the album's profile page of a bird
  Hook<void(obj_bird_spot&)> camera_tap{"camera_tap"};    // a tap on a bird in camera mode
  Hook<void(obj_bird_spot&)> camera_grab{"camera_grab"};  // the photo of the spot's bird, taken now
};
GardenActionHooks& garden_action_hooks();

// Sets the inventory's garden hooks, the whistle button and the answers of "Autoset" and "Whistle".
void install_garden_actions();

}  // namespace game
