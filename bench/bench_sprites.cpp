// Sprite lookups by name, painting and drawing every bird of one pose, and a
// full desktop frame on the software renderer.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "art/art.h"
#include "engine/canvas_sdl.h"
#include "engine/sprites.h"
#include "game/app_config.h"

using namespace eng;

namespace {

// Kept at 23 entries to match the literal 23 in bird_names. The first twelve are the idle and act
// poses, the only ones BM_SoftwareFrame1080p picks, through i % 12.
const char* kPoses[] = {"idle", "idle_preen", "idle_lookul", "idle_lookur", "idle_lookdl", "idle_dance",
                        "idle_peck", "idle_nap", "act_happy", "act_sad", "act_superh", "act_fly",
                        "special1_idle", "special1_happy", "special1_sad", "special1_lookul", "special1_lookdl",
                        "special1_lookur", "special2_idle", "special2_happy", "special2_sad", "special2_lookul",
                        "special2_lookur"};

// 3,000 bird-pose names: every pose word for the birds, cycling.
std::vector<std::string> bird_names() {
  std::vector<std::string> out;
  // The pose changes on each step and the bird number after each 23 names, so i = 2999 gives
  // spr_bird_act_sad_131. As 23 * 136 is 3128, no name repeats within the 3000.
  for (int i = 0; out.size() < 3000; ++i)
    out.push_back(std::string("spr_bird_") + kPoses[i % 23] + "_" + std::to_string(i / 23 % 136 + 1));
  return out;
}

long resident_kb() {
  std::ifstream f("/proc/self/status");
  std::string line;
  // The prefix VmRSS: is six characters long; stol skips the blanks after it and stops at the
  // unit. Without the file or that line the result is -1.
  while (std::getline(f, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Returns null when the canvas can't be made, and the error text is dropped, so callers test the
// pointer before drawing.
std::unique_ptr<Canvas> software(int w, int h) {
  SdlCanvasConfig cfg;
  cfg.window = false;
  cfg.width = w;
  cfg.height = h;
  std::string err;
  return make_sdl_canvas(cfg, &err);
}

// First lookups (nothing cached): the names are resolved by their families.
void BM_Lookup3000BirdNamesCold(benchmark::State& state) {
  art::register_all();
  auto names = bird_names();
  // Compared with the count after the loop, not with zero, because frames may already be cached by
  // an earlier benchmark in the same process.
  size_t painted = sprites().cached_frames();
  for (auto _ : state) {
    state.PauseTiming();
    // Done with the timer paused in each iteration; otherwise only the first pass would be cold.
    sprites().forget_lookups();
    state.ResumeTiming();
    for (const auto& n : names) benchmark::DoNotOptimize(sprites().info(n));
  }
  if (sprites().cached_frames() != painted) state.SkipWithError("a lookup rasterized a frame");
}
BENCHMARK(BM_Lookup3000BirdNamesCold)->Unit(benchmark::kMicrosecond);

void BM_Lookup3000BirdNamesWarm(benchmark::State& state) {
  art::register_all();
  auto names = bird_names();
  // One untimed pass resolves each name, so the loop measures repeated lookups only.
  for (const auto& n : names) sprites().info(n);
  for (auto _ : state)
    for (const auto& n : names) benchmark::DoNotOptimize(sprites().info(n));
}
BENCHMARK(BM_Lookup3000BirdNamesWarm)->Unit(benchmark::kMicrosecond);

// Paints and draws frame 0 of every bird in the idle pose, then reports the resident memory.
void BM_DrawEveryBirdOfOnePose(benchmark::State& state) {
  art::register_all();
  auto c = software(1920, 1080);
  if (!c) return state.SkipWithError("no software renderer");
  for (auto _ : state) {
    state.PauseTiming();
    c->flush_textures();
    state.ResumeTiming();
    c->begin_frame(c_white);
    for (int id = 1; id <= 136; ++id) {
      SpriteDraw d;
      // A grid of 17 columns and 8 rows holds the 136 birds: id 1 lands at (60, 80) and id 136 at
      // (1820, 955), inside the canvas.
      d.x = 60 + (id - 1) % 17 * 110;
      d.y = 80 + (id - 1) / 17 * 125;
      c->sprite("spr_bird_idle_" + std::to_string(id), 0, d);
    }
    c->end_frame();
  }
  state.counters["resident_MB"] = resident_kb() / 1024.0;
  state.counters["raster_MB"] = sprites().cached_bytes() / 1048576.0;
}
BENCHMARK(BM_DrawEveryBirdOfOnePose)->Unit(benchmark::kMillisecond)->Iterations(3);

// One 1920 by 1080 frame: a background, 300 sprites and 50 texts.
void BM_SoftwareFrame1080p(benchmark::State& state) {
  art::register_all();
  eng::fonts().set_table(game::app_config().fonts);
  auto c = software(1920, 1080);
  if (!c) return state.SkipWithError("no software renderer");
  auto frame = [&](int k) {
    c->begin_frame(c_black);
    c->sprite_stretched("spr_bg_garden", 0, 0, 0, 1920, 1080);
    for (int i = 0; i < 300; ++i) {
      SpriteDraw d;
      // k moves each sprite one pixel sideways, wrapping at 1900.
      d.x = (i * 97 + k) % 1900;
      d.y = (i * 53) % 1060;
      d.xscale = i % 2 ? 1 : -1;
      d.angle = i % 7 == 0 ? 15 : 0;
      c->sprite(std::string("spr_bird_") + kPoses[i % 12] + "_" + std::to_string(i % 40 + 1), i, d);
    }
    c->set_font("fnt_text");
    c->set_colour(c_white, 1);
    for (int i = 0; i < 50; ++i) {
      if (i % 5 == 0)
        c->text_outline(40 + i * 30, 40 + i * 20, "Feathers " + std::to_string(i), 3, c_black, 8);
      else
        c->text(40 + i * 30, 40 + i * 20, "Text " + std::to_string(i));
    }
    c->end_frame();
  };
  frame(0);  // paints and uploads everything once
  int k = 0;
  // k % 2 alternates 1, 0, 1, so consecutive frames differ while the sprite names stay those
  // frame(0) already drew.
  for (auto _ : state) frame(++k % 2);
}
BENCHMARK(BM_SoftwareFrame1080p)->Unit(benchmark::kMillisecond);

}  // namespace
