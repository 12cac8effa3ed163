#include "game/frame/button_start.h"
#include "game/garden/seed_menu.h"

#include "game/frame/fit.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/registry.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/ads.h"
#include "game/frame/alerts.h"
#include "game/frame/back.h"
#include "game/frame/feather_counter.h"
#include "game/frame/fit.h"
#include "game/frame/log.h"
#include "game/frame/main_menu.h"
#include "game/frame/menu_button.h"
#include "game/frame/navigation.h"
#include "game/frame/opening_pictures.h"
#include "game/frame/prompt.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/garden/food.h"
#include "game/garden/schedule.h"
#include "game/globals.h"
#include "game/item_columns.h"
#include "game/saves/sections.h"
#include "game/shop/item_catalogue.h"

namespace game {

namespace {

constexpr int kTutorialFeederTap = 18;
constexpr int kTutorialPlaceSeed = 19;

// Where the menu's parts stand, from its centre.
constexpr double kPictureDy = -80;
constexpr double kButtonDy = 280;
constexpr double kMeterLength = 236;  // the upright meter's height: five pieces and its rim
constexpr double kPanelHeight = 740;
constexpr double kBoxArtWidth = 900;  // the picture box's art, scaled to the box

// The panel is 1000 wide, narrower on a phone so it stays on the screen; the
// arrows and the seed meter stand inside it.
double panel_width(bool desktop) { return desktop ? 1000 : std::min(1000.0, global.ww - 20); }
double panel_width() { return panel_width(global.desktopMode == 1); }
std::string panel_sprite(bool desktop) {
  return "spr_panel_" + std::to_string(static_cast<int>(panel_width(desktop))) + "x" +
         std::to_string(static_cast<int>(kPanelHeight));
}
// Half the width of the picture's box. On a phone the box is narrower, so the
// meter, the left arrow and the box stand side by side, each whole, between
// the panel's left border and the centre.
double box_half() { return global.desktopMode == 1 ? 144 : 108; }
double arrow_dx() { return global.desktopMode == 1 ? 250 : box_half() + 60; }
double meter_dx() { return -(panel_width() / 2 - (global.desktopMode == 1 ? 110 : 46)); }

obj_fill_food* open_menu() { return eng::world().find<obj_fill_food>(); }

obj_food* feeder_of(const std::string& side) {
  const uint64_t id = side == "Right" ? global.foodRight : side == "Left" ? global.foodLeft : 0;
  return id ? dynamic_cast<obj_food*>(eng::world().by_id(id)) : nullptr;
}

void npc_popup(const std::string& key) {
  if (navigation_hooks().npc_popup) navigation_hooks().npc_popup(key);
}

bool overlaps_talk_bubble(const eng::Instance& self) {
  double l, t, r, b;
  if (!self.bbox(l, t, r, b)) return false;
  for (eng::Instance* bubble : eng::world().by_type_name("obj_egg_talk")) {
    double l2, t2, r2, b2;
    if (bubble->bbox(l2, t2, r2, b2) && l < r2 && l2 < r && t < b2 && t2 < b) return true;
  }
  return false;
}

// The menu's page was changed by an arrow: load it and hand it to the place-seed button.
void show_page(obj_fill_food& menu, int p) {
  menu.load_page(p);
  eng::world().for_each<obj_btn_fill_food>([&](obj_btn_fill_food& b) { b.page = menu.page; });
}

bool arrow_may_act() { return global.gameIsPaused == 0 && global.tutorialOn == 0; }

void save_seed_and_visits() {
  scp_data_save("seedLevels");
  scp_data_save("schedule");
  scp_update_feather_display("Snap");
}

std::vector<SeedReminder>& pending() {
  static std::vector<SeedReminder> list;
  static const bool reset = eng::add_registry_reset([] { list.clear(); });
  (void)reset;
  return list;
}

double seed_lifetime(int kind) {
  const auto& g = global;
  switch (kind) {
    case 1: return 5 * g.seedTiming1;
    case 2: return 5 * g.seedTiming2;
    case 3: return 5 * g.seedTiming3;
    case 4: return 5 * g.seedTiming4;
    default: return 0;
  }
}

}  // namespace

void scp_reset_seeds() {
  auto& g = global;
  eng::Table list;
  list.resize(1, MISC_COLUMNS);
  list.set(0, MISC_NAME, "None");
  for (int r = 1; r < g.itemMisc.height(); ++r) {
    if (g.itemMisc.str(r, MISC_TYPE) != "Seed") continue;
    const int row = list.height();
    for (int c = 0; c < MISC_COLUMNS; ++c) list.set(row, c, g.itemMisc.get(r, c));
  }
  g.invSeeds = std::move(list);
  g.invSeedsHeight = g.invSeeds.height();
  eng::log_line("Seed list: " + std::to_string(g.invSeedsHeight - 1) + " kinds");
}

void scp_food_tap(obj_food& feeder) {
  auto& g = global;
  if (g.menuArea != "None" || overlaps_talk_bubble(feeder)) return;
  if (g.tutorialOn != 0 && g.tutorialStage != kTutorialFeederTap) return;
  // The tutorial's tap ignores the pause, but not Josie's pages: a click
  // turning them over the feeder is not the tap the stage waits for.
  if (g.tutorialOn != 0 && instance_exists("obj_npc_popup_control")) return;
  scp_snd_btn_click();
  if (g.tutorialOn != 0) g.tutorialStage = kTutorialPlaceSeed;
  g.menuArea = "Main Seed Menu";
  scp_reset_seeds();
  eng::World& w = eng::world();
  // A tier-1 screen, at the main menu's depth.
  obj_fill_food& menu = w.create<obj_fill_food>(g.midPosX, g.midPosY, kMainMenuDepth);
  g.menuTier = 1;
  menu.foodSide = feeder.foodSide;
  menu.load_page(feeder.foodSide == "Left" ? g.seedFilledLeft : g.seedFilledRight);
  if (g.invSeedsHeight > 2) {
    w.create<obj_fill_food_btn_larrow>(menu.x - arrow_dx(), menu.y + kPictureDy, menu.depth() - 1);
    w.create<obj_fill_food_btn_rarrow>(menu.x + arrow_dx(), menu.y + kPictureDy, menu.depth() - 1);
  }
  w.create<obj_btn_fill_food>(menu.x, menu.y + kButtonDy, menu.depth() - 1);
}

// ---- the menu ----

int obj_fill_food::kinds() const { return std::max(0, global.invSeedsHeight - 1); }

void obj_fill_food::load_page(int p) {
  // A kind missing from the list (a damaged save) opens the first page.
  if (p < 1 || p > kinds()) p = 1;
  page = p;
  const eng::Table& seeds = global.invSeeds;
  seedName = seeds.get(p, MISC_NAME).text();
  seedSprite = seeds.get(p, MISC_SPRITE).text();
  seedQuantity = static_cast<int>(seeds.whole(p, MISC_QUANTITY));
  seedID = static_cast<int>(seeds.whole(p, MISC_ID));
  seedDescription = scp_misc_desc_get(p);
}

void obj_fill_food::on_create() {
  sprite_index = panel_sprite(global.desktopMode == 1);
  image_speed = 0;
  // On a phone the panel's corner is right under the menu button, which shows
  // its close look while the panel is open and does the same: one X is enough.
  if (global.desktopMode == 1) eng::world().create<obj_btn_close>(x + panel_width() / 2 - 30, y - 340, depth() - 1);
}

void obj_fill_food::on_draw(eng::Canvas& c) {
  const auto& g = global;
  scp_draw_fadebg(c);
  c.sprite(sprite_index, 0, {x, y});
  const double py = y + kPictureDy;
  c.sprite("spr_fill_bg", 0, {x, py, box_half() * 2 / kBoxArtWidth, 0.45});
  if (!seedSprite.empty()) c.sprite(seedSprite, 0, {x, py, 1.5, 1.5});
  c.sprite("spr_fill_title", 0, {x, y - 270});
  c.set_font("fnt_button");
  c.set_colour(eng::c_white);
  scp_draw_text_fit(c, {x, y - 272, 250, 50}, seedName, false);
  if (page > 1) {
    const double qx = x + box_half() - 34;
    c.sprite("spr_inv_quantity_bg", 0, {qx, py - 100});
    c.set_font("fnt_small");
    c.set_colour(eng::make_colour(64, 26, 0));
    c.text(qx, py - 100, std::to_string(seedQuantity));
  }
  // The description under the picture, inside the panel and above the page label.
  c.set_font("fnt_text");
  c.set_colour(eng::make_colour(64, 26, 0));
  scp_draw_text_fit(c, {x, y + 128, std::min(800.0, panel_width() - 80), 96}, seedDescription);
  if (kinds() >= 2) {
    c.set_font("fnt_main");
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    scp_draw_text_fit(c, {x, y + 200, 200, 36}, std::to_string(page) + " / " + std::to_string(kinds()), false);
  }
  const bool left = foodSide == "Left";
  if (page == (left ? g.seedFilledLeft : g.seedFilledRight))
    scp_seed_draw_bar(*this, c, left ? g.seedLevelLeft : g.seedLevelRight);
  c.sprite("spr_fill_banner", 0, {x, y - 370});
}

void obj_fill_food::on_left_release() {
  const auto& g = global;
  if (g.buttonsPause != 0 || g.gameIsPaused != 0 || g.tutorialOn != 0) return;
  // A tap on one of the menu's buttons is theirs, not the panel's.
  const double mx = eng::world().input().mouse_x, my = eng::world().input().mouse_y;
  for (const char* part : {"obj_fill_food_btn_larrow", "obj_fill_food_btn_rarrow", "obj_btn_fill_food", "obj_btn_close"})
    for (eng::Instance* i : eng::world().by_type_name(part))
      if (i->hit(mx, my)) return;
  scp_display_message(seedDescription, this);
}

void obj_fill_food::on_destroy() {
  for (const char* part :
       {"obj_fill_food_btn_larrow", "obj_fill_food_btn_rarrow", "obj_btn_fill_food", "obj_btn_close", "obj_btn_seed_vorav"})
    destroy_named(part);
  global.menuArea = "None";
  scp_delay_bgscroll();
}

namespace {

double meter_thickness() {
  const eng::SpriteInfo* info = eng::sprites().info("spr_fill_seed_meter");
  return info ? info->height : 60;
}

}  // namespace

SeedMeterBox scp_seed_meter_box(const obj_fill_food& menu) {
  const double mx = menu.x + meter_dx(), my = menu.y + kPictureDy, t = meter_thickness();
  return {mx - t / 2, my - kMeterLength / 2, mx + t / 2, my + kMeterLength / 2};
}

void scp_seed_draw_bar(const obj_fill_food& menu, eng::Canvas& c, int level) {
  level = std::clamp(level, 0, 5);
  const double mx = menu.x + meter_dx(), my = menu.y + kPictureDy;
  // The meter stands upright: its picture is drawn turned a quarter and scaled to the five pieces.
  double length = 420;
  if (const eng::SpriteInfo* info = eng::sprites().info("spr_fill_seed_meter")) length = info->width;
  const double thickness = meter_thickness();
  const double scale = kMeterLength / length, half = kMeterLength / 2;
  c.rect(mx - thickness / 2 + 6, my - half + 6, mx + thickness / 2 - 6, my + half - 6, eng::make_colour(255, 255, 255), 1);
  // The meter's picture is solid, so the pieces go over it.
  c.sprite("spr_fill_seed_meter", 0, {mx, my, scale, 1, 90});
  const double bottom = my + half - 14;
  for (int i = 0; i < level; ++i) c.sprite("spr_seed_bar_piece", 0, {mx - 12, bottom - 40 - 38 * i});
  c.sprite("spr_fill_active_icon", 0, {menu.x + box_half() - 9, my - 120});
}

// ---- page arrows ----

void obj_fill_food_btn_larrow::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_fill_food_arrow";
  image_xscale = -1;
}

