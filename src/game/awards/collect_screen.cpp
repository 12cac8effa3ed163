// The collection page.
#include "game/awards/collect_screen.h"

#include "engine/world.h"
#include "game/frame/ads.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/fade.h"
#include "game/frame/fit.h"
#include "game/frame/main_menu.h"
#include "game/frame/navigation.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"

namespace game {

namespace {

constexpr double kRowStep = 70;
constexpr int kRowsInFront = 10;
constexpr int kBannerInFront = 50;

}  // namespace

// Builds the rows from one table of results. The table must be filled before the loop, because
// each row copies its figure, check and label and doesn't look at the table again.
void obj_collect::on_create() {
  eng::World& w = world();
  desktopMode = global.desktopMode;
  // The window's size on desktop follows the menu area.
  global.menuArea = "Collect";
  scp_scroll_surface_setup(*this);
  scp_ads_banner_show();
  const bool desk = desktopMode == 1;
  // On phones the banner stands above the list's frame, so it covers no row.
  banner = w.create<obj_collect_ban>(global.ww / 2, desk ? 80 : scrollSurf_Y - 84, depth() - kBannerInFront).id();
  section = "Birds";
  collect = scp_collect_get_data();

  // Desktop starts the rows at a fixed height, while phones start 200 above the screen's middle: a
  // height of 1600 gives 600.
  const double first = desk ? 400 : global.hh / 2 - 200;
  const double quarter = scrollSurf_WIDTH / 4.0;
  const int per_row = desk ? 2 : 1;
  // Ten rows make (10 + 1) / 2 = 5 lines on desktop and 10 lines on phones.
  const int list_rows = (kCollectRows + per_row - 1) / per_row;
  for (int i = 0; i < kCollectRows; ++i) {
    const int row = i / per_row, col = i % per_row;
    const double cx = desk ? scrollSurf_X + quarter * (col == 0 ? 1 : 3) : scrollSurf_X + scrollSurf_WIDTH / 2.0;
    auto& item = w.create<obj_collect_item>(cx, first + kRowStep * row, depth() - kRowsInFront);
    item.holder = id();
    item.collectStats = collect[i].figure;
    item.collectCheck = collect[i].check;
    item.collectString = collect[i].label;
  }
  const double base = desk ? first - 100 : first;
  // On phones, with a first row at 600 and a window 800 high, this is 600 + 700 - 800 - 100 = 400.
  // Desktop measures from 100 above its first row, which lowers the limit by that much.
  list_max_Y = (base + kRowStep * list_rows) - scrollSurf_HEIGHT - 100;
  scp_scroll_share_range(*this);
  scp_scroll_surface_setup_end(*this);
  visible = true;
}

void obj_collect::on_step() { scp_scroll_control(*this); }

void obj_collect::on_draw(eng::Canvas& c) { scp_scroll_draw(*this, c); }

void obj_collect::on_destroy() {
  obj_scroll_holder::on_destroy();
  eng::World& w = world();
  if (eng::Instance* b = w.by_id(banner)) b->destroy();
  w.destroy_all<obj_collect_btn, obj_btn_close>();
}

void obj_collect_item::on_create() {
  sprite_index = "spr_collect_item";
  image_speed = 0;
}

void obj_collect_item::draw_item(eng::Canvas& c, double ix, double iy) {
  c.sprite(sprite_index, 0, {ix, iy});
  // Only a check of exactly 1 picks frame 1; any other value draws frame 0.
  c.sprite("spr_collect_check", collectCheck == 1 ? 1 : 0, {ix - 215, iy});
  c.set_font("fnt_name");
  c.set_colour(kBrown, 1);
  scp_draw_text_fit(c, {ix - 110, iy, 150, 50}, collectStats, false, 1, 0, 0, -1, eng::HAlign::Left);
  c.set_font("fnt_mail_text");
  scp_draw_text_fit(c, {ix + 95, iy, 250, 50}, collectString, false, 1, 0, 0, -1, eng::HAlign::Left);
}

void obj_collect_ban::on_create() {
  sprite_index = "spr_collect_banner";
  image_speed = 0;
}

void obj_collect_btn::on_left_release() {
  scp_snd_btn_click();
  // Goes through the pages that exist, so a press with no page open makes the click sound and
  // changes nothing.
  eng::world().for_each<obj_collect>([&](obj_collect& page) {
    page.collect = scp_collect_get_data();
    if (tab) page.section = label;
  });
}

void obj_collect_btn::on_draw(eng::Canvas& c) {
  bool lit = btnPressed != 0;
  // Any button is lit while pressed. A tab also stays lit as long as the page's section equals its
  // label, so after a release on "Items" that tab keeps its light and arrow.
  eng::world().for_each<obj_collect>([&](obj_collect& page) { lit = lit || (tab && page.section == label); });
  // Any label other than "Birds" or "Items" gets the total picture. The std::string in the first
  // branch is needed, since two plain character pointers can't be added.
  c.sprite("spr_btn_" + (label == "Birds" ? std::string("birds") : label == "Items" ? "items" : "total"), lit ? 1 : 0,
           {x, y});
  if (tab && lit) c.sprite("spr_collect_tab_arrow", 0, {x, y + 50});
}

void install_collect_screen() {
  ScreenRegistration r;
  r.type = "obj_collect";
  r.tier = 2;
  r.area = "Collect";
  // The area and tier to return to are handed over here, and the return action below sets neither.
  r.back = scp_back_by_fade("Main From Collect", "Main Menu", 1);
  r.menu = scp_menu_slot<obj_btn_collect>("obj_btn_collect", MenuOffset{-225, 60}, MenuOffset{-230, 200});
  scp_register(std::move(r));
  scp_fade_register_action("Collect", [](obj_fade_transition&) {
    scp_ads_popup_show();
    eng::world().destroy_all<obj_main_menu>();
    // The backdrop is switched before the page is made, so the objects hidden by the switch can't
    // include the page. The badge list switches afterwards and has to show itself again.
    scp_switch_bg("Mail");
    eng::world().create<obj_collect>(0, 0, kCollectScreenDepth);
    global.menuTier = 2;
  });
  scp_fade_register_action("Main From Collect", [](obj_fade_transition&) {
    destroy_named("obj_collect");
    scp_switch_bg("Main Menu");
    set_visible_named("obj_egg_talk", true);
    scp_open_main_menu();
  });
}

}  // namespace game
