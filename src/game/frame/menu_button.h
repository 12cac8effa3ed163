#pragma once
// The garden's corner menu button, the icon of each menu tier, the short
// input rest after a close and the teardown of every screen of one tier.
#include <string>

#include "game/frame/button.h"
#include "game/frame/screen.h"

namespace game {

// The menu button's icon for a tier alone (menu, close, back).
std::string scp_menu_tier_icon(int tier);
// The icon the menu button draws now: the tier's, or back-to-the-garden for
// the inventory opened from a garden bird.
std::string scp_menu_button_icon();

// The garden's menu button: in the garden it opens the main menu, over the
// main menu it closes it, on deeper screens it steps back one screen.
class obj_btn_menu : public obj_generic_btn {
  OBJECT_TYPE(obj_btn_menu, obj_generic_btn)

  void on_create() override;
  void on_left_release() override;
  // User event 1: the menu action (also run by the shopkeepers' gift flow).
  void on_user(int n) override;
  void on_draw(eng::Canvas& c) override;

  // The menu action: the back step, or the tutorial's own steps while it runs.
  void menu_action();
};

// Sets the menu button's icon for the current tier at once.
void scp_ad_menu_y_MENU();
// The same, then hides the banner advert.
void scp_ad_menu_y_GARDEN();

// The 5-frame input rest, only in the garden room (with its controller).
void scp_delay_bgscroll();

// The tier of a screen type (its registration's `tier`): 1 the main menu and
// the panels over the garden, 2 the screens opened from the main menu, 3 the
// dialogs and sub-screens over those; 0 for a type no teardown closes.
void scp_register_tier(const std::string& type, int tier);
int scp_screen_tier(const std::string& type);

// Close every registered screen of one tier; none of them changes menuArea or menuTier.
void scp_destroy_t1Menus();  // shows the garden again
void scp_destroy_t2Menus();  // shows the garden again
void scp_destroy_t3Menus();

}  // namespace game
