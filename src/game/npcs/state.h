#pragma once
// NPCs and the story.
#include <string>

#include "engine/table.h"
#include "game/saved_field.h"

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
  // The gift being bought and the shopkeeper ("Josie" ... "Violet") it is for.
  double itemNPCGiftTempID = 0;
  std::string itemNPCSelect;
  // The chapter part or shopkeeper event the story player plays ("Chapter 1 P1" ...).
  std::string storyChapterSelect;
  // The character pop-up's parts (-1: none).
  double popBox1 = -1, popBox1_Face = -1, popBox2 = -1, popBox2_Face = -1;
  // The six NPCs' conversation cool-downs: a count and a minute each.
  double ret_CoolDown = 0, ret_CoolDownTime = 0, dom_CoolDown = 0, dom_CoolDownTime = 0;
  double jos_CoolDown = 0, jos_CoolDownTime = 0, zoe_CoolDown = 0, zoe_CoolDownTime = 0;
  double ima_CoolDown = 0, ima_CoolDownTime = 0, violet_CoolDown = 0, violet_CoolDownTime = 0;

  // The fields this state keeps in the save sections, each once.
  static std::span<const SavedField<NpcState>> saved_fields();
};

}  // namespace game
