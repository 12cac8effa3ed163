// The cloud screen and its bank page driven through their own buttons, over
// the title, against the cloud stand-in.
#include <gtest/gtest.h>

#include <vector>

#include "engine/protected_file.h"
#include "game/frame/alerts.h"
#include "game/frame/back.h"
#include "game/frame/keyboard.h"
#include "game/frame/prompt.h"
#include "game/globals.h"
#include "game/online/cloud_gifts_bank.h"
#include "game/online/cloud_runners.h"
#include "game/online/cloud_screen.h"
#include "game/saves/save_fixture.h"
#include "platform/cloud.h"
#include "platform/text_dialog.h"
#include "support/harness.h"

using game::global;
using platform::JsonValue;

namespace {

constexpr const char* kEmail = "wren@example.com";

class CloudScreenTest : public ::testing::Test {
 protected:
  explicit CloudScreenTest(bool phone = false) : h(true, phone) {}

  void SetUp() override {
    for (int i = 0; i < 300 && w().room().rfind("rm_title", 0) != 0; ++i) h.frames(1);
    ASSERT_EQ(w().room().rfind("rm_title", 0), 0u);
    h.frames(5);
    platform::cloud_use(platform::CloudForm::Memory);
  }

  eng::World& w() { return h.world(); }
  game::obj_options_cloud* screen() { return w().find<game::obj_options_cloud>(); }
  game::objLoginEmail* login_btn() { return w().find<game::objLoginEmail>(); }
  bool shown(const std::string& type) {
    bool any = false;
    for (eng::Instance* i : w().by_type_name(type)) any = any || (i->alive() && i->visible);
    return any;
  }

  // Opens the screen as the title's cloud button does and closes the discontinued alert.
  void open() {
    game::scp_create_screen("obj_options_cloud", global.midPosX, global.midPosY, -1000);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(alert(), game::kCloudDiscontinued);
    ok_alert();
  }
  // Runs frames until every request sent so far has been answered (the
  // stand-in answers in a later frame), then the short hold after a close.
  void settle() {
    h.frames(1);
    for (int i = 0; platform::cloud_pending() > 0; ++i) {
      if (i == 600) {
        ADD_FAILURE() << platform::cloud_pending() << " cloud requests never answered";
        break;
      }
      h.frames(1);
    }
    h.frames(6);
  }
  // The on-screen keyboard's log-in (desktop).
  void log_in(const std::string& email = kEmail) {
    ASSERT_TRUE(h.tap("objLoginEmail"));
    ASSERT_TRUE(w().exists<game::obj_kb_control>());
    h.type(email);
    h.key("enter");
    settle();
    const auto p = platform::cloud_player_current();
    if (platform::cloud_entity_get(p, "authType").text() != "guest") player_id = platform::cloud_entity_get(p, "id").text();
  }
  void open_logged_in() {
    platform::cloud_memory_confirm(kEmail);
    open();
    log_in();
    ASSERT_EQ(screen()->loggedIn, 1);
  }
  std::string alert() {
    auto* a = w().find<game::obj_alert_message>();
    return a ? a->message : "";
  }
  void ok_alert() {
    h.frames(6);
    ASSERT_TRUE(h.tap("obj_alert_OK"));
    h.frames(6);
  }
  void yes() {
    h.frames(10);
    ASSERT_TRUE(h.tap("obj_basic_prompt_yes"));
    settle();
  }
  void back() {
    ASSERT_TRUE(h.tap("obj_btn_close"));
    h.frames(6);
  }
  // A field of the player as the service holds it.
  JsonValue service(const std::string& field) {
    return platform::cloud_entity_get(platform::cloud_memory_stored("player", player_id), field);
  }
  double saved_option(const std::string& key) {
    eng::Map m;
    EXPECT_EQ(eng::read_protected_map("options.dat", m), eng::ReadResult::Ok);
    return m.num(key, -1);
  }
  std::string saved_text(const std::string& key) {
    eng::Map m;
    EXPECT_EQ(eng::read_protected_map("options.dat", m), eng::ReadResult::Ok);
    auto v = m.value(key);
    return v && v->is_text() ? v->text() : "<none>";
  }

