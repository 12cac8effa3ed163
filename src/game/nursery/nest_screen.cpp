// The nest screen, its controller, the egg and food choices and the farewell.
#include "game/nursery/nest_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/close_place.h"
#include "game/frame/ads.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/cursor.h"
#include "game/frame/fade.h"
#include "game/frame/log.h"
#include "game/frame/main_menu.h"
#include "game/frame/navigation.h"
#include "game/frame/prompt.h"
#include "game/frame/screen.h"
#include "game/frame/screen_entry.h"
#include "game/frame/sound.h"
#include "game/frame/title.h"
#include "game/frame/util.h"
#include "game/garden/garden_controller.h"
#include "game/globals.h"
#include "game/nest/baby_care.h"
#include "game/saves/sections.h"

namespace game {

namespace {

// Runs the nest from the fade that opens it to the baby's farewell. The screen creates a
// controller, which loads the last visit, ages the baby by the time gone by and sets out either
// the baby with its buttons or the egg choice. Care and food change the shared baby table and are
// saved through the controller, whose step starts the farewell once the level points are full.
// Named fades, registered at the end, then rebuild the controller or the whole screen.
// `global.menuArea` decides which layer takes clicks, so each panel claims it when created and
// hands it back when destroyed.
constexpr const char* kPetPointer = "spr_cursor_pet";
constexpr const char* kWashPointer = "spr_cursor_wash";

bool desktop() { return global.desktopMode == 1; }

// The nest takes input only while it is the open screen and nothing modal stands over it.
bool nest_free() {
  // The area test already shuts out the egg and food panels, which set areas of their own. The
  // farewell runs with the area at "Nest", so it has to be asked for separately.
  return global.gameIsPaused == 0 && global.buttonsPause == 0 && global.menuArea == "Nest" &&
         !scp_modal_dialog_present() && !eng::world().exists<obj_baby_leave>() &&
         !eng::world().exists<obj_fade_transition>();
}

obj_cursor* cursor() { return eng::world().find<obj_cursor>(); }

// Without a cursor this is empty and matches neither tool, so the callers need no check of their
// own.
std::string pointer() {
  obj_cursor* c = cursor();
  return c ? c->sprite_index : "";
}

void set_pointer(const std::string& sprite) {
  if (obj_cursor* c = cursor()) {
    // The animation is stopped at image 0 because the controller's step picks the petting hand's
    // image itself.
    c->sprite_index = sprite;
    c->image_index = 0;
    c->image_speed = 0;
  }
}

obj_nest_control* controller() { return eng::world().find<obj_nest_control>(); }

// Places item k of n in rows of `cols`, `gx` by `gy` apart, the grid centred on (cx, cy).
template <class Item>
Item& place_in_grid(const eng::Instance& panel, int k, int n, int cols, double gx, double gy, double cx, double cy) {
  // Rounded up so that a part-filled last row counts: 7 items in 3 columns make 3 rows.
  const int rows = (n + cols - 1) / cols;
  // The offset is counted from the middle of the row. With 6 columns 230 apart, column 0 lies 2.5
  // gaps, or 575, left of `cx` and column 5 as far to the right.
  const double ix = cx + (k % cols - (cols - 1) / 2.0) * gx;
  const double iy = cy + (k / cols - (rows - 1) / 2.0) * gy;
  return eng::world().create<Item>(ix, iy, panel.depth() - 1);
}

// A choice's panel, pw by ph centred on (x, cy) over the dimmed nest, its heading along the top.
void draw_choice_panel(eng::Canvas& c, double x, double cy, double pw, double ph, const char* heading) {
  scp_draw_fadebg(c);
  c.sprite_stretched("spr_panel_600x600", 0, x - pw / 2, cy - ph / 2, pw, ph);
  c.set_font("fnt_heading");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown, 1);
  c.text(x, cy - ph / 2 + 50, heading);
  // Alignment stays set on the canvas, so it is put back to left and top for whatever draws next;
  // the other drawing methods here do the same.
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
}

int adult_of(int baby) { return static_cast<int>(global.babyBirdData.whole(baby, BABY_ADULT_BIRD)); }

std::string baby_name(int baby) { return global.babyBirdData.get(baby, BABY_NAME).to_string(); }

// Ids are kept as doubles, so 0, 13, 2.5 and NaN must all be turned away before one is cast to a
// table row.
bool valid_baby(double id) { return id >= 1 && id <= BABY_COUNT && id == std::floor(id); }

// Where the baby view stands, by layout.
struct NestLayout {
  double babyX, babyY, babyScale;
  double panelX, panelY;  // the stats panel's centre
  double buttonsY, buttonGap;
};
NestLayout layout() {
  if (desktop()) return {640, 560, 2.2, 1390, 520, 930, 230};
  return {320, 380, 1.6, 320, 745, 1040, 150};
}

void colour_sprite(eng::Canvas& c, const std::string& sprite, double x, double y, double scale, eng::Colour blend) {
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  d.xscale = d.yscale = scale;
  d.blend = blend;
  c.sprite(sprite, 0, d);
}

eng::Colour colour_of(double v) {
  // Tested before the cast, since turning infinity or NaN into an integer is undefined. The mask
  // below keeps the low 24 bits, so `BABY_WHITE`, which is 16777215, comes through unchanged.
  if (!std::isfinite(v) || v < 0) return eng::c_white;
  return static_cast<eng::Colour>(static_cast<long long>(v) & 0xffffff);
}

}  // namespace

