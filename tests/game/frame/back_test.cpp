// The back step: every menu area's row as a table (area before, what is
// present, what goes, the fade it raises, the area and tier after), and the
// guards of the keyboard, the online wait veil and the text input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/art.h"
#include "game/album/photos.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/fade.h"
#include "game/frame/frame_sprites.h"
#include "game/frame/main_menu.h"
#include "game/rooms.h"
#include "game/frame/screen.h"
#include "game/frame/screen_stand_ins.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/meta/options.h"
#include "game/minigames/games_menu.h"
#include "game/nursery/nest_screen.h"
#include "game/online/account.h"
#include "game/people/shopkeepers.h"
#include "game/people/story.h"
#include "game/shop/shop_screen.h"
#include "game/shop/stores.h"
#include "game/wiring.h"
#include "support/harness.h"

using namespace game;
using test::count_named;
using test::make_named;

namespace {

// Drives scp_btn_menu_actions through global state: a test sets global.menuArea and
// global.menuTier, makes the screens it needs by name, calls the step once and reads back the
// area, the tier, the fade and the recorded sounds.
class BackStepTest : public ::testing::Test {
 protected:
  // Rooms are registered before start_room asks for one by name, and the recording mixer is in
  // place before any screen is installed, so sounds from then on land in mixer.calls.
  void SetUp() override {
    set_platform(PlatformInfo{});
    art::register_all();
    register_rooms(h.world());
    h.world().start_room("rm_birds_desktop");
    set_sound_backend(&mixer);
    global.tutorialOn = 0;
    // Every screen registers the rows of its own areas.
    install_screens();
    // The account screen and the shop register their areas' rows themselves.
    install_account_screen();
    scp_shop_register();
    // Screens the back step re-opens, made here by name.
    for (const char* t : {"obj_birds", "obj_photos", "obj_gallery"})
      scp_register_screen(t, [t](double x, double y, int d) -> eng::Instance* { return &make_named(t, x, y, d); });
    // The games menu and the nest register their areas' rows themselves.
    install_games_menu();
    install_nest();
    // So do the seed shop and the recolor store, the photo screens, the shopkeepers and the story.
    install_stores();
    install_photos();
    install_shopkeepers();
    install_story();
  }
  // The sound backend points at this fixture's mixer and the hooks can hold lambdas that capture a
  // test's locals by reference. Both outlive the fixture, so they are cleared here; otherwise the
  // next test would call into destroyed objects.
  void TearDown() override {
    set_sound_backend(nullptr);
    navigation_hooks() = NavigationHooks{};
  }
  // Gives the switchRoom of the fade in the world, or an empty string when there is none, so
  // comparing with "" in a row means that no fade was raised.
  std::string fade_id() {
    auto* f = h.world().find<obj_fade_transition>();
    return f ? f->switchRoom : "";
  }
  // Walks the recorded calls backwards to the latest play and cuts out the sound's name, skipping
  // gain and stop entries. For "play snd_btn_close loop=0" the name starts at 5 and the next space
  // is at 18, so 13 characters are taken. Calls stay recorded until a test clears them, so an
  // older play can be found too.
  std::string last_sound() {
    for (auto it = mixer.calls.rbegin(); it != mixer.calls.rend(); ++it)
      if (it->rfind("play ", 0) == 0) return it->substr(5, it->find(' ', 5) - 5);
    return "";
  }
  test::RecordingAudio mixer;
  test::Harness h;
};

// One expected back step. Screens listed in present but not in gone must still stand afterwards.
// The two defaulted members come last so that rows which open nothing can leave them out.
struct Row {
  const char* area;
  std::vector<const char*> present;  // screens standing before the step
  std::vector<const char*> gone;     // of those, the ones the step removes
  const char* fade;                  // the fade raised, "" none
  const char* area_after;
  int tier_after;                    // -1: the tier stays as it was (9 before the step)
  const char* sound;                 // "snd_btn_click", "snd_btn_close"
  bool main_menu = false;            // the main menu opened at once
  std::vector<const char*> opened = {};  // screens opened at once
};

const char* kClose = "snd_btn_close";
const char* kClick = "snd_btn_click";

// The table is built on the first call and shared by reference after that. Area names are compared
// exactly, including case, so a row must spell its area just as the game sets it.
const std::vector<Row>& rows() {
  // Rows with a fade leave their screens standing at the moment of the step: "Main Mail" keeps
  // obj_mail and only raises "Main From Mail". Some of these rows switch the area at once, as
  // "Nest" does, while others, such as "Badges", keep both area and tier. "Seed Shortcut Buy"
  // shows a partial removal: obj_misc_buy goes, obj_shop_misc stays, and the tier remains 9.
  static const std::vector<Row> r = {
      {"None", {}, {}, "", "Main Menu", 1, kClick, true},
      {"Main Menu", {"obj_main_menu"}, {"obj_main_menu"}, "", "None", 0, kClose},
      {"Main Seed Menu", {"obj_fill_food"}, {"obj_fill_food"}, "", "None", 0, kClose},
      {"Take Garden Photo", {}, {}, "", "None", 0, kClose},
      {"View Photo Preview", {"obj_photo_take_preview"}, {"obj_photo_take_preview"}, "", "None", 0, kClose},
      {"Main Mail", {"obj_mail"}, {}, "Main From Mail", "None", 0, kClose},
      {"Seed Shortcut", {"obj_shop_misc"}, {"obj_shop_misc"}, "", "None", 0, kClose},
      {"Seed Shortcut Buy", {"obj_misc_buy", "obj_shop_misc"}, {"obj_misc_buy"}, "", "Seed Shortcut Buy", -1, kClose},
      {"Main Inv Menu Garden Shortcut", {"obj_inv"}, {"obj_inv"}, "", "None", 0, kClose},
      {"Main Bird Menu", {"obj_birds"}, {"obj_birds"}, "", "Main Menu", 1, kClose, true},
      {"Main Inv Menu", {"obj_inv"}, {"obj_inv"}, "", "Main Menu", 1, kClose, true},
      {"Games", {"obj_games"}, {"obj_games"}, "", "Main Menu", 1, kClick, true},
      {"Main Debug", {"obj_debug"}, {"obj_debug"}, "", "Main Menu", 1, kClose, true},
      {"NPC Menu", {"obj_npc_menu"}, {"obj_npc_menu"}, "", "Main Menu", 1, kClick, true},
      {"Story", {"obj_story"}, {"obj_story"}, "", "Main Menu", 1, kClick, true},
      {"Story Chapter", {"obj_story_control"}, {"obj_story_control"}, "", "Main Menu", 1, kClick, true},
      {"Main Shop Menu", {"obj_shop"}, {}, "Main Menu Shop Menu", "Main Menu", 1, kClose},
      {"Main Photo Menu", {"obj_photos"}, {}, "Main From Photos", "Main Menu", 1, kClose},
      {"Main Customize Menu", {"obj_garden"}, {}, "Main From Customize", "Main Menu", 1, kClose},
      {"Collect", {}, {}, "Main From Collect", "Main Menu", 1, kClose},
      {"Badges", {}, {}, "Main From Badges", "Badges", -1, kClose},
      {"Nest", {}, {}, "Main Menu Nest", "Main Menu", 1, kClose},
      {"Cash Shop", {}, {}, "Main From Cash Shop", "Main Menu", 1, kClose},
      {"Options", {}, {}, "Main Menu Options Menu", "Options", -1, kClose},
      {"Shop Buy", {"obj_shop_buy", "obj_shop"}, {"obj_shop_buy"}, "", "Main Shop Menu", 2, kClose},
      {"Feather Exchange", {"obj_shop_fexchange"}, {"obj_shop_fexchange"}, "", "Main Shop Menu", 2, kClose},
      {"Feather Exchange Prompt", {"obj_basic_prompt"}, {"obj_basic_prompt"}, "", "Feather Exchange", 3, kClose},
      {"Customize Buy", {"obj_garden_buy"}, {"obj_garden_buy"}, "", "Main Customize Menu", 2, kClose},
      {"Customize Use", {"obj_garden_use"}, {"obj_garden_use"}, "", "Main Customize Menu", 2, kClose},
      {"Misc Shop", {"obj_shop_misc"}, {"obj_shop_misc"}, "", "NPC Vorav", 3, kClose},
      {"Misc Buy", {"obj_misc_buy"}, {"obj_misc_buy"}, "", "Misc Shop", 2, kClose},
      {"Recolor Shop", {"obj_shop_recolors"}, {"obj_shop_recolors"}, "", "NPC Zoey", -1, kClose},
      {"Recolor Buy", {"obj_recolors_buy"}, {"obj_recolors_buy"}, "", "Recolor Shop", 2, kClose},
      {"Recolor Buy Shortcut", {"obj_recolors_buy"}, {"obj_recolors_buy"}, "", "Recolor Shop Shortcut", 2, kClose},
      {"Recolor Shop Shortcut", {}, {}, "Shop From Recolor Shortcut", "Recolor Shop Shortcut", -1, kClose},
      {"Sell Shortcut", {}, {}, "Inv From Sell", "Sell Shortcut", -1, kClose},
      {"Sell Confirm Shortcut", {"obj_sell_confirm"}, {"obj_sell_confirm"}, "", "Sell Shortcut", -1, kClose},
      {"Bird Dressup", {"obj_birds_profile", "obj_birds_dressup"}, {"obj_birds_profile", "obj_birds_dressup"}, "",
       "None", 0, kClose},
      {"Birds Treats", {"obj_birds_treats"}, {"obj_birds_treats"}, "", "Bird Profile", 3, kClose},
      {"Birds Quotes", {"obj_birds_quotes"}, {"obj_birds_quotes"}, "", "Bird Profile", 3, kClose},
      {"Photos Gallery", {"obj_gallery"}, {"obj_gallery"}, "", "Main Photo Menu", 2, kClose, false, {"obj_photos"}},
      {"View Image", {"obj_display_image"}, {"obj_display_image"}, "", "Photos Gallery", -1, kClose, false,
       {"obj_gallery"}},
      {"Import Photo", {"obj_image_captured", "obj_camera_crop_area", "obj_camera_picker_controller"},
       {"obj_image_captured", "obj_camera_crop_area", "obj_camera_picker_controller"}, "", "Photos Gallery", -1, kClose,
       false, {"obj_gallery"}},
      {"Sticker Book", {"obj_sticker_book"}, {"obj_sticker_book"}, "", "Decorate Image", -1, kClose},
      {"Bird Sticker Book", {"obj_sticker_book_birds"}, {"obj_sticker_book_birds"}, "", "Decorate Image", -1, kClose},
      {"Bird Album List", {"obj_bird_album_list"}, {"obj_bird_album_list"}, "", "Main Photo Menu", 2, kClose, false,
       {"obj_photos"}},
      {"Bird Album From Photos", {}, {}, "List From Album", "Bird Album From Photos", -1, kClose},
      {"Bird Album", {}, {}, "Profile From Album", "Bird Album", -1, kClose},
      {"View Image Album", {"obj_display_image_album"}, {"obj_display_image_album"}, "", "Bird Album From Photos", 2,
       kClose},
      {"View Image Album Profile", {"obj_display_image_album"}, {"obj_display_image_album"}, "", "Bird Album", 2,
       kClose},
      {"NPC Violet", {}, {}, "NPC Menu From Violet", "NPC Violet", -1, kClose},
      {"NPC Profile Dom", {"obj_npc_profile"}, {"obj_npc_profile"}, "", "NPC Dom", -1, kClose},
      {"NPC Profile Violet", {"obj_npc_profile"}, {"obj_npc_profile"}, "", "NPC Violet", -1, kClose},
      {"NPC Gift Josie", {"obj_npc_gift_select"}, {"obj_npc_gift_select"}, "", "NPC Josie", -1, kClick},
      {"NPC Gift Ima", {"obj_npc_gift_select"}, {"obj_npc_gift_select"}, "", "NPC Ima", -1, kClick},
      {"Nest Food Select", {"obj_nest_feed"}, {"obj_nest_feed"}, "", "Nest", -1, kClose},
      {"Nest Choose Egg", {"obj_nest_choose_egg"}, {"obj_nest_choose_egg"}, "", "Nest", -1, kClose},
      {"Whats New", {"obj_news_whatsnew_info"}, {"obj_news_whatsnew_info"}, "", "News", 1, kClick},
      {"Daily Reward", {"obj_daily_reward"}, {"obj_daily_reward"}, "", "Title Screen", 1, kClick},
      {"Cloud - Backup", {"obj_cloud_btn_upload", "obj_cloud_btn_download"},
       {"obj_cloud_btn_upload", "obj_cloud_btn_download"}, "", "Cloud", -1, kClose},
      {"Cloud - Bank", {"obj_cloud_bank"}, {"obj_cloud_bank"}, "", "Cloud", -1, kClose},
      {"Cloud - Bank Deposit", {"obj_cloud_btn_deposit_action", "obj_cloud_btn_num", "obj_cloud_bank"},
       {"obj_cloud_btn_deposit_action", "obj_cloud_btn_num"}, "", "Cloud - Bank", -1, kClose},
      {"Cloud - Bank Withdraw", {"obj_cloud_btn_withdraw_action", "obj_cloud_btn_num"},
       {"obj_cloud_btn_withdraw_action", "obj_cloud_btn_num"}, "", "Cloud - Bank", -1, kClose},
      {"Cloud Sync Warning", {"obj_cloud_sync_warning"}, {"obj_cloud_sync_warning"}, "", "Cloud", -1, kClose},
      {"Cloud Backup Warning", {"obj_cloud_backup_warning"}, {"obj_cloud_backup_warning"}, "", "Cloud", -1, kClose},
      {"Cloud", {"obj_options_cloud"}, {"obj_options_cloud"}, "", "Title Screen", -1, kClose},
      {"BE Logged In", {}, {}, "", "Title Screen", -1, kClose},
  };
  return r;
}

}  // namespace

