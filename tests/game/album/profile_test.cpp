// The profile page: what the hearts reveal, stepping between met birds, the
// nickname, the letter and the gift hat, and the back step.
#include "album_fixture.h"
#include "game/album/dressup.h"
#include "game/catalogue/hearts.h"
#include "game/catalogue/profile_texts.h"
#include "game/frame/alerts.h"
#include "game/frame/award.h"
#include "game/frame/keyboard.h"
#include "game/meta/testing_room.h"
#include "game/wiring.h"
#include "game/saves/sections.h"
#include "game/item_columns.h"
#include "platform/text_dialog.h"

using namespace game;
using album_test::AlbumFixture;

namespace {

// The flag handed to AlbumFixture picks the layout, false for desktop and true for phones.
// Inheriting from it as well as from the gtest base lets the tests call meet, open_profile, tap
// and page directly.
class ProfileDesktop : public ::testing::Test, public AlbumFixture {
 protected:
  ProfileDesktop() : AlbumFixture(false) {}
};
// The phone layout matters for the nickname, which is asked for through the platform's text dialog
// instead of the game's own keyboard.
class ProfilePhone : public ::testing::Test, public AlbumFixture {
 protected:
  ProfilePhone() : AlbumFixture(true) {}
};

// Reads the bird table back from its file, as the next start would.
void reload_birds() {
  // Building the table anew drops what is in memory before the file is loaded. Without this step a
  // value that was not saved would still be there and the check after it would pass.
  scp_birddb();
  scp_data_load("birdData");
}

}  // namespace

// Each heart opens one thing: 1 the home town, 2 the type, 3 the birthday, 4 the toys, 5 the
// treats, 6 the hats and 7 the quote. Favourites reached by hearts alone show as silhouettes, not
// as found.
TEST_F(ProfileDesktop, HeartsRevealTheFactsQuoteAndFavouritesInTurn) {
  const int bird = 30;
  struct Reveal {
    int hearts;
    bool home, type, birthday, quote;
    FavFace toys, treats, hats;
  };
  const FavFace H = FavFace::Hidden, S = FavFace::Silhouette;
  const Reveal table[] = {
      {0, false, false, false, false, H, H, H}, {1, true, false, false, false, H, H, H},
      {2, true, true, false, false, H, H, H},   {3, true, true, true, false, H, H, H},
      {4, true, true, true, false, S, H, H},    {5, true, true, true, false, S, S, H},
      {6, true, true, true, false, S, S, S},    {7, true, true, true, true, S, S, S},
  };
  for (const Reveal& r : table) {
    meet(bird, r.hearts);
    obj_birds_profile& p = open_profile(bird);
    EXPECT_EQ(p.hearts, r.hearts);
    EXPECT_EQ(p.homeTown == "???", !r.home) << r.hearts;
    EXPECT_EQ(p.birdType == "???", !r.type) << r.hearts;
    EXPECT_EQ(p.birthday == "???", !r.birthday) << r.hearts;
    EXPECT_EQ(p.quote, r.quote ? scp_bird_quote_get(bird) : "???") << r.hearts;
    // The description does not depend on hearts and is there from 0.
    EXPECT_EQ(p.description, scp_bird_desc_get(bird));
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(p.favToys[static_cast<size_t>(k)].face, r.toys) << r.hearts;
      EXPECT_EQ(p.favTreats[static_cast<size_t>(k)].face, r.treats) << r.hearts;
      EXPECT_EQ(p.favHats[static_cast<size_t>(k)].face, r.hats) << r.hearts;
    }
    // The table stops at 7 hearts, and the gift button comes with 10.
    EXPECT_FALSE(h.world().exists<obj_birds_btn_gift>());
    h.frames(1);
    // The quotation marks are added when drawing, around the placeholder as well as around the
    // real quote.
    EXPECT_TRUE(h.drew(r.quote ? "\"" + scp_bird_quote_get(bird) + "\"" : "\"???\""));
    EXPECT_TRUE(h.drew("No. 30"));
    // The page goes before the next row, so that each heart count is read by a newly opened page.
    p.destroy();
  }
}

