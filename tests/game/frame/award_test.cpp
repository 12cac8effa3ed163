// The item-award dialog: granting and saving each kind, what it shows, and the accept.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/world.h"
#include "game/catalogue/bird_catalogue.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/award.h"
#include "game/frame/frame_sprites.h"
#include "game/frame/sound.h"
#include "game/garden/garden_styles.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "support/counter_stand_in.h"
#include "game/shop/item_catalogue.h"
#include "game/item_columns.h"
#include "support/harness.h"
#include "support/screen_fixture.h"

using namespace game;

namespace {

// Has no behaviour; being present in the world is its whole effect. The dialog code cannot name a
// class in this unnamed namespace, so it has to recognise it by its registered object name.
class obj_loading : public eng::Instance {
  OBJECT_TYPE(obj_loading, eng::Instance)
};

class AwardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::add_frame_sprites();
    test::open_empty_room(h.world(), false);
    set_sound_backend(&audio);
    // The catalogues must be built before a prompt: the tests read names from these tables and the
    // grants write ownership and quantities into them.
    scp_birddb();
    scp_itemdb_toys();
    scp_itemdb_gifts();
    scp_itemdb_hats();
    scp_itemdb_misc();
    scp_gardendb();
    // The hooks are global and a test may install callbacks that refer to its own local variables,
    // so they are emptied before and after each test.
    award_hooks() = {};
    counter = &h.world().create<test::obj_counter_stand_in>(0, 0, 0);
  }
  void TearDown() override {
    set_sound_backend(nullptr);
    award_hooks() = {};
  }
  // Gives the k-th open dialog, or null when there is none. Index 1 matters only where a second
  // award is raised while the first is open.
  obj_give_item* dialog(int k = 0) { return h.world().find<obj_give_item>(k); }
  void release_anywhere() { h.tap(5, 5); }

  test::Harness h;
  test::RecordingAudio audio;
  test::obj_counter_stand_in* counter = nullptr;
  std::vector<std::string> display() const { return counter->asked(); }
};

}  // namespace

// Takes each kind through the same round: prompt, check the grant and the dialog, wipe the grant
// in memory, reload its save section and check again. That shows the prompt saved the grant
// itself, without waiting for the accept.
TEST_F(AwardTest, EachKindGrantsSavesAndRebuildsItsList) {
  std::vector<std::string> rebuilt;
  // Builds a callback that logs its label. The label is captured by value and the log by
  // reference, so the log has to outlive the hooks' use.
  auto note = [&](const char* what) { return [&rebuilt, what] { rebuilt.push_back(what); }; };
  award_hooks().reset_inv_toys = note("toys");
  award_hooks().reset_inv_gifts = note("gifts");
  award_hooks().reset_inv_hats = note("hats");
  award_hooks().reset_sticker_inv = note("stickers");
  award_hooks().reset_inv_garden = note("garden");
  award_hooks().set_ownage = [&](int set) { rebuilt.push_back("set " + std::to_string(set)); };

  struct Case {
    const char* kind;
    eng::Value id;
    double quantity;
    const char* section;               // reloaded to show the grant was saved ("" none)
    std::function<void()> forget;      // undoes the grant in memory before the reload
    std::function<bool()> granted;
    std::string name;
    const char* rebuilt;
  };
  auto& g = global;
  // Starting from 2 treats shows that a grant adds to the stock: 2 + 3 gives the 5 expected below,
  // where overwriting would give 3.
  g.itemGifts.set(7, TREAT_QUANTITY, 2);
  // The expected names are copied as the list is built, before any grant. The feather case relies
  // on the starting balance of 200: 200 + 14 = 214.
  const std::vector<Case> cases = {
      {"Toy", 12, 5, "toyData", [&] { g.itemToys.set(12, TOY_OWNED, 0); },
       [&] { return g.itemToys.num(12, TOY_OWNED) == 1; }, g.itemToys.str(12, TOY_NAME), "toys"},
      {"Gift", 7, 3, "giftsData", [&] { g.itemGifts.set(7, TREAT_QUANTITY, 0); },
       [&] { return g.itemGifts.num(7, TREAT_OWNED) == 1 && g.itemGifts.num(7, TREAT_QUANTITY) == 5; },
       g.itemGifts.str(7, TREAT_NAME), "gifts"},
      {"Hat", 3, 2, "hatsData", [&] { g.itemHats.set(3, HAT_QUANTITY, 0); },
       [&] { return g.itemHats.num(3, HAT_OWNED) == 1 && g.itemHats.num(3, HAT_QUANTITY) == 2; },
       g.itemHats.str(3, HAT_NAME), "hats"},
      {"Misc", 5, 4, "miscData", [&] { g.itemMisc.set(5, MISC_QUANTITY, 0); },
       [&] { return g.itemMisc.num(5, MISC_OWNED) == 1 && g.itemMisc.num(5, MISC_QUANTITY) >= 4; },
       g.itemMisc.str(5, MISC_NAME), "stickers"},
      {"Garden", 2, 1, "gardenData", [&] { g.gardenArea.set(2, GARDEN_OWNED, 0); },
       [&] { return g.gardenArea.num(2, GARDEN_OWNED) == 1 && g.gardenArea.num(2, GARDEN_AVAILABLE) == 1; },
       g.gardenArea.str(2, GARDEN_NAME), "garden"},
      {"Feathers", "Normal", 14, "feathers", [&] { g.feathers = 0; }, [&] { return g.feathers == 214; }, "Feathers",
       nullptr},
      {"Feathers", "Shiny", 6, "feathers", [&] { g.sfeathers = 0; }, [&] { return g.sfeathers == 6; },
       "Shiny Feathers", nullptr},
      {"Set", 3, 1, "", [] {}, [&] { return !rebuilt.empty() && rebuilt.back() == "set 3"; }, "Lovely Set", nullptr},
  };
  for (const auto& c : cases) {
    rebuilt.clear();
    scp_give_item_prompt(c.kind, c.id, c.quantity);
    EXPECT_TRUE(c.granted()) << c.kind;
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->State, c.kind);
    EXPECT_EQ(dialog()->itemName, c.name) << c.kind;
    EXPECT_EQ(global.gameIsPaused, 1);
    // Null for feathers, which have no list to rebuild, and for the set, whose hook call is
    // checked by its granted function instead.
    if (c.rebuilt) {
      EXPECT_EQ(rebuilt, std::vector<std::string>{c.rebuilt}) << c.kind;
    }
    if (*c.section) {
      // Without this the second check would pass on the values still in memory and prove nothing
      // about the save.
      c.forget();
      scp_data_load(c.section);
      EXPECT_TRUE(c.granted()) << c.kind << " after reload";
    }
    // Destroying the dialog directly, with no accept, must still lift the pause and take its
    // accept button along.
    h.world().destroy_all<obj_give_item>();
    EXPECT_EQ(global.gameIsPaused, 0);
    EXPECT_EQ(h.world().count<obj_give_item_accept>(), 0);
    h.frames(1);
  }
}

