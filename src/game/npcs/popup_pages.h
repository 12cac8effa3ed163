#pragma once
// The pages of a character pop-up, and the two calls the pop-up makes into
// the redeem codes: the codes fill the pages of their own keys and pay their
// prize when the pop-up closes. The pop-up screen itself lives higher up; the
// codes set these hooks at start.
#include <string>
#include <vector>

#include "game/hook.h"

namespace game {

// One page: its text, who speaks it, the face picture and the box it shows in
// (0 the first box, 1 the second).
struct PopupPage {
  std::string text;
  std::string speaker;
  std::string face;
  int box = 0;
};

// What a pop-up shows and pays: its key (`message`), its pages (`talkDialog`)
// and the prize code it pays on closing ("NA" for none).
struct PopupContent {
  std::string message;
  std::string prize = "NA";
  std::vector<PopupPage> talkDialog;
};

struct PopupHooks {
  // Fills the pages of a redeem-code key and sets `prize` for a prize code;
  // leaves both untouched for any other key. Called for every key, after the
  // pop-up's own pages were filled.
  Hook<void(PopupContent& popup, const std::string& key)> code_dom_dialog{"code_dom_dialog"};
  // Pays the prize of `popup.prize` when the pop-up is destroyed by its close.
  Hook<void(PopupContent& popup)> code_prizes{"code_prizes"};
};

PopupHooks& popup_hooks();

// Resets the pages and fills them for `key`: the tutorial's, the garden's,
// the album's, the photo import's, the set store's and the test keys. Then,
// for every key, hands the content to the redeem codes' `code_dom_dialog`.
// A key nobody knows is left with no pages.
void scp_popup_dialog(PopupContent& popup, const std::string& key);

// The keys whose pages the pop-up itself writes (the redeem codes' not among them).
const std::vector<std::string>& popup_own_keys();

}  // namespace game
