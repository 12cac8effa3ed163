#pragma once
// The main menu: a band across the dimmed garden with a grid of large
// labelled buttons, one for each main screen of the game. Phones and desktop
// have their own grids.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "game/frame/back.h"
#include "game/frame/button.h"

namespace game {

// Where the main menu stands in the drawing order; its buttons stand one step
// nearer, its title banner five.
inline constexpr int kMainMenuDepth = -1000;

class obj_main_menu : public eng::Instance {
  OBJECT_TYPE(obj_main_menu, eng::Instance)

  int desktopMode = 1;              // copy of the global at creation; picks the grid and the band
  double bgSurfW = 0, bgSurfH = 0;  // the band's size
  double surfaceY_offset = 0;       // the band's top
  eng::SurfaceId bgMenu = 0;        // the band's offscreen surface
  double sprBorderWidth = 0, sprBorderHeight = 0;  // drawn size of the border strips

  void on_create() override;
  void on_destroy() override;
  void on_cleanup() override;
  void on_draw(eng::Canvas& c) override;
};

// Opens the main menu at the screen's centre (as the back step does).
obj_main_menu& scp_open_main_menu();

// An offset from the main menu's centre.
struct MenuOffset {
  double dx = 0, dy = 0;
};

// A screen's button on the main menu's grid, given by the screen's
// registration. The grid of a platform is every registered button with a slot
// on it, row by row (top to bottom, then left to right). The button is `type`
// made by `make`; with neither given it is a plain grid button (an
// obj_menu_screen_btn: sprite "spr_menu_btn_" + look, label `title`) that
// opens the registered screen at tier 2 in the menu's place.
struct MainMenuButton {
  std::string type;
  ScreenFactory make;
  std::string look, title;            // the plain button's look
  std::optional<MenuOffset> desktop;  // its slot on the desktop grid (none: not there)
  std::optional<MenuOffset> phone;    // its slot on the phone grid (none: not there)
  std::function<bool()> shown;        // when set, the button stands only while it answers true
};
// Adds or replaces the main-menu button of the screen `screen` (of the
// button's type when `screen` is empty).
void scp_register_menu_place(const std::string& screen, MainMenuButton button);

// One place of a grid: the button type, how to make it and its offset from the menu's position.
struct MenuPlace {
  std::string type;
  double dx = 0, dy = 0;
  ScreenFactory make;
};
// The grid of a platform now: the registered buttons with a slot there that stand.
std::vector<MenuPlace> main_menu_grid(bool desktop);

// Every button kind the main menu removes when it closes: the registered
// buttons' and the few the frame makes without a slot (help, contact, gift,
// borders, and the news page's).
std::vector<std::string> main_menu_button_kinds();

// The menu's title banner.
class obj_menu_ban : public eng::Instance {
  OBJECT_TYPE(obj_menu_ban, eng::Instance)
  void on_create() override;
};

// A labelled grid button: the generic button with its label 57 px below its centre.
class obj_menu_grid_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_menu_grid_btn, obj_generic_btn)

  std::string btnTitle;                 // the label ("" none)
  std::string fontTitle = "fnt_button_small";
  eng::Colour textColor = eng::c_white;
  int okayGo = 1;                       // one-shot flag of the buttons that raise a fade

  void on_create() override;
  void on_draw(eng::Canvas& c) override;

  // Sets the look: sprite "spr_menu_btn_" + key and the label.
  void look(const std::string& key, const std::string& title);
};

// A grid button that raises a fade: free and one-shot, click, then the fade.
class obj_menu_fade_btn : public obj_menu_grid_btn {
  OBJECT_TYPE(obj_menu_fade_btn, obj_menu_grid_btn)

  std::string fadeId;
  eng::Colour fadeColour = 0;
  double fadeSpeed = 0.1;

  void on_left_release() override;

 protected:
  void fade_to(const std::string& id, double speed, eng::Colour colour = 0);
};

// A grid button that opens a registered screen at once in the menu's place
// (tier 2): free to act, a click, then the screen, or the not-ready note.
class obj_menu_screen_btn : public obj_menu_grid_btn {
  OBJECT_TYPE(obj_menu_screen_btn, obj_menu_grid_btn)

  std::string screenType;      // the screen it opens
  bool atMenuDepth = false;    // the screen stands at the menu's depth, else at the button's

  void on_left_release() override;
  void opens(const std::string& screen, bool at_menu_depth = false);
};
// The factory of a plain screen button (for a registration that names no button type).
ScreenFactory scp_menu_screen_button(const std::string& screen, const std::string& look, const std::string& title);

// The main menu's own registration: the menu (tier 1), the garden's and the
// menu's back steps, and the exit button.
void install_main_menu();

#define PW_MENU_BUTTON(name, parent)          \
  class name : public parent {                \
    OBJECT_TYPE(name, parent)                 \
    void on_create() override;                \
    void on_left_release() override;          \
  };

PW_MENU_BUTTON(obj_btn_inv, obj_menu_grid_btn)
PW_MENU_BUTTON(obj_btn_shop, obj_menu_fade_btn)
PW_MENU_BUTTON(obj_btn_exit_game, obj_menu_fade_btn)
PW_MENU_BUTTON(obj_btn_camera, obj_menu_grid_btn)
PW_MENU_BUTTON(obj_btn_debug, obj_menu_grid_btn)
PW_MENU_BUTTON(obj_btn_help, obj_menu_grid_btn)
PW_MENU_BUTTON(obj_btn_contact, obj_menu_grid_btn)
PW_MENU_BUTTON(obj_btn_gift, obj_menu_grid_btn)
PW_MENU_BUTTON(obj_btn_borders, obj_menu_grid_btn)

// The fade buttons that need nothing beyond their look (sprite key and label)
// and their fade, raised at speed 0.1.
#define PW_MENU_FADE_BUTTON(name, key, title, fade) \
  class name : public obj_menu_fade_btn {           \
    OBJECT_TYPE(name, obj_menu_fade_btn)            \
    void on_create() override {                     \
      obj_menu_fade_btn::on_create();               \
      look(key, title);                             \
      fade_to(fade, 0.1);                           \
    }                                               \
  };

PW_MENU_FADE_BUTTON(obj_btn_nest, "nest", "nursery", "Nest")
PW_MENU_FADE_BUTTON(obj_btn_collect, "collect", "collection", "Collect")
PW_MENU_FADE_BUTTON(obj_btn_photos, "photos", "photos", "Photos")
PW_MENU_FADE_BUTTON(obj_btn_customize, "customize", "gardens", "Garden")
PW_MENU_FADE_BUTTON(obj_btn_options, "options", "options", "Options")

// The shiny shop's button: a fade button with a brown label.
class obj_btn_cash_shop : public obj_menu_fade_btn {
  OBJECT_TYPE(obj_btn_cash_shop, obj_menu_fade_btn)
  void on_create() override;
};

// The screen buttons that need nothing beyond their screen.
#define PW_MENU_SCREEN_BUTTON(name)           \
  class name : public obj_menu_screen_btn {   \
    OBJECT_TYPE(name, obj_menu_screen_btn)    \
    void on_create() override;                \
  };

PW_MENU_SCREEN_BUTTON(obj_btn_birds)
PW_MENU_SCREEN_BUTTON(obj_btn_npc)
PW_MENU_SCREEN_BUTTON(obj_btn_story)
PW_MENU_SCREEN_BUTTON(obj_btn_games)

#undef PW_MENU_SCREEN_BUTTON
#undef PW_MENU_BUTTON
#undef PW_MENU_FADE_BUTTON

// The awards button: a fade button that also shows a mark while a badge's reward waits.
class obj_btn_badges : public obj_menu_fade_btn {
  OBJECT_TYPE(obj_btn_badges, obj_menu_fade_btn)

  int rewardAlert = 0;     // the first badge whose reward waits, decided at creation; 0 none
  double alertSpeed = 0;   // the alert mark's frame

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void named_fields(eng::NamedFields& out) const override;
};

// The whistle button: its action is the garden's; it shows the whistles owned.
class obj_btn_whistle : public obj_menu_grid_btn {
  OBJECT_TYPE(obj_btn_whistle, obj_menu_grid_btn)

  void on_create() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

// The panels of the help, contact, gift and borders buttons; they hold no behaviour of their own.
class obj_help : public eng::Instance {
  OBJECT_TYPE(obj_help, eng::Instance)
};
class obj_contact : public eng::Instance {
  OBJECT_TYPE(obj_contact, eng::Instance)
};
class obj_gift : public eng::Instance {
  OBJECT_TYPE(obj_gift, eng::Instance)
};
class obj_borders : public eng::Instance {
  OBJECT_TYPE(obj_borders, eng::Instance)
};

// What a main-menu button does whose screen belongs to another part of the
// game (the camera, the whistle, the debug menu): its owner registers it once
// by the button's type name. A release of a button with nothing registered
// logs "not built: <type>" once.
struct MenuButtonAction {
  std::function<void(eng::Instance& button)> release;
  std::function<int()> count;  // a number drawn on the button (the whistles owned); none when unset
};
void scp_register_menu_button(const std::string& type, MenuButtonAction action);
// The registered action of a button type, or null.
const MenuButtonAction* scp_menu_button_action(const std::string& type);
// Drops every registered button action (tests).
void scp_clear_menu_buttons();

}  // namespace game
