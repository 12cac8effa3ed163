/*
 * Runs one garden place: its toy, the bird seated on it, that bird's hat, and the taps it
 * receives. The scp_reset functions copy rows of the toy, hat and bird tables into the spot's
 * drawing fields, and on_draw layers pictures from those fields without going back to the tables.
 * Flights, poses, taps and talk bubbles go to the functions set in spot_hooks(), each tested
 * before its call. Picture names depend on birdID and the rest pose on stance, so both must be set
 * before the body picture is chosen. Saving and loading reach the spots by id through
 * garden_spots(), which gives null where none exists.
 */
#include "game/garden/spot.h"

#include "game/garden/garden_actions.h"

#include <cmath>

#include "engine/input.h"
#include "engine/protected_file.h"
#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/log.h"
#include "game/frame/sound.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "game/saves/spot_hooks.h"
#include "game/item_columns.h"
#include "engine/registry.h"

namespace game {

namespace {

constexpr int kHonkingBird = 103;
// In the Normal stance scp_reset_spot_bird picks a facing at random, except for this bird, whose
// faceSide and faceSideXOffset stay as they were.
constexpr int kKeepsFacingBird = 21;
// Half the size of a spot's tap area around its point (the seat sits above it).
constexpr double kTapHalfWidth = 70;
constexpr double kTapAbove = 150;
constexpr double kTapBelow = 30;

bool loading_veil_up() { return !eng::world().by_type_name("obj_loading").empty(); }

// Puts a number into a value that may hold a text.
[[gnu::noinline]] void put_number(eng::Value& dst, double n) {
  // The two values change places, so a text that stood in dst goes away with fresh on return.
  eng::Value fresh(n);
  std::swap(dst, fresh);
}

// A cell without a text gives an empty name, and draw_named skips empty names. That is how a toy
// or hat can lack a front or back picture, and why the starting value 1 of toySpriteBack draws
// nothing.
std::string text_or_empty(const eng::Value& v) { return v.is_text() ? v.text() : std::string(); }

int pose_index(const char* word) {
  const auto& words = bird_pose_words();
  for (int i = 0; i < kPoseCount; ++i)
    if (std::string(words[static_cast<size_t>(i)]) == word) return i;
  // A word missing from the list falls back to 0, the plain "idle" pose, so the result is a valid
  // index in either case.
  return 0;
}

// The resting body picture for the spot's stance.
std::string rest_body(const obj_bird_spot& s) {
  // poseSprites must already be filled for the current bird, or the name belongs to the one
  // before. For bird 7 in stance "Special1" the index is 12 and the result
  // "spr_bird_special1_idle_7".
  if (s.stance == "Special1") return s.poseSprites[static_cast<size_t>(pose_index("special1_idle"))];
  if (s.stance == "Special2") return s.poseSprites[static_cast<size_t>(pose_index("special2_idle"))];
  // "Normal" and "Peck" both rest in the plain idle picture.
  return s.poseSprites[static_cast<size_t>(pose_index("idle"))];
}

void draw_named(eng::Canvas& c, const std::string& name, double frame, const eng::SpriteDraw& d) {
  if (!name.empty()) c.sprite(name, frame, d);
}

}  // namespace

const std::array<const char*, kPoseCount>& bird_pose_words() {
  // The position of a word is its index in both poseSprites and beakSprites, and "idle" must stay
  // first because scp_fill_bird_sprites takes entry 0 as the resting beak.
  static const std::array<const char*, kPoseCount> words = {
      "idle",           "idle_preen",      "idle_lookul",     "idle_lookur",    "idle_lookdl",    "idle_dance",
      "idle_peck",      "idle_nap",        "act_happy",       "act_sad",        "act_superh",     "act_fly",
      "special1_idle",  "special1_happy",  "special1_sad",    "special1_lookul", "special1_lookdl", "special1_lookur",
      "special2_idle",  "special2_happy",  "special2_sad",    "special2_lookul", "special2_lookur"};
  return words;
}

SpotHooks& spot_hooks() { return eng::reset_value<SpotHooks>(); }

// ---- the spot ----

void obj_bird_spot::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.emplace_back("sidePlace", sidePlace);
  out.emplace_back("State", State);
  out.emplace_back("toyID", toyID);
  out.emplace_back("toyOn", toyOn);
  out.emplace_back("birdID", birdID);
  out.emplace_back("birdOn", birdOn);
  out.emplace_back("hatID", hatID);
  out.emplace_back("stance", stance);
  out.emplace_back("tempBirdID", tempBirdID);
  out.emplace_back("giftID", giftID);
}

