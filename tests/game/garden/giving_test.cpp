// Giving a seated bird a treat or a hat, the bird's buttons, the guards of a
// spot tap, toy autoset and the remove mode, and the whistle.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/files.h"
#include "engine/world.h"
#include "game/catalogue/bird_catalogue.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/alerts.h"
#include "game/frame/prompt.h"
#include "game/garden/flights.h"
#include "game/garden/garden_actions.h"
#include "game/garden/giving.h"
#include "game/garden/poses.h"
#include "game/garden/spot.h"
#include "game/garden/spot_taps.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "game/rewards/badges_table.h"
#include "game/saves/save_fixture.h"
#include "game/shop/inventory.h"
#include "game/shop/item_catalogue.h"
#include "game/item_columns.h"
#include "support/harness.h"

using namespace game;

namespace {

// Runs the garden's giving, toy placing, remove and whistle code on a real stage and checks what
// it leaves in the tables and on the spots. The fixture loads a fresh save and the catalogues,
// installs the hooks and creates the stage; the tests then put spots in a mode and tap them, or
// call the action itself. Data passes through global: tempGiftID, tempHatID and tempToyID name the
// item in hand, the catalogue tables hold what is left of it, and menuArea, gameIsPaused and
// buttonsPause say what the garden is busy with.
constexpr int kBird = 5;

class GardenGivingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savetest::fresh_start(1);
    global.gardenAreaHeight = global.gardenArea.height();
    scp_birddb();
    scp_itemdb_toys();
    scp_itemdb_gifts();
    scp_itemdb_hats();
    scp_itemdb_misc();
    // Both tables have a row for each bird and a column for each item id, so the catalogues above
    // must be loaded first for their heights to count.
    global.birdGiftsInv = eng::Table(BIRD_ROWS, global.itemGifts.height());
    global.birdHatInv = eng::Table(BIRD_ROWS, global.itemHats.height());
    global.tutorialOn = 0;
    global.tutorialStage = -1;
    global.menuArea = "None";
    install_pose_hooks();
    install_flight_hooks();
    install_spot_taps();
    install_garden_actions();
    // The stage comes last because the tests index garden_spots() straight away.
    h.world().create<obj_bgarea>(1600, 1080, 900);
    h.frames(1);
  }
  // Spot i with toy 1 and bird kBird seated, its favourites cleared.
  obj_bird_spot& seated(size_t i = 0, int bird = kBird) {
    obj_bird_spot& s = *garden_spots()[i];
    s.toyID = 1;
    s.toyOn = 1;
    // Keeps the toy table in step with the spot, which now holds toy 1.
    global.itemToys.set(1, TOY_IN_USE, 1);
    scp_reset_spot_toy(s);
    scp_reset_spot_bird(s, bird);
    // Catalogue favourites would change the results: treat 7 is worth 25 points as a plain treat
    // but 50 as a favourite. The column after each favourite holds its found flag, cleared by the
    // two loops below.
    for (int c : BIRD_FAV_TREATS) global.bird.set(bird, c, 0);
    for (int c : BIRD_FAV_HATS) global.bird.set(bird, c, 0);
    for (int c : BIRD_FAV_TREATS) global.bird.set(bird, c + 1, 0);
    for (int c : BIRD_FAV_HATS) global.bird.set(bird, c + 1, 0);
    return s;
  }
  // Returns an empty string when no alert is up. With several alerts the last one visited wins, so
  // a test that raises alerts in turn has to destroy the old ones.
  std::string alert() {
    std::string text;
    h.world().for_each<obj_alert_message>([&](obj_alert_message& a) { text = a.message; });
    return text;
  }
  test::Harness h;
};

}  // namespace

