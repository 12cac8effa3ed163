#pragma once
// NPCs and the story.
#include "engine/table.h"

namespace game {

struct NpcState {
  eng::Table npc;       // the six NPCs' fixed data
  eng::Table npc_user;  // the player's progress with them
  int npcHeight = 0, npcLength = 0;
  int npcMenuOrigin = 0;  // 1 when a shopkeeper's screen was opened from the shopkeeper picker
  int chapterUnlocked = 0;
  int chapterRead = 0;
  double npc_item_MINUTE = 0;
  double npc_item_YEAR = 0;
  double npc_item_NPC1 = 0, npc_item_NPC2 = 0, npc_item_NPC3 = 0, npc_item_NPC4 = 0;
};

}  // namespace game
