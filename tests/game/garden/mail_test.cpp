// Letters, the mailbox icon and the mail screen.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/files.h"
#include "engine/save_writer.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/catalogue/mail_lines.h"
#include "game/frame/back.h"
#include "game/frame/fade.h"
#include "game/garden/garden_tick.h"
#include "game/garden/mail.h"
#include "game/garden/mail_screen.h"
#include "game/garden/spot.h"
#include "game/globals.h"
#include "game/saves/save_fixture.h"
#include "game/saves/sections.h"
#include "game/wiring.h"
#include "support/harness.h"

using namespace game;

namespace {

// Checks how letters are written, how the mailbox icon follows them and how the mail screen pays
// them. A letter is a row of global.birdsMail: row 0 is a filler that never waits, rows 1 to
// MAIL_LAST_SLOT are used, and MAIL_WAITING marks a row as taken. scp_birds_add_mail fills the
// lowest free row and saves; opening the screen makes a card for each waiting row, and accept all
// pays the cards shown and frees their rows. Tests begin with a blank grid, since the slot numbers
// they expect depend on it.
eng::Grid fresh_grid() {
  eng::Grid mail(100, 7);
  mail.set(0, MAIL_NAME, "Bird Name 0");
  mail.set(0, MAIL_MESSAGE, "My Message 0");
  return mail;
}

class MailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savetest::fresh_start(1);
    global.birdsMail = fresh_grid();
    // The names are made from the ids, so a letter's name shows which bird it was taken from. The
    // zeroed counters let the tests expect exact values instead of differences.
    for (int b = 1; b <= BIRD_COUNT; ++b) {
      global.bird.set(b, BIRD_NAME, "Bird" + std::to_string(b));
      global.bird.set(b, BIRD_MET, 0);
      global.bird.set(b, BIRD_VISITS, 0);
      global.bird.set(b, BIRD_FRIEND_POINTS, 0);
      global.bird.set(b, BIRD_NEST_ONLY, 0);
      global.bird.set(b, BIRD_NICKNAME, 0);
    }
    global.menuArea = "None";
    global.menuTier = 0;
    global.tutorialOn = 0;
    // This spot is a plain member, not one of the stage's. It needs a toy because without one no
    // letter is written.
    spot.toyOn = 1;
  }
  // The hooks outlive the fixture, so those set by install_mail() are dropped here and cannot
  // reach the next test.
  void TearDown() override { garden_tick_hooks() = GardenTickHooks{}; }
  // The letters stored in mail.dat, as the next garden entry would load them.
  eng::Grid saved_grid() {
    // The live grid is set aside and a blank one loaded over, so what is returned comes from the
    // file and not from memory. The live grid is then put back, and the test can go on.
    const eng::Grid live = global.birdsMail;
    global.birdsMail = fresh_grid();
    scp_data_load("Mail");
    eng::Grid saved = global.birdsMail;
    global.birdsMail = live;
    return saved;
  }
  int waiting(int slot) const { return static_cast<int>(global.birdsMail.num(slot, MAIL_WAITING)); }
  test::Harness h;
  obj_bird_spot spot;
};

TEST_F(MailTest, LettersFillTheLowestFreeSlotsAndRaiseTheBird) {
  // Set above 1 beforehand to show that a letter raises an unmet bird from 0 to 1 but never lowers
  // a higher value.
  global.bird.set(7, BIRD_MET, 2);
  scp_birds_add_mail(spot, 5);
  scp_birds_add_mail(spot, 5);
  scp_birds_add_mail(spot, 7);
  EXPECT_EQ(spot.birdID, 7);
  for (int s = 1; s <= 3; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(waiting(s), 1);
    EXPECT_EQ(global.birdsMail.num(s, MAIL_RESERVED), 0);
    const int bird = s < 3 ? 5 : 7;
    EXPECT_EQ(global.birdsMail.num(s, MAIL_BIRD), bird);
    EXPECT_EQ(global.birdsMail.get(s, MAIL_NAME).text(), "Bird" + std::to_string(bird));
    const auto lines = scp_birds_mail_candidates(bird);
    // Which line is picked is not fixed, so the message only has to be one of the bird's
    // candidates.
    EXPECT_NE(std::find(lines.begin(), lines.end(), global.birdsMail.get(s, MAIL_MESSAGE).text()), lines.end());
  }
  EXPECT_EQ(waiting(4), 0);
  EXPECT_EQ(waiting(0), 0);
  EXPECT_EQ(global.bird.num(5, BIRD_MET), 1);
  EXPECT_EQ(global.bird.num(5, BIRD_VISITS), 2);
  EXPECT_EQ(global.bird.num(7, BIRD_MET), 2);  // already met in the garden
  EXPECT_EQ(global.bird.num(7, BIRD_VISITS), 1);
  // Saved at once.
  const eng::Grid saved = saved_grid();
  EXPECT_EQ(saved.num(3, MAIL_BIRD), 7);
  EXPECT_EQ(saved.num(3, MAIL_WAITING), 1);
}

