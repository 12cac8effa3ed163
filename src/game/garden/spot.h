#pragma once
// A garden spot: one place in the garden that holds a toy and, while a visit
// is under way, one bird with the hat it wears. The garden stage makes eleven
// of them at every garden entry: five on the right half, six on the left.
#include <array>
#include <functional>
#include <string>

#include "engine/instance.h"
#include "engine/table.h"
#include "engine/value.h"
#include "game/garden/state.h"
#include "game/hook.h"

namespace game {

// The 23 pose words of the bird pictures, in the order of a spot's pose fields.
inline constexpr int kPoseCount = 23;
const std::array<const char*, kPoseCount>& bird_pose_words();

// The user events of a garden spot.
enum SpotEvent { kFlyAway = 2, kWhistle = 7, kFlyIn = 10 };
// The spot's timer that takes the photo of its bird, a few frames after the camera tap.
inline constexpr int kPhotoGrabAlarm = 4;

class obj_bird_spot : public eng::Instance {
  OBJECT_TYPE(obj_bird_spot, eng::Instance)

  std::string sidePlace = "None";  // "Right" or "Left"
  std::string State = "None";      // "None", "ItemPlace", "ItemRemove", "GiftPlace", "HatPlace", "Camera"

  // Saved fields (section "objectSpots").
  int toyID = 0;
  int toyOn = 0;
  int birdID = 0;
  int birdOn = 0;
  // The hat worn by the bird shown here. A value: a text put here (the
  // middle-button hat clear) becomes 0 on the next step.
  eng::Value hatID = 0;

  // The toy as drawn.
  std::string stance = "Normal";  // "Normal", "Peck", "Special1", "Special2"
  eng::Value toySpriteBack = 1, toySpriteFront = 1;
  double toyX = 0, toyY = 0;          // toy sprites' offset from the spot
  double toyBirdX = 0, toyBirdY = 0;  // the seat point
  int toySprIndex = 0;                // 0 without a bird, 1 with one seated
  int randoToyID = 0;

  int tempBirdID = 0;  // the bird last sent flying in
  int faceSide = 1;    // 1 as drawn, -1 mirrored
  double faceSideXOffset = -10;

  // The hat as drawn.
  std::string hatSpriteBack, hatSpriteFront;
  double hatX = 0, hatY = 0;
  double hatFrame = 0, hatRot = 0;
  int dollHat = 0;
  eng::Colour dollHatColor = eng::make_colour(255, 0, 0);
  std::string dollHatColorSprite = "spr_doll_hat_color";

  // The bird as drawn.
  eng::Colour babyColor = eng::c_white;
  std::string babyColorSprite;
  int specialBeakID = 0;
  std::string beakSpecialSprite;
  std::array<std::string, kPoseCount> poseSprites;  // "spr_bird_<pose>_<bird>"
  std::array<std::string, kPoseCount> beakSprites;  // "spr_spbeak_<pose>_<beak>"
  std::string bodySprite;                           // the pose shown now
  std::string animateState = "Idle";
  double frameUp = 0;
  double select_frame = 0;
  // Hat offset slots that the pose being played fills: a rest slot and four
  // head slots (x, y, rotation), in pixels from the bird's drawing point.
  double idleDefaultX = 0, idleDefaultY = 0;
  std::array<double, 4> headX{}, headY{}, headRot{};

  // An arrival or departure under way: the flying birds' ids (0: none) and
  // the hat the arriving bird wears.
  uint64_t flyIn = 0, flyAway = 0;
  int tempHatID = 0;

  int giftID = 0;
  int birdAlbumNoFree = 0;
  double frameInteractSpeed = 0;
  int cameraReady = 0;
  int showSpotMask = 0;
  // Where the pointer went down last: a release far from it ends a drag, not a tap.
  double pressX = 0, pressY = 0;

  // The talk bubble last made over this bird (0 before any); it may be gone.
  uint64_t talkBird = 0;
  // This bird's talk lines, filled when a bubble picks one.
  eng::Table birdTalky;

  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_left_release() override;
  void on_global_left_press() override;
  void on_user(int n) override;
  void on_alarm(int n) override;
  void on_key_press(int key) override;
  bool hit(double px, double py) const override;

  // The hat's id as a number (0 while it holds a text).
  int hat() const { return hatID.is_real() ? static_cast<int>(hatID.whole()) : 0; }
};

// What the garden spots call in other parts of the garden (the flights, the
// poses, the taps: seams, so that a spot can be tried without them) and in
// the talk bubbles above the garden (hooks). Each does nothing until its
// owner sets it.
struct SpotHooks {
  Seam<void(obj_bird_spot&)> fly_in{"fly_in"};      // user event 10: tempBirdID flies in
  Seam<void(obj_bird_spot&)> fly_away{"fly_away"};    // user event 2: the shown bird flies off
  Seam<void(obj_bird_spot&)> whistle{"whistle"};     // user event 7: the whistle call
  Hook<void(obj_bird_spot&)> talk_start{"talk_start"};  // a seated bird's talk bubbles start
  Hook<void()> remove_talk_bubbles{"remove_talk_bubbles"};       // every talk bubble in the garden goes
  Seam<void(obj_bird_spot&)> pose_step{"pose_step"};   // the pose of this frame (sets bodySprite, select_frame)
  Seam<void(obj_bird_spot&)> click{"click"};       // a left release on the spot
  Seam<void(obj_bird_spot&)> created{"created"};     // end of the spot's creation (the pose timers start)
  Seam<void(obj_bird_spot&)> step{"step"};        // every step, after the spot's own
  Seam<void(obj_bird_spot&, int)> alarm{"alarm"};  // a spot timer ran out
};
SpotHooks& spot_hooks();

// Re-applies the spot's toy from the toy table (only for a toy that stands on it).
void scp_reset_spot_toy(obj_bird_spot& self);
// Puts hat `hat` on the spot's bird, as drawn.
void scp_reset_spot_hat(obj_bird_spot& self, int hat);
// Seats bird `bird` on the spot at once.
void scp_reset_spot_bird(obj_bird_spot& self, int bird);
// Sets the spot's pose and beak pictures, tint and beak from its bird.
void scp_fill_bird_sprites(obj_bird_spot& self);
// The spot's bird leaves (flying off unless the loading veil stands).
void scp_goodbye_birds(obj_bird_spot& self);
// Plays the honk when the spot's bird is the one that honks.
void scp_random_tweet(obj_bird_spot& self);

// How far the pointer may move between press and release for a tap.
inline constexpr double kSpotTapSlop = 10;

// The eleven spots in their fixed order (right 1 to 5, then left 1 to 6);
// an entry is null where a spot does not exist.
std::array<obj_bird_spot*, kSpotCount> garden_spots();

// Sets the "objectSpots" hooks of the save sections to the garden's spots.
void install_spot_save_hooks();

}  // namespace game
