// One whole frame of the world with 1,000 live instances, each with a step
// and a draw handler, on the null canvas.
#include <benchmark/benchmark.h>

#include "engine/world.h"

namespace {

class obj_bench_mover : public eng::Instance {
  OBJECT_TYPE(obj_bench_mover, eng::Instance)
  double vx = 1;
  int drawn = 0;
  void on_step() override {
    x += vx;
    if (x > 1920 || x < 0) vx = -vx;
  }
  void on_draw(eng::Canvas& c) override {
    ++drawn;
    c.rect(x, y, x + 10, y + 10, eng::c_white, 1, false);
  }
};

void BM_StepFrame(benchmark::State& state) {
  eng::World world;
  eng::RoomDef room;
  room.name = "rm_bench";
  world.add_room(room);
  world.start_room("rm_bench");
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) world.create<obj_bench_mover>(i % 1920, (i * 7) % 1080, i % 50);
  for (auto _ : state) world.step_frame();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_StepFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
