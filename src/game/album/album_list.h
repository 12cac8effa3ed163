#pragma once
// The bird album list: all 136 birds in album order, four a page on phones
// and eight on desktop, in the shop's paged slots (a phone swipes between
// pages). Met birds show in colour with their hat and nickname; the others are
// silhouettes with their album number. A tap on a met bird opens its profile.
#include <string>

#include "engine/instance.h"
#include "game/album/bird_figure.h"
#include "game/frame/button.h"
#include "game/frame/paging.h"

namespace game {

inline constexpr int kAlbumDepth = -1000;

// The list screen (menu area "Main Bird Menu", tier 2).
class obj_birds : public eng::Instance {
  OBJECT_TYPE(obj_birds, eng::Instance)

  void on_create() override;
  void on_destroy() override;
  void on_draw(eng::Canvas& c) override;
};

// The album's title banner.
class obj_birds_title : public eng::Instance {
  OBJECT_TYPE(obj_birds_title, eng::Instance)
  void on_create() override;
};

// The page arrows.
PW_PAGE_ARROWS(obj_birds_arrow, obj_birds_btn_larrow, obj_birds_btn_rarrow)

// One album slot.
class obj_birds_item : public eng::Instance {
  OBJECT_TYPE(obj_birds_item, eng::Instance)

  int slotNo = 0;  // album position; 0 an empty slot
  std::string place = "TopLeft";  // "TopLeft", "TopRight", "BotLeft", "BotRight"
  int birdID = 0;
  std::string name, nickname;
  int metState = 0;  // 0 never seen, 1 visited, 2 met
  std::string plateSprite, backdropSprite;
  BirdLook look;
  int grab = 0;
  double grabOffset = 0;
  int spiritGone = 0;  // the story bird is away

  void on_create() override;
  bool hit(double px, double py) const override;
  void on_global_left_press() override;
  void on_global_left_release() override;
  void on_left_release() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;

  // Fills the slot for album position p.
  void load(int position);
  // Within the visible window: strictly within 420 of the screen centre.
  bool in_window() const;
  // At rest: strictly within 5 of its home.
  bool at_rest() const;
};

// Creates and fills the twelve slots of the current page.
void scp_birds_fill_items();
// Turns to the next or previous page (wrapping) and refills.
void scp_birds_next_page();
void scp_birds_prev_page();

// The name a bird shows: its nickname, or its name when it has none (column 37 holds 0 or an empty text).
std::string bird_shown_name(int bird);
// Whether the story bird (bird 1) is away: the highest story chapter read is exactly 9.
bool story_bird_gone();

// Registers the album's screens, fades and hooks.
void scp_album_register();

}  // namespace game
