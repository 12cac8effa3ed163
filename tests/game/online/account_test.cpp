// The account screen and its gifts, against the loopback service.
#include <gtest/gtest.h>

#include "engine/protected_file.h"
#include "game/online/account.h"
#include "game/item_columns.h"
#include "platform/text_dialog.h"
#include "game/online/account_fixture.h"

using game::global;

namespace {

class AccountScreenTest : public test::AccountTest {
 protected:
  // The award dialog's title line: the item's name.
  std::string award() {
    auto* a = w().find<game::obj_give_item>();
    return a ? a->itemName : "";
  }
  void tap_gift() {
    ASSERT_TRUE(h.tap("obj_be_btn_gift"));
    ASSERT_TRUE(answered());
  }
  // The PUT requests the gifts' claims sent.
  size_t claims() { return server.log_of("PUT", "data/GIFTS/").size(); }
  std::string toy_name(int id) { return global.itemToys.get(id, game::TOY_NAME).to_string(); }
};

TEST_F(AccountScreenTest, TypingThroughTheKeyboardFillsTheFieldsAndMasksThePassword) {
  open();
  EXPECT_EQ(global.menuArea, "BE Marrowfen Nest");
  EXPECT_TRUE(h.drew("Marrowfen Nest"));
  EXPECT_TRUE(h.drew("Login"));
  EXPECT_TRUE(h.drew("name@example.com"));
  EXPECT_TRUE(h.drew("PASSWORD"));
  type_into("EMAIL", "robin@example.com");
  type_into("PASSWORD", "hunter2");
  EXPECT_EQ(global.be_email, "robin@example.com");
  EXPECT_EQ(global.be_password, "hunter2");
  h.frames(1);
  EXPECT_TRUE(h.drew("robin@example.com"));
  EXPECT_TRUE(h.drew("*******"));
  EXPECT_FALSE(h.drew("hunter2"));
  // Confirming the keyboard with nothing typed empties the field.
  type_into("EMAIL", "");
  EXPECT_EQ(global.be_email, "");
  h.frames(1);
  EXPECT_TRUE(h.drew("name@example.com"));
  // While the keyboard is open the back step only closes the keyboard.
  game::obj_be_login_input_desktop* field = w().find<game::obj_be_login_input_desktop>();
  h.tap(field->x, field->y);
  ASSERT_TRUE(w().exists<game::obj_kb_control>());
  ASSERT_TRUE(h.tap("obj_btn_close"));
  EXPECT_FALSE(w().exists<game::obj_kb_control>());
  EXPECT_NE(screen(), nullptr);
}

TEST_F(AccountScreenTest, TheScreenWillNotCloseWhileTheWaitVeilIsUp) {
  server.add_user("robin@example.com", platform::sha1_hex_utf16("hunter2"), "owner-7");
  server.hold("users/login");
  open();
  global.be_email = "robin@example.com";
  global.be_password = "hunter2";
  ASSERT_TRUE(h.tap("obj_be_login_desktop"));
  ASSERT_TRUE(w().exists<game::obj_online_loading>());
  h.frames(6);
  ASSERT_TRUE(h.tap("obj_btn_close"));
  h.frames(6);
  EXPECT_NE(screen(), nullptr);
  EXPECT_EQ(global.menuArea, "BE Marrowfen Nest");
  // Log out waits for the veil too, once logged in.
  server.release();
  ASSERT_TRUE(until([&] { return global.menuArea == "BE Logged In"; }));
  ASSERT_TRUE(h.drew("Logged In") || (h.frames(1), h.drew("Logged In")));
  auto& veil = game::scp_online_loading_show(*holder(), 0, 0);
  h.frames(6);
  ASSERT_TRUE(h.tap("obj_be_btn_logout"));
  h.frames(6);
  EXPECT_NE(screen(), nullptr);
  veil.destroy();
  h.frames(2);
  ASSERT_TRUE(h.tap("obj_btn_close"));
  EXPECT_EQ(screen(), nullptr);
}

TEST_F(AccountScreenTest, LogOutReturnsToTheTitleWithoutARequestAndReopensEmpty) {
  logged_in_with([] {});
  EXPECT_TRUE(h.drew("robin@example.com"));
  server.clear_log();
  ASSERT_TRUE(h.tap("obj_be_btn_logout"));
  h.frames(6);
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(global.menuArea, "Title Screen");
  EXPECT_EQ(global.gameIsPaused, 0);
  EXPECT_FALSE(w().exists<game::obj_be_async>());
  EXPECT_FALSE(w().exists<game::obj_be_btn_gift>());
  EXPECT_TRUE(server.log().empty());
  open();
  EXPECT_EQ(screen()->state, game::kBePageLogin);
  EXPECT_EQ(global.be_email, "");
  EXPECT_EQ(global.be_password, "");
  EXPECT_TRUE(global.giftArray.get(0, 0) == eng::Value(0));
  EXPECT_EQ(w().count<game::obj_be_login_input_desktop>(), 2);
}

TEST_F(AccountScreenTest, TheGiftsQueryAsksForTwentyWaitingRowsOfTheAccount) {
  logged_in_with([&] { server.add_gift("owner-7", "Toy", 1, 1); });
  auto gets = server.log_of("GET", "data/GIFTS");
  ASSERT_EQ(gets.size(), 1u);
  const std::string prefix = std::string("/") + test::RestServer::kAppId + "/" + test::RestServer::kRestKey + "/";
  EXPECT_EQ(gets[0].target, prefix +
                                "data/GIFTS?pageSize=20&offset=0&sortBy=&where=ownerId%20%3D%20%27owner-7%27%20and%20"
                                "received%20%3D%20%27FALSE%27");
  // The log-in answer's token goes with it.
  EXPECT_EQ(gets[0].header("user-token").rfind("tok-", 0), 0u);
  EXPECT_EQ(gets[0].header("user-token"), holder()->be_token);
  EXPECT_EQ(global.giftArray.height(), 1);
}

TEST_F(AccountScreenTest, AGiftTapBeforeTheGiftsAnswerSaysNoneAreThere) {
  server.add_user("robin@example.com", platform::sha1_hex_utf16("hunter2"), "owner-7");
  server.add_gift("owner-7", "Toy", 1, 1);
  server.hold("data/GIFTS");
  open();
  type_into("EMAIL", "robin@example.com");
  type_into("PASSWORD", "hunter2");
  ASSERT_TRUE(h.tap("obj_be_login_desktop"));
  ASSERT_TRUE(until([&] { return global.menuArea == "BE Logged In"; }));
  ASSERT_TRUE(h.tap("obj_be_btn_gift"));
  EXPECT_EQ(alert(), "No gifts available right now.");
  EXPECT_EQ(platform::http_pending(), 1);  // the gifts answer is still on its way
}

TEST_F(AccountScreenTest, TwoToyGiftsComeOneByOneThenAllGiftsReceivedOnce) {
  std::string g1, g2;
  logged_in_with([&] {
    g1 = server.add_gift("owner-7", "Toy", 1, 1);
    g2 = server.add_gift("owner-7", "Toy", 2, 5);
  });
  ASSERT_EQ(global.itemToys.num(1, game::TOY_OWNED), 0);
  tap_gift();
  EXPECT_EQ(award(), toy_name(1));
  EXPECT_EQ(global.itemToys.num(1, game::TOY_OWNED), 1);
  tap_away();
  ASSERT_TRUE(answered());
  EXPECT_EQ(award(), toy_name(2));
  tap_away();
  ASSERT_TRUE(answered());
  EXPECT_EQ(award(), "");
  EXPECT_EQ(alert(), "All gifts received.");
  tap_away();
  ASSERT_TRUE(answered());
  h.frames(3);
  EXPECT_EQ(alert(), "");
  EXPECT_FALSE(w().exists<game::obj_give_item>());
  EXPECT_EQ(claims(), 2u);
  // Each claim is the conditional update with its body; the service now holds both as received.
  for (const auto& r : server.log_of("PUT", "data/GIFTS/")) {
    EXPECT_NE(r.target.find("?where=received%20%3D%20%27FALSE%27"), std::string::npos) << r.target;
    EXPECT_EQ(r.body, R"({"notes":"Attempted","received":"TRUE"})");
  }
  EXPECT_EQ(server.row("GIFTS", g1)["received"].text(), "TRUE");
  EXPECT_EQ(server.row("GIFTS", g2)["received"].text(), "TRUE");
  // Saved: the toy file and the record of given gifts.
  eng::Map m;
  ASSERT_EQ(eng::read_protected_map("toys.dat", m), eng::ReadResult::Ok);
  EXPECT_EQ(game::scp_be_claimed_gifts(), (std::vector<std::string>{g1, g2}));
}

TEST_F(AccountScreenTest, AFailedClaimGivesNothing) {
  struct Case {
    const char* what;
    bool conflict;
    test::RestServer::Fault fault;
    std::string alert;
  } cases[] = {
      {"the row was received elsewhere", true, test::RestServer::Fault::None,
       "The row does not match the condition."},
      {"the update fails with a page", false, test::RestServer::Fault::Html500,
       "This gift could not be received right now. It will wait for you at your next log-in."},
      {"an error without a code", false, test::RestServer::Fault::ErrorNoCode,
       "This gift could not be received right now. It will wait for you at your next log-in."},
  };
  logged_in_with([&] {
    for (int i = 0; i < 3; ++i) server.add_gift("owner-7", "Toy", 1, 1);
  });
  for (const auto& c : cases) {
    server.set_update_conflict(c.conflict);
    server.set_fault(c.fault);
    if (alert().empty()) tap_gift();
    else {
      tap_away();  // dismissing the last alert runs the next claim
      ASSERT_TRUE(answered());
    }
    EXPECT_EQ(alert(), c.alert) << c.what;
    EXPECT_EQ(award(), "") << c.what;
    EXPECT_EQ(global.itemToys.num(1, game::TOY_OWNED), 0) << c.what;
  }
  EXPECT_EQ(claims(), 3u);
  EXPECT_TRUE(game::scp_be_claimed_gifts().empty());
}

TEST_F(AccountScreenTest, AGiftAlreadyGivenHereIsNotGivenAgain) {
  std::string g1;
  logged_in_with([&] { g1 = server.add_gift("owner-7", "Feathers", 0, 50); });
  const double before = global.feathers;
  tap_gift();
  EXPECT_EQ(global.feathers, before + 50);
  tap_away();
  ASSERT_TRUE(answered());
  tap_away();
  // The service offers the same row again (its update was lost): the local record stops it.
  platform::JsonValue again = server.row("GIFTS", g1);
  again.set("received", "FALSE");
  ASSERT_TRUE(h.tap("obj_btn_close"));
  h.frames(6);
  server.add_row("GIFTS", again);  // same objectId, waiting again
  open();
  log_in("robin@example.com", "hunter2");
  ASSERT_TRUE(answered());
  ASSERT_GE(global.giftArray.height(), 1);
  tap_gift();
  EXPECT_EQ(global.feathers, before + 50);
  EXPECT_TRUE(logged("was received before"));
  EXPECT_EQ(alert(), "All gifts received.");
}

TEST_F(AccountScreenTest, EachGiftTypeAndWhatCannotBeGiven) {
  struct Case {
    const char* type;
    double item, quantity;
    bool given;
  } cases[] = {
      {"Toy", 3, 0, true},         // a toy's quantity is not read
      {"Garden", 2, 7, true},      // nor a garden style's
      {"Hat", 1, 2, true},
      {"Gift", 1, 3, true},
      {"Misc", 5, 1, true},
      {"Shiny Feathers", 0, 4, true},
      {"Toy", 99999, 1, false},    // no such toy: marked received, nothing given
      {"Hat", 1, 0, false},        // quantity below 1: left waiting
      {"Gift", 1, 2.5, false},     // not a whole quantity: left waiting
      {"Feathers", 0, -50, false},
      {"Misc", -1, 1, false},      // no such item: marked received
      {"Puppy", 1, 1, false},      // a type the game does not know: marked received
  };
  // Rows that give nothing are still marked received at the service, so they
  // do not come back at every log-in; rows with a bad quantity stay waiting.
  auto marked = [](const char* type, double item) {
    return std::string(type) == "Puppy" || item == 99999 || item == -1;
  };
  logged_in_with([&] {
    for (const auto& c : cases) server.add_gift("owner-7", c.type, c.item, c.quantity);
  });
  const double hats = global.itemHats.num(1, game::HAT_QUANTITY), shiny = global.sfeathers;
  int awards = 0;
  tap_gift();
  while (w().exists<game::obj_give_item>() && awards < 20) {
    ++awards;
    tap_away();
    ASSERT_TRUE(answered());
  }
  EXPECT_EQ(awards, 6);
  // A row that gives nothing takes a tap of its own and shows nothing, as a gift step gives one row.
  int silent = 0;
  while (alert().empty() && silent < 10) {
    tap_gift();
    if (alert().empty()) ++silent;
  }
  EXPECT_EQ(silent, 2);  // the first of the three came after the last award, by its acceptance
  EXPECT_EQ(claims(), 9u);
  EXPECT_EQ(global.itemToys.num(3, game::TOY_OWNED), 1);
  EXPECT_EQ(global.itemHats.num(1, game::HAT_QUANTITY), hats + 2);
  EXPECT_EQ(global.sfeathers, shiny + 4);
  EXPECT_FALSE(w().exists<game::obj_give_item>());
  EXPECT_EQ(alert(), "No gifts available right now.");
  EXPECT_TRUE(logged("the gift type 'Puppy' is unknown"));
  EXPECT_TRUE(logged("no Toy has the id 99999"));
  for (int r = 0; r < global.giftArray.height(); ++r) {
    const bool done = cases[r].given || marked(cases[r].type, cases[r].item);
    EXPECT_EQ(global.giftArray.str(r, game::GIFT_RECEIVED), done ? "TRUE" : game::kGiftNotClaimed) << r;
    EXPECT_EQ(server.row("GIFTS", global.giftArray.str(r, game::GIFT_OBJECT_ID))["received"].text(),
              done ? "TRUE" : "FALSE")
        << r;
  }
}

TEST_F(AccountScreenTest, AdRemovalAndGardenExpansionSaveTheirFlagAndSaySo) {
  logged_in_with([&] {
    server.add_gift("owner-7", "Remove Ads", 0, 0);
    server.add_gift("owner-7", "Garden Expand", 0, 0);
  });
  global.gardenExpand = 0;
  tap_gift();
  EXPECT_EQ(alert(), "Banner Ads and Popups have now been removed.");
  EXPECT_EQ(global.adsEnabled, 0);
  tap_away();
  ASSERT_TRUE(answered());
  h.frames(3);
  // Reached by a dismissal, the expansion is given; its alert is dropped as the first is still closing.
  EXPECT_EQ(global.gardenExpand, 1);
  eng::Map m;
  EXPECT_EQ(eng::read_protected_map("gardenID.dat", m), eng::ReadResult::Ok);
  EXPECT_EQ(eng::read_protected_map("adStatus.dat", m), eng::ReadResult::Ok);
}

TEST_F(AccountScreenTest, SyncWithAGiftWaitingGivesItWhenTheNoticeIsDismissed) {
  logged_in_with([&] { server.add_gift("owner-7", "Toy", 4, 1); });
  struct Case {
    const char* button;
    const char* text;
  } cases[] = {{"obj_be_btn_sync", "Sync Progress is currently under maintenance."},
               {"obj_be_btn_backup", "Back Up and Recover is currently under maintenance."},
               {"obj_be_btn_bank", "Pimby Bird Bank is currently under maintenance."}};
  for (const auto& c : cases) {
    ASSERT_TRUE(h.tap(c.button));
    EXPECT_EQ(alert(), c.text);
    tap_away();
    ASSERT_TRUE(answered());
    // The first notice's dismissal hands out the waiting toy.
    EXPECT_EQ(global.itemToys.num(4, game::TOY_OWNED), 1) << c.button;
    for (int i = 0; i < 5 && (w().exists<game::obj_give_item>() || !alert().empty()); ++i) {
      tap_away();
      ASSERT_TRUE(answered());
    }
  }
  EXPECT_EQ(claims(), 1u);
}

TEST_F(AccountScreenTest, MoreThanTwentyGiftsComeTwentyAtATime) {
  logged_in_with([&] {
    for (int i = 0; i < 23; ++i) server.add_gift("owner-7", "Feathers", 0, 1);
  });
  EXPECT_EQ(global.giftArray.height(), 20);
  const double before = global.feathers;
  tap_gift();
  int awards = 0;
  while (w().exists<game::obj_give_item>() && awards < 30) {
    ++awards;
    tap_away();
    ASSERT_TRUE(answered());
  }
  EXPECT_EQ(awards, 20);
  EXPECT_EQ(alert(), "All gifts received.");
  EXPECT_EQ(global.feathers, before + 20);
  // The rest after the next log-in.
  tap_away();
  ASSERT_TRUE(h.tap("obj_be_btn_logout"));
  h.frames(6);
  open();
  log_in("robin@example.com", "hunter2");
  ASSERT_TRUE(answered());
  EXPECT_EQ(global.giftArray.height(), 3);
}

// A successful log-in answer that does not name the account (no user token,
// no owner id, or either not a plain id) is a failure: the page stays logged
// out, the failure alert shows, no gifts are asked for and no file changes.
TEST_F(AccountScreenTest, ALogInAnswerWithoutTokenAndOwnerIdIsAFailure) {
  using platform::JsonValue;
  const std::vector<std::pair<const char*, std::function<void(JsonValue&)>>> cases = {
      {"no user token", [](JsonValue& v) { v.erase("user-token"); }},
      {"no owner id", [](JsonValue& v) { v.erase("ownerId"); }},
      {"neither", [](JsonValue& v) { v = JsonValue::object(); v.set("email", "robin@example.com"); }},
      {"empty token", [](JsonValue& v) { v.set("user-token", ""); }},
      {"numeric owner id", [](JsonValue& v) { v.set("ownerId", 7.0); }},
      {"owner id that breaks the query", [](JsonValue& v) { v.set("ownerId", "x' or ownerId = 'owner-7"); }},
      {"token with a line break", [](JsonValue& v) { v.set("user-token", "tok\r\nX-Evil: 1"); }},
  };
  server.add_user("robin@example.com", platform::sha1_hex_utf16("hunter2"), "owner-7");
  server.add_gift("owner-7", "Toy", 1, 1);
  for (const auto& [name, edit] : cases) {
    SCOPED_TRACE(name);
    server.set_login_answer_edit(edit);
    server.clear_log();
    open();
    const auto before = test::list_files(h.save_dir());
    type_into("EMAIL", "robin@example.com");
    type_into("PASSWORD", "hunter2");
    ASSERT_TRUE(h.tap("obj_be_login_desktop"));
    ASSERT_TRUE(until([&] { return alert() == game::kBeBadLoginText; })) << alert();
    EXPECT_EQ(global.menuArea, "BE Marrowfen Nest");
    EXPECT_EQ(screen()->state, "LOGIN");
    EXPECT_EQ(holder()->be_token, "");
    EXPECT_EQ(global.be_ownerId, "");
    EXPECT_TRUE(server.log_of("GET", "data/GIFTS").empty());
    EXPECT_EQ(test::list_files(h.save_dir()), before);
    w().destroy_all<game::obj_alert_message>();
    global.buttonsPause = 0;
    w().destroy_all<game::obj_be_marrowfen_nest>();
    h.frames(2);
    ASSERT_EQ(screen(), nullptr);
  }
  // The same account logs in once the answer names it.
  server.set_login_answer_edit(nullptr);
  open();
  log_in("robin@example.com", "hunter2");
  EXPECT_EQ(global.menuArea, "BE Logged In");
  EXPECT_EQ(global.be_ownerId, "owner-7");
}

}  // namespace

