// Start-up cost of synthesizing every game sound (the whole set is made once at start).
#include <benchmark/benchmark.h>

#include "art/sounds.h"

static void BM_SynthesizeAllSounds(benchmark::State& state) {
  for (auto _ : state) {
    size_t n = 0;
    for (const std::string& name : art::sound_names()) n += art::synthesize_sound(name).samples.size();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_SynthesizeAllSounds)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
