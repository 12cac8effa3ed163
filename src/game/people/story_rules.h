#pragma once
// The story: twelve chapters about Pip, the garden's first visitor, and the
// shopkeepers' own short events. The rule that unlocks chapters and the scenes
// the story player shows live here; the screens live higher up.
#include <string>
#include <vector>

#include "game/npcs/popup_pages.h"

namespace game {

inline constexpr int kStoryChapters = 12;

// Normal birds (rarity 0) whose met state is above 1, over every row of the bird table.
int story_met_normal_birds();
// How many met normal birds chapter n (2 to 12) asks for; 0 for chapter 1 and out of range.
int story_chapter_need(int chapter);
// Raises chapterUnlocked as far as the rule allows: chapter 1 once bird 1 is
// met (state 2); chapter n from 2 on once chapter n - 1 is read and enough
// normal birds are met. Never lowers it. True when it rose.
bool scp_story_check_unlocked();
// The end of a chapter: chapterRead rises to it (never falls), the unlock rule
// runs again and "story" is saved.
void story_chapter_finished(int chapter);

// A chapter's title, "" out of range.
std::string story_chapter_title(int chapter);

// The lines of a scene: "Chapter N PK" or a shopkeeper event "NPC Event NAME: K".
// An unknown scene has none.
std::vector<PopupPage> story_scene(const std::string& select);
// The fade id that follows a scene's last line: the next part of the chapter
// ("Story Chapter 3 P2" ...), "Story From Chapter" after a chapter's last part,
// "NPC Event Return" after a shopkeeper event, "" for an unknown scene.
std::string story_scene_next(const std::string& select);
// The chapter a scene belongs to (0 for an event or an unknown scene).
int story_scene_chapter(const std::string& select);

}  // namespace game