  test::Harness h;
  std::string player_id;  // of the last log-in
};

// The main page saves the player as it fills the gift fields of its Sync and
// Gift controls and adds the missing balances; each answer is heard, and a
// refused save is logged.
TEST_F(CloudScreenTest, TheMainPagesSavesOfThePlayerAreAnsweredAndAFailureIsLogged) {
  savetest::LogWatch log;
  platform::cloud_memory_confirm(kEmail);
  open();
  platform::cloud_memory_faults().fail_saves = true;
  log_in();
  ASSERT_EQ(screen()->loggedIn, 1);
  EXPECT_EQ(platform::cloud_pending(), 0);
  EXPECT_EQ(log.count("Upload Error"), 3);  // the Sync fill, the Gift fill and the balances
}

TEST_F(CloudScreenTest, LogInWaitsForTheConfirmedAddressThenShowsTheMainPage) {
  open();
  EXPECT_EQ(global.menuArea, "Cloud");
  EXPECT_TRUE(shown("objLoginEmail"));
  EXPECT_TRUE(shown("objLoginEmailAgain"));
  // The help icon tells what the cloud is for.
  ASSERT_TRUE(h.tap("obj_question"));
  EXPECT_EQ(alert(), game::kCloudHelp);
  ok_alert();

  // An address not yet confirmed: the service's text under the button, button and toggle again.
  log_in();
  EXPECT_EQ(screen()->loggedIn, 0);
  EXPECT_NE(login_btn()->errorMessage.find("confirmation e-mail"), std::string::npos);
  EXPECT_TRUE(shown("objLoginEmail"));
  EXPECT_TRUE(shown("objLoginEmailAgain"));
  // On desktop the text stays while the keyboard is open; the toggle hides from the entry on.
  ASSERT_TRUE(h.tap("objLoginEmail"));
  EXPECT_FALSE(login_btn()->errorMessage.empty());
  EXPECT_FALSE(shown("objLoginEmailAgain"));
  back();  // closes only the keyboard
  ASSERT_NE(screen(), nullptr);

  platform::cloud_memory_confirm(kEmail);
  log_in();
  EXPECT_EQ(screen()->loggedIn, 1);
  EXPECT_EQ(screen()->email, kEmail);
  for (const char* b : {"obj_cloud_btn_sync", "obj_cloud_btn_backup", "obj_cloud_btn_bank", "obj_cloud_btn_gift",
                        "objLogout"})
    EXPECT_TRUE(shown(b)) << b;
  for (const char* gone : {"objLoginEmail", "objLoginEmailAgain", "obj_question"})
    EXPECT_FALSE(w().by_type_name(gone).size() && shown(gone)) << gone;
  // The player the service holds now has every gift field and both balances (0 where missing).
  for (const char* f : game::cloud_gift_fields()) EXPECT_EQ(service(f).number(), 0) << f;
  EXPECT_TRUE(service("BankFeatherN").is_number());
  EXPECT_TRUE(service("BankFeatherS").is_number());

  // Closing saves the address; the front page (here the title) is back.
  back();
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(global.menuArea, "Title Screen");
  EXPECT_EQ(saved_text("global.emailString"), kEmail);
}

TEST_F(CloudScreenTest, StayLoggedInLogsInAtOpeningOnlyWithAStoredAddress) {
  platform::cloud_memory_confirm(kEmail);
  open();
  ASSERT_TRUE(h.tap("objLoginEmailAgain"));
  EXPECT_EQ(global.stayLoggedIn, 1);
  EXPECT_EQ(saved_option("global.stayLoggedIn"), 1);
  EXPECT_EQ(w().find<game::objLoginEmailAgain>()->value, 1);
  back();  // no address yet: nothing to log in with next time
  open();
  settle();
  EXPECT_EQ(screen()->loggedIn, 0);
  EXPECT_TRUE(shown("objLoginEmail"));
  log_in();
  back();
  open();
  settle();
  EXPECT_EQ(screen()->loggedIn, 1) << "logged in without any input";

  // Log out forgets the address and the switch, although closing had saved them.
  ASSERT_TRUE(h.tap("objLogout"));
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(alert(), game::kCloudLoggedOut);
  EXPECT_EQ(saved_text("global.emailString"), "");
  EXPECT_EQ(saved_option("global.stayLoggedIn"), 0);
  EXPECT_EQ(platform::cloud_entity_get(platform::cloud_player_current(), "authType").text(), "guest");
}

TEST_F(CloudScreenTest, EachWarningComesFirstUntilItsToggleSkipsIt) {
  struct Case {
    const char* button;
    const char* warning;
    const char* area;
    const char* ok;
    const char* dont;
    int* flag;
    const char* key;
    const char* after;  // what the OK leads to
  } cases[] = {
      {"obj_cloud_btn_sync", "obj_cloud_sync_warning", "Cloud Sync Warning", "obj_cloud_btn_sync_ok",
       "obj_cloud_btn_sync_dont", &global.staySyncWarning, "global.staySyncWarning", "obj_cloud_downloader_sync"},
      {"obj_cloud_btn_backup", "obj_cloud_backup_warning", "Cloud Backup Warning", "obj_cloud_btn_backup_ok",
       "obj_cloud_btn_backup_dont", &global.stayBackupWarning, "global.stayBackupWarning", "obj_cloud_btn_upload"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open_logged_in();
    ASSERT_TRUE(h.tap(c.button));
    EXPECT_TRUE(shown(c.warning));
    EXPECT_EQ(global.menuArea, c.area);
    EXPECT_TRUE(shown("obj_cloud_btn_bank")) << "the main buttons stay under the warning";
    back();
    EXPECT_EQ(global.menuArea, "Cloud");
    EXPECT_FALSE(shown(c.warning));
    EXPECT_FALSE(shown(c.ok));
    ASSERT_TRUE(h.tap(c.button));
    ASSERT_TRUE(h.tap(c.dont));
    EXPECT_EQ(*c.flag, 1);
    EXPECT_EQ(saved_option(c.key), 1);
    ASSERT_TRUE(h.tap(c.ok));
    settle();
    EXPECT_FALSE(shown(c.warning));
    EXPECT_FALSE(w().by_type_name(c.after).empty());
    if (c.flag == &global.staySyncWarning) { EXPECT_TRUE(h.drew(game::kCloudSyncText)); }
    back();
    if (screen()) back();
    ASSERT_EQ(screen(), nullptr);
    // Skipped from now on.
    open_logged_in();
    ASSERT_TRUE(h.tap(c.button));
    EXPECT_FALSE(shown(c.warning));
    EXPECT_FALSE(w().by_type_name(c.after).empty());
    settle();
    back();
    if (screen()) back();
  }
}

TEST_F(CloudScreenTest, UploadThenDownloadThroughTheBackupPage) {
  global.stayBackupWarning = 1;
  open_logged_in();
  global.chapterUnlocked = 5;
  ASSERT_TRUE(h.tap("obj_cloud_btn_backup"));
  EXPECT_EQ(global.menuArea, "Cloud - Backup");
  EXPECT_FALSE(shown("obj_cloud_btn_sync"));
  EXPECT_FALSE(shown("objLogout")) << "it does nothing here, so it is not shown";
  ASSERT_TRUE(h.tap("obj_cloud_btn_upload"));
  ASSERT_TRUE(w().exists<game::obj_basic_prompt>());
  yes();
  EXPECT_EQ(alert(), game::kCloudUploadDone);
  EXPECT_TRUE(h.drew(game::kCloudUploadText));
  EXPECT_EQ(global.menuArea, "Cloud");
  EXPECT_EQ(global.itemBadges.num(8, 2), 1);
  ok_alert();
  back();

  global.chapterUnlocked = 1;
  open_logged_in();
  ASSERT_TRUE(h.tap("obj_cloud_btn_backup"));
  ASSERT_TRUE(h.tap("obj_cloud_btn_download"));
  yes();
  EXPECT_EQ(alert(), game::kCloudDownloadDone);
  EXPECT_EQ(global.chapterUnlocked, 5);
  ok_alert();
  EXPECT_TRUE(h.drew(game::kCloudDownloadText));
}

// A close tapped while a question is open leaves the page as it is: the
// answer still belongs to it. After the no, the close steps back.
TEST_F(CloudScreenTest, TheCloseWaitsWhileAQuestionIsOpen) {
  struct Case {
    std::vector<const char*> path;  // the buttons up to the question
    const char* area;               // the page the question is asked on
    const char* stays;              // a button of that page
    const char* back_to;            // where the close leads after the no
  } cases[] = {
      {{"obj_cloud_btn_backup", "obj_cloud_btn_upload"}, "Cloud - Backup", "obj_cloud_btn_download", "Cloud"},
      {{"obj_cloud_btn_bank", "obj_cloud_btn_deposit", "obj_cloud_btn_deposit_action"}, "Cloud - Bank Deposit",
       "obj_cloud_btn_deposit_action", "Cloud - Bank"},
  };
  global.stayBackupWarning = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.area);
    open_logged_in();
    for (const char* b : c.path) ASSERT_TRUE(h.tap(b)) << b;
    ASSERT_TRUE(w().exists<game::obj_basic_prompt>());
    back();
    EXPECT_EQ(global.menuArea, c.area);
    EXPECT_TRUE(shown(c.stays));
    EXPECT_FALSE(shown("obj_cloud_btn_sync")) << "the main page stays away under the question";
    h.frames(10);
    ASSERT_TRUE(h.tap("obj_basic_prompt_no"));
    h.frames(6);
    EXPECT_FALSE(w().exists<game::obj_basic_prompt>());
    back();
    EXPECT_EQ(global.menuArea, c.back_to);
    for (int i = 0; i < 5 && screen(); ++i) back();
  }
}

