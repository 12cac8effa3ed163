/*
 * Keeps the ad service in use behind one pointer, with an inert service answering while that
 * pointer is null. An installed service is not owned here and must outlive its use.
 */
#include "platform/ads.h"

#include <algorithm>

namespace platform {

namespace {

class NoAds final : public AdService {
 public:
  bool present() const override { return false; }
  bool video_loaded() const override { return false; }
  void show_video() override {}
  void load_video() override {}
  void banner(bool) override {}
};

NoAds no_ads;
AdService* current = nullptr;

}  // namespace

AdService& ad_service() { return current ? *current : no_ads; }
void set_ad_service(AdService* s) { current = s; }

void RecordingAds::show_video() {
  calls.push_back("video");
  // The test must set this again for another video; load_video only records its call.
  videoLoaded = false;
}

void RecordingAds::banner(bool shown) {
  bannerShown = shown;
  calls.push_back(shown ? "banner on" : "banner off");
}

void RecordingAds::show_interstitial() {
  calls.push_back("interstitial");
  interstitialLoaded = false;
}

int RecordingAds::count(const std::string& call) const {
  // Names match whole: "banner" does not count "banner on".
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace platform
