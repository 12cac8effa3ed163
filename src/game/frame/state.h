#pragma once
// Frame and navigation state: the open screen, modal flags, the layout.
#include <string>

#include "engine/table.h"
#include "game/saved_field.h"

namespace game {

struct FrameState {
  std::string menuArea = "None";  // names the open screen
  int menuTier = 0;               // depth of the open screen, 0 to 4
  int gameIsPaused = 0;           // a prompt, award dialog, keyboard, pop-up or veil is open
  int buttonsPause = 0;           // an alert box is open
  int checkIsInputOpen = 0;       // a text input is open
  int desktopMode = 1;            // 1 desktop layout, 0 phone layout
  double ww = 1920;               // screen width in units
  double hh = 1080;               // screen height in units
  int tutorialOn = 1;             // 1 while the first-run tutorial has not ended (saved)
  int tutorialStage = 0;          // 0 not started, 1 to 33, -1 finished or skipped (not saved)
  std::string lastOptionFrom;     // menu area the options or the bird profile was opened from
  double midPosX = 960;           // screen centre, ww / 2
  double midPosY = 540;           // screen centre, hh / 2
  // Album pieces the garden start resets: the dress-up's no-hats pop-up
  // counter and the imported-photo slot table.
  int popConvoNoHats = 1;
  eng::Table gallery;
  int galleryHeight = 0;
  // Screen-open flags, each set by its screen while it is open.
  int menuBirdsOn = 0, menuPhotosOn = 0, menuInvOn = 0, menuShopOn = 0, menuGardenOn = 0, menuOptionsOn = 0;

  // The fields this state keeps in the save sections, each once.
  static std::span<const SavedField<FrameState>> saved_fields();
};

}  // namespace game
