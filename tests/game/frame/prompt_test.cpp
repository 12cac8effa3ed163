// The yes/no prompt: its keys and questions, its box sizes, and the answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/catalogue/bird_catalogue.h"
#include "game/frame/fade.h"
#include "game/frame/frame_sprites.h"
#include "game/frame/prompt.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/nest/baby_tables.h"
#include "game/saves/sections.h"
#include "support/counter_stand_in.h"
#include "game/shop/item_catalogue.h"
#include "game/item_columns.h"
#include "platform/url.h"
#include "support/harness.h"
#include "support/screen_fixture.h"

using namespace game;

namespace {

// Screens built elsewhere that the answers reach by type.
class obj_shop_fexchange : public eng::Instance {
  // Stands in for the exchange window and records each user event it gets, so a test can see how
  // often a trade was asked for.
  OBJECT_TYPE(obj_shop_fexchange, eng::Instance)
 public:
  std::vector<int> events;
  void on_user(int n) override { events.push_back(n); }
};
// Only its presence matters: both answers to the refill question must close it.
class obj_fill_food : public eng::Instance {
  OBJECT_TYPE(obj_fill_food, eng::Instance)
};
// Both answers to the photo question must destroy it.
class obj_photo_take_preview : public eng::Instance {
  OBJECT_TYPE(obj_photo_take_preview, eng::Instance)
};
// The bank answers run only while an instance of this type exists.
class obj_options_cloud : public eng::Instance {
  OBJECT_TYPE(obj_options_cloud, eng::Instance)
};

// Runs each test in an empty room with sound and web pages recorded instead of played or opened.
// The tests act through taps on the yes and no buttons and then read the boxes, the globals and
// the files.
class PromptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::add_frame_sprites();
    test::open_empty_room(h.world(), false);
    set_sound_backend(&audio);
    // Returning true reports the page as opened. The callback holds a pointer to this fixture,
    // which is why TearDown has to remove it.
    platform::set_url_opener([this](const std::string& u) {
      opened.push_back(u);
      return true;
    });
    // Registered answers and hooks outlive a single test and may refer to its locals, so they are
    // cleared both before and after each one.
    scp_prompt_clear_answers();
    prompt_hooks() = {};
  }
  void TearDown() override {
    // The backend pointer refers to a member of this fixture, so it is taken back before the
    // member is gone.
    set_sound_backend(nullptr);
    platform::set_url_opener(nullptr);
    scp_prompt_clear_answers();
    prompt_hooks() = {};
  }
  // Gives the k-th open box, or null when there are not that many, so check boxes() before using
  // the result.
  obj_basic_prompt* box(int k = 0) { return h.world().find<obj_basic_prompt>(k); }
  int boxes() { return h.world().count<obj_basic_prompt>(); }
  bool yes() { return h.tap("obj_basic_prompt_yes"); }
  bool no() { return h.tap("obj_basic_prompt_no"); }
  // Gives an empty string when no fade is running, so comparing it with an id also checks that
  // there is one.
  std::string fade_id() {
    auto* f = h.world().find<obj_fade_transition>();
    return f ? f->switchRoom : "";
  }
  // Looks for the name anywhere in the recorded calls. The record is never cleared during a test,
  // so a sound heard once counts as played until the end.
  bool played(const std::string& snd) {
    for (const auto& c : audio.calls)
      if (c.find(snd) != std::string::npos) return true;
    return false;
  }

  test::Harness h;
  test::RecordingAudio audio;
  std::vector<std::string> opened;
};

}  // namespace

