#pragma once
// The logical screen: desktop mode draws at 1920 by 1080; phone mode draws 640
// wide with the height following the display's aspect.
#include <cstdint>
#include <string>

namespace game {

// What the run was started as: the layout and the display's shape.
struct PlatformInfo {
  bool phone = false;          // phone layout (--phone)
  double display_aspect = 16.0 / 9.0;  // display width over height
  bool seed_fixed = false;     // the run was given a seed (tests, scripts)
  uint64_t seed = 0;
  bool test_mode = false;      // a development run (--test-mode): testMode is 1 at every title entry
  bool room_jump = false;      // the run started in a room of its own (--room), not at the splash
};

// Sets the platform the screen set-up reads (the game's start does it once).
void set_platform(const PlatformInfo& p);
const PlatformInfo& platform_info();

// The phone layout's height for a display of that width and height: 640 over its aspect, not rounded.
double phone_height(double display_w, double display_h);

// Sets desktopMode, ww, hh, midPosX, midPosY, the room's size and the interface scaling.
void scp_define_dimensions();

// Destroys every instance of the named type (and its subtypes); the count destroyed.
int destroy_named(const std::string& type);
// Sets the visibility of every instance of the named type.
void set_visible_named(const std::string& type, bool visible);

// One step of a phone page's slot after a swipe: a held slot follows the
// pointer; one moved more than 20 past its place glides 40 a step on to 530
// and turns the page there (`next` leftwards, `prev` rightwards); else it
// springs back to its place.
void scp_paged_slot_glide(double& x, double xstart, int grab, double grabOffset, void (*next)(), void (*prev)());

}  // namespace game