TEST_F(CloudScreenTest, GiftsArePaidOnePressAtATimeWithTheirTexts) {
  platform::cloud_memory_confirm(kEmail);
  platform::cloud_memory_service_set(kEmail, "GiftGardenExpand", 1);
  platform::cloud_memory_service_set(kEmail, "GiftAdRemoval", 1);
  global.gardenExpand = 0;
  global.adsEnabled = 1;
  open();
  log_in();
  const char* texts[] = {game::kCloudGardenExpandSet, game::kCloudAdRemovalSet, game::kCloudNoGifts};
  for (const char* text : texts) {
    ASSERT_TRUE(h.tap("obj_cloud_btn_gift"));
    settle();
    EXPECT_EQ(alert(), text);
    ok_alert();
  }
  EXPECT_EQ(global.gardenExpand, 1);
  EXPECT_EQ(global.adsEnabled, 0);
  EXPECT_EQ(service("GiftGardenExpand").number(), 0);
  EXPECT_EQ(service("GiftAdRemoval").number(), 0);
}

TEST_F(CloudScreenTest, DepositAndWithdrawThroughThePadAndThePrompt) {
  platform::cloud_memory_confirm(kEmail);
  platform::cloud_memory_service_set(kEmail, "BankFeatherN", 40);
  platform::cloud_memory_service_set(kEmail, "BankFeatherS", 2);
  global.feathers = 300;
  global.sfeathers = 7;
  // Holds "+" of the normal row for `frames` frames.
  auto hold_plus = [&](int frames) {
    game::obj_cloud_btn_num* plus = nullptr;
    w().for_each<game::obj_cloud_btn_num>([&](game::obj_cloud_btn_num& b) {
      if (b.state.find("Normal +") != std::string::npos) plus = &b;
    });
    ASSERT_NE(plus, nullptr);
    h.press(plus->x, plus->y);
    h.frames(frames);
    h.release(plus->x, plus->y);
    h.frames(2);
  };
  auto bank = [&] { return w().find<game::obj_cloud_bank>(); };

  open();
  log_in();
  ASSERT_TRUE(h.tap("obj_cloud_btn_bank"));
  EXPECT_EQ(global.menuArea, "Cloud - Bank");
  ASSERT_NE(bank(), nullptr);
  EXPECT_EQ(bank()->pad.balance_nf, 40);
  ASSERT_TRUE(h.tap("obj_cloud_btn_deposit"));
  EXPECT_EQ(global.menuArea, "Cloud - Bank Deposit");
  EXPECT_EQ(w().count<game::obj_cloud_btn_num>(), 4);
  hold_plus(10);
  const double amount = bank()->pad.deposit_num_n;
  EXPECT_GT(amount, 0);
  EXPECT_EQ(bank()->pad.wallet_nf + amount, 300);
  // Back and in again: the page starts over.
  back();
  EXPECT_EQ(global.menuArea, "Cloud - Bank");
  EXPECT_EQ(w().count<game::obj_cloud_btn_num>(), 0);
  ASSERT_TRUE(h.tap("obj_cloud_btn_deposit"));
  EXPECT_EQ(bank()->pad.deposit_num_n, 0);
  hold_plus(10);
  ASSERT_TRUE(h.tap("obj_cloud_btn_deposit_action"));
  auto* prompt = w().find<game::obj_basic_prompt>();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->drawText, "Do you want to deposit " + std::to_string(static_cast<int>(amount)) +
                                  " feathers and 0 Shiny Feathers to your Pimby Bird Bank?");
  yes();
  EXPECT_EQ(alert(), game::kBankDepositDone);
  EXPECT_EQ(screen(), nullptr) << "the outcome ends the visit";
  EXPECT_EQ(global.feathers, 300 - amount);
  EXPECT_EQ(service("BankFeatherN").number(), 40 + amount);
  ok_alert();

  // A withdrawal the service refuses changes nothing and says so.
  open();
  log_in();
  ASSERT_TRUE(h.tap("obj_cloud_btn_bank"));
  ASSERT_TRUE(h.tap("obj_cloud_btn_withdraw"));
  hold_plus(5);
  ASSERT_TRUE(h.tap("obj_cloud_btn_withdraw_action"));
  platform::cloud_memory_faults().fail_saves = true;
  yes();
  EXPECT_EQ(alert(), game::kBankWithdrawFailed);
  EXPECT_EQ(global.feathers, 300 - amount);
  EXPECT_EQ(screen(), nullptr);
  ok_alert();
  platform::cloud_memory_faults().fail_saves = false;

  open();
  log_in();
  ASSERT_TRUE(h.tap("obj_cloud_btn_bank"));
  ASSERT_TRUE(h.tap("obj_cloud_btn_withdraw"));
  hold_plus(5);
  const double out = bank()->pad.withdraw_num_n;
  ASSERT_TRUE(h.tap("obj_cloud_btn_withdraw_action"));
  ASSERT_NE(w().find<game::obj_basic_prompt>(), nullptr);
  EXPECT_EQ(w().find<game::obj_basic_prompt>()->drawText,
            "Do you want to withdraw " + std::to_string(static_cast<int>(out)) +
                " feathers and 0 Shiny Feathers from your Pimby Bird Bank?");
  yes();
  EXPECT_EQ(alert(), game::kBankWithdrawDone);
  EXPECT_EQ(global.feathers, 300 - amount + out);
  EXPECT_EQ(service("BankFeatherN").number(), 40 + amount - out);
}

