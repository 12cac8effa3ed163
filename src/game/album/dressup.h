#pragma once
// Dress-up: choose which of a bird's hats it wears. The screen lists the hats
// the bird owns, twelve a page, and shows the bird large in its hat; a tap on
// a hat puts it on, Random puts on another of its hats, Remove takes the hat
// off. Each change shows at once on the garden spot where the bird sits and is
// saved at once.
#include <string>
#include <vector>

#include "engine/instance.h"
#include "game/album/bird_figure.h"
#include "game/frame/button.h"
#include "game/frame/paging.h"

namespace game {

inline constexpr int kDressupDepth = -1020;
inline constexpr int kDressupPageSize = 12;

class obj_birds_dressup : public eng::Instance {
  OBJECT_TYPE(obj_birds_dressup, eng::Instance)

  int birdID = 0;
  std::string sprBird;
  eng::Colour babyColor = eng::c_white;
  int hatID = 0;              // the worn hat when the screen opened
  HatLook shown;              // the hat shown on the bird
  std::vector<int> tempHatArray;  // entry 0 no hat, then the bird's hats in catalogue order
  int hatCount = 0;           // n
  int pageLast = 0;

  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

// Creates the hat buttons of the current page (callers remove the old ones first).
void scp_dressup_populate_btns(obj_birds_dressup& self);
// Puts hat `hat` on the screen's bird (0 takes it off): bird table, screen,
// the garden spots holding the bird; saves the bird table and the spots.
void scp_dressup_put_on(obj_birds_dressup& self, int hat);
// The hats Random may pick: the bird's hats other than the worn one, when the
// bird holds at least two (none otherwise).
std::vector<int> scp_dressup_random_choices(int birdID);

class obj_dressup_hat : public obj_generic_btn {
  OBJECT_TYPE(obj_dressup_hat, obj_generic_btn)

  int hatID = 0;
  HatLook hat;
  int hatOwned = 0;
  int itemSelected = 0;

  void on_create() override;
  void on_left_release() override;
  void on_draw(eng::Canvas& c) override;
};

#define PW_DRESSUP_BUTTON(name)            \
  class name : public obj_generic_btn {    \
    OBJECT_TYPE(name, obj_generic_btn)     \
    void on_create() override;             \
    void on_left_release() override;       \
  };
PW_DRESSUP_BUTTON(obj_birds_dressup_btn_random)
PW_DRESSUP_BUTTON(obj_birds_dressup_btn_remove)
#undef PW_DRESSUP_BUTTON

// The page arrows over the hats, wrapping round at either end.
PW_PAGE_ARROWS(obj_dressup_arrow, obj_dressup_btn_larrow, obj_dressup_btn_rarrow)

// Saves the bird table and the garden spots, then removes itself.
class obj_save_dressup : public eng::Instance {
  OBJECT_TYPE(obj_save_dressup, eng::Instance)
  void on_create() override;
};

}  // namespace game
