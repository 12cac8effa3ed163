#pragma once
// The credits room: a scrolling strip of backdrops, two drifting cloud
// layers, credit cards and birds driven by two timelines, 150 name balloons
// that can be popped, the star bursts they leave, and a back button that
// shows itself on a tap.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/instance.h"
#include "engine/timeline.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/frame/button.h"

namespace game {

// Depths of the room's layers (smaller is drawn over larger).
inline constexpr int kCreditsBgDepth = 900;
inline constexpr int kCreditsCloudsBackDepth = 800;
inline constexpr int kCreditsCloudsFrontDepth = 700;
inline constexpr int kCreditsCardDepth = 0;
inline constexpr int kCreditsDistantBirdDepth = -11;
inline constexpr int kCreditsBirdDepth = -20;
inline constexpr int kCreditsStoryBirdDepth = -25;
inline constexpr int kCreditsBalloonDepth = -30;
inline constexpr int kCreditsStarDepth = -40;
inline constexpr int kCreditsVeilDepth = -100;
inline constexpr int kCreditsBackDepth = -200;

inline constexpr int kCreditNameCount = 150;

// A credit card or end card: an image with no behaviour of its own.
class obj_credits_part : public eng::Instance {
  OBJECT_TYPE(obj_credits_part, eng::Instance)
  void on_create() override { image_speed = 0; }
};

class obj_control_credits : public eng::Instance {
  OBJECT_TYPE(obj_control_credits, eng::Instance)

  std::vector<std::string> creditNames;  // indices 1 to 150; 0 unused
  int creditNamesLength = 0;
  int balloonCount = 0;
  std::string balloonSide = "Right";

  // The cards the credits timeline made, so later moments can reach them.
  eng::Handle<obj_credits_part> obj_credits_part0, obj_credits_part1, obj_credits_part2a, obj_credits_part2b,
      obj_credits_part3;
  std::array<eng::Handle<obj_credits_part>, 9> scrolling;  // obj_credits_part4 to obj_credits_part8 at 4..8
  eng::Handle<obj_credits_part> obj_credits_endquote, obj_credits_cloud, obj_credits_logoend,
      obj_credits_thankyouend, obj_credits_rights;

  void on_create() override;
  void on_alarm(int n) override;
  void on_draw(eng::Canvas&) override {}
};

// The back button: hidden until a tap, then live for a short while.
class obj_credits_back : public obj_generic_btn {
  OBJECT_TYPE(obj_credits_back, obj_generic_btn)

  int viewBtn = 0;

  void on_create() override;
  void on_step() override {}
  void on_alarm(int n) override;
  void on_left_release() override;
  void on_global_left_release() override;
  void on_draw(eng::Canvas& c) override;

 private:
  eng::TweenId fadeTween = 0, scaleX = 0, scaleY = 0;
};

// The backdrop strip of eight tiles standing on the bottom edge.
class obj_credits_bg_scroll : public eng::Instance {
  OBJECT_TYPE(obj_credits_bg_scroll, eng::Instance)

  std::array<std::string, 8> sprite_bg;
  std::array<double, 8> sprite_bg_width{};
  double bottomLeftY = 0;
  // The strips up to this one were asked to be painted ahead.
  int paintedAheadTo = 1;

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  // Where the strip ends up: its right end on the right edge of the screen.
  double end_x() const;
};

// A cloud layer: three copies of a four-look image drifting left.
class obj_credits_clouds : public eng::Instance {
  OBJECT_TYPE(obj_credits_clouds, eng::Instance)

  double cloudSpeed = 2;
  double cloudsMoveX1 = 0, cloudsMoveX2 = 0, cloudsMoveX3 = 0;
  double bottomLeftY = 0;
  int alphaStage = 0;
  double alphaCloud0 = 1, alphaCloud1 = 0, alphaCloud2 = 0, alphaCloud3 = 0;
  int fadeStart = 0;
  double w = 0;  // the image's width
  int age = 0;   // steps since the room began (the credits timeline's position)

  void on_step() override;
  void on_draw(eng::Canvas& c) override;

 protected:
  void setup(const std::string& sprite, double speed);
};

class obj_credits_clouds_front : public obj_credits_clouds {
  OBJECT_TYPE(obj_credits_clouds_front, obj_credits_clouds)
  void on_create() override { setup("spr_credits_clouds_front", 4); }
};

class obj_credits_clouds_back : public obj_credits_clouds {
  OBJECT_TYPE(obj_credits_clouds_back, obj_credits_clouds)
  void on_create() override { setup("spr_credits_clouds_back", 2); }
};

// Holds the bird timeline.
class obj_control_birds : public eng::Instance {
  OBJECT_TYPE(obj_control_birds, eng::Instance)
  void on_create() override;
  void on_draw(eng::Canvas&) override {}
};

// One name balloon.
class obj_credits_balloon : public eng::Instance {
  OBJECT_TYPE(obj_credits_balloon, eng::Instance)

