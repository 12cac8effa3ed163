#pragma once
// Settings: defaults here are the title screen's; the options section saves them.
#include <string>

namespace game {

struct OptionsState {
  int music = 1;
  int sound = 1;
  double musVolume = 1;
  double sndVolume = 1;
  int PushNotifSeed = 1;
  int PushNotifUpdates = 1;
  int BorderDecoration = 1;
  int borderPairing = 1;
  int borderID = 1;
  int Fullscreen = 0;
  int stayLoggedIn = 0;
  std::string emailString;
  int staySyncWarning = 0;
  int stayGiftWarning = 0;
  int stayBackupWarning = 0;
  int steamSSno = 1;
  int adsEnabled = 1;
  int testAds = 0;   // 1: the ad network's sample units
  int testMode = 0;  // build switch: development tools (debug button)
  int debug = 0;     // build switch: debug overlay, ads off until an ad file says otherwise
};

}  // namespace game
