#pragma once
// The yes/no prompt and the on-screen keyboard as the options, news and credits
// screens reach them: seams, set at start to the frame's own, and replaced by
// tests that record what the screens ask for. The redeem code's answer is a
// hook up to the awards.
#include <string>

#include "game/hook.h"

namespace game {

struct MetaHooks {
  // Raises the yes/no prompt for a key ("Options Help", "Delete Data", ...).
  Seam<void(const std::string& key)> basic_prompt{"basic_prompt"};
  // The on-screen keyboard: area, title, example text, mask flag.
  Seam<void(const std::string& area, const std::string& title, const std::string& example, int mask)> input_desktop{"input_desktop"};
  // Checks an entered redeem code and raises the pop-up that answers it.
  Hook<void(const std::string& code)> code_message{"code_message"};
};

MetaHooks& meta_hooks();

// Raises the prompt through its hook; false when no prompt is hooked in.
bool meta_prompt(const std::string& key);

}  // namespace game
