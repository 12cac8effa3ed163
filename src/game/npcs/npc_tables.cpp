// The shopkeepers' tables.
#include "game/npcs/npc_tables.h"

#include "game/globals.h"

namespace game {

namespace {

// Fills the shopkeepers' fixed table and resets the player's table beside it, both with row 0 as a
// placeholder so that a shopkeeper id is directly a row. An id is the position in the list below
// plus one, so reordering the list hands the player's rows to other shopkeepers.
struct NpcEntry {
  const char* name;
  const char* role;
  const char* portrait;
  const char* favourites[6];  // two foods, two flowers, two gifts
};

constexpr NpcEntry kNpcs[NPC_ROWS - 1] = {
    {"Josie", "Photographer", "spr_npc_josie", {"Berry Tart", "Iced Tea", "Sunflower", "Daisy", "Film Roll", "Scrapbook"}},
    {"Vorav", "Seed Keeper", "spr_npc_vorav", {"Roasted Nuts", "Black Coffee", "Thistle", "Fern", "Old Map", "Compass"}},
    {"Zoey", "Dressmaker", "spr_npc_zoey", {"Macaron", "Lemonade", "Rose", "Tulip", "Silk Ribbon", "Button Tin"}},
    {"Dom", "Handyman", "spr_npc_dom", {"Meat Pie", "Hot Cocoa", "Marigold", "Clover", "Toolbox", "Wind Chime"}},
    {"Ima", "Nest Keeper", "spr_npc_ima", {"Honey Bun", "Warm Milk", "Lavender", "Bluebell", "Knitted Blanket", "Music Box"}},
    {"Violet", "Story Teller", "spr_npc_violet", {"Plum Cake", "Herbal Tea", "Violet", "Lily", "Storybook", "Quill Pen"}},
};

}  // namespace

void scp_npc_data() {
  eng::Table& t = global.npc;
  t.clear();
  t.resize(NPC_ROWS, NPC_COLUMNS);
  t.set(0, NPC_NAME, "None");
  t.set(0, NPC_ROLE, "None");
  t.set(0, NPC_PORTRAIT, "");
  for (int c = NPC_FAV_FOOD_1; c <= NPC_FAV_GIFT_2; ++c) t.set(0, c, "");
  for (int r = 1; r < NPC_ROWS; ++r) {
    const NpcEntry& n = kNpcs[r - 1];
    t.set(r, NPC_NAME, n.name);
    t.set(r, NPC_ROLE, n.role);
    t.set(r, NPC_PORTRAIT, n.portrait);
    // Columns 3 to 8 take the favourites in list order; k = 2 puts the first flower in column 5.
    for (int k = 0; k < 6; ++k) t.set(r, NPC_FAV_FOOD_1 + k, n.favourites[k]);
    t.set(r, NPC_OUTFITS, 4);
  }
  // Read back from the finished table, so the kept sizes follow the column and row constants.
  global.npcHeight = t.height();
  global.npcLength = t.length(0);
}

void scp_npc_data_user() {
  eng::Table& t = global.npc_user;
  t.clear();
  t.resize(NPC_ROWS, NPC_USER_COLUMNS);
  // Outfits count from 1, so the first one has to be written explicitly.
  for (int r = 1; r < NPC_ROWS; ++r) t.set(r, NPC_USER_OUTFIT, 1);
}

}  // namespace game
