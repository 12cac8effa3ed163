// The social bar: one bar of four icons however often it is made, its place,
// and which taps open a page (a prompt, the award dialog, the loading veil or a
// pop-up block them; an alert does not).
#include "game/meta/social_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/screen_stand_ins.h"
#include "game/globals.h"
#include "game/meta/news.h"
#include "game/meta/options.h"
#include "platform/url.h"
#include "support/harness.h"

using namespace game;

namespace {

// Each test gets a harness with no bar in it, a screen to make the bar for, and a list of the
// addresses that taps have opened.
class SocialBarTest : public ::testing::TestWithParam<bool> {
 protected:
  SocialBarTest() : h(true, GetParam()) {}
  void SetUp() override {
    // Installed after the harness is built, since the game's start puts in its own opener and
    // would replace this one.
    platform::set_url_opener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    // Takes away a bar the starting room may have put up, so the counts below begin at zero.
    h.world().destroy_all<obj_social_bar>();
    caller = &test::make_named("obj_some_screen", 0, 0, -500);
  }
  // Gathered afresh on each call, in creation order. The pointers end with the bar, so a test that
  // makes a new bar has to ask again.
  std::vector<obj_social_btn*> icons() {
    std::vector<obj_social_btn*> out;
    h.world().for_each<obj_social_btn>([&](obj_social_btn& b) { out.push_back(&b); });
    return out;
  }
  test::Harness h;
  eng::Instance* caller = nullptr;
  std::vector<std::string> opened;
};

}  // namespace

TEST_P(SocialBarTest, MadeTwiceLeavesOneBarOfFourIconsAtTheLeftEnd) {
  scp_social_bar_create(*caller);
  // The second call must neither add a bar nor double the icons; the counts of 1 and 4 below check
  // both.
  scp_social_bar_create(*caller);
  ASSERT_EQ(h.world().count<obj_social_bar>(), 1);
  const obj_social_bar* bar = h.world().find<obj_social_bar>();
  EXPECT_DOUBLE_EQ(bar->x, 0);
  EXPECT_DOUBLE_EQ(bar->y, global.hh - 100);
  EXPECT_EQ(bar->depth(), -1500);
  const char* states[] = {"Twitter", "Facebook", "Instagram", "Patreon"};
  const char* sprites[] = {"spr_social_bar_twitter", "spr_social_bar_facebook", "spr_social_bar_instagram",
                           "spr_social_bar_patreon"};
  auto row = icons();
  ASSERT_EQ(row.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    // The same coordinates on both layouts: x 75 to 360.
    EXPECT_DOUBLE_EQ(row[k]->x, 75 + 95.0 * static_cast<double>(k));
    EXPECT_DOUBLE_EQ(row[k]->y, bar->y);
    EXPECT_EQ(row[k]->depth(), bar->depth() - 1);
    EXPECT_EQ(row[k]->iconState, states[k]);
    EXPECT_EQ(row[k]->sprite_index, sprites[k]);
  }
  // Destroying the bar has to take its icons along, or they would stay behind and still answer
  // taps.
  scp_social_bar_destroy();
  EXPECT_EQ(h.world().count<obj_social_bar>(), 0);
  EXPECT_EQ(h.world().count<obj_social_btn>(), 0);
}

TEST_P(SocialBarTest, PauseAndPopUpBlockTheIconsAnAlertDoesNot) {
  struct Case {
    const char* what;
    int paused;
    bool popup;
    bool alert;
    bool opens;
  } cases[] = {
      {"nothing open", 0, false, false, true},
      {"prompt, award dialog or loading veil (paused)", 1, false, false, false},
      {"character pop-up", 0, true, false, false},
      {"alert box", 0, false, true, true},
  };
  // The cases share one harness, so each pass makes its own bar and clears pop-up, alert and both
  // pause flags at its end.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scp_social_bar_create(*caller);
    opened.clear();
    test::NamedScreen* popup = c.popup ? &test::make_named("obj_npc_popup_control") : nullptr;
    if (c.alert) {
      scp_display_message("Hello");
      // An alert raises buttonsPause and not gameIsPaused. The icons must open their page all the
      // same, so they may not be tied to this flag.
      EXPECT_EQ(global.buttonsPause, 1);
    }
    global.gameIsPaused = c.paused;
    // Index 2 is the Instagram icon, and two taps on it must give its address twice or not at all.
    obj_social_btn* insta = icons()[2];
    h.tap(insta->x, insta->y);
    // Every qualifying release opens the page again.
    h.tap(insta->x, insta->y);
    const std::vector<std::string> want =
        c.opens ? std::vector<std::string>{global.urlInstagram, global.urlInstagram} : std::vector<std::string>{};
    EXPECT_EQ(opened, want);
    if (popup) popup->destroy();
    h.world().destroy_all<obj_alert_message>();
    global.gameIsPaused = global.buttonsPause = 0;
    scp_social_bar_destroy();
  }
}

TEST_P(SocialBarTest, EachIconOpensItsOwnAddressAndAnUnnamedIconNothing) {
  // Given its own value before the taps, so the last entry shows that the address is read from the
  // global.
  global.urlPatreon = "https://example.org/support";
  scp_social_bar_create(*caller);
  for (obj_social_btn* b : icons()) h.tap(b->x, b->y);
  EXPECT_EQ(opened, (std::vector<std::string>{global.urlTwitter, global.urlFacebook, global.urlInstagram,
                                              "https://example.org/support"}));
  opened.clear();
  // The state is changed on an icon that already exists, so the tap has to look it up at that
  // moment; a name without an address opens nothing.
  icons()[0]->iconState = "NA";
  h.tap(icons()[0]->x, icons()[0]->y);
  EXPECT_TRUE(opened.empty());
}

TEST_P(SocialBarTest, OptionsAndNewsPutTheBarUpAndTakeItDown) {
  h.world().start_room(GetParam() ? "rm_options_desktop" : "rm_options");
  h.frames(1);
  EXPECT_EQ(h.world().count<obj_social_btn>(), 4);
  // Nothing here removes the bar directly: the end of the screen that put it up must do so, and
  // the same goes for the news page below.
  h.world().destroy_all<obj_options>();
  EXPECT_EQ(h.world().count<obj_social_bar>(), 0);
  EXPECT_EQ(h.world().count<obj_social_btn>(), 0);

  auto& news = h.world().create<obj_news>(global.ww / 2, global.hh / 2, 0);
  EXPECT_EQ(h.world().count<obj_social_btn>(), 4);
  news.destroy();
  EXPECT_EQ(h.world().count<obj_social_btn>(), 0);
}

// Runs every TEST_P above once with each value.
INSTANTIATE_TEST_SUITE_P(Layouts, SocialBarTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });
