// The main menu, its title banner and its buttons.
#include "game/frame/main_menu.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/sprites.h"
#include "engine/value.h"
#include "engine/world.h"
#include "game/frame/ads.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/fade.h"
#include "game/frame/log.h"
#include "game/frame/menu_button.h"
#include "game/frame/navigation.h"
#include "game/frame/opening_pictures.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/hook.h"

namespace game {

namespace {

// Input is free for the grid buttons: nothing paused, no alert, no tutorial.
bool free_to_act() { return global.gameIsPaused == 0 && global.buttonsPause == 0 && global.tutorialOn == 0; }

// Calling an empty std::function throws, so a hook that has not been set is skipped here instead
// of being tested at each call.
template <class F, class... A>
void call(const F& hook, A&&... args) {
  if (hook) hook(std::forward<A>(args)...);
}

// Destroying the menu also takes its banner, close button and grid buttons with it, through
// obj_main_menu::on_destroy.
void remove_menu() { eng::world().destroy_all<obj_main_menu>(); }

// Removes the menu and opens a tier-2 screen at the centre in its place.
void open_from_menu(const std::string& screen, int depth) {
  // A screen not built yet leaves the menu open under the not-ready note.
  if (!scp_screen_registered(screen)) {
    scp_screen_not_ready(screen);
    return;
  }
  remove_menu();
  scp_create_screen(screen, global.ww / 2, global.hh / 2, depth);
  global.menuTier = 2;
}

struct Placed {
  int order = 0;  // registration order, for buttons sharing a slot
  MainMenuButton button;
};

// Built on the first call, so a registration can come before anything else here has run.
std::map<std::string, Placed>& places() {
  static Registered<std::map<std::string, Placed>> m;
  return m.value;
}

// The buttons the frame makes without a slot; the menu removes them with the rest.
constexpr const char* kUnplacedKinds[] = {"obj_btn_news", "obj_btn_help", "obj_btn_contact", "obj_btn_gift",
                                          "obj_btn_borders"};

}  // namespace

// A button is filed under its screen, or under its own type when the screen is empty. Registering
// a key again replaces the button but keeps its place in the order; a new key takes the current
// size, so the third distinct key gets order 2. The order has to be read before m[key] inserts an
// entry.
void scp_register_menu_place(const std::string& screen, MainMenuButton button) {
  const std::string key = screen.empty() ? button.type : screen;
  auto& m = places();
  const int order = m.count(key) ? m[key].order : static_cast<int>(m.size());
  m[key] = Placed{order, std::move(button)};
}

// Gives the buttons to make for one layout, in reading order. The map iterates by key, so the sort
// puts them top to bottom, then left to right, with registration order settling a shared slot.
// Rows count as equal only when dy matches exactly: a button at dy 199 comes before each one at dy
// 200, whatever their dx.
std::vector<MenuPlace> main_menu_grid(bool desktop) {
  std::vector<std::pair<int, MenuPlace>> grid;
  for (const auto& [key, p] : places()) {
    const std::optional<MenuOffset>& slot = desktop ? p.button.desktop : p.button.phone;
    // Left out are buttons with no slot in this layout, with no factory, or whose shown test says
    // no at this moment. A button without a shown test is taken as shown.
    if (!slot || !p.button.make || (p.button.shown && !p.button.shown())) continue;
    grid.push_back({p.order, MenuPlace{p.button.type, slot->dx, slot->dy, p.button.make}});
  }
  std::sort(grid.begin(), grid.end(), [](const auto& a, const auto& b) {
    if (a.second.dy != b.second.dy) return a.second.dy < b.second.dy;
    if (a.second.dx != b.second.dx) return a.second.dx < b.second.dx;
    return a.first < b.first;
  });
  std::vector<MenuPlace> out;
  for (auto& g : grid) out.push_back(std::move(g.second));
  return out;
}

// Lists types without regard to slot or shown test, so the menu can still remove a button whose
// test has changed since it was made. Several keys may share a type, which is listed once.
std::vector<std::string> main_menu_button_kinds() {
  std::vector<std::string> kinds;
  for (const auto& [key, p] : places())
    if (std::find(kinds.begin(), kinds.end(), p.button.type) == kinds.end()) kinds.push_back(p.button.type);
  for (const char* k : kUnplacedKinds) kinds.push_back(k);
  return kinds;
}

obj_main_menu& scp_open_main_menu() {
  return eng::world().create<obj_main_menu>(global.ww / 2, global.hh / 2, kMainMenuDepth);
}

// ---- the menu ----

void obj_main_menu::on_create() {
  eng::World& w = world();
  // The mode is copied once. on_draw reads this copy, so the borders keep matching the band and
  // grid laid out here even if the global changes while the menu stands.
  desktopMode = global.desktopMode;
  const bool desktop = desktopMode == 1;
  call(navigation_hooks().feather_display, std::string("None"));
  scp_ads_banner_remove();

  for (const MenuPlace& p : main_menu_grid(desktop)) p.make(x + p.dx, y + p.dy, depth() - 1);
  w.create<obj_menu_ban>(x, desktop ? y - 290 : y - 350, depth() - 5);
  // The screens the grid opens at once, without a fade, have their first
  // pictures painted while the menu stands, in the grid's order.
  std::vector<std::string> offered;
  for (const MenuPlace& p : main_menu_grid(desktop)) {
    // Maps a button type to the screen it opens. Buttons missing from this table, such as those
    // that fade, add nothing to the list.
    static const std::map<std::string, std::string> opens_at_once = {
        {"obj_btn_birds", "obj_birds"}, {"obj_btn_npc", "obj_npc_menu"}, {"obj_btn_story", "obj_story"},
        {"obj_btn_games", "obj_games"}};
    auto it = opens_at_once.find(p.type);
    if (it != opens_at_once.end()) offered.push_back(it->second);
  }
  scp_paint_offered_openings(offered);

  scp_switch_bg("Main Menu");

  bgSurfW = global.ww;
  bgSurfH = desktop ? 570 : 700;
  // The top edge of the band, which on_draw needs to place the surface. On desktop the band is 570
  // high and runs from y - 280 to y + 290; on phones it is 700 high and runs from y - 360 to y +
  // 340.
  surfaceY_offset = desktop ? y - 280 : y - 360;
  bgMenu = w.canvas().surface_create(static_cast<int>(bgSurfW), static_cast<int>(bgSurfH));
  sprBorderWidth = global.ww;
  const eng::SpriteInfo* border = eng::sprites().info("spr_menu_border");
  sprBorderHeight = border ? border->height : 0;

  // Any close button already standing goes first, so that one is left. Done after the create
  // below, this would remove the menu's own button as well.
  w.destroy_all<obj_btn_close>();
  // Half the band's height less 5 puts the button at y - 280 on desktop and y - 345 on phones,
  // near the top edge of the band.
  auto& close = w.create<obj_btn_close>(x + 380, y - (bgSurfH / 2 - 5), depth() - 1);
  // On phones that corner lies beyond the right edge; the garden's menu button
  // shows its close face there and closes the menu, so one close is on screen.
  close.keepOnScreen = desktop;
}

// Removal goes by class and then by type name. The name list also reaches placed buttons whose
// factory makes something not derived from obj_menu_grid_btn.
void obj_main_menu::on_destroy() {
  eng::World& w = world();
  w.destroy_all<obj_menu_ban, obj_btn_close, obj_menu_grid_btn>();
  for (const std::string& kind : main_menu_button_kinds()) destroy_named(kind);
}

// The handle is zeroed after the free, so running this again does not free the surface twice.
void obj_main_menu::on_cleanup() {
  if (bgMenu != 0 && world().canvas().surface_exists(bgMenu)) world().canvas().surface_free(bgMenu);
  bgMenu = 0;
}

void obj_main_menu::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  // A surface's contents can be lost while the menu stands, so it is made again when missing and
  // repainted on each draw.
  if (!c.surface_exists(bgMenu)) bgMenu = c.surface_create(static_cast<int>(bgSurfW), static_cast<int>(bgSurfH));
  // The target must be reset before the surface is drawn, or the band would be drawn into itself.
  // If the target cannot be set, the band is left out and the borders are still drawn.
  if (c.surface_set_target(bgMenu)) {
    c.surface_clear(eng::c_black, 0);
    c.sprite_tiled("spr_menu_tile", 0, x, y);
    c.surface_reset_target();
    c.surface_draw(bgMenu, 0, surfaceY_offset);
  }
  const bool desktop = desktopMode == 1;
  for (double top : desktop ? std::vector<double>{y - 295, y + 280} : std::vector<double>{y - 360, y + 340})
    c.sprite_stretched("spr_menu_border", 0, 0, top, sprBorderWidth, sprBorderHeight);
}

