// Lookups of the birds' album texts.
#include "game/catalogue/profile_texts.h"

namespace game {

namespace {

void fill(ProfileTexts& out, const std::array<const char*, 136>& texts) {
  out[0] = "";
  // The source has no entry for id 0, so each text moves up one place: texts[0] lands in out[1]
  // and texts[135] in out[136].
  for (size_t i = 0; i < texts.size(); ++i) out[i + 1] = texts[i];
  // Starts just past the last copied text, at 137, so the thirteen slots up to 149 overwrite
  // whatever a reused table held.
  for (size_t i = texts.size() + 1; i < out.size(); ++i) out[i] = ". . .";
}

std::string lookup(void (*fill_table)(ProfileTexts&), int birdID) {
  // Must come before the cast below: a negative id turned into size_t would become a huge index.
  // Id 149 passes, 150 does not.
  if (birdID < 0 || birdID >= PROFILE_TEXT_SLOTS) return "";
  // The full table is built on every call and dropped on return, so the caller gets a string of
  // its own; a loop over many ids does better to fill one table and index it.
  ProfileTexts table;
  fill_table(table);
  return table[static_cast<size_t>(birdID)];
}

}  // namespace

void scp_bird_desc(ProfileTexts& bird_desc) { fill(bird_desc, bird_desc_texts()); }
void scp_bird_quote(ProfileTexts& bird_quote) { fill(bird_quote, bird_quote_texts()); }
void scp_bird_letter(ProfileTexts& bird_letter) { fill(bird_letter, bird_letter_texts()); }

std::string scp_bird_desc_get(int birdID) { return lookup(scp_bird_desc, birdID); }
std::string scp_bird_quote_get(int birdID) { return lookup(scp_bird_quote, birdID); }
std::string scp_bird_letter_get(int birdID) { return lookup(scp_bird_letter, birdID); }

}  // namespace game
