// Debugging rooms for looking at the shared widgets: "rm_scroll_showcase"
// shows a list of forty rows in the scroll list, and "rm_keyboard_showcase"
// opens the on-screen keyboard over an options-like screen with its close
// button. Start them with --room NAME (with --phone for the phone layout).
#include "game/debug/widgets_room.h"

#include <string>

#include "engine/world.h"
#include "game/debug/showcase_room.h"
#include "game/frame/back.h"
#include "game/frame/cursor.h"
#include "game/frame/keyboard.h"
#include "game/frame/log.h"
#include "game/frame/scroll_list.h"
#include "game/frame/util.h"
#include "game/globals.h"

namespace game {

namespace {

// The holder sets number and holder right after create, so draw_item prints the value given there
// and not the 0 it starts with.
class obj_showcase_row : public obj_scroll_item {
  OBJECT_TYPE(obj_showcase_row, obj_scroll_item)
  int number = 0;
  void draw_item(eng::Canvas& c, double ix, double iy) override {
    const double w = global.desktopMode == 1 ? 860 : 480;
    // The picture is stretched about the row's centre: at width 480 it runs from ix - 240 to ix +
    // 240 and is 80 high, which leaves a gap of 20 between rows set 100 apart.
    c.sprite_stretched("spr_panel_400x80", 0, ix - w / 2, iy - 40, w, 80);
    c.set_font("fnt_main");
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.set_colour(kBrown, 1);
    c.text(ix, iy, "Row " + std::to_string(number));
  }
};

class obj_showcase_list : public obj_scroll_holder {
  OBJECT_TYPE(obj_showcase_list, obj_scroll_holder)
  void on_create() override {
    global.menuArea = "Showcase";
    // The row loop reads scrollSurf_X, scrollSurf_Y and scrollSurf_WIDTH, so this call has to come
    // before it.
    scp_scroll_surface_setup(*this);
    double bottom = 0;
    for (int i = 0; i < 40; ++i) {
      const double ry = scrollSurf_Y + 60 + 100.0 * i;
      auto& row = world().create<obj_showcase_row>(scrollSurf_X + scrollSurf_WIDTH / 2.0, ry, depth() - 5);
      row.number = i + 1;
      row.holder = id();
      bottom = ry + 60;
    }
    // How far the content overhangs the visible surface. The last row has i = 39, so its centre
    // lies 60 + 3900 = 3960 below scrollSurf_Y and bottom lies at 4020; the range is then 4020 -
    // scrollSurf_HEIGHT. It must be set before it is shared.
    list_max_Y = bottom - scrollSurf_Y - scrollSurf_HEIGHT;
    scp_scroll_share_range(*this);
    scp_scroll_surface_setup_end(*this);
  }
  void on_step() override { scp_scroll_control(*this); }
  void on_draw(eng::Canvas& c) override { scp_scroll_draw(*this, c); }
};

class obj_keyboard_showcase : public eng::Instance {
  OBJECT_TYPE(obj_keyboard_showcase, eng::Instance)
  void on_create() override {
    global.menuArea = "Options";
    world().create<obj_btn_close>(global.ww - 120, 120, depth() - 1);
    // The keyboard is opened from the alarm and not here, so the close button and the "Code"
    // handler already exist when it comes up.
    alarm[0] = 1;
    scp_keyboard_register_ok("Code", [](const std::string& text) { scp_log("Code entered: " + text); });
  }
  void on_alarm(int) override { scp_input_desktop("Code", "Enter Code", "", 0, this); }
};

void start(eng::World& w, bool keyboard) {
  // A cursor that already exists is kept, so entering the room never adds a second one.
  if (!w.exists<obj_cursor>()) w.create<obj_cursor>(0, 0, -900000);
  if (keyboard)
    w.create<obj_keyboard_showcase>(0, 0, 0);
  else
    w.create<obj_showcase_list>(0, 300, 0);
}

}  // namespace

void register_widget_rooms(eng::World& w) {
  // The flag is captured by value because the creation function runs long after this loop has
  // ended.
  for (const bool keyboard : {false, true})
    add_showcase_room(w, keyboard ? "rm_keyboard_showcase" : "rm_scroll_showcase", "spr_bg_garden",
                      [keyboard](eng::World& room) { start(room, keyboard); });
}

}  // namespace game
