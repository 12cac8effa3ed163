/*
 * Applies a treat or hat gift to the bird seated on a spot, and draws the hearts that rise over
 * it. Both taps take the chosen item from a global, check bird and item before changing anything,
 * then update stock, bird record, animation and friendship. Only after those writes are the table
 * sections saved, the menu state cleared and the badges checked. The tutorial moves on from inside
 * the same taps, at one fixed stage each.
 */
#include "game/garden/giving.h"

#include <string>

#include "engine/registry.h"
#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/catalogue/hearts.h"
#include "game/frame/ads.h"
#include "game/frame/alerts.h"
#include "game/frame/log.h"
#include "game/garden/badge_check.h"
#include "game/globals.h"
#include "game/item_columns.h"
#include "game/saves/sections.h"
#include "game/shop/inventory.h"

namespace game {

namespace {

constexpr double kFavouritePoints = 50, kTreatPoints = 25, kDislikedPoints = -25, kBestFriendPoints = 2000;
constexpr double kHatPoints = 10;

void all_spots_none() {
  eng::world().for_each<obj_bird_spot>([](obj_bird_spot& s) { s.State = "None"; });
}

// The hat point adds the seat's offset on the toy and the hat's own offset to the spot's position;
// hearts and star bursts both start there.
double hat_point_x(const obj_bird_spot& s) { return s.x + s.toyBirdX + s.hatX; }
double hat_point_y(const obj_bird_spot& s) { return s.y + s.toyBirdY + s.hatY; }

void hearts_over(const obj_bird_spot& s) {
  eng::world().create<obj_heart_rise>(hat_point_x(s), hat_point_y(s), s.depth() - 10);
}

// Acts only when the tutorial stands exactly at the given stage, so a later gift neither moves it
// nor repeats the popup.
void tutorial_step(int from, const char* popup) {
  if (global.tutorialStage != from) return;
  global.tutorialStage = from + 1;
  giving_hooks().npc_popup(popup);
}

}  // namespace

GivingHooks& giving_hooks() { return eng::reset_value<GivingHooks>(); }

// ---- the hearts ----

void obj_heart_rise::on_create() {
  image_alpha = 1;
  sprite_index = "spr_birds_profile_heart";
}

void obj_heart_rise::on_step() {
  image_alpha -= 0.04;
  spread += 0.2;
  leftTurn += 1;
  rightTurn -= 1;
  y -= 3;
  // Gone once faded out, on the 25th step (a tolerance for the sum of 0.04s).
  if (image_alpha < 1e-9) destroy();
}

void obj_heart_rise::on_draw(eng::Canvas& c) {
  // The last step can leave alpha a hair below zero, so it is clamped before drawing.
  const double a = image_alpha < 0 ? 0 : image_alpha;
  c.sprite(sprite_index, 0, {x, y, 1, 1, 0, eng::c_white, a});
  // The side hearts mirror each other: after 10 steps they stand 32 pixels out, turned to 20 and
  // 340 degrees.
  c.sprite(sprite_index, 0, {x - 30 - spread, y + 10, 0.8, 0.8, 10 + leftTurn, eng::c_white, a});
  c.sprite(sprite_index, 0, {x + 30 + spread, y + 10, 0.8, 0.8, 350 + rightTurn, eng::c_white, a});
}

// ---- rules ----

double treat_friendship(int treat, bool favourite) {
  // A favourite outranks the disliked case. The best friend bonus comes on top of the base, so
  // that treat gives 25 + 2000 = 2025, or 2050 as a favourite.
  double amount = favourite ? kFavouritePoints : treat == TREAT_DISLIKED ? kDislikedPoints : kTreatPoints;
  if (treat == TREAT_BEST_FRIEND) amount += kBestFriendPoints;
  return amount;
}

// Returns the index of the first matching column, not the column itself, or -1. Callers add 1 to
// the matched column to reach its found flag, so each flag must directly follow its favourite in
// the table.
int favourite_match(int bird, const int (&cols)[3], int item) {
  for (int k = 0; k < 3; ++k)
    if (global.bird.get(bird, cols[k]).is_real() && global.bird.whole(bird, cols[k]) == item) return k;
  return -1;
}

// Restarts the frame counters, then picks the animation by stance. The special stances have no
// super variant: "super" in Special2 gives S2Happy. A kind that is neither "sad" nor "super"
// counts as happy.
void scp_spot_react(obj_bird_spot& self, const char* kind) {
  self.frameUp = 0;
  self.select_frame = 0;
  self.hatFrame = 0;
  const std::string k = kind;
  const std::string& st = self.stance;
  if (st == "Special1") {
    self.animateState = k == "sad" ? "S1Sad" : "S1Happy";
  } else if (st == "Special2") {
    self.animateState = k == "sad" ? "S2Sad" : "S2Happy";
  } else {
    self.animateState = k == "sad" ? "ActSad" : k == "super" ? "ActSuperHappy" : "ActHappy";
  }
}

// ---- the taps ----

void scp_give_treat(obj_bird_spot& self) {
  if (self.birdOn != 1 || self.birdID <= 0) return;
  const int treat = global.tempGiftID;
  // Row 0 is not a giftable item, and an id at or past the table height would index outside it.
  if (treat <= 0 || treat >= global.itemGifts.height()) return;
  const int b = self.birdID;
  self.giftID = treat;
  auto& gifts = global.itemGifts;
  gifts.set(treat, TREAT_QUANTITY, std::max(0.0, gifts.num(treat, TREAT_QUANTITY) - 1));
  // This cell is a flag while the bird's treat total is a count: the same treat given twice leaves
  // 1 here and adds 2 there.
  global.birdGiftsInv.set(b, treat, 1);
  auto& birds = global.bird;
  birds.set(b, BIRD_TREATS_GIVEN, birds.num(b, BIRD_TREATS_GIVEN) + 1);
  scp_log("Gifts Received: " + std::to_string(birds.whole(b, BIRD_TREATS_GIVEN)));
  scp_reset_inv_gifts();
  all_spots_none();

  const int fav = favourite_match(b, BIRD_FAV_TREATS, treat);
  if (fav >= 0) birds.set(b, BIRD_FAV_TREATS[fav] + 1, 1);
  if (fav >= 0) {
    scp_spot_react(self, "super");
    giving_hooks().star_burst(hat_point_x(self), hat_point_y(self));
    scp_random_tweet(self);
  } else if (treat == TREAT_DISLIKED) {
    scp_spot_react(self, "sad");
  } else {
    scp_spot_react(self, "happy");
    hearts_over(self);
    scp_random_tweet(self);
  }
  scp_bird_friend_level(b, "Add", treat_friendship(treat, fav >= 0));

  for (const char* s : {"birdData", "giftsData", "birdGiftsInvData", "objectSpots"}) scp_data_save(s);
  scp_ads_banner_remove();
  global.menuArea = "None";
  global.menuTier = 0;
  tutorial_step(27, "Tutorial Pop 28");
  scp_check_for_badges();
}

void scp_give_hat(obj_bird_spot& self) {
  if (self.birdOn != 1 || self.birdID <= 0) return;
  const int hat = global.tempHatID;
  if (hat <= 0 || hat >= global.itemHats.height()) return;
  const int b = self.birdID;
  auto& birds = global.bird;
  birds.set(b, BIRD_HAT_WORN, hat);
  // Stock and the hats-given count change only on the first gift of this hat to this bird. A hat
  // it already owns is still put on and still earns the reaction and friendship points below.
  if (global.birdHatInv.num(b, hat) == 0) {
    auto& hats = global.itemHats;
    hats.set(hat, HAT_QUANTITY, std::max(0.0, hats.num(hat, HAT_QUANTITY) - 1));
    birds.set(b, BIRD_HATS_GIVEN, birds.num(b, BIRD_HATS_GIVEN) + 1);
    global.birdHatInv.set(b, hat, 1);
    hearts_over(self);
  } else {
    scp_display_message("This pimby bird already owns this hat, so you can keep it!");
  }
  scp_reset_spot_hat(self, hat);
  all_spots_none();

  const int fav = favourite_match(b, BIRD_FAV_HATS, hat);
  if (fav >= 0) {
    birds.set(b, BIRD_FAV_HATS[fav] + 1, 1);
    scp_spot_react(self, "super");
    giving_hooks().star_burst(hat_point_x(self), hat_point_y(self));
  } else {
    scp_spot_react(self, "happy");
  }
  scp_random_tweet(self);
  scp_bird_friend_level(b, "Add", kHatPoints);

  scp_ads_banner_remove();
  global.menuArea = "None";
  global.menuTier = 0;
  for (const char* s : {"birdData", "hatsData", "birdHatsInvData", "objectSpots"}) scp_data_save(s);
  scp_reset_inv_hats();
  if (global.tutorialStage == 32) {
    tutorial_step(32, "Tutorial Pop 33");
    // Clearing the flag before the save matters: the garden start wipes the saves of a player
    // whose loaded flag is still 1.
    global.tutorialOn = 0;
    scp_data_save("tutorial");
  }
  scp_check_for_badges();
}

}  // namespace game
