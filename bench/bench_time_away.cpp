// Catching up after ten years away: the loading veil's garden tick at the
// first garden entry, with every spot holding a toy and both feeders seeded
// ten years before, so every spot's ended visits are mailed at once (letters
// written and saved, birds' visits counted, the schedule and the bird table
// saved). It has to fit in one frame (33 ms at 30 frames a second).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/world.h"
#include "game/catalogue/start_data.h"
#include "game/garden/garden_controller.h"
#include "game/garden/food.h"
#include "game/garden/garden_tick.h"
#include "game/garden/schedule.h"
#include "game/garden/spot.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "game/wiring.h"

namespace {

// Seeds a side now as a player would have ten years ago: ten visits a spot,
// seed kind 2 (the longest lasting, seven letters a spot).
void seed_side(bool right, double T) {
  auto& g = game::global;
  (right ? g.seedFilledRight : g.seedFilledLeft) = 2;
  (right ? g.seedLevelRight : g.seedLevelLeft) = 5;
  (right ? g.rightScheduleTime : g.leftScheduleTime) = T;
  const int first = right ? 0 : 5, last = right ? 5 : 11;
  for (int i = first; i < last; ++i) {
    eng::Grid& grid = game::schedule_grid(i);
    for (int s = 0; s < 10; ++s) {
      grid.set(s, 0, 1 + (i * 10 + s) % 130);
      grid.set(s, 1, T + (s + 1) * 2 + 30 * s);
      grid.set(s, 2, T + (s + 1) * 32);
      grid.set(s, 4, 0);
    }
  }
}

void BM_CatchUpTenYearsAway(benchmark::State& state) {
  char tmpl[] = "/tmp/pellowick-bench-XXXXXX";
  if (!mkdtemp(tmpl)) std::abort();
  eng::files::set_root(tmpl);
  eng::set_log_quiet(true);
  eng::World world;
  eng::RoomDef room;
  room.name = "rm_bench_garden";
  world.add_room(room);
  world.start_room("rm_bench_garden");
  game::global = game::Globals{};
  game::scp_wire_hooks();
  game::scp_load_start_data();
  game::global.gardenAreaHeight = game::global.gardenArea.height();
  world.create<game::obj_bgarea>(1600, 1080, 900);
  world.clock().set_fixed(eng::DateTime{2026, 6, 1, 12, 0, 0});
  const double then = static_cast<double>(world.clock().epoch_minute());
  world.clock().jump_minutes(3652.0 * 1440);  // ten years on
  for (game::obj_bird_spot* spot : game::garden_spots()) {
    spot->toyID = 1;
    spot->toyOn = 1;
  }
  int letters = 0;
  for (auto _ : state) {
    state.PauseTiming();
    game::global.birdsMail = eng::Grid(100, 7);
    seed_side(true, then);
    seed_side(false, then);
    for (uint64_t f : {game::global.foodRight, game::global.foodLeft})
      if (auto* food = dynamic_cast<game::obj_food*>(world.by_id(f))) food->foodFull = 1;
    if (!world.exists<game::obj_loading>()) world.create<game::obj_loading>(0, 0, game::kLoadingDepth);
    state.ResumeTiming();
    game::scp_load_bird_spots();
    state.PauseTiming();
    letters = 0;
    for (int slot = 1; slot < 99; ++slot) letters += game::global.birdsMail.num(slot, 1) > 0;
    state.ResumeTiming();
  }
  state.counters["letters"] = letters;
  std::error_code ec;
  std::filesystem::remove_all(tmpl, ec);
  game::global = game::Globals{};
}
BENCHMARK(BM_CatchUpTenYearsAway)->Unit(benchmark::kMillisecond);

}  // namespace
