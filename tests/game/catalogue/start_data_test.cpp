// The start-up data load: a fresh start's state, the measured sizes, and how
// tables that a load replaced whole are widened to the current catalogues.
#include <gtest/gtest.h>

#include "game/catalogue/bird_columns.h"
#include "game/catalogue/start_data.h"
#include "game/globals.h"
#include "game/npcs/npc_tables.h"
#include "game/saves/save_files.h"
#include "game/saves/sections.h"
#include "game/item_columns.h"
#include "game/talk/talk_lines.h"
#include "support/harness.h"

using namespace game;

namespace {

// A controller that carries the load's fields, as the title and garden controllers do.
class obj_test_controller : public eng::Instance, public StartLoadFields {
  OBJECT_TYPE(obj_test_controller, eng::Instance)
};

}  // namespace

TEST(StartData, FreshStartGivesTheNewGameState) {
  for (int desktop : {1, 0}) {
    SCOPED_TRACE(desktop);
    test::Harness h;
    global.desktopMode = desktop;
    global.feathers = 12345;
    global.gardenID = 7;
    global.menuTier = 3;
    global.tempToyID = 9;
    obj_test_controller controller;
    scp_load_start_data(&controller);

    EXPECT_EQ(global.feathers, 200);
    EXPECT_EQ(global.sfeathers, 0);
    EXPECT_EQ(global.maxFeathers, 999999);
    EXPECT_EQ(global.gardenID, 1);
    EXPECT_EQ(global.gardenExpand, desktop);
    EXPECT_EQ(global.menuTier, 0);
    EXPECT_EQ(global.page, 1);
    EXPECT_EQ(global.tempToyID, 0);
    EXPECT_EQ(global.adsEnabled, 1);
    EXPECT_EQ(global.sndVolume, 0.4);
    EXPECT_EQ(global.steamSSno, 0);

    EXPECT_EQ(global.birdHeight, 137);
    EXPECT_EQ(global.birdLength, 51);
    EXPECT_EQ(global.itemToysHeight, global.itemToys.height());
    EXPECT_EQ(global.itemHatsLength, global.itemHats.length(0));
    EXPECT_EQ(global.itemBadgesHeight, 25);
    EXPECT_EQ(global.gardenAreaHeight, global.gardenArea.height());

    // Per-bird tables: one row per bird, every cell 0, sized by the catalogues.
    EXPECT_EQ(global.birdGiftsInvHeight, 137);
    EXPECT_EQ(global.birdGiftsInvLength, global.itemGiftsHeight);
    EXPECT_EQ(global.birdHatInvHeight, 137);
    EXPECT_EQ(global.birdHatInvLength, global.itemHatsHeight);
    for (const eng::Table* t : {&global.birdGiftsInv, &global.birdHatInv, &global.birdRead}) {
      ASSERT_EQ(t->height(), 137);
      for (const auto& row : t->rows())
        for (const eng::Value& v : row) EXPECT_EQ(v, eng::Value(0));
    }
    for (int i = 0; i < 137; ++i) {
      EXPECT_EQ(global.birdGiftsInv.length(i), global.itemGiftsHeight);
      EXPECT_EQ(global.birdRead.length(i), std::max(1, talk_line_count(i))) << i;
      EXPECT_EQ(controller.birdTalky.length(i), talk_line_count(i));
    }
    EXPECT_EQ(global.npc_user.height(), NPC_ROWS);
    EXPECT_EQ(global.babyBirdData.height(), 13);
    EXPECT_EQ(global.bird.num(1, BIRD_VISITS), 1);
  }
}

TEST(StartData, DebugBuildTurnsAdsOffUntilAnAdFileSaysOtherwise) {
  test::Harness h;
  global.debug = 1;
  global.testMode = 1;
  scp_load_start_data();
  EXPECT_EQ(global.adsEnabled, 0);
  EXPECT_EQ(global.testAds, 1);
}

TEST(StartData, ShortInventoryIsWidenedAndKeepsItsCells) {
  // A hats-received table saved with 100 rows for a catalogue of 454 hats.
  eng::Table inv(100, 454);
  inv.set(99, 453, 1);
  inv.set(3, 17, 1);
  scp_widen_bird_inventory(inv, 137, 454);
  ASSERT_EQ(inv.height(), 137);
  EXPECT_EQ(inv.num(99, 453), 1);
  EXPECT_EQ(inv.num(3, 17), 1);
  for (int j = 0; j < 100; ++j) EXPECT_EQ(inv.length(j), 454) << j;  // long enough already: left alone
  for (int j = 100; j < 137; ++j) {
    EXPECT_EQ(inv.length(j), 455) << j;
    for (int c = 0; c < 455; ++c) EXPECT_EQ(inv.get(j, c), eng::Value(0));
  }
}

