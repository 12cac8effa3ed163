#pragma once
// Two save areas ("devices") against the cloud stand-in or the loopback
// cloud service: tables of the game's sizes, a logged-in player, and runners
// driven until they end.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/files.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/globals.h"
#include "game/nest/baby_tables.h"
#include "game/online/cloud_runners.h"
#include "game/saves/save_fixture.h"
#include "platform/cloud.h"
#include "platform/http.h"
#include "support/harness.h"

namespace cloudtest {

inline constexpr const char* kEmail = "wren@example.com";

class CloudTest : public ::testing::Test {
 protected:
  explicit CloudTest(platform::CloudForm form = platform::CloudForm::Memory) {
    platform::cloud_use(form);
    platform::cloud_attach(h.world());
    platform::http_attach(h.world());
    tables();
  }

  // Fresh built tables of a new device (the save area stays).
  void tables() {
    savetest::fresh_start(1);
    game::scp_baby_bird_data();
    game::scp_baby_bird_data_user();
  }

  eng::World& w() { return h.world(); }

  // Runs frames until `done` holds; false only after a minute, a guard that
  // fails a test instead of hanging it. While an answer of the HTTP form is
  // on its way the loop gives the machine to the service between frames.
  bool until(const std::function<bool()>& done) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done() && std::chrono::steady_clock::now() < guard) {
      h.frames(1);
      if (platform::cloud_form() == platform::CloudForm::Http && platform::cloud_pending() + platform::http_pending() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  // Logs in (the address already confirmed); true on success.
  bool login(const std::string& email = kEmail) {
    if (platform::cloud_form() == platform::CloudForm::Memory) platform::cloud_memory_confirm(email);
    platform::cloud_logout();
    auto& holder = w().create<game::obj_cloud_runner>(0, 0, 0);
    holder.outcome = game::CloudOutcome::kDone;  // only carries the answer
    bool ok = false, answered = false;
    platform::cloud_login_email(
        email, holder.id(), [&](platform::CloudEntityRef) { ok = answered = true; },
        [&](const std::string&, int, bool) { answered = true; });
    until([&] { return answered; });
    holder.destroy();
    h.frames(1);
    return ok;
  }

  // Runs a runner of type T to its end; its outcome.
  template <class T>
  game::CloudOutcome run() {
    dismiss();
    auto& r = w().create<T>(0, 0, 0);
    const uint64_t id = r.id();
    until([&] {
      auto* x = dynamic_cast<T*>(w().by_id(id));
      return !x || x->outcome != game::CloudOutcome::kRunning;
    });
    auto* x = dynamic_cast<T*>(w().by_id(id));
    game::CloudOutcome o = x ? x->outcome : game::CloudOutcome::kRunning;
    if (x) x->destroy();
    h.frames(1);
    return o;
  }

  std::string alert() {
    auto* a = w().find<game::obj_alert_message>();
    return a ? a->message : "";
  }
  void dismiss() {
    w().destroy_all<game::obj_alert_message>();
    h.frames(1);
  }
  std::string file(const std::string& name) { return eng::files::read(name).value_or("<missing>"); }

  test::Harness h{false};
  savetest::LogWatch log;
};

}  // namespace cloudtest
