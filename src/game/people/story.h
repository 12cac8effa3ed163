#pragma once
// The story's screens: the chapter list the main menu's "story" opens and the
// player that shows one part of a chapter, or a shopkeeper's event.
#include <string>
#include <vector>

#include "engine/instance.h"
#include "game/frame/button.h"
#include "game/npcs/popup_pages.h"

namespace game {

inline constexpr int kStoryDepth = -1400;
inline constexpr int kStoryPlayerDepth = -1450;  // over the garden, under the menu button

class obj_story : public eng::Instance {
  OBJECT_TYPE(obj_story, eng::Instance)
  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

class obj_btn_story_chapter : public obj_generic_btn {
  OBJECT_TYPE(obj_btn_story_chapter, obj_generic_btn)
  int chapter = 0;
  int okayGo = 1;
  bool unlocked() const;
  void on_create() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

class obj_story_control : public eng::Instance {
  OBJECT_TYPE(obj_story_control, eng::Instance)
  std::string select;            // the scene ("Chapter 1 P1", "NPC Event Josie: 1")
  std::vector<PopupPage> lines;
  int line = 0;
  int typed = 0;
  bool done = false;             // the scene's end has been asked for

  void on_create() override;
  void on_step() override;
  void on_global_left_press() override;
  void on_draw(eng::Canvas& c) override;
};

// The list, the player, their back steps and the story's fade handlers.
void install_story();

}  // namespace game
