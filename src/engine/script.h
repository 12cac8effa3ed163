#pragma once
// Input scripts: one command a line, played against the world between frames.
//   frames N | tap X Y | tap OBJECT [K] | press X Y | release X Y | key NAME |
//   type TEXT | clock +MINUTES | screenshot FILE | expect exists OBJECT |
//   expect missing OBJECT | expect count OBJECT N | expect room ROOM |
//   expect text "..." | expect file NAME ["TEXT"] (the file holds TEXT) | expect nofile NAME |
//   expect field OBJECT K NAME VALUE (field NAME of the K-th OBJECT) |
//   hover X Y | hover OBJECT [K] | buttons PREFIX | quit | # comment
#include <string>
#include <vector>

namespace eng {

class World;

struct ScriptCommand {
  int line = 0;
  std::vector<std::string> words;  // the command and its arguments, quotes removed
  std::string rest;                // text after the command word (for type and text)
};

class Script {
 public:
  // Parses a script; false with `error` naming the line when it is malformed.
  bool parse(const std::string& text, std::string* error);
  bool load(const std::string& path, std::string* error);
  // Plays the script. Returns 0 when it ran to the end or quit, 1 when an
  // expectation failed (with `message` naming the line), 2 for a line that can't be carried out (a clock
  // step past the years the clock can show), or the game's own exit status when it ended.
  int run(World& world, std::string* message);
  // Screenshots read back from the game's window rather than its last frame.
  void set_window_screenshots(bool on) { window_shots_ = on; }

 private:
  std::vector<ScriptCommand> commands_;
  bool window_shots_ = false;
};

}  // namespace eng