TEST(StartData, EveryShortRowIsWidenedNotOnlyRowZero) {
  eng::Table inv(137, 34);
  inv.rows()[50].resize(20);  // only a middle row is short
  inv.set(50, 19, 1);
  scp_widen_bird_inventory(inv, 137, 34);
  EXPECT_EQ(inv.length(50), 35);
  EXPECT_EQ(inv.num(50, 19), 1);
  EXPECT_EQ(inv.num(50, 33), 0);
  EXPECT_EQ(inv.length(0), 34);
}

TEST(StartData, LargerInventoryKeepsItsSize) {
  eng::Table inv(140, 500);
  scp_widen_bird_inventory(inv, 137, 454);
  EXPECT_EQ(inv.height(), 140);
  EXPECT_EQ(inv.length(0), 500);
}

TEST(StartData, ReplacedTablesGetBackTheBuiltCellsTheyLack) {
  // A talk-read table saved when bird 11 had fewer lines, and no rows for the birds added since.
  eng::Table built;
  for (int i = 0; i < 137; ++i)
    for (int k = 0; k < std::max(1, talk_line_count(i)); ++k) built.set(i, k, 0);
  eng::Table saved(100, 10);
  saved.set(11, 4, 1);
  saved.set(5, 30, 1);  // a saved cell beyond today's lines stays
  scp_fill_from_built(saved, built);
  EXPECT_EQ(saved.height(), 137);
  EXPECT_EQ(saved.length(11), 26);
  EXPECT_EQ(saved.num(11, 4), 1);
  EXPECT_EQ(saved.length(5), 31);
  EXPECT_EQ(saved.length(136), 10);

  // A shopkeeper table from fewer shopkeepers: the new rows take their defaults, outfit 1 included.
  global = Globals{};
  scp_npc_data_user();
  const eng::Table npc_built = global.npc_user;
  eng::Table npc_saved(5, 7);  // saved before the outfit and gift columns
  npc_saved.set(2, NPC_USER_POINTS, 600);
  scp_fill_from_built(npc_saved, npc_built);
  EXPECT_EQ(npc_saved.height(), NPC_ROWS);
  EXPECT_EQ(npc_saved.num(2, NPC_USER_POINTS), 600);
  EXPECT_EQ(npc_saved.num(2, NPC_USER_OUTFIT), 1);
  EXPECT_EQ(npc_saved.num(6, NPC_USER_OUTFIT), 1);
  EXPECT_EQ(npc_saved.length(6), NPC_USER_COLUMNS);
  global = Globals{};
}

// ---- through the real save sections and the real catalogues ----

namespace {

// A played game: progress and (wrongly) catalogue cells changed, every section saved.
void play_and_save() {
  scp_load_start_data();
  global.bird.set(5, BIRD_MET, 2);
  global.bird.set(5, BIRD_FRIEND_POINTS, 1799);
  global.bird.set(5, BIRD_NICKNAME, "Puff");
  global.bird.set(5, BIRD_NAME, "Renamed");  // a catalogue column: rebuilt, not restored
  global.bird.set(5, BIRD_TYPE, "Nobody");
  global.itemToys.set(5, TOY_OWNED, 1);
  global.itemToys.set(5, TOY_QUANTITY, 2);
  global.itemToys.set(5, TOY_PRICE, 1);
  global.itemHats.set(1, HAT_QUANTITY, 3);
  global.itemHats.set(1, HAT_NAME, "Renamed");
  for (const char* s : {"birdData", "toyData", "hatsData"}) scp_data_save(s);
}

}  // namespace