TEST_F(PromptTest, EveryKeyAsksItsQuestion) {
  // The rehatch question finds its name in two steps: the grabbed baby is row 3, that row names
  // adult bird 7, and bird 7 is called "Wren".
  global.bird.set(7, 0, "Wren");
  global.babyBirdData.set(3, BABY_ADULT_BIRD, 7);
  global.grabBirdID = 3;
  PromptContext ctx;
  // The four amounts differ, so a mixed-up field would show in the text. The zero is there to
  // prove that the question still spells out "0 Shiny Feathers".
  ctx.deposit_num_n = 1200, ctx.deposit_num_s = 5;
  ctx.withdraw_num_n = 40, ctx.withdraw_num_s = 0;
  ctx.expansionCost = 200;
  global.desktopMode = 0;  // "Cash Shop" asks only on phones
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Autoset", "Automatically place items? (Any birds will fly away.)"},
      {"Decorate Close", "Are you sure you want to close without saving?"},
      {"Exchange Normal", "Trade 10 Shiny Feathers for 250 Regular Feathers?"},
      {"Exchange Shiny", "Trade 750 feathers for 10 shiny feathers?"},
      {"Whistle", "Do you want to use the whistle?"},
      {"View Photo Preview", "Do you want to save this image?"},
      {"Buy Expand", "Would you like to use 200 Shiny Feathers for the expansion?"},
      {"Refill Seeds", "Are you sure you want to refill before the current seed is empty?"},
      {"Toy Place", "Do you want to place down this toy now?"},
      {"Options EULA", "Leave the game to view the EULA?"},
      {"Options PRIVACY", "Leave the game to view the Privacy Policy?"},
      {"Options Website", "Leave the game to view the official website?"},
      {"Options Help", "Leave the game to view the Help page?"},
      {"Buy Set 1", "Do you want to pay 300 shiny feathers for the Lovely Set?"},
      {"Buy Set 2", "Do you want to pay 300 shiny feathers for the Lucky Set?"},
      {"Cloud - Upload",
       "Would you like to back up your current game data to the cloud?\n \n WARNING: Any data currently uploaded "
       "to the cloud will be overwritten."},
      {"Cloud - Download",
       "Would you like to recover your last back up from the cloud?\n \n WARNING: All data currently on this "
       "device will be replaced. This cannot be undone."},
      {"Tutorial Start", "Would you like a quick tutorial on how to play?"},
      {"NPC Gift Food", "Do you want to purchase this item?"},
      {"Delete Data", "Do you want to delete all of your data?"},
      {"Delete Data 2",
       "Keep in mind that this will delete everything. Your bird journal, your inventory, your gardens etc.\n\t\nAre "
       "you sure you want to delete this?"},
      {"Delete Data 3", "Are you really sure you want to delete all your data? This cannot be undone."},
      {"Bank Deposit", "Do you want to deposit 1200 feathers and 5 Shiny Feathers to your Pimby Bird Bank?"},
      {"Bank Withdraw", "Do you want to withdraw 40 feathers and 0 Shiny Feathers from your Pimby Bird Bank?"},
      {"Rehatch Baby", "Do you want to turn Wren back into a baby?"},
      {"Cash Shop", "Would you like to visit the Shiny Shop?"},
  };
  // Ties the table to the real key list: a key added to the game without a row here fails at this
  // line.
  EXPECT_EQ(prompt_keys().size(), cases.size());
  for (const auto& [key, text] : cases) {
    scp_basic_prompt(key, ctx);
    ASSERT_EQ(boxes(), 1) << key;
    EXPECT_EQ(box()->drawText, text) << key;
    // Both buttons carry the key as their state, which tells a later tap which question it is
    // answering.
    EXPECT_EQ(h.world().find<obj_basic_prompt_yes>()->state, key);
    EXPECT_EQ(h.world().find<obj_basic_prompt_no>()->state, key);
    EXPECT_EQ(global.gameIsPaused, 1) << key;
    // Without the close and the frame after it, the next prompt would find this box still open and
    // the count of one would fail.
    scp_close_prompts();
    h.frames(1);
  }
  // A custom cost reaches the exchange question as a plain whole number.
  ctx.featherCost = 1500.7;
  // The fraction is dropped, not rounded: 1500.7 reads as 1500. Only the first amount follows the
  // cost; the 250 stays as it was in the default question.
  EXPECT_EQ(prompt_question("Exchange Normal", ctx), "Trade 1500 Shiny Feathers for 250 Regular Feathers?");
}