// Without a toy or with an id outside the birds, the call stops after setting birdID, which takes
// even -3 or 5000. The id must be checked before the bird table is touched, since a write past its
// end could enlarge it.
TEST_F(MailTest, NoToyOrNoBirdOnlySetsTheSpotsBird) {
  const struct {
    int toyOn, bird;
  } cases[] = {{0, 5}, {1, 0}, {1, -3}, {1, 137}, {1, 5000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bird);
    spot.toyOn = c.toyOn;
    scp_birds_add_mail(spot, c.bird);
    EXPECT_EQ(spot.birdID, c.bird);
    EXPECT_EQ(waiting(1), 0);
    EXPECT_EQ(global.bird.height(), savetest::kBirdRows);  // the bird table never grows
    EXPECT_EQ(global.bird.num(5, BIRD_VISITS), 0);
  }
  // The early return also skips the save, unlike a full mailbox, which still saves.
  EXPECT_FALSE(eng::files::exists("mail.dat"));
}

TEST_F(MailTest, AFullMailboxWritesNothingButStillSaves) {
  // Marks all usable slots as waiting, which leaves no free one for the next letter.
  for (int s = 1; s <= MAIL_LAST_SLOT; ++s) {
    global.birdsMail.set(s, MAIL_BIRD, 9);
    global.birdsMail.set(s, MAIL_WAITING, 1);
  }
  const eng::Grid before = global.birdsMail;
  scp_birds_add_mail(spot, 5);
  EXPECT_EQ(spot.birdID, 5);
  EXPECT_EQ(global.bird.num(5, BIRD_MET), 0);
  // A visit that finds no slot is not counted, so the visits stay in step with the letters
  // written.
  EXPECT_EQ(global.bird.num(5, BIRD_VISITS), 0);
  for (int s = 0; s < 100; ++s)
    for (int f = 0; f < 7; ++f) ASSERT_EQ(global.birdsMail.get(s, f), before.get(s, f)) << s << "," << f;
  EXPECT_EQ(global.birdsMail.num(99, MAIL_WAITING), 0);  // slot 99 is never used
  EXPECT_EQ(saved_grid().num(98, MAIL_WAITING), 1);
}

// Each round fills the box once, 98 letters, so 25 rounds give 2450. At 2 in 19 about 258 of them
// should be shiny.
TEST_F(MailTest, KindsAndAmountsOfManyLetters) {
  std::map<int, int> normal, shiny;
  int letters = 0;
  for (int round = 0; round < 25; ++round) {
    // The box has to be emptied for each round, because a full one takes no more letters.
    global.birdsMail = fresh_grid();
    for (int i = 0; i < MAIL_LAST_SLOT; ++i) scp_birds_add_mail(spot, 1 + i % BIRD_COUNT);
    for (int s = 1; s <= MAIL_LAST_SLOT; ++s) {
      const int amount = static_cast<int>(global.birdsMail.num(s, MAIL_FEATHERS));
      ++(global.birdsMail.num(s, MAIL_SHINY) == 1 ? shiny : normal)[amount];
      ++letters;
    }
  }
  int shinyCount = 0;
  for (auto [amount, n] : shiny) {
    EXPECT_TRUE(amount == 1 || amount == 2) << amount;
    shinyCount += n;
  }
  for (auto [amount, n] : normal) {
    EXPECT_GE(amount, 4);
    EXPECT_LE(amount, 11);
  }
  // All eight amounts from 4 to 11 have to turn up, as do both shiny amounts; the range checks
  // above would pass even if some never came.
  EXPECT_EQ(normal.size(), 8u);
  EXPECT_EQ(shiny.size(), 2u);
  EXPECT_NEAR(static_cast<double>(shinyCount) / letters, 2.0 / 19, 0.018);  // about three deviations
}

