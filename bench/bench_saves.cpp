// Time of saving and loading the largest table sections, and of a wipe.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/files.h"
#include "engine/log.h"
#include "game/globals.h"
#include "game/saves/delete.h"
#include "game/saves/sections.h"

namespace {

eng::Table filled(int rows, int cols) {
  eng::Table t(rows, cols);
  // With fewer than 100 columns no two cells share a number: row 3, column 5 gives 305.25. The
  // quarter is exact in binary.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) t.set(r, c, r * 100.0 + c + 0.25);
  // Must follow the loop above, which also fills column 0: in row 3 the text "Name of row 3"
  // replaces 300.25.
  for (int r = 0; r < rows; ++r) t.set(r, 0, "Name of row " + std::to_string(r));
  return t;
}

// A fresh save area with the bird table (137 by 51) and the hat table (454 by 18) built.
struct SaveArea {
  std::string dir;
  SaveArea() {
    // A local array, because mkdtemp edits the template in place.
    char tmpl[] = "/tmp/pellowick-bench-XXXXXX";
    dir = mkdtemp(tmpl);
    eng::files::set_root(dir);
    eng::set_log_quiet(true);
    // The reset comes before the two tables are filled; after them it would wipe them out.
    game::global = game::Globals{};
    game::global.bird = filled(137, 51);
    game::global.itemHats = filled(454, 18);
  }
  ~SaveArea() { std::filesystem::remove_all(dir); }
};

void run_save(benchmark::State& state, const char* section) {
  SaveArea area;
  for (auto _ : state) game::scp_data_save(section);
}

void run_load(benchmark::State& state, const char* section) {
  SaveArea area;
  // Saved once outside the timed loop, so each load has a section to read and the save's cost
  // stays out of the result.
  game::scp_data_save(section);
  for (auto _ : state) game::scp_data_load(section);
}

void BM_SaveBirdTable(benchmark::State& s) { run_save(s, "birdData"); }
void BM_LoadBirdTable(benchmark::State& s) { run_load(s, "birdData"); }
void BM_SaveHatTable(benchmark::State& s) { run_save(s, "hatsData"); }
void BM_LoadHatTable(benchmark::State& s) { run_load(s, "hatsData"); }

// A wipe of a full save area: every section file and a photo folder of 9 photos.
void BM_WipeAllData(benchmark::State& state) {
  SaveArea area;
  for (auto _ : state) {
    // A wipe uses up its input, so every pass builds the area anew with the clock stopped.
    state.PauseTiming();
    for (const auto& e : game::save_area_entries()) {
      if (e.folder) {
        // Does nothing when the folder already exists, so it works whether or not the last wipe
        // left it there.
        std::filesystem::create_directories(area.dir + "/" + e.name);
        // Each temporary stream closes at the end of its statement, so p1.png to p9.png are
        // written out before timing resumes.
        for (int i = 1; i <= 9; ++i) std::ofstream(area.dir + "/" + e.name + "/p" + std::to_string(i) + ".png") << "x";
      } else {
        std::ofstream(area.dir + "/" + e.name) << "x";
      }
    }
    state.ResumeTiming();
    game::scp_delete_saved_data();
  }
}

BENCHMARK(BM_SaveBirdTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadBirdTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveHatTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadHatTable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WipeAllData)->Unit(benchmark::kMicrosecond);

}  // namespace