void obj_menu_ban::on_create() {
  sprite_index = "spr_menu_ban";
  image_speed = 0;
}

// ---- the grid buttons ----

void obj_menu_grid_btn::on_create() {
  obj_generic_btn::on_create();
  // Arms the button. The fading buttons clear this on the first accepted tap, so a second tap
  // during the fade does nothing.
  okayGo = 1;
}

// Builds the sprite name from the key: "shop" gives "spr_menu_btn_shop". An empty title means
// on_draw writes no label.
void obj_menu_grid_btn::look(const std::string& key, const std::string& title) {
  sprite_index = "spr_menu_btn_" + key;
  btnTitle = title;
}

void obj_menu_grid_btn::on_draw(eng::Canvas& c) {
  obj_generic_btn::on_draw(c);
  if (btnTitle.empty()) return;
  c.set_font(fontTitle);
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(textColor, image_alpha);
  // White labels get a brown rim so they read on the light band.
  if (textColor == eng::c_white)
    c.text_outline(x, y + 57, btnTitle, 3, kBrown, 8);
  else
    c.text(x, y + 57, btnTitle);
}

void obj_menu_fade_btn::fade_to(const std::string& id, double speed, eng::Colour colour) {
  fadeId = id;
  fadeSpeed = speed;
  fadeColour = colour;
}

// An id with no known fade action shows the not-ready note and leaves okayGo at 1, so the button
// can be tapped again. Otherwise okayGo is cleared before the fade starts.
void obj_menu_fade_btn::on_left_release() {
  if (!free_to_act() || okayGo != 1) return;
  if (!scp_fade_action_known(fadeId)) {
    scp_snd_btn_click();
    scp_screen_not_ready(fadeId);
    return;
  }
  okayGo = 0;
  scp_snd_btn_click();
  scp_fade_transition(fadeId, fadeColour, fadeSpeed);
}

void obj_btn_cash_shop::on_create() {
  obj_menu_fade_btn::on_create();
  look("cash_shop", "shiny shop");
  textColor = kBrown;
  fade_to("Cash Shop", 0.1);
}

void obj_btn_badges::on_create() {
  obj_menu_fade_btn::on_create();
  look("badges", "awards");
  fade_to("Badges", 0.1);
  // Read once, when the button is made; without the hook it counts as 0 and no alert is drawn.
  rewardAlert = navigation_hooks().check_for_rewards ? navigation_hooks().check_for_rewards() : 0;
  alertSpeed = 0;
}

void obj_btn_badges::on_step() {
  obj_menu_fade_btn::on_step();
  // Drives the alert sprite in on_draw. At 0.05 a step it takes about 40 steps to reach 2, then
  // starts again from 0.
  alertSpeed += 0.05;
  if (eng::real_gt(alertSpeed, 2)) alertSpeed = 0;
}

void obj_btn_badges::named_fields(eng::NamedFields& out) const {
  obj_menu_fade_btn::named_fields(out);
  out.emplace_back("rewardAlert", rewardAlert);
}

void obj_btn_badges::on_draw(eng::Canvas& c) {
  obj_menu_fade_btn::on_draw(c);
  if (rewardAlert <= 0) return;
  eng::SpriteDraw d;
  d.x = x + 50;
  d.y = y - 60;
  c.sprite("spr_notify_alert", alertSpeed, d);
}

void obj_btn_shop::on_create() {
  obj_menu_fade_btn::on_create();
  look("shop", "shop");
  fade_to("Shop", 0.2);
}

// The base handler refuses taps while the tutorial is on, so that case is handled here. Only stage
// 2 lets the tap through, and it moves the tutorial on to stage 3.
void obj_btn_shop::on_left_release() {
  if (global.tutorialOn == 0) {
    obj_menu_fade_btn::on_left_release();
    return;
  }
  // The tutorial's way into the shop.
  if (global.tutorialStage != 2 || okayGo != 1 || global.gameIsPaused != 0) return;
  scp_snd_btn_click();
  okayGo = 0;
  auto& f = world().create<obj_fade_transition>(0, 0, kFadeDepth);
  f.switchRoom = "Shop";
  global.tutorialStage = 3;
  call(navigation_hooks().npc_popup, std::string("Tutorial Pop 3"));
}

void obj_btn_exit_game::on_create() {
  obj_menu_fade_btn::on_create();
  look("exit", "");
  image_xscale = image_yscale = 0.8;
  fade_to("Title From Game", 0.1, kFadeWhite);
}