// A new spot has no bird or hat yet, so it starts from row 0 of the hat table and the pictures of
// bird 0; birdOn is 0, which keeps them off the screen. The created hook runs last, when these
// fields are filled.
void obj_bird_spot::on_create() {
  // Only a first value: scp_garden_select replaces it with the spot's offset from the stage when
  // it lays the garden out.
  xstart = x;
  const auto& hats = global.itemHats;
  hatSpriteFront = text_or_empty(hats.get(0, HAT_SPRITE_FRONT));
  hatSpriteBack = text_or_empty(hats.get(0, HAT_SPRITE_BACK));
  hatX = hats.num(0, HAT_X);
  hatY = hats.num(0, HAT_Y);
  scp_fill_bird_sprites(*this);
  bodySprite = rest_body(*this);
  babyColorSprite = "spr_bcolor_idle";
  if (spot_hooks().created) spot_hooks().created(*this);
}

void obj_bird_spot::on_alarm(int n) {
  // The photo timer is handled here and not passed on. Other timers, such as alarm 0 started by
  // scp_reset_spot_toy, go to the alarm hook.
  if (n == kPhotoGrabAlarm) {
    garden_action_hooks().camera_grab(*this);
    return;
  }
  if (spot_hooks().alarm) spot_hooks().alarm(*this, n);
}

void obj_bird_spot::on_step() {
  // While a stage exists x is worked out afresh each step, so a value written straight to x is
  // lost; move a spot through xstart. With the stage at 1280 and xstart at -780 the spot stands at
  // 500.
  if (obj_bgarea* stage = eng::world().find<obj_bgarea>()) x = stage->x + xstart;
  // The bubble over the bird follows the garden's sideways scroll.
  if (talkBird != 0) {
    if (eng::Instance* bubble = eng::world().by_id(talkBird)) bubble->x = x;
  }
  if (hatID.is_text()) hatID = 0;
  frameInteractSpeed += 0.05;
  // The counter is the frame number of the squares, arrow and camera frame. At 0.05 a step it runs
  // from 0 to 2 in 40 steps, then starts over.
  if (eng::real_gt(frameInteractSpeed, 2)) frameInteractSpeed = 0;
  if (State == "Camera") {
    if (global.desktopMode) {
      cameraReady = 1;
    } else {
      // Where the garden scrolls, a bird can be photographed only while its spot is more than 120
      // inside both limits. The flag is refreshed in Camera mode alone, so readers also check
      // State.
      cameraReady = (x > 120 && x < global.hh - 120) ? 1 : 0;
    }
  }
  if (spot_hooks().step) spot_hooks().step(*this);
}

namespace {

// The place and remove squares of every spot, drawn once a frame by the first
// spot drawn (the farthest back; of equals, the first made), so no square lies over a toy placed nearer.
void draw_spot_squares(const obj_bird_spot& self, eng::Canvas& c) {
  eng::World& w = eng::world();
  const obj_bird_spot* first = nullptr;
  w.for_each<obj_bird_spot>([&](obj_bird_spot& s) {
    // The strict comparison keeps the earlier spot when depths are equal. Hidden spots are passed
    // over, so another one takes on the drawing when the first is hidden.
    if (s.visible && (!first || s.depth() > first->depth())) first = &s;
  });
  if (first != &self) return;
  w.for_each<obj_bird_spot>([&](obj_bird_spot& s) {
    if (!s.visible) return;
    const eng::SpriteDraw here{s.x, s.y, s.image_xscale, s.image_yscale, s.image_angle, s.image_blend, s.image_alpha};
    if (s.State == "ItemPlace")
      c.sprite("spr_select_area", s.frameInteractSpeed, here);
    else if (s.State == "ItemRemove")
      c.sprite("spr_select_area_red", s.frameInteractSpeed, here);
  });
}

}  // namespace

