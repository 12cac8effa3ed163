// The whole start-up data load with every section file present: the time a
// title or garden entry spends rebuilding the catalogues and reading the saves.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/files.h"
#include "engine/log.h"
#include "game/catalogue/bird_columns.h"
#include "game/catalogue/start_data.h"
#include "game/globals.h"
#include "game/nest/baby_tables.h"
#include "game/saves/sections.h"

namespace {

const char* const kSections[] = {"options",   "AdStatus",  "feathers",         "story",           "birdData",
                                 "miscData",  "toyData",   "giftsData",        "birdGiftsInvData", "hatsData",
                                 "birdHatsInvData", "gardenData", "badgesData", "birdReadData",   "npc"};

// A save area with every section written from a played-looking game.
std::string prepare_save_area() {
  char tmpl[] = "/tmp/pellowick-bench-XXXXXX";
  if (!mkdtemp(tmpl)) std::abort();
  eng::files::set_root(tmpl);
  eng::set_log_quiet(true);
  game::global = game::Globals{};
  game::scp_load_start_data();
  for (int id = 1; id < game::global.birdHeight; ++id) {
    game::global.bird.set(id, game::BIRD_MET, 2);
    game::global.bird.set(id, game::BIRD_FRIEND_POINTS, id * 13);
    game::global.birdHatInv.set(id, id % 400 + 1, 1);
    game::global.birdRead.set(id, 0, 1);
  }
  for (const char* s : kSections) game::scp_data_save(s);
  return tmpl;
}

void BM_StartupDataLoad(benchmark::State& state) {
  const std::string dir = prepare_save_area();
  for (auto _ : state) {
    game::scp_load_start_data();
    benchmark::DoNotOptimize(game::global.bird.height());
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  game::global = game::Globals{};
}
BENCHMARK(BM_StartupDataLoad)->Unit(benchmark::kMillisecond);

// The catalogue builders alone, without any save file.
void BM_CatalogueBuild(benchmark::State& state) {
  char tmpl[] = "/tmp/pellowick-bench-XXXXXX";
  if (!mkdtemp(tmpl)) std::abort();
  eng::files::set_root(tmpl);
  eng::set_log_quiet(true);
  for (auto _ : state) {
    game::global = game::Globals{};
    game::scp_load_start_data();
    benchmark::DoNotOptimize(game::global.itemHats.height());
  }
  std::error_code ec;
  std::filesystem::remove_all(tmpl, ec);
  game::global = game::Globals{};
}
BENCHMARK(BM_CatalogueBuild)->Unit(benchmark::kMillisecond);

}  // namespace
