#pragma once
// Redeem codes as the player meets them: a typed code is answered by the
// shopkeeper's pop-up (the code's own, "Default Denied" or "Already
// Claimed"), and a prize code pays once per save when its pop-up closes.
#include <string>

#include "game/npcs/popup_pages.h"

namespace game {

// Checks one entered code and raises the pop-up that answers it. The code is
// the text upper-cased, nothing else changed (a blank stays a blank).
void scp_code_message(const std::string& text);
// Fills the pages of a code's key, "Default Denied" and "Already Claimed",
// and sets `prize` for a prize code; any other key is left untouched.
void scp_code_dom_dialog(PopupContent& popup, const std::string& key);
// Pays the prize of a closing pop-up: records the claim in "beaks.dat" first
// and grants only when the record was written; a code already recorded, or a
// record that cannot be read, pays nothing and writes nothing.
void scp_code_prizes(PopupContent& popup);

// Sets the pop-up's hooks and the keyboard's "Code" answer.
void install_redeem_codes();

}  // namespace game
