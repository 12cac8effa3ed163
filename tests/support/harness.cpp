/*
 * Runs the game without a screen for a test. The constructor builds a temporary save folder, clean
 * globals and a seeded world; input helpers then queue events and step frames so the world handles
 * them, and the text helpers read what the last frame drew. Globals and registries belong to the
 * whole process, so two harnesses must not be alive at once.
 */
#include "support/harness.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/registry.h"
#include "game/game.h"
#include "game/globals.h"

namespace test {

void reset_process_state() {
  game::global = game::Globals{};
  eng::reset_registries();
}

Harness::Harness(bool start, bool phone, const std::string& clock) {
  // mkdtemp writes the folder's real name over the X's, so this must be a writable array.
  char tmpl[] = "/tmp/pellowick-test-XXXXXX";
  if (!mkdtemp(tmpl)) throw std::runtime_error("mkdtemp failed");
  dir_ = tmpl;
  eng::files::set_root(dir_);
  eng::set_log_quiet(true);
  reset_process_state();
  opts_.headless = true;
  opts_.phone = phone;
  opts_.seed_set = true;
  opts_.seed = 1;
  opts_.clock = clock;
  opts_.data_dir = dir_;
  world_ = new eng::World();
  world_->random().seed(1);
  eng::DateTime t;
  // A clock text that does not parse leaves the world's clock unfixed.
  if (eng::DateTime::parse(clock, t)) world_->clock().set_fixed(t);
  if (start) start_game();
}

Harness::~Harness() {
  delete world_;
  reset_process_state();
  eng::set_log_quiet(false);
  // With an error code remove_all reports a failure instead of throwing, which a destructor must
  // not do.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void Harness::start_game() { game::hooks().start(*world_, opts_); }

void Harness::frames(int n) {
  // Stops early once the world has ended, so fewer than `n` frames may run.
  for (int i = 0; i < n && !world_->ended(); ++i) world_->step_frame();
}

void Harness::press(double x, double y) {
  world_->queue_input({eng::InputKind::LeftPress, x, y});
  frames(1);
}

void Harness::release(double x, double y) {
  world_->queue_input({eng::InputKind::LeftRelease, x, y});
  frames(1);
}

void Harness::tap(double x, double y) {
  press(x, y);
  release(x, y);
}

bool Harness::tap(const std::string& type, int k) {
  auto list = world_->by_type_name(type);
  // `k` counts from 1: with two instances, 1 and 2 are tapped, 0 and 3 return false without input.
  if (k < 1 || static_cast<size_t>(k) > list.size()) return false;
  double x = 0, y = 0;
  list[static_cast<size_t>(k) - 1]->reach_point(x, y);
  tap(x, y);
  return true;
}

// Press and release are queued together and handled in one frame, unlike tap(), which takes two.
void Harness::key(const std::string& name) {
  eng::InputEvent e{eng::InputKind::KeyPress};
  e.key = eng::key_from_name(name);
  world_->queue_input(e);
  e.kind = eng::InputKind::KeyRelease;
  world_->queue_input(e);
  frames(1);
}

void Harness::type(const std::string& text) {
  eng::InputEvent e{eng::InputKind::Text};
  e.text = text;
  world_->queue_input(e);
  frames(1);
}

void Harness::clock_minutes(double minutes) { world_->clock().jump_minutes(minutes); }

const std::vector<std::string>& Harness::texts() const { return world_->canvas().last_frame_texts(); }

bool Harness::drew(const std::string& part) const {
  for (auto& t : texts())
    if (t.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace test
