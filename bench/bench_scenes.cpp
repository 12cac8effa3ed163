// Real scenes of the game, played through its own rooms on the software
// renderer at 1920 by 1080, every frame rasterized (the eager canvas, as a
// machine without a GPU draws it). Each scene reports its frame times as a
// share of the 33.3 ms budget of a 30 frames a second loop: the median, the
// 99th percentile and the worst frame measured.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <valgrind/callgrind.h>

#include "engine/canvas_sdl.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/save_writer.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/catalogue/hearts.h"
#include "game/game.h"
#include "game/garden/mail.h"
#include "game/garden/spot.h"
#include "game/frame/fade.h"
#include "game/saves/sections.h"
#include "game/globals.h"
#include "platform/file_chooser.h"

namespace {

constexpr double kBudgetMs = 1000.0 / 30.0;

// The game started headless on an eager software canvas, in a save area of
// its own: the desktop layout, or with `phone` the phone layout at 640 by 1136.
class Game {
 public:
  explicit Game(bool phone = false, bool test_mode = false) {
    char tmpl[] = "/tmp/pellowick-bench-XXXXXX";
    dir_ = mkdtemp(tmpl);
    eng::files::set_root(dir_);
    eng::set_log_quiet(true);
    game::global = game::Globals{};
    eng::reset_registries();
    opts_.headless = true;
    opts_.seed_set = true;
    opts_.seed = 1;
    opts_.clock = "2026-06-01 12:00";
    opts_.data_dir = dir_;
    opts_.phone = phone;
    opts_.test_mode = test_mode;
    eng::set_saves_threaded(true);  // as the game runs
    world_ = std::make_unique<eng::World>();
    world_->random().seed(1);
    eng::DateTime t;
    eng::DateTime::parse(opts_.clock, t);
    world_->clock().set_fixed(t);
    eng::SdlCanvasConfig cfg;
    cfg.window = false;
    cfg.lazy_screen = false;  // every frame rasterized
    if (phone) {
      const eng::AppConfig app = game::hooks().config;
      cfg.width = app.phone_width;
      cfg.height = app.phone_height;
    }
    std::string err;
    auto canvas = eng::make_sdl_canvas(cfg, &err);
    if (!canvas) {
      ok_ = false;
      return;
    }
    world_->set_canvas(std::move(canvas));
    game::hooks().start(*world_, opts_);
  }
  ~Game() {
    platform::set_file_chooser(nullptr);
    world_.reset();
    eng::set_saves_threaded(false);
    game::global = game::Globals{};
    eng::reset_registries();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  bool ok() const { return ok_; }
  eng::World& world() { return *world_; }
  const std::string& dir() const { return dir_; }

  // Runs n frames; with `times` set, each frame's wall time in ms is appended
  // (and its CPU time on the game thread to cpu_times).
  void frames(int n, std::vector<double>* times = nullptr) {
    for (int i = 0; i < n && !world_->ended(); ++i) {
      const double c0 = thread_cpu_ms();
      const long f0 = thread_faults();
      auto t0 = std::chrono::steady_clock::now();
      world_->step_frame();
      auto t1 = std::chrono::steady_clock::now();
      if (log_memory()) note_memory();
      if (times) {
        times->push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        cpu_times.push_back(thread_cpu_ms() - c0);
        // With PW_LOG_PAINTS set, the slow frames are named among the paints.
        static const bool log_frames = getenv("PW_LOG_PAINTS") != nullptr;
        if (log_frames && times->back() > kBudgetMs / 4)
          std::fprintf(stderr, "FRAME %zu: %.1f ms (cpu %.1f ms, %ld page faults)\n", times->size(), times->back(),
                       cpu_times.back(), thread_faults() - f0);
      }
    }
  }
  // With PW_LOG_MEMORY set, the resident memory after each frame, and what
  // held it at the run's peak and at each screen's own peak (stderr).
  static bool log_memory() {
    static const bool on = getenv("PW_LOG_MEMORY") != nullptr;
    return on;
  }
  struct MemoryNote {
    double rss = 0, textures = 0, rasters = 0, ahead = 0, mapped = 0, heap_used = 0, heap_free = 0, heap_mmap = 0;
  };
  static double resident_mb() {
    long pages = 0, res = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(f, "%ld %ld", &pages, &res) != 2) res = 0;
      std::fclose(f);
    }
    return res * 4096.0 / 1e6;
  }
  void note_memory() {
    MemoryNote m;
    m.rss = resident_mb();
    if (m.rss <= screen_peak.rss) return;
    m.textures = world_->canvas().texture_bytes() / 1e6;
    m.rasters = eng::sprites().cached_bytes() / 1e6;
    m.ahead = eng::sprites().painted_ahead_bytes() / 1e6;
    const eng::PictureMemoryStats st = eng::picture_memory_stats();
    m.mapped = st.used_bytes / 1e6;
    const struct mallinfo2 mi = mallinfo2();
    m.heap_used = mi.uordblks / 1e6;
    m.heap_free = mi.fordblks / 1e6;
    m.heap_mmap = mi.hblkhd / 1e6;
    screen_peak = m;
  }
  static void print_memory(const char* what, const MemoryNote& m) {
    std::fprintf(stderr,
                 "MEMORY %-22s rss %6.1f MB: textures %5.1f, rasters %5.1f, ahead %5.1f, mapped %6.1f, "
                 "heap %5.1f used %5.1f free %5.1f mmapped\n",
                 what, m.rss, m.textures, m.rasters, m.ahead, m.mapped, m.heap_used, m.heap_free, m.heap_mmap);
  }
  MemoryNote screen_peak;
  // The page faults the game thread has taken so far.
  static long thread_faults() {
    rusage ru{};
    getrusage(RUSAGE_THREAD, &ru);
    return ru.ru_minflt + ru.ru_majflt;
  }
  static double thread_cpu_ms() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
  }
  std::vector<double> cpu_times;
  // A press and, a frame later, a release on the centre of the k-th instance of a type.
  bool tap(const std::string& type, int k = 1, std::vector<double>* times = nullptr) {
    auto list = world_->by_type_name(type);
    if (k < 1 || static_cast<size_t>(k) > list.size()) return false;
    eng::Instance* i = list[static_cast<size_t>(k) - 1];
    double l, t, r, b, x = i->x, y = i->y;
    if (i->bbox(l, t, r, b)) {
      x = (l + r) / 2;
      y = (t + b) / 2;
    }
    world_->queue_input({eng::InputKind::LeftPress, x, y});
    frames(1, times);
    world_->queue_input({eng::InputKind::LeftRelease, x, y});
    frames(1, times);
    return true;
  }
  // A key pressed and released in one frame.
  void key(int code, std::vector<double>* times = nullptr) {
    eng::InputEvent e{eng::InputKind::KeyPress};
    e.key = code;
    world_->queue_input(e);
    e.kind = eng::InputKind::KeyRelease;
    world_->queue_input(e);
    frames(1, times);
  }
  bool has(const std::string& type) { return !world_->by_type_name(type).empty(); }
  int visitors() {
    int n = 0;
    for (game::obj_bird_spot* s : game::garden_spots()) n += s && s->birdOn == 1;
    return n;
  }

  // From the title into the garden, the tutorial declined, the loading veil
  // gone. With `veil` set the frames under the veil are measured.
  bool enter_garden(std::vector<double>* veil = nullptr) {
    frames(130);
    if (!tap("obj_title_btn")) return false;
    for (int i = 0; i < 400 && !has("obj_basic_prompt_no"); ++i) frames(1, veil);
    if (!tap("obj_basic_prompt_no", 1, veil)) return false;
    for (int i = 0; i < 400 && has("obj_loading"); ++i) frames(1, veil);
    frames(30, veil);
    // The note the declined tutorial leaves is read and closed.
    if (has("obj_alert_OK")) {
      frames(30);
      tap("obj_alert_OK");
      for (int i = 0; i < 100 && has("obj_alert_message"); ++i) frames(1);
    }
    return !has("obj_loading") && !has("obj_alert_message");
  }

  // A full garden as play makes it: a toy on every spot (as placing them from
  // the shop leaves them), both feeders filled through the seed menu, which
  // books the visits, then the garden entered again: the loading veil seats
  // the booked birds. Returns how many spots hold a bird.
  int seat_visitors() {
    for (game::obj_bird_spot* s : game::garden_spots()) {
      if (!s) continue;
      s->toyID = 6;
      s->toyOn = 1;
      game::scp_reset_spot_toy(*s);
    }
    game::scp_data_save("objectSpots");
    for (int k = 1; k <= 2; ++k) {
      if (!tap("obj_food", k)) continue;
      frames(5);
      tap("obj_btn_fill_food");
      frames(10);
    }
    // Visits start spread over the booked time: the garden is entered again a
    // few minutes later until every spot's visit has begun.
    int seated = 0;
    for (int tries = 0; tries < 3 && seated < 11; ++tries) {
      world_->clock().jump_minutes(3);
      world_->goto_room(game::room_garden());
      frames(1);
      for (int i = 0; i < 400 && has("obj_loading"); ++i) frames(1);
      frames(30);
      seated = 0;
      for (game::obj_bird_spot* s : game::garden_spots()) seated += s && s->birdOn == 1;
    }
    // Two booked visits can name one bird, which comes once: the spots left
    // empty get birds of their own, as a whistle would bring them.
    for (int round = 0; round < 5 && seated < 11; ++round) {
      int bird = 1;
      for (game::obj_bird_spot* s : game::garden_spots()) {
        if (!s || s->birdOn == 1) continue;
        auto taken = [&](int b) {
          for (game::obj_bird_spot* o : game::garden_spots())
            if (o && o->birdOn == 1 && o->birdID == b) return true;
          return false;
        };
        while (taken(bird)) ++bird;
        game::scp_reset_spot_bird(*s, bird);
      }
      frames(30);
      seated = visitors();
    }
    return seated;
  }

 private:
  std::string dir_;
  eng::AppOptions opts_;
  std::unique_ptr<eng::World> world_;
  bool ok_ = true;
};

double percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t k = static_cast<size_t>(p * (v.size() - 1) + 0.5);
  return v[std::min(k, v.size() - 1)];
}

// Reports frame times as shares (percent) of the budget: wall time, and the
// game thread's CPU time (what the frame cost, apart from a busy machine's waits).
void report(benchmark::State& state, const char* name, const std::vector<double>& ms, const std::vector<double>& cpu) {
  if (ms.empty()) return state.SkipWithError("no frames measured");
  auto pct = [](double v) { return 100 * v / kBudgetMs; };
  state.counters["median_pct"] = pct(percentile(ms, 0.5));
  state.counters["p99_pct"] = pct(percentile(ms, 0.99));
  state.counters["max_pct"] = pct(*std::max_element(ms.begin(), ms.end()));
  state.counters["cpu_median_pct"] = pct(percentile(cpu, 0.5));
  state.counters["cpu_p99_pct"] = pct(percentile(cpu, 0.99));
  state.counters["cpu_max_pct"] = pct(cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end()));
  state.counters["frames"] = static_cast<double>(ms.size());
  std::fprintf(stderr, "%-12s wall: median %5.1f %% p99 %5.1f %% max %5.1f %% | cpu: median %5.1f %% p99 %5.1f %% max %5.1f %% (%zu frames)\n",
               name, state.counters["median_pct"].value, state.counters["p99_pct"].value,
               state.counters["max_pct"].value, state.counters["cpu_median_pct"].value,
               state.counters["cpu_p99_pct"].value, state.counters["cpu_max_pct"].value, ms.size());
}