// A refused prompt must leave no box and must not pause the game, since there would be no button
// to end the pause. Keys match by exact case, so "autoset" is unknown.
TEST_F(PromptTest, UnknownKeysAndDesktopCashShopOpenNothing) {
  global.gameIsPaused = 0;
  for (const char* key : {"", "autoset", "Delete Data 4", "Cash Shop"}) {
    scp_basic_prompt(key);
    EXPECT_EQ(boxes(), 0) << key;
  }
  global.desktopMode = 0;
  // Even on the phone, the shop question is not asked while the exchange window is open.
  h.world().create<obj_shop_fexchange>(0, 0, 0);
  scp_basic_prompt("Cash Shop");
  EXPECT_EQ(boxes(), 0);
  EXPECT_EQ(global.gameIsPaused, 0);
}

TEST_F(PromptTest, BoxLayoutAndScaleIn) {
  // One-line questions take the small box; the three-line ones the large box.
  for (const char* key : {"Whistle", "Cloud - Upload", "Delete Data 2", "Autoset"}) {
    scp_basic_prompt(key);
    // The box starts at nine tenths of its size or more and has grown to full size within the ten
    // frames below.
    EXPECT_GE(box()->textScale, 0.9);
    auto* y = h.world().find<obj_basic_prompt_yes>();
    auto* n = h.world().find<obj_basic_prompt_no>();
    EXPECT_DOUBLE_EQ(y->x, box()->x - 100);
    EXPECT_DOUBLE_EQ(n->x, box()->x + 100);
    h.frames(10);
    const bool three_lines = std::string(key) == "Cloud - Upload" || std::string(key) == "Delete Data 2";
    // The box picture decides how far down the buttons sit: picture 0 is the large box with
    // buttons 239 below its centre, picture 2 the small one with 102.
    EXPECT_EQ(box()->bgFrameSelect, three_lines ? 0 : 2) << key;
    EXPECT_DOUBLE_EQ(y->y - box()->y, three_lines ? 239 : 102) << key;
    EXPECT_DOUBLE_EQ(n->y, y->y);
    EXPECT_NEAR(box()->textScale, 1, 1e-9);
    EXPECT_NEAR(y->scaleIn, 1, 1e-9);
    scp_close_prompts();
    h.frames(1);
  }
  // The values sit on both sides of each limit. A height of exactly 50 still gets the small box,
  // anything above it the middle one, and exactly 90 already gets the large one.
  struct {
    double height;
    int frame;
  } bands[] = {{10, 2}, {49.9, 2}, {50, 2}, {50.1, 1}, {89.9, 1}, {90, 0}, {400, 0}};
  for (const auto& b : bands) EXPECT_EQ(prompt_frame_for_height(b.height), b.frame) << b.height;

  scp_basic_prompt("View Photo Preview");
  EXPECT_DOUBLE_EQ(box()->x, global.midPosX - 10);
  EXPECT_DOUBLE_EQ(box()->y, global.midPosY + 300);  // below the photo it asks about, clear of it
}

