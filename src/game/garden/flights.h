#pragma once
// Arrivals and departures: a bird flying in to a spot and landing there, a
// bird flying off, and the whistle that sends every garden bird away and
// calls new ones. A flying bird is an object of its own, moved by tweens;
// the spot shows its bird only once it has landed.
#include <functional>
#include <string>

#include "engine/instance.h"
#include "game/garden/spot.h"
#include "game/hook.h"

namespace game {

// The spot timers of the flights.
inline constexpr int kLandingTimer = 10;
inline constexpr int kWhistlePickTimer = 7;
inline constexpr int kWhistleLandingTimer = 8;

// A bird in flight: its body, colour layer and hat, never mirrored.
class obj_bird_flight : public eng::Instance {
  OBJECT_TYPE(obj_bird_flight, eng::Instance)

  std::string hatSpriteBack, hatSpriteFront;
  // The worn hat's own offset from the catalogue (its way of wearing: head, eyes or neck).
  double hatBaseX = 0, hatBaseY = 0;
  std::string babyColorSprite = "spr_bcolor_act_fly";
  eng::Colour babyColor = eng::c_white;

  // Puts on hat `hat` of the catalogue (0: none).
  void wear(int hat);
  // The hat point from the bird's drawing point at scale 1: the flying pose's
  // head slot and the hat's own offset.
  double hat_x() const;
  double hat_y() const;

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
};

class obj_bird_fly_in : public obj_bird_flight {
  OBJECT_TYPE(obj_bird_fly_in, obj_bird_flight)
};

class obj_bird_fly_away : public obj_bird_flight {
  OBJECT_TYPE(obj_bird_fly_away, obj_bird_flight)
  // Gone once it has left the top of the screen.
  void on_step() override;
};

// What the flights call in parts built elsewhere; each does nothing until set.
// pick_bird is a seam (the visitors are garden/ too; tests fix the visitor);
// npc_popup reaches the people above the garden.
struct FlightHooks {
  Seam<int(int toy)> pick_bird{"pick_bird"};                   // a visitor drawn for the toy (0: none)
  Hook<void(const std::string& key)> npc_popup{"npc_popup"};   // a tutorial pop-up
};
FlightHooks& flight_hooks();

// User event 10: bird tempBirdID flies in and lands after timer 10.
void scp_bird_fly_in(obj_bird_spot& self);
// Starts the flying-in tweens of the spot's flyIn; the frames until it lands.
double scp_flyin_anim(obj_bird_spot& self);
// User event 2: the shown bird flies off and the spot is empty at once.
void scp_bird_fly_away(obj_bird_spot& self);
// The spot's bounce and the flying-away tweens of the spot's flyAway.
void scp_flyaway_anim(obj_bird_spot& self);
// User event 7: the whistle call.
void scp_bird_whistle(obj_bird_spot& self);
// The spot's flight timers.
void scp_bird_flight_alarm(obj_bird_spot& self, int timer);

// Sets the spots' fly-in, fly-away, whistle and flight-timer hooks.
void install_flight_hooks();

}  // namespace game