// ---------------------------------------------------------------- the screen

void obj_nest::on_create() {
  // Comes before the controller is created, because the controller may open the egg choice, which
  // sets its own area; written afterwards, this would leave the eggs ignoring clicks.
  global.menuArea = "Nest";
  scp_switch_bg("Nest");
  scp_ads_banner_show();
  if (auto& hook = navigation_hooks().feather_display) hook("None");
  world().create<obj_nest_control>(global.ww / 2, global.hh / 2, depth() - 1);
}

void obj_nest::on_destroy() {
  eng::World& w = world();
  w.destroy_all<obj_nest_control, obj_nest_baby, obj_nest_btn, obj_nest_feed, obj_nest_choose_egg, obj_baby_leave>();
  // A petting or washing pointer would otherwise be carried into the next screen.
  set_pointer("spr_cursor");
}

void obj_nest::on_draw(eng::Canvas& c) {
  c.sprite_stretched(desktop() ? "spr_nest_bg" : "spr_nest_bg_portrait", 0, 0, 0, global.ww, global.hh);
  // With the light off the room sleeps under a dark veil.
  obj_nest_control* ctl = controller();
  // An empty nest is not veiled, even though `lightOn` is 0 until something is loaded or an egg is
  // chosen.
  if (ctl && ctl->baby != 0 && ctl->lightOn != 1) c.rect(0, 0, global.ww, global.hh, eng::make_colour(10, 15, 50), 0.4);
}

// ---------------------------------------------------------------- the controller

void obj_nest_control::on_create() {
  // Fills this object's visit fields and the global baby table; the test below needs both.
  scp_baby_load(*this);
  const NestLayout L = layout();
  eng::World& w = world();
  // The left flag is asked as well as `birdActive` because the two are kept in different files,
  // and one can be written when the other fails.
  if (birdActive == 1 && valid_baby(birdID) &&
      global.babyBirdDataUser.num(static_cast<int>(birdID), BABY_USER_LEFT) != 1) {
    baby = static_cast<int>(birdID);
    // Needs `baby` to be set, as that is the row it ages.
    catch_up();
    auto& b = w.create<obj_nest_baby>(L.babyX, L.babyY, depth() - 1);
    b.baby = baby;
    const char* actions[] = {"Feed", "Pet", "Wash", "Light"};
    // Subtracting 1.5 centres the four buttons on the baby: with the desktop gap of 230 they stand
    // at -345, -115, 115 and 345.
    for (int k = 0; k < 4; ++k)
      w.create<obj_nest_btn>(L.babyX + (k - 1.5) * L.buttonGap, L.buttonsY, depth() - 2).set_action(actions[k]);
  } else {
    baby = 0;
    // Remains when the choice is closed without picking an egg, as the way to open it again.
    w.create<obj_nest_btn>(global.ww / 2, global.hh / 2 + (desktop() ? 300 : 380), depth() - 2).set_action("Eggs");
    open_egg_choice();
  }
}