// Runs a scene once: `setup` plays up to it (unmeasured except what it
// records), `measure` plays the measured frames.
void scene(benchmark::State& state, const char* name, const std::function<bool(Game&, std::vector<double>&)>& play,
           bool phone = false) {
  std::vector<double> ms, cpu;
  for (auto _ : state) {
    Game g(phone);
    if (!g.ok()) return state.SkipWithError("no software renderer");
    if (!play(g, ms)) return state.SkipWithError("the scene could not be reached");
    cpu = g.cpu_times;
  }
  report(state, name, ms, cpu);
}

// The garden with a visitor on each of its eleven spots.
void BM_SceneFullGarden(benchmark::State& state) {
  scene(state, "FullGarden", [](Game& g, std::vector<double>& ms) {
    if (!g.enter_garden()) return false;
    const int seated = g.seat_visitors();
    if (seated != 11) std::fprintf(stderr, "only %d spots hold a bird\n", seated);
    if (seated != 11) return false;
    g.frames(300, &ms);
    std::fprintf(stderr, "visitors at the end: %d\n", g.visitors());
    return true;
  });
}

// The full garden in the phone layout (a third of the desktop's pixels).
void BM_SceneFullGardenPhone(benchmark::State& state) {
  scene(
      state, "GardenPhone",
      [](Game& g, std::vector<double>& ms) {
        if (!g.enter_garden()) return false;
        const int seated = g.seat_visitors();
        if (seated != 11) std::fprintf(stderr, "only %d spots hold a bird\n", seated);
        if (seated != 11) return false;
        g.frames(300, &ms);
        return true;
      },
      true);
}

// The garden's loading veil, from the tap on the title to the garden shown.
void BM_SceneLoadingVeil(benchmark::State& state) {
  scene(state, "LoadingVeil", [](Game& g, std::vector<double>& ms) { return g.enter_garden(&ms); });
}

// The main menu open over the full garden.
void BM_SceneMainMenu(benchmark::State& state) {
  scene(state, "MainMenu", [](Game& g, std::vector<double>& ms) {
    if (!g.enter_garden()) return false;
    g.seat_visitors();
    if (!g.tap("obj_btn_menu", 1, &ms)) return false;
    g.frames(300, &ms);
    return g.has("obj_btn_shop");
  });
}

// The shop, opened from the main menu (its entry measured), then standing.
void BM_SceneShop(benchmark::State& state) {
  scene(state, "Shop", [](Game& g, std::vector<double>& ms) {
    if (!g.enter_garden()) return false;
    g.seat_visitors();
    if (!g.tap("obj_btn_menu")) return false;
    g.frames(20);
    if (!g.tap("obj_btn_shop", 1, &ms)) return false;
    g.frames(300, &ms);
    return g.has("obj_shop");
  });
}

// Closing the shop: the fade out and back into the garden.
void BM_SceneCloseShop(benchmark::State& state) {
  scene(state, "CloseShop", [](Game& g, std::vector<double>& ms) {
    if (!g.enter_garden()) return false;
    g.seat_visitors();
    if (!g.tap("obj_btn_menu")) return false;
    g.frames(20);
    if (!g.tap("obj_btn_shop")) return false;
    g.frames(40);
    if (!g.has("obj_shop")) return false;
    if (!g.tap("obj_btn_close", 1, &ms)) return false;
    g.frames(90, &ms);
    return !g.has("obj_shop");
  });
}

// The mail screen holding 98 letters, opened from the garden's mailbox.
void BM_SceneMail98(benchmark::State& state) {
  scene(state, "Mail98", [](Game& g, std::vector<double>& ms) {
    if (!g.enter_garden()) return false;
    g.seat_visitors();
    game::obj_bird_spot spot;
    spot.toyOn = 1;
    for (int i = 0; i < 98; ++i) game::scp_birds_add_mail(spot, i % 100 + 1);
    game::scp_mailbox_exist_impl();  // what the garden's tick does when mail waits
    // The menu opened and closed once, as a player would before the mail.
    if (!g.tap("obj_btn_menu")) return false;
    g.frames(20);
    if (!g.tap("obj_btn_menu")) return false;
    g.frames(90);  // the mailbox takes taps once it has stood a moment
    if (!g.has("obj_mail_box")) return false;
    if (!g.tap("obj_mail_box", 1, &ms)) return false;
    g.frames(300, &ms);
    return g.has("obj_mail");
  });
}