TEST_F(MailTest, MailboxAppearsWhileALetterWaitsAndGoes) {
  scp_mailbox_exist_impl();
  EXPECT_FALSE(h.world().exists<obj_mail_box>());
  scp_birds_add_mail(spot, 3);
  scp_mailbox_exist_impl();
  // Called twice to show that a mailbox already there is kept and not doubled.
  scp_mailbox_exist_impl();
  ASSERT_EQ(h.world().count<obj_mail_box>(), 1);
  const obj_mail_box& box = *h.world().find<obj_mail_box>();
  // The centre of a 1920 wide screen is 960, and 960 + 400 = 1360.
  EXPECT_DOUBLE_EQ(box.x, 1360);  // 400 right of the centre on desktop
  double w = 0, hgt = 0;
  // If the sprite is not registered, both sizes stay 0 and the expected y is simply 1060.
  if (const eng::SpriteInfo* info = eng::sprites().info("spr_ui_btn_mail")) w = info->width, hgt = info->height;
  EXPECT_DOUBLE_EQ(box.y, 1080 - 20 - hgt / 2);
  global.desktopMode = 0;
  global.ww = 640;
  double px = 0, py = 0;
  scp_mailbox_positions(px, py);
  EXPECT_DOUBLE_EQ(px, 640 - 20 - w / 2);
  // Frees the only letter, after which the same call that made the icon must remove it.
  global.birdsMail.set(1, MAIL_WAITING, 0);
  scp_mailbox_exist_impl();
  EXPECT_FALSE(h.world().exists<obj_mail_box>());
}

TEST_F(MailTest, MailboxPulsesAndTakesATapOnlyWhenTheGardenIsFree) {
  auto& box = h.world().create<obj_mail_box>(1360, 1000, 0);
  h.frames(29);
  // For its first 29 frames the box ignores taps; the 30th sets okayGo and starts the pulse timer
  // at 90.
  EXPECT_EQ(box.okayGo, 0);
  box.on_left_release();
  EXPECT_TRUE(box.alive());
  h.frames(1);
  EXPECT_EQ(box.okayGo, 1);
  EXPECT_EQ(box.alarm[obj_mail_box::kPulseTimer], 90);
  // A tap does nothing with a screen, the tutorial, a pause or an alert.
  const struct {
    // Each row raises a single flag, so each of the four is shown to block the tap by itself.
    int tier, tutorial, paused, alert;
  } blocked[] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  for (const auto& b : blocked) {
    global.menuTier = b.tier;
    global.tutorialOn = b.tutorial;
    global.gameIsPaused = b.paused;
    global.buttonsPause = b.alert;
    box.on_left_release();
    EXPECT_TRUE(box.alive());
    EXPECT_FALSE(h.world().exists<obj_fade_transition>());
  }
  global.menuTier = global.tutorialOn = global.gameIsPaused = global.buttonsPause = 0;
  box.on_left_release();
  // The accepted tap removes the box at once, so a second tap cannot start another fade.
  EXPECT_FALSE(box.alive());
  ASSERT_TRUE(h.world().exists<obj_fade_transition>());
  EXPECT_EQ(h.world().find<obj_fade_transition>()->switchRoom, "Mail");
}

TEST_F(MailTest, AlertMarkCounterWrapsAfterTwo) {
  auto& box = h.world().create<obj_mail_box>(0, 0, 0);
  h.frames(40);
  // The counter gains 0.05 a frame: 40 frames reach 2 and the next one sets it back to 0. The sum
  // is compared with a tolerance because 0.05 is not exact in binary.
  EXPECT_NEAR(box.alertSpeed, 2.0, 1e-9);
  h.frames(1);
  EXPECT_EQ(box.alertSpeed, 0);
}

// The mail screen, opened and closed through its fades.
class MailScreenTest : public MailTest {
 protected:
  void SetUp() override {
    MailTest::SetUp();
    // The tests in this class close the screen and expect the mailbox to follow, which needs the
    // mail hooks in place.
    install_mail();
  }
  // Opens the screen without the fade that a tap on the mailbox starts, so the menu tier is raised
  // by hand. Closing has to bring it back to 0.
  void open() {
    scp_mail_screen_open();
    global.menuTier = 1;
  }
  // A multiset, so that two letters from one bird would count as two cards.
  std::multiset<int> shown() {
    std::multiset<int> birds;
    h.world().for_each<obj_mail_message>([&](obj_mail_message& m) { birds.insert(m.birdID); });
    return birds;
  }
  // The button must exist: it is there from opening until the closing fade is over, and find() has
  // nothing to return after that.
  void accept_all() { h.world().find<obj_mail_accept_all>()->on_left_release(); }
};

