// The start-up data load: build, measure, overlay.
#include "game/catalogue/start_data.h"

#include <array>
#include <string>

#include "engine/log.h"
#include "game/catalogue/bird_catalogue.h"
#include "game/globals.h"
#include "game/nest/baby_tables.h"
#include "game/npcs/npc_tables.h"
#include "game/saves/sections.h"
#include "game/saves/wallet.h"

namespace game {

void scp_widen_bird_inventory(eng::Table& inv, int rows, int catalogueHeight) {
  if (catalogueHeight <= 0) return;
  for (int j = 0; j < rows; ++j) {
    if (inv.length(j) < catalogueHeight) inv.at(j, catalogueHeight) = 0;
  }
}

void scp_fill_from_built(eng::Table& loaded, const eng::Table& built) {
  for (int r = 0; r < built.height(); ++r) {
    for (int c = loaded.length(r); c < built.length(r); ++c) loaded.set(r, c, built.get(r, c));
  }
}

namespace {

std::array<StartBuilder, static_cast<size_t>(StartTable::kCount)>& start_builders() {
  static std::array<StartBuilder, static_cast<size_t>(StartTable::kCount)> builders{};
  return builders;
}

void build(StartTable table, StartLoadFields& fields) {
  if (StartBuilder b = start_builders()[static_cast<size_t>(table)]) {
    b(fields);
    return;
  }
  static std::array<bool, static_cast<size_t>(StartTable::kCount)> told{};
  if (!told[static_cast<size_t>(table)]) {
    told[static_cast<size_t>(table)] = true;
    eng::log_line("not built: start table " + std::to_string(static_cast<int>(table)));
  }
}

// A table of zeros, `rows` by `cols`, in the memory the table already holds.
void zero_table(eng::Table& t, int rows, int cols) {
  auto& r = t.rows();
  r.resize(static_cast<size_t>(rows));
  for (auto& row : r) row.assign(static_cast<size_t>(cols), eng::Value());
}

// Steps 11 and 13: the per-bird inventory for one item catalogue.
void load_bird_inventory(eng::Table& inv, int catalogueHeight, const char* section, int& height, int& length,
                         eng::Instance* controller) {
  zero_table(inv, global.birdHeight, catalogueHeight);
  scp_data_load(section, controller);
  // The sizes as loaded; widening below does not change them.
  height = inv.height();
  length = inv.length(0);
  scp_widen_bird_inventory(inv, global.birdHeight, catalogueHeight);
}

}  // namespace

void scp_build_start_table(StartTable table, StartLoadFields& fields) { build(table, fields); }

bool register_start_builder(StartTable table, StartBuilder b) {
  start_builders()[static_cast<size_t>(table)] = b;
  return true;
}

void scp_default_settings() {
  global.music = 1;
  global.sound = 1;
  global.musVolume = 1;
  global.sndVolume = 0.4;
  global.PushNotifSeed = 1;
  global.PushNotifUpdates = 1;
  global.Fullscreen = 1;
  global.BorderDecoration = 1;
}

void scp_load_start_data(eng::Instance* controller) {
  scp_load_start_data(controller, dynamic_cast<StartLoadFields*>(controller));
}

void scp_load_start_data(eng::Instance* controller, StartLoadFields* fields) {
  StartLoadFields scratch;
  if (!fields) fields = &scratch;
  // A catalogue's step: the table built by its builder, its size noted, then
  // its saved section laid over it.
  auto catalogue = [&](StartTable table, const eng::Table& t, int& height, int& length, const char* section) {
    build(table, *fields);
    height = t.height();
    length = t.length(0);
    scp_data_load(section, controller);
  };

  // 1. Settings.
  scp_default_settings();
  global.stayLoggedIn = 0;
  global.staySyncWarning = 0;
  global.stayGiftWarning = 0;
  global.stayBackupWarning = 0;
  global.steamSSno = 0;
  scp_data_load("options", controller);

  // 2. and 3. Ads; a saved ad flag wins over the build's debug switch.
  global.testAds = global.testMode == 1 ? 1 : 0;
  global.adsEnabled = global.debug == 1 ? 0 : 1;
  scp_data_load("AdStatus", controller);

  // 4. Frame state.
  global.menuTier = 0;
  global.menuBirdsOn = global.menuPhotosOn = global.menuInvOn = 0;
  global.menuShopOn = global.menuGardenOn = global.menuOptionsOn = 0;
  global.page = 1;
  global.sectionToys = global.sectionGifts = global.sectionHats = 0;

  // 5. Wallet.
  global.feathers = 200;
  global.sfeathers = 0;
  scp_max_feathers();
  scp_data_load("feathers", controller);

  // 6. Story.
  global.chapterUnlocked = 0;
  global.chapterRead = 0;
  scp_data_load("story", controller);

  // 7. Birds.
  scp_birddb();
  global.birdHeight = global.bird.height();
  global.birdLength = global.bird.length(0);
  scp_data_load("birdData", controller);

  // 8. Misc items.
  catalogue(StartTable::kMiscItems, global.itemMisc, global.itemMiscHeight, global.itemMiscLength, "miscData");

  // 9. Toys.
  global.tempToyID = 0;
  catalogue(StartTable::kToys, global.itemToys, global.itemToysHeight, global.itemToysLength, "toyData");

  // 10. Treats.
  catalogue(StartTable::kGifts, global.itemGifts, global.itemGiftsHeight, global.itemGiftsLength, "giftsData");

  // 11. Treats received.
  load_bird_inventory(global.birdGiftsInv, global.itemGiftsHeight, "birdGiftsInvData", global.birdGiftsInvHeight,
                      global.birdGiftsInvLength, controller);

  // 12. Hats.
  catalogue(StartTable::kHats, global.itemHats, global.itemHatsHeight, global.itemHatsLength, "hatsData");

  // 13. Hats received.
  load_bird_inventory(global.birdHatInv, global.itemHatsHeight, "birdHatsInvData", global.birdHatInvHeight,
                      global.birdHatInvLength, controller);

  // 14. Gardens.
  global.gardenExpand = 0;
  global.gardenID = 1;
  catalogue(StartTable::kGardenStyles, global.gardenArea, global.gardenAreaHeight, global.gardenAreaLength,
            "gardenData");
  if (global.desktopMode == 1) global.gardenExpand = 1;

  // 15. Badges.
  catalogue(StartTable::kBadges, global.itemBadges, global.itemBadgesHeight, global.itemBadgesLength,
            "badgesData");

  // 16. Talk lines read: one cell per talk line of each bird, at least one.
  // The saved table replaces the built one; cells it lacks (lines added since
  // it was saved) are filled back in so that no reader runs past a row's end.
  fields->birdTalky.clear();
  build(StartTable::kTalkLines, *fields);
  eng::Table& read = global.birdRead;
  read.clear();
  for (int i = 0; i < global.birdHeight; ++i) {
    const int lines = fields->birdTalky.length(i);
    read.set(i, 0, 0);
    for (int k = 0; k < lines; ++k) read.set(i, k, 0);
  }
  const eng::Table builtRead = read;
  scp_data_load("birdReadData", controller);
  scp_fill_from_built(read, builtRead);

  // 17. Shopkeepers; a saved table from fewer shopkeepers or columns keeps the built rest.
  scp_npc_data();
  scp_npc_data_user();
  const eng::Table builtNpcUser = global.npc_user;
  scp_data_load("npc", controller);
  scp_fill_from_built(global.npc_user, builtNpcUser);

  // 18. Baby birds.
  scp_baby_bird_data();
  scp_baby_bird_data_user();
  scp_baby_load(*fields);
}

}  // namespace game