void obj_bird_spot::on_draw(eng::Canvas& c) {
  draw_spot_squares(*this, c);
  // These points are taken before pose_step runs, so a change it makes to hatX or hatY shows from
  // the next draw, while hatRot, hatFrame, bodySprite and select_frame are read after it.
  const double birdX = x + toyBirdX + faceSideXOffset, birdY = y + toyBirdY;
  const double hatPx = x + toyBirdX + hatX + faceSideXOffset, hatPy = y + toyBirdY + hatY;
  if (birdOn == 1) {
    frameUp += 1;
    if (spot_hooks().pose_step) spot_hooks().pose_step(*this);
  }
  const eng::SpriteDraw toy{x + toyX, y + toyY, image_xscale, image_yscale, image_angle, image_blend, image_alpha};
  // The order of the calls is the layering: back of the toy, back of the hat, bird, front of the
  // hat, beak, front of the toy. The bird thus sits between the two toy pictures and its head
  // between the two hat pictures.
  if (toyOn == 1) draw_named(c, text_or_empty(toySpriteBack), toySprIndex, toy);
  const eng::SpriteDraw hat{hatPx, hatPy, static_cast<double>(faceSide), 1, hatRot, eng::c_white, image_alpha};
  if (birdOn == 1) draw_named(c, hatSpriteBack, hatFrame, hat);
  if (birdOn == 1 && birdID > 0) {
    const eng::SpriteDraw body{birdX, birdY, static_cast<double>(faceSide), 1, 0, babyColor, image_alpha};
    // The tinted colour layer goes under the body picture and uses the same frame and mirroring,
    // so the two stay in register.
    draw_named(c, babyColorSprite, select_frame, body);
    draw_named(c, bodySprite, select_frame, {birdX, birdY, static_cast<double>(faceSide), 1, 0, image_blend, image_alpha});
  }
  if (birdOn == 1) {
    if (dollHat == 1) {
      // The tint copies the hat's place, scale and turn and changes just the colour, so the
      // coloured layer lies exactly under the hat's front picture.
      eng::SpriteDraw tint = hat;
      tint.blend = dollHatColor;
      draw_named(c, dollHatColorSprite, hatFrame, tint);
    }
    draw_named(c, hatSpriteFront, hatFrame, hat);
  }
  if (birdOn == 1 && birdID > 0 && specialBeakID > 0)
    draw_named(c, beakSpecialSprite, select_frame, {birdX, birdY, static_cast<double>(faceSide), 1, 0, eng::c_white, image_alpha});
  if (toyOn == 1) draw_named(c, text_or_empty(toySpriteFront), toySprIndex, toy);

  const eng::SpriteDraw here{x, y, image_xscale, image_yscale, image_angle, image_blend, image_alpha};
  if ((State == "GiftPlace" || State == "HatPlace") && birdOn == 1) {
    c.sprite("spr_green_arrow", frameInteractSpeed, {x + toyBirdX, y + toyBirdY - 80, 1, 1, 0, eng::c_white, image_alpha});
  } else if (State == "Camera" && birdOn == 1 && cameraReady == 1) {
    c.sprite("spr_photo_shot", frameInteractSpeed, {birdX, birdY, 1, 1, 0, eng::c_white, image_alpha});
  }
  if (showSpotMask == 1) {
    c.sprite("spr_circle_place", 0, here);
    // Shows the same rectangle that hit() tests, built from the same constants.
    c.rect(x - kTapHalfWidth, y - kTapAbove, x + kTapHalfWidth, y + kTapBelow, eng::c_white, 0.2);
  }
}

bool obj_bird_spot::hit(double px, double py) const {
  // The edges themselves do not count. A spot at (500, 700) takes taps with x between 430 and 570
  // and y between 550 and 730.
  return px > x - kTapHalfWidth && px < x + kTapHalfWidth && py > y - kTapAbove && py < y + kTapBelow;
}

void obj_bird_spot::on_global_left_press() {
  pressX = world().input().mouse_x;
  pressY = world().input().mouse_y;
}

void obj_bird_spot::on_left_release() {
  // The end of a drag across the garden is not a tap on the spot under it.
  const double dx = world().input().mouse_x - pressX, dy = world().input().mouse_y - pressY;
  // Squared distances are compared, which saves a square root. A move of (6, 8) gives 100 and
  // still counts as a tap; (8, 8) gives 128 and counts as a drag.
  if (dx * dx + dy * dy > kSpotTapSlop * kSpotTapSlop) return;
  if (spot_hooks().click) spot_hooks().click(*this);
}

void obj_bird_spot::on_user(int n) {
  if (n == kFlyIn && spot_hooks().fly_in) spot_hooks().fly_in(*this);
  if (n == kFlyAway) {
    if (spot_hooks().fly_away) {
      spot_hooks().fly_away(*this);
    } else if (birdOn == 1) {
      // Until the flights exist, a leaving bird simply goes.
      birdID = 0;
    }
  }
  if (n == kWhistle && spot_hooks().whistle) spot_hooks().whistle(*this);
}

void obj_bird_spot::on_key_press(int key) {
  if (key == eng::key_from_name("space")) scp_log("hatID:" + hatID.to_string());
}

// ---- scripts run as a spot ----

