#pragma once
// The debug menu over the garden room (menu area "Main Debug"): a scroll
// list of labelled entries that change the currencies, the visiting birds or
// the bird table, dump a catalogue table to the log, delete the saved data,
// jump to another room or end the game; while it is open, a few keys raise
// test pop-ups and sample awards. A development tool: only the main menu's
// debug button opens it, and that button exists only while testMode is 1.
#include <functional>
#include <string>
#include <vector>

#include "engine/instance.h"
#include "game/frame/scroll_list.h"

namespace game {

// Rows of the list: the first at kDebugFirstRow below the window's top, each further one kDebugRowStep lower.
inline constexpr double kDebugFirstRow = 110;
inline constexpr double kDebugRowStep = 70;

class obj_debug : public obj_scroll_holder {
  OBJECT_TYPE(obj_debug, obj_scroll_holder)

  std::vector<std::string> listArray;  // the entry labels in list order
  int listArrayHeight = 0;

  void on_create() override;
  void on_step() override;
  void on_draw(eng::Canvas& c) override;
  void on_key_release(int key) override;
  void on_global_right_release() override;
};

// One entry: `state` is the label it was made with and picks its action;
// `tagline` is what it shows. The two step counters belong to the entry.
class obj_debug_btn : public obj_scroll_item {
  OBJECT_TYPE(obj_debug_btn, obj_scroll_item)

  int itemNo = 0;
  std::string state;
  std::string tagline;
  int wappity = 0;           // "Delete Data": 0 asks, then deletes
  int wappityBirdVisit = 0;  // "Set Birds to Visited?": 0, 1, 2
  int btnPressed = 0;

  void on_left_held() override;
  void on_left_release() override;
  void on_global_left_release() override;
  void draw_item(eng::Canvas& c, double ix, double iy) override;
  bool hit(double px, double py) const override;
};

// "Create Array" fills listArray of an obj_debug; "Perform Action" runs the
// action of an obj_debug_btn's state. Any other mode or state does nothing.
void scp_debug_info(eng::Instance& self, const std::string& mode);

// The entry labels in list order.
const std::vector<std::string>& debug_entry_labels();

// After "Delete Data" wiped the files: every table, the wallet and the
// settings go back to their new-game values in memory, and the garden drops
// its toys, birds, bookings, seed and letters, so that no later save can write
// the deleted progress back. The open screen (menu area and tier) stays.
void scp_debug_reset_progress();

// Lets the main menu's debug button open the menu.
void install_debug_menu();

}  // namespace game
