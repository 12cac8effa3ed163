#include "platform/ads.h"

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

}  // namespace platform
