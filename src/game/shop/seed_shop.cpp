/*
 * Fills the seed shop's list from the misc catalogue and sells bundles straight out of that
 * catalogue. A purchase makes all its checks before it changes anything. Price, currency and stock
 * are looked up by item id, so a list row needs to carry only that id.
 */
#include "game/shop/seed_shop.h"

#include "game/frame/feather_counter.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/saves/wallet.h"
#include "game/shop/item_columns.h"

namespace game {

void scp_reset_misc_shop() {
  eng::Table& list = global.invMisc;
  list.clear();
  list.set(0, MISC_ID, 0);
  int row = 1;
  const eng::Table& cat = global.itemMisc;
  for (int id = 1; id < cat.height(); ++id) {
    const eng::Value& type = cat.get(id, MISC_TYPE);
    if (!type.is_text() || (type.text() != "Seed" && type.text() != "Whistle")) continue;
    list.set(row, MISC_ID, id);
    ++row;
  }
  global.invMiscHeight = list.height();
}

// h counts the placeholder: h = 5 is four items and 5 / 4 = 1 page, while h = 6 leaves 2 over and
// gives 2 pages.
int seed_shop_page_count(int h) {
  if (h <= 1) return 0;
  return h / 4 + ((h - 4 * (h / 4)) >= 2 ? 1 : 0);
}

bool scp_misc_buy(int id) {
  eng::Table& cat = global.itemMisc;
  if (id <= 0 || id >= cat.height()) return false;
  const eng::Value& p = cat.get(id, MISC_PRICE);
  // A price that is text, negative or not a number refuses the sale; 0 passes.
  if (!p.is_real() || !(p.real() >= 0)) return false;
  const double price = p.real();
  const bool shiny = cat.get(id, MISC_SHINY).is_real() && cat.num(id, MISC_SHINY) == 1;
  const double balance = shiny ? global.sfeathers : global.feathers;
  if (!(balance >= price)) {
    scp_no_afford(shiny ? "shinyfeathers" : "feathers");
    scp_update_feather_display("Snap");
    return false;
  }
  // The units and the payment are saved back to back, units first: an
  // interruption can leave a bundle unpaid but never paid and missing.
  cat.set(id, MISC_QUANTITY, cat.num(id, MISC_QUANTITY) + kSeedBundle);
  cat.set(id, MISC_OWNED, 1);
  scp_data_save("miscData");
  scp_feathers("take", shiny ? "shiny" : "normal", price);
  scp_update_feather_display("Snap");
  scp_reset_misc_shop();
  return true;
}

}  // namespace game
