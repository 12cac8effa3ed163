// The update notice pauses the buttons and, on a release, opens the website and closes.
#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "game/frame/update_notice.h"
#include "game/globals.h"
#include "platform/url.h"
#include "support/harness.h"
#include "support/screen_fixture.h"

using namespace game;

TEST(UpdateNotice, ReleaseOpensTheWebsiteAndLiftsTheButtonPause) {
  test::Harness h;
  test::open_empty_room(h.world(), false);
  std::string opened;
  platform::set_url_opener([&](const std::string& u) {
    opened = u;
    return true;
  });
  global.urlWebsite = "https://www.pellowick.example/news";
  h.world().create<obj_ver_download_new>(960, 540, 0);
  EXPECT_EQ(global.buttonsPause, 1);
  // The tap lands at (5, 5) while the notice sits at (960, 540), so the release has to count away
  // from the notice's own position.
  h.tap(5, 5);
  EXPECT_EQ(opened, "https://www.pellowick.example/news");
  EXPECT_EQ(global.buttonsPause, 0);
  EXPECT_FALSE(h.world().exists<obj_ver_download_new>());
  // The opener writes to a local string by reference, so it is removed before that string goes out
  // of scope.
  platform::set_url_opener(nullptr);
}