// A long stay in the garden with every bird of the catalogue visiting in
// turn, eleven at a time, each seated long enough to play its poses: the
// sprite cache's peak bytes against its limit.
void BM_SpriteCacheLongGardenStay(benchmark::State& state) {
  const size_t limit = static_cast<size_t>(state.range(0)) << 20;
  for (auto _ : state) {
    Game g;
    if (!g.ok()) return state.SkipWithError("no software renderer");
    g.world().canvas().set_texture_limit(limit);
    if (g.seat_visitors() != 11) return state.SkipWithError("the garden could not be filled");
    int bird = 1;
    std::vector<double> ms;
    while (bird <= 136) {
      for (game::obj_bird_spot* s : game::garden_spots()) {
        if (!s || bird > 136) continue;
        game::scp_reset_spot_bird(*s, bird++);
      }
      g.frames(150, &ms);
    }
    state.counters["peak_MiB"] = g.world().canvas().texture_peak_bytes() / 1048576.0;
    state.counters["limit_MiB"] = limit / 1048576.0;
    state.counters["end_MiB"] = g.world().canvas().texture_bytes() / 1048576.0;
    state.counters["raster_MiB"] = eng::sprites().cached_bytes() / 1048576.0;
    std::fprintf(stderr, "SpriteCache limit %zu MiB: peak %.1f MiB, at the end %.1f MiB (+%.1f MiB of rasters)\n",
                 limit >> 20, state.counters["peak_MiB"].value, state.counters["end_MiB"].value,
                 state.counters["raster_MiB"].value);
    if (g.world().canvas().texture_peak_bytes() > limit + (size_t{32} << 20))
      state.SkipWithError("the cache grew past its limit");
  }
}

// With PW_PERF_SCREEN=NAME and PW_PERF_CTL=FIFO, a profiler started with
// `perf record --control fifo:FIFO -D -1 ...` records only that screen's
// steady frames; with PW_PERF_SCREEN="NAME open", only its opening frames.
// Under `valgrind --tool=callgrind --instr-atstart=no`, PW_PERF_SCREEN alone
// counts the instructions of that screen's frames only.
void perf_control(const std::string& screen, const char* command) {
  const char* want = getenv("PW_PERF_SCREEN");
  const char* fifo = getenv("PW_PERF_CTL");
  if (!want || screen != want) return;
  if (RUNNING_ON_VALGRIND) {
    if (command[0] == 'e') {
      CALLGRIND_START_INSTRUMENTATION;
    } else {
      CALLGRIND_STOP_INSTRUMENTATION;
    }
  }
  if (!fifo) return;
  if (FILE* f = std::fopen(fifo, "w")) {
    std::fputs(command, f);
    std::fputc('\n', f);
    std::fclose(f);
  }
}

// The table of the tour: one line a scene, printed together once every tour ran.
std::vector<std::string>& tour_table() {
  // Kept past the static objects' end, as the printer reads it then.
  static auto* lines = new std::vector<std::string>;
  return *lines;
}

std::string scene_line(const std::string& name, const std::vector<double>& ms, const std::vector<double>& cpu) {
  auto pct = [](double v) { return 100 * v / kBudgetMs; };
  char buf[256];
  std::snprintf(buf, sizeof buf, "%-22s wall: median %5.1f %% p99 %5.1f %% max %5.1f %% | cpu: median %5.1f %% max %5.1f %% (%zu frames)",
                name.c_str(), pct(percentile(ms, 0.5)), pct(percentile(ms, 0.99)),
                pct(ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end())), pct(percentile(cpu, 0.5)),
                pct(cpu.empty() ? 0 : *std::max_element(cpu.begin(), cpu.end())), ms.size());
  return buf;
}

// Every screen of the game visited once, in one run, as a player would go
// through them: each screen's opening (the frames from the tap that opens it
// until it has stood a second) and its steady frames (the three seconds after)
// make a line each. The run is a development one, so the debug menu and the
// testing room are reachable.
class Tour {
 public:
  Tour(Game& g, bool phone) : g_(g), suffix_(phone ? "/phone" : "") {}

  // `open` plays the input that opens the screen; its frames and the next
  // `opening` frames are the opening, the `steady` frames after are the screen.
  bool screen(const std::string& name, const std::function<bool(std::vector<double>*)>& open, int opening = 30,
              int steady = 90) {
    std::vector<double> ms;
    const size_t c0 = g_.cpu_times.size();
    if (working_sets) g_.world().canvas().mark_textures();
    if (getenv("PW_LOG_PAINTS")) std::fprintf(stderr, "SCREEN %s%s\n", name.c_str(), suffix_.c_str());
    perf_control(name + " open", "enable");
    if (!open(&ms)) {
      perf_control(name + " open", "disable");
      std::fprintf(stderr, "the tour could not open %s\n", name.c_str());
      missed_.push_back(name + suffix_);
      return false;
    }
    g_.frames(opening, &ms);
    perf_control(name + " open", "disable");
    std::vector<double> cpu(g_.cpu_times.begin() + static_cast<long>(c0), g_.cpu_times.end());
    tour_table().push_back(scene_line(name + suffix_ + " open", ms, cpu));
    ms.clear();
    const size_t c1 = g_.cpu_times.size();
    if (getenv("PW_LOG_PAINTS")) std::fprintf(stderr, "STEADY %s%s\n", name.c_str(), suffix_.c_str());
    perf_control(name, "enable");
    g_.frames(steady, &ms);
    perf_control(name, "disable");
    cpu.assign(g_.cpu_times.begin() + static_cast<long>(c1), g_.cpu_times.end());
    tour_table().push_back(scene_line(name + suffix_, ms, cpu));
    if (working_sets) working_sets->emplace_back(name, g_.world().canvas().texture_stats().drawn_bytes);
    if (Game::log_memory()) {
      Game::print_memory((name + suffix_).c_str(), g_.screen_peak);
      g_.screen_peak = Game::MemoryNote{};
    }
    ++scenes_;
    return true;
  }
  // When set, each screen's sprite textures drawn from its opening to its end (bytes).
  std::vector<std::pair<std::string, size_t>>* working_sets = nullptr;
  int scenes() const { return scenes_; }
  const std::vector<std::string>& missed() const { return missed_; }

