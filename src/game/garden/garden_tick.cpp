#include "game/garden/garden_tick.h"

#include <cmath>

#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/alerts.h"
#include "game/garden/food.h"
#include "game/garden/spot.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "engine/registry.h"

namespace game {

namespace {

constexpr int kNoSlot = -4;
constexpr int kSlots = 10;
enum ScheduleRow { kBird = 0, kStart = 1, kEnd = 2, kLetter = 4 };

bool loading_veil_up() { return !eng::world().by_type_name("obj_loading").empty(); }

obj_food* feeder(uint64_t id) { return id ? dynamic_cast<obj_food*>(eng::world().by_id(id)) : nullptr; }

void destroy_named(const char* type) {
  for (eng::Instance* i : eng::world().by_type_name(type)) i->destroy();
}

// Empties one side: no seed, an empty feeder. The grids and seeding minutes stay.
void empty_side(int& level, uint64_t food) {
  level = 0;
  if (obj_food* f = feeder(food)) f->foodFull = 0;
}

double minutes_per_level(int kind) {
  const auto& g = global;
  switch (kind) {
    case 1: return g.seedTiming1;
    case 2: return g.seedTiming2;
    case 3: return g.seedTiming3;
    case 4: return g.seedTiming4;
    default: return 0;
  }
}

// Decays one side seeded at minute `seeded` with a seed of `kind`.
void decay(int kind, int& level, double seeded, double& seedEnd, uint64_t food) {
  const double t = minutes_per_level(kind);
  const double now = global.currentTime;
  if (now > seeded + t) level = 4;
  if (now > seeded + 2 * t) level = 3;
  if (now > seeded + 3 * t) level = 2;
  if (now > seeded + 4 * t) level = 1;
  if (now > seeded + 5 * t) {
    level = 0;
    if (obj_food* f = feeder(food)) f->foodFull = 0;
  }
  seedEnd = seeded + 5 * t;
}

}  // namespace

GardenTickHooks& garden_tick_hooks() { return eng::reset_value<GardenTickHooks>(); }

void scp_mailbox_exist() {
  if (garden_tick_hooks().mailbox_exist) garden_tick_hooks().mailbox_exist();
}

void scp_load_bird_spots() {
  global.currentMinute = eng::world().clock().minute_of_year();
  global.currentTime = static_cast<double>(eng::world().clock().epoch_minute());
  scp_load_schedule();
  if (loading_veil_up()) {
    if (spot_hooks().remove_talk_bubbles) spot_hooks().remove_talk_bubbles();
    destroy_named("obj_btn_profiles");
    destroy_named("obj_btn_give_treat");
    destroy_named("obj_btn_give_hat");
  }
}

void scp_load_schedule() {
  auto& g = global;
  // The tick's letters, its schedule and the bird table are each saved once,
  // at the end: the letters first, then the flags that mark them written, so
  // a stop between the two can repeat a letter but never lose one.
  DeferredSaves once({"Mail", "schedule", "birdData"});
  for (SpotSlot& spot : g.spots) spot.scheduleNo = 0;
  scp_schedule_timer_check();
  const auto spots = garden_spots();
  for (int i = 0; i < kSpotCount; ++i) {
    if (!spots[i]) continue;
    const bool right = spot_is_right(i);
    scp_load_schedule_action(g.spots[i].schedule, *spots[i], feeder(right ? g.foodRight : g.foodLeft),
                             right ? g.seedLevelRight : g.seedLevelLeft,
                             right ? g.rightScheduleTime_END : g.leftScheduleTime_END, g.spots[i].scheduleNo);
  }
  scp_data_save("schedule");
  scp_data_save("birdData");
  scp_mailbox_exist();
}

void scp_schedule_timer_check() {
  auto& g = global;
  eng::World& w = eng::world();
  g.currentMinute = w.clock().minute_of_year();
  g.currentYear = w.clock().year();
  g.currentTime = static_cast<double>(w.clock().epoch_minute());
  // The seed runs on absolute time, so a New Year is no reason to empty a
  // feeder; a clock that stands before a seeding (set back) still is.
  if (g.currentTime < g.rightScheduleTime || g.currentTime < g.leftScheduleTime) {
    empty_side(g.seedLevelRight, g.foodRight);
    empty_side(g.seedLevelLeft, g.foodLeft);
  }
  if (g.seedLevelRight < 1)
    if (obj_food* f = feeder(g.foodRight)) f->foodFull = 0;
  if (g.seedLevelLeft < 1)
    if (obj_food* f = feeder(g.foodLeft)) f->foodFull = 0;
  for (int kind = 1; kind <= 4; ++kind) {
    if (g.seedFilledRight == kind) decay(kind, g.seedLevelRight, g.rightScheduleTime, g.rightScheduleTime_END, g.foodRight);
    if (g.seedFilledLeft == kind) decay(kind, g.seedLevelLeft, g.leftScheduleTime, g.leftScheduleTime_END, g.foodLeft);
  }
  scp_data_save("schedule");
}

void scp_load_schedule_action(eng::Grid& grid, obj_bird_spot& spot, obj_food* food, int level, double seedEnd,
                              int& current) {
  const double now = global.currentTime;
  // Letters for the visits that have ended.
  for (int s = 0; s < kSlots; ++s) {
    const double start = grid.num(s, kStart), end = grid.num(s, kEnd);
    if (!(end < now) || grid.num(s, kLetter) != 0 || spot.toyOn != 1) continue;
    if (end < seedEnd || (end > seedEnd && start < seedEnd)) {
      const int bird = static_cast<int>(grid.get(s, kBird).whole());
      if (garden_tick_hooks().birds_add_mail) garden_tick_hooks().birds_add_mail(spot, bird);
      grid.set(s, kLetter, 1);
    }
  }
  int slot = kNoSlot;
  for (int s = 0; s < kSlots; ++s) {
    if (grid.num(s, kEnd) >= now) {
      slot = s;
      break;
    }
  }
  current = slot;
  if (spot.toyOn != 1) return;
  if (slot == kNoSlot || !food || food->foodFull == 0) {
    scp_goodbye_birds(spot);
    return;
  }
  const double start = grid.num(slot, kStart), end = grid.num(slot, kEnd);
  if (now >= end) {
    scp_goodbye_birds(spot);
    return;
  }
  const int bird = static_cast<int>(grid.get(slot, kBird).whole());
  // A bird still shown from an earlier visit, whose end minute no tick saw (the
  // clock stepped, or the game was paused over it), leaves now instead of
  // sitting through the next visit while that visit's letter is written. The
  // current slot's own bird (also a whistled one) stays. Under the loading veil
  // the slot's bird then takes the seat at once.
  if (spot.birdOn == 1 && spot.birdID != bird) {
    scp_goodbye_birds(spot);
    if (!loading_veil_up()) return;
  }
  if (!(start <= now && now <= end && level > 0)) return;
  for (obj_bird_spot* other : garden_spots())
    if (other && other->birdID == bird) return;
  if (loading_veil_up()) {
    scp_reset_spot_bird(spot, bird);
  } else if (bird > 0 && bird != spot.birdID && spot.birdOn == 0) {
    if (static_cast<int>(std::floor(eng::world().random().real(0, 5))) == 1) {
      spot.tempBirdID = bird;
      spot.on_user(kFlyIn);
    }
  }
}

void scp_check_for_favorites() {
  auto& table = global.bird;
  const int favourites[3][2] = {{BIRD_FAV_TOY_1, BIRD_FAV_TOY_1_FOUND},
                                {BIRD_FAV_TOY_2, BIRD_FAV_TOY_2_FOUND},
                                {BIRD_FAV_TOY_3, BIRD_FAV_TOY_3_FOUND}};
  bool found = false;
  for (obj_bird_spot* s : garden_spots()) {
    if (!s || s->birdOn != 1 || s->birdID <= 0 || s->toyOn != 1 || s->toyID <= 0) continue;
    for (const auto& f : favourites) {
      if (table.whole(s->birdID, f[0]) == s->toyID && table.whole(s->birdID, f[1]) != 1) {
        table.set(s->birdID, f[1], 1);
        found = true;
      }
    }
  }
  if (found) scp_data_save("birdData");
}

void scp_check_if_garden_empty() {
  const auto& g = global;
  if (g.tutorialOn != 0 || g.menuArea != "None") return;
  for (obj_bird_spot* s : garden_spots())
    if (s && s->toyOn == 1) return;
  scp_display_message("Please note that no birds will visit if there aren't any toys in the garden.");
}

}  // namespace game