// Runs all rows in one world, so each pass first has to wipe what the previous row left. The
// checks follow the step directly with no frame in between, which means they see what the step
// itself did and not what a running fade does later.
TEST_F(BackStepTest, EveryRowDoesItsStep) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.area);
    // Fades, menus and re-opened screens from the previous row would spoil the counts and fade_id,
    // so everything except the pointer is destroyed.
    h.world().for_all([](eng::Instance& i) {
      if (!i.is_a("obj_cursor")) i.destroy();
    });
    // The frame runs before the row's state is set and before its screens exist, so nothing that
    // happens in it can alter them. The sound log is cleared after it for the same reason.
    h.frames(1);
    mixer.calls.clear();
    global.menuArea = row.area;
    // No row expects tier 9, since the expected tiers run from 0 to 3. A 9 after the step
    // therefore proves that the tier was left alone, which a row writes as -1.
    global.menuTier = 9;
    global.gameIsPaused = 1;
    for (const char* t : row.present) make_named(t);

    scp_btn_menu_actions();

    // Each screen in present was made once, so the count must be 0 if it is listed in gone and 1
    // if not. This catches a screen wrongly removed as well as one wrongly kept.
    for (const char* t : row.present) {
      bool goes = std::find_if(row.gone.begin(), row.gone.end(), [&](const char* g) { return std::string(g) == t; }) !=
                  row.gone.end();
      EXPECT_EQ(count_named(t), goes ? 0 : 1) << t;
    }
    // Works only because an opened screen is either absent from present or not there under the
    // same name: "View Image" starts with obj_display_image and must end with exactly one
    // obj_gallery.
    for (const char* t : row.opened) EXPECT_EQ(count_named(t), 1) << t;
    EXPECT_EQ(fade_id(), row.fade);
    EXPECT_EQ(global.menuArea, row.area_after);
    EXPECT_EQ(global.menuTier, row.tier_after < 0 ? 9 : row.tier_after);
    // Checked both ways. "Main Bird Menu" must open the main menu at once, while "Main Shop Menu"
    // also ends in area "Main Menu" but must have only its fade and no menu yet.
    EXPECT_EQ(h.world().exists<obj_main_menu>(), row.main_menu);
    EXPECT_EQ(last_sound(), row.sound);
  }
}