 private:
  Game& g_;
  std::string suffix_;
  int scenes_ = 0;
  std::vector<std::string> missed_;
};

bool play_tour(Game& g, bool phone, Tour& t, int rounds = 1) {
  auto tap = [&](const char* type, int k = 1) {
    return [&g, type, k](std::vector<double>* ms) { return g.tap(type, k, ms); };
  };
  // A tap that opens `shown` (within a second).
  auto tap_to = [&](const char* type, const char* shown, int k = 1) {
    return [&g, type, shown, k](std::vector<double>* ms) {
      if (!g.tap(type, k, ms)) return false;
      for (int i = 0; i < 30 && !g.has(shown); ++i) g.frames(1, ms);
      return g.has(shown);
    };
  };
  auto press = [&](const char* key, const char* shown) {
    return [&g, key, shown](std::vector<double>* ms) {
      g.key(eng::key_from_name(key), ms);
      return g.has(shown);
    };
  };
  auto close = [&](int after = 10) {
    g.tap("obj_btn_close");
    g.frames(after);
  };
  auto menu_btn = [&](int after = 10) {
    g.tap("obj_btn_menu");
    g.frames(after);
  };
  // Back to the main menu from a screen it opened: its menu button, once
  // more if that led to the garden.
  // Every bird met in the garden, at ten hearts (what the debug menu's
  // entries do), so the album's profiles and the bird albums have pages. Not
  // saved: entering the garden again loads the saved birds back.
  auto meet_every_bird = [] {
    for (int r = 0; r < game::global.bird.height(); ++r) {
      game::global.bird.set(r, game::BIRD_MET, 2);
      game::scp_bird_friend_level(r, "Add", 2000);
    }
  };
  // A talk popup read to its end, a tap on the screen a line.
  auto talk_through = [&] {
    const double cx = g.world().room_width() / 2, cy = g.world().room_height() / 2;
    for (int i = 0; i < 12 && g.has("obj_npc_popup_control"); ++i) {
      g.world().queue_input({eng::InputKind::LeftPress, cx, cy});
      g.frames(1);
      g.world().queue_input({eng::InputKind::LeftRelease, cx, cy});
      g.frames(30);
    }
  };
  auto to_menu = [&] {
    g.tap("obj_btn_menu");
    g.frames(30);
    for (int i = 0; i < 3 && !g.has("obj_main_menu"); ++i) {
      g.tap("obj_btn_menu");
      g.frames(30);
    }
    return g.has("obj_main_menu");
  };
  // Back to the garden from a mini-game: its back button (a game that pauses
  // first is paused with escape), then the loading veil.
  auto leave_game = [&](std::vector<double>* ms) {
    if (g.has("obj_game_btn_back")) {
      g.tap("obj_game_btn_back", 1, ms);
    } else {
      g.key(SDLK_ESCAPE, ms);
      g.frames(2, ms);
      if (!g.tap("obj_game_btn_back", 1, ms) && !g.tap("obj_game5_btn_back", 1, ms)) return false;
    }
    g.frames(40, ms);
    for (int i = 0; i < 400 && g.has("obj_loading"); ++i) g.frames(1, ms);
    return !g.has("obj_loading");
  };

  // The splash and the title's first frames, then the title standing.
  t.screen("Title", [&](std::vector<double>* ms) { g.frames(130, ms); return g.has("obj_title_btn"); });
  // The screens the title opens: the daily prize (D in a development run),
  // the news (the phone's), the account, the options and their pages, the
  // cloud screen (C in a development run).
  if (t.screen("Daily", press("D", "obj_daily_machine"))) {
    g.tap("obj_daily_btn");
    g.frames(40);
    t.screen("DailyPrize", tap_to("obj_daily_egg", "obj_daily_prize_accept"));
    g.tap("obj_daily_prize_accept");
    g.frames(10);
  }
  if (phone && t.screen("News", tap_to("obj_title_btn", "obj_news", 2))) close();
  if (t.screen("Account", tap_to("obj_title_btn", "obj_be_marrowfen_nest", phone ? 4 : 3))) close();
  t.screen("Options", tap_to("obj_title_btn", "obj_options", phone ? 3 : 2));
  if (t.screen("OptionsMisc", tap("obj_options_btn_icon", 2)) &&
      t.screen("DeleteData", tap_to("obj_options_btn_setting", "obj_basic_prompt", 2))) {
    g.tap("obj_basic_prompt_no");
    g.frames(5);
  }
  close(5);
  // The desktop's code keyboard (the phone asks through the system's own text
  // dialog), a code typed, its message and its prize.
  if (!phone && t.screen("CodeKeyboard", tap_to("obj_options_btn_icon", "obj_kb_control", 3))) {
    const bool told = t.screen("CodeMessage", [&](std::vector<double>* ms) {
      eng::InputEvent e{eng::InputKind::Text};
      e.text = "testbeak";
      g.world().queue_input(e);
      g.frames(1, ms);
      g.key(SDLK_RETURN, ms);
      for (int i = 0; i < 200 && !g.has("obj_npc_popup_control"); ++i) g.frames(1, ms);
      return g.has("obj_npc_popup_control");
    });
    if (told) {
      const double cx = g.world().room_width() / 2, cy = g.world().room_height() / 2;
      t.screen("CodePrize", [&](std::vector<double>* ms) {
        for (int i = 0; i < 2; ++i) {
          g.world().queue_input({eng::InputKind::LeftPress, cx, cy});
          g.frames(1, ms);
          g.world().queue_input({eng::InputKind::LeftRelease, cx, cy});
          g.frames(i == 0 ? 120 : 30, ms);
        }
        return g.has("obj_give_item");
      });
      g.tap("obj_give_item_accept");
      g.frames(10);
    }
  }
  close(5);
  close(30);
  if (t.screen("Cloud", press("C", "obj_options_cloud"))) close(30);
  // The garden: the tap on Start, the tutorial's offer, the loading veil.
  t.screen("TutorialOffer", [&](std::vector<double>* ms) {
    if (!g.tap("obj_title_btn", 1, ms)) return false;
    for (int i = 0; i < 400 && !g.has("obj_basic_prompt_no"); ++i) g.frames(1, ms);
    return g.has("obj_basic_prompt_no");
  });
  t.screen("Garden", [&](std::vector<double>* ms) {
    if (!g.tap("obj_basic_prompt_no", 1, ms)) return false;
    for (int i = 0; i < 400 && g.has("obj_loading"); ++i) g.frames(1, ms);
    return !g.has("obj_loading");
  });
  if (g.has("obj_alert_OK")) {
    g.tap("obj_alert_OK");
    for (int i = 0; i < 100 && g.has("obj_alert_message"); ++i) g.frames(1);
  }
  g.frames(30);
  for (int round = 1; round <= rounds; ++round) {
    if (round > 1) {
      // From the mail back to the garden with nothing open.
      to_menu();
      g.tap("obj_btn_menu");
      g.frames(30);
    }
    t.screen("MainMenu", tap("obj_btn_menu"), 20);
    bool in_menu = true;
    const char* menu_screens[][2] = {
        {"Album", "obj_btn_birds"},         {"Inventory", "obj_btn_inv"}, {"People", "obj_btn_npc"},
        {"Nest", "obj_btn_nest"},           {"Photos", "obj_btn_photos"}, {"Badges", "obj_btn_badges"},
        {"Customize", "obj_btn_customize"}, {"Story", "obj_btn_story"},   {"Collect", "obj_btn_collect"},
        {"Debug", "obj_btn_debug"},
    };
    for (auto& s : menu_screens) {
      if (phone && std::string(s[0]) == "Story") continue;  // not in the phone's menu
      if (!in_menu && !to_menu()) return false;
      in_menu = !t.screen(s[0], tap(s[1]));
    }
    // The debug menu's entry for the testing room.
    if (g.has("obj_debug") && t.screen("TestingRoom", tap("obj_debug_btn", 4))) {
      g.tap("obj_testing_back");
      g.frames(10);
      for (int i = 0; i < 400 && g.has("obj_loading"); ++i) g.frames(1);
      g.frames(30);
    }
    if (!in_menu && !to_menu()) return false;
    // The options, from the menu; closing them leads to the garden.
    if (t.screen("MenuOptions", tap_to("obj_btn_options", "obj_options"))) {
      close(200);
      menu_btn(20);
    }
    // The camera with no bird in the garden.
    if (t.screen("CameraAlert", tap_to("obj_btn_camera", "obj_alert_OK"), 10, 30)) {
      g.tap("obj_alert_OK");
      g.frames(5);
    }
    // The seed menu of the garden's feeder (the phone's panel closes with the menu button).
    menu_btn(20);
    if (t.screen("SeedMenu", tap_to("obj_food", "obj_fill_food"))) {
      g.tap(phone ? "obj_btn_menu" : "obj_btn_close");
      g.frames(10);
    }
    if (!to_menu()) return false;
    // The nest's screens: an egg hatched (on the first visit; the baby stays),
    // the baby and its food.
    g.tap("obj_btn_nest");
    g.frames(30);
    if (round == 1 && t.screen("NestBaby", tap_to("obj_nest_egg_item", "obj_nest_baby", 3)) &&
        t.screen("NestFeed", tap_to("obj_nest_btn", "obj_nest_feed"))) {
      g.tap("obj_nest_food_item", 5);
      g.frames(10);
    }
    if (!to_menu()) return false;
    // The photo screens: the gallery, the bird albums and a bird's album.
    meet_every_bird();
    g.tap("obj_btn_photos");
    g.frames(40);
    if (t.screen("Gallery", tap_to("obj_photos_btn_gallery", "obj_gallery"))) menu_btn();
    if (t.screen("BirdAlbums", tap_to("obj_photos_btn_bird_albums", "obj_bird_album_list")))
      t.screen("BirdAlbum", tap("obj_bird_album_list_item"));
    if (!to_menu()) return false;
    // A picture from the player's files: the crop, the cut's question, the
    // gallery's picture, the decorate screen and its sticker books.
    g.tap("obj_btn_photos");
    g.frames(40);
    const bool cropping = t.screen("PhotoImport", [&](std::vector<double>* ms) {
      if (!g.tap("obj_import_gallery_desktop", 1, ms)) return false;
      // The picture is read on a worker: ten seconds of frames, as the game
      // would draw them (the bench's frames come faster than the game's).
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      for (int i = 0; (i < 300 || std::chrono::steady_clock::now() < until) && !g.has("obj_image_captured"); ++i)
        g.frames(1, ms);
      return g.has("obj_image_captured");
    });
    if (cropping && t.screen("CropCut", tap_to("obj_btn_crop_ok", "obj_photos_cut_YES")) &&
        t.screen("Picture",
                 [&](std::vector<double>* ms) {
                   // The crop is written on a worker: up to ten seconds of frames.
                   if (!g.tap("obj_photos_cut_YES", 1, ms)) return false;
                   const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
                   while (!g.has("obj_display_image") && std::chrono::steady_clock::now() < until) g.frames(1, ms);
                   return g.has("obj_display_image");
                 }) &&
        t.screen("Decorate", tap("obj_photos_btn_decorate")) &&
        t.screen("StickerBook", tap("obj_decorate_btn_stickers"))) {
      t.screen("DecorateSticker", tap("obj_sticker_book_item"));
      t.screen("BirdStickerBook", tap("obj_decorate_btn_birds"));
    }
    // Back through the decorate screen (which asks before it closes), the
    // picture and the gallery.
    for (int i = 0; i < 8 && !g.has("obj_main_menu"); ++i) {
      if (!g.tap("obj_basic_prompt_yes")) g.tap("obj_btn_menu");
      g.frames(30);
    }
    if (!g.has("obj_main_menu")) return false;
    // The sell screen, from the inventory's hats.
    g.tap("obj_btn_inv");
    g.frames(20);
    if (t.screen("InventoryHats", tap("obj_inv_btn_hats"))) t.screen("Sell", tap_to("obj_inv_btn_resell", "obj_sell"));
    if (!to_menu()) return false;
    // The shopkeepers' picker and each shopkeeper's screen, with Vorav's seed
    // shop and Zoey's recolor and set store.
    g.tap("obj_btn_npc");
    g.frames(20);
    if (t.screen("Josie", tap("obj_npc_menu_btn_josie"))) {
      if (t.screen("NpcGift", tap("obj_btn_josie_op2"))) close(5);
      if (t.screen("NpcProfile", tap("obj_btn_josie_op3"))) close(5);
      close(30);
    }
    if (t.screen("Vorav", tap("obj_birds_btn_vorav"))) {
      if (t.screen("SeedShop", tap_to("obj_npc_option", "obj_shop_misc", 4))) menu_btn();
      close(30);
    }
    if (t.screen("Zoey", tap("obj_inv_btn_zoey"))) {
      if (t.screen("RecolorStore", tap_to("obj_npc_option", "obj_shop_recolors", 4))) menu_btn();
      close(30);
    }
    if (t.screen("Dom", tap("obj_npc_menu_btn_dom"))) close(30);
    if (t.screen("Ima", tap("obj_nest_btn_ima"))) close(30);
    if (t.screen("Violet", tap("obj_npc_btn_violet"))) close(30);
    if (!to_menu()) return false;
    // A met bird's profile, its treats, its letter and its dress-up (whose
    // first visit starts with a talk).
    meet_every_bird();
    g.tap("obj_btn_birds");
    g.frames(40);
    if (t.screen("Profile", tap_to("obj_birds_item", "obj_birds_profile"))) {
      if (t.screen("ProfileTreats", tap("obj_birds_btn_treats"))) menu_btn();
      if (t.screen("ProfileLetter", tap("obj_birds_btn_letter"))) menu_btn();
      if (t.screen("Dressup", tap_to("obj_birds_btn_dressup", "obj_birds_dressup"))) talk_through();
    }
    if (!to_menu()) return false;
    // The phone's shiny shop.
    if (phone && t.screen("CashShop", tap("obj_btn_cash_shop")) && !to_menu()) return false;
    if (t.screen("Shop", tap("obj_btn_shop"))) {
      t.screen("ShopBuy", tap_to("obj_shop_item", "obj_shop_buy"));
      close(10);
      t.screen("Exchange", tap("obj_btn_exchange_feathers"));
    }
    if (!to_menu()) return false;
    // The phone's menu has no games.
    if (!phone) t.screen("Games", tap("obj_btn_games"));
    for (int n = 1; n <= 5 && !phone; ++n) {
      if (!g.has("obj_games")) {
        if (!g.has("obj_main_menu") && !to_menu()) return false;
        g.tap("obj_btn_games");
        g.frames(10);
      }
      const std::string btn = "obj_btn_game" + std::to_string(n);
      const bool started = t.screen("Game" + std::to_string(n), [&](std::vector<double>* ms) {
        if (!g.tap(btn, 1, ms)) return false;
        g.frames(30, ms);
        // The games that wait for a key are started.
        if (n == 4 || n == 5) g.key(SDLK_SPACE, ms);
        return true;
      });
      // The way back to the garden, and the garden it opens.
      if (started && !t.screen("Game" + std::to_string(n) + "Return", leave_game)) return false;
    }
    // The mail screen with 98 letters, from the garden's mailbox.
    {
      game::obj_bird_spot spot;
      spot.toyOn = 1;
      for (int i = 0; i < 98; ++i) game::scp_birds_add_mail(spot, i % 100 + 1);
      game::scp_mailbox_exist_impl();
      g.frames(90);
      t.screen("Mail98", tap("obj_mail_box"));
    }
  }
  if (!to_menu()) return false;
  if (!t.screen("ExitPrompt", tap("obj_btn_exit_game"), 20)) return false;
  g.tap("obj_basic_prompt_no");
  g.frames(10);
  // The credits, as the options' credits entry starts them.
  t.screen("Credits", [&](std::vector<double>* ms) {
    game::scp_fade_transition("Credits", game::kFadeBlack, 0.1);
    g.frames(30, ms);
    return true;
  });
  return true;
}

