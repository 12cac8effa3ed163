#pragma once
// The games menu (desktop): a panel over the garden with one button for each
// of the five mini-games and a close button.
#include <string>

#include "game/frame/button.h"

namespace game {

// The menu panel: on creation the menu area "Games", the five game buttons
// and a close button; its teardown removes them.
class obj_games : public eng::Instance {
  OBJECT_TYPE(obj_games, eng::Instance)

  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

// A game button: a release, with input free, plays the click sound and raises
// the fade into its game's room ("Game1" ... "Game5", black, 0.1), once.
class obj_btn_game : public obj_generic_btn {
  OBJECT_TYPE(obj_btn_game, obj_generic_btn)

  int game = 0;           // 1 to 5
  std::string btnTitle;   // the game's name
  int okayGo = 1;

  void set_game(int n);
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

#define PW_GAME_BUTTON(name, n)                             \
  class name : public obj_btn_game {                        \
    OBJECT_TYPE(name, obj_btn_game)                         \
    void on_create() override {                             \
      obj_btn_game::on_create();                            \
      set_game(n);                                          \
    }                                                       \
  };
PW_GAME_BUTTON(obj_btn_game1, 1)
PW_GAME_BUTTON(obj_btn_game2, 2)
PW_GAME_BUTTON(obj_btn_game3, 3)
PW_GAME_BUTTON(obj_btn_game4, 4)
PW_GAME_BUTTON(obj_btn_game5, 5)
#undef PW_GAME_BUTTON

// The five games' names, by game number 1 to 5 ("" for another number).
std::string game_title(int n);

// Registers the games menu with the navigation (its screen and its back step).
void install_games_menu();

}  // namespace game
