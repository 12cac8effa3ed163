#pragma once
// The list screens' paging parts: a row of tab buttons over the list, the
// two page arrows beside it and the item slots of a page. A screen's tabs,
// arrows and slots are thin named kinds of these, answering only what is the
// screen's own (which tab is open, what a tap or a turn does).
#include <initializer_list>
#include <string>

#include "engine/world.h"
#include "game/frame/button.h"

namespace game {

// A tab: sprite spr_shop_tab (image 1 while it is open or held), its label
// fitted inside, and the tab arrow under the open one.
class obj_tab_btn : public obj_generic_btn {
  OBJECT_TYPE(obj_tab_btn, obj_generic_btn)

  int tab = 0;            // the screen's tab number
  std::string label;
  int pressed = 0;        // held on it at menu tier 2; cleared by any release
  double arrowDy = 45;    // the tab arrow's offset below the tab's centre

  void on_create() override;
  void on_left_held() override;
  void on_global_left_release() override;
  void on_draw(eng::Canvas& c) override;

  // Whether this tab is the one its screen shows.
  virtual bool is_open() const { return false; }

 protected:
  void name_tab(int number, const std::string& text);
};

// Where a row of `count` tabs stands: centred on `x`, one step apart, the step
// at most 180 and on phones narrow enough that the row fits the screen's
// width; each tab is scaled to leave a gap to the next.
struct TabRow {
  double step = 180;
  double scale = 1;
  double dx(int i, int count) const { return (i - (count - 1) / 2.0) * step; }
};
TabRow scp_tab_row(int count);

// A page arrow: sprite spr_shop_arrow, mirrored for the left one. A release
// asks its screen to turn by `step`.
class obj_page_arrow : public obj_generic_btn {
  OBJECT_TYPE(obj_page_arrow, obj_generic_btn)

  int step = 1;  // -1 the left arrow, +1 the right

  void on_create() override;
  void on_left_release() override;

  // The screen's turn; the arrow kinds answer it.
  virtual void turn(int) {}
};

// A screen's page arrows as thin named kinds: `base` answers the turn (its
// turn() is the screen's), `left` turns back a page and `right` on.
#define PW_PAGE_ARROWS(base, left, right) \
  class base : public obj_page_arrow {    \
    OBJECT_TYPE(base, obj_page_arrow)     \
    void turn(int step) override;         \
  };                                      \
  class left : public base {              \
    OBJECT_TYPE(left, base)               \
    left() { step = -1; }                 \
  };                                      \
  class right : public base {             \
    OBJECT_TYPE(right, base)              \
  };

// Turns global.page one page on (delta > 0) or back, wrapping round the
// global.itemHeight pages, and never below page 1.
void scp_turn_page_number(int delta);

// Turns a list screen's page: its slots (of kind Slot) go, the page number
// turns and `fill` lays out the slots of the new page.
template <class Slot, class Fill>
void scp_turn_page(int delta, Fill fill) {
  eng::world().destroy_all<Slot>();
  scp_turn_page_number(delta);
  fill();
}

// An item slot of a paged list: sprite spr_shop_slot, one tab's item, swiped
// along with the page's other slots on phones.
class obj_page_slot : public eng::Instance {
  OBJECT_TYPE(obj_page_slot, eng::Instance)

  int itemNo = 0;         // the item shown; 0 for an empty slot, which takes no taps
  int tab = 0;            // the tab this slot was filled for
  int grab = 0;           // 1 while a press holds the slots
  double grabOffset = 0;  // slot x minus pointer x at the press

  void on_create() override;
  bool hit(double px, double py) const override;
  void on_global_left_release() override;

  // Within the visible window: strictly within 420 of the list's centre.
  bool in_window() const;
  // At rest: strictly within 5 of its start.
  bool at_rest() const;
  // The x of the list's centre; the screen's slot kind answers it.
  virtual double list_x() const { return x; }

 protected:
  // On phones, a press starts a swipe of the slots unless it is on a visible
  // instance of one of the named controls.
  void grab_unless_on(std::initializer_list<const char*> controls);
};

// A named tab of a screen's tab kind `base`: tab `number`, labelled `text`.
#define PW_NAMED_TAB(base, name, number, text) \
  class name : public base {                   \
    OBJECT_TYPE(name, base)                    \
    void on_create() override {                \
      base::on_create();                       \
      name_tab(number, text);                  \
    }                                          \
  };

// The four item tabs of a shop-like screen as named kinds of its tab kind
// `base`: 0 Toys, 1 Treats, 2 Hats, 3 Misc.
#define PW_ITEM_TABS(base, toys, treats, hats, misc) \
  PW_NAMED_TAB(base, toys, 0, "Toys")                \
  PW_NAMED_TAB(base, treats, 1, "Treats")            \
  PW_NAMED_TAB(base, hats, 2, "Hats")                \
  PW_NAMED_TAB(base, misc, 3, "Misc")

}  // namespace game
