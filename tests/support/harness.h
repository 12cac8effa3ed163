#pragma once
// The game headless for tests: a temporary save area, a fixed clock, a seeded
// generator, the null canvas, and helpers to tap, step frames, move the clock
// and read the texts drawn in the last frame.
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/instance.h"
#include "engine/world.h"

namespace test {

// Puts the process back as a fresh start finds it: the game's globals and every
// registry (hooks, screen factories, prompt answers, tweens, timelines, sprites
// added at run time). Every Harness does it when made and when it goes.
void reset_process_state();

class Harness {
 public:
  // A fresh world and save area; `start` runs the game's start-up as the binary would.
  explicit Harness(bool start = false, bool phone = false, const std::string& clock = "2026-06-01 12:00");
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  eng::World& world() { return *world_; }
  const std::string& save_dir() const { return dir_; }
  eng::AppOptions& options() { return opts_; }
  // Runs the game's start-up (rooms, first room).
  void start_game();

  void frames(int n);
  // A press and, a frame later, a release at (x, y) in room units.
  void tap(double x, double y);
  void press(double x, double y);
  void release(double x, double y);
  // Taps the centre of the k-th live instance of the named type (1 first). False when there is none.
  bool tap(const std::string& type, int k = 1);
  void key(const std::string& name);
  void type(const std::string& text);
  void clock_minutes(double minutes);

  // Texts drawn in the last completed frame.
  const std::vector<std::string>& texts() const;
  // Whether any text of the last frame contains `part`.
  bool drew(const std::string& part) const;
  // Full path of a save-area name.
  std::string path(const std::string& name) const { return dir_ + "/" + name; }

 private:
  std::string dir_;
  eng::AppOptions opts_;
  eng::World* world_ = nullptr;
};

}  // namespace test