  int balloonCount = 0;
  std::string textDisplay = "Sample Text for this balloon.";
  std::string fontText = "fnt_credits_med";
  double typeOffsetY = 0;
  eng::Colour fontColor = eng::c_white;
  int balloonColor = 0;
  int signColor = 0;
  std::string State = "Normal";
  eng::TweenId tween_GoUp = 0, tween_SideToSide = 0, tween_Drop = 0;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

// A star burst: ten stars flying out from a point.
class obj_star_poof_control : public eng::Instance {
  OBJECT_TYPE(obj_star_poof_control, eng::Instance)

  std::array<int, 10> poofStar{};

  void on_create() override;
  void on_alarm(int n) override;
  void on_draw(eng::Canvas&) override {}
};

class obj_star_poof : public eng::Instance {
  OBJECT_TYPE(obj_star_poof, eng::Instance)

  double direction = 0;  // degrees, counter-clockwise from right
  double speed = 0;

  void on_create() override;
  void on_alarm(int n) override;
  void on_step() override;
};

// The closing black veil.
class obj_black_slow_fade : public eng::Instance {
  OBJECT_TYPE(obj_black_slow_fade, eng::Instance)

  double alpha = 0;

  void on_step() override;
  void on_draw(eng::Canvas& c) override;
};

// A bird crossing the sky.
class obj_credits_bird : public eng::Instance {
  OBJECT_TYPE(obj_credits_bird, eng::Instance)

  void on_create() override;
  void on_step() override;
};

// The two story birds: fly in, hover, land side by side and nap.
class obj_credits_story_bird : public eng::Instance {
  OBJECT_TYPE(obj_credits_story_bird, eng::Instance)

  double middleHeight = 0;
  int stop_flying = 0;
  int sleepTime = 0;
  int frameUp = 0;
  std::string napSprite;
  int napDelay = 0;        // frames from the nap's start until its cycle begins
  bool turnAtNap = false;  // the bird faces right for its nap
  eng::TweenId startTween = 0, tween1 = 0, tween2 = 0, goSitDown = 0;

  void on_alarm(int n) override;
  void on_step() override;
  // Starts the landing on a seat: a straight move over 120 frames, the nap 120 frames later.
  void land(double sx, double sy);

 protected:
  void start_flying(const std::string& fly_sprite, const std::string& nap_sprite, int nap_delay, bool turn_at_nap);
  // The end point of the first (`second` false) or the second hover move.
  virtual void hover(bool second, double& tx, double& ty) const = 0;
};

class obj_credits_bird_fly_spirit : public obj_credits_story_bird {
  OBJECT_TYPE(obj_credits_bird_fly_spirit, obj_credits_story_bird)
  void on_create() override;

 protected:
  void hover(bool second, double& tx, double& ty) const override;
};

class obj_credits_bird_fly_seadawn : public obj_credits_story_bird {
  OBJECT_TYPE(obj_credits_bird_fly_seadawn, obj_credits_story_bird)
  void on_create() override;

 protected:
  void hover(bool second, double& tx, double& ty) const override;
};

// A pop flash; nothing makes it.
class obj_credits_balloon_pop : public eng::Instance {
  OBJECT_TYPE(obj_credits_balloon_pop, eng::Instance)
  void on_create() override;
  void on_alarm(int n) override;
};

// The credited names, indices 1 to 150 (0 empty).
std::vector<std::string> credit_names();
// Characters of a name (a line break counts as one).
int credit_name_length(const std::string& name);
// The font and sign offset for a name of that many characters.
void credit_name_font(int length, std::string& font, double& offsetY);
// The scale a name font is drawn at to sit on the sign; the wrap width (160)
// and the line spacing (22) are sign units, so the font's own are these over it.
double credit_name_scale(const std::string& font);
inline constexpr double kCreditNameWrap = 160, kCreditNameSep = 22;

// The nap frame that the cycle shows at a count, or -1 where it keeps its frame.
int story_bird_nap_frame(int count);

// The two timelines and their step times.
std::shared_ptr<const eng::Timeline> tml_credits();
std::shared_ptr<const eng::Timeline> tml_birds();
// The step of moment k (1 first) of each timeline.
int tml_credits_step(int moment);
int tml_birds_step(int moment);

}  // namespace game
