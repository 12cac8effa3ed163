/*
 * Picks the text of a bird's letter in two steps: one function lists the lines the bird may send,
 * and the other stores that list with the caller and draws one entry from it at random. The list
 * has one or three entries and is never empty, which the draw depends on.
 */
#include "game/catalogue/mail_lines.h"

#include "engine/world.h"

namespace game {

// Ids count from 1 and the lines from 0, so bird 1 reads lines[0]. The upper limit is the size of
// the line table itself, not BIRD_COUNT, so an id beyond it gets fallback lines and no read past
// the end.
std::vector<std::string> scp_birds_mail_candidates(int birdID) {
  const auto& lines = bird_mail_lines();
  if (birdID >= 1 && birdID <= static_cast<int>(lines.size())) {
    const auto& own = lines[static_cast<size_t>(birdID - 1)];
    return {own[0], own[1], own[2]};
  }
  // Id 0 gets a list of one, which leaves the draw only index 0.
  if (birdID == 0) return {bird_mail_fallback_line()};
  // Any other unknown id, negative ones included, gets three equal lines: the list is as long as a
  // real bird's and each pick gives the same text.
  return {bird_mail_fallback_line(), bird_mail_fallback_line(), bird_mail_fallback_line()};
}

// Replaces both the caller's list and its chosen message, so the message is one of the lines in
// the list beside it.
void scp_birds_mail_messages(int birdID, MailLinePick& caller) {
  caller.ran_bird_message = scp_birds_mail_candidates(birdID);
  // The highest index to draw: 2 for three lines, 0 for one. The size is made signed before 1 is
  // taken off.
  const auto last = static_cast<long long>(caller.ran_bird_message.size()) - 1;
  caller.ranMessage = caller.ran_bird_message[static_cast<size_t>(eng::world().random().range(0, last))];
}

}  // namespace game