void obj_fill_food_btn_larrow::on_left_release() {
  obj_fill_food* menu = open_menu();
  if (!menu || !arrow_may_act()) return;
  scp_snd_btn_click();
  show_page(*menu, menu->page <= 1 ? menu->kinds() : menu->page - 1);
}

void obj_fill_food_btn_rarrow::on_create() { start_button(*this, "spr_fill_food_arrow"); }

void obj_fill_food_btn_rarrow::on_left_release() {
  obj_fill_food* menu = open_menu();
  if (!menu || !arrow_may_act()) return;
  scp_snd_btn_click();
  show_page(*menu, menu->page >= menu->kinds() ? 1 : menu->page + 1);
}

// ---- the place-seed button ----

void obj_btn_fill_food::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_btn_Place_Seed";
  if (obj_fill_food* menu = open_menu()) page = menu->page;
  alarm[0] = 3;
}

void obj_btn_fill_food::on_alarm(int n) {
  if (n != 0) return;
  if (obj_fill_food* menu = open_menu()) foodSide = menu->foodSide;
}

void obj_btn_fill_food::on_left_release() {
  auto& g = global;
  if (g.buttonsPause != 0 || g.gameIsPaused != 0) return;
  obj_fill_food* menu = open_menu();
  if (!menu) return;
  foodSide = menu->foodSide;
  if (g.tutorialOn != 0) {
    if (g.tutorialStage != kTutorialPlaceSeed) return;
    // The tutorial fills the right feeder, whichever was tapped.
    scp_set_seed("Right");
    save_seed_and_visits();
    g.tutorialStage = 20;
    npc_popup("Tutorial Pop 20");
    return;
  }
  scp_snd_btn_click();
  if (g.itemMisc.num(menu->seedID, MISC_QUANTITY) <= 0) {
    npc_popup("No Seed");
    return;
  }
  obj_food* feeder = feeder_of(foodSide);
  if (feeder && feeder->foodFull == 1) {
    destroy_named("obj_fill_food_btn_larrow");
    destroy_named("obj_fill_food_btn_rarrow");
    scp_basic_prompt("Refill Seeds");
  } else {
    scp_set_seed(foodSide);
  }
  save_seed_and_visits();
}