TEST_F(ProfileDesktop, FavouritesFoundEarlyShowAndAnOwnedFavouriteHatIsMarkedAndSaved) {
  const int bird = 30;
  meet(bird, 0);
  // The columns count favourites from 1 and the page's arrays from 0, so toy 1 is favToys[0] and
  // hat 2 below is favHats[1].
  global.bird.set(bird, BIRD_FAV_TOY_1_FOUND, 1);
  const int hat = static_cast<int>(global.bird.whole(bird, BIRD_FAV_HAT_2));
  ASSERT_GT(hat, 0);
  // Only ownership is set for the hat, not its found mark; opening the page has to notice it.
  global.birdHatInv.set(bird, hat, 1);
  obj_birds_profile& p = open_profile(bird);
  EXPECT_EQ(p.favToys[0].face, FavFace::Found);
  EXPECT_EQ(p.favToys[1].face, FavFace::Hidden);
  EXPECT_EQ(p.favHats[1].face, FavFace::Found);
  // Opening the page writes to the bird table: the owned hat turns into a found mark, and the
  // reload below shows that it was saved as well.
  EXPECT_EQ(global.bird.whole(bird, BIRD_FAV_HAT_2_FOUND), 1);
  reload_birds();
  EXPECT_EQ(global.bird.whole(bird, BIRD_FAV_HAT_2_FOUND), 1);
}

TEST_F(ProfileDesktop, ArrowsStepThroughMetBirdsInAlbumOrderAndWrap) {
  // Album positions 16 (bird 23), 40 and 135 are met.
  meet(23, 10);
  meet(40);
  meet(135);
  // The page is refilled in place when an arrow is tapped, so this reference stays good through
  // the steps below.
  obj_birds_profile& p = open_profile(40);
  ASSERT_TRUE(h.world().exists<obj_birds_btn_name_edit>());
  // Traced from bird 40: right to 135, right again past the end to 23, left past the start to 135,
  // then left to 40 and left to 23. Birds that are not met are skipped.
  struct Step {
    const char* arrow;
    int bird;
  } steps[] = {{"obj_birds_profile_btn_rarrow", 135}, {"obj_birds_profile_btn_rarrow", 23},
               {"obj_birds_profile_btn_larrow", 135}, {"obj_birds_profile_btn_larrow", 40},
               {"obj_birds_profile_btn_larrow", 23}};
  for (const Step& s : steps) {
    ASSERT_TRUE(tap(s.arrow));
    EXPECT_EQ(p.birdID, s.bird) << s.arrow;
    // The global bird number has to follow the page with each step.
    EXPECT_EQ(global.tempBirdID, s.bird);
    // Only the bird at 10 hearts has its gift.
    EXPECT_EQ(h.world().count<obj_birds_btn_gift>(), s.bird == 23 ? 1 : 0);
  }
}

TEST_F(ProfileDesktop, WithOneMetBirdTheArrowsLeaveThePageAsItIs) {
  meet(12, 10);
  obj_birds_profile& p = open_profile(12);
  // The button's id is kept because a gift button that was removed and made again would look the
  // same but carry another id.
  const uint64_t gift = h.world().find<obj_birds_btn_gift>()->id();
  for (const char* arrow : {"obj_birds_profile_btn_rarrow", "obj_birds_profile_btn_larrow"}) {
    ASSERT_TRUE(tap(arrow));
    EXPECT_EQ(p.birdID, 12);
    ASSERT_NE(h.world().find<obj_birds_btn_gift>(), nullptr);
    EXPECT_EQ(h.world().find<obj_birds_btn_gift>()->id(), gift);
  }
}

TEST_F(ProfileDesktop, NicknameOpensAtEightHeartsAndTheKeyboardNamesTheBird) {
  const int bird = 30;
  const std::string name = global.bird.str(bird, BIRD_NAME);
  meet(bird, 7);
  open_profile(bird);
  ASSERT_TRUE(tap("obj_birds_btn_name_edit"));
  ASSERT_NE(h.world().find<obj_alert_message>(), nullptr);
  EXPECT_EQ(h.world().find<obj_alert_message>()->message, "Reach 8 Hearts to give " + name + " a nickname.");
  EXPECT_FALSE(h.world().exists<obj_kb_control>());
  h.world().destroy_all<obj_alert_message>();
  // Removing the alert by hand does not lift the pause it set, and with buttonsPause still at 1
  // the next taps would do nothing.
  global.buttonsPause = 0;
  page()->destroy();

  meet(bird, 8);
  open_profile(bird);
  ASSERT_TRUE(tap("obj_birds_btn_name_edit"));
  ASSERT_TRUE(h.world().exists<obj_kb_control>());
  // The keyboard's title uses the bird's own name, which is also what the alert at 7 hearts used.
  EXPECT_EQ(h.world().find<obj_kb_control>()->inputTitle, "Create a Nickname for " + name);
  // Back while the keyboard is open closes only the keyboard.
  scp_btn_menu_actions();
  EXPECT_FALSE(h.world().exists<obj_kb_control>());
  ASSERT_NE(page(), nullptr);
  // The page is still the current menu area, so the next back step would act on the page.
  EXPECT_EQ(global.menuArea, "Bird Profile");

  ASSERT_TRUE(tap("obj_birds_btn_name_edit"));
  // The field holds at most the nickname limit, so the player sees where the name ends.
  h.type("Sir Fluffington III");
  h.key("enter");
  EXPECT_FALSE(h.world().exists<obj_kb_control>());
  // The limit is 12 characters: "Sir " takes four and "Fluffing" eight, so the rest of the typed
  // text is not taken in.
  EXPECT_EQ(page()->birdNickname, "Sir Fluffing");
  EXPECT_EQ(global.bird.str(bird, BIRD_NICKNAME), "Sir Fluffing");
  reload_birds();
  EXPECT_EQ(global.bird.str(bird, BIRD_NICKNAME), "Sir Fluffing");
}

// Unlike the keyboard test, this calls the setter directly, so texts longer than the field could
// hold reach it too.
TEST_F(ProfileDesktop, NicknameTextsAreTrimmedCutAndNeverEmpty) {
  const int bird = 30;
  const std::string name = global.bird.str(bird, BIRD_NAME);
  meet(bird, 8);
  obj_birds_profile& p = open_profile(bird);
  // Blanks are trimmed, the text is cut to 12 characters and a blank left at the cut goes too:
  // "Eleven lett x" becomes "Eleven lett " and then "Eleven lett". Characters are counted, not
  // bytes: "Ünïcödé bird" has 12 characters but 16 bytes in UTF-8, and a cut by bytes would lose
  // the last word.
  const std::pair<std::string, std::string> cases[] = {
      {"Pebble", "Pebble"},          {"  Pebble ", "Pebble"},        {"TwelveLetter", "TwelveLetter"},
      {"FifteenLetters!", "FifteenLett" "e"}, {"Eleven lett x", "Eleven lett"}, {"", name},
      {"     ", name},               {"Ünïcödé bird name", "Ünïcödé bird"},
  };
  for (const auto& [typed, stored] : cases) {
    // One page serves all the cases, so an empty text has to replace the nickname of the case
    // before it with the name, not leave that nickname standing.
    scp_bird_set_nickname(p, typed);
    EXPECT_EQ(global.bird.str(bird, BIRD_NICKNAME), stored) << "[" << typed << "]";
    EXPECT_EQ(p.shown_name(), stored);
  }
  // An emptied nickname shows the name again in the album list, also one an older save kept empty.
  scp_bird_set_nickname(p, " ");
  EXPECT_EQ(bird_shown_name(bird), name);
  // Writing the column directly goes round the setter and gives the empty value that the setter
  // itself would not store. The list and the page fill each have to fall back on the name.
  global.bird.set(bird, BIRD_NICKNAME, "");
  EXPECT_EQ(bird_shown_name(bird), name);
  scp_bird_profile_fill(p, bird);
  EXPECT_EQ(p.shown_name(), name);
}

