#pragma once
// The back step and the close button that runs it, and the hooks through
// which the back step reaches screens that other parts of the game own.
#include <functional>
#include <string>

#include "game/frame/button.h"
#include "game/hook.h"

namespace game {

// The one back step: resets the pointer image and does the step of the open screen (by menuArea).
void scp_btn_menu_actions();

// Whether the back step has a row for this menu area.
bool scp_back_step_known(const std::string& area);

// What the back step does while a screen's menu area is open (after its sound).
using BackStep = std::function<void()>;
// Adds or replaces the back step of a menu area; it plays the close sound
// first, or the click sound when `close_sound` is false.
void scp_register_back_step(const std::string& area, BackStep step, bool close_sound = true);
// The same for a step that plays its own sound (one that may refuse, while a
// wait veil or the keyboard is up, plays none then).
void scp_register_back_row(const std::string& area, BackStep step);
// What the online screens' steps check first: no wait veil is up.
bool scp_back_online_clear();
// Closes the on-screen keyboard when it is open; true when it was.
bool scp_back_close_keyboard();

// Closes a screen opened from the main menu and puts the menu back (area "Main Menu", tier 1).
void scp_back_to_main_menu(const std::string& screen);

// Input pause after a close: gameIsPaused 1; the garden-room controller ends it 5 frames later.
void scp_pause_click_delay();

// The close button screens put at their panel's corner: a release over it
// pauses input briefly and runs the back step, under any dialog.
class obj_btn_close : public obj_generic_btn {
  OBJECT_TYPE(obj_btn_close, obj_generic_btn)

  // False for a button that its screen places beyond the edge on purpose,
  // where another button already does its job.
  bool keepOnScreen = true;

  void on_create() override;
  // Keeps the whole button on the screen, wherever its screen put it.
  void on_step() override;
  void on_left_release() override;
};

// Makes one screen object of a type at (x, y) and depth; returns it (or null).
using ScreenFactory = std::function<eng::Instance*(double x, double y, int depth)>;
// The screen that owns a type registers how to make it; the back step and the
// main menu open screens through this, so a screen not built yet opens nothing.
void scp_register_screen(const std::string& type, ScreenFactory make);
// Creates the screen of that type, or returns null (logging once "not built:
// " + type) when no factory is registered.
eng::Instance* scp_create_screen(const std::string& type, double x, double y, int depth);
// The same for a screen the player asked for: with no factory registered it
// answers with the not-ready note instead.
eng::Instance* scp_open_screen(const std::string& type, double x, double y, int depth);
// Whether a factory is registered for the screen type.
bool scp_screen_registered(const std::string& type);

// The answer of a button whose screen is not built yet: the note "Coming soon!"
// (a short note that takes no input, so the screen under it stays usable) and,
// once per `what`, the log line "not built: " + what. Every missing screen
// registration, fade action or button hook answers through it, so a screen that
// lands replaces the note simply by registering.
inline constexpr const char* kNotReadyNote = "Coming soon!";
void scp_screen_not_ready(const std::string& what);

// What the navigation needs from other parts of the game. Each owner sets its
// hook when it is built; until then a hook is empty and the call does nothing.
// The feather counter's and the prompt's calls are seams (frame/ itself; the
// back-step tests watch them); the others reach screens above frame/.
struct NavigationHooks {
  Seam<void(const std::string& mode)> feather_display{"feather_display"};  // the feather counter: "Top", "None", ...
  Hook<void()> check_if_garden_empty{"check_if_garden_empty"};                   // the empty-garden notice
  Hook<void()> spots_state_none{"spots_state_none"};                        // every garden spot's State becomes "None"
  Seam<void(int)> set_draw_feathers{"set_draw_feathers"};                    // the garden-room controller's drawFeathers
  Hook<int()> check_for_rewards{"check_for_rewards"};                        // first badge whose reward waits, 0 for none
  Hook<void(const std::string& key)> npc_popup{"npc_popup"};         // the character pop-up
  Seam<void(const std::string& key)> basic_prompt{"basic_prompt"};      // the yes/no prompt
  Hook<void()> cloud_create_main_btns{"cloud_create_main_btns"};                  // the cloud screen's main buttons
  // Back from a deposit or withdraw page of the feather bank: the bank panel's
  // wallet and balance fields, its amounts of `kind` ("Deposit" or "Withdraw")
  // at 0, its deposit and withdraw buttons again and its state "Bank".
  Hook<void(const std::string& kind)> cloud_bank_back{"cloud_bank_back"};
  // Opens the bird's album with the bird of the album photo viewer.
  Hook<void()> open_album_from_viewer{"open_album_from_viewer"};
  Hook<void()> album_frames_pressable{"album_frames_pressable"};  // every album frame gets canPress 1
};

NavigationHooks& navigation_hooks();

}  // namespace game
