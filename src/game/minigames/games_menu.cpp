// The games menu and its five game buttons.
#include "game/minigames/games_menu.h"

#include <array>

#include "engine/world.h"
#include "game/frame/back.h"
#include "game/frame/navigation.h"
#include "game/frame/screen.h"
#include "game/frame/fade.h"
#include "game/frame/log.h"
#include "game/frame/util.h"
#include "game/frame/main_menu.h"
#include "game/frame/menu_button.h"
#include "game/frame/sound.h"
#include "game/globals.h"

namespace game {

namespace {

// Shows the games panel and leads from its buttons into the game rooms. Creating the panel spawns
// its five buttons and a close button, and destroying it removes them again. A released button
// starts a fade to the room named after its number. The install function registers the screen, its
// menu slot and its back step with the navigation, and has to run before the navigation can offer
// the menu.
constexpr double kPanelW = 1160, kPanelH = 440;
constexpr double kButtonGap = 215;  // between the buttons' centres

}  // namespace

std::string game_title(int n) {
  static const std::array<const char*, 5> titles = {"Flip Flip", "Tweet Tweet", "Drop Drop", "Bird Stack",
                                                    "Ruva Vediv"};
  return n >= 1 && n <= 5 ? titles[static_cast<size_t>(n - 1)] : "";
}

void obj_games::on_create() {
  eng::World& w = world();
  global.menuArea = "Games";
  const int d = depth() - 1;
  for (int n = 1; n <= 5; ++n) {
    // Centred on the third button: the offsets run from -430 for game 1 through 0 to 430 for game
    // 5.
    const double bx = x + (n - 3) * kButtonGap, by = y + 10;
    switch (n) {
      case 1: w.create<obj_btn_game1>(bx, by, d); break;
      case 2: w.create<obj_btn_game2>(bx, by, d); break;
      case 3: w.create<obj_btn_game3>(bx, by, d); break;
      case 4: w.create<obj_btn_game4>(bx, by, d); break;
      default: w.create<obj_btn_game5>(bx, by, d); break;
    }
  }
  // Removes any close button already present, so the one made next is the only one.
  w.destroy_all<obj_btn_close>();
  w.create<obj_btn_close>(x + kPanelW / 2 - 40, y - kPanelH / 2 + 40, d);
}

void obj_games::on_destroy() {
  world().destroy_all<obj_btn_game, obj_btn_close>();
}

void obj_games::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  c.sprite("spr_panel_1160x440", 0, {x, y});
  c.set_font("fnt_title");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown, 1);
  c.text(x, y - kPanelH / 2 + 60, "games");
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
}

void obj_btn_game::set_game(int n) {
  game = n;
  btnTitle = game_title(n);
  sprite_index = "spr_games_btn_" + std::to_string(n);
  image_speed = 0;
}

void obj_btn_game::on_left_release() {
  if (global.gameIsPaused != 0 || global.buttonsPause != 0 || okayGo != 1) return;
  // The number stays 0 until set_game has run, and such a button must not fade to a room that does
  // not exist.
  if (game < 1 || game > 5) return;
  // Cleared before the fade starts, so a second release while it runs does nothing; nothing in
  // this class sets it back.
  okayGo = 0;
  scp_snd_btn_click();
  scp_fade_transition("Game" + std::to_string(game), kFadeBlack, 0.1);
}

void obj_btn_game::on_draw(eng::Canvas& c) {
  obj_generic_btn::on_draw(c);
  c.set_font("fnt_button_small");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white, image_alpha);
  c.text_outline(x, y + 120, btnTitle, 3, kBrown, 8);
  // Canvas settings outlast this call, so the alignment is put back for whatever draws next.
  c.set_align(eng::HAlign::Left, eng::VAlign::Top);
}

void install_games_menu() {
  ScreenRegistration r;
  r.type = "obj_games";
  r.make = [](double x, double y, int depth) -> eng::Instance* { return &eng::world().create<obj_games>(x, y, depth); };
  r.tier = 2;
  r.area = "Games";
  // The name must match the type registered above.
  r.back = [] { scp_back_to_main_menu("obj_games"); };
  r.menu = scp_menu_slot<obj_btn_games>("obj_btn_games", MenuOffset{75, 60}, std::nullopt);
  r.back_close_sound = false;
  scp_register(std::move(r));
}

}  // namespace game