// Uses the same gate as the other fading buttons, but also removes the ad banner before the fade
// and passes the fade id on without looking it up first.
void obj_btn_exit_game::on_left_release() {
  if (!free_to_act() || okayGo != 1) return;
  okayGo = 0;
  scp_snd_btn_click();
  scp_ads_banner_remove();
  scp_fade_transition(fadeId, fadeColour, fadeSpeed);
}

void obj_menu_screen_btn::opens(const std::string& screen, bool at_menu_depth) {
  screenType = screen;
  atMenuDepth = at_menu_depth;
}

// No okayGo check is needed: when the screen opens, the menu is destroyed and this button goes
// with it. When the screen is not registered, the menu stays and the button can be tapped again.
void obj_menu_screen_btn::on_left_release() {
  if (!free_to_act()) return;
  scp_snd_btn_click();
  open_from_menu(screenType, atMenuDepth ? kMainMenuDepth : depth());
}

// The returned factory copies the three strings, since it is called each time the menu opens, long
// after the arguments passed here are gone.
ScreenFactory scp_menu_screen_button(const std::string& screen, const std::string& look, const std::string& title) {
  return [screen, look, title](double x, double y, int depth) -> eng::Instance* {
    auto& b = eng::world().create<obj_menu_screen_btn>(x, y, depth);
    b.look(look, title);
    b.opens(screen);
    return &b;
  };
}

void obj_btn_birds::on_create() {
  obj_menu_screen_btn::on_create();
  look("birds", "birds");
  opens("obj_birds", true);
}

void obj_btn_inv::on_create() {
  obj_menu_grid_btn::on_create();
  look("inv", "inventory");
}

void obj_btn_inv::on_left_release() {
  if (global.gameIsPaused != 0) return;
  if (global.tutorialOn == 0) {
    scp_snd_btn_click();
    if (global.buttonsPause != 0) return;
    open_from_menu("obj_inv", kMainMenuDepth);
    return;
  }
  // The tutorial's three visits to the inventory.
  const int stage = global.tutorialStage;
  // At any other tutorial stage the tap is ignored. An accepted visit advances the stage by one,
  // so 15 becomes 16 and the same stage cannot be entered twice from here.
  if (stage != 15 && stage != 24 && stage != 29) return;
  scp_snd_btn_click();
  scp_create_screen("obj_inv", global.ww / 2, global.hh / 2, kMainMenuDepth);
  remove_menu();
  global.menuTier = 2;
  global.tutorialStage = stage + 1;
}

void obj_btn_npc::on_create() {
  obj_menu_screen_btn::on_create();
  look("npc", "chat");
  opens("obj_npc_menu");
}

void obj_btn_story::on_create() {
  obj_menu_screen_btn::on_create();
  look("story", "story");
  opens("obj_story");
}

void obj_btn_games::on_create() {
  obj_menu_screen_btn::on_create();
  look("games", "games");
  opens("obj_games");
}

void obj_btn_camera::on_create() {
  obj_menu_grid_btn::on_create();
  look("camera", "");
}

// The registered action of the button's own type; until its owner registers
// one, the not-ready note (which logs "not built" once).
static void release_registered(eng::Instance& button) {
  // A registered release action gets the tap without any check of pause, alert or tutorial, so the
  // action has to do its own. Only the fallback below tests free_to_act.
  const MenuButtonAction* a = scp_menu_button_action(button.type_name());
  if (a && a->release) {
    a->release(button);
    return;
  }
  log_not_built(button.type_name());
  if (free_to_act()) {
    scp_snd_btn_click();
    scp_screen_not_ready(button.type_name());
  }
}

void obj_btn_camera::on_left_release() { release_registered(*this); }

void obj_btn_whistle::on_create() {
  obj_menu_grid_btn::on_create();
  look("whistle", "");
}

void obj_btn_whistle::on_left_release() { release_registered(*this); }

void obj_btn_whistle::on_draw(eng::Canvas& c) {
  obj_menu_grid_btn::on_draw(c);
  const MenuButtonAction* a = scp_menu_button_action(type_name());
  // The count is asked for on each draw, so the number follows changes while the menu is open.
  // Without a registered count no number is drawn.
  if (!a || !a->count) return;
  c.set_font("fnt_quantity");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white, image_alpha);
  c.text_outline(x + 40, y + 35, std::to_string(a->count()), 3, kBrown, 8);
}

