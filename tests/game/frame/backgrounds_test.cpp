// Screen backdrops: which layer each name shows and whether the garden stays on show.
#include <gtest/gtest.h>

#include <string>

#include "engine/world.h"
#include "game/frame/backgrounds.h"
#include "game/rooms.h"
#include "game/frame/screen.h"
#include "game/frame/screen_stand_ins.h"
#include "support/harness.h"

using namespace game;

namespace {

class BackgroundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    set_platform(PlatformInfo{});
    register_rooms(h.world());
    h.world().start_room("rm_birds_desktop");
    // The order matters to the tests: indices 0 to 3 are hidden and shown with the garden, while
    // index 4, the mailbox, must stay visible throughout.
    for (const char* t : {"obj_bgarea", "obj_bird_spot", "obj_food", "obj_mail", "obj_mail_box"})
      garden.push_back(&test::make_named(t));
  }
  // The visible layers among the seven, joined by spaces.
  std::string shown() {
    std::string out;
    // Reads the room that is current at the time of the call, so after start_room it reports the
    // new room's layers.
    for (auto& b : h.world().room_def().backgrounds)
      if (b.visible) out += (out.empty() ? "" : " ") + b.name;
    return out;
  }
  test::Harness h;
  std::vector<test::NamedScreen*> garden;
};

}  // namespace

TEST_F(BackgroundsTest, EachNameShowsItsLayerAndHidesOrShowsTheGarden) {
  EXPECT_EQ(shown(), "");  // the garden room starts with the live garden
  struct Case {
    const char* name;
    const char* layer;
    bool garden;
  } cases[] = {
      {"Shop", "eggs_bg_shop", false},        {"Garden", "eggs_bg_garden", false},
      {"Mail", "eggs_bg_mail", false},        {"Photos", "eggs_bg_photo", false},
      {"Options", "eggs_bg_options", false},  {"Cash Shop", "eggs_bg_cash_shop", false},
      {"Nest", "", false},                    {"Main Menu", "", true},
  };
  for (const auto& c : cases) {
    // Each name is applied twice to show that a repeated call keeps the result and does not toggle
    // it. "Nest" has no layer of its own but still hides the garden, unlike "Main Menu".
    for (int twice = 0; twice < 2; ++twice) {
      scp_switch_bg(c.name);
      EXPECT_EQ(shown(), c.layer) << c.name;
      for (int i = 0; i < 4; ++i) EXPECT_EQ(garden[i]->visible, c.garden) << c.name << garden[i]->type_name();
      EXPECT_TRUE(garden[4]->visible) << "the mailbox is not a backdrop matter";
    }
  }
}

// Starts from "Shop" so that any reaction would be visible. Names must match exactly: "shop" fails
// on case and "Main Menu " on its trailing space.
TEST_F(BackgroundsTest, UnknownNamesChangeNothing) {
  scp_switch_bg("Shop");
  for (const char* name : {"Main", "", "shop", "Main Menu "}) {
    scp_switch_bg(name);
    EXPECT_EQ(shown(), "eggs_bg_shop") << name;
    EXPECT_FALSE(garden[0]->visible) << name;
  }
}

// The options room has its own layer but not the shop's, so "Shop" shows nothing there while
// "Options" still works.
TEST_F(BackgroundsTest, RoomsWithoutTheLayersAreSkipped) {
  h.world().start_room("rm_options_desktop");
  scp_switch_bg("Shop");
  EXPECT_EQ(shown(), "");
  scp_switch_bg("Options");
  EXPECT_EQ(shown(), "eggs_bg_options");
  h.world().start_room("rm_splash");
  scp_switch_bg("Options");  // a room with none of them
  EXPECT_EQ(shown(), "");
}