TEST_F(ProfilePhone, PhonesNameThroughTheTextDialog) {
  const int bird = 30;
  const std::string name = global.bird.str(bird, BIRD_NAME);
  meet(bird, 8);
  open_profile(bird);
  ASSERT_TRUE(tap("obj_birds_btn_name_edit"));
  platform::TextDialogBox* box = h.world().find<platform::TextDialogBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title, "Give Nickname");
  // With no nickname given yet, the dialog starts from the bird's name.
  EXPECT_EQ(box->text, name);
  EXPECT_EQ(global.checkIsInputOpen, 1);
  EXPECT_FALSE(h.world().exists<obj_kb_control>());
  // Answers are matched to their request by this number, so it is kept for the two answers posted
  // below.
  const int id = box->dialogId;
  // The page's buttons wait for the dialog.
  ASSERT_TRUE(tap("obj_birds_profile_btn_rarrow"));
  EXPECT_EQ(page()->birdID, bird);
  // An answer to another request is not this nickname, but clears the open flag; a cancelled one changes nothing.
  h.world().post_async({"dialog", id + 50, 1, "Wrong", ""});
  // A posted answer is handled as the world runs, so a frame has to pass before the result can be
  // checked.
  h.frames(1);
  EXPECT_EQ(global.checkIsInputOpen, 0);
  EXPECT_EQ(page()->birdNickname, name);
  // Here the number is right but the third field, the status, is 0 for cancelled; an accepted
  // answer carries 1.
  h.world().post_async({"dialog", id, 0, "", ""});
  h.frames(1);
  EXPECT_EQ(page()->birdNickname, name);

  // The old box is removed so that the search below finds the new request's box and its number.
  h.world().destroy_all<platform::TextDialogBox>();
  ASSERT_TRUE(tap("obj_birds_btn_name_edit"));
  box = h.world().find<platform::TextDialogBox>();
  ASSERT_NE(box, nullptr);
  h.world().post_async({"dialog", box->dialogId, 1, "FifteenLetters!", ""});
  h.frames(1);
  // The dialog's text goes through the same cut to 12 characters as a typed nickname.
  EXPECT_EQ(global.bird.str(bird, BIRD_NICKNAME), "FifteenLette");
  EXPECT_EQ(global.checkIsInputOpen, 0);
}

TEST_F(ProfileDesktop, LetterOpensAtNineHeartsAndWaitsThirtyFrames) {
  meet(30, 8);
  open_profile(30);
  ASSERT_TRUE(tap("obj_birds_btn_letter"));
  // Below 9 hearts the tap raises the help conversation for the letter box instead of the letter.
  EXPECT_EQ(popups, std::vector<std::string>{"Letter Box"});
  EXPECT_FALSE(h.world().exists<obj_bird_profile_letter>());
  page()->destroy();

  meet(30, 9);
  open_profile(30);
  ASSERT_TRUE(tap("obj_birds_btn_letter"));
  obj_bird_profile_letter* letter = h.world().find<obj_bird_profile_letter>();
  ASSERT_NE(letter, nullptr);
  // The letter is laid out for display: no tabs are left and it has line breaks, while its first
  // ten characters still match the stored text.
  EXPECT_EQ(letter->letterText.find('\t'), std::string::npos);
  EXPECT_NE(letter->letterText.find("\n"), std::string::npos);
  EXPECT_EQ(letter->letterText.substr(0, 10), scp_bird_letter_get(30).substr(0, 10));
  EXPECT_EQ(letter->birdSprite, "spr_bird_idle_nap_30");
  EXPECT_EQ(global.gameIsPaused, 1);
  // Under the letter no button acts: the arrows, the nickname and the help boxes stay idle.
  meet(31);
  // Bird 31 was met so that the arrow has somewhere to go; with one met bird the page would stay
  // on 30 even if the tap worked.
  h.tap("obj_birds_profile_btn_rarrow");
  EXPECT_EQ(page()->birdID, 30);
  h.tap("obj_birds_btn_name_edit");
  EXPECT_FALSE(h.world().exists<obj_kb_control>());
  // A tap this early does not close the letter, while the same tap a little later does. Closing it
  // also lifts the pause.
  h.frames(20);
  h.tap(10, 10);
  EXPECT_TRUE(h.world().exists<obj_bird_profile_letter>());
  h.frames(6);
  h.tap(10, 10);
  EXPECT_FALSE(h.world().exists<obj_bird_profile_letter>());
  EXPECT_EQ(global.gameIsPaused, 0);
  // The one entry is from the tap at 8 hearts, so nothing under the letter raised a conversation.
  EXPECT_EQ(popups.size(), 1u);
}

