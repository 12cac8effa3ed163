// One registration per screen: the screen opens by type, its area gets a back
// step, its fades and its main-menu button answer; a hook or button with
// nothing behind it says so once in the log.
#include "game/frame/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/world.h"
#include "game/globals.h"
#include "game/hook.h"
#include "support/harness.h"

using namespace game;

namespace {

class obj_test_panel : public eng::Instance {
  OBJECT_TYPE(obj_test_panel, eng::Instance)
};

struct LogLines {
  std::vector<std::string> lines;
  LogLines() {
    reset_not_built_log();
    eng::set_log_watcher([this](const std::string& l) { lines.push_back(l); });
  }
  ~LogLines() { eng::set_log_watcher(nullptr); }
  int count(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines) n += l == text;
    return n;
  }
};

}  // namespace

TEST(Navigation, OneRegistrationOpensClosesAndFades) {
  test::Harness h(true);
  std::vector<std::string> calls;
  ScreenRegistration r;
  r.type = "obj_test_panel";
  r.make = [](double x, double y, int depth) -> eng::Instance* {
    return &eng::world().create<obj_test_panel>(x, y, depth);
  };
  r.area = "Test Panel";
  r.back = [&] {
    eng::world().destroy_all<obj_test_panel>();
    calls.push_back("back");
  };
  r.fades = {{"Test Panel Fade", [&](obj_fade_transition&) { calls.push_back("fade"); }}};
  r.menu_button_type = "obj_btn_camera";
  r.menu_button.release = [&](eng::Instance&) { calls.push_back("camera"); };
  scp_register(std::move(r));

  ASSERT_NE(scp_create_screen("obj_test_panel", 10, 20, 0), nullptr);
  EXPECT_EQ(h.world().count<obj_test_panel>(), 1);
  EXPECT_TRUE(scp_back_step_known("Test Panel"));
  global.menuArea = "Test Panel";
  scp_btn_menu_actions();
  h.frames(1);
  EXPECT_EQ(h.world().count<obj_test_panel>(), 0);
  scp_fade_transition("Test Panel Fade", eng::c_black, 0.5);
  h.frames(5);
  auto& camera = h.world().create<obj_btn_camera>(0, 0, 0);
  camera.on_left_release();
  EXPECT_EQ(calls, (std::vector<std::string>{"back", "fade", "camera"}));
  scp_clear_menu_buttons();
}

TEST(Navigation, MissingPartsLogNotBuiltOnce) {
  test::Harness h(true);
  scp_clear_menu_buttons();
  LogLines log;
  auto& whistle = h.world().create<obj_btn_whistle>(0, 0, 0);
  whistle.on_left_release();
  whistle.on_left_release();
  EXPECT_EQ(log.count("not built: obj_btn_whistle"), 1);

  Hook<int(int)> hook{"test_hook"};
  EXPECT_EQ(hook(3), 0);  // unset: the default answer
  EXPECT_EQ(hook(4), 0);
  EXPECT_EQ(log.count("not built: test_hook"), 1);
  hook = [](int n) { return n * 2; };
  EXPECT_EQ(hook(4), 8);
}
