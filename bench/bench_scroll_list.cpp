// One frame of a long desktop scroll list on the null canvas: the bar moved
// by the wheel, every item following it, and the items near the window
// drawing through the holder's one surface.
#include <benchmark/benchmark.h>

#include "art/art.h"
#include "engine/world.h"
#include "game/frame/scroll_list.h"
#include "game/globals.h"

namespace {

class obj_bench_list : public game::obj_scroll_holder {
  OBJECT_TYPE(obj_bench_list, game::obj_scroll_holder)
  void on_draw(eng::Canvas& c) override { game::scp_scroll_draw(*this, c); }
};

class obj_bench_row : public game::obj_scroll_item {
  OBJECT_TYPE(obj_bench_row, game::obj_scroll_item)
  void draw_item(eng::Canvas& c, double ix, double iy) override {
    c.rect(ix - 400, iy - 40, ix + 400, iy + 40, eng::c_white, 1, false);
  }
};

void BM_ScrollListFrame(benchmark::State& state) {
  art::register_all();
  game::global = game::Globals{};
  eng::World world;
  eng::RoomDef room;
  room.name = "rm_bench";
  world.add_room(room);
  world.start_room("rm_bench");
  auto& list = world.create<obj_bench_list>(0, 300, 0);
  game::scp_scroll_surface_setup(list);
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    auto& row = world.create<obj_bench_row>(960, list.scrollSurf_Y + 50 + 100.0 * i, -5);
    row.holder = list.id();
  }
  list.list_max_Y = 100.0 * n - list.scrollSurf_HEIGHT;
  game::scp_scroll_share_range(list);
  game::scp_scroll_surface_setup_end(list);
  int frame = 0;
  for (auto _ : state) {
    const bool down = (frame++ / 60) % 2 == 0;
    world.queue_input(eng::InputEvent(down ? eng::InputKind::WheelDown : eng::InputKind::WheelUp));
    world.step_frame();
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ScrollListFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
