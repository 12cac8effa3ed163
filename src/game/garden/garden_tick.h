#pragma once
// The garden tick: turns the clock into seed decay, letters for finished
// visits, departures and arrivals on the eleven spots.
#include <functional>

#include "engine/grid.h"
#include "game/hook.h"

namespace game {

class obj_bird_spot;
class obj_food;

// What the tick calls in other parts of the garden: seams (the mail and the
// mailbox are garden/ too; the tick tests count the letters and the mailbox
// refreshes). Each does nothing until its owner sets it.
struct GardenTickHooks {
  Seam<void(obj_bird_spot&, int bird)> birds_add_mail{"birds_add_mail"};  // a letter from that bird, as the spot
  Seam<void()> mailbox_exist{"mailbox_exist"};                           // the mailbox icon follows the unread letters
};
GardenTickHooks& garden_tick_hooks();

// The tick entry: clock, tick body, and under the loading veil the talk
// bubbles and the bird action buttons go.
void scp_load_bird_spots();
// The tick body: seed check, every spot's step, saves, mailbox.
void scp_load_schedule();
// The seed clock check and decay of both sides.
void scp_schedule_timer_check();
// One spot's step with its grid, its side's feeder, seed level and seed end;
// writes the spot's current slot (or -4) into `current`.
void scp_load_schedule_action(eng::Grid& grid, obj_bird_spot& spot, obj_food* feeder, int level, double seedEnd,
                              int& current);
// Marks the favourite toys found of every seated bird whose spot holds one.
void scp_check_for_favorites();
// The notice that birds need toys, when nothing is open and no spot holds one.
void scp_check_if_garden_empty();
// The mailbox check (through its hook).
void scp_mailbox_exist();

}  // namespace game
