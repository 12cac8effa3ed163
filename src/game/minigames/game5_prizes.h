#pragma once
// Ruva Vediv's prizes: the set prize drawn when a set is complete, and the
// toy each bird type pays once 400 of it have popped.
#include <functional>
#include <string>

#include "engine/random.h"
#include "engine/value.h"

namespace game {

// The toy of `global.itemToys` that bird type 0..24 pays; 0 for another type.
int game5_bird_toy(int type);

// One prize: its kind ("Feathers", "Misc", "Hat", "Toy"), id and quantity.
struct Game5Prize {
  std::string kind;
  eng::Value id;
  double quantity = 1;
};

// The set prize for a roll r of 0..99, drawing its amount or hat from `rng`.
Game5Prize game5_set_prize(int r, eng::Random& rng);

// Where the prizes go instead of the award dialog when set (tests watch the
// prizes through it); empty, every prize goes through the award dialog.
using Game5AwardHook = std::function<void(const std::string& kind, const eng::Value& id, double quantity)>;
Game5AwardHook& game5_award_hook();

// Grants a prize and shows it in the award dialog (or hands it to the hook).
void scp_game5_award(const std::string& kind, const eng::Value& id, double quantity);

}  // namespace game
