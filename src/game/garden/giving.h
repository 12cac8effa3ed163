#pragma once
// Giving a seated bird a treat or a hat: the bird reacts, gains friendship,
// remembers a favourite it was given, and the hearts rise over it.
#include "engine/instance.h"
#include "game/garden/spot.h"
#include "game/hook.h"

namespace game {

// The short rise of three hearts over a bird that was given something.
class obj_heart_rise : public eng::Instance {
  OBJECT_TYPE(obj_heart_rise, eng::Instance)
  double spread = 0, leftTurn = 0, rightTurn = 360;
  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
};

// The friendship points a treat gives: +50 for a favourite, -25 for the
// disliked treat when it is no favourite, +25 otherwise; the best-friend
// treat adds 2000 on top (the clamp at 1800 caps it).
double treat_friendship(int treat, bool favourite);

// The first of the bird's three favourite columns (`cols`) that names `item`
// (0, 1 or 2), or -1.
int favourite_match(int bird, const int (&cols)[3], int item);

// Starts a reaction: "happy", "super" or "sad", by the spot's stance.
void scp_spot_react(obj_bird_spot& self, const char* kind);

// The "GiftPlace" and "HatPlace" taps, as the spot (only with a bird on it).
void scp_give_treat(obj_bird_spot& self);
void scp_give_hat(obj_bird_spot& self);

// What the giving calls of higher parts.
struct GivingHooks {
  Hook<void(double x, double y)> star_burst{"star_burst"};      // the star burst of a super happy bird
  Hook<void(const std::string& key)> npc_popup{"npc_popup"};    // the tutorial's pop-ups
};
GivingHooks& giving_hooks();

}  // namespace game