// The credits reached straight from the title, without the tour before them,
// so a profiler can reach them quickly (PW_PERF_SCREEN="CreditsAlone open" or
// "CreditsAlone"); the argument 1 plays the phone layout.
void BM_SceneCredits(benchmark::State& state) {
  const bool phone = state.range(0) == 1;
  for (auto _ : state) {
    Game g(phone, true);
    if (!g.ok()) return state.SkipWithError("no software renderer");
    g.frames(130);
    Tour t(g, phone);
    if (!t.screen("CreditsAlone", [&](std::vector<double>* ms) {
          game::scp_fade_transition("Credits", game::kFadeBlack, 0.1);
          g.frames(30, ms);
          return true;
        }))
      state.SkipWithError("the credits did not open");
  }
}

// The player's file chooser answers a picture of the game's size, a soft
// gradient, saved in the game's save area.
void choose_picture_stand_in(Game& g) {
  eng::Pixels px;
  px.width = g.world().room_width();
  px.height = g.world().room_height();
  px.rgba.resize(static_cast<size_t>(px.width) * px.height * 4);
  for (int y = 0; y < px.height; ++y)
    for (int x = 0; x < px.width; ++x) {
      uint8_t* p = &px.rgba[(static_cast<size_t>(y) * px.width + x) * 4];
      p[0] = static_cast<uint8_t>(255 * x / px.width);
      p[1] = static_cast<uint8_t>(255 * y / px.height);
      p[2] = 160;
      p[3] = 255;
    }
  const std::string path = g.dir() + "/pick.png";
  eng::write_png(px, path);
  platform::set_file_chooser([path](const std::string&) { return std::optional<std::string>(path); });
}