// Asks only whether a row is registered, so it also covers areas that rows() does not trace, such
// as "News", "Decorate Image" and the "Options - " pages. A new area should be added to this list
// as well as to the table that gives its result.
TEST_F(BackStepTest, EveryAreaOfTheGameHasARow) {
  const char* areas[] = {
      "None", "Main Menu", "Main Seed Menu", "Take Garden Photo", "View Photo Preview", "Main Mail", "Seed Shortcut",
      "Seed Shortcut Buy", "Main Inv Menu Garden Shortcut", "Main Bird Menu", "Main Inv Menu", "Games", "Main Debug",
      "NPC Menu", "Story", "Story Chapter", "Main Shop Menu", "Main Photo Menu", "Main Customize Menu", "Collect",
      "Badges", "Nest", "Cash Shop", "Options", "Shop Buy", "Feather Exchange", "Feather Exchange Prompt",
      "Customize Buy", "Customize Use", "Misc Shop", "Misc Buy", "Recolor Shop", "Recolor Buy", "Recolor Buy Shortcut",
      "Recolor Shop Shortcut", "Sell Shortcut", "Sell Confirm Shortcut", "Bird Profile", "Bird Dressup",
      "Birds Treats", "Birds Quotes", "Photos Gallery", "View Image", "Import Photo", "Decorate Image",
      "Sticker Book", "Bird Sticker Book", "Bird Album List", "Bird Album From Photos", "Bird Album",
      "View Image Album", "View Image Album Profile", "NPC Josie", "NPC Vorav", "NPC Zoey", "NPC Dom", "NPC Ima",
      "NPC Violet", "NPC Profile Josie", "NPC Profile Vorav", "NPC Profile Zoey", "NPC Profile Dom",
      "NPC Profile Ima", "NPC Profile Violet", "NPC Gift Josie", "NPC Gift Vorav", "NPC Gift Zoey", "NPC Gift Dom",
      "NPC Gift Ima", "NPC Gift Violet", "Nest Food Select", "Nest Choose Egg", "News", "Whats New", "Daily Reward",
      "Options - Audio", "Options - Display", "Options - Misc", "Cloud", "Cloud - Backup", "Cloud - Bank",
      "Cloud - Bank Deposit", "Cloud - Bank Withdraw", "Cloud Sync Warning", "Cloud Backup Warning",
      "BE Marrowfen Nest", "BE Logged In"};
  for (const char* a : areas) EXPECT_TRUE(scp_back_step_known(a)) << a;
  // An area without a row only gets the pointer reset.
  for (const char* a : {"Title Screen", "NPC Zoey Shop Shortcut", "", "main menu"}) {
    // "main menu" differs from a known area only in case and must still be unknown. The empty name
    // is no area either, unlike "None", which has a row that opens the main menu.
    EXPECT_FALSE(scp_back_step_known(a)) << a;
    global.menuArea = a;
    global.menuTier = 3;
    // Cleared right before the step so that an empty log afterwards shows that an area without a
    // row makes no sound, not even the usual click or close.
    mixer.calls.clear();
    scp_btn_menu_actions();
    EXPECT_EQ(global.menuArea, a);
    EXPECT_EQ(global.menuTier, 3);
    EXPECT_TRUE(mixer.calls.empty());
  }
}