// A prompt raised over an open one does not replace it. A second box appears, and every box and
// button takes on the newer question, so whichever button is hit gives the same answer.
TEST_F(PromptTest, ASecondPromptRewritesEveryBoxAndOneTapAnswersOnce) {
  global.desktopMode = 0;
  auto& window = h.world().create<obj_shop_fexchange>(0, 0, 0);
  scp_basic_prompt("Exchange Normal");
  scp_basic_prompt("Exchange Shiny");
  ASSERT_EQ(boxes(), 2);
  EXPECT_EQ(box(0)->drawText, box(1)->drawText);
  h.world().for_each<obj_basic_prompt_btn>([](obj_basic_prompt_btn& b) { EXPECT_EQ(b.state, "Exchange Shiny"); });

  // Both yes buttons lie under the tap: the trade runs once, and the boxes stay for the window to close.
  ASSERT_TRUE(yes());
  // Event 2 is how the yes asks the window for the trade; a single entry shows that only one of
  // the two buttons acted.
  EXPECT_EQ(window.events, std::vector<int>{2});
  EXPECT_EQ(boxes(), 2);
  EXPECT_EQ(global.gameIsPaused, 0);
  // With the boxes still open, another tap is a new answer and trades again, which makes two
  // entries in all.
  ASSERT_TRUE(yes());
  EXPECT_EQ(window.events, (std::vector<int>{2, 2}));

  // A no returns to the exchange window and closes every box, keeping input paused for the debounce.
  global.menuArea = "Feather Exchange Prompt";
  ASSERT_TRUE(no());
  EXPECT_EQ(boxes(), 0);
  EXPECT_EQ(h.world().count<obj_basic_prompt_btn>(), 0);
  EXPECT_EQ(global.menuArea, "Feather Exchange");
  EXPECT_EQ(global.gameIsPaused, 1);
  EXPECT_TRUE(played("snd_btn_close"));
}

// Each yes closes its own box and raises the next question, so there is one box at every step.
// Files go only on the third yes, and a no there leaves them untouched.
TEST_F(PromptTest, DeleteChainNeedsThreeYesAnswers) {
  ASSERT_TRUE(eng::files::write_atomic("feathers.dat", "x"));
  scp_basic_prompt("Delete Data");
  ASSERT_TRUE(yes());
  ASSERT_EQ(boxes(), 1);
  // rfind with position 0 matches only at the start, so this asks whether the text begins with
  // those words.
  EXPECT_EQ(box()->drawText.rfind("Keep in mind", 0), 0u);
  // The answered box leaves the world in this frame, so the next tap meets only the new question.
  h.frames(1);
  ASSERT_TRUE(yes());
  ASSERT_EQ(boxes(), 1);
  EXPECT_EQ(h.world().find<obj_basic_prompt_yes>()->state, "Delete Data 3");
  h.frames(1);
  // A no at the last step deletes nothing.
  ASSERT_TRUE(no());
  EXPECT_EQ(boxes(), 0);
  EXPECT_TRUE(eng::files::exists("feathers.dat"));

  // The player's own delete also removes the copies failed loads kept aside,
  // but no file whose name merely contains the word.
  for (const char* f : {"feathers.dat.damaged", "options.dat.damaged.2", "bird.dat.damaged.10", "my.damaged.notes"})
    ASSERT_TRUE(eng::files::write_atomic(f, "x"));
  // Opened straight at the last question, since the first half has already walked the chain.
  scp_basic_prompt("Delete Data 3");
  ASSERT_TRUE(yes());
  EXPECT_FALSE(eng::files::exists("feathers.dat"));
  for (const char* f : {"feathers.dat.damaged", "options.dat.damaged.2", "bird.dat.damaged.10"})
    EXPECT_FALSE(eng::files::exists(f)) << f;
  EXPECT_TRUE(eng::files::exists("my.damaged.notes"));
  EXPECT_EQ(boxes(), 0);
  // After the deletion the game fades to the options menu, recorded as having been entered from
  // the title screen.
  EXPECT_EQ(global.lastOptionFrom, "Title Screen");
  EXPECT_EQ(fade_id(), "Main Menu Options Menu");
}

