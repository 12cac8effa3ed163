// The cloud's operator gifts and feather bank.
#include "game/online/cloud_gifts_bank.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/registry.h"
#include "engine/world.h"
#include "game/frame/alerts.h"
#include "game/frame/award.h"
#include "game/frame/log.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "platform/http.h"

namespace game {

namespace {

using platform::CloudEntityRef;
using platform::JsonValue;

// The order here is the order of payment: a press walks the list from the front and stops at the
// first field that pays, so a pending GiftFeathers goes out before a pending GiftToy1.
// scp_cloud_fill_gift_fields zeroes a prefix of the list, so a field inserted in the middle shifts
// what a given count covers.
constexpr std::array<const char*, kCloudGiftCount> kGiftFields = {
    "GiftFeathers", "GiftFeathersShiny", "GiftToy1",    "GiftToy2",    "GiftToy3",    "GiftTreat1",
    "GiftTreat2",   "GiftTreat3",        "GiftHat1",    "GiftHat2",    "GiftHat3",    "GiftMisc1",
    "GiftMisc2",    "GiftMisc3",         "GiftGarden1", "GiftGarden2", "GiftGarden3", "GiftSet1",
    "GiftSet2",     "GiftSet3",          "GiftSet4",    "GiftSet5",    "GiftGardenExpand", "GiftAdRemoval"};

// The type test comes first so that number() is read only from a number, and the finite test keeps
// out NaN and infinity. 3 passes; 0, 2.5 and 1000000 do not. The upper bound also keeps the cast
// in whole_text well inside its range.
bool whole_above_zero(const JsonValue& v) {
  return v.is_number() && std::isfinite(v.number()) && v.number() == std::floor(v.number()) && v.number() >= 1 &&
         v.number() <= 999999;
}

// Goes through an integer because std::to_string of a double would give "7.000000" where an item
// id needs "7".
std::string whole_text(double d) { return std::to_string(static_cast<long long>(d)); }

// Ids of gifts whose claim is under way (one at a time).
bool g_claiming = false;
// A bank transfer under way: the pad and confirm take no input until it answers.
bool g_bank_busy = false;
// The constant exists to run the registration during static initialisation. Besides this reset
// only an answer clears the flags, and a flag left set would make each later claim or transfer
// return false.
const bool kClaimReset = eng::add_registry_reset([] { g_claiming = g_bank_busy = false; });

}  // namespace

const std::array<const char*, kCloudGiftCount>& cloud_gift_fields() { return kGiftFields; }

// For the two feather fields the value is the quantity; for the item fields it is the item's id
// and the quantity is fixed by the kind. GiftTreat2 holding 14 gives kind "Gift", id "14",
// quantity 3, while GiftFeathers holding 14 gives 14 normal feathers.
std::optional<CloudGift> scp_cloud_gift_of(const std::string& field, const JsonValue& value) {
  if (!whole_above_zero(value)) return std::nullopt;
  const double v = value.number();
  auto starts = [&](const char* p) { return field.rfind(p, 0) == 0; };
  if (field == "GiftFeathers") return CloudGift{field, "Feathers", "Normal", v};
  if (field == "GiftFeathersShiny") return CloudGift{field, "Feathers", "Shiny", v};
  // Must stay above the prefix tests: "GiftGardenExpand" also starts with "GiftGarden" and would
  // otherwise pay a garden item.
  if (field == "GiftGardenExpand" || field == "GiftAdRemoval") return CloudGift{field, "", "", 1};
  if (starts("GiftToy")) return CloudGift{field, "Toy", whole_text(v), 1};
  if (starts("GiftTreat")) return CloudGift{field, "Gift", whole_text(v), 3};
  if (starts("GiftHat")) return CloudGift{field, "Hat", whole_text(v), 1};
  if (starts("GiftMisc")) return CloudGift{field, "Misc", whole_text(v), 3};
  if (starts("GiftGarden")) return CloudGift{field, "Garden", whole_text(v), 3};
  if (starts("GiftSet")) return CloudGift{field, "Set", whole_text(v), 1};
  return std::nullopt;
}

// A field that is already there keeps its value, so a pending gift survives the fill. A count
// above the list's length stops at its end.
void scp_cloud_fill_gift_fields(const CloudEntityRef& player, int count) {
  for (int i = 0; i < count && i < kCloudGiftCount; ++i)
    if (!platform::cloud_entity_has(player, kGiftFields[i])) platform::cloud_entity_set(player, kGiftFields[i], 0);
}

// True means only that the press was taken: it is also returned when there was no gift to give,
// and before the save has answered.
bool scp_cloud_give_gifts(eng::Instance& caller) {
  if (g_claiming) return false;
  CloudEntityRef player = platform::cloud_player_current();
  std::optional<CloudGift> gift;
  // Zero and malformed values yield no gift, so the scan passes over them to the next field.
  for (const char* f : kGiftFields) {
    if (!platform::cloud_entity_has(player, f)) continue;
    gift = scp_cloud_gift_of(f, platform::cloud_entity_get(player, f));
    if (gift) break;
  }
  if (!gift) {
    scp_display_message(kCloudNoGifts);
    return true;
  }
  // The service must hold the cleared field before anything is given, so a gift is paid once.
  auto copy = std::make_shared<platform::CloudEntity>(*player);
  // Only the copy is cleared, so after a failed save the local field still holds the gift and the
  // next press finds it again.
  platform::cloud_entity_set(copy, gift->field, 0);
  g_claiming = true;
  const CloudGift g = *gift;
  platform::cloud_entity_save(
      copy, caller.id(),
      [g](CloudEntityRef) {
        g_claiming = false;
        platform::cloud_entity_set(platform::cloud_player_current(), g.field, 0);
        if (g.field == "GiftGardenExpand") {
          global.gardenExpand = 1;
          scp_data_save("gardenData");
          scp_display_message(kCloudGardenExpandSet);
        } else if (g.field == "GiftAdRemoval") {
          global.adsEnabled = 0;
          scp_data_save("AdStatus");
          scp_display_message(kCloudAdRemovalSet);
        } else if (g.kind == "Feathers") {
          // The feather id is the word "Normal" or "Shiny", which std::stod below would throw on;
          // the other kinds carry digits from whole_text.
          scp_give_item_prompt(g.kind, eng::Value(g.id), g.quantity);
        } else {
          scp_give_item_prompt(g.kind, eng::Value(std::stod(g.id)), g.quantity);
        }
      },
      [](const std::string&, int) {
        g_claiming = false;
        scp_log("Upload Error");
        scp_display_message(kCloudGiftFailed);
      });
  return true;
}

// ---- bank ----

std::optional<double> scp_cloud_balance(const JsonValue& v) {
  // Unlike a gift value, 0 is valid here, since an empty account is a real balance.
  if (!v.is_number() || !std::isfinite(v.number()) || v.number() != std::floor(v.number()) || v.number() < 0 ||
      v.number() > 1e12)
    return std::nullopt;
  return v.number();
}

// The assignment zeroes the amounts left from an earlier visit. The plain figures then stay as
// fixed totals, while the wallet_ and balance_ copies fall and rise as amounts are picked.
void CloudBankPad::start(double f, double s, double n, double sh, double cap) {
  *this = CloudBankPad{};
  feathers = f, sfeathers = s, bankN = n, bankS = sh, walletRoom = cap;
  wallet_nf = f, wallet_sf = s, balance_nf = n, balance_sf = sh;
}

// Both limits are strict: frame 30 still steps by 1, frame 31 by 5, frame 90 by 5 and frame 91 by
// 10.
int scp_cloud_pad_step(int frames) { return frames > 90 ? 10 : frames > 30 ? 5 : 1; }

// Each action moves feathers between an amount and its source, whose sum stays at the pair's
// total. The start of the state picks the pair and its last character the direction.
bool CloudBankPad::act(const std::string& state, double step) {
  struct Pair {
    double* amount;
    double* source;
    double total;
  };
  // A withdrawal never takes more than the wallet has room for.
  const double roomN = std::max(0.0, walletRoom - feathers), roomS = std::max(0.0, walletRoom - sfeathers);
  Pair p{};
  if (state.rfind("Deposit Normal", 0) == 0) p = {&deposit_num_n, &wallet_nf, feathers};
  else if (state.rfind("Deposit Shiny", 0) == 0) p = {&deposit_num_s, &wallet_sf, sfeathers};
  else if (state.rfind("Withdraw Normal", 0) == 0) p = {&withdraw_num_n, &balance_nf, bankN};
  else if (state.rfind("Withdraw Shiny", 0) == 0) p = {&withdraw_num_s, &balance_sf, bankS};
  else return false;
  const bool plus = !state.empty() && state.back() == '+';
  const double before = *p.amount;
  // A step may overshoot, and the clamps then bring both sides back together: with 7 in the wallet
  // and step 5, two presses give 5 and 2, then 10 and -3, which become 7 and 0.
  if (plus && *p.source > 0) {
    *p.amount += step;
    *p.source -= step;
  } else if (!plus && *p.amount > 0) {
    *p.amount -= step;
    *p.source += step;
  }
  *p.amount = std::clamp(*p.amount, 0.0, p.total);
  *p.source = std::clamp(*p.source, 0.0, p.total);
  // With 50 banked, a wallet of 999990 and a cap of 999999, the room is 9: a step of 10 gives 10
  // and 40, trimmed here to 9 and 41.
  if (state.rfind("Withdraw", 0) == 0) {
    const double room = state.find("Normal") != std::string::npos ? roomN : roomS;
    if (*p.amount > room) {
      *p.amount = room;
      *p.source = p.total - room;
    }
  }
  return *p.amount != before;
}

bool scp_cloud_bank_busy() { return g_bank_busy; }

namespace {

// Sends the request; an answer lost on the way (no answer, or the service
// failing) is asked again once with the same key, which the service answers
// as before without moving anything twice.
void bank_transfer(const CloudBankRequest& r, uint64_t target, int tries_left, platform::CloudTransferOk ok,
                   platform::CloudSaveError err) {
  // The service takes signed amounts: a withdrawal of 20 is sent as -20.
  const double sign = r.deposit ? 1 : -1;
  platform::cloud_bank_transfer(sign * r.normal, sign * r.shiny, r.expectN, r.expectS, r.key, target, ok,
                                [r, target, tries_left, ok, err](const std::string& text, int status) {
                                  const bool lost = status == platform::kHttpFailed || status >= 500;
                                  if (lost && tries_left > 0) return bank_transfer(r, target, tries_left - 1, ok, err);
                                  err(text, status);
                                });
}

}  // namespace

// When it returns false, `done` is not called. Otherwise `done` gets true once the transfer went
// through, even if the reload fails; the balances are then -1, a figure scp_cloud_balance never
// yields.
bool scp_cloud_bank_send(eng::Instance& caller, const CloudBankRequest& r, std::function<void(bool, double, double)> done) {
  if (g_bank_busy) return false;
  g_bank_busy = true;
  const uint64_t target = caller.id();
  bank_transfer(
      r, target, 1,
      [r, done, target](double, double) {
        g_bank_busy = false;
        // The wallet moves by the request's own amounts, whatever the page shows now.
        if (r.deposit) {
          // The wallet may have shrunk while the answer was on its way: a deposit of 50 with 30
          // left ends at 0, not -20.
          global.feathers = std::max(0.0, global.feathers - r.normal);
          global.sfeathers = std::max(0.0, global.sfeathers - r.shiny);
        } else {
          global.feathers += r.normal;
          global.sfeathers += r.shiny;
        }
        // Saved before the reload starts, so the wallet on disk does not depend on the balances
        // coming back.
        scp_data_save("feathers");
        scp_display_message(r.deposit ? kBankDepositDone : kBankWithdrawDone);
        // The balances are the service's: read them back.
        CloudEntityRef p = platform::cloud_player_current();
        platform::cloud_entity_load(
            platform::cloud_entity_get(p, "type").text(), platform::cloud_entity_get(p, "id").text(), target,
            [done](CloudEntityRef fresh) {
              auto n = scp_cloud_balance(platform::cloud_entity_get(fresh, "BankFeatherN"));
              auto s = scp_cloud_balance(platform::cloud_entity_get(fresh, "BankFeatherS"));
              CloudEntityRef cur = platform::cloud_player_current();
              // An unreadable balance leaves the player's local field as it was.
              if (n) platform::cloud_entity_set(cur, "BankFeatherN", *n);
              if (s) platform::cloud_entity_set(cur, "BankFeatherS", *s);
              done(true, n.value_or(0), s.value_or(0));
            },
            [done](const std::string&, int, CloudEntityRef) { done(true, -1, -1); });
      },
      [r, done](const std::string&, int) {
        g_bank_busy = false;
        scp_display_message(r.deposit ? kBankDepositFailed : kBankWithdrawFailed);
        done(false, -1, -1);
      });
  return true;
}

}  // namespace game
