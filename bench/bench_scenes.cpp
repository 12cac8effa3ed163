// Real scenes of the game, played through its own rooms on the software
// renderer at 1920 by 1080, every frame rasterized (the eager canvas, as a
// machine without a GPU draws it). Each scene reports its frame times as a
// share of the 33.3 ms budget of a 30 frames a second loop: the median, the
// 99th percentile and the worst frame measured.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/canvas_sdl.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "engine/save_writer.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/game.h"
#include "game/garden/mail.h"
#include "game/garden/spot.h"
#include "game/frame/fade.h"
#include "game/saves/sections.h"
#include "game/globals.h"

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
    world_.reset();
    eng::set_saves_threaded(false);
    game::global = game::Globals{};
    eng::reset_registries();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  bool ok() const { return ok_; }
  eng::World& world() { return *world_; }

  // Runs n frames; with `times` set, each frame's wall time in ms is appended
  // (and its CPU time on the game thread to cpu_times).
  void frames(int n, std::vector<double>* times = nullptr) {
    for (int i = 0; i < n && !world_->ended(); ++i) {
      const double c0 = thread_cpu_ms();
      auto t0 = std::chrono::steady_clock::now();
      world_->step_frame();
      auto t1 = std::chrono::steady_clock::now();
      if (times) {
        times->push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        cpu_times.push_back(thread_cpu_ms() - c0);
      }
    }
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
// steady frames.
void perf_control(const std::string& screen, const char* command) {
  const char* want = getenv("PW_PERF_SCREEN");
  const char* fifo = getenv("PW_PERF_CTL");
  if (!want || !fifo || screen != want) return;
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
    if (!open(&ms)) {
      std::fprintf(stderr, "the tour could not open %s\n", name.c_str());
      missed_.push_back(name + suffix_);
      return false;
    }
    g_.frames(opening, &ms);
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
  // Back to the main menu from a screen it opened: its menu button, once
  // more if that led to the garden.
  auto to_menu = [&] {
    g.tap("obj_btn_menu");
    g.frames(30);
    for (int i = 0; i < 2 && !g.has("obj_main_menu"); ++i) {
      g.tap("obj_btn_menu");
      g.frames(30);
    }
    return g.has("obj_main_menu");
  };
  // Back to the garden from a mini-game: its back button (a game that pauses
  // first is paused with escape), then the loading veil.
  auto leave_game = [&] {
    if (g.has("obj_game_btn_back")) {
      g.tap("obj_game_btn_back");
    } else {
      g.key(SDLK_ESCAPE);
      g.frames(2);
      if (!g.tap("obj_game_btn_back") && !g.tap("obj_game5_btn_back")) return false;
    }
    g.frames(40);
    for (int i = 0; i < 400 && g.has("obj_loading"); ++i) g.frames(1);
    g.frames(30);
    return !g.has("obj_loading");
  };

  // The splash and the title's first frames, then the title standing.
  t.screen("Title", [&](std::vector<double>* ms) { g.frames(130, ms); return g.has("obj_title_btn"); });
  t.screen("Options", tap("obj_title_btn", phone ? 3 : 2));
  g.tap("obj_btn_close");
  g.frames(5);
  g.tap("obj_btn_close");
  g.frames(30);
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
    if (t.screen("Shop", tap("obj_btn_shop"))) t.screen("Exchange", tap("obj_btn_exchange_feathers"));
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
      if (started && !leave_game()) return false;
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
  t.screen("ExitPrompt", tap("obj_btn_exit_game"), 20);
  return true;
}

// The tour on one layout; its lines join the table printed at the end.
void tour(benchmark::State& state, bool phone) {
  for (auto _ : state) {
    Game g(phone, true);
    if (!g.ok()) return state.SkipWithError("no software renderer");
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
BENCHMARK(BM_TourDesktop)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TourPhone)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TourThreeVisits)->Arg(0)->Arg(1024)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