// The yes writes the sprite named by global.newSprite to a file named after the bird and its album
// slot, so bird 12 with slot 3 becomes images/bird_album_12_3.png. Both answers close the preview
// and return to the garden.
TEST_F(PromptTest, PhotoPreviewSavesIntoTheAlbumSlot) {
  eng::Pixels px;
  px.width = px.height = 4;
  // Four bytes per pixel for a 4 by 4 picture, which makes 64.
  px.rgba.assign(4 * 4 * 4, 200);
  eng::sprites().add_sprite("spr_test_capture", px, 0, 0);
  global.newSprite = "spr_test_capture";
  global.menuArea = "View Photo Preview";
  global.menuTier = 2;
  h.world().create<obj_photo_take_preview>(0, 0, 0);
  PromptContext ctx;
  ctx.birdID = 12, ctx.birdAlbumNoFree = 3;
  scp_basic_prompt("View Photo Preview", ctx);
  ASSERT_TRUE(yes());
  EXPECT_TRUE(eng::files::exists("images/bird_album_12_3.png"));
  EXPECT_FALSE(h.world().exists<obj_photo_take_preview>());
  EXPECT_EQ(global.menuArea, "None");
  EXPECT_EQ(global.menuTier, 0);
  EXPECT_EQ(boxes(), 0);

  // The no closes the preview and saves nothing.
  h.world().create<obj_photo_take_preview>(0, 0, 0);
  global.menuArea = "View Photo Preview";
  // A different slot, so the file saved by the first half cannot be mistaken for one saved by the
  // no.
  ctx.birdAlbumNoFree = 4;
  scp_basic_prompt("View Photo Preview", ctx);
  h.frames(1);
  ASSERT_TRUE(no());
  EXPECT_FALSE(eng::files::exists("images/bird_album_12_4.png"));
  EXPECT_FALSE(h.world().exists<obj_photo_take_preview>());
  EXPECT_EQ(global.menuArea, "None");
  // The sprite table is shared by all tests, so the picture added above is taken out again.
  eng::sprites().remove_sprite("spr_test_capture");
}

// Yes and no share the clean-up: the seed menu goes, ads are switched off, and area and tier
// return to the garden. Only the yes reaches the registered answer, so two passes count one
// filling.
TEST_F(PromptTest, RefillSeedsBothAnswersCloseTheSeedMenuAndStopAds) {
  auto& counter = h.world().create<test::obj_counter_stand_in>(0, 0, 0);
  int filled = 0;
  scp_prompt_register_answer("Refill Seeds", [&](obj_basic_prompt_yes&) { ++filled; });
  for (bool answer_yes : {true, false}) {
    // Set again on each pass, because the answer before has just cleared all three.
    global.adsEnabled = 1;
    global.menuArea = "Fill Food";
    global.menuTier = 2;
    h.world().create<obj_fill_food>(0, 0, 0);
    scp_basic_prompt("Refill Seeds");
    ASSERT_TRUE(answer_yes ? yes() : no());
    EXPECT_FALSE(h.world().exists<obj_fill_food>());
    EXPECT_EQ(global.adsEnabled, 0);
    EXPECT_EQ(global.menuArea, "None");
    EXPECT_EQ(global.menuTier, 0);
    EXPECT_EQ(boxes(), 0);
    h.frames(1);
  }
  EXPECT_EQ(filled, 1);
  // One request over both passes, so just one of the two answers asks for it.
  EXPECT_EQ(counter.asked(), std::vector<std::string>{"Snap"});
  EXPECT_TRUE(eng::files::exists("seedlevels.dat"));
}

// The licence and privacy pages have a separate address for each layout, chosen by desktopMode
// when the question is answered. The website and help pages have a single address each.
TEST_F(PromptTest, OptionsPagesOpenTheLayoutsAddress) {
  struct {
    const char* key;
    int desktop;
    std::string url;
  } cases[] = {
      {"Options EULA", 1, global.urlEulaDesktop},      {"Options EULA", 0, global.urlEulaPhone},
      {"Options PRIVACY", 1, global.urlPrivacyDesktop}, {"Options PRIVACY", 0, global.urlPrivacyPhone},
      {"Options Website", 0, global.urlWebsite},        {"Options Help", 1, global.urlHelpDesk},
  };
  for (const auto& c : cases) {
    // Emptied for each case, so the comparison below also proves that exactly one page was opened.
    opened.clear();
    global.desktopMode = c.desktop;
    scp_basic_prompt(c.key);
    ASSERT_TRUE(yes());
    EXPECT_EQ(opened, std::vector<std::string>{c.url}) << c.key;
    EXPECT_EQ(boxes(), 0);
    h.frames(1);
  }
  // A no opens nothing.
  opened.clear();
  scp_basic_prompt("Options Help");
  ASSERT_TRUE(no());
  EXPECT_TRUE(opened.empty());
}

