// Saving against the outside world: a process killed while it saves leaves
// every section file readable, and --dump-save shows any section file as JSON.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/protected_file.h"
#include "game/saves/sections.h"
#include "game/shop/video_timer.h"
#include "save_fixture.h"

namespace {

// Carries the video timer fields, because the "Video Timer" section saves the fields of the object
// passed to it and not of the global state.
class obj_timer_btn : public eng::Instance, public game::VideoTimerFields {
  OBJECT_TYPE(obj_timer_btn, eng::Instance)
};

TEST(SaveProcess, KilledWhileSavingLeavesEveryFileReadable) {
  test::Harness h;
  savetest::build_tables();
  auto& btn = h.world().create<obj_timer_btn>(0, 0, 0);
  for (const auto& s : game::save_sections()) game::scp_data_save(s.name, &btn);

  // The fixed seed gives the same series of delays on each run.
  std::mt19937 rng(7);
  int kills = 0;
  for (int round = 0; round < 40; ++round) {
    // The child says over the pipe when it has saved every section once; the
    // kill's random moment starts only then, so every round kills a saving game.
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child never goes back into the test runner: it saves until it is killed, or leaves
    // through _exit, which skips the exit handlers inherited from the parent.
    if (child == 0) {
      close(saved[0]);
      for (double n = 0;; ++n) {
        game::global.feathers = n;
        game::global.bird.set(1, 3, n);
        btn.waitingTimer = n;
        for (const auto& s : game::save_sections()) game::scp_data_save(s.name, &btn);
        if (saved[1] >= 0) {
          const char one = 1;
          if (write(saved[1], &one, 1) != 1) _exit(3);
          close(saved[1]);
          saved[1] = -1;
        }
      }
    }
    // The parent has to drop its own copy of the write end. Otherwise a child that died early
    // would leave the read below waiting forever instead of returning 0.
    close(saved[1]);
    char one = 0;
    const ssize_t got = read(saved[0], &one, 1);
    close(saved[0]);
    if (got != 1) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      FAIL() << "the saving game of round " << round << " ended before it saved";
    }
    // Waits 1000 to 40999 microseconds, so the kills land at different points of the save loop.
    usleep(1000 + rng() % 40000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Adds 1 only for a child ended by a signal. One that exited by itself adds 0 and leaves the
    // total under 40.
    kills += WIFSIGNALED(status);
    for (const auto& s : game::save_sections())
      for (const auto& f : s.files) {
        eng::Map m;
        ASSERT_EQ(eng::read_protected_map(f, m), eng::ReadResult::Ok) << f << " after kill " << round;
      }
  }
  EXPECT_EQ(kills, 40);
}

TEST(SaveProcess, DumpSaveShowsEverySectionFileAsJson) {
  test::Harness h;
  savetest::build_tables();
  game::global.emailString = "a\"quoted\" name";
  auto& btn = h.world().create<obj_timer_btn>(0, 0, 0);
  for (const auto& s : game::save_sections()) {
    // This section writes objects.dat, which "objectSpots" writes too.
    if (s.name == "objectSpots ZERO") continue;
    game::scp_data_save(s.name, &btn);
    for (const auto& f : s.files) {
      SCOPED_TRACE(f);
      // Error output is joined in, so a complaint from the program shows up in the failure text
      // and breaks the JSON parse.
      std::string cmd = std::string(PELLOWICK_BINARY) + " --dump-save '" + h.path(f) + "' 2>&1";
      FILE* p = popen(cmd.c_str(), "r");
      ASSERT_NE(p, nullptr);
      std::string out;
      char buf[65536];
      size_t n;
      while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
      EXPECT_EQ(pclose(p), 0) << out.substr(0, 200);
      // With exceptions turned off, bad JSON comes back as a discarded value, which the next check
      // reports together with the output.
      auto j = nlohmann::json::parse(out, nullptr, false);
      ASSERT_FALSE(j.is_discarded()) << out.substr(0, 200);
      ASSERT_TRUE(j.is_object() && j.contains("map")) << out.substr(0, 200);
      const auto& m = j["map"];
      if (f == "options.dat") {
        EXPECT_EQ(m["global.emailString"], "a\"quoted\" name");
      }
      if (f == "bird.dat") {
        EXPECT_TRUE(m.contains("BirdMap") && m.contains("MapAsString"));
      }
    }
  }
}

}  // namespace
