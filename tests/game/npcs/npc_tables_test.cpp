// The shopkeepers' tables.
#include <gtest/gtest.h>

#include "game/globals.h"
#include "game/npcs/npc_tables.h"

using namespace game;

// Builds the shopkeepers' fixed table and a new player's progress table in global, then checks
// them cell by cell.
TEST(NpcTables, SixShopkeepersAndANewPlayersProgress) {
  global = Globals{};
  scp_npc_data();
  scp_npc_data_user();
  const char* names[] = {"Josie", "Vorav", "Zoey", "Dom", "Ima", "Violet"};
  ASSERT_EQ(global.npc.height(), NPC_ROWS);
  for (int r = 1; r < NPC_ROWS; ++r) EXPECT_EQ(global.npc.str(r, NPC_NAME), names[r - 1]);
  ASSERT_EQ(global.npc_user.height(), NPC_ROWS);
  for (int r = 0; r < NPC_ROWS; ++r) {
    ASSERT_EQ(global.npc_user.length(r), NPC_USER_COLUMNS);
    for (int c = 0; c < NPC_USER_COLUMNS; ++c) {
      // Row 0 is all zeros; each shopkeeper's row from 1 on differs from it only by outfit 1.
      const double want = (c == NPC_USER_OUTFIT && r > 0) ? 1 : 0;
      EXPECT_EQ(global.npc_user.num(r, c), want) << r << "," << c;
    }
  }
  global = Globals{};
}
