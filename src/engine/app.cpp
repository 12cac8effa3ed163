/*
 * Turns the command line into options and carries a run from start to exit status. parse_args
 * fills AppOptions or settles the run itself; run_app then either prints a save and leaves, or
 * prepares script, save folder, lock, key, world and canvas, in that order, before the start hook
 * gets the world. After that the frames come from the script or from a paced loop, both working on
 * the same World. Steps the run cannot do without return 1 or 2 with a message on stderr, while a
 * missing lock or a missing headless canvas only lowers what the run offers.
 */
#include "engine/app.h"

#include "engine/audio.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "engine/canvas_sdl.h"
#include "engine/wake.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/protected_file.h"
#include "engine/save_writer.h"
#include "engine/script.h"
#include "engine/sprites.h"
#include "engine/text_form.h"
#include "engine/world.h"

namespace eng {

namespace {

// Accepts a number only when strtoll reads up to the terminator: "12x" stops at the x and is
// refused, and so is "-3". On failure out keeps its old value.
bool parse_count(const char* s, long long& out) {
  char* end = nullptr;
  long long v = std::strtoll(s, &end, 10);
  if (!end || *end || v < 0) return false;
  out = v;
  return true;
}

}  // namespace

// Reads left to right and stops at the first argument that settles the run, so --help after a bad
// argument is not reached. Options may be repeated; the last value stands.
int parse_args(int argc, char** argv, AppOptions& o, const AppConfig& config) {
  const char* name = config.program.c_str();
  auto bad = [name](const std::string& why) {
    std::fprintf(stderr, "%s: %s (try --help)\n", name, why.c_str());
    return 2;
  };
  // Kept apart from o.headless because --script sets that too. Only a typed --headless may clash
  // with --window.
  bool headless_asked = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as the option's value and moves i past it, so the loop does not read
    // it as an option. Returns false when the command line ends first.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      std::fputs(config.usage.c_str(), stdout);
      return 0;
    } else if (a == "--version") {
      std::printf("%s %s\n", name, PELLOWICK_VERSION);
      return 0;
    } else if (a == "--phone") {
      o.phone = true;
    } else if (a == "--headless") {
      o.headless = true;
      headless_asked = true;
    } else if (a == "--window") {
      o.window = true;
    } else if (a == "--test-mode") {
      o.test_mode = true;
    } else if (a == "--frames") {
      long long n;
      if (!value(v) || !parse_count(v.c_str(), n)) return bad("--frames needs a count");
      o.frames = n;
    } else if (a == "--data-dir") {
      if (!value(o.data_dir) || o.data_dir.empty()) return bad("--data-dir needs a folder");
    } else if (a == "--seed") {
      long long n;
      if (!value(v) || !parse_count(v.c_str(), n)) return bad("--seed needs a whole number");
      o.seed = static_cast<uint64_t>(n);
      // Any count from 0 up is a valid seed, so a separate flag has to tell "--seed 0" from no
      // seed at all.
      o.seed_set = true;
    } else if (a == "--clock") {
      // t is only a check here; the text is kept and run_app parses it again. That is why the
      // second parse there ignores its result.
      DateTime t;
      if (!value(o.clock) || !DateTime::parse(o.clock, t)) return bad("--clock needs \"YYYY-MM-DD HH:MM\"");
    } else if (a == "--script") {
      if (!value(o.script)) return bad("--script needs a file");
      o.headless = true;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return bad("--screenshot needs a file");
    } else if (a == "--room") {
      if (!value(o.room) || o.room.empty()) return bad("--room needs a room name");
    } else if (a == "--dump-save") {
      if (!value(o.dump_save)) return bad("--dump-save needs a file");
    } else {
      return bad("unknown argument '" + a + "'");
    }
  }
  // Checked after the loop so the order of the options does not matter: "--script a --window" and
  // "--window --script a" both end with headless false.
  if (o.window && headless_asked) return bad("--window and --headless exclude each other");
  // A script in a window plays there instead of headless.
  if (o.window) o.headless = false;
  return -1;
}