void obj_nest_control::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.emplace_back("baby", baby);
  out.emplace_back("birdActive", birdActive);
  out.emplace_back("lightOn", lightOn);
}

void obj_nest_control::on_destroy() {
  world().destroy_all<obj_nest_baby, obj_nest_btn>();
}

// Makes this moment the last visit. `lastMinute` is set along with it, so `on_step` sees no change
// and waits for the next minute before ageing the baby again.
void obj_nest_control::stamp() {
  const eng::Clock& clk = world().clock();
  lastMinuteVisited = clk.minute_of_year();
  lastDayVisited = clk.day_of_year();
  lastYearVisited = clk.year();
  lastMinute = lastMinuteVisited;
}

void obj_nest_control::save() const { scp_baby_save(*this); }

// Ages the baby by the time since the last stamp, under the current state of the light. The order
// matters: stamping before the count would leave no time to pass, and saving before the stamp
// would make the next load count the same minutes again.
void obj_nest_control::catch_up() {
  const eng::Clock& clk = world().clock();
  const double minutes = baby_minutes_between(lastMinuteVisited, lastYearVisited, clk.minute_of_year(), clk.year());
  baby_time_passes(baby, minutes, lightOn == 1);
  stamp();
  save();
}

void obj_nest_control::open_egg_choice() {
  // A second panel would lay another twelve eggs over the first.
  if (world().exists<obj_nest_choose_egg>()) return;
  world().create<obj_nest_choose_egg>(global.ww / 2, global.hh / 2, depth() - 10);
}

void obj_nest_control::on_step() {
  if (baby == 0) return;
  // Real time passes for the baby minute by minute while the nest is open.
  if (world().clock().minute_of_year() != lastMinute) catch_up();
  // The petting hand strokes while it is held on the baby.
  if (obj_cursor* c = cursor(); c && c->sprite_index == kPetPointer) {
    obj_nest_baby* b = world().find<obj_nest_baby>();
    // Swaps between images 1 and 2 every six counts of `held`: 1 to 5 show image 1, 6 to 11 image
    // 2, and 12 returns to 1. Image 0 is the resting hand.
    c->image_index = b && b->held > 0 ? 1 + (b->held / 6) % 2 : 0;
  }
  // The points stay full during the farewell, so without the second test each step would start
  // another one.
  if (global.babyBirdDataUser.num(baby, BABY_USER_LEVEL) >= BABY_POINTS_MAX && !world().exists<obj_baby_leave>()) {
    set_pointer("spr_cursor");
    world().destroy_all<obj_nest_feed>();
    global.menuArea = "Nest";
    auto& leave = world().create<obj_baby_leave>(global.ww / 2, global.hh / 2, depth() - 50);
    leave.baby = baby;
    // Copies just the visit fields. The farewell saves from this copy, and changes to it do not
    // reach the controller.
    leave.fields = *this;
  }
}

