/*
 * Carries birds between the sky and the garden's spots. An arrival makes a flying object, tweens
 * it to the spot and arms a timer with the flight's length; when the timer fires, the object goes
 * and the spot shows bird tempBirdID. A departure copies the shown bird's look onto a flying
 * object, counts the visit and empties the spot at once, while the object climbs and removes
 * itself. The whistle chains both: departure, a wait, a pick, then an arrival on a second landing
 * timer that also lifts the pause.
 */
#include "game/garden/flights.h"

#include <cmath>

#include "engine/sprites.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/garden/badge_check.h"
#include "game/garden/poses.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/item_columns.h"
#include "engine/registry.h"

namespace game {

namespace {

// Indexes both bird_pose_words() and a spot's poseSprites, so the two must keep the same order.
constexpr int kFlyWord = 11;       // "act_fly" among the pose words
constexpr int kTutorialBird = 1;
constexpr int kTutorialWhistleStage = 22;
// The flying pose's head slot, from the bird's drawing point; the hat's own offset comes on top.
constexpr double kHatDx = -4, kHatDy = -18;

std::string text_or_empty(const eng::Value& v) { return v.is_text() ? v.text() : std::string(); }

eng::Colour tint_of(int bird) { return static_cast<eng::Colour>(global.bird.whole(bird, BIRD_TINT)); }

// Spots keep ids, not pointers, to their flying objects. The result is null for id 0 and for an
// object of another type, so test it before use.
template <class T>
T* flying(uint64_t id) {
  return id ? dynamic_cast<T*>(eng::world().by_id(id)) : nullptr;
}

// The toy's small bounce at every landing and departure.
void bounce(obj_bird_spot& s) {
  eng::TweenSpec spec;
  spec.duration = 10;
  spec.ease = eng::Ease::BackInOut;
  eng::tween(&s, &s.image_xscale, 0.98, 1, spec);
  eng::tween(&s, &s.image_yscale, 0.98, 1, spec);
}

// Starts bird tempBirdID towards the spot; the landing comes with `timer`.
void send_bird(obj_bird_spot& self, int timer) {
  // A new flight replaces one still on its way: the old bird neither lands
  // nor stays on screen.
  if (auto* old = flying<obj_bird_fly_in>(self.flyIn)) old->destroy();
  self.flyIn = 0;
  // The replaced flight may have used either timer. Left armed, it would land the new bird early,
  // while its flying object is still on the way.
  self.alarm[kLandingTimer] = -1;
  self.alarm[kWhistleLandingTimer] = -1;
  const int b = self.tempBirdID;
  auto& fly = eng::world().create<obj_bird_fly_in>(self.x, -100, self.depth());
  self.flyIn = fly.id();
  fly.sprite_index = std::string("spr_bird_") + bird_pose_words()[kFlyWord] + "_" + std::to_string(b);
  fly.babyColor = tint_of(b);
  self.tempHatID = static_cast<int>(global.bird.whole(b, BIRD_HAT_WORN));
  if (self.tempHatID > 0) fly.wear(self.tempHatID);
  // scp_flyin_anim finds the flying object through self.flyIn, so that id must be stored before
  // this call.
  start_pose_timer(self, timer, scp_flyin_anim(self));
}

void land(obj_bird_spot& self) {
  if (auto* f = flying<obj_bird_fly_in>(self.flyIn)) f->destroy();
  self.flyIn = 0;
  scp_reset_spot_bird(self, self.tempBirdID);
  bounce(self);
}

// Writes a slot's bird.
void set_slot_bird(eng::Grid& grid, int slot, int bird) { grid.set(slot, 0, bird); }

// Runs once per whistled spot. The first landing already lifts the pause and moves tutorial stage
// 22 to 23; a later one finds 23 and shows no second pop-up.
void whistle_landing(obj_bird_spot& self) {
  auto& g = global;
  g.whistleActive = 0;
  land(self);
  g.gameIsPaused = 0;
  if (g.tutorialStage == kTutorialWhistleStage) {
    g.tutorialStage = kTutorialWhistleStage + 1;
    if (flight_hooks().npc_popup) flight_hooks().npc_popup("Tutorial Pop 23");
  }
  // The whistled bird becomes the current visit of its own spot; the other
  // spots' slots are theirs to write when their birds land.
  for (int i = 0; i < kSpotCount; ++i) {
    if (g.spots[i].id != self.id()) continue;
    const int slot = g.spots[i].scheduleNo;
    eng::Grid& grid = g.spots[i].schedule;
    // Outside the schedule's columns there is no current visit to replace, so nothing is written.
    if (slot >= 0 && slot < grid.width()) set_slot_bird(grid, slot, self.birdID);
  }
  scp_data_save("objectSpots");
  scp_data_save("schedule");
  scp_data_save("birdData");
  scp_check_for_badges();
  self.frameUp = 0;
}

}  // namespace

FlightHooks& flight_hooks() { return eng::reset_value<FlightHooks>(); }

// ---- the flying bird ----

void obj_bird_flight::on_create() {
  image_speed = 0.5;
  hatSpriteBack = text_or_empty(global.itemHats.get(0, HAT_SPRITE_BACK));
  hatSpriteFront = text_or_empty(global.itemHats.get(0, HAT_SPRITE_FRONT));
  // Copied once, at creation: a bird that sets off while the stage is hidden starts hidden too.
  if (obj_bgarea* stage = eng::world().find<obj_bgarea>()) visible = stage->visible;
}

void obj_bird_flight::wear(int hat) {
  const eng::Table& t = global.itemHats;
  // A number outside the catalogue clears only the offsets; the hat sprites stay as they were,
  // after on_create those of row 0.
  if (hat <= 0 || hat >= t.height()) {
    hatBaseX = hatBaseY = 0;
    return;
  }
  hatSpriteFront = text_or_empty(t.get(hat, HAT_SPRITE_FRONT));
  hatSpriteBack = text_or_empty(t.get(hat, HAT_SPRITE_BACK));
  hatBaseX = t.num(hat, HAT_X);
  hatBaseY = t.num(hat, HAT_Y);
}

double obj_bird_flight::hat_x() const { return kHatDx + hatBaseX; }
double obj_bird_flight::hat_y() const { return kHatDy + hatBaseY; }

void obj_bird_flight::on_step() {
  // The bird pictures hold no speed of their own: the wings beat here.
  const eng::SpriteInfo* info = sprite_index.empty() ? nullptr : eng::sprites().info(sprite_index);
  if (!info || info->frames <= 1) return;
  image_index += image_speed;
  // fmod keeps the fraction and the index below the frame count: with 4 frames, 3.5 + 0.5 = 4
  // wraps to 0.
  if (image_index >= info->frames) image_index = std::fmod(image_index, info->frames);
}

void obj_bird_flight::on_draw(eng::Canvas& c) {
  const double sx = std::abs(image_xscale), sy = image_yscale;
  // The hat's offset shrinks with the bird, so it stays on the head during the departure's growth:
  // at scale 0.9 the slot's -18 becomes -16.2.
  const eng::SpriteDraw hat{x + hat_x() * sx, y + hat_y() * sy, sx, sy, image_angle, image_blend, image_alpha};
  // Back to front: rear half of the hat, colour layer, body, front half of the hat. Colour and
  // body share image_index so that the wings match.
  if (!hatSpriteBack.empty()) c.sprite(hatSpriteBack, 0, hat);
  c.sprite(babyColorSprite, image_index, {x, y, sx, sy, image_angle, babyColor, image_alpha});
  if (!sprite_index.empty()) c.sprite(sprite_index, image_index, {x, y, sx, sy, image_angle, image_blend, image_alpha});
  if (!hatSpriteFront.empty()) c.sprite(hatSpriteFront, 0, hat);
}

void obj_bird_fly_away::on_step() {
  obj_bird_flight::on_step();
  // The climb's tween ends at -200, so the bird passes this limit before the tween runs out.
  if (y < -100) destroy();
}

// ---- the spot's flights ----

double scp_flyin_anim(obj_bird_spot& self) {
  eng::Random& rnd = eng::world().random();
  const double delay = rnd.real(0, 50);
  const double flight = rnd.real(45, 55);
  // The start lies between the spot and half a window to its right, so birds come in from the
  // right or from straight above.
  const double startX = rnd.real(self.x, self.x + global.ww / 2);
  auto* fly = flying<obj_bird_fly_in>(self.flyIn);
  if (fly) {
    eng::TweenSpec sx;
    sx.duration = flight;
    sx.delay = delay;
    eng::tween(fly, &fly->x, startX, self.x + self.toyBirdX, sx);
    // Same delay and duration as the sideways move, so both reach the toy together; QuadOut slows
    // the descent towards the landing.
    eng::TweenSpec sy = sx;
    sy.ease = eng::Ease::QuadOut;
    eng::tween(fly, &fly->y, -100, self.y + self.toyBirdY, sy);
  }
  // Becomes the landing timer: a delay of 20 and a flight of 50 land the bird after 70. It is
  // returned even without a flying object, so the landing still comes.
  return delay + flight;
}

void scp_flyaway_anim(obj_bird_spot& self) {
  bounce(self);
  eng::Random& rnd = eng::world().random();
  // Never positive: a departing bird drifts left by up to 400, or goes straight up.
  const double offset = rnd.real(-400, 0);
  auto* fly = flying<obj_bird_fly_away>(self.flyAway);
  const double delay = rnd.real(0, 10);
  const double flight = rnd.real(45, 55);
  if (!fly) return;
  eng::TweenSpec grow;
  grow.duration = 10;
  grow.ease = eng::Ease::BackInOut;
  eng::tween(fly, &fly->image_xscale, 0.9, 1, grow);
  eng::tween(fly, &fly->image_yscale, 0.9, 1, grow);
  eng::TweenSpec up;
  up.duration = flight;
  up.delay = delay;
  // A slow start that speeds up, while the sideways drift below keeps an even pace over the same
  // time.
  up.ease = eng::Ease::QuadIn;
  eng::tween(fly, &fly->y, fly->y, -200, up);
  eng::TweenSpec side = up;
  side.ease = eng::Ease::Linear;
  eng::tween(fly, &fly->x, fly->x, fly->x + offset, side);
}

void scp_bird_fly_in(obj_bird_spot& self) { send_bird(self, kLandingTimer); }

void scp_bird_fly_away(obj_bird_spot& self) {
  // An empty spot has nothing to send off. This also keeps a repeated call from counting one visit
  // twice, as birdOn is cleared below.
  if (self.birdOn != 1) return;
  auto& fly = eng::world().create<obj_bird_fly_away>(self.x + self.toyBirdX + self.faceSideXOffset,
                                                     self.y + self.toyBirdY, self.depth());
  self.flyAway = fly.id();
  fly.sprite_index = self.poseSprites[kFlyWord];
  fly.wear(self.hat());
  // These come after wear(), which sets the sprites from the catalogue as well as the offsets; the
  // pictures the spot was showing must win.
  fly.hatSpriteBack = self.hatSpriteBack;
  fly.hatSpriteFront = self.hatSpriteFront;
  // The tint and the visit count below need birdID, so it is cleared only after them.
  fly.babyColor = tint_of(self.birdID);
  scp_flyaway_anim(self);
  // The visit has ended: it counts, and the bird is no longer in the garden.
  if (self.birdID > 0) {
    auto& table = global.bird;
    table.set(self.birdID, BIRD_VISITS, table.num(self.birdID, BIRD_VISITS) + 1);
    table.set(self.birdID, BIRD_IN_GARDEN, 0);
  }
  self.birdOn = 0;
  self.birdID = 0;
  self.toySprIndex = 0;
  // A talk bubble belongs to this spot if the point 100 below its origin falls on the spot; it
  // leaves with the bird.
  for (eng::Instance* t : eng::world().by_type_name("obj_egg_talk"))
    if (self.hit(t->x, t->y + 100)) t->destroy();
  scp_fill_bird_sprites(self);
}

void scp_bird_whistle(obj_bird_spot& self) {
  global.whistleActive = 1;
  // Does nothing on an empty spot, but the pick timer is still armed, so an empty spot gets a bird
  // too.
  scp_bird_fly_away(self);
  if (spot_hooks().remove_talk_bubbles) spot_hooks().remove_talk_bubbles();
  self.alarm[kWhistlePickTimer] = 60;
}

void scp_bird_flight_alarm(obj_bird_spot& self, int timer) {
  if (timer == kLandingTimer) {
    land(self);
  } else if (timer == kWhistlePickTimer) {
    int b = kTutorialBird;
    // The tutorial calls bird 1 whatever the toy. Otherwise an unset pick_bird counts as no
    // visitor.
    if (global.tutorialOn != 1) b = flight_hooks().pick_bird ? flight_hooks().pick_bird(self.toyID) : 0;
    if (b <= 0) {
      // No bird to call: the whistle's pause must not outlive it.
      global.whistleActive = 0;
      global.gameIsPaused = 0;
      return;
    }
    // send_bird and the later landing both read the bird from here, so it is set first.
    self.tempBirdID = b;
    send_bird(self, kWhistleLandingTimer);
  } else if (timer == kWhistleLandingTimer) {
    whistle_landing(self);
  }
}

void install_flight_hooks() {
  SpotHooks& h = spot_hooks();
  h.fly_in = [](obj_bird_spot& s) { scp_bird_fly_in(s); };
  h.fly_away = [](obj_bird_spot& s) { scp_bird_fly_away(s); };
  h.whistle = [](obj_bird_spot& s) { scp_bird_whistle(s); };
  // Copied before the hook is replaced: the new handler passes other timers on to the old one, and
  // reading h.alarm inside it would call itself without end.
  auto prev = h.alarm;
  h.alarm = [prev](obj_bird_spot& s, int n) {
    if (n == kLandingTimer || n == kWhistlePickTimer || n == kWhistleLandingTimer) {
      scp_bird_flight_alarm(s, n);
    } else if (prev) {
      prev(s, n);
    }
  };
}

}  // namespace game