TEST(StartData, OnlyThePlayersColumnsComeBackFromTheSaves) {
  test::Harness h;
  scp_load_start_data();
  const eng::Table bird = global.bird, toys = global.itemToys, hats = global.itemHats;
  play_and_save();
  global = Globals{};
  scp_load_start_data();
  EXPECT_EQ(global.bird.num(5, BIRD_MET), 2);
  EXPECT_EQ(global.bird.num(5, BIRD_FRIEND_POINTS), 1799);
  EXPECT_EQ(global.bird.str(5, BIRD_NICKNAME), "Puff");
  EXPECT_EQ(global.bird.get(5, BIRD_NAME), bird.get(5, BIRD_NAME));
  EXPECT_EQ(global.bird.get(5, BIRD_TYPE), bird.get(5, BIRD_TYPE));
  EXPECT_EQ(global.itemToys.num(5, TOY_OWNED), 1);
  EXPECT_EQ(global.itemToys.num(5, TOY_QUANTITY), 2);
  EXPECT_EQ(global.itemToys.num(5, TOY_IN_USE), 2);  // in use follows the saved quantity
  EXPECT_EQ(global.itemToys.get(5, TOY_PRICE), toys.get(5, TOY_PRICE));
  EXPECT_EQ(global.itemHats.num(1, HAT_QUANTITY), 3);
  EXPECT_EQ(global.itemHats.get(1, HAT_NAME), hats.get(1, HAT_NAME));
  // Nothing else moved.
  int changed = 0;
  for (int r = 0; r < bird.height(); ++r)
    for (int c = 0; c < bird.length(r); ++c) changed += global.bird.get(r, c) != bird.get(r, c);
  EXPECT_EQ(changed, 3);
}

TEST(StartData, FilesFromASmallerCatalogueGrowToTheBuiltSizes) {
  test::Harness h;
  scp_load_start_data();
  const eng::Table built_bird = global.bird;
  const eng::Table built_npc = global.npc_user;

  // A bird file of 100 rows: the 37 birds added since keep their built values.
  eng::Table old_birds = global.bird;
  old_birds.rows().resize(100);
  old_birds.set(99, BIRD_FRIEND_POINTS, 600);
  ASSERT_TRUE(save_table_file("bird.dat", "BirdMap", old_birds));
  // Hats received by 100 birds, treats received with rows shorter than the treat catalogue.
  eng::Table hats_inv(100, global.itemHatsHeight);
  hats_inv.set(99, 17, 1);
  ASSERT_TRUE(save_table_file("birdHatInv.dat", "birdHatInvMap", hats_inv));
  eng::Table gifts_inv(137, 20);
  gifts_inv.set(40, 19, 1);
  ASSERT_TRUE(save_table_file("birdGiftsInv.dat", "birdGiftsInvMap", gifts_inv));
  // Talk lines read and shopkeepers saved when there were fewer of each.
  eng::Table read(90, 1);
  read.set(3, 0, 1);
  ASSERT_TRUE(save_table_file("birdReadData.dat", "birdReadMap", read));
  eng::Table npc(4, 5);
  npc.set(2, NPC_USER_POINTS, 450);
  ASSERT_TRUE(save_table_file("npcData.dat", "npcMap", npc));

  global = Globals{};
  obj_test_controller controller;
  scp_load_start_data(&controller);

  ASSERT_EQ(global.bird.height(), 137);
  EXPECT_EQ(global.bird.num(99, BIRD_FRIEND_POINTS), 600);
  for (int r = 100; r < 137; ++r) EXPECT_EQ(global.bird.rows()[r], built_bird.rows()[r]) << r;

  ASSERT_EQ(global.birdHatInv.height(), 137);
  EXPECT_EQ(global.birdHatInvHeight, 100);
  EXPECT_EQ(global.birdHatInv.num(99, 17), 1);
  for (int r = 100; r < 137; ++r) EXPECT_EQ(global.birdHatInv.length(r), global.itemHatsHeight + 1) << r;

  EXPECT_EQ(global.birdGiftsInvLength, 20);
  EXPECT_EQ(global.birdGiftsInv.num(40, 19), 1);
  for (int r = 0; r < 137; ++r) EXPECT_EQ(global.birdGiftsInv.length(r), global.itemGiftsHeight + 1) << r;

  ASSERT_EQ(global.birdRead.height(), 137);
  EXPECT_EQ(global.birdRead.num(3, 0), 1);
  for (int r = 0; r < 137; ++r) EXPECT_GE(global.birdRead.length(r), controller.birdTalky.length(r)) << r;

  ASSERT_EQ(global.npc_user.height(), built_npc.height());
  EXPECT_EQ(global.npc_user.num(2, NPC_USER_POINTS), 450);
  for (int r = 0; r < built_npc.height(); ++r) {
    EXPECT_EQ(global.npc_user.length(r), built_npc.length(r)) << r;
    for (int c = r < 4 ? 5 : 0; c < built_npc.length(r); ++c)
      EXPECT_EQ(global.npc_user.get(r, c), built_npc.get(r, c)) << r << "," << c;
  }
}