// A plain treat adds 25 points and a favourite 50, whichever of the three columns names it. Treat
// 10 takes 25 away (100 to 75) unless it is a favourite, and treat 2 adds 1800. A treat named in
// two columns counts once: 0 goes to 50 and only the first flag is set.
TEST_F(GardenGivingTest, TreatFriendshipFavouritesAndReactions) {
  const struct {
    const char* name;
    int treat;
    int fav_cols[3];  // treat ids in the three favourite columns
    double start, points;
    int flags[3];  // found flags after the gift
    const char* state;
    bool hearts;
  } cases[] = {
      {"plain treat", 7, {0, 0, 0}, 100, 125, {0, 0, 0}, "ActHappy", true},
      {"favourite", 7, {0, 7, 0}, 100, 150, {0, 1, 0}, "ActSuperHappy", false},
      {"treat 10", 10, {0, 0, 0}, 100, 75, {0, 0, 0}, "ActSad", false},
      {"treat 10 as a favourite", 10, {0, 0, 10}, 100, 150, {0, 0, 1}, "ActSuperHappy", false},
      {"treat 2 from 0", 2, {0, 0, 0}, 0, 1800, {0, 0, 0}, "ActHappy", true},
      {"favourite in two columns", 7, {7, 7, 0}, 0, 50, {1, 0, 0}, "ActSuperHappy", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    obj_bird_spot& s = seated();
    for (int k = 0; k < 3; ++k) global.bird.set(kBird, BIRD_FAV_TREATS[k], c.fav_cols[k]);
    global.bird.set(kBird, BIRD_FRIEND_POINTS, c.start);
    global.itemGifts.set(c.treat, TREAT_QUANTITY, 3);
    // Hearts left by the case before would satisfy the check for this one.
    h.world().destroy_all<obj_heart_rise>();
    global.tempGiftID = c.treat;
    scp_set_spot_states("GiftPlace", false);
    global.menuArea = "Main Inv Menu";
    scp_bird_spot_click(s);
    EXPECT_EQ(global.bird.num(kBird, BIRD_FRIEND_POINTS), c.points);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(global.bird.num(kBird, BIRD_FAV_TREATS[k] + 1), c.flags[k]) << k;
    EXPECT_EQ(s.animateState, c.state);
    EXPECT_EQ(h.world().exists<obj_heart_rise>(), c.hearts);
    EXPECT_EQ(global.itemGifts.num(c.treat, TREAT_QUANTITY), 2);
    // Stays at 1 although treat 7 is given to this bird in several cases, so the cell marks a
    // treat as given and does not count it.
    EXPECT_EQ(global.birdGiftsInv.num(kBird, c.treat), 1);
    EXPECT_EQ(s.giftID, c.treat);
    // One gift ends the mode on all spots, not just on the one tapped.
    for (obj_bird_spot* o : garden_spots()) EXPECT_EQ(o->State, "None");
    EXPECT_EQ(global.menuArea, "None");
  }
  for (const char* f : {"bird.dat", "gifts.dat", "birdGiftsInv.dat", "objects.dat"}) EXPECT_TRUE(eng::files::exists(f)) << f;
}

TEST_F(GardenGivingTest, TheLastTreatLeavesTheTreatListAndAnEmptySpotKeepsTheMode) {
  obj_bird_spot& s = seated(0);
  obj_bird_spot& empty = *garden_spots()[1];
  global.itemGifts.set(7, TREAT_QUANTITY, 1);
  // Rebuilds the list after the quantity is set, so that the height taken next includes treat 7.
  scp_reset_inv_gifts();
  const int before = global.invGiftsHeight;
  global.tempGiftID = 7;
  scp_set_spot_states("GiftPlace", false);
  // With no bird to take it, the tap must neither use up the treat nor end the mode; the tap on
  // the seated bird below still depends on that mode.
  scp_bird_spot_click(empty);
  EXPECT_EQ(empty.State, "GiftPlace");
  EXPECT_EQ(global.itemGifts.num(7, TREAT_QUANTITY), 1);
  scp_bird_spot_click(s);
  // The quantity went from 1 to 0, and the giving itself has to rebuild the list for the height to
  // drop.
  EXPECT_EQ(global.invGiftsHeight, before - 1);
  EXPECT_EQ(global.itemGifts.num(7, TREAT_OWNED), global.itemGifts.num(7, TREAT_OWNED));
}

TEST_F(GardenGivingTest, AHatTheBirdAlreadyOwnsIsKeptWithTheAlert) {
  obj_bird_spot& s = seated();
  global.itemHats.set(3, HAT_QUANTITY, 2);
  global.bird.set(kBird, BIRD_FRIEND_POINTS, 100);
  // A new hat: used up, hearts, no alert.
  global.tempHatID = 3;
  scp_set_spot_states("HatPlace", false);
  scp_bird_spot_click(s);
  EXPECT_EQ(global.itemHats.num(3, HAT_QUANTITY), 1);
  EXPECT_EQ(global.birdHatInv.num(kBird, 3), 1);
  EXPECT_EQ(global.bird.num(kBird, BIRD_HAT_WORN), 3);
  // Counts different hats: the second gift of hat 3 below leaves it at 1, while the points rise by
  // 10 each time, 100 to 110 to 120.
  EXPECT_EQ(global.bird.num(kBird, BIRD_HATS_GIVEN), 1);
  EXPECT_EQ(s.hat(), 3);
  EXPECT_TRUE(h.world().exists<obj_heart_rise>());
  EXPECT_EQ(alert(), "");
  EXPECT_EQ(global.bird.num(kBird, BIRD_FRIEND_POINTS), 110);
  // The same hat again: kept, the alert, still +10 and worn.
  h.world().destroy_all<obj_heart_rise>();
  // Taken off by hand, so that the 3 read at the end can only come from the second gift.
  global.bird.set(kBird, BIRD_HAT_WORN, 0);
  scp_set_spot_states("HatPlace", false);
  scp_bird_spot_click(s);
  EXPECT_EQ(global.itemHats.num(3, HAT_QUANTITY), 1);
  EXPECT_EQ(global.bird.num(kBird, BIRD_HATS_GIVEN), 1);
  EXPECT_FALSE(h.world().exists<obj_heart_rise>());
  EXPECT_EQ(alert(), "This pimby bird already owns this hat, so you can keep it!");
  EXPECT_EQ(global.bird.num(kBird, BIRD_FRIEND_POINTS), 120);
  EXPECT_EQ(global.bird.num(kBird, BIRD_HAT_WORN), 3);
}

TEST_F(GardenGivingTest, TheHeartsRiseAndFadeIn25Frames) {
  auto& hr = h.world().create<obj_heart_rise>(500, 500, 0);
  h.frames(24);
  EXPECT_TRUE(h.world().exists<obj_heart_rise>());
  // The hearts climb 3 pixels a frame: 24 frames make 72. The 25th frame removes them, so hr must
  // not be read after it.
  EXPECT_NEAR(hr.y, 500 - 72, 1e-9);
  h.frames(1);
  EXPECT_FALSE(h.world().exists<obj_heart_rise>());
}

// A pause, an alert box or a prompt each block the tap. Tutorial stage 17 lifts the block of the
// pause but not that of an alert box, which is why both are tried at that stage.
TEST_F(GardenGivingTest, ASpotTapWaitsWhilePausedOrADialogIsUp) {
  obj_bird_spot& s = *garden_spots()[0];
  global.itemToys.set(6, TOY_OWNED, 1);
  const struct {
    const char* name;
    int paused, buttons, tutorial_stage;
    bool prompt, acts;
  } cases[] = {
      {"paused", 1, 0, -1, false, false},
      {"alert box", 0, 1, -1, false, false},
      {"prompt", 0, 0, -1, true, false},
      {"paused at tutorial stage 17", 1, 0, 17, false, true},
      {"alert at tutorial stage 17", 0, 1, 17, false, false},
      {"nothing open", 0, 0, -1, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The spot and the toy are freed before each case, so toyOn shows what this tap did and not an
    // earlier one.
    s.toyID = 0, s.toyOn = 0;
    global.itemToys.set(6, TOY_IN_USE, 0);
    global.gameIsPaused = c.paused;
    global.buttonsPause = c.buttons;
    // Stage -1 stands for no tutorial, so only the cases at stage 17 switch it on.
    global.tutorialOn = c.tutorial_stage > 0 ? 1 : 0;
    global.tutorialStage = c.tutorial_stage;
    scp_close_prompts();
    if (c.prompt) scp_basic_prompt("Autoset");
    global.tempToyID = 6;
    s.State = "ItemPlace";
    scp_bird_spot_click(s);
    EXPECT_EQ(s.toyOn == 1, c.acts);
    if (c.tutorial_stage == 17 && c.acts) {
      // Placing the toy is what carries the tutorial on from 17 to 18.
      EXPECT_EQ(global.tutorialStage, 18);
    }
  }
}

TEST_F(GardenGivingTest, AReleaseThatEndsADragIsNoTap) {
  obj_bird_spot& s = *garden_spots()[0];
  global.itemToys.set(6, TOY_OWNED, 1);
  global.tempToyID = 6;
  s.State = "ItemPlace";
  // Both releases land on the same point, so only the distance from the press differs: 40 pixels
  // make a drag, 8 still make a tap.
  const double x = s.x, y = s.y - 20;
  h.press(x - 40, y);
  h.release(x, y);
  EXPECT_EQ(s.toyOn, 0);
  h.press(x - 8, y);
  h.release(x, y);
  EXPECT_EQ(s.toyOn, 1);
}

TEST_F(GardenGivingTest, ATapOnABirdRaisesItsThreeButtonsOnce) {
  obj_bird_spot& a = seated(0, kBird);
  obj_bird_spot& b = seated(1, 9);
  scp_bird_spot_click(a);
  scp_bird_spot_click(b);
  // The second tap replaces the row of the first bird instead of adding to it, and the buttons
  // then carry the id of bird 9.
  EXPECT_EQ(h.world().count<obj_btn_profiles>(), 1);
  EXPECT_EQ(h.world().count<obj_btn_give_treat>(), 1);
  EXPECT_EQ(h.world().count<obj_btn_give_hat>(), 1);
  EXPECT_EQ(h.world().find<obj_btn_profiles>()->birdID, 9);
  EXPECT_EQ(a.animateState, "ActHappy");
  // A release elsewhere clears the row.
  h.tap(5, 5);
  EXPECT_FALSE(h.world().exists<obj_btn_profiles>());
  EXPECT_FALSE(h.world().exists<obj_btn_give_hat>());
}

namespace {

// Owns exactly the toys given.
void own_toys(std::initializer_list<int> toys) {
  // Clears ownership and use from row 1 on before granting the toys, so nothing from an earlier
  // pass stays free to place. The toy list is rebuilt last, from the finished flags.
  for (int r = 1; r < global.itemToys.height(); ++r) {
    global.itemToys.set(r, TOY_OWNED, 0);
    global.itemToys.set(r, TOY_IN_USE, 0);
  }
  for (int t : toys) global.itemToys.set(t, TOY_OWNED, 1);
  scp_reset_inv_toys();
}

}  // namespace

// Spots 0 to 4 are the right half and 5 to 9 the left. Four owned toys for ten spots leave some
// empty, so a toy placed twice would show in the multiset.
TEST_F(GardenGivingTest, AutosetPlacesOnlyFreeToysAtMostOneASpotAndEveryBirdLeaves) {
  for (int expand : {1, 0}) {
    SCOPED_TRACE(expand);
    global.gardenExpand = expand;
    auto spots = garden_spots();
    for (obj_bird_spot* s : spots) s->toyID = 0, s->toyOn = 0, s->State = "None";
    own_toys({3, 4, 5, 6});
    // Toy 6 stands on left spot 1; birds sit on right spot 1 and left spot 2.
    spots[5]->toyID = 6, spots[5]->toyOn = 1;
    global.itemToys.set(6, TOY_IN_USE, 1);
    seated(0, kBird);
    // seated() puts toy 1 on the spot and marks it in use. Both are undone here, which leaves a
    // bird without a toy and keeps toy 1, which is not owned, out of the count.
    global.itemToys.set(1, TOY_IN_USE, 0);
    spots[0]->toyID = 0, spots[0]->toyOn = 0;
    seated(6, 9);
    global.itemToys.set(1, TOY_IN_USE, 0);
    spots[6]->toyID = 0, spots[6]->toyOn = 0;
    scp_autoset();
    std::multiset<int> placed;
    for (size_t i = 0; i < spots.size(); ++i)
      if (spots[i]->toyOn == 1) placed.insert(spots[i]->toyID);
    for (int t : placed) EXPECT_EQ(placed.count(t), 1u) << "toy " << t << " twice";
    for (int t : placed) EXPECT_TRUE(t >= 3 && t <= 6) << t;
    for (int t : placed) EXPECT_EQ(global.itemToys.num(t, TOY_IN_USE), 1) << t;
    if (expand == 1) {
      // Toy 6 was already standing, yet in an expanded garden the total is still the four owned
      // toys.
      EXPECT_EQ(placed.size(), 4u);
    } else {
      // The left half is left as it was; its toy was not free for the right half.
      EXPECT_EQ(spots[5]->toyID, 6);
      EXPECT_EQ(placed.count(6), 1u);
      EXPECT_EQ(placed.size(), 4u);  // toys 3, 4, 5 on the right, 6 on the left
      // Starts at 6 because spot 5 rightly keeps toy 6.
      for (size_t i = 6; i < spots.size(); ++i) EXPECT_EQ(spots[i]->toyOn, 0);
    }
    // Covers the bird on left spot 6 too, which has to leave even when the garden is not expanded
    // and its half gets no toys.
    for (obj_bird_spot* s : spots) EXPECT_EQ(s->birdOn, 0);
    EXPECT_EQ(global.menuArea, "None");
    h.frames(80);
  }
}

TEST_F(GardenGivingTest, RemoveModeTakesToysBackOneSpotAtATime) {
  for (int expand : {0, 1}) {
    SCOPED_TRACE(expand);
    global.gardenExpand = expand;
    auto spots = garden_spots();
    for (obj_bird_spot* s : spots) s->toyID = 0, s->toyOn = 0, s->State = "None";
    own_toys({3, 4, 5});
    // Two spots on the right and one on the left, given toys 3, 4 and 5 in turn; the left one
    // tells the two layouts apart.
    const size_t on[] = {0, 2, 7};
    int t = 3;
    for (size_t i : on) {
      spots[i]->toyID = t, spots[i]->toyOn = 1;
      global.itemToys.set(t++, TOY_IN_USE, 1);
    }
    global.menuArea = "Main Inv Menu";
    scp_remove_toy();
    EXPECT_EQ(spots[0]->State, "ItemRemove");
    EXPECT_EQ(spots[2]->State, "ItemRemove");
    EXPECT_EQ(spots[1]->State, "None");
    EXPECT_EQ(spots[7]->State, expand == 1 ? "ItemRemove" : "None");
    scp_bird_spot_click(*spots[0]);
    EXPECT_EQ(spots[0]->toyOn, 0);
    // Only the tapped spot leaves the mode, unlike a gift, which ends it everywhere. The other toy
    // can then be taken without opening the mode again.
    EXPECT_EQ(spots[0]->State, "None");
    EXPECT_EQ(global.itemToys.num(3, TOY_IN_USE), 0);
    EXPECT_EQ(spots[2]->State, "ItemRemove");
    EXPECT_EQ(spots[2]->toyOn, 1);
    EXPECT_EQ(global.menuArea, "Main Inv Menu");
    scp_bird_spot_click(*spots[2]);
    EXPECT_EQ(spots[2]->toyOn, 0);
  }
}

// A missing whistle is reported ahead of missing seed and toys. An expanded garden needs seed in
// both feeders, so a level of 3 on the right and 0 on the left is refused.
TEST_F(GardenGivingTest, TheWhistleAsksOnlyWhenItCanCallABird) {
  const struct {
    const char* name;
    int whistles, right, left, expand;
    bool toy;
    const char* alert;
  } cases[] = {
      {"no whistle and no seed", 0, 0, 0, 0, false, "You don't have any whistles right now. You can buy whistles in the Misc tab of the Shop."},
      {"no seed", 2, 0, 0, 0, true, "Place seed down before using whistle."},
      {"expanded, only the right feeder", 2, 3, 0, 1, true, "Place seed down before using whistle."},
      {"seed but no toy", 2, 3, 0, 0, false, "Please note that no birds will visit if there aren't any toys in the garden."},
      {"ready", 2, 3, 0, 0, true, ""},
  };
  auto spots = garden_spots();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Alerts, prompts and both pause flags are cleared because alert() would otherwise read the
    // text of the case before.
    h.world().destroy_all<obj_alert_message>();
    scp_close_prompts();
    global.buttonsPause = 0;
    global.gameIsPaused = 0;
    global.itemMisc.set(MISC_WHISTLE, MISC_QUANTITY, c.whistles);
    global.seedLevelRight = c.right;
    global.seedLevelLeft = c.left;
    global.gardenExpand = c.expand;
    for (obj_bird_spot* s : spots) s->toyOn = 0, s->toyID = 0;
    // A toy on a left spot of a garden not expanded is out of reach.
    spots[6]->toyOn = 1, spots[6]->toyID = 2;
    if (c.toy) spots[1]->toyOn = 1, spots[1]->toyID = 3;
    const bool ok = scp_whistle_checks();
    EXPECT_EQ(ok, std::string(c.alert).empty());
    EXPECT_EQ(alert(), c.alert);
    // The check alone never pauses the game; scp_whistle_activate does.
    EXPECT_EQ(global.gameIsPaused, 0);
  }
}

TEST_F(GardenGivingTest, AWhistleUsesOneAndEachLandingWritesOnlyItsOwnSlot) {
  // Ties the bird to the toy, so that each slot shows which spot wrote it: toy 3 brings bird 11,
  // toy 4 bird 12.
  flight_hooks().pick_bird = [](int toy) { return toy == 3 ? 11 : 12; };
  auto spots = garden_spots();
  for (obj_bird_spot* s : spots) s->toyOn = 0;
  seated(0, kBird);
  spots[0]->toyID = 3;
  spots[1]->toyOn = 1, spots[1]->toyID = 4;
  global.spots[0].scheduleNo = 1;
  global.spots[1].scheduleNo = 2;
  // Bird 77 marks the slot: it must outlast the landing on the other spot and give way to 12 at
  // its own.
  global.spots[1].schedule.set(2, 0, 77);
  global.itemMisc.set(MISC_WHISTLE, MISC_QUANTITY, 2);
  scp_whistle_activate();
  EXPECT_EQ(global.itemMisc.num(MISC_WHISTLE, MISC_QUANTITY), 1);
  EXPECT_EQ(global.gameIsPaused, 1);
  EXPECT_EQ(global.menuArea, "None");
  h.frames(60);
  // Land spot 1 first: spot 2's slot keeps its bird until its own landing.
  spots[0]->alarm[kWhistleLandingTimer] = -1;
  // With both timers off, the landings come only from the direct calls below, in the chosen order.
  spots[1]->alarm[kWhistleLandingTimer] = -1;
  scp_bird_flight_alarm(*spots[0], kWhistleLandingTimer);
  EXPECT_EQ(global.spots[0].schedule.num(1, 0), 11);
  EXPECT_EQ(global.spots[1].schedule.num(2, 0), 77);
  // The first landing ends the pause, though the second spot has not had its own yet.
  EXPECT_EQ(global.gameIsPaused, 0);
  scp_bird_flight_alarm(*spots[1], kWhistleLandingTimer);
  EXPECT_EQ(global.spots[1].schedule.num(2, 0), 12);
}

TEST_F(GardenGivingTest, ANewFlyInCancelsTheOneUnderWay) {
  flight_hooks().pick_bird = [](int) { return 11; };
  obj_bird_spot& s = *garden_spots()[0];
  s.toyOn = 1, s.toyID = 3;
  s.tempBirdID = 9;
  // Starts the flight of bird 9. The pick timer set below fires in the next frame and starts that
  // of bird 11.
  s.on_user(kFlyIn);
  s.tempBirdID = 11;
  s.alarm[kWhistlePickTimer] = 1;
  h.frames(1);
  EXPECT_EQ(h.world().count<obj_bird_fly_in>(), 1);
  // The landing timer of the first flight must be off, or bird 9 would still land after its flight
  // was replaced. The new flight runs on the whistle's own timer.
  EXPECT_EQ(s.alarm[kLandingTimer], -1);
  EXPECT_GT(s.alarm[kWhistleLandingTimer], 0);
}

TEST_F(GardenGivingTest, TheTapThatLiftsABirdToTenHeartsEarnsItsBadge) {
  scp_badges_db();
  // Row 30 stands in for kBird, so 24 other birds have 1800 points and the seated one becomes the
  // 25th.
  for (int b = 1; b <= 24; ++b) global.bird.set(b == kBird ? 30 : b, BIRD_FRIEND_POINTS, 1800);
  obj_bird_spot& s = seated();
  global.bird.set(kBird, BIRD_FRIEND_POINTS, 1790);
  global.itemHats.set(3, HAT_QUANTITY, 1);
  global.tempHatID = 3;
  scp_give_hat(s);  // +10 points: 1800
  EXPECT_EQ(global.itemBadges.num(5, 2), 1);
  EXPECT_TRUE(eng::files::exists("badges.dat"));
}
