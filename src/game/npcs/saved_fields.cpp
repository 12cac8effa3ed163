// The story's and the NPC offers' saved fields.
#include "game/globals.h"

namespace game {

namespace {
constexpr int kChapters = 12;
}

std::span<const SavedField<NpcState>> NpcState::saved_fields() {
  using S = NpcState;
  static const SavedField<S> fields[] = {
      saved_range("story.dat", "global.chapterUnlocked", &S::chapterUnlocked, 0, kChapters),
      saved_range("story.dat", "global.chapterRead", &S::chapterRead, 0, kChapters),
      // The time stamp is not restored: the caller's stands. The offers are item ids.
      save_only(saved("npcitems.dat", "global.npc_item_MINUTE", &S::npc_item_MINUTE)),
      save_only(saved("npcitems.dat", "global.npc_item_YEAR", &S::npc_item_YEAR)),
      saved_range("npcitems.dat", "global.npc_item_NPC1", &S::npc_item_NPC1, 0, kUnbuiltTop),
      saved_range("npcitems.dat", "global.npc_item_NPC2", &S::npc_item_NPC2, 0, kUnbuiltTop),
      saved_range("npcitems.dat", "global.npc_item_NPC3", &S::npc_item_NPC3, 0, kUnbuiltTop),
      saved_range("npcitems.dat", "global.npc_item_NPC4", &S::npc_item_NPC4, 0, kUnbuiltTop),
  };
  return fields;
}

}  // namespace game
