#pragma once
// The story and shopkeeper-event handlers a fade runs after its action table.
// The story's screens live higher up and set the two hooks at start.
#include "game/hook.h"

namespace game {

class obj_fade_transition;

// Story chapter ids ("Story Chapter 1" ...); ignores ids it does not know.
void scp_transition_story(obj_fade_transition& fade);
// Shopkeeper event ids ("NPC Event Josie: 1" ...); ignores ids it does not know.
void scp_transition_npc_events(obj_fade_transition& fade);

struct StoryTransitionHooks {
  Hook<void(obj_fade_transition& fade)> story{"story transitions"};
  Hook<void(obj_fade_transition& fade)> npc_events{"shopkeeper event transitions"};
};
StoryTransitionHooks& story_transition_hooks();

}  // namespace game
