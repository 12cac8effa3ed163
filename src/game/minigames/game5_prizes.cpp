// Ruva Vediv's prizes: the set prize and the toy of each bird type.
#include "game/minigames/game5_prizes.h"

#include <array>

#include "game/frame/award.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/saves/wallet.h"
#include "game/item_columns.h"
#include "engine/registry.h"

namespace game {

namespace {

// The toy each bird type pays, by type 0..24.
constexpr std::array<int, 25> kBirdToys = {287, 294, 299, 300, 303, 286, 289, 292, 295, 297, 291, 296, 298,
                                           308, 309, 285, 288, 290, 306, 307, 293, 301, 302, 304, 305};

}  // namespace

// The range test comes before the cast, so the -1 of a bar without a type gives 0 instead of
// turning into a huge index. Type 3 gives 300.
int game5_bird_toy(int type) { return type >= 0 && type < 25 ? kBirdToys[static_cast<size_t>(type)] : 0; }

// The limits are cumulative and inclusive: rolls 0 to 40 pay normal feathers (41 in 100), 41 to 70
// shiny ones (30), 71 to 90 the whistle (20), and whatever is higher a hat.
Game5Prize game5_set_prize(int r, eng::Random& rng) {
  if (r <= 40) return {"Feathers", "Normal", static_cast<double>(rng.range(5, 10))};
  if (r <= 70) return {"Feathers", "Shiny", static_cast<double>(rng.range(3, 6))};
  if (r <= 90) return {"Misc", MISC_WHISTLE, 1};
  return {"Hat", static_cast<double>(417 + rng.range(0, 4)), 1};
}

Game5AwardHook& game5_award_hook() {
  static Game5AwardHook hook;
  // Being static, this registers the reset once, on the first call; a registry reset then empties
  // the hook.
  static const bool reset = eng::add_registry_reset([] { hook = Game5AwardHook{}; });
  (void)reset;
  return hook;
}

void scp_game5_award(const std::string& kind, const eng::Value& id, double quantity) {
  // An empty std::function tests false, and calling it would throw.
  if (game5_award_hook())
    game5_award_hook()(kind, id, quantity);
  else
    scp_give_item_prompt(kind, id, quantity);
}

}  // namespace game