// global.npcMenuOrigin picks the way back: 1 leads to the NPC menu, 0 to the place the shopkeeper
// belongs to. Josie and Ima change the area at once when the origin is 0; the other cases keep
// their area and leave the move to the fade. Violet is traced in rows() instead.
TEST_F(BackStepTest, ShopkeepersGoBackToWhereTheyWereOpenedFrom) {
  struct Case {
    const char* area;
    int origin;
    const char* fade;
    const char* area_after;
  } cases[] = {
      {"NPC Josie", 0, "Photos From Josie", "Main Photo Menu"}, {"NPC Josie", 1, "NPC Menu From Josie", "NPC Josie"},
      {"NPC Vorav", 0, "Birds From Vorav", "NPC Vorav"},        {"NPC Vorav", 1, "NPC Menu From Vorav", "NPC Vorav"},
      {"NPC Zoey", 0, "Inv From Zoey", "NPC Zoey"},             {"NPC Zoey", 1, "NPC Menu From Zoey", "NPC Zoey"},
      {"NPC Dom", 0, "Inv From Dom", "NPC Dom"},                {"NPC Dom", 1, "NPC Menu From Dom", "NPC Dom"},
      {"NPC Ima", 0, "Nest From NPC Ima", "Nest"},              {"NPC Ima", 1, "NPC Menu From Ima", "NPC Ima"},
  };
  for (const auto& c : cases) {
    // fade_id reads whichever fade it finds, so the one from the previous case has to go first.
    h.world().destroy_all<obj_fade_transition>();
    global.menuArea = c.area;
    // Must be set for each case because the step puts it back to 0, which is checked below for
    // both origins.
    global.npcMenuOrigin = c.origin;
    global.menuTier = 3;
    scp_btn_menu_actions();
    EXPECT_EQ(fade_id(), c.fade) << c.area << c.origin;
    EXPECT_EQ(global.menuArea, c.area_after) << c.area << c.origin;
    EXPECT_EQ(global.npcMenuOrigin, 0) << c.area << c.origin;
    // Only Josie with origin 0 lowers the tier, from 3 to 2, to match "Main Photo Menu". Ima with
    // origin 0 moves to "Nest" but keeps tier 3.
    EXPECT_EQ(global.menuTier, std::string(c.area_after) == "Main Photo Menu" ? 2 : 3);
  }
}