void scp_reset_spot_toy(obj_bird_spot& self) {
  // Without a standing toy nothing changes, so the loader may call this for every spot, empty ones
  // included.
  if (self.toyID <= 0 || self.toyOn != 1) return;
  auto& toys = global.itemToys;
  const int t = self.toyID;
  toys.set(t, TOY_IN_USE, 1);
  const eng::Value& stance = toys.get(t, TOY_STANCE);
  // A toy row without a stance text seats its bird in the Normal stance. This has to precede the
  // rest_body call below, which reads the stance.
  self.stance = stance.is_text() ? stance.text() : "Normal";
  self.toySpriteBack = toys.get(t, TOY_SPRITE_BACK);
  self.toySpriteFront = toys.get(t, TOY_SPRITE_FRONT);
  self.toyBirdX = toys.num(t, TOY_BIRD_X);
  self.toyBirdY = toys.num(t, TOY_BIRD_Y);
  self.toyX = toys.num(t, TOY_X);
  self.toyY = toys.num(t, TOY_Y);
  self.toyOn = 1;
  // The rest pose starts on the next frame.
  self.alarm[0] = 1;
  if (self.birdOn == 1) self.bodySprite = rest_body(self);
}

void scp_reset_spot_hat(obj_bird_spot& self, int hat) {
  const auto& hats = global.itemHats;
  // hatID may hold a text at this point, so the whole value is replaced.
  put_number(self.hatID, hat);
  self.hatSpriteFront = text_or_empty(hats.get(hat, HAT_SPRITE_FRONT));
  self.hatSpriteBack = text_or_empty(hats.get(hat, HAT_SPRITE_BACK));
  if (hats.whole(hat, HAT_DOLL) == 1) {
    self.dollHat = 1;
    // A doll hat takes its colour from the tint of the bird named in the hat's row, not from the
    // bird wearing it. For other hats the old colour may stay, since on_draw looks at dollHat
    // first.
    self.dollHatColor = static_cast<eng::Colour>(global.bird.whole(static_cast<int>(hats.whole(hat, HAT_DOLL_BIRD)), BIRD_TINT));
  } else {
    self.dollHat = 0;
  }
}

// The toy should be applied before the bird is seated, because its stance decides the rest picture
// and the facing here. birdID is set first since the sprite names are built from it, and
// talk_start comes last, when the bird is fully in place.
void scp_reset_spot_bird(obj_bird_spot& self, int bird) {
  self.birdID = bird;
  self.toySprIndex = 1;
  scp_fill_bird_sprites(self);
  auto& table = global.bird;
  scp_reset_spot_hat(self, static_cast<int>(table.whole(bird, BIRD_HAT_WORN)));
  self.bodySprite = rest_body(self);
  if (self.stance == "Normal") {
    if (bird != kKeepsFacingBird) {
      const bool right = eng::world().random().range(0, 1) == 1;
      self.faceSide = right ? -1 : 1;
      self.faceSideXOffset = right ? -10 : 0;
    }
  } else {
    // In the other stances the bird faces as drawn, without a shift, so a mirroring left by an
    // earlier bird is undone.
    self.faceSide = 1;
    self.faceSideXOffset = 0;
  }
  self.birdOn = 1;
  // The value is only ever raised: 0 or 1 becomes 2, while 3 stays 3.
  if (table.num(bird, BIRD_MET) < 2) table.set(bird, BIRD_MET, 2);
  table.set(bird, BIRD_IN_GARDEN, 1);
  if (spot_hooks().talk_start) spot_hooks().talk_start(self);
}

// Leaves bodySprite alone, so a caller that changes the bird must also choose a new body picture,
// as scp_reset_spot_bird does.
void scp_fill_bird_sprites(obj_bird_spot& self) {
  const auto& words = bird_pose_words();
  const std::string id = std::to_string(self.birdID);
  const auto& table = global.bird;
  self.babyColor = static_cast<eng::Colour>(table.whole(self.birdID, BIRD_TINT));
  self.specialBeakID = static_cast<int>(table.whole(self.birdID, BIRD_SPECIAL_BEAK));
  const std::string beak = std::to_string(self.specialBeakID);
  for (size_t i = 0; i < words.size(); ++i) {
    self.poseSprites[i] = std::string("spr_bird_") + words[i] + "_" + id;
    // Bird 7 with beak 2 gets "spr_bird_idle_7" and "spr_spbeak_idle_2". Without a special beak a
    // fixed name fills the slot, and on_draw does not show it because specialBeakID is not above
    // 0.
    self.beakSprites[i] = self.specialBeakID > 0 ? std::string("spr_spbeak_") + words[i] + "_" + beak : "spr_spbeak_idle_1";
  }
  self.beakSpecialSprite = self.beakSprites[0];
}