void scp_set_seed(const std::string& side) {
  auto& g = global;
  obj_fill_food* menu = open_menu();
  const bool right = side == "Right";
  if (!menu || (!right && side != "Left")) return;
  const int kind = menu->page, seed = menu->seedID;
  scp_set_schedule(side);
  if (obj_food* feeder = feeder_of(side)) feeder->foodFull = 1;
  (right ? g.seedLevelRight : g.seedLevelLeft) = 5;
  (right ? g.seedFilledRight : g.seedFilledLeft) = kind;
  if (seed > 1) g.itemMisc.set(seed, MISC_QUANTITY, std::max(0.0, g.itemMisc.num(seed, MISC_QUANTITY) - 1));
  scp_destroy_t1Menus();
  g.menuTier = 0;
  if (right) scp_notif_seed(g.seedFilledRight);
  scp_data_save("miscData");
}

// ---- seed reminders ----

std::vector<SeedReminder> seed_reminders(int kind, const eng::DateTime& now) {
  static const struct {
    double offset;
    const char* title;
    const char* text;
  } kReminders[] = {
      {5, "Your Garden is Out of Seed!", "It\u2019s time to put out more seed for the Pimby Birds!"},
      {1440, "Hello, Friend!", "Let\u2019s put some seed out, so Pimby Birds visit again!"},
      {4320, "Your Feeder Is Empty!", "Remember to fill up your feeders so that Pimby Birds will visit."},
      {10080, "Hello from the Pimby Birds!!", "We miss you! Ready to end the silent tweetment?"},
      {20160, "Hey! Pimby Birds!",
       "Your garden is exactly how you left it! Why don\u2019t you stop in and say hello sometime?"},
      {40320, "It\u2019s Been a While!", "Have you visited your garden recently? Why not pop in and say hello?"},
      {80460, "Your Pimby Bird Friends Miss You!", "All it takes is a little seed and your garden will be good as new!"},
      {120960, "Pimby Birds Are Thinking About You!",
       "It\u2019s been a while! Your Pimby Bird friends would love to reconnect with you."},
  };
  const double life = seed_lifetime(kind);
  std::vector<SeedReminder> out;
  for (const auto& r : kReminders) out.push_back({now.add_minutes(life + r.offset), r.title, r.text});
  return out;
}