TEST_F(MailScreenTest, ThreeLettersOnDesktopMakeTwoRowsAndAcceptAllPaysThem) {
  global.birdsMail.set(1, MAIL_SHINY, 0);
  for (int b : {4, 8, 12}) scp_birds_add_mail(spot, b);
  // Fix the kinds and amounts: two normal letters and one shiny.
  const int amounts[] = {0, 5, 11, 2};
  // Overwrites the rolled amounts and kinds, so the payment can be worked out exactly.
  for (int s = 1; s <= 3; ++s) {
    global.birdsMail.set(s, MAIL_FEATHERS, amounts[s]);
    global.birdsMail.set(s, MAIL_SHINY, s == 3 ? 1 : 0);
  }
  global.feathers = 100;
  global.sfeathers = 10;
  open();
  EXPECT_EQ(global.menuArea, "Main Mail");
  ASSERT_EQ(shown(), (std::multiset<int>{4, 8, 12}));
  std::map<int, const obj_mail_message*> by_slot;
  h.world().for_each<obj_mail_message>([&](obj_mail_message& m) { by_slot[m.slot] = &m; });
  const double X = h.world().find<obj_mail>()->scrollSurf_X - 68;
  // Two columns, 480 apart, with rows 220 apart: the third letter starts the second row under the
  // first.
  EXPECT_DOUBLE_EQ(by_slot[1]->x, X + 310);
  EXPECT_DOUBLE_EQ(by_slot[2]->x, X + 790);
  EXPECT_DOUBLE_EQ(by_slot[3]->x, X + 310);
  EXPECT_DOUBLE_EQ(by_slot[3]->y - by_slot[1]->y, 220);
  EXPECT_EQ(by_slot[3]->isShiny, 1);
  EXPECT_TRUE(h.world().exists<obj_mail_banner>());

  accept_all();
  // The normal letters pay 5 + 11 on top of 100, and the shiny one pays 2 on top of 10 into the
  // other balance.
  EXPECT_EQ(global.feathers, 116);
  EXPECT_EQ(global.sfeathers, 12);
  for (int s = 0; s <= 3; ++s) EXPECT_EQ(waiting(s), 0) << s;
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(global.menuArea, "None");
  EXPECT_EQ(global.menuTier, 0);
  EXPECT_EQ(saved_grid().num(1, MAIL_WAITING), 0);
  // A second tap while the screen fades pays nothing more.
  accept_all();
  EXPECT_EQ(global.feathers, 116);
  h.frames(30);
  EXPECT_FALSE(h.world().exists<obj_mail>());
  EXPECT_FALSE(h.world().exists<obj_mail_accept_all>());
  EXPECT_FALSE(h.world().exists<obj_mail_banner>());
  EXPECT_FALSE(h.world().exists<obj_mail_box>());
}

// Runs a call in the step of the next frame, once.
class obj_in_a_frame : public eng::Instance {
  OBJECT_TYPE(obj_in_a_frame, eng::Instance)
 public:
  std::function<void()> run;
  // The function is assigned only after create() has returned, so an empty one has to be
  // tolerated.
  void on_step() override {
    if (run) run();
    run = nullptr;
    destroy();
  }
};

// A player's tap on accept all pays every letter in one frame: the wallet is
// written once, not once a letter, and holds the whole sum.
TEST_F(MailScreenTest, AcceptAllOf98LettersWritesTheWalletOnce) {
  // Fills the mailbox to its last slot, with the birds running from 1 to 98.
  for (int i = 0; i < 98; ++i) scp_birds_add_mail(spot, i % 100 + 1);
  ASSERT_EQ(scp_mail_waiting_count(), 98);
  double owed = 0;
  // Shiny letters are left out because they pay into sfeathers.
  for (int s = 1; s <= 98; ++s)
    if (global.birdsMail.num(s, MAIL_SHINY) == 0) owed += global.birdsMail.num(s, MAIL_FEATHERS);
  global.feathers = 0;
  open();
  h.frames(2);
  ASSERT_TRUE(h.world().exists<obj_mail_accept_all>());
  // The counter may already stand above 0, so only the difference across the tap is compared.
  const size_t before = eng::save_writes("feathers.dat");
  // The button's release, delivered in a frame as the player's tap is.
  h.world().create<obj_in_a_frame>(0, 0, 0).run = [this] { accept_all(); };
  h.frames(1);
  EXPECT_EQ(global.feathers, owed);
  EXPECT_EQ(eng::save_writes("feathers.dat") - before, 1u);
  // Clearing the balance before loading proves that the single write held the full sum and not a
  // part of it.
  global.feathers = 0;
  scp_data_load("feathers");
  EXPECT_EQ(global.feathers, owed);
}

