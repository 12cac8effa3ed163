// Ruva Vediv's prizes: the set prize and the toy of each bird type.
#include "game/minigames/game5_prizes.h"

#include <array>

#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/saves/wallet.h"
#include "game/shop/item_columns.h"

namespace game {

namespace {

// The toy each bird type pays, by type 0..24.
constexpr std::array<int, 25> kBirdToys = {287, 294, 299, 300, 303, 286, 289, 292, 295, 297, 291, 296, 298,
                                           308, 309, 285, 288, 290, 306, 307, 293, 301, 302, 304, 305};

}  // namespace

int game5_bird_toy(int type) { return type >= 0 && type < 25 ? kBirdToys[static_cast<size_t>(type)] : 0; }

Game5Prize game5_set_prize(int r, eng::Random& rng) {
  if (r <= 40) return {"Feathers", "Normal", static_cast<double>(rng.range(5, 10))};
  if (r <= 70) return {"Feathers", "Shiny", static_cast<double>(rng.range(3, 6))};
  if (r <= 90) return {"Misc", MISC_WHISTLE, 1};
  return {"Hat", static_cast<double>(417 + rng.range(0, 4)), 1};
}

Game5AwardHook& game5_award_hook() {
  static Game5AwardHook hook;
  return hook;
}

void game5_grant_in_place(const std::string& kind, const eng::Value& id, double quantity) {
  const int row = static_cast<int>(id.whole());
  if (kind == "Toy") {
    global.itemToys.at(row, TOY_OWNED) = 1;
    scp_data_save("toyData");
  } else if (kind == "Hat") {
    global.itemHats.at(row, HAT_OWNED) = 1;
    global.itemHats.at(row, HAT_QUANTITY) = global.itemHats.num(row, HAT_QUANTITY) + quantity;
    scp_data_save("hatsData");
  } else if (kind == "Misc") {
    global.itemMisc.at(row, MISC_OWNED) = 1;
    global.itemMisc.at(row, MISC_QUANTITY) = global.itemMisc.num(row, MISC_QUANTITY) + quantity;
    scp_data_save("miscData");
  } else if (kind == "Feathers") {
    if (id.text() == "Normal") scp_feathers("give", "normal", quantity);
    if (id.text() == "Shiny") scp_feathers("give", "shiny", quantity);
  }
}

void scp_game5_award(const std::string& kind, const eng::Value& id, double quantity) {
  if (game5_award_hook())
    game5_award_hook()(kind, id, quantity);
  else
    game5_grant_in_place(kind, id, quantity);
}

}  // namespace game
