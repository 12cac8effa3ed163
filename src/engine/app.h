#pragma once
// The command line and the run loop: windowed play, headless runs, input
// scripts, screenshots and save dumps.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/fonts.h"

namespace eng {

class World;

struct AppOptions {
  bool headless = false;
  // Draws in a window even with a script, and reads screenshots back from the
  // window; with a script, a frame is drawn only when a screenshot reads it.
  bool window = false;
  bool phone = false;
  long long frames = -1;  // stop after this many frames (-1: no limit)
  std::string data_dir;
  bool seed_set = false;
  uint64_t seed = 0;
  std::string clock;       // "YYYY-MM-DD HH:MM" start of the game clock
  std::string script;      // input script file
  std::string screenshot;  // PNG of the last frame
  std::string dump_save;   // save file to print as JSON
  std::string room;        // debugging: start in this room instead of the first
  bool test_mode = false;  // development tools (debug menu, testing room) reachable
  // Window aspect (width over height) the layout may follow; set once the canvas exists.
  double aspect = 16.0 / 9.0;
};

// What the game tells the engine about itself at start.
struct AppConfig {
  std::string program = "game";  // the name in messages and --version
  std::string title;             // the window title
  // The per-user data folder (the platform's place for organisation/app).
  std::string data_org, data_app;
  std::string usage;  // the --help text, printed as it is
  // Logical sizes the game draws at, on the desktop and in the phone layout.
  int width = 1920, height = 1080;
  int phone_width = 640, phone_height = 1136;
  FontTable fonts;
};

// What the game gives the run loop.
struct GameHooks {
  AppConfig config;
  // Registers rooms and systems and starts the first room.
  std::function<void(World&, const AppOptions&)> start;
  // Runs after the world's last frame (saves need no flush; this is for logs).
  std::function<void(World&)> finish;
};

// Parses the command line into `out`. Returns -1 to go on, or an exit status
// (0 after --help or --version, 2 for a bad argument, with a message printed).
int parse_args(int argc, char** argv, AppOptions& out, const AppConfig& config = AppConfig{});

// Runs the game as the command line asks; returns the process's exit status.
int run_app(int argc, char** argv, const GameHooks& game);

}  // namespace eng