void scp_goodbye_birds(obj_bird_spot& self) {
  // The event comes before the fields are cleared because its handler works on the bird still
  // seated here.
  if (!loading_veil_up()) self.on_user(kFlyAway);
  self.birdOn = 0;
  if (self.birdID > 0) {
    auto& table = global.bird;
    // birdID is the row number, so the table is updated before it becomes 0.
    table.set(self.birdID, BIRD_VISITS, table.num(self.birdID, BIRD_VISITS) + 1);
    table.set(self.birdID, BIRD_IN_GARDEN, 0);
  }
  self.birdID = 0;
  self.toySprIndex = 0;
  if (spot_hooks().remove_talk_bubbles) spot_hooks().remove_talk_bubbles();
}

void scp_random_tweet(obj_bird_spot& self) {
  if (self.birdID == kHonkingBird) scp_snd_wibbet_honk();
}

// ---- the eleven spots and their saved fields ----

std::array<obj_bird_spot*, kSpotCount> garden_spots() {
  std::array<obj_bird_spot*, kSpotCount> out{};
  for (int i = 0; i < kSpotCount; ++i) {
    const uint64_t id = global.spots[i].id;
    // Looking up by id gives null for a spot that is gone, and the cast gives null for an object
    // of another type, so callers must test each entry.
    out[i] = id ? dynamic_cast<obj_bird_spot*>(eng::world().by_id(id)) : nullptr;
  }
  return out;
}

namespace {

// The positions here are the field numbers in spot_field and set_spot_field; a change of order has
// to be made in all three.
const char* const kSpotFields[5] = {"toyID", "toyOn", "birdID", "birdOn", "hatID"};

eng::Value spot_field(const obj_bird_spot& s, int f) {
  switch (f) {
    case 0: return s.toyID;
    case 1: return s.toyOn;
    case 2: return s.birdID;
    case 3: return s.birdOn;
    default: return s.hat();
  }
}

// Stores the number alone. Pictures and stance stay as they were until a reset function runs, as
// reset_spot_toys does for the toys.
void set_spot_field(obj_bird_spot& s, int f, int v) {
  switch (f) {
    case 0: s.toyID = v; break;
    case 1: s.toyOn = v; break;
    case 2: s.birdID = v; break;
    case 3: s.birdOn = v; break;
    default: put_number(s.hatID, v); break;
  }
}

// Runs `f(field index, spot index, key)` over the 55 keys in their fixed
// order: field by field, and within a field right 1 to 5, then left 1 to 6.
template <class F>
void each_spot_key(F&& f) {
  // The names must stand in the order of global.spots, because the callers use s as an index into
  // garden_spots().
  const auto& names = spot_global_names();
  for (int field = 0; field < 5; ++field)
    for (size_t s = 0; s < names.size(); ++s) f(field, s, spot_key(names[s], kSpotFields[field]));
}

}  // namespace

void install_spot_save_hooks() {
  auto& h = spot_save_hooks();
  h.save_objects = [](eng::Map& m) {
    const auto spots = garden_spots();
    // Spots live in the garden room only; a save made without them carries
    // the stored values over, so it cannot empty the garden.
    eng::Map old;
    // The stored file is read at most once, and not at all when every spot exists.
    bool old_read = false;
    each_spot_key([&](int field, size_t s, const std::string& key) {
      if (spots[s]) {
        m.put(key, spot_field(*spots[s], field));
        return;
      }
      if (!old_read) {
        old_read = true;
        // After a failed read the map is emptied, so keys of absent spots are left out of the save
        // rather than filled from a partial result.
        if (eng::read_protected_map("objects.dat", old) != eng::ReadResult::Ok) old.clear();
      }
      if (auto v = old.value(key)) m.put(key, *v);
    });
  };
  h.save_objects_zero = [](eng::Map& m) { each_spot_key([&](int, size_t, const std::string& key) { m.put(key, 0); }); };
  h.load_spot_data = [](eng::Map& m) {
    const auto spots = garden_spots();
    each_spot_key([&](int field, size_t s, const std::string& key) {
      auto v = m.value(key);
      // A missing spot, a missing key or a value that is not a number is skipped, and the field
      // keeps what it had.
      if (spots[s] && v && v->is_real()) set_spot_field(*spots[s], field, static_cast<int>(v->whole()));
    });
  };
  h.reset_spot_toys = [] {
    for (obj_bird_spot* s : garden_spots())
      if (s) scp_reset_spot_toy(*s);
  };
}

}  // namespace game