void obj_nest_control::on_draw(eng::Canvas& c) {
  eng::World& w = world();
  if (baby == 0) {
    // The open panel stands where the message would be.
    if (w.exists<obj_nest_choose_egg>()) return;
    c.set_font("fnt_heading");
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.set_colour(eng::c_white, 1);
    c.text_outline(global.ww / 2, global.hh / 2, "The nest is empty.", 3, kBrown, 8);
    c.set_align(eng::HAlign::Left, eng::VAlign::Top);
    return;
  }
  const NestLayout L = layout();
  const eng::Table& t = global.babyBirdDataUser;
  const double pw = desktop() ? 620 : 600, ph = desktop() ? 640 : 400;
  c.sprite_stretched("spr_panel_600x600", 0, L.panelX - pw / 2, L.panelY - ph / 2, pw, ph);
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown, 1);
  c.set_font("fnt_name");
  const double top = L.panelY - ph / 2;
  c.text(L.panelX, top + 45, baby_name(baby));
  const double points = t.num(baby, BABY_USER_LEVEL);
  const int level = baby_level(points);
  c.set_font("fnt_heading");
  c.text(L.panelX, top + 100, "Level " + std::to_string(level));
  // The level bar: the way to the next level (full at level 10).
  const double span = BABY_POINTS_MAX / (BABY_LEVEL_MAX - 1);
  // Takes what is left after the whole levels. With 10000 points over the nine steps to level 10,
  // a step is about 1111, so 1500 points fill about 0.35 of the bar. The top level is given 1
  // directly because a remainder starts again from 0 at each multiple of the step.
  const double into = level >= BABY_LEVEL_MAX ? 1 : std::fmod(std::max(0.0, points), span) / span;
  const double bx = L.panelX - 220, bw = 440;
  c.rect(bx, top + 130, bx + bw, top + 150, eng::make_colour(120, 90, 60), 1);
  c.rect(bx, top + 130, bx + bw * into, top + 150, eng::make_colour(250, 200, 60), 1);
  // On phones the four rows share the lower 250 of the 400-high panel, the
  // last bar well above its rim.
  const double rowGap = desktop() ? 105 : 55;
  for (int s = STAT_FOOD; s <= STAT_SLEEP; ++s) {
    // Stats count from 1, so `s - 1` puts the first row at the starting height. On phones the rows
    // lie 182, 237, 292 and 347 below the panel's top, and the last bar ends at 361 of 400.
    const double ry = top + (desktop() ? 215 : 182) + (s - 1) * rowGap;
    // A stat's number is also its column in the baby table. The clamp keeps an out-of-range value
    // from drawing past the ends of the bar.
    const double v = std::clamp(t.num(baby, s), 0.0, BABY_STAT_MAX) / BABY_STAT_MAX;
    c.set_font("fnt_button_small");
    c.set_align(eng::HAlign::Left, eng::VAlign::Middle);
    c.text(bx, ry, baby_stat_name(s));
    const double sx = bx + 130, sw = bw - 130;
    c.rect(sx, ry - 14, sx + sw, ry + 14, eng::make_colour(120, 90, 60), 1);
    // On the 0 to 1000 scale a stat of 249 is red, 250 to 499 amber, and 500 or more green.
    const eng::Colour fill = v < 0.25 ? eng::make_colour(230, 80, 60)
                                      : (v < 0.5 ? eng::make_colour(245, 190, 60) : eng::make_colour(110, 200, 90));
    c.rect(sx, ry - 14, sx + sw * v, ry + 14, fill, 1);
  }
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
}

// ---------------------------------------------------------------- buttons

void obj_nest_btn::set_action(const std::string& a) {
  // The sprite name is made from the action, "Feed" giving "spr_nest_btn_feed", so a new action
  // needs a picture to match. The name must not be empty, since `substr(1)` needs a first letter
  // to skip.
  action = a;
  if (a == "Eggs")
    sprite_index = "spr_btn_choose_an_egg";
  else
    sprite_index = "spr_nest_btn_" + std::string(1, static_cast<char>(std::tolower(a[0]))) + a.substr(1);
  image_speed = 0;
}

void obj_nest_btn::on_left_release() {
  if (!nest_free()) return;
  obj_nest_control* ctl = controller();
  if (!ctl) return;
  scp_snd_btn_click();
  if (action == "Feed") {
    // Puts the tool away before the panel opens; Pet and Wash below work as switches, a second
    // click returning the plain pointer.
    set_pointer("spr_cursor");
    world().create<obj_nest_feed>(global.ww / 2, global.hh / 2, kNestDepth - 200);
  } else if (action == "Pet") {
    set_pointer(pointer() == kPetPointer ? "spr_cursor" : kPetPointer);
  } else if (action == "Wash") {
    set_pointer(pointer() == kWashPointer ? "spr_cursor" : kWashPointer);
  } else if (action == "Light") {
    ctl->lightOn = ctl->lightOn == 1 ? 0 : 1;
    // Puts the new state of the light on file at once. The controller's step keeps the time
    // current, so there is normally next to nothing left to count here.
    ctl->catch_up();
  } else if (action == "Eggs") {
    ctl->open_egg_choice();
  }
}