void obj_btn_debug::on_create() {
  obj_menu_grid_btn::on_create();
  look("debug", "debug");
}

void obj_btn_debug::on_left_release() { release_registered(*this); }

namespace {
std::map<std::string, MenuButtonAction>& menu_button_actions() {
  static Registered<std::map<std::string, MenuButtonAction>> actions;
  return actions.value;
}
}  // namespace

// Registering a type again replaces its earlier action.
void scp_register_menu_button(const std::string& type, MenuButtonAction action) {
  menu_button_actions()[type] = std::move(action);
}

// The pointer leads into the registry. It survives later registrations, because map entries do not
// move, but not scp_clear_menu_buttons, so look it up again for each use. Null means nothing is
// registered for the type.
const MenuButtonAction* scp_menu_button_action(const std::string& type) {
  auto it = menu_button_actions().find(type);
  return it == menu_button_actions().end() ? nullptr : &it->second;
}

void scp_clear_menu_buttons() { menu_button_actions().clear(); }

// The four buttons that no screen places yet open their panel in the menu's place.
namespace {

// The position and depth arrive as copies, read from the button before remove_menu destroys it
// along with the menu.
template <class Panel>
void open_panel(double x, double y, int depth) {
  eng::world().create<Panel>(x, y, depth);
  remove_menu();
  global.menuTier = 2;
}

}  // namespace

void obj_btn_help::on_create() {
  obj_menu_grid_btn::on_create();
  look("help", "");
}

void obj_btn_help::on_left_release() { open_panel<obj_help>(global.ww / 2, global.hh / 2 + 32, depth()); }

void obj_btn_contact::on_create() {
  obj_menu_grid_btn::on_create();
  look("contact", "");
}

void obj_btn_contact::on_left_release() { open_panel<obj_contact>(global.ww / 2, global.hh / 2 + 32, depth()); }

void obj_btn_gift::on_create() {
  obj_menu_grid_btn::on_create();
  look("gift", "");
}

void obj_btn_gift::on_left_release() { open_panel<obj_gift>(global.ww / 2, global.hh / 2 + 32, depth()); }

void obj_btn_borders::on_create() {
  obj_menu_grid_btn::on_create();
  look("borders", "borders");
}

void obj_btn_borders::on_left_release() {
  if (!free_to_act()) return;
  scp_snd_btn_click();
  open_panel<obj_borders>(global.ww / 2, global.hh / 2, depth());
}

// ---- registration ----

void install_main_menu() {
  // Shows or hides the egg talk bubbles. Both back steps keep a copy of it, as they run long after
  // this function returns: opening the menu hides the bubbles, closing it brings them back.
  auto bubbles_visible = [](bool on) { set_visible_named("obj_egg_talk", on); };
  ScreenRegistration garden;
  garden.area = "None";  // the garden itself: the back step opens the menu
  garden.back_close_sound = false;
  garden.back = [bubbles_visible] {
    scp_open_main_menu();
    bubbles_visible(false);
    global.menuArea = "Main Menu";
    global.menuTier = 1;
  };
  scp_register(std::move(garden));

  ScreenRegistration menu;
  menu.type = "obj_main_menu";
  // The tier tells how deep the player is: 0 in the garden, 1 in this menu, 2 in a screen opened
  // from it. The back steps and the menu buttons set global.menuTier to match.
  menu.tier = 1;
  menu.area = "Main Menu";
  menu.back = [bubbles_visible] {
    // Destroying the menu runs its on_destroy, so its buttons and banner need no separate removal.
    // The area and tier then return to the garden's values, undoing what the garden's back step
    // set.
    destroy_named("obj_main_menu");
    scp_ads_banner_remove();
    global.menuArea = "None";
    global.menuTier = 0;
    bubbles_visible(true);
    scp_ad_menu_y_GARDEN();
    call(navigation_hooks().feather_display, std::string("Top"));
    call(navigation_hooks().check_if_garden_empty);
    // The garden stands again: a tap on a feeder opens its seed menu at once.
    scp_paint_offered_opening("obj_fill_food");
  };
  scp_register(std::move(menu));

  // Back to the title.
  ScreenRegistration exit;
  // This registration carries only a menu slot, with one offset for each layout, and sets no type,
  // area or back step.
  exit.menu = scp_menu_slot<obj_btn_exit_game>("obj_btn_exit_game", MenuOffset{350, 215}, MenuOffset{230, 200});
  scp_register(std::move(exit));
}

}  // namespace game