void scp_notif_seed(int kind) {
  if (global.PushNotifSeed != 1) return;
  pending() = seed_reminders(kind, eng::world().clock().now());
}

const std::vector<SeedReminder>& pending_seed_reminders() { return pending(); }

std::vector<std::string> seed_menu_pictures(bool desktop) {
  std::vector<std::string> v = {panel_sprite(desktop), "spr_fill_bg"};
  // The bags of the kinds in the two feeders, which the menu opens on.
  for (int p : {global.seedFilledRight, global.seedFilledLeft}) {
    if (p < 1 || p >= global.invSeedsHeight) p = 1;
    if (p >= global.invSeedsHeight) continue;
    const std::string bag = global.invSeeds.get(p, MISC_SPRITE).text();
    if (!bag.empty() && std::find(v.begin(), v.end(), bag) == v.end()) v.push_back(bag);
  }
  for (const char* n : {"spr_fill_title", "spr_fill_seed_meter", "spr_fill_active_icon", "spr_fill_banner",
                        "spr_fill_food_arrow", "spr_btn_Place_Seed"})
    v.push_back(n);
  return v;
}

void install_seed_menu() {
  // Offered whenever the garden stands with its feeders (a tap opens the menu at once).
  scp_register_opening_pictures("obj_fill_food", seed_menu_pictures);
  ScreenRegistration r;
  r.type = "obj_fill_food";
  r.tier = 1;
  r.area = "Main Seed Menu";
  r.back = [] {
    destroy_named("obj_fill_food");
    scp_ads_banner_remove();
    global.menuArea = "None";
    global.menuTier = 0;
  };
  scp_register(std::move(r));
  food_tap_hook() = [](obj_food& feeder) { scp_food_tap(feeder); };
  scp_prompt_register_answer("Refill Seeds", [](obj_basic_prompt_yes&) {
    if (obj_fill_food* menu = open_menu()) {
      const std::string side = menu->foodSide;
      eng::log_line("Refill seeds: " + side);
      scp_set_seed(side);
    }
  });
}

}  // namespace game