// The profile has no single row result: global.lastOptionFrom decides whether the step returns to
// the bird list, to the garden, or leaves the profile where it is.
TEST_F(BackStepTest, BirdProfileGoesBackByWhereItWasOpened) {
  auto profile_step = [&](const std::string& from) {
    // Removes only the screens made by name, including the list re-opened by the previous call, so
    // that each call starts with exactly one profile and one list.
    h.world().for_all([](eng::Instance& i) {
      if (dynamic_cast<test::NamedScreen*>(&i)) i.destroy();
    });
    global.lastOptionFrom = from;
    global.menuArea = "Bird Profile";
    global.menuTier = 3;
    make_named("obj_birds_profile");
    make_named("obj_birds");
    scp_btn_menu_actions();
  };
  profile_step("Main Bird Menu");
  EXPECT_EQ(global.menuArea, "Main Bird Menu");
  EXPECT_EQ(global.menuTier, 2);
  EXPECT_EQ(count_named("obj_birds_profile"), 0);
  EXPECT_EQ(count_named("obj_birds"), 2);  // the list behind it and the one re-opened

  // With no origin recorded the step closes the whole stack: the profile and the list behind it
  // both go, and the area and tier drop to "None" and 0.
  profile_step("");
  EXPECT_EQ(global.menuArea, "None");
  EXPECT_EQ(global.menuTier, 0);
  EXPECT_EQ(count_named("obj_birds_profile") + count_named("obj_birds"), 0);

  // An origin that is neither empty nor the bird menu changes neither the area nor the profile
  // screen.
  profile_step("Options");
  EXPECT_EQ(global.menuArea, "Bird Profile");
  EXPECT_EQ(count_named("obj_birds_profile"), 1);
  EXPECT_EQ(last_sound(), "snd_btn_close");
}