void obj_nest_btn::on_draw(eng::Canvas& c) {
  if (action == "Eggs" && (world().exists<obj_nest_choose_egg>())) return;
  obj_generic_btn::on_draw(c);
  // The tool in hand and the light's state show on their buttons.
  const bool on = (action == "Pet" && pointer() == kPetPointer) || (action == "Wash" && pointer() == kWashPointer);
  if (on) c.circle(x + 60, y - 60, 14, eng::make_colour(250, 200, 60), 1);
  if (action == "Eggs") return;
  c.set_font("fnt_button_small");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white, 1);
  std::string label = action;
  if (action == "Light") {
    obj_nest_control* ctl = controller();
    label = ctl && ctl->lightOn == 1 ? "Light off" : "Light on";
  }
  c.text_outline(x, y + 78, label, 3, kBrown, 8);
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
}

// ---------------------------------------------------------------- the baby

void obj_nest_baby::on_left_press() {
  // 0 means not held. The count grows in `on_left_held` and drives the strokes of the petting hand
  // in the controller's step.
  held = 1;
  if (!nest_free()) return;
  obj_nest_control* ctl = controller();
  if (!ctl) return;
  const std::string p = pointer();
  // Care is given once for each press; holding on only moves the hand. With neither tool in hand
  // nothing changes, so the save is skipped too.
  if (p == kPetPointer)
    baby_care(baby, STAT_LOVE, PET_AMOUNT, PET_POINTS);
  else if (p == kWashPointer)
    baby_care(baby, STAT_CLEAN, WASH_AMOUNT, WASH_POINTS);
  else
    return;
  ctl->save();
}

void obj_nest_baby::on_left_held() {
  if (held > 0) ++held;
}

// Listens for a release anywhere, so sliding off the baby before letting go also ends the stroke.
void obj_nest_baby::on_global_left_release() { held = 0; }

void obj_nest_baby::on_draw(eng::Canvas& c) {
  const NestLayout L = layout();
  // Chosen here and not at creation, because the controller assigns `baby` only after creating
  // this object.
  sprite_index = "spr_baby_" + std::to_string(baby);
  image_xscale = image_yscale = L.babyScale;
  // A gentle breathing bob.
  const double bob = std::sin(static_cast<double>(world().frame()) / 12.0) * 4;
  // The tinted layer goes down first and the untinted picture over it; the other way round, the
  // colour would cover the drawing.
  colour_sprite(c, "spr_baby_colour", x, y + bob, L.babyScale, colour_of(global.babyBirdDataUser.num(baby, BABY_USER_COLOUR)));
  colour_sprite(c, sprite_index, x, y + bob, L.babyScale, eng::c_white);
}

// ---------------------------------------------------------------- the egg choice

void obj_nest_choose_egg::on_create() {
  global.menuArea = "Nest Choose Egg";
  const int cols = desktop() ? 6 : 3;
  const double gx = desktop() ? 230 : 190, gy = desktop() ? 280 : 205;
  // One egg for each baby, k = 0 being baby 1: two rows of six on desktop, four rows of three on
  // phones.
  for (int k = 0; k < BABY_COUNT; ++k)
    place_in_grid<obj_nest_egg_item>(*this, k, BABY_COUNT, cols, gx, gy, x, y + (desktop() ? 40 : 70)).babyID = k + 1;
}

void obj_nest_choose_egg::on_destroy() {
  // The eggs and the close button are separate instances and would stay on the screen after the
  // panel.
  world().destroy_all<obj_nest_egg_item, obj_btn_close>();
  global.menuArea = "Nest";
}

void obj_nest_choose_egg::on_draw(eng::Canvas& c) {
  // On phones the panel keeps clear of the menu button in the top corner.
  const double pw = desktop() ? 1480 : 620, ph = desktop() ? 760 : 940, py = desktop() ? y : y + 50;
  draw_choice_panel(c, x, py, pw, ph, "Choose an egg");
}

void obj_nest_egg_item::on_create() {
  image_speed = 0;
  sprite_index = "spr_egg_1";
}

