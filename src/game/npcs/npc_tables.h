#pragma once
// The six shopkeepers: their fixed table `npc` and the player's table
// `npc_user`, both [shopkeeper id 0 to 6, column] with row 0 a placeholder.

namespace game {

inline constexpr int NPC_ROWS = 7;

// `npc` columns.
inline constexpr int NPC_NAME = 0;
inline constexpr int NPC_ROLE = 1;
inline constexpr int NPC_PORTRAIT = 2;
inline constexpr int NPC_FAV_FOOD_1 = 3;    // the favourites, in the order of the found flags
inline constexpr int NPC_FAV_FOOD_2 = 4;
inline constexpr int NPC_FAV_FLOWER_1 = 5;
inline constexpr int NPC_FAV_FLOWER_2 = 6;
inline constexpr int NPC_FAV_GIFT_1 = 7;
inline constexpr int NPC_FAV_GIFT_2 = 8;
inline constexpr int NPC_OUTFITS = 9;       // number of outfits to choose from
inline constexpr int NPC_COLUMNS = 10;

// `npc_user` columns.
inline constexpr int NPC_USER_POINTS = 0;   // friendship points 0 to 1800
inline constexpr int NPC_USER_FOUND_1 = 1;  // 1 to 6: favourite found (two foods, two flowers, two gifts)
inline constexpr int NPC_USER_OUTFIT = 7;   // chosen outfit 1 to 4
inline constexpr int NPC_USER_GIFT = 8;     // the shopkeeper's own gift received
inline constexpr int NPC_USER_COLUMNS = 9;

// Builds `npc`.
void scp_npc_data();
// Sets `npc_user` to a new player's values.
void scp_npc_data_user();

}  // namespace game
