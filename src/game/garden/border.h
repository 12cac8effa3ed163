#pragma once
// The desktop border: a decoration matching a garden style, drawn at both
// window edges (the left copy mirrored). By default it follows the style in
// use; the styles menu's switch turns that off and offers a picker with
// arrows over the owned styles.
#include "engine/instance.h"
#include "game/frame/button.h"
#include "game/frame/paging.h"

namespace game {

// The border stands in front of the garden (stage, spots, feeders, mailbox)
// and behind the menu button and the screens opened over the garden.
inline constexpr int kBorderDepth = -400;
inline constexpr const char* kBorderSprite = "spr_border_deco";

// How far both copies are pushed outward, by border number (0 is no style).
inline constexpr double kBorderOffset[13] = {1, 100, 40, 50, 70, 65, 45, 60, 75, 95, 65, 50, 70};
double border_offset(int border);

class obj_borDeco : public eng::Instance {
  OBJECT_TYPE(obj_borDeco, eng::Instance)
  int borDeco = 1;
  int borderID = 1;
  double borOffsetX = 0;
  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_user(int n) override;  // the options' display switch: 0 hides, 1 draws
  void named_fields(eng::NamedFields& out) const override;
  // Where the left copy ends toward the garden (0 while it is not drawn).
  double left_inner_edge() const;
};

class obj_border_toggle : public obj_generic_btn {
  OBJECT_TYPE(obj_border_toggle, obj_generic_btn)
  void on_create() override;
  void on_left_release() override;
  void on_user(int n) override;  // 0 "on", 1 "off"
  void on_draw(eng::Canvas& c) override;
};

class obj_border_btn : public eng::Instance {
  OBJECT_TYPE(obj_border_btn, eng::Instance)
  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

// The picker's arrows, page arrows at 0.6 of their size: each step goes to
// the next owned style that way.
PW_PAGE_ARROWS(obj_border_arrow, obj_border_larrow, obj_border_rarrow)

// Applies `borderPairing` and `borderID` to the picker and the border, then
// saves "options" (with `save` false only when that moved `borderID`).
void scp_border_change(bool save = true);
// The next owned style from `from` in direction `dir` (+1 up, -1 down) with
// wrap-around over styles 1..n; `from` itself when no other style is owned.
int border_next_owned(int from, int dir);

// Registers the border as a screen type (the options room makes one by name).
void install_border();

}  // namespace game