void obj_nest_egg_item::on_left_release() {
  // `nest_free` cannot serve here, as it asks for the area "Nest" while this panel is open under
  // its own.
  if (global.gameIsPaused != 0 || global.buttonsPause != 0 || global.menuArea != "Nest Choose Egg") return;
  if (scp_modal_dialog_present() || world().exists<obj_fade_transition>()) return;
  // Kept globally because the answer comes later: `scp_nest_egg_steps` finds this egg by its id
  // and reads the baby from `grabBirdID`.
  global.grabEggID = id();
  global.grabBirdID = babyID;
  scp_snd_btn_click();
  // Hatching a grown baby again resets its level and its adult bird, so that goes through a prompt
  // first. The other eggs go straight to the fade, which keeps the level they had.
  if (global.babyBirdDataUser.num(babyID, BABY_USER_LEFT) == 1)
    scp_basic_prompt("Rehatch Baby");
  else
    scp_fade_transition("Egg Select", kFadeBlack, 0.1);
}

void obj_nest_egg_item::on_draw(eng::Canvas& c) {
  const std::string egg = global.babyBirdData.get(babyID, BABY_EGG_SPRITE).to_string();
  sprite_index = egg.empty() ? "spr_egg_1" : egg;
  const bool left = global.babyBirdDataUser.num(babyID, BABY_USER_LEFT) == 1;
  image_alpha = left ? 0.6 : 1;
  draw_self(c);
  c.set_font("fnt_button_small");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown, 1);
  // A grown baby's egg names the bird it became.
  const std::string name = left ? global.bird.get(adult_of(babyID), BIRD_NAME).to_string() : baby_name(babyID);
  c.text(x, y + 95, name);
  if (left) {
    eng::SpriteDraw d;
    d.x = x + 45;
    d.y = y - 60;
    c.sprite("spr_game2_check", 0, d);
  }
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
}

// ---------------------------------------------------------------- the food choice

void obj_nest_feed::on_create() {
  global.menuArea = "Nest Food Select";
  const auto& foods = baby_foods();
  const int n = static_cast<int>(foods.size());
  const int cols = desktop() ? n : 3;
  const double gx = desktop() ? 190 : 180, gy = 200;
  for (int k = 0; k < n; ++k) place_in_grid<obj_nest_food_item>(*this, k, n, cols, gx, gy, x, y + 20).food = k;
  // The same sizes are used in `on_draw`; changing them in one place alone moves the close button
  // off the panel's corner. On desktop it sits 575 right of and 165 above the centre.
  const double pw = desktop() ? 1240 : 600;
  const double ph = desktop() ? 420 : 620;
  scp_place_close(x + pw / 2 - 45, y - ph / 2 + 45, depth() - 1);
}

void obj_nest_feed::on_destroy() {
  world().destroy_all<obj_nest_food_item, obj_btn_close>();
  global.menuArea = "Nest";
}

void obj_nest_feed::on_draw(eng::Canvas& c) {
  const double pw = desktop() ? 1240 : 600, ph = desktop() ? 420 : 620;
  draw_choice_panel(c, x, y, pw, ph, "Feed the baby");
}

void obj_nest_food_item::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_nest_bean";
  image_speed = 0;
}

void obj_nest_food_item::on_left_release() {
  if (global.gameIsPaused != 0 || global.buttonsPause != 0 || global.menuArea != "Nest Food Select") return;
  if (scp_modal_dialog_present()) return;
  obj_nest_control* ctl = controller();
  if (!ctl || ctl->baby == 0) return;
  scp_snd_btn_click();
  baby_feed(ctl->baby, food);
  ctl->save();
  scp_pause_click_delay();
  // Comes last because the panel's `on_destroy` removes the food items, this one among them.
  world().destroy_all<obj_nest_feed>();
}

void obj_nest_food_item::on_draw(eng::Canvas& c) {
  const auto& foods = baby_foods();
  // `food` is set after creation and used as an index, so it is checked against the list before
  // each draw.
  if (food < 0 || food >= static_cast<int>(foods.size())) return;
  const BabyFood& f = foods[static_cast<size_t>(food)];
  const double s = highlight ? 1.1 : 1;
  colour_sprite(c, sprite_index, x, y, s, colour_of(f.colour));
  c.set_font("fnt_button_small");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown, 1);
  c.text(x, y + 75, f.name);
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
}

