#pragma once
// The thank-you lines of the birds' letters: three for every catalogue bird,
// each three short rows joined by line breaks, and one fallback line for an
// id that has none of its own.
#include <array>
#include <string>
#include <vector>

namespace game {

// The written lines of birds 1 to 136 (entry 0 is bird 1).
const std::array<std::array<const char*, 3>, 136>& bird_mail_lines();
// The line of the template row 0 and of every id outside the catalogue: one row, no line break.
const char* bird_mail_fallback_line();

// The working fields of a line pick, held by the letter writer.
struct MailLinePick {
  std::vector<std::string> ran_bird_message;  // the candidates of the current pick
  std::string ranMessage;                     // the chosen line
};

// The candidates of a bird, in table order: its three lines for a catalogue
// bird, the fallback once for 0, three times for any other id.
std::vector<std::string> scp_birds_mail_candidates(int birdID);

// Picks one of the bird's candidates with equal chance (the game's generator)
// into `caller`: the list is refilled and ranMessage set. Never empty.
void scp_birds_mail_messages(int birdID, MailLinePick& caller);

}  // namespace game
