#pragma once
// The yes/no prompt: the game's one confirmation dialog. A screen raises it
// with a key; the key picks the question and what each answer does. Answers
// whose work belongs to another screen reach it through that screen's entry
// in the answer table, which the screen fills when it is built.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/instance.h"
#include "game/frame/button.h"
#include "game/hook.h"

namespace game {

// Values the question and the answers take from the screen that raised the
// prompt (the raiser fills what its key reads; the rest keep these values).
struct PromptContext {
  double featherCost = 10, featherReward = 250;    // "Exchange Normal": the exchange button's
  double sfeatherCost = 750, sfeatherReward = 10;  // "Exchange Shiny"
  double expansionCost = 200;                      // "Buy Expand": the expansion button's
  double deposit_num_n = 0, deposit_num_s = 0;     // "Bank Deposit": the bank screen's
  double withdraw_num_n = 0, withdraw_num_s = 0;   // "Bank Withdraw"
  int birdID = 0, birdAlbumNoFree = 0;             // "View Photo Preview": the bird and its free album slot
};

// Opens the prompt box for `key`. A key outside the table opens nothing, and
// so does "Cash Shop" on desktop or while the feather exchange window is open.
void scp_basic_prompt(const std::string& key, const PromptContext& ctx = {});

// Every prompt key, in table order.
const std::vector<std::string>& prompt_keys();
// The question a key asks with these values; empty for a key outside the table.
std::string prompt_question(const std::string& key, const PromptContext& ctx = {});

// Vertical distance of both buttons below the box centre for each box frame (large, medium, small).
inline constexpr double kPromptButtonOffset[3] = {239, 170, 102};
// The box frame for a question of that measured height: small below 50, medium below 90, else large.
int prompt_frame_for_height(double height);

// The prompt box.
class obj_basic_prompt : public eng::Instance {
  OBJECT_TYPE(obj_basic_prompt, eng::Instance)

  std::string drawText = ". . .";
  int bgFrameSelect = 0;  // 0 large, 1 medium, 2 small
  double textScale = 0.9;
  uint64_t yesButton = 0, noButton = 0;

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_destroy() override;

  // Picks the frame for the question's height and moves the buttons to it.
  void fit_to_question();
};

// The parts both answer buttons share.
class obj_basic_prompt_btn : public obj_modal_btn {
  OBJECT_TYPE(obj_basic_prompt_btn, obj_modal_btn)

  std::string state;  // the key answered
  int64_t answeredFrame = -1;  // the frame an answer was last given through any box

  void on_create() override;
  void on_step() override;

 protected:
  // Whether this release may answer: one answer per release, however many boxes are open.
  bool take_answer();
};

class obj_basic_prompt_yes : public obj_basic_prompt_btn {
  OBJECT_TYPE(obj_basic_prompt_yes, obj_basic_prompt_btn)

  int birdID = 0;           // "View Photo Preview"
  int birdAlbumNoFree = 0;  // the album slot 1 to 9 to save into
  PromptContext context;    // what the raiser gave

  void on_create() override;
  void on_left_release() override;
};

class obj_basic_prompt_no : public obj_basic_prompt_btn {
  OBJECT_TYPE(obj_basic_prompt_no, obj_basic_prompt_btn)

  void on_create() override;
  void on_left_release() override;
};

// The yes and no dispatchers, run in the button answered.
void scp_basic_prompt_yes(obj_basic_prompt_yes& self);
void scp_basic_prompt_no(obj_basic_prompt_no& self);

// Removes every prompt box with its buttons (gameIsPaused is left as it is).
void scp_close_prompts();

// The part of a key's yes that belongs to the screen owning the matter.
// Keys filled by their owners: "Autoset", "Decorate Close", "Whistle" (the
// whistle itself), "Buy Expand", "Refill Seeds" (fills the open seed menu's
// feeder and logs its side), "Buy Set 1", "Buy Set 2", "Cloud - Upload",
// "Cloud - Download", "Tutorial Start" (creates the tutorial pointer),
// "NPC Gift Food", "Bank Deposit", "Bank Withdraw" (run only while the
// cloud screen is open). The frame does the rest of each answer around it.
using PromptAnswerFn = std::function<void(obj_basic_prompt_yes& self)>;
void scp_prompt_register_answer(const std::string& key, PromptAnswerFn fn);
// Drops every registered answer (tests).
void scp_prompt_clear_answers();

// Calls of the menu button the answers make: a seam (the menu button is in
// frame/ too; the prompt tests count the refreshes), set by the wiring.
struct PromptHooks {
  Seam<void()> ad_menu_y_garden{"ad_menu_y_garden"};  // refreshes the menu button and removes the banner
};
PromptHooks& prompt_hooks();

}  // namespace game
