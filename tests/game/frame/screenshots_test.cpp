// The desktop screenshot's file name takes the next free number.
#include <gtest/gtest.h>

#include "engine/files.h"
#include "game/frame/screenshots.h"
#include "game/globals.h"
#include "support/harness.h"

using namespace game;

TEST(Screenshots, TheNextNameSkipsNumbersAlreadyTaken) {
  test::Harness h;
  ASSERT_TRUE(eng::files::make_dir("steam_ss"));
  struct Case {
    int number;       // steamSSno before
    int taken_upto;   // files 0..taken_upto - 1 exist
    const char* name;
    int after;
  };
  const Case cases[] = {
      {0, 0, "steam_ss/pwk_steam_ss_0.png", 0},  // a new game's first screenshot
      {0, 3, "steam_ss/pwk_steam_ss_3.png", 3},  // options lost: older files stay
      {5, 3, "steam_ss/pwk_steam_ss_5.png", 5},  // numbers are never reused backwards
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int n = 0; n < 8; ++n) eng::files::remove("steam_ss/pwk_steam_ss_" + std::to_string(n) + ".png");
    for (int n = 0; n < c.taken_upto; ++n)
      ASSERT_TRUE(eng::files::write_atomic("steam_ss/pwk_steam_ss_" + std::to_string(n) + ".png", "png"));
    global.steamSSno = c.number;
    EXPECT_EQ(scp_steam_ss_next_name(), c.name);
    EXPECT_EQ(global.steamSSno, c.after);
  }
}
