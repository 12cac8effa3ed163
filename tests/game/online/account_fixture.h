#pragma once
// The account screen over the title against the loopback service: opening,
// typing through the on-screen keyboard, waiting for answers, and reading
// the alert and the log.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/award.h"
#include "game/frame/keyboard.h"
#include "game/frame/title.h"
#include "game/globals.h"
#include "game/online/account.h"
#include "platform/digest.h"
#include "platform/http.h"
#include "support/dir_snapshot.h"
#include "support/harness.h"
#include "support/rest_server.h"

namespace test {

class AccountTest : public ::testing::Test {
 protected:
  explicit AccountTest(bool phone = false) : h(true, phone) {}

  void SetUp() override {
    eng::set_log_watcher([this](const std::string& line) { lines.push_back(line); });
    for (int i = 0; i < 300 && h.world().room().rfind("rm_title", 0) != 0; ++i) h.frames(1);
    ASSERT_EQ(h.world().room().rfind("rm_title", 0), 0u);
    h.frames(5);
    game::global.beBaseUrl = server.base();
    game::global.beAppId = RestServer::kAppId;
    game::global.beRestKey = RestServer::kRestKey;
  }
  void TearDown() override { eng::set_log_watcher(nullptr); }

  eng::World& w() { return h.world(); }
  game::obj_be_async* holder() { return w().find<game::obj_be_async>(); }
  game::obj_be_marrowfen_nest* screen() { return w().find<game::obj_be_marrowfen_nest>(); }

  // The title's "Marrowfen Nest" button.
  void open() {
    game::obj_title_btn* button = nullptr;
    w().for_each<game::obj_title_btn>([&](game::obj_title_btn& b) {
      if (b.state == "Marrowfen Nest") button = &b;
    });
    ASSERT_NE(button, nullptr);
    h.tap(button->x, button->y);
    ASSERT_NE(screen(), nullptr);
    h.frames(2);
  }

  // Runs frames until `done` holds; false only after a minute, a guard that
  // fails a test instead of hanging it. While an answer is on its way the
  // loop gives the machine to the service and the HTTP worker between frames.
  bool until(const std::function<bool()>& done) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done() && std::chrono::steady_clock::now() < guard) {
      h.frames(1);
      if (platform::http_pending() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Runs frames until every request sent so far has been answered and its
  // answer handled (an answer is handled in the frame that takes it, and the
  // game sends every follow-up request from the handler or the tap that
  // causes it), then two frames more.
  bool answered() {
    const bool done = until([] { return platform::http_pending() == 0; });
    h.frames(2);
    return done;
  }

  // Types into the field of `state` ("EMAIL" or "PASSWORD") through the keyboard.
  void type_into(const std::string& state, const std::string& text) {
    game::obj_be_login_input_desktop* field = nullptr;
    w().for_each<game::obj_be_login_input_desktop>([&](game::obj_be_login_input_desktop& f) {
      if (f.state == state) field = &f;
    });
    ASSERT_NE(field, nullptr) << state;
    h.tap(field->x, field->y);
    ASSERT_TRUE(w().exists<game::obj_kb_control>());
    if (!text.empty()) h.type(text);
    h.key("enter");
    ASSERT_FALSE(w().exists<game::obj_kb_control>());
    h.frames(6);  // the short hold ends
  }

  void log_in(const std::string& email, const std::string& password) {
    type_into("EMAIL", email);
    type_into("PASSWORD", password);
    ASSERT_TRUE(h.tap("obj_be_login_desktop"));
    ASSERT_TRUE(answered());
  }

  // An account with gifts waiting, logged in, the gifts answer in.
  void logged_in_with(const std::function<void()>& add_gifts) {
    server.add_user("robin@example.com", platform::sha1_hex_utf16("hunter2"), "owner-7");
    add_gifts();
    open();
    log_in("robin@example.com", "hunter2");
    ASSERT_EQ(game::global.menuArea, "BE Logged In");
  }

  // The open alert's text, or "" when none is open.
  std::string alert() {
    auto* a = w().find<game::obj_alert_message>();
    return a ? a->message : "";
  }
  // A release anywhere once the dialog's first 5 frames are over.
  void tap_away() {
    h.frames(6);
    h.tap(20, 20);
    h.frames(3);
  }

  bool logged(const std::string& part) const {
    for (const auto& l : lines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }

  Harness h;
  RestServer server;
  std::vector<std::string> lines;
};

}  // namespace test