// No grants the starter items; so does yes while the tutorial is not built
// (it has no answer owner), so the game never stays at the tutorial's start.
class TutorialAnswer : public PromptTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TutorialAnswer, TheTutorialOfferGrantsTheStarterItems) {
  const bool answer_yes = GetParam();
  // A null answer counts as having no owner, so a yes falls back to the same grant as a no.
  scp_prompt_register_answer("Tutorial Start", nullptr);
  // The item tables have to be filled before the grant can mark their rows as owned.
  scp_itemdb_toys();
  scp_itemdb_gifts();
  scp_itemdb_hats();
  // Starts above 1 so that the check below can tell setting the quantity from adding to it, which
  // would give 5.
  global.itemGifts.set(5, TREAT_QUANTITY, 4);
  global.tutorialOn = 1;
  global.feathers = 200;
  auto& counter = h.world().create<test::obj_counter_stand_in>(0, 0, 0);
  scp_basic_prompt("Tutorial Start");
  ASSERT_TRUE(answer_yes ? yes() : no());
  EXPECT_EQ(global.tutorialStage, -1);
  EXPECT_EQ(global.tutorialOn, 0);
  EXPECT_EQ(global.feathers, 500);
  EXPECT_EQ(global.itemToys.num(5, TOY_OWNED), 1);
  EXPECT_EQ(global.itemGifts.num(5, TREAT_OWNED), 1);
  EXPECT_EQ(global.itemGifts.num(5, TREAT_QUANTITY), 1);  // set to 1, not increased
  EXPECT_EQ(global.itemHats.num(1, HAT_QUANTITY), 1);
  EXPECT_EQ(counter.asked(), std::vector<std::string>{"Count"});
  EXPECT_EQ(boxes(), 0);
  if (!answer_yes) {
    EXPECT_EQ(global.gameIsPaused, 1);  // the debounce
  }

  // What was granted is saved.
  global.tutorialOn = 1;
  global.itemToys.set(5, TOY_OWNED, 0);
  global.feathers = 0;
  scp_data_load("tutorial");
  scp_data_load("toyData");
  scp_data_load("feathers");
  EXPECT_EQ(global.tutorialOn, 0);
  EXPECT_EQ(global.itemToys.num(5, TOY_OWNED), 1);
  EXPECT_EQ(global.feathers, 500);
}

// Bool gives false first and then true, so the "No" run comes before the "Yes" run.
INSTANTIATE_TEST_SUITE_P(NoAndYes, TutorialAnswer, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "Yes" : "No"); });