// The received mark is what stops a second grant, both on the page still open and on one opened
// later from the table.
TEST_F(ProfileDesktop, TheGiftHatIsCollectedOnceAcrossReopening) {
  const int bird = 30;
  const int hat = static_cast<int>(global.bird.whole(bird, BIRD_REWARD_HAT));
  ASSERT_GT(hat, 0);
  meet(bird, 10);
  open_profile(bird);
  ASSERT_TRUE(tap("obj_birds_btn_gift"));
  ASSERT_TRUE(h.world().exists<obj_give_item>());
  EXPECT_EQ(global.itemHats.whole(hat, HAT_QUANTITY), 1);
  EXPECT_EQ(global.itemHats.whole(hat, HAT_OWNED), 1);
  // The received mark reached the file with the grant.
  reload_birds();
  EXPECT_EQ(global.bird.whole(bird, BIRD_REWARD_RECEIVED), 1);
  // The reload replaced the whole bird table, so the meeting and the hearts are set again.
  meet(bird, 10);
  h.world().destroy_all<obj_give_item>();
  // The pause is lifted by hand so that the second tap is refused because of the received mark and
  // not because the game is paused.
  global.gameIsPaused = 0;
  ASSERT_TRUE(tap("obj_birds_btn_gift"));
  EXPECT_FALSE(h.world().exists<obj_give_item>());
  page()->destroy();

  open_profile(bird);
  ASSERT_NE(h.world().find<obj_birds_btn_gift>(), nullptr);
  // A new button takes its received state from the bird table.
  EXPECT_EQ(h.world().find<obj_birds_btn_gift>()->received, 1);
  ASSERT_TRUE(tap("obj_birds_btn_gift"));
  EXPECT_FALSE(h.world().exists<obj_give_item>());
  EXPECT_EQ(global.itemHats.whole(hat, HAT_QUANTITY), 1);
}

// With hat 0 the tap is logged and the received mark stays 0, so the gift is not used up by a
// grant that gave nothing.
TEST_F(ProfileDesktop, AGiftWithoutAHatGivesNothingAndStaysOpen) {
  meet(30, 10);
  global.bird.set(30, BIRD_REWARD_HAT, 0);
  open_profile(30);
  ASSERT_TRUE(tap("obj_birds_btn_gift"));
  EXPECT_FALSE(h.world().exists<obj_give_item>());
  EXPECT_EQ(global.bird.whole(30, BIRD_REWARD_RECEIVED), 0);
  EXPECT_TRUE(logged("No gift hat for bird 30"));
}

TEST_F(ProfileDesktop, NothingActsUnderAnAlert) {
  meet(30, 9);
  meet(31);
  open_profile(30);
  for (const char* b : {"obj_birds_profile_btn_rarrow", "obj_birds_btn_letter", "obj_birds_btn_name_edit",
                        "obj_birds_btn_treats", "obj_birds_btn_dressup"}) {
    // A fresh alert for each tap: the alert's OK closes it on a later release.
    h.world().destroy_all<obj_alert_message>();
    global.buttonsPause = 0;
    scp_display_message("Hello");
    // This confirms the alert really blocks the buttons before the tap is tried; otherwise the
    // checks below would prove little.
    ASSERT_EQ(global.buttonsPause, 1);
    h.tap(b);
    EXPECT_TRUE(h.world().exists<obj_alert_message>()) << b;
  }
  EXPECT_EQ(page()->birdID, 30);
  EXPECT_FALSE(h.world().exists<obj_bird_profile_letter>());
  EXPECT_FALSE(h.world().exists<obj_kb_control>());
  // Tier 3 is the profile's own level, so no tapped button opened or closed a menu.
  EXPECT_EQ(global.menuTier, 3);
  EXPECT_TRUE(popups.empty());
}

TEST_F(ProfileDesktop, HelpHotspotsRaiseTheirConversations) {
  meet(30);
  open_profile(30);
  std::vector<std::string> keys;
  // The keys are gathered first and each spot is looked up again by its key, so no pointer is kept
  // from one tap to the next.
  h.world().for_each<obj_birds_tut_popup>([&](obj_birds_tut_popup& t) { keys.push_back(t.key); });
  EXPECT_EQ(keys.size(), 9u);
  for (const std::string& key : keys) {
    obj_birds_tut_popup* spot = nullptr;
    h.world().for_each<obj_birds_tut_popup>([&](obj_birds_tut_popup& t) {
      if (t.key == key) spot = &t;
    });
    popups.clear();
    // A pause left over from the round before could keep the next spot idle.
    global.gameIsPaused = 0;
    h.tap(spot->x, spot->y);
    EXPECT_EQ(popups, std::vector<std::string>{key});
  }
  // Until the pop-up is built, a tap says so in the log.
  navigation_hooks().npc_popup = nullptr;
  global.gameIsPaused = 0;
  h.tap(h.world().find<obj_birds_tut_popup>()->x, h.world().find<obj_birds_tut_popup>()->y);
  EXPECT_TRUE(logged("not built: character pop-up"));
}

