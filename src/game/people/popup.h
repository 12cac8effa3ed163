#pragma once
// The character pop-up: a shopkeeper's face beside a speech box (or two faces
// and two boxes), typing a few pages of talk. It pauses the game while open,
// and its close pays what the pages promised.
#include <cstdint>
#include <string>

#include "engine/instance.h"
#include "game/npcs/popup_pages.h"

namespace game {

inline constexpr int kPopupDepth = -850000;
inline constexpr int kPopupShowDelay = 15;   // frames before the box fades in
inline constexpr int kPopupFadeOut = 10;     // frames of the closing fade
inline constexpr int kPopupCloseWait = 2;    // frames between the closing press and the release it takes

class obj_npc_popup_control : public eng::Instance {
  OBJECT_TYPE(obj_npc_popup_control, eng::Instance)

  PopupContent content;        // the key (`message`), pages and prize
  int page = 0;                // the page on show
  int typed = 0;               // characters of it typed so far
  int showDelay = kPopupShowDelay;
  double alpha = 0;            // box, face and marks
  double dim = 0;              // the backdrop
  bool secondBox = false;      // the second box has been shown once
  double box1Shift = 0, box2Shift = 0;  // the boxes' vertical moves (to -120 and +120)
  int64_t closePressFrame = -1;  // the press on the last page that asked to close
  int fadeOut = -1;            // frames left of the closing fade (-1: not closing)

  void named_fields(eng::NamedFields& out) const override;
  void on_create() override;
  void on_step() override;
  void on_alarm(int n) override;
  void on_global_left_press() override;
  void on_global_left_release() override;
  void on_destroy() override;
  void on_draw_gui(eng::Canvas& c) override;

  // Starts the first page (user event 0).
  void on_user(int n) override;
  const PopupPage* current() const;
  bool page_complete() const;
  bool last_page() const;
  // Where a box and its face sit now (box 0 or 1).
  double box_x(int box) const;
  double box_y(int box) const;
  double face_x(int box) const;
};

// Opens the pop-up for `key` (or reuses the open one) and shows its first page.
void scp_npc_popup(const std::string& key);

// Sets the hooks through which the rest of the game raises the pop-up.
void install_popup();

}  // namespace game