// An open keyboard takes the step for itself. The areas are chosen so that each would otherwise do
// something of its own, such as raising a fade from "Options", and the area and tier must come
// through unchanged.
TEST_F(BackStepTest, KeyboardOpenClosesOnlyTheKeyboard) {
  for (const char* area : {"Options", "Cloud", "BE Marrowfen Nest", "Bird Profile"}) {
    global.menuArea = area;
    global.menuTier = 2;
    // With this origin the step from "Bird Profile" would normally remove the profile and go to
    // "Main Bird Menu", so the surviving screen shows that the keyboard was handled first.
    global.lastOptionFrom = "Main Bird Menu";
    auto& kb = make_named("obj_kb_control");
    auto& screen = make_named("obj_birds_profile");
    scp_btn_menu_actions();
    EXPECT_EQ(kb.destroyed, 1) << area;
    EXPECT_TRUE(screen.alive()) << area;
    EXPECT_EQ(global.menuArea, area);
    EXPECT_EQ(global.menuTier, 2);
    EXPECT_FALSE(h.world().exists<obj_fade_transition>()) << area;
    // The step has already removed the keyboard but must leave this screen, so the test removes it
    // itself before the next area makes another.
    screen.destroy();
  }
}

// Two separate guards hold the online areas back: the obj_online_loading veil and
// global.checkIsInputOpen. While either applies, the step must do nothing at all, not even play a
// sound.
TEST_F(BackStepTest, OnlineScreensWaitForTheVeilAndTheTextInput) {
  h.world().create<obj_online_loading>(0, 0, -100);
  for (const char* area : {"Cloud", "Cloud - Backup", "Cloud - Bank", "Cloud - Bank Deposit", "Cloud - Bank Withdraw",
                           "BE Marrowfen Nest", "BE Logged In"}) {
    mixer.calls.clear();
    global.menuArea = area;
    // This is the screen that the "Cloud" row removes when nothing holds it back, so finding it
    // alive shows that the row did not run.
    auto& screen = make_named("obj_options_cloud");
    scp_btn_menu_actions();
    EXPECT_EQ(global.menuArea, area);
    EXPECT_TRUE(screen.alive()) << area;
    EXPECT_TRUE(mixer.calls.empty()) << area;
  }
  // The veil has to go before the flag is set, or the second loop would pass because of the veil
  // and prove nothing about the text input.
  h.world().destroy_all<obj_online_loading>();
  global.checkIsInputOpen = 1;
  for (const char* area : {"Cloud", "BE Logged In"}) {
    mixer.calls.clear();
    global.menuArea = area;
    scp_btn_menu_actions();
    EXPECT_EQ(global.menuArea, area);
    EXPECT_TRUE(mixer.calls.empty()) << area;
  }
}