// The tour on one layout; its lines join the table printed at the end.
void tour(benchmark::State& state, bool phone) {
  for (auto _ : state) {
    Game g(phone, true);
    if (!g.ok()) return state.SkipWithError("no software renderer");
    choose_picture_stand_in(g);
    Tour t(g, phone);
    if (!play_tour(g, phone, t)) state.SkipWithError("the tour lost its way");
    state.counters["scenes"] = t.scenes();
    for (const std::string& m : t.missed()) tour_table().push_back(m + ": not reached");
  }
}
void BM_TourDesktop(benchmark::State& state) { tour(state, false); }

// Every screen visited three times in one run, under a sprite cache limit of
// the argument's MiB (0: the game's default): the process's peak resident
// memory (run one alone, as other benchmarks before it raise the peak), the
// run's worst frame, the largest screen's sprite working set (each screen's
// textures drawn from its opening on, printed with PW_WORKING_SETS set), the
// frames the cache dropped and how many of those a frame painted again itself.
void BM_TourThreeVisits(benchmark::State& state) {
  for (auto _ : state) {
    Game g(false, true);
    if (!g.ok()) return state.SkipWithError("no software renderer");
    choose_picture_stand_in(g);
    if (state.range(0) > 0) g.world().canvas().set_texture_limit(static_cast<size_t>(state.range(0)) << 20);
    Tour t(g, false);
    std::vector<std::pair<std::string, size_t>> sets;
    t.working_sets = &sets;
    const size_t lines = tour_table().size();
    if (!play_tour(g, false, t, 3)) state.SkipWithError("the tour lost its way");
    tour_table().resize(lines);  // the table keeps the single tours' lines
    size_t largest = 0;
    for (const auto& [name, bytes] : sets) {
      largest = std::max(largest, bytes);
      if (getenv("PW_WORKING_SETS")) std::fprintf(stderr, "working set %-14s %6.1f MiB\n", name.c_str(), bytes / 1048576.0);
    }
    const eng::Canvas::TextureStats st = g.world().canvas().texture_stats();
    state.counters["scenes"] = t.scenes();
    state.counters["sprite_MiB"] = g.world().canvas().texture_peak_bytes() / 1048576.0;
    state.counters["set_MiB"] = largest / 1048576.0;
    state.counters["evicted"] = static_cast<double>(st.evicted);
    state.counters["repainted"] = static_cast<double>(st.repainted);
    const double worst = g.cpu_times.empty() ? 0 : *std::max_element(g.cpu_times.begin(), g.cpu_times.end());
    state.counters["max_cpu_pct"] = 100 * worst / kBudgetMs;
    std::fprintf(stderr, "ThreeVisits: largest working set %.1f MiB, %zu frames dropped, %zu painted again in a frame\n",
                 largest / 1048576.0, st.evicted, st.repainted);
  }
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  state.counters["peak_rss_MB"] = ru.ru_maxrss / 1024.0;
  std::fprintf(stderr, "ThreeVisits peak resident %.1f MB\n", ru.ru_maxrss / 1024.0);
}
void BM_TourPhone(benchmark::State& state) { tour(state, true); }

// Printed after the benchmarks' own report, so the whole table reads at once.
struct TablePrinter {
  ~TablePrinter() {
    if (tour_table().empty()) return;
    std::printf("\nEvery screen, opening and steady (percent of the %.1f ms budget):\n", kBudgetMs);
    for (const std::string& l : tour_table()) std::printf("%s\n", l.c_str());
    std::fflush(stdout);
  }
} table_printer;

BENCHMARK(BM_SpriteCacheLongGardenStay)->Arg(16)->Arg(192)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneFullGarden)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneFullGardenPhone)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneShop)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneMainMenu)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneMail98)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneCloseShop)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneLoadingVeil)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneCredits)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TourDesktop)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TourPhone)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TourThreeVisits)->Arg(0)->Arg(1024)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
