// The cloud's operator gifts and feather bank against the stand-in.
#include <gtest/gtest.h>

#include "game/online/cloud_fixture.h"
#include "game/frame/award.h"
#include "game/online/cloud_gifts_bank.h"

using game::global;
using platform::JsonValue;

namespace {

// Checks the paying out of cloud gifts and the transfers between wallet and feather bank, against
// the in-memory service. Plain tests cover the pure rules: which gift a field stands for, how the
// bank pad counts, and what passes as a balance. The fixture tests then log a player in, send a
// request through a runner object, run frames until the answer is in, and compare the game's
// globals with the row the service stores. Faults switched on in the service show that a failed
// save leaves the gift and the wallet as they were.
class CloudGiftsTest : public cloudtest::CloudTest {
 protected:
  void SetUp() override { ASSERT_TRUE(login()); }
  // Asks for gifts once and waits until no cloud request is pending. The runner is created already
  // done, so it only serves as the caller that the answer goes to.
  bool press() {
    auto& b = w().create<game::obj_cloud_runner>(0, 0, 0);
    b.outcome = game::CloudOutcome::kDone;
    const bool sent = game::scp_cloud_give_gifts(b);
    until([&] { return platform::cloud_pending() == 0; });
    h.frames(1);
    return sent;
  }
  // Reads the field from the row stored at the service, found by the current player's id, so a
  // check does not rest on the game's own copy of the player. Needs a logged-in player.
  double service(const std::string& field) {
    auto p = platform::cloud_memory_stored("player", platform::cloud_entity_get(platform::cloud_player_current(), "id").text());
    return platform::cloud_entity_get(p, field).number();
  }
};

TEST(CloudGiftTable, EachFieldPaysItsKindAndQuantity) {
  struct Case {
    const char* field;
    double value;
    const char* kind;
    const char* id;
    double quantity;
  };
  // For feathers the field's value is the quantity. For the item fields it is the item's id and
  // the quantity comes from the field: GiftTreat1 holding 5 gives three of item 5. The last two
  // carry neither kind nor id.
  const Case cases[] = {
      {"GiftFeathers", 250, "Feathers", "Normal", 250}, {"GiftFeathersShiny", 4, "Feathers", "Shiny", 4},
      {"GiftToy2", 17, "Toy", "17", 1},                 {"GiftTreat1", 5, "Gift", "5", 3},
      {"GiftHat3", 40, "Hat", "40", 1},                 {"GiftMisc1", 2, "Misc", "2", 3},
      {"GiftGarden2", 3, "Garden", "3", 3},             {"GiftSet5", 1, "Set", "1", 1},
      {"GiftGardenExpand", 1, "", "", 1},               {"GiftAdRemoval", 1, "", "", 1},
  };
  for (const Case& c : cases) {
    auto g = game::scp_cloud_gift_of(c.field, JsonValue(c.value));
    ASSERT_TRUE(g) << c.field;
    EXPECT_EQ(g->kind, c.kind) << c.field;
    EXPECT_EQ(g->id, c.id) << c.field;
    EXPECT_EQ(g->quantity, c.quantity) << c.field;
  }
  // Not pending: 0, below 0, a fraction, a text.
  for (JsonValue v : {JsonValue(0), JsonValue(-3), JsonValue(2.5), JsonValue("7")})
    EXPECT_FALSE(game::scp_cloud_gift_of("GiftToy1", v)) << v.to_display();
}

TEST_F(CloudGiftsTest, AGiftIsPaidOnlyOnceTheServiceHoldsItsFieldCleared) {
  platform::cloud_memory_service_set(cloudtest::kEmail, "GiftFeathers", 300);
  platform::cloud_memory_service_set(cloudtest::kEmail, "GiftAdRemoval", 1);
  // Logs in again after the service-side writes, so this session starts with both gifts stored.
  ASSERT_TRUE(login());
  const double wallet = global.feathers;
  // The save fails: nothing is given and the gift still waits.
  platform::cloud_memory_faults().fail_saves = true;
  press();
  EXPECT_EQ(global.feathers, wallet);
  EXPECT_EQ(alert(), game::kCloudGiftFailed);
  EXPECT_EQ(service("GiftFeathers"), 300);
  dismiss();
  platform::cloud_memory_faults().fail_saves = false;
  press();
  EXPECT_EQ(global.feathers, wallet + 300);
  EXPECT_EQ(service("GiftFeathers"), 0);
  w().destroy_all<game::obj_give_item>();
  dismiss();
  // Set to 1 first, so that the 0 below can only come from the gift. Each press pays one gift:
  // feathers, then ad removal, then none are left.
  global.adsEnabled = 1;
  press();
  EXPECT_EQ(alert(), game::kCloudAdRemovalSet);
  EXPECT_EQ(global.adsEnabled, 0);
  dismiss();
  press();
  EXPECT_EQ(alert(), game::kCloudNoGifts);
}

TEST(CloudBankPad, HoldStepsAndClamps) {
  EXPECT_EQ(game::scp_cloud_pad_step(0), 1);
  EXPECT_EQ(game::scp_cloud_pad_step(30), 1);
  EXPECT_EQ(game::scp_cloud_pad_step(31), 5);
  EXPECT_EQ(game::scp_cloud_pad_step(90), 5);
  EXPECT_EQ(game::scp_cloud_pad_step(91), 10);
  struct Case {
    const char* what;
    const char* state;
    double step;
    double feathers, bankN, wallet_nf_after, deposit_after, balance_nf_after, withdraw_after;
    bool changed;
  };
  // A step is cut to what the source holds and the target can take. With 999995 in the wallet and
  // a limit of 999999, a withdrawal step of 10 becomes 4 and the bank shows 36.
  const Case cases[] = {
      {"deposit a step", "Deposit Normal +", 5, 100, 0, 95, 5, 0, 0, true},
      {"deposit more than the wallet", "Deposit Normal +", 10, 7, 0, 0, 7, 0, 0, true},
      {"deposit from an empty wallet", "Deposit Normal +", 1, 0, 0, 0, 0, 0, 0, false},
      {"minus at zero", "Deposit Normal -", 1, 50, 0, 50, 0, 0, 0, false},
      {"withdraw a step", "Withdraw Normal +", 10, 0, 40, 0, 0, 30, 10, true},
      {"withdraw more than the bank", "Withdraw Normal +", 10, 0, 4, 0, 0, 0, 4, true},
      {"withdraw past the wallet's room", "Withdraw Normal +", 10, 999995, 40, 999995, 0, 36, 4, true},
      {"withdraw into a full wallet", "Withdraw Normal +", 1, 999999, 40, 999999, 0, 40, 0, false},
  };
  for (const Case& c : cases) {
    game::CloudBankPad pad;
    pad.start(c.feathers, 0, c.bankN, 0, 999999);
    EXPECT_EQ(pad.act(c.state, c.step), c.changed) << c.what;
    EXPECT_EQ(pad.wallet_nf, c.wallet_nf_after) << c.what;
    EXPECT_EQ(pad.deposit_num_n, c.deposit_after) << c.what;
    EXPECT_EQ(pad.balance_nf, c.balance_nf_after) << c.what;
    EXPECT_EQ(pad.withdraw_num_n, c.withdraw_after) << c.what;
    // Feathers only move between a balance and its pending amount, so each pair still adds up to
    // its starting value. A withdrawal does not raise the wallet figure on the pad.
    EXPECT_EQ(pad.wallet_nf + pad.deposit_num_n, c.feathers) << c.what;
    EXPECT_EQ(pad.balance_nf + pad.withdraw_num_n, c.bankN) << c.what;
  }
  // Minus gives back what plus took; the shiny pair moves on its own.
  game::CloudBankPad pad;
  // Of 8 shiny feathers 5 go in and 1 comes back, leaving 4 on each side.
  pad.start(20, 8, 0, 0, 999999);
  pad.act("Deposit Shiny +", 5);
  pad.act("Deposit Shiny -", 1);
  EXPECT_EQ(pad.deposit_num_s, 4);
  EXPECT_EQ(pad.wallet_sf, 4);
  EXPECT_EQ(pad.wallet_nf, 20);
}

TEST(CloudBankBalance, OnlyWholeNumbersOfAtLeastZero) {
  EXPECT_EQ(game::scp_cloud_balance(JsonValue(120)), 120);
  EXPECT_EQ(game::scp_cloud_balance(JsonValue(0)), 0);
  // A text of digits is not converted, and a missing value does not count as 0.
  for (JsonValue v : {JsonValue(-1), JsonValue(1.5), JsonValue("5"), JsonValue()})
    EXPECT_FALSE(game::scp_cloud_balance(v)) << v.to_display();
}

TEST_F(CloudGiftsTest, ATransferMovesTheWalletOnlyOnTheServicesAnswerAndOnlyOnce) {
  auto& caller = w().create<game::obj_cloud_runner>(0, 0, 0);
  caller.outcome = game::CloudOutcome::kDone;
  global.feathers = 500;
  global.sfeathers = 10;
  struct Result {
    bool answered = false, ok = false;
    double n = 0, s = 0;
  };
  // Sends a request and runs frames until its answer arrives. The callback writes into the local
  // result, so the wait must come before the return.
  auto send = [&](game::CloudBankRequest r) {
    Result res;
    const bool sent = game::scp_cloud_bank_send(caller, r, [&](bool ok, double n, double s) {
      res = {true, ok, n, s};
    });
    EXPECT_TRUE(sent);
    EXPECT_FALSE(game::scp_cloud_bank_send(caller, r, [](bool, double, double) {})) << "locked until the answer";
    until([&] { return res.answered; });
    h.frames(1);
    dismiss();
    return res;
  };
  // The fields are the direction (true deposits), the normal and shiny amounts, the two bank
  // balances the request was made against, and the key that marks a repeat.
  game::CloudBankRequest deposit{true, 200, 5, 0, 0, platform::cloud_fresh_key()};
  Result r = send(deposit);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.n, 200);
  EXPECT_EQ(r.s, 5);
  EXPECT_EQ(global.feathers, 300);
  EXPECT_EQ(global.sfeathers, 5);
  EXPECT_EQ(service("BankFeatherN"), 200);
  // The same request again (a retry): the service answers as before and moves nothing.
  r = send(deposit);
  EXPECT_EQ(service("BankFeatherN"), 200);
  // A request made against balances that have changed since: refused, the wallet stays.
  const double wallet = global.feathers;
  r = send({false, 50, 0, 999, 0, platform::cloud_fresh_key()});
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(global.feathers, wallet);
  EXPECT_EQ(service("BankFeatherN"), 200);
  r = send({false, 50, 0, 200, 5, platform::cloud_fresh_key()});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.n, 150);
  // The game's own player entity must carry the new balance too: 200 less 50.
  EXPECT_EQ(platform::cloud_entity_get(platform::cloud_player_current(), "BankFeatherN").number(), 150);
  // The answer is lost once after the service applied the transfer: asked again
  // with the same key, the wallet moves once and the bank once.
  platform::cloud_memory_faults().lose_transfer_answers = 1;
  r = send({true, 100, 0, 150, 5, platform::cloud_fresh_key()});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(global.feathers, wallet + 50 - 100);
  EXPECT_EQ(service("BankFeatherN"), 150 + 100);
  platform::cloud_memory_faults().fail_saves = true;
  game::scp_cloud_bank_send(caller, {true, 1, 0, 150, 5, "k"}, [](bool, double, double) {});
  until([] { return !game::scp_cloud_bank_busy(); });
  EXPECT_EQ(alert(), game::kBankDepositFailed);
}

}  // namespace