TEST_F(ProfileDesktop, TheStoryBirdsPageIsBlankAndRefusesDressUp) {
  meet(1);
  meet(2);
  global.chapterRead = 9;
  obj_birds_profile& p = open_profile(1);
  // With chapterRead at 9, bird 1 counts as gone from its own page, though it is still met and can
  // be stepped to.
  EXPECT_EQ(p.spiritGone, 1);
  ASSERT_TRUE(tap("obj_birds_btn_dressup"));
  ASSERT_NE(h.world().find<obj_alert_message>(), nullptr);
  EXPECT_EQ(h.world().find<obj_alert_message>()->message, "There is no Pimby Bird to Dress up.");
  EXPECT_FALSE(h.world().exists<obj_birds_dressup>());
  ASSERT_NE(page(), nullptr);
  h.world().destroy_all<obj_alert_message>();
  global.buttonsPause = 0;
  // Bird 2 is the other met bird. Stepping there and back shows that the mark is worked out for
  // each bird shown, not just when the page opens.
  ASSERT_TRUE(tap("obj_birds_profile_btn_rarrow"));
  EXPECT_EQ(p.spiritGone, 0);
  ASSERT_TRUE(tap("obj_birds_profile_btn_larrow"));
  EXPECT_EQ(p.spiritGone, 1);
}

TEST_F(ProfileDesktop, OpenedFromTheGardenBackReturnsToTheBareGarden) {
  meet(30);
  scp_open_bird_profile_from_garden(30);
  ASSERT_NE(page(), nullptr);
  // The album object is created along with the page even when the way in is the garden.
  EXPECT_TRUE(h.world().exists<obj_birds>());
  EXPECT_EQ(global.menuArea, "Bird Profile");
  EXPECT_EQ(global.menuTier, 3);
  EXPECT_EQ(global.lastOptionFrom, "");
  // A single back step has to take down both the page and the album under it; stopping at the
  // album would leave the player in a menu they did not open.
  scp_btn_menu_actions();
  EXPECT_EQ(page(), nullptr);
  EXPECT_FALSE(h.world().exists<obj_birds>());
  EXPECT_EQ(global.menuArea, "None");
  EXPECT_EQ(global.menuTier, 0);
}

// The button depends on a hook: without one the tap only leaves a log line and the page stays
// open.
TEST_F(ProfileDesktop, ThePhotoAlbumButtonWaitsForItsScreen) {
  meet(30);
  open_profile(30);
  ASSERT_TRUE(tap("obj_birds_btn_album"));
  EXPECT_TRUE(logged("not built: the bird's photo album"));
  EXPECT_NE(page(), nullptr);
  int opened = 0;
  album_hooks().open_photo_album = [&](int bird) { opened = bird; };
  ASSERT_TRUE(tap("obj_birds_btn_album"));
  EXPECT_EQ(opened, 30);
  // The hook holds a reference to the local variable opened, so it must be cleared before the test
  // returns.
  album_hooks().open_photo_album = nullptr;
}

TEST_F(ProfileDesktop, TheTestingRoomOpensThePageOfTheBirdOnItsSpot) {
  scp_wire_hooks();
  meet(30, 3);
  ASSERT_TRUE(testing_room_hooks().open_profile);
  // Bird 0 stands for no bird, and the hook answers with null instead of opening a page.
  EXPECT_EQ(testing_room_hooks().open_profile(0, 960, 540, -50), nullptr);
  eng::Instance* opened = testing_room_hooks().open_profile(30, 960, 540, -50);
  ASSERT_NE(opened, nullptr);
  ASSERT_NE(page(), nullptr);
  EXPECT_EQ(page()->birdID, 30);
  EXPECT_EQ(page()->hearts, 3);
  global.birdProfiles.clear();
  testing_room_hooks().reset_bird_profiles();
  // Birds are numbered 1 to 136, and row 0 brings the height to 137.
  EXPECT_EQ(global.birdProfilesHeight, 137);
}