// Each hook writes a line to calls, so a case can compare the full list: a missing, extra or
// reordered call fails. basic_prompt is recorded although no case expects it, which means an
// unexpected prompt would show up too.
TEST_F(BackStepTest, ReturnsHandTheirWorkToTheOwnersHooks) {
  std::vector<std::string> calls;
  auto& hk = navigation_hooks();
  hk.feather_display = [&](const std::string& m) { calls.push_back("feathers " + m); };
  // Records the area as it stands when the hook runs. Leaving "Main Menu" must give "empty check
  // at None", so the step has to set the new area before it calls this hook.
  hk.check_if_garden_empty = [&] { calls.push_back("empty check at " + global.menuArea); };
  hk.spots_state_none = [&] { calls.push_back("spots None"); };
  hk.set_draw_feathers = [&](int v) { calls.push_back("drawFeathers " + std::to_string(v)); };
  hk.basic_prompt = [&](const std::string& k) { calls.push_back("prompt " + k); };
  hk.cloud_bank_back = [&](const std::string& k) { calls.push_back("bank " + k); };
  hk.cloud_create_main_btns = [&] { calls.push_back("cloud buttons"); };
  hk.open_album_from_viewer = [&] { calls.push_back("album"); };
  hk.album_frames_pressable = [&] { calls.push_back("frames"); };
  struct Case {
    const char* area;
    std::vector<std::string> calls;
  } cases[] = {
      {"None", {"feathers None"}},  // the main menu's creation hides the counter
      {"Main Menu", {"feathers Top", "empty check at None"}},
      {"Take Garden Photo", {"spots None"}},
      {"Seed Shortcut", {"drawFeathers 1"}},
      {"Recolor Shop", {"drawFeathers 0"}},
      {"Cloud - Backup", {"cloud buttons"}},
      {"Cloud - Bank Withdraw", {"bank Withdraw"}},
      {"View Image Album", {"album", "frames"}},
  };
  for (const auto& c : cases) {
    // Cleared per case, since the comparison is with the whole list and not just its last entries.
    calls.clear();
    global.menuArea = c.area;
    scp_btn_menu_actions();
    EXPECT_EQ(calls, c.calls) << c.area;
  }
  // The loop above already ran this area, so the flag is set to 1 again here; without that the 0
  // below could simply be left over.
  global.adsEnabled = 1;
  global.menuArea = "Take Garden Photo";
  scp_btn_menu_actions();
  EXPECT_EQ(global.adsEnabled, 0);
}

// Two steps in a row: the first opens the main menu from "None" and hides the bubble, the second
// starts from the "Main Menu" area that the first one set and closes it again. The bubble is only
// hidden, not destroyed, so the same instance can come back.
TEST_F(BackStepTest, TalkBubblesHideUnderTheMenuAndReturnAfter) {
  auto& bubble = make_named("obj_egg_talk");
  global.menuArea = "None";
  scp_btn_menu_actions();
  EXPECT_FALSE(bubble.visible);
  scp_btn_menu_actions();
  EXPECT_TRUE(bubble.visible);
  EXPECT_EQ(global.menuArea, "None");
}

TEST_F(BackStepTest, OptionsPagesReopenTheOptionsScreenAtItsDepth) {
  for (const char* page : {"Audio", "Display", "Misc"}) {
    h.world().destroy_all<obj_options>();
    // The depth of -37 is the value to follow: the re-opened options screen must take it over from
    // the one it replaces.
    auto& old = h.world().create<obj_options>(global.midPosX, global.midPosY, -37);
    // The id is copied before the step because the old screen is replaced by it. A different id
    // afterwards proves that a new screen was made and the old one was not just kept.
    const uint64_t old_id = old.id();
    auto& p = make_named(std::string("obj_options_") + (std::string(page) == "Audio" ? "audio"
                                                        : std::string(page) == "Display" ? "display"
                                                                                          : "misc"));
    global.menuArea = std::string("Options - ") + page;
    scp_btn_menu_actions();
    EXPECT_EQ(p.destroyed, 1) << page;
    auto* now = h.world().find<obj_options>();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now->id(), old_id);
    EXPECT_EQ(now->depth(), -37);
    EXPECT_EQ(global.menuArea, "Options");
  }
}
