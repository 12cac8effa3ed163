#pragma once
// Letters and the mailbox. Every finished visit leaves a letter in the mail
// grid `birdsMail` (100 slots by 7 fields; slot 0 a placeholder, slots 1 to
// 98 the letters, slot 99 unused). While a letter waits, the mailbox icon
// stands at the bottom of the garden; a tap on it opens the mail screen.
#include "engine/instance.h"

namespace game {

class obj_bird_spot;

// The fields of a slot (rows of the grid).
inline constexpr int MAIL_RESERVED = 0;
inline constexpr int MAIL_BIRD = 1;
inline constexpr int MAIL_NAME = 2;
inline constexpr int MAIL_FEATHERS = 3;
inline constexpr int MAIL_MESSAGE = 4;
inline constexpr int MAIL_WAITING = 5;
inline constexpr int MAIL_SHINY = 6;
inline constexpr int MAIL_FIRST_SLOT = 1;
inline constexpr int MAIL_LAST_SLOT = 98;

// The lowest free letter slot, or 0 when all 98 wait.
int scp_mail_free_slot();
// Whether any slot 0 to 98 holds a waiting letter.
bool scp_mail_waiting();
// The number of waiting letters.
int scp_mail_waiting_count();

// Writes a letter from `birdID` as the spot: the spot's birdID takes the id
// on every call; with a toy on the spot and a catalogue bird, a letter goes
// into the lowest free slot (none when all wait), the bird is met and its
// visit count grows, and section "Mail" is saved.
void scp_birds_add_mail(obj_bird_spot& self, int birdID);

// The mailbox icon follows the grid: made when a letter waits and there is
// none (20 depth units in front of the garden controller), removed when none waits.
void scp_mailbox_positions(double& x, double& y);
void scp_mailbox_exist_impl();

// The mailbox icon.
class obj_mail_box : public eng::Instance {
  OBJECT_TYPE(obj_mail_box, eng::Instance)

  double alertSpeed = 0;  // the alert mark's animation counter
  int okayGo = 0;         // 1 once the icon accepts a tap

  static constexpr int kPulseTimer = 0;
  static constexpr int kEnableTimer = 1;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

// Fills the garden tick's letter and mailbox hooks and adds the fades "Mail"
// and "Main From Mail" and the mail screen's factory.
void install_mail();

}  // namespace game
