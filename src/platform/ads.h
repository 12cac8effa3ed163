#pragma once
// The ad layer: what the game needs of a phone's ad network, as a small
// interface of our own. This desktop build has no ad network: its form is
// inert (present() false, every call does nothing). Tests install a recording
// stand-in. A rewarded video's result comes back through the game's
// `video_result` call, never synchronously.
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
};

// The service in use: the inert desktop form unless another was installed.
AdService& ad_service();
// Installs a service (tests); nullptr puts the inert form back.
void set_ad_service(AdService* s);

}  // namespace platform