// The phone asks for the address in the platform's text dialog.
class CloudScreenPhoneTest : public CloudScreenTest {
 protected:
  CloudScreenPhoneTest() : CloudScreenTest(true) {}
  platform::TextDialogBox* dialog() {
    platform::TextDialogBox* found = nullptr;
    w().for_each<platform::TextDialogBox>([&](platform::TextDialogBox& b) { found = &b; });
    return found;
  }
};

TEST_F(CloudScreenPhoneTest, TheTextDialogTakesTheAddress) {
  platform::cloud_memory_confirm(kEmail);
  open();
  login_btn()->errorMessage = "an earlier error";
  login_btn()->email = "old@example.com";
  ASSERT_TRUE(h.tap("objLoginEmail"));
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(dialog()->title, game::kCloudEmailPrompt);
  EXPECT_EQ(dialog()->text, "old@example.com") << "the last address is offered";
  EXPECT_EQ(global.checkIsInputOpen, 1);
  EXPECT_TRUE(login_btn()->errorMessage.empty()) << "a phone clears the old error";
  EXPECT_FALSE(shown("objLoginEmailAgain"));
  // The back step waits while the dialog is open.
  back();
  ASSERT_NE(screen(), nullptr);
  // Cancelled: nothing is sent, the toggle stays hidden.
  h.key("escape");
  h.frames(2);
  EXPECT_EQ(global.checkIsInputOpen, 0);
  settle();
  EXPECT_EQ(screen()->loggedIn, 0);
  EXPECT_FALSE(shown("objLoginEmailAgain"));

  ASSERT_TRUE(h.tap("objLoginEmail"));
  ASSERT_NE(dialog(), nullptr);
  w().input().keyboard_string = kEmail;
  h.frames(1);
  h.key("return");
  settle();
  EXPECT_EQ(screen()->loggedIn, 1);
  EXPECT_EQ(global.emailString, kEmail);
}

}  // namespace
