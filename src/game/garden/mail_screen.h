#pragma once
// The mail screen: every waiting letter as a card in a scroll list, with the
// bird's picture, name, hearts, thank-you line and feathers, and one button,
// accept all, that pays every shown letter into the wallet and closes the
// screen. A tier-1 screen over the garden room ("Main Mail").
#include <string>

#include "engine/canvas.h"
#include "game/frame/button.h"
#include "game/frame/scroll_list.h"

namespace game {

inline constexpr int kMailScreenDepth = -1000;

class obj_mail : public obj_scroll_holder {
  OBJECT_TYPE(obj_mail, obj_scroll_holder)

  uint64_t banner = 0, acceptAll = 0;

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  // Its banner and button go with it (the cards and scroll bar by the list's rule).
  void on_destroy() override;
};

class obj_mail_message : public obj_scroll_item {
  OBJECT_TYPE(obj_mail_message, obj_scroll_item)

  int slot = 0;  // the grid slot of the letter
  int birdID = 0;
  std::string birdName = "Default Name";
  int birdFeathers = 0;
  std::string birdMess = "Default Message";
  int isShiny = 0;
  std::string birdSprite;
  int birdFriendLevel = 0;
  int isBaby = 0;
  eng::Colour babyColor = eng::make_colour(255, 0, 0);

  eng::Colour brown = eng::make_colour(64, 26, 0);
  eng::Colour blue = eng::make_colour(79, 190, 236);
  double heartX = -160, heartY = 75, heartSpacing = 36;
  std::string nameFont = "fnt_name", amountFont = "fnt_feathers", textFont = "fnt_mail_text";

  void on_create() override;
  // 0: pays the letter into the wallet.
  void on_user(int n) override;
  void draw_item(eng::Canvas& c, double x, double y) override;
};

class obj_mail_banner : public eng::Instance {
  OBJECT_TYPE(obj_mail_banner, eng::Instance)
  void on_create() override { sprite_index = "spr_mail_banner"; }
};

class obj_mail_accept_all : public obj_generic_btn {
  OBJECT_TYPE(obj_mail_accept_all, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
};

// The midpoint of the fade "Mail": the screen opens over the garden.
void scp_mail_screen_open();
// The midpoint of the fade "Main From Mail": the screen goes and the garden is back.
void scp_mail_screen_closed();

}  // namespace game