// Covers ids of the wrong type (a number for feathers, a name for a hat), out of range (0,
// negative, far too large), not whole (1.5), and an unknown kind. A dialog still opens for each,
// named "No Item".
TEST_F(AwardTest, IdsThatNameNoItemGrantNothing) {
  // Setting a cell beyond a table's end makes the table grow, so an unchecked id such as 99999
  // would show up as a larger height.
  const int toys = global.itemToys.height();
  const double feathers = global.feathers;
  struct {
    const char* kind;
    eng::Value id;
  } cases[] = {{"Feathers", "Bogus"}, {"Feathers", 1}, {"Set", 5}, {"Set", 0}, {"Toy", 99999}, {"Toy", 0},
               {"Toy", -3},           {"Hat", "Normal"}, {"Garden", 1.5}, {"Trophy", 1}};
  for (const auto& c : cases) {
    scp_give_item_prompt(c.kind, c.id, 10);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->itemName, "No Item") << c.kind << " " << c.id.to_string();
    h.world().destroy_all<obj_give_item>();
  }
  EXPECT_EQ(global.itemToys.height(), toys);  // a wild id never grows the catalogue (or its save)
  EXPECT_EQ(global.feathers, feathers);
}

// 999990 + 14 would be 1000004, so the balance stops at the maximum of 999999, while the dialog
// still shows the full 14.
TEST_F(AwardTest, FeathersAreGrantedAtOnceAndClampedButShownInFull) {
  global.feathers = 999990;
  scp_give_item_prompt("Feathers", "Normal", 14);
  EXPECT_EQ(global.feathers, 999999);
  EXPECT_TRUE(display().empty());  // the counter moves only on the accept
  h.frames(2);
  EXPECT_TRUE(h.drew("14"));
  EXPECT_TRUE(h.drew("Feathers"));
}

