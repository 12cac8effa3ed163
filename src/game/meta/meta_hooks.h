#pragma once
// Calls the options, news and credits screens make into parts of the game
// that others own (the yes/no prompt, the code entry, the online client,
// the backgrounds, the window border). Each owner sets its
// hook; until then a hook does nothing and the screens work without it.
#include <functional>
#include <string>

namespace game {

struct MetaHooks {
  // Raises the yes/no prompt for a key ("Options Help", "Delete Data", ...).
  std::function<void(const std::string& key)> basic_prompt;
  // The on-screen keyboard: area, title, example text, mask flag.
  std::function<void(const std::string& area, const std::string& title, const std::string& example, int mask)>
      input_desktop;
  // The phone's text-input dialog with a title; returns the request id, or "NA" when none opened.
  std::function<std::string(const std::string& title)> text_dialog;
  // Checks an entered redeem code and raises its answer.
  std::function<void(const std::string& code)> code_message;
  // Whether the online client is running, and its start with game id, key and version text.
  std::function<bool()> cloud_running;
  std::function<void(const std::string& id, const std::string& key, const std::string& version)> cloud_start;
  // Opens a screen of the options that another part builds ("Cloud", "Leaderboard").
  std::function<void(const std::string& which)> open_screen;
  // Shows a named background layer ("Options").
  std::function<void(const std::string& name)> switch_bg;
  // The desktop window border: made unless it exists, and its on/off switch.
  std::function<void()> border_create;
  std::function<void(int on)> border_set;
};

MetaHooks& meta_hooks();

// Logs "not built: <what>" the first time a part of the game that is not built yet is asked for.
void meta_not_built(const std::string& what);

// Raises the prompt through its hook; false when no prompt is hooked in.
bool meta_prompt(const std::string& key);

}  // namespace game
