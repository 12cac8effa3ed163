#pragma once
// The update notice. No screen of the game raises it yet.
#include <string>

#include "engine/instance.h"

namespace game {

// When its timer 2 runs out it whitens the screen and, 15 frames later, enters the garden room.
class obj_control_version_check : public eng::Instance {
  OBJECT_TYPE(obj_control_version_check, eng::Instance)

  void on_alarm(int n) override;
};

// "A new version" notice: pauses the buttons; a release anywhere opens the
// game's website and closes the notice.
class obj_ver_download_new : public eng::Instance {
  OBJECT_TYPE(obj_ver_download_new, eng::Instance)

  std::string message = "It looks like there is a new version! It's time to update.";

  void on_create() override;
  void on_global_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

}  // namespace game