// Shows which part of an answer belongs to the prompt and which to the registered owner: the owner
// runs with the pressed button and its context, while closing, sound and pause are handled around
// it. "Buy Set 1" is registered but never asked, so it must not appear in the record.
TEST_F(PromptTest, AnswersHandedToTheirOwners) {
  std::vector<std::string> ran;
  for (const char* key : {"Tutorial Start", "Buy Set 1", "Whistle", "Bank Deposit"})
    scp_prompt_register_answer(key, [&ran, key](obj_basic_prompt_yes& b) {
      // The amount is read from the context stored on the button. Questions asked without one give
      // 0, as in "Whistle 0", while the bank question gives 30.
      ran.push_back(std::string(key) + " " + std::to_string(static_cast<int>(b.context.deposit_num_n)));
      // The whistle's owner closes the box itself; the other answers here leave that to the
      // prompt.
      if (std::string(key) == "Whistle") scp_close_prompts();
    });
  int menu_refresh = 0;
  // Stands where the menu button's refresh would be, so the test can count the calls.
  prompt_hooks().ad_menu_y_garden = [&] { ++menu_refresh; };

  scp_basic_prompt("Tutorial Start");
  ASSERT_TRUE(yes());
  EXPECT_EQ(boxes(), 0);
  EXPECT_EQ(global.gameIsPaused, 0);
  EXPECT_TRUE(played("snd_btn_click"));

  // The whistle's yes leaves the game paused and refreshes the menu button.
  scp_basic_prompt("Whistle");
  ASSERT_TRUE(yes());
  EXPECT_EQ(global.gameIsPaused, 1);
  EXPECT_EQ(menu_refresh, 1);

  // The bank answers run only while the cloud screen is open; without it they only close.
  PromptContext ctx;
  ctx.deposit_num_n = 30;
  // Asked twice with the same context, first without the cloud screen and then with it. The single
  // "Bank Deposit 30" below comes from the second time.
  scp_basic_prompt("Bank Deposit", ctx);
  ASSERT_TRUE(yes());
  EXPECT_EQ(boxes(), 0);
  h.world().create<obj_options_cloud>(0, 0, 0);
  scp_basic_prompt("Bank Deposit", ctx);
  ASSERT_TRUE(yes());
  EXPECT_EQ(ran, (std::vector<std::string>{"Tutorial Start 0", "Whistle 0", "Bank Deposit 30"}));

  // A yes whose owner is not there yet closes the box rather than leave the game under it.
  scp_basic_prompt("Autoset");
  ASSERT_TRUE(yes());
  EXPECT_EQ(boxes(), 0);
}

// These answers start a fade and differ in what they leave behind. Rehatching keeps input paused;
// placing a toy leaves its box open, so the loop closes it.
TEST_F(PromptTest, FadeAnswers) {
  global.desktopMode = 0;
  struct {
    const char* key;
    const char* fade;
    int paused_after;
    bool closes;
  } cases[] = {{"Rehatch Baby", "Egg Select Hatched", 1, true},
               {"Cash Shop", "Cash Shop", 0, true},
               {"Toy Place", "Toy Place", 0, false}};
  for (const auto& c : cases) {
    scp_basic_prompt(c.key);
    ASSERT_TRUE(yes());
    EXPECT_EQ(fade_id(), c.fade);
    EXPECT_EQ(global.gameIsPaused, c.paused_after) << c.key;
    EXPECT_EQ(boxes(), c.closes ? 0 : 1) << c.key;
    scp_close_prompts();
    // The old fade must be gone before the next case, or fade_id could return its id instead of
    // the new one.
    h.world().destroy_all<obj_fade_transition>();
    h.frames(1);
  }
}

// The nested question pauses the game again and is then closed together with the first, leaving no
// button that could end the pause. The yes therefore has to clear it after the owner returns.
TEST_F(PromptTest, ShortWalletPurchaseDoesNotLeaveInputPaused) {
  // On a phone the not-enough path raises "Cash Shop" inside the purchase, and the purchase closes every box.
  global.desktopMode = 0;
  for (const char* key : {"Buy Set 1", "Buy Expand"}) {
    // Plays the part of a purchase that finds too few feathers: it raises the shop question and
    // then closes all the boxes, in that order.
    scp_prompt_register_answer(key, [](obj_basic_prompt_yes&) {
      scp_basic_prompt("Cash Shop");
      scp_close_prompts();
    });
    scp_basic_prompt(key);
    ASSERT_TRUE(yes());
    EXPECT_EQ(boxes(), 0) << key;
    EXPECT_EQ(global.gameIsPaused, 0) << key;
    h.frames(1);
  }
}
