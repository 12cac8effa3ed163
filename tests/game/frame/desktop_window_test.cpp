// The desktop window keeper (aspect, F11, screenshots) and the wake-up after
// a sleep; a real window under a virtual display when one can be had.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/canvas_sdl.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/protected_file.h"
#include "engine/wake.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/desktop_window.h"
#include "game/garden/garden_controller.h"
#include "game/globals.h"
#include "game/saves/save_files.h"
#include "platform/storefront.h"
#include "support/harness.h"

extern char** environ;

using namespace game;

namespace {

void key_release(test::Harness& h, const char* name) {
  eng::InputEvent e(eng::InputKind::KeyRelease);
  e.key = eng::key_from_name(name);
  h.world().queue_input(e);
  h.frames(1);
}

TEST(DesktopWindow, NarrowWindowsKeepTheAspectAndWideOnesAreLeftAlone) {
  test::Harness h;
  auto& keeper = h.world().create<obj_control_desktop>(0, 0, 0);
  (void)keeper;
  eng::Canvas& c = h.world().canvas();
  struct Case {
    int w, h;
    int want_h;
  };
  const Case cases[] = {{1280, 1000, 719}, {1899, 500, 1067}, {1900, 500, 500}, {2560, 900, 900}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.w);
    c.set_window_size(k.w, k.h);
    h.frames(1);
    EXPECT_EQ(c.window_width(), k.w);
    EXPECT_EQ(c.window_height(), k.want_h);
  }
}

TEST(DesktopWindow, F11TogglesFullScreenWithoutTouchingTheSettingAndF1EndsOnlyTestRuns) {
  test::Harness h;
  global.Fullscreen = 0;
  h.world().create<obj_control_desktop>(0, 0, 0);
  key_release(h, "F11");
  EXPECT_TRUE(h.world().canvas().fullscreen());
  key_release(h, "F11");
  EXPECT_FALSE(h.world().canvas().fullscreen());
  EXPECT_EQ(global.Fullscreen, 0);
  key_release(h, "F1");
  EXPECT_FALSE(h.world().ended());
  h.world().destroy_all<obj_control_desktop>();
  global.testMode = 1;
  h.world().create<obj_control_desktop>(0, 0, 0);
  key_release(h, "F1");
  EXPECT_TRUE(h.world().ended());
}

TEST(DesktopWindow, ScreenshotsTakeTheNextFreeNumberInAFolderMadeWhenMissing) {
  test::Harness h;
  eng::SdlCanvasConfig cfg;
  cfg.window = false;
  cfg.width = 64;
  cfg.height = 36;
  std::string err;
  auto canvas = eng::make_sdl_canvas(cfg, &err);
  ASSERT_TRUE(canvas) << err;
  h.world().set_canvas(std::move(canvas));
  h.world().create<obj_control_desktop>(0, 0, 0);
  h.frames(1);
  ASSERT_FALSE(eng::files::dir_exists("steam_ss"));
  // A wiped game starts the number again at 0 while the folder keeps its files.
  global.steamSSno = 0;
  key_release(h, "F12");
  h.frames(1);
  EXPECT_TRUE(eng::files::exists("steam_ss/pwk_steam_ss_0.png"));
  EXPECT_EQ(global.steamSSno, 1);
  global.steamSSno = 0;
  key_release(h, "F12");
  h.frames(1);
  EXPECT_TRUE(eng::files::exists("steam_ss/pwk_steam_ss_1.png"));
  EXPECT_EQ(global.steamSSno, 2);
  eng::Map opts;
  ASSERT_EQ(eng::read_protected_map("options.dat", opts), eng::ReadResult::Ok);
  EXPECT_EQ(opts.num("global.steamSSno"), 2);
  EXPECT_NE(platform::storefront_last_screenshot().find("pwk_steam_ss_1.png"), std::string::npos);
}

TEST(DesktopWindow, AScreenshotThatCannotBeWrittenIsReportedAndKeepsItsNumber) {
  test::Harness h;  // the null canvas saves no pictures
  global.steamSSno = 4;
  EXPECT_FALSE(scp_desktop_screenshot());
  EXPECT_EQ(global.steamSSno, 4);
  h.frames(1);
  EXPECT_TRUE(h.world().exists<obj_alert_message>());
  EXPECT_TRUE(platform::storefront_last_screenshot().empty());
}

TEST(WakeWatch, OnlyAForwardGapOfMoreThanTwoMinutesIsAWakeUp) {
  struct Case {
    double gap;
    bool wake;
  };
  const Case cases[] = {{0.033, false}, {120, false}, {120.5, true}, {3600, true}, {-7200, false}};
  for (const Case& c : cases) {
    eng::WakeWatch w;
    EXPECT_FALSE(w.note(1000));
    EXPECT_EQ(w.note(1000 + c.gap), c.wake) << c.gap;
  }
}

