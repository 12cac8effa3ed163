#pragma once
// The desktop window keeper, made by the title once and kept across rooms:
// it keeps a narrow window's shape, toggles full screen on F11, answers the
// storefront's screenshot requests with the next numbered PNG, and ends a
// development run on F1.
#include "engine/instance.h"

namespace game {

// A window narrower than this keeps the game's aspect; a wider one is left alone.
inline constexpr int kKeepAspectBelow = 1900;
inline constexpr double kWindowAspect = 1.78;

class obj_control_desktop : public eng::Instance {
  OBJECT_TYPE(obj_control_desktop, eng::Instance)
  int testMode = 0;
  void on_create() override;
  void on_step() override;
  void on_key_release(int key) override;
  void on_draw(eng::Canvas&) override {}
};

// The screenshot step: saves the screen as the next numbered file in
// "steam_ss" (made when missing), hands it to the storefront and saves the
// number. False, with a log line and an alert, when the file could not be written.
bool scp_desktop_screenshot();

// Makes the keeper unless one exists (the title calls it on desktop).
void scp_create_control_desktop();

}  // namespace game
