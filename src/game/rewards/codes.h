#pragma once
// The redeem codes' data: the accepted codes, kept only as salted SHA-256
// digests of their upper-case form, each with the prize it pays (if any),
// and the claimed-codes record "beaks.dat" (keys the upper-case codes, value
// 1 once paid).
#include <string>
#include <vector>

namespace game {

// One accepted code: its digest and its prize ("" kind for a code that only
// answers with its own pop-up).
struct CodeEntry {
  const char* digest;
  const char* kind;  // "Feathers", "Hat", "Toy" or ""
  const char* id;    // "Normal" or "Shiny" for feathers, else the item id
  int quantity;
};

inline constexpr const char* kClaimsFile = "beaks.dat";
inline constexpr int kCodeCount = 53;
inline constexpr int kPrizeCodeCount = 41;

// The salted digest of an upper-case code, as the list keeps it.
std::string code_digest(const std::string& code);
// The game's accepted codes.
const std::vector<CodeEntry>& code_list();
// The entry of an upper-case code, or null when the code is not accepted. In
// a development run (testMode 1) two test codes are accepted as well.
const CodeEntry* code_find(const std::string& code);
inline bool code_has_prize(const CodeEntry* e) { return e && e->kind[0] != '\0'; }

// Replaces the claimed-codes map `checkPrizes` with "beaks.dat" when the file
// exists. False when the file is there but could not be read (damaged, or
// unreadable just now): the claims are unknown, so no code may pay and
// nothing may be written over the file this time.
bool scp_code_claims_load();
// Writes the claimed-codes map whole; false when the write was refused.
bool scp_code_claims_save();

}  // namespace game
