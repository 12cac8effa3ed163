#pragma once
// The story and shopkeeper-event handlers a fade runs after its action table.
namespace game {

class obj_fade_transition;

// Story chapter ids ("Story Chapter 1" ...); ignores ids it does not know.
void scp_transition_story(obj_fade_transition& fade);
// Shopkeeper event ids ("NPC Event Josie: 1" ...); ignores ids it does not know.
void scp_transition_npc_events(obj_fade_transition& fade);

}  // namespace game
