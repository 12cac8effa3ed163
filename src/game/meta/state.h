#pragma once
// Settings: defaults here are the title screen's; the options section saves them.
#include <string>

#include "game/saved_field.h"

namespace game {

struct OptionsState {
  int music = 1;
  int sound = 1;
  double musVolume = 1;
  double sndVolume = 0.4;
  int PushNotifSeed = 1;
  int PushNotifUpdates = 1;
  int BorderDecoration = 1;
  int borderPairing = 1;
  int borderID = 1;
  int Fullscreen = 1;
  int BorderlessWindow = 0;  // window without frame; not saved
  int stayLoggedIn = 0;
  std::string emailString;
  int staySyncWarning = 0;
  int stayGiftWarning = 0;
  int stayBackupWarning = 0;
  int steamSSno = 1;
  int adsEnabled = 1;

  // Build and development switches, set at every title entry.
  std::string verNo = "Ver 1.4.6";  // version text on the title and the options screen
  int testMode = 0;                 // development switch; 0 in a release
  int debug = 0;                    // development switch; 0 in a release
  int testAds = 0;                  // use the ad network's sample units

  // Web pages the game opens in the browser. Settings with built-in defaults;
  // never built from anything the player types.
  std::string urlWebsite = "https://www.pellowick.example/";
  std::string urlHelpDesk = "https://www.pellowick.example/help";
  std::string urlEulaPhone = "https://www.pellowick.example/legal/eula.html";
  std::string urlEulaDesktop = "https://www.pellowick.example/legal/eula-desktop";
  std::string urlPrivacyPhone = "https://www.pellowick.example/legal/privacy_policy.html";
  std::string urlPrivacyDesktop = "https://www.pellowick.example/legal/privacy-desktop";
  std::string urlTwitter = "https://social.pellowick.example/twitter";
  std::string urlFacebook = "https://social.pellowick.example/facebook";
  std::string urlInstagram = "https://social.pellowick.example/instagram";
  std::string urlPatreon = "https://social.pellowick.example/patreon";
  std::string urlStoreAndroid = "https://store.pellowick.example/android";
  std::string urlStoreIos = "https://store.pellowick.example/ios";
  std::string urlOnlineShop = "https://shop.pellowick.example/";
  // The online client's game id and key (16 letters and digits each); empty
  // until the build is given its own.
  std::string cloudGameId;
  std::string cloudGameKey;

  // The fields this state keeps in the save sections, each once.
  static std::span<const SavedField<OptionsState>> saved_fields();
};

}  // namespace game
