// Redeem codes: the check, the pop-up pages and the prize.
#include "game/awards/codes_entry.h"

#include <cctype>

#include "engine/value.h"
#include "game/frame/award.h"
#include "game/frame/back.h"
#include "game/frame/keyboard.h"
#include "game/frame/log.h"
#include "game/globals.h"
#include "game/meta/meta_hooks.h"
#include "game/rewards/codes.h"

namespace game {

namespace {

constexpr const char* kShopkeeper = "Dom";
constexpr const char* kShopkeeperFace = "spr_npc_dom";

std::string upper(const std::string& s) {
  std::string out = s;
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

void page(PopupContent& popup, const std::string& text) {
  popup.talkDialog.push_back({text, kShopkeeper, kShopkeeperFace, 0});
}

// What the shopkeeper says for a code's prize.
std::string prize_words(const CodeEntry& e) {
  const std::string kind = e.kind;
  if (kind == "Feathers")
    return std::string(e.id) == "Shiny" ? std::to_string(e.quantity) + " Shiny Feathers"
                                        : std::to_string(e.quantity) + " feathers";
  if (kind == "Hat") return "a hat for your birds";
  if (kind == "Toy") return "a toy for your garden";
  return "";
}

}  // namespace

void scp_code_message(const std::string& text) {
  const std::string code = upper(text);
  scp_log("textStrong: " + code);
  const bool readable = scp_code_claims_load();
  const CodeEntry* entry = code_find(code);
  const auto claimed = global.checkPrizes.value(code);
  const NavigationHooks& nav = navigation_hooks();
  if (claimed) {
    if (claimed->is_real() && claimed->real() > 0) nav.npc_popup("Already Claimed");
    return;
  }
  if (!entry) {
    nav.npc_popup("Default Denied");
  } else if (code_has_prize(entry) && !readable) {
    // The claims can't be read just now: a prize code is refused rather than paid twice.
    nav.npc_popup("Already Claimed");
  } else {
    nav.npc_popup(code);
  }
}

void scp_code_dom_dialog(PopupContent& popup, const std::string& key) {
  if (key == "Default Denied") {
    popup.talkDialog.clear();
    page(popup, "Hmm, I don't know that code. Check the spelling and try again!");
    return;
  }
  if (key == "Already Claimed") {
    popup.talkDialog.clear();
    page(popup, "You've already claimed the prize for that code. Thanks for stopping by!");
    return;
  }
  const CodeEntry* entry = code_find(key);
  if (!entry) return;
  popup.talkDialog.clear();
  if (code_has_prize(entry)) {
    page(popup, "Oh, a special code! Let me see what I have for you...");
    page(popup, "Here you go: " + prize_words(*entry) + "! Enjoy!");
    popup.prize = key;
    scp_offer_award_pictures();  // the prize's dialog shows as the talk ends
  } else {
    page(popup, "Ha! You found one of our secret words. No prize for this one, but it made my day!");
  }
}

void scp_code_prizes(PopupContent& popup) {
  if (popup.prize == "NA") return;
  if (!scp_code_claims_load()) return;  // unknown claims: nothing pays, nothing is written
  if (global.checkPrizes.has(popup.prize)) return;
  const CodeEntry* entry = code_find(popup.prize);
  const bool pays = code_has_prize(entry);
  if (pays) global.checkPrizes.put(popup.prize, 1);
  // The claim is on its way to disk before the prize is granted; a refused
  // write grants nothing, so the code can be tried again later.
  if (!scp_code_claims_save()) {
    if (pays) global.checkPrizes.remove(popup.prize);
    return;
  }
  if (!pays) return;
  const std::string kind = entry->kind;
  const eng::Value id = kind == "Feathers" ? eng::Value(entry->id) : eng::Value(std::stod(entry->id));
  scp_give_item_prompt(kind, id, entry->quantity);
}

void install_redeem_codes() {
  PopupHooks& p = popup_hooks();
  p.code_dom_dialog = [](PopupContent& popup, const std::string& key) { scp_code_dom_dialog(popup, key); };
  p.code_prizes = [](PopupContent& popup) { scp_code_prizes(popup); };
  scp_keyboard_register_ok("Code", [](const std::string& text) { scp_code_message(text); });
  meta_hooks().code_message = [](const std::string& text) { scp_code_message(text); };
}

}  // namespace game
