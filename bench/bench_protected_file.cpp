// Writing a protected file holding a bird-sized table (137 by 51 cells of
// reals and short texts) and reading it back; the flush to disk apart.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/files.h"
#include "engine/protected_file.h"
#include "engine/text_form.h"

namespace {

eng::Map bird_sized_map() {
  eng::Table t(137, 51);
  for (int r = 0; r < 137; ++r)
    for (int c = 0; c < 51; ++c) {
      // Columns 0, 4 and so on up to 48 hold text, 13 of the 51; the other 38 hold reals. Cell (2,
      // 1) is 26.5 + 1/7, which has no short decimal form.
      if (c % 4 == 0)
        t.set(r, c, "bird " + std::to_string(r) + "/" + std::to_string(c));
      else
        t.set(r, c, r * 13.25 + c / 7.0);
    }
  eng::Map m;
  m.put_table("BirdMap", t);
  return m;
}

// Points the engine's file root at a scratch directory, so it must be built before the first read
// or write of "bird.dat".
struct Area {
  Area() {
    // mkdtemp writes the chosen name over the six X's, hence a writable string and not a literal.
    std::string tmpl = "/tmp/pellowick-bench-XXXXXX";
    if (char* p = ::mkdtemp(tmpl.data())) dir = p;
    eng::files::set_root(dir);
  }
  ~Area() {
    // With an error code, remove_all reports a file system error there instead of throwing out of
    // the destructor, which would end the process.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::string dir;
};

void BM_ProtectedRoundTrip(benchmark::State& state) {
  Area area;
  const eng::Map m = bird_sized_map();
  const bool flush = state.range(0) != 0;
  for (auto _ : state) {
    if (!eng::write_protected_map("bird.dat", m, nullptr, flush)) state.SkipWithError("write failed");
    // A new map each pass keeps one read's result out of the next; building and freeing it is
    // timed too.
    eng::Map out;
    if (eng::read_protected_map("bird.dat", out) != eng::ReadResult::Ok) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_ProtectedRoundTrip)->ArgName("flush")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ProtectedWrite(benchmark::State& state) {
  Area area;
  const eng::Map m = bird_sized_map();
  const bool flush = state.range(0) != 0;
  for (auto _ : state) {
    if (!eng::write_protected_map("bird.dat", m, nullptr, flush)) state.SkipWithError("write failed");
  }
}
BENCHMARK(BM_ProtectedWrite)->ArgName("flush")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ProtectedRead(benchmark::State& state) {
  Area area;
  // Written once ahead of the loop, so the timing covers reads alone.
  eng::write_protected_map("bird.dat", bird_sized_map(), nullptr, false);
  for (auto _ : state) {
    eng::Map out;
    if (eng::read_protected_map("bird.dat", out) != eng::ReadResult::Ok) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(out);
  }
}
BENCHMARK(BM_ProtectedRead)->Unit(benchmark::kMillisecond);

void BM_MapTextForm(benchmark::State& state) {
  const eng::Map m = bird_sized_map();
  for (auto _ : state) {
    // Both directions run in one pass, so the reported time is their sum.
    auto back = eng::map_from_text(eng::map_to_text(m));
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_MapTextForm)->Unit(benchmark::kMillisecond);

}  // namespace
