// The fade's hand-over to the story and the shopkeepers' events.
#include "game/npcs/story_transitions.h"

#include "engine/registry.h"

namespace game {

StoryTransitionHooks& story_transition_hooks() { return eng::reset_value<StoryTransitionHooks>(); }

// Unset (the story not started in this process) they do nothing quietly: every fade passes here.
void scp_transition_story(obj_fade_transition& fade) {
  if (story_transition_hooks().story) story_transition_hooks().story(fade);
}
void scp_transition_npc_events(obj_fade_transition& fade) {
  if (story_transition_hooks().npc_events) story_transition_hooks().npc_events(fade);
}

}  // namespace game