// ---------------------------------------------------------------- the farewell

void scp_baby_leave_writes(int baby, BabyVisitFields& fields) {
  eng::Table& t = global.babyBirdDataUser;
  // Changes the table in memory only; `scp_baby_save` below puts it on file.
  t.set(baby, BABY_USER_LEFT, 1);
  const int adult = adult_of(baby);
  global.bird.set(adult, BIRD_RAISED, 1);
  global.bird.set(adult, BIRD_TINT, t.num(baby, BABY_USER_COLOUR));
  // The grown bird is saved before the nest is emptied. If the game stopped between the two saves,
  // the nest would still hold a baby with full points and the farewell would run again, so the
  // bird is not lost.
  scp_data_save("birdData");
  scp_log("Baby Leave: birdData saved");
  fields.birdActive = 0;
  scp_baby_save(fields);
  scp_log("Baby Leave: nest saved");
}

void obj_baby_leave::on_create() {
  scp_snd_music_baby_leave();
  eng::World& w = world();
  w.create<obj_title_clouds_back>(0, global.hh, depth() - 1);
  w.create<obj_title_clouds_front>(0, global.hh, depth() - 2);
  // The writes wait for an alarm because `baby` and `fields` are assigned only after this object
  // is created.
  alarm[kWrites] = 15;
  alarm[kEnd] = kFrames;
}

void obj_baby_leave::on_alarm(int n) {
  if (n == kWrites) {
    scp_baby_leave_writes(baby, fields);
    // The farewell saved its own copy of the fields. The controller still runs and saves whenever
    // the minute changes, so without this line it would write the nest as occupied again.
    if (obj_nest_control* ctl = controller()) ctl->birdActive = 0;
  } else if (n == kEnd) {
    scp_fade_transition("Reset Baby Room", kFadeBlack, 0.1);
  }
}

void obj_baby_leave::on_destroy() {
  world().destroy_all<obj_title_clouds_back, obj_title_clouds_front>();
}

void obj_baby_leave::on_draw(eng::Canvas& c) {
  c.sprite_stretched("spr_nest_farewell_bg", 0, 0, 0, global.ww, global.hh);
  const int adult = adult_of(baby);
  // The grown bird rises gently as it leaves.
  const double rise = std::min(1.0, (kFrames - alarm[kEnd]) / static_cast<double>(kFrames)) * 120;
  // The end alarm counts down from `kFrames`, which takes `rise` from 0 to its limit of 120.
  const double bx = global.ww / 2, by = global.hh / 2 - rise;
  const double s = desktop() ? 2.4 : 1.8;
  colour_sprite(c, "spr_bcolor_idle", bx, by, s, colour_of(global.bird.num(adult, BIRD_TINT)));
  colour_sprite(c, "spr_bird_idle_" + std::to_string(adult), bx, by, s, eng::c_white);
  c.set_font(desktop() ? "fnt_title" : "fnt_heading");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white, 1);
  const std::string name = global.bird.get(adult, BIRD_NAME).to_string();
  c.text_outline(global.ww / 2, global.hh / 2 + (desktop() ? 250 : 220), name + " has grown up!", 3, kBrown, 8);
  c.set_font("fnt_text");
  c.text_outline(global.ww / 2, global.hh / 2 + (desktop() ? 320 : 290), "Look for " + name + " in the garden.", 3,
                 kBrown, 8);
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
}

// ---------------------------------------------------------------- the egg steps and the fades

