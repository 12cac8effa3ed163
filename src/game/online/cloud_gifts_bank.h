#pragma once
// The cloud's operator gifts and feather bank: which gift a field pays, one
// gift per press granted once the service holds the cleared field, and the
// bank's number pad and transfer request.
#include <array>
#include <functional>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/instance.h"
#include "platform/cloud.h"

namespace game {

inline constexpr int kCloudGiftCount = 24;
// The gift fields in the order a press looks for a gift.
const std::array<const char*, kCloudGiftCount>& cloud_gift_fields();

// What a pending gift field pays through the award dialog (kind "" for the two flags).
struct CloudGift {
  std::string field;
  std::string kind;  // "Feathers", "Toy", "Gift", "Hat", "Misc", "Garden", "Set"; "" for a flag
  std::string id;    // the item id as text, or "Normal" / "Shiny"
  double quantity = 0;
};
// The gift of a field holding `value`; none when the value is not a whole number above 0.
std::optional<CloudGift> scp_cloud_gift_of(const std::string& field, const platform::JsonValue& value);

inline constexpr const char* kCloudNoGifts = "No gifts currently available for you.";
inline constexpr const char* kCloudGardenExpandSet = "Garden Expansion has been set!";
inline constexpr const char* kCloudAdRemovalSet = "Ad Removal has been set!";
inline constexpr const char* kCloudGiftFailed =
    "This gift could not be received right now. It will wait for you at your next visit.";

// Sets every missing gift field of the first `count` to 0 on the entity.
void scp_cloud_fill_gift_fields(const platform::CloudEntityRef& player, int count);

// One press of Gift, as `caller`: the first pending field is cleared on a copy
// of the player and saved; only when the service holds it is the gift granted
// (and the field cleared locally). False when a claim is already under way.
bool scp_cloud_give_gifts(eng::Instance& caller);

// ---- the feather bank ----

inline constexpr const char* kBankDepositDone = "Deposit Complete!";
inline constexpr const char* kBankWithdrawDone = "Withdraw Complete!";
inline constexpr const char* kBankDepositFailed = "Deposit Failed. Please try again.";
inline constexpr const char* kBankWithdrawFailed = "Withdraw Failed. Please try again.";

// A balance the service answered: a whole number of at least 0, else none.
std::optional<double> scp_cloud_balance(const platform::JsonValue& v);

// The number pad's figures: the copies and amounts of one visit to a bank page.
struct CloudBankPad {
  double feathers = 0, sfeathers = 0;   // the wallet
  double bankN = 0, bankS = 0;          // the balances
  double walletRoom = 999999;           // the wallet's cap
  double wallet_nf = 0, wallet_sf = 0, balance_nf = 0, balance_sf = 0;
  double deposit_num_n = 0, deposit_num_s = 0, withdraw_num_n = 0, withdraw_num_s = 0;
  void start(double f, double s, double n, double sh, double cap);
  // One pad action by state ("Deposit Normal +" ...); true when it changed a figure.
  bool act(const std::string& state, double step);
};
// The step of a pad button held for `frames` frames: 1, 5 after 30, 10 after 90.
int scp_cloud_pad_step(int frames);

// A transfer the bank asked for, kept until the service answers.
struct CloudBankRequest {
  bool deposit = true;
  double normal = 0, shiny = 0;           // the amounts moved
  double expectN = 0, expectS = 0;        // the balances it was made against
  std::string key;                        // its idempotency key
};

// Sends the request as `caller`; the wallet changes only on the service's
// answer, by the amounts of the request, and the balances are then taken
// from a fresh load of the player. `done(ok, newN, newS)`.
// False (nothing sent) while an earlier transfer is under way.
bool scp_cloud_bank_send(eng::Instance& caller, const CloudBankRequest& r,
                         std::function<void(bool, double, double)> done);
bool scp_cloud_bank_busy();

}  // namespace game
