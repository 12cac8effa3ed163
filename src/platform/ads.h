#pragma once
// The ad layer: what the game needs of a phone's ad network, as a small
// interface of our own. This desktop build has no ad network: its form is
// inert (present() false, every call does nothing). Tests install a
// stand-in; RecordingAds below records every call. A rewarded video's result
// comes back through the game's `video_result` call, never synchronously.
#include <string>
#include <vector>

namespace platform {

class AdService {
 public:
  virtual ~AdService() = default;
  // Whether an ad network runs on this machine; false makes every ad call inert.
  virtual bool present() const = 0;
  // Whether a rewarded video is loaded and can be shown now.
  virtual bool video_loaded() const = 0;
  // Plays the loaded rewarded video; it is then no longer loaded.
  virtual void show_video() = 0;
  // Asks for the next rewarded video.
  virtual void load_video() = 0;
  virtual void banner(bool shown) = 0;
  // Whether an interstitial (full-screen) ad is loaded and can be shown now.
  virtual bool interstitial_ready() const { return false; }
  // Shows the loaded interstitial; it is then no longer loaded.
  virtual void show_interstitial() {}
  // Asks for the next interstitial.
  virtual void load_interstitial() {}
};

// The service in use: the inert desktop form unless another was installed.
AdService& ad_service();
// Installs a service (tests); nullptr puts the inert form back.
void set_ad_service(AdService* s);

// A stand-in network for tests: present, with a video and an interstitial
// loaded as its fields say, recording every call in order.
class RecordingAds : public AdService {
 public:
  bool videoLoaded = true;
  bool interstitialLoaded = true;
  std::vector<std::string> calls;  // "banner on", "banner off", "video", "load video", "interstitial", ...
  bool bannerShown = false;

  bool present() const override { return true; }
  bool video_loaded() const override { return videoLoaded; }
  void show_video() override;
  void load_video() override { calls.push_back("load video"); }
  void banner(bool shown) override;
  bool interstitial_ready() const override { return interstitialLoaded; }
  void show_interstitial() override;
  void load_interstitial() override { calls.push_back("load interstitial"); }
  int count(const std::string& call) const;
};

}  // namespace platform