void scp_nest_egg_steps(bool hatched) {
  eng::World& w = eng::world();
  obj_nest_egg_item* egg = dynamic_cast<obj_nest_egg_item*>(w.by_id(global.grabEggID));
  BabyVisitFields spare;
  // The egg carries visit fields of its own. If it is gone, or the id belongs to something else,
  // the cast gives null and `spare` takes its place, so the steps below can still save.
  BabyVisitFields& f = egg ? static_cast<BabyVisitFields&>(*egg) : spare;
  // The load lays the saved cells over fresh tables, so both builders have to run before it.
  scp_baby_bird_data();
  scp_baby_bird_data_user();
  scp_baby_load(f);
  const int baby = global.grabBirdID;
  // Leaves before anything is written, with the egg choice still open.
  if (baby < 1 || baby > BABY_COUNT) return;
  f.birdID = baby;
  // The chosen egg hatches now, under the light: its baby is the nest's, counted from this minute.
  f.birdActive = 1;
  f.lightOn = 1;
  const eng::Clock& clk = w.clock();
  f.lastMinuteVisited = clk.minute_of_year();
  f.lastDayVisited = clk.day_of_year();
  f.lastYearVisited = clk.year();
  // Only a rehatched baby starts again from level 0; its care stats and colour stay as loaded.
  if (hatched) {
    global.babyBirdDataUser.set(baby, BABY_USER_LEVEL, 0);
    global.babyBirdDataUser.set(baby, BABY_USER_LEFT, 0);
    global.bird.set(adult_of(baby), BIRD_RAISED, 0);
    // The adult bird stops visiting now, so the bird table is saved with the nest.
    scp_data_save("birdData");
  }
  // Must come before the new controller, which reads these fields back from the file when it is
  // created.
  scp_baby_save(f);
  // Read while the egg still exists; it is destroyed with the choice at the end.
  const int d = egg ? egg->depth() - 1 : kNestDepth - 1;
  // Takes the old baby and buttons with it, so the new controller sets out its own without
  // doubles.
  w.destroy_all<obj_nest_control>();
  w.create<obj_nest_control>(global.ww / 2, global.hh / 2, d);
  // Last, because it removes the egg that `f` may refer to. It also gives the area back to "Nest".
  w.destroy_all<obj_nest_choose_egg>();
}

void install_nest() {
  ScreenRegistration nest = scp_screen_registration<obj_nest>("obj_nest", 2, "Nest");
  nest.menu = scp_menu_slot<obj_btn_nest>("obj_btn_nest", MenuOffset{225, -130}, MenuOffset{-230, 10});
  nest.back = scp_back_by_fade("Main Menu Nest", "Main Menu", 1);
  nest.fades = {
      {"Nest",
       [](obj_fade_transition&) {
         scp_ads_popup_show();
         eng::world().create<obj_nest>(global.ww / 2, global.hh / 2, kNestDepth);
         eng::world().destroy_all<obj_main_menu>();
         global.menuTier = 2;
       }},
      {"Main Menu Nest",
       [](obj_fade_transition&) {
         scp_ads_popup_show();
         eng::world().destroy_all<obj_nest>();
         scp_switch_bg("Main Menu");
         scp_open_main_menu();
         // Written after the nest is destroyed, since a panel closed along with it sets the area
         // to "Nest".
         global.menuArea = "Main Menu";
         global.menuTier = 1;
         game_audio().set_sound_gain("snd_music_baby_leave", 0, 1000);
         for (eng::Instance* c : eng::world().by_type_name("obj_control")) c->alarm[kTimerMusic] = 45;
       }},
      {"Reset Baby Room",
       [](obj_fade_transition&) {
         eng::World& w = eng::world();
         // The old screen has to go before the new one is created: its `on_destroy` removes every
         // nest controller and would take the new one as well.
         w.destroy_all<obj_baby_leave, obj_nest>();
         w.create<obj_nest>(global.ww / 2, global.hh / 2, kNestDepth);
         w.destroy_all<obj_main_menu>();
         global.menuTier = 2;
       }},
      {"Egg Select", [](obj_fade_transition&) { scp_nest_egg_steps(false); }},
      {"Egg Select Hatched", [](obj_fade_transition&) { scp_nest_egg_steps(true); }},
  };
  scp_register(std::move(nest));

  // The two panels over the nest close back to it.
  for (auto [area, type] : {std::pair{"Nest Food Select", "obj_nest_feed"}, {"Nest Choose Egg", "obj_nest_choose_egg"}}) {
    ScreenRegistration panel;
    // An area and a way back are enough: the nest opens these panels itself, so they have no menu
    // slot and no fades.
    panel.area = area;
    panel.back = [t = std::string(type)] {
      destroy_named(t);
      global.menuArea = "Nest";
    };
    scp_register(std::move(panel));
  }
}

}  // namespace game
