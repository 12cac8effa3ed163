// Stub until the story player lands: no id is known yet, so every id is ignored.
#include "game/npcs/story_transitions.h"

namespace game {

void scp_transition_story(obj_fade_transition&) {}
void scp_transition_npc_events(obj_fade_transition&) {}

}  // namespace game