namespace {

// The phone layout: the fields open the platform's text dialog.
class AccountPhoneTest : public test::AccountTest {
 protected:
  AccountPhoneTest() : test::AccountTest(true) {}
  game::obj_be_login_input* field(const std::string& state) {
    game::obj_be_login_input* found = nullptr;
    w().for_each<game::obj_be_login_input_mobile>([&](game::obj_be_login_input_mobile& f) {
      if (f.state == state) found = &f;
    });
    return found;
  }
  void answer(const std::string& state, const std::string& text, const char* key) {
    game::obj_be_login_input* f = field(state);
    ASSERT_NE(f, nullptr);
    h.tap(f->x, f->y);
    ASSERT_TRUE(w().exists<platform::TextDialogBox>());
    EXPECT_EQ(global.checkIsInputOpen, 1);
    if (!text.empty()) h.type(text);
    h.key(key);
    h.frames(1);
    EXPECT_FALSE(w().exists<platform::TextDialogBox>());
    EXPECT_EQ(global.checkIsInputOpen, 0);
  }
};

TEST_F(AccountPhoneTest, TheTextDialogFillsAFieldUnlessCancelledOrEmpty) {
  open();
  EXPECT_TRUE(w().exists<game::obj_be_login_control>());
  EXPECT_FALSE(w().exists<game::obj_be_login_input_desktop>());
  EXPECT_TRUE(w().exists<game::obj_be_login_mobile>());
  answer("EMAIL", "robin@example.com", "enter");
  EXPECT_EQ(global.be_email, "robin@example.com");
  EXPECT_EQ(field("EMAIL")->textString, "robin@example.com");
  answer("EMAIL", "other@example.com", "escape");  // cancelled: the earlier text stays
  EXPECT_EQ(global.be_email, "robin@example.com");
  answer("EMAIL", "", "enter");                    // an empty text: the earlier text stays
  EXPECT_EQ(global.be_email, "robin@example.com");
  answer("PASSWORD", "hunter2", "enter");
  EXPECT_EQ(global.be_password, "hunter2");
  h.frames(1);
  EXPECT_TRUE(h.drew("*******"));
  EXPECT_FALSE(h.drew("hunter2"));
  // While a dialog is open neither Log in nor the close button acts.
  h.tap(field("EMAIL")->x, field("EMAIL")->y);
  ASSERT_TRUE(h.tap("obj_be_login_mobile"));
  ASSERT_TRUE(h.tap("obj_btn_close"));
  h.frames(6);
  EXPECT_NE(screen(), nullptr);
  EXPECT_TRUE(server.log().empty());
  h.key("escape");
  h.frames(6);
  ASSERT_TRUE(h.tap("obj_btn_close"));
  EXPECT_EQ(screen(), nullptr);
  EXPECT_FALSE(w().exists<game::obj_be_login_control>());
}

}  // namespace
