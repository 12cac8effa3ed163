#pragma once
// The row of four social links near the bottom-left corner of the options
// front page and the news screen. Each icon opens its service's page in the
// browser; the addresses are settings (OptionsState).
#include <string>

#include "engine/instance.h"
#include "game/frame/button.h"

namespace game {

// Left end of the row, its spacing, and how far above the screen's bottom it stands.
inline constexpr double kSocialFirstX = 75;
inline constexpr double kSocialStep = 95;
inline constexpr double kSocialAboveBottom = 100;
// The bar stands this far in front of the screen that makes it.
inline constexpr int kSocialInFront = 1000;

// The bar: owns its four icons for as long as it exists.
class obj_social_bar : public eng::Instance {
  OBJECT_TYPE(obj_social_bar, eng::Instance)

  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas&) override {}
};

// One icon; iconState names its service ("Twitter", "Facebook", "Instagram",
// "Patreon"), "NA" until the bar sets it.
class obj_social_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_social_btn, obj_generic_btn)

  std::string iconState = "NA";

  void on_create() override;
  // Every release that qualifies opens the page again: no sound, no one-shot flag.
  void on_left_release() override;
};

// The page address of a service, or "" for a name that is none.
std::string social_url(const std::string& iconState);

// Makes the bar unless one exists: at (0, hh - 100), kSocialInFront in front of `caller`.
void scp_social_bar_create(const eng::Instance& caller);
// Destroys every bar (and with each its icons).
void scp_social_bar_destroy();

}  // namespace game