// The kind alone decides whether the number is drawn: feathers with an unknown id grant nothing
// and still show their 37.
TEST_F(AwardTest, QuantityShownOnlyForTreatsHatsAndFeathers) {
  struct {
    const char* kind;
    eng::Value id;
    bool shows;
  } cases[] = {{"Toy", 4, false}, {"Gift", 4, true}, {"Hat", 4, true}, {"Misc", 4, false}, {"Garden", 3, false},
               {"Set", 1, false}, {"Feathers", "Shiny", true}, {"Feathers", "Bogus", true}};
  for (const auto& c : cases) {
    scp_give_item_prompt(c.kind, c.id, 37);
    h.frames(2);
    EXPECT_EQ(h.drew("37"), c.shows) << c.kind;
    h.world().destroy_all<obj_give_item>();
    h.frames(1);
  }
}

TEST_F(AwardTest, DollHatTakesItsBirdsTint) {
  int doll = 0;
  // Stops at the first doll hat. Row 0 is skipped because 0 doubles as "none found" and is not a
  // valid item id.
  for (int r = 1; r < global.itemHats.height() && !doll; ++r)
    if (global.itemHats.num(r, HAT_DOLL) == 1) doll = r;
  ASSERT_NE(doll, 0);
  const int bird = static_cast<int>(global.itemHats.whole(doll, HAT_DOLL_BIRD));
  // A known tint is written into the bird's row, so the check does not depend on the catalogue's
  // own colour.
  global.bird.set(bird, BIRD_TINT, 0x123456);
  scp_give_item_prompt("Hat", doll, 1);
  EXPECT_EQ(dialog()->dollHat, 1);
  EXPECT_EQ(dialog()->dollHatColor, 0x123456u);
  // The first dialog is still open here. The new award is written into it as well, so its doll
  // flag has to return to 0 and not linger from the earlier hat.
  scp_give_item_prompt("Hat", 1, 1);  // a plain hat, written into both dialogs
  EXPECT_EQ(dialog(0)->dollHat, 0);
  EXPECT_EQ(dialog(1)->dollHat, 0);
}

// The wait keeps the release that ends the raising tap from closing the dialog before it has been
// seen.
TEST_F(AwardTest, AcceptWaitsFiveFramesThenOneReleaseClosesEveryDialog) {
  scp_give_item_prompt("Gift", 2, 1);
  auto* accept = h.world().find<obj_give_item_accept>();
  ASSERT_NE(accept, nullptr);
  EXPECT_DOUBLE_EQ(accept->y - dialog()->y, 120);
  EXPECT_EQ(accept->waitOneMoment, 1);
  // Releases in the first five frames (the end of the raising tap) do nothing.
  h.release(5, 5);
  h.frames(2);
  h.release(5, 5);  // the fifth frame
  EXPECT_NE(dialog(), nullptr);
  EXPECT_TRUE(display().empty());

  // Awards do not queue: the second opens another dialog and both then show the newer item, which
  // is why the state and the names are compared across the two.
  scp_give_item_prompt("Toy", 3, 1);  // a second award while the first is open
  ASSERT_EQ(h.world().count<obj_give_item>(), 2) << h.world().count<obj_give_item_accept>();
  EXPECT_EQ(dialog(0)->State, "Toy");
  EXPECT_EQ(dialog(0)->itemName, dialog(1)->itemName);
  // Gives an accept raised with the second award time to get through its own wait, so that the
  // next release counts.
  h.frames(5);
  release_anywhere();
  EXPECT_EQ(h.world().count<obj_give_item>(), 0);
  EXPECT_EQ(h.world().count<obj_give_item_accept>(), 0);
  EXPECT_EQ(global.gameIsPaused, 0);
  // One release closes both dialogs, yet the counter is asked to count once and the click sounds
  // once; handling each dialog separately would double them.
  EXPECT_EQ(display(), std::vector<std::string>{"Count"});  // once, for both
  int clicks = 0;
  // A prefix match: rfind from position 0 succeeds only at the start of the call, so whatever the
  // recorder writes after the sound's name does not matter.
  for (const auto& c : audio.calls) clicks += c.rfind("play snd_btn_click", 0) == 0;
  EXPECT_EQ(clicks, 1);
}

TEST_F(AwardTest, LoadingVeilHoldsTheDialogOpen) {
  scp_give_item_prompt("Misc", 1, 1);
  auto& veil = h.world().create<obj_loading>(0, 0, 0);
  // Gets past the accept's five-frame wait, so the veil is the only thing left that can hold the
  // dialog open.
  h.frames(6);
  release_anywhere();
  EXPECT_NE(dialog(), nullptr);
  veil.destroy();
  // With the veil gone the very next tap closes the dialog: the refused tap neither closed it
  // later nor started a new wait.
  release_anywhere();
  EXPECT_EQ(dialog(), nullptr);
}