TEST_F(MailScreenTest, AfterAcceptAllOnlyNewLettersShow) {
  for (int b : {4, 8, 12}) scp_birds_add_mail(spot, b);
  open();
  accept_all();
  // Lets the closing fade finish, so the old screen is gone before the next one opens.
  h.frames(30);
  scp_birds_add_mail(spot, 20);
  scp_birds_add_mail(spot, 21);
  EXPECT_EQ(global.birdsMail.num(1, MAIL_BIRD), 20);  // slot 1 again, every field replaced
  EXPECT_EQ(global.birdsMail.get(1, MAIL_NAME).text(), "Bird20");
  open();
  EXPECT_EQ(shown(), (std::multiset<int>{20, 21}));
}

TEST_F(MailScreenTest, ALetterWrittenWhileOpenIsNeitherPaidNorLost) {
  scp_birds_add_mail(spot, 4);
  open();
  // Goes to slot 2 while the only card on the screen is that of slot 1. Accept all must go by the
  // cards and not by the grid, or it would clear a letter the player never saw.
  scp_birds_add_mail(spot, 9);  // a visit ends while the screen is open
  accept_all();
  EXPECT_EQ(waiting(1), 0);
  EXPECT_EQ(waiting(2), 1);
  h.frames(30);
  // The letter left over brings the mailbox back once the screen has closed.
  EXPECT_TRUE(h.world().exists<obj_mail_box>());
}

TEST_F(MailScreenTest, ClosingWithTheMenuButtonKeepsEveryLetter) {
  for (int b : {4, 8}) scp_birds_add_mail(spot, b);
  const double before = global.feathers;
  open();
  EXPECT_FALSE(h.world().exists<obj_mail_box>());
  // Closes the screen the way the menu button does, without paying; the letters stay waiting and
  // the mailbox returns.
  scp_btn_menu_actions();
  h.frames(30);
  EXPECT_EQ(global.feathers, before);
  EXPECT_EQ(waiting(1), 1);
  EXPECT_EQ(waiting(2), 1);
  EXPECT_TRUE(shown().empty());
  EXPECT_FALSE(h.world().exists<obj_mail>());
  EXPECT_TRUE(h.world().exists<obj_mail_box>());
}

TEST_F(MailScreenTest, CardsShowTodaysHeartsCatalogueNameAndNestColour) {
  scp_birds_add_mail(spot, 6);
  scp_birds_add_mail(spot, 113);
  global.bird.set(6, BIRD_FRIEND_POINTS, 1800);  // befriended after the letter
  // The card must go on showing the catalogue name, so the nickname should appear nowhere on it.
  global.bird.set(6, BIRD_NICKNAME, "Sweetie");
  global.bird.set(113, BIRD_NEST_ONLY, 1);
  global.bird.set(113, BIRD_TINT, eng::make_colour(10, 20, 30));
  for (int desktop : {1, 0}) {
    SCOPED_TRACE(desktop);
    global.desktopMode = desktop;
    open();
    std::map<int, const obj_mail_message*> by_bird;
    h.world().for_each<obj_mail_message>([&](obj_mail_message& m) { by_bird[m.birdID] = &m; });
    ASSERT_EQ(by_bird.size(), 2u);
    // The level is worked out from the points when the screen opens: 1800 make 10 hearts, though
    // the bird had 0 when the letter was written.
    EXPECT_EQ(by_bird[6]->birdFriendLevel, 10);
    EXPECT_EQ(by_bird[6]->birdName, "Bird6");
    EXPECT_EQ(by_bird[6]->birdSprite, "spr_bird_idle_6");
    // Red is what a bird gets that is not nest only; bird 113 shows its own tint.
    EXPECT_EQ(by_bird[6]->babyColor, eng::make_colour(255, 0, 0));
    EXPECT_EQ(by_bird[113]->isBaby, 1);
    EXPECT_EQ(by_bird[113]->babyColor, eng::make_colour(10, 20, 30));
    // Ends the screen at once, without a fade, so the next pass opens a new one in the other
    // layout.
    scp_mail_screen_closed();
  }
}

TEST_F(MailScreenTest, TheGardenTickWritesThroughTheHooks) {
  // Stops the test here if the hook is not set, since calling an empty function would throw.
  ASSERT_TRUE(garden_tick_hooks().birds_add_mail);
  garden_tick_hooks().birds_add_mail(spot, 30);
  garden_tick_hooks().mailbox_exist();
  EXPECT_EQ(global.birdsMail.num(1, MAIL_BIRD), 30);
  EXPECT_TRUE(h.world().exists<obj_mail_box>());
}

}  // namespace
