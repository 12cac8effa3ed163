// The fade rows that swap screens over the garden room: at full cover each
// removes the screen left, creates the next, and sets the menu area and tier.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/protected_file.h"
#include "engine/world.h"
#include "game/frame/fade.h"
#include "game/frame/main_menu.h"
#include "game/frame/prompt.h"
#include "game/garden/garden_controller.h"
#include "game/garden/spot.h"
#include "game/globals.h"
#include "game/saves/save_files.h"
#include "game/shop/item_columns.h"
#include "support/harness.h"

using namespace game;

namespace {

struct Row {
  const char* id;
  std::function<void()> before;  // what the raiser leaves behind
  std::vector<const char*> made, gone;
  const char* area;
  int tier;
};

TEST(GardenFadeRows, EachRowSwapsItsScreensAndSetsAreaAndTier) {
  test::Harness h;
  h.start_game();
  eng::Map done;
  done.put("global.tutorialOn", 0);
  ASSERT_TRUE(save_map_file("tutorial.dat", done));
  h.world().start_room("rm_birds_desktop");
  h.frames(160);
  ASSERT_FALSE(h.world().exists<obj_loading>());
  eng::World& w = h.world();
  auto main_menu = [] {
    scp_open_main_menu();
    global.menuArea = "Main Menu";
    global.menuTier = 1;
  };
  const Row rows[] = {
      {"Shop", main_menu, {"obj_shop"}, {"obj_main_menu"}, "Main Shop Menu", 2},
      {"Main Menu Shop Menu",
       [] {
         global.menuArea = "Main Menu";  // the back step's own values
         global.menuTier = 1;
       },
       {"obj_main_menu"},
       {"obj_shop"},
       "Main Menu",
       1},
      {"Garden", main_menu, {"obj_garden", "obj_garden_item", "obj_border_toggle"}, {"obj_main_menu"},
       "Main Customize Menu", 2},
      {"Main From Customize",
       [] {
         global.menuArea = "Main Menu";
         global.menuTier = 1;
       },
       {"obj_main_menu"},
       {"obj_garden", "obj_garden_item", "obj_border_toggle"},
       "Main Menu",
       1},
      // A player without an egg is offered the egg choice over the nest.
      {"Nest", main_menu, {"obj_nest", "obj_nest_choose_egg"}, {"obj_main_menu"}, "Nest Choose Egg", 2},
      {"Main Menu Nest",
       [] {
         global.menuArea = "Main Menu";
         global.menuTier = 1;
       },
       {"obj_main_menu"},
       {"obj_nest"},
       "Main Menu",
       1},
      {"Mail",
       [] {
         eng::world().destroy_all<obj_main_menu>();
         global.menuArea = "None";
         global.menuTier = 0;
       },
       {"obj_mail"},
       {"obj_mail_box"},
       "Main Mail",
       1},
      {"Main From Mail",
       [] {
         global.menuArea = "None";
         global.menuTier = 0;
       },
       {},
       {"obj_mail"},
       "None",
       0},
      {"Toy Place",
       [] {
         scp_open_main_menu();
         global.tempToyID = 6;
         global.itemToys.set(6, TOY_IN_USE, 0);
         global.menuArea = "None";
         global.menuTier = 2;
         scp_basic_prompt("Toy Place");
       },
       {},
       {"obj_basic_prompt"},
       "None",
       0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.id);
    r.before();
    h.frames(1);
    scp_fade_transition(r.id, kFadeBlack, 0.1);
    h.frames(11);  // the row runs on the 11th frame
    for (const char* t : r.made) EXPECT_FALSE(w.by_type_name(t).empty()) << "made " << t;
    for (const char* t : r.gone) EXPECT_TRUE(w.by_type_name(t).empty()) << "gone " << t;
    EXPECT_EQ(global.menuArea, r.area);
    EXPECT_EQ(global.menuTier, r.tier);
    h.frames(12);
    EXPECT_FALSE(w.exists<obj_fade_transition>());
  }
  // "Toy Place" on desktop, where the garden is always expanded: every spot takes the toy.
  int placing = 0;
  w.for_each<obj_bird_spot>([&](obj_bird_spot& s) { placing += s.State == "ItemPlace"; });
  EXPECT_EQ(placing, 11);
}

}  // namespace