TEST(WakeWatch, AWakeUpBringsTheVeilBackWhateverTheStamps) {
  test::Harness h;
  h.start_game();
  eng::Map done;
  done.put("global.tutorialOn", 0);
  ASSERT_TRUE(save_map_file("tutorial.dat", done));
  h.world().start_room("rm_birds_desktop");
  h.frames(400);
  ASSERT_FALSE(h.world().exists<obj_loading>());
  ASSERT_TRUE(h.world().exists<obj_pause_checker>());
  // The game clock barely moved (the stamps alone would see no absence).
  h.world().queue_input(eng::InputEvent(eng::InputKind::Wake));
  h.frames(1);
  EXPECT_EQ(h.world().count<obj_loading>(), 1);
  EXPECT_EQ(global.gameIsPaused, 1);
  // A second wake-up while the veil is up makes no second veil.
  h.world().queue_input(eng::InputEvent(eng::InputKind::Wake));
  h.frames(6);
  EXPECT_EQ(h.world().count<obj_loading>(), 1);
}

// ---- a real window ----

// Starts a virtual display when none is set; stops it when done. Xvfb picks
// a free display itself and writes its number to a pipe once it takes
// connections: the start waits for that, a minute only guarding a hang.
class VirtualDisplay {
 public:
  VirtualDisplay() {
    if (const char* d = std::getenv("DISPLAY"); d && *d) {
      ok_ = true;
      return;
    }
    for (const char* bin : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"})
      if (std::filesystem::exists(bin)) xvfb_ = bin;
    if (xvfb_.empty()) return;
    int ready[2];
    if (::pipe(ready) != 0) return;
    std::string bin = xvfb_;
    std::string fd = std::to_string(ready[1]);
    std::string screen = "1920x1080x24";
    char* argv[] = {bin.data(), const_cast<char*>("-displayfd"), fd.data(), const_cast<char*>("-screen"),
                    const_cast<char*>("0"), screen.data(), const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),
                    nullptr};
    ::fcntl(ready[0], F_SETFD, FD_CLOEXEC);
    const bool spawned = posix_spawn(&pid_, bin.c_str(), nullptr, nullptr, argv, environ) == 0;
    ::close(ready[1]);
    if (!spawned) {
      pid_ = 0;
      ::close(ready[0]);
      return;
    }
    // The number and a line break; an end of file means Xvfb gave up.
    std::string number;
    const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < guard) {
      pollfd p{ready[0], POLLIN, 0};
      if (::poll(&p, 1, 1000) <= 0) continue;
      char buf[32];
      const ssize_t n = ::read(ready[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<size_t>(n));
    }
    ::close(ready[0]);
    if (number.find('\n') == std::string::npos) return;
    display_ = ":" + number.substr(0, number.find('\n'));
    ::setenv("DISPLAY", display_.c_str(), 1);
    ok_ = true;
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      ::unsetenv("DISPLAY");
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  bool ok() const { return ok_; }

 private:
  std::string xvfb_, display_;
  pid_t pid_ = 0;
  bool ok_ = false;
};

TEST(DesktopWindow, UnderADisplayAResizeKeepsTheAspectAndF11TogglesFullScreen) {
  VirtualDisplay display;
  if (!display.ok()) GTEST_SKIP() << "no display and no Xvfb to make one (scripts/install-deps installs xvfb)";
  test::Harness h;
  eng::SdlCanvasConfig cfg;
  cfg.window = true;
  cfg.width = 1920;
  cfg.height = 1080;
  cfg.window_width = 960;
  cfg.window_height = 540;
  std::string err;
  auto canvas = eng::make_sdl_canvas(cfg, &err);
  if (!canvas) GTEST_SKIP() << "the window could not open: " << err;
  h.world().set_canvas(std::move(canvas));
  eng::Canvas& c = h.world().canvas();
  h.world().create<obj_control_desktop>(0, 0, 0);
  // Pumps the window's events and runs frames until the window is as `done`
  // says (the window system answers in its own time); a minute only guards a hang.
  auto until = [&](const std::function<bool()>& done) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done() && std::chrono::steady_clock::now() < guard) {
      eng::pump_sdl_events(h.world(), c);
      h.frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  auto sized = [&](int w, int ht) { return [&c, w, ht] { return c.window_width() == w && c.window_height() == ht; }; };
  EXPECT_TRUE(until([&] { return c.window_width() == 960; })) << c.window_width();
  // The player drags the window taller: the keeper puts the aspect back.
  c.set_window_size(1200, 900);
  EXPECT_TRUE(until(sized(1200, 674))) << c.window_width() << "x" << c.window_height();
  key_release(h, "F11");
  EXPECT_TRUE(until([&] { return c.fullscreen() && sized(1920, 1080)(); }))
      << c.fullscreen() << " " << c.window_width() << "x" << c.window_height();
  key_release(h, "F11");
  // Back in a window (its size is the window manager's to restore; Xvfb has none) the shape still holds.
  // A window 1900 wide or more is left as it is.
  const auto shaped = [&] {
    return c.window_width() >= kKeepAspectBelow || std::abs(c.window_width() / 1.78 - c.window_height()) <= 1.0;
  };
  EXPECT_TRUE(until([&] { return !c.fullscreen() && shaped(); }))
      << c.fullscreen() << " " << c.window_width() << "x" << c.window_height();
}

}  // namespace