int run_app(int argc, char** argv, const GameHooks& game) {
  const AppConfig& config = game.config;
  const char* name = config.program.c_str();
  AppOptions o;
  int status = parse_args(argc, argv, o, config);
  if (status >= 0) return status;
  fonts().set_table(config.fonts);

  // Dumping returns before the save folder is chosen or locked, so it also works beside a running
  // game.
  if (!o.dump_save.empty()) {
    // A file is checked with the key of the save area it lies in (the built-in
    // key for a file of an area that never had one).
    const std::string folder = std::filesystem::path(o.dump_save).parent_path().string();
    // A bare file name has an empty parent path, which stands for the current folder here. The key
    // must be set before the read below, which checks the file with it.
    set_protection_key(area_key_of_folder(folder.empty() ? "." : folder).value_or(builtin_protection_key()));
    Map m;
    std::string why;
    switch (read_protected_map_path(o.dump_save, m, &why)) {
      case ReadResult::Ok:
        std::cout << map_to_text(m) << "\n";
        return 0;
      case ReadResult::Missing:
        std::fprintf(stderr, "%s: %s: no such save file\n", name, o.dump_save.c_str());
        return 1;
      case ReadResult::Damaged:
        std::fprintf(stderr, "%s: %s: the save file is damaged or was altered\n", name, o.dump_save.c_str());
        return 1;
      case ReadResult::Unreadable:
        std::fprintf(stderr, "%s: %s: the save file could not be read: %s\n", name, o.dump_save.c_str(), why.c_str());
        return 1;
    }
  }

  // Loaded before the save area is touched, so a script that cannot be read ends the run with
  // nothing locked.
  Script script;
  if (!o.script.empty()) {
    std::string err;
    if (!script.load(o.script, &err)) {
      std::fprintf(stderr, "%s: %s\n", name, err.c_str());
      return 2;
    }
  }

  // The save area.
  std::string dir = o.data_dir;
  if (dir.empty()) {
    if (char* pref = SDL_GetPrefPath(config.data_org.c_str(), config.data_app.c_str())) {
      dir = pref;
      SDL_free(pref);
    } else {
      std::fprintf(stderr, "%s: no per-user data folder (%s); use --data-dir\n", name, SDL_GetError());
      return 1;
    }
  }
  // One game per save area, settled before any file of it is read or written:
  // a second copy started on the same folder says so and leaves it alone.
  {
    std::string lock_error;
    switch (files::lock_area(dir, &lock_error)) {
      case files::LockResult::Taken:
        break;
      case files::LockResult::Busy: {
        const std::string text = config.title + " is already running with this save folder:\n" + dir +
                                 "\n\nOnly one game at a time can use it, so this one closes. "
                                 "Your progress is safe in the game that is already open.";
        std::fprintf(stderr, "%s: %s\n", name, text.c_str());
        // The box is for players who started the game without a terminal; a headless run has only
        // stderr, so nothing waits for a click.
        if (!o.headless)
          SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, config.title.c_str(), text.c_str(), nullptr);
        return 1;
      }
      case files::LockResult::Failed:
        // No lock to be had here (a folder that can't be written, a file
        // system without locks): the game runs as before, unguarded.
        std::fprintf(stderr, "%s: the save folder could not be locked (%s)\n", name, lock_error.c_str());
        break;
    }
  }
  // Follows the lock, so a second copy has already left before the folder becomes the root for
  // files.
  if (!files::set_root(dir)) {
    std::fprintf(stderr, "%s: cannot use the save folder %s\n", name, dir.c_str());
    return 1;
  }
  if (files::stale_temps_removed() > 0)
    log_line("SAVE AREA: removed " + std::to_string(files::stale_temps_removed()) +
             " temporary files left by an earlier run");
  {
    const AreaKeyReport key = use_area_key();
    if (!key.note.empty()) log_line(key.note);
  }
  sprites().set_asset_dir(std::string(PELLOWICK_SOURCE_DIR) + "/assets/sprites");
  set_sound_dir(std::string(PELLOWICK_SOURCE_DIR) + "/assets/sounds");

  World world;
  // Seeded before game.start, so the first random draws the game makes already follow the seed.
  if (o.seed_set) world.random().seed(o.seed);
  if (!o.clock.empty()) {
    DateTime t;
    DateTime::parse(o.clock, t);
    world.clock().set_fixed(t);
  } else if (o.headless) {
    // Headless runs step a clock of their own from the real start time.
    world.clock().set_fixed(world.clock().now());
  }

  // The canvas: a window, an offscreen target for headless screenshots, or none.
  std::string err;
  SdlCanvasConfig cfg;
  cfg.title = config.title;
  cfg.width = o.phone ? config.phone_width : config.width;
  cfg.height = o.phone ? config.phone_height : config.height;
  cfg.window = !o.headless;
  // Headless frames, and a script's in a window, are rasterized only when a
  // screenshot or capture reads them.
  cfg.lazy_screen = o.headless || (o.window && !o.script.empty());
  std::unique_ptr<Canvas> canvas = make_sdl_canvas(cfg, &err);
  // Remembered now because the canvas moves into the world below. The null canvas is not an SDL
  // one, so the SDL calls further down must be skipped for it.
  const bool sdl_canvas = canvas != nullptr;
  if (!canvas) {
    if (!o.headless) {
      std::fprintf(stderr, "%s: cannot open the game window: %s\n(use --headless to run without one)\n", name,
                   err.c_str());
      return 1;
    }
    canvas = make_null_canvas();
  }
  // Must be set before game.start, which receives o and may lay out by it. Without a real window
  // the ratio is a constant 16:9, about 1.78, whatever the machine's screen is.
  o.aspect = (o.headless || !sdl_canvas) ? 16.0 / 9.0 : sdl_window_aspect(*canvas);
  world.set_canvas(std::move(canvas));

  // The game's run writes its saves on a worker thread, so no frame waits on the disk.
  set_saves_threaded(true);
  // By now random numbers, clock and canvas are in place, so the hook can use them all.
  game.start(world, o);
  // The game starts the room --room names; one that does not exist is a bad argument.
  if (!o.room.empty() && !world.has_room(o.room)) {
    std::fprintf(stderr, "%s: no room named '%s'\n", name, o.room.c_str());
    return 2;
  }

  if (!o.script.empty()) {
    std::string msg;
    script.set_window_screenshots(o.window && sdl_canvas);
    status = script.run(world, &msg);
    if ((status == 1 || status == 2) && !msg.empty()) std::fprintf(stderr, "%s: %s\n", name, msg.c_str());
  } else {
    long long n = 0;
    // Whole milliseconds, rounded down: a rate of 30 would give 33, not 33.3.
    const uint32_t frame_ms = 1000 / kFrameRate;
    WakeWatch wake;
    // A negative limit means none, and --frames 0 runs no frame at all.
    while (!world.ended() && (o.frames < 0 || n < o.frames)) {
      uint32_t t0 = SDL_GetTicks();
      // Closing the window only marks the world as ended; this pass still steps its frame, and the
      // loop condition stops the next one.
      if (!o.headless && sdl_canvas && !pump_sdl_events(world, world.canvas())) world.game_end(0);
      if (!o.headless) {
        const double wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        // Queued before step_frame, so the wake event is there for the frame about to run.
        if (wake.note(wall)) world.queue_input(InputEvent(InputKind::Wake));
      }
      world.step_frame();
      ++n;
      if (!o.headless) {
        // Unsigned subtraction stays right even when the tick counter wraps. A frame that took too
        // long gets no delay, and the lost time is not made up.
        uint32_t spent = SDL_GetTicks() - t0;
        if (spent < frame_ms) SDL_Delay(frame_ms - spent);
      }
    }
    // Running out of --frames is a normal end and gives 0; only a world that ended itself supplies
    // a status.
    status = world.ended() ? world.exit_status() : 0;
  }
  if (!o.screenshot.empty()) {
    const bool saved = o.window && sdl_canvas ? sdl_save_window_png(world.canvas(), o.screenshot)
                                              : world.canvas().save_png(0, 0, 0, 0, 0, o.screenshot);
    if (!saved) {
      std::fprintf(stderr, "%s: could not save the screenshot %s\n", name, o.screenshot.c_str());
      // A failed screenshot turns success into 1 but never hides a status the script or the game
      // already set.
      if (status == 0) status = 1;
    }
  }
  // Waits for the worker's pending writes first, so the finish hook runs with the earlier saves
  // done. Only then does saving leave the worker thread.
  wait_for_saves();
  if (game.finish) game.finish(world);
  set_saves_threaded(false);
  return status;
}

}  // namespace eng
