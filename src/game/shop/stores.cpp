/*
 * Draws and runs two small paged stores, handles purchases from the recolor list, and connects the
 * stores to the screens, fades, back steps and debugging rooms that open or close them. Press,
 * step and release share one state: a press takes hold of the slots, each step hands the offset to
 * the glide, and the release ends as a tab, a page turn, a tapped row or nothing. A tapped row
 * becomes a StoreItem and opens a dialog above the store. List row 0 is never an item, so a list
 * of height h holds h - 1 items. The global menuArea decides whether a list takes input, so it
 * must be right before and after each store is created.
 */
#include "game/shop/stores.h"

#include <cmath>

#include "engine/canvas.h"
#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/cursor.h"
#include "game/frame/fade.h"
#include "game/frame/feather_counter.h"
#include "game/frame/fit.h"
#include "game/frame/log.h"
#include "game/frame/main_menu.h"
#include "game/frame/navigation.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/saves/wallet.h"
#include "game/shop/cash_shop.h"
#include "game/shop/garden_styles.h"
#include "game/shop/item_catalogue.h"
#include "game/shop/item_columns.h"
#include "game/shop/recolor_lists.h"
#include "game/shop/seed_shop.h"
#include "game/shop/sets.h"
#include "game/shop/shop_screen.h"
#include "game/shop/store_buy.h"

namespace game {

namespace {

// A page's four places: two columns, two rows (the rows by store).
constexpr double kColumnDx[2] = {-110, 120};
// The neighbouring pages lie this far to each side of the current one.
constexpr double kPageDx = 565;
// Half sizes, used both for hits and for skipping slots off the screen. The columns are 230 apart
// and a slot is 224 wide, so the areas of two neighbouring slots never overlap.
constexpr double kSlotHalfW = 112, kSlotHalfH = 95;
constexpr double kArrowHalfW = 36, kArrowHalfH = 50, kArrowScale = 0.9;
// Both are offsets from the store's centre, so the band is 565 high and reaches a little further
// down than up.
constexpr double kBandTop = -265, kBandBottom = 300;
constexpr double kTabDy = -200, kTabScale = 0.8;

// Fills the view behind a store in the debugging rooms. It is created at depth 1000, far behind
// the stores at kStoreDepth.
class obj_store_backdrop : public eng::Instance {
  OBJECT_TYPE(obj_store_backdrop, eng::Instance)
  void on_draw(eng::Canvas& c) override { c.sprite_stretched("spr_bg_garden", 0, 0, 0, global.ww, global.hh); }
};

// A point exactly on the edge counts as outside.
bool inside(double px, double py, double cx, double cy, double hw, double hh) {
  return px > cx - hw && px < cx + hw && py > cy - hh && py < cy + hh;
}

void at(eng::Canvas& c, const std::string& name, double x, double y, double scale = 1, int frame = 0) {
  c.sprite_scaled(name, frame, x, y, scale);
}

// The store whose slots are gliding: the glide's page turns reach it.
obj_store_pages* g_gliding = nullptr;
// The glide takes its page turns as plain functions with no argument, so these two find their
// store through g_gliding and do nothing while it is null.
void glide_next() {
  if (g_gliding) g_gliding->turn(1);
}
void glide_prev() {
  if (g_gliding) g_gliding->turn(-1);
}

// Hidden buttons are skipped, so a press where one lies unseen still takes hold of the slots.
bool on_menu_button(double px, double py) {
  for (eng::Instance* i : eng::world().by_type_name("obj_btn_menu"))
    if (i->visible && i->hit(px, py)) return true;
  return false;
}

// A slot's price plate: the currency's icon and the price.
void price_plate(eng::Canvas& c, double sx, double sy, const std::string& price, bool shiny, bool outline) {
  at(c, "spr_shop_price_plate", sx - 10, sy + 70, 0.8);
  at(c, shiny ? "spr_shop_sfeather" : "spr_shop_nfeather", sx - 53, sy + 70, 0.8);
  c.set_font("fnt_main");
  c.set_colour(outline ? eng::c_white : kBrown);
  scp_draw_text_fit(c, {sx + 2, sy + 70, 68, 34}, price, false, 1, outline ? 3 : 0, kBrown);
}

void slot_name(eng::Canvas& c, double sx, double sy, const std::string& name) {
  at(c, "spr_shop_item_banner", sx, sy - 72, 0.6);
  c.set_font("fnt_main");
  c.set_colour(eng::c_white);
  scp_draw_text_fit(c, {sx, sy - 75, 160, 30}, name, true, 0.7);
}

}  // namespace

// ---- the paged stores ----

void obj_store_pages::set_pages() {
  // Counts from the list's current height, so the list must be rebuilt, and the tab chosen, before
  // this call. A height of 5 is four items on one page and gets no label; 6 is the first height
  // that does.
  pages = seed_shop_page_count(list_height());
  page = 1;
  slide = 0;
  drawPageNumber = list_height() > 5 ? 1 : 0;
}

// Wraps at both ends: with 3 pages, next from 3 gives 1 and previous from 1 gives 3. The offset is
// cleared even when there are no pages, so the slots never stay shifted.
void obj_store_pages::turn(int by) {
  slide = 0;
  if (pages <= 0) return;
  if (by > 0)
    page = page >= pages ? 1 : page + 1;
  else
    page = page <= 1 ? pages : page - 1;
}

// Slots 0 and 1 form the upper row, 2 and 3 the lower. With slide 0, slot 1 of the next page has
// its centre at x + 120 + 565, which is x + 685.
void obj_store_pages::slot_place(int k, double& sx, double& sy, int which) const {
  sx = x + kColumnDx[k % 2] + which * kPageDx + slide;
  sy = y + row_dy(k < 2 ? 1 : 0);
}

// Page 1 shows rows 1 to 4, page 2 rows 5 to 8. In a list of height 7, page 2 gives rows 5 and 6,
// and its last two slots return 0. With two pages, both neighbours are the same other page.
int obj_store_pages::slot_row(int k, int which) const {
  int p = page;
  if (which > 0) p = page >= pages ? 1 : page + 1;
  if (which < 0) p = page <= 1 ? pages : page - 1;
  const int row = 4 * p - 3 + k;
  return row > 0 && row < list_height() ? row : 0;
}

bool obj_store_pages::neighbours_shown() const {
  // A phone's view shows only the current page at rest, the neighbours come
  // in with a swipe; a desktop's view is wide enough to show them at rest,
  // so there they show only while the slots move.
  if (pages <= 1) return false;
  // The offset must come back to exactly 0 before a desktop hides the neighbours again.
  return global.desktopMode != 1 || std::fabs(slide) > 0;
}

int obj_store_pages::slot_at(double px, double py) const {
  // Only the slots that are drawn take taps.
  for (int which : {0, 1, -1}) {
    // The current page is first in the order, so when the neighbours are hidden the search ends
    // after it.
    if (which != 0 && !neighbours_shown()) break;
    for (int k = 0; k < 4; ++k) {
      double sx, sy;
      slot_place(k, sx, sy, which);
      const int row = slot_row(k, which);
      if (row != 0 && inside(px, py, sx, sy, kSlotHalfW, kSlotHalfH)) return row;
    }
  }
  return 0;
}

// The limit that tells a tap from a swipe: slots moved by 4 still take a tap, moved by 5 they do
// not.
bool obj_store_pages::at_rest() const { return std::fabs(slide) < 5; }

// 10 from the edges of a phone's view; as near the page on a desktop's.
double obj_store_pages::arrow_dx() const { return std::min(global.ww / 2, 320.0) - 10 - kArrowHalfW; }

// Both arrows sit 20 below the store's centre, the same place where draw_band draws them, so the
// two must change together.
int obj_store_pages::arrow_at(double px, double py) const {
  if (!arrows_shown()) return 0;
  if (inside(px, py, x - arrow_dx(), y + 20, kArrowHalfW, kArrowHalfH)) return -1;
  if (inside(px, py, x + arrow_dx(), y + 20, kArrowHalfW, kArrowHalfH)) return 1;
  return 0;
}

// Notes whether the list was open even when the press is on the menu button, because the release
// reads pressedOpen to tell its own taps from a dialog's.
void obj_store_pages::on_global_left_press() {
  pressedOpen = list_open() ? 1 : 0;
  if (!list_open()) return;
  const double px = world().input().mouse_x, py = world().input().mouse_y;
  if (on_menu_button(px, py)) return;
  grab = 1;
  // Keeps the slots from jumping to the pointer: pressed at 300 with slide 0 the offset is -300,
  // so a pointer at 340 gives slide 40.
  grabOffset = slide - px;
}

// Hands the offset to the glide each step while the list is open. A list that closes during a
// swipe drops its hold here, so the slots do not follow the pointer under a dialog.
void obj_store_pages::on_step() {
  if (!list_open()) {
    grab = 0;
    return;
  }
  // One page only: the slots stay where they are.
  const int follow = grab == 1 && list_height() > 5 ? 1 : 0;
  if (grab == 1 && !follow) return;
  // Set just for the length of the call, so a page turn reaches this store and no pointer to it is
  // left behind once it is destroyed.
  g_gliding = this;
  scp_paged_slot_glide(slide, 0, follow, grabOffset, glide_next, glide_prev);
  g_gliding = nullptr;
}

// Settles the swipe first, then tries the arrows, then the slots. An arrow wins where it overlaps
// a slot, as it can on a narrow view.
void obj_store_pages::on_global_left_release() {
  // The slots end where the pointer let go.
  if (grab == 1 && list_open() && list_height() > 5) slide = world().input().mouse_x + grabOffset;
  grab = 0;
  // A release whose press began over a dialog (its accept or no, say) is the dialog's.
  const bool pressed_here = pressedOpen == 1;
  // Cleared before the early returns below, so one press can lead to one slot tap at most.
  pressedOpen = 0;
  const double px = world().input().mouse_x, py = world().input().mouse_y;
  if (!arrows_need_list_open() || list_open()) {
    if (const int a = arrow_at(px, py)) {
      scp_snd_btn_click();
      turn(a);
      return;
    }
  }
  // The offset set above is what at_rest tests, so letting go at the end of a swipe opens no
  // dialog.
  if (!pressed_here || !list_open() || !at_rest()) return;
  if (const int row = slot_at(px, py)) slot_tapped(row);
}

// Paints from back to front: the backdrop, the tiled band, the veils above and below it, the
// borders, then banner, arrows and page label. Slots are drawn by the caller afterwards, so they
// lie on top of these.
void obj_store_pages::draw_band(eng::Canvas& c, const std::string& banner, double banner_dy) {
  scp_draw_fadebg(c);
  const double top = y + kBandTop, bottom = y + kBandBottom;
  c.rect(0, top, global.ww, bottom, eng::make_colour(252, 236, 204), 1);
  c.sprite_tiled("spr_shop_tile", 0, 0, top);
  // The tile covers the screen; the dim veil goes back over what lies outside the band.
  c.rect(0, 0, global.ww, top, kBrown, 0.5);
  c.rect(0, bottom, global.ww, global.hh, kBrown, 0.5);
  // Each border is centred on an edge of the band, which needs its height; a sprite that is not
  // found counts as height 0.
  const eng::SpriteInfo* border = eng::sprites().info("spr_menu_border");
  const double bh = border ? border->height : 0;
  c.sprite_stretched("spr_menu_border", 0, 0, top - bh / 2, global.ww, bh);
  c.sprite_stretched("spr_menu_border", 0, 0, bottom - bh / 2, global.ww, bh);
  at(c, banner, x, y + banner_dy);
  if (arrows_shown()) {
    for (int s : {-1, 1}) {
      eng::SpriteDraw d;
      d.x = x + s * arrow_dx();
      d.y = y + 20;
      // The left arrow is the same sprite mirrored by a negative scale.
      d.xscale = s * kArrowScale;
      d.yscale = kArrowScale;
      c.sprite("spr_shop_arrow", 0, d);
    }
  }
  if (drawPageNumber == 1 && pages > 0) {
    c.set_font("fnt_main");
    c.set_colour(kBrown);
    scp_draw_text_fit(c, {x + 240, y + 262, 120, 34}, std::to_string(page) + " / " + std::to_string(pages), false,
                      0.8, 0, 0, -1, eng::HAlign::Right);
  }
}

// Draws the pages that slot_at searches, so what is seen is what can be tapped. Empty slots get no
// frame, and slots wholly outside the view are skipped.
void obj_store_pages::draw_slots(eng::Canvas& c) {
  for (int which : {-1, 0, 1}) {
    if (which != 0 && !neighbours_shown()) continue;
    for (int k = 0; k < 4; ++k) {
      const int row = slot_row(k, which);
      if (row == 0) continue;
      double sx, sy;
      slot_place(k, sx, sy, which);
      if (sx + kSlotHalfW < 0 || sx - kSlotHalfW > global.ww) continue;
      at(c, "spr_shop_slot", sx, sy);
      draw_slot(c, row, sx, sy);
    }
  }
}

// ---- the seed shop ----

int obj_shop_misc::list_height() const { return global.invMiscHeight; }

bool obj_shop_misc::list_open() const { return global.menuArea == "Seed Shortcut" || global.menuArea == "Misc Shop"; }

// The menu area tells how the store was entered: from "NPC Vorav" it becomes "Misc Shop", an area
// already "Misc Shop" stays, and anything else becomes "Seed Shortcut". Each has its own back step
// in install_stores.
void obj_shop_misc::on_create() {
  scp_reset_misc_shop();
  if (global.menuArea == "NPC Vorav") global.menuArea = "Misc Shop";
  if (global.menuArea != "Misc Shop") global.menuArea = "Seed Shortcut";
  set_pages();
}

// The dialog is an instance of its own, so it would outlive the store if it were not destroyed
// here.
void obj_shop_misc::on_destroy() { world().destroy_all<obj_misc_buy>(); }

void obj_shop_misc::slot_tapped(int row) {
  scp_snd_btn_click();
  // Lower depths lie in front: a store at -400 puts its dialog at -410.
  scp_misc_open_buy(misc_store_item(row), x, y, depth() - 10);
}

void obj_shop_misc::draw_slot(eng::Canvas& c, int row, double sx, double sy) {
  // The list row holds the catalogue id; the picture, name and price are read from the catalogue
  // under that id.
  const int id = static_cast<int>(global.invMisc.whole(row, MISC_ID));
  const eng::Table& t = global.itemMisc;
  const std::string pic = t.get(id, MISC_SPRITE).to_string();
  if (!pic.empty()) c.sprite(pic, 0, scp_fit_sprite(pic, {sx, sy - 2, 150, 96}));
  slot_name(c, sx, sy, t.str(id, MISC_NAME));
  price_plate(c, sx, sy, t.get(id, MISC_PRICE).to_string(), t.num(id, MISC_SHINY) == 1, true);
}

void obj_shop_misc::on_draw(eng::Canvas& c) {
  draw_band(c, "spr_seed_shop_title_ban", -245);
  draw_slots(c);
}

// ---- the recolor and set store ----

bool scp_recolor_buy_id(int tab, int id) {
  eng::Table& cat = tab == 0 ? global.itemToys : global.itemHats;
  // Id 0 is refused like one past the end, since it stands for no item.
  if (id <= 0 || id >= cat.height()) return false;
  if (tab == 0 && cat.num(id, TOY_OWNED) > 0) return false;  // a toy is bought once
  const eng::Value& p = cat.get(id, tab == 0 ? TOY_PRICE : HAT_PRICE);
  // A price of 0 is allowed. A negative one must stop here, because any wallet would pass the
  // comparison below.
  if (!p.is_real() || !std::isfinite(p.real()) || p.real() < 0) {
    scp_log("recolor store: item " + std::to_string(id) + " has no price that is a number; not sold");
    return false;
  }
  const bool shiny = cat.num(id, tab == 0 ? TOY_SHINY : HAT_SHINY) == 1;
  // Written as a negated >= so that a wallet that is not a number also fails. With a price of 50,
  // a wallet of 50 buys and 49 does not.
  if (!((shiny ? global.sfeathers : global.feathers) >= p.real())) {
    scp_no_afford(shiny ? "shinyfeathers" : "feathers");
    scp_update_feather_display("Snap");
    return false;
  }
  // The item is saved first, then the wallet in the same call: an
  // interruption may leave it unpaid, never paid and missing.
  if (tab == 0) {
    cat.set(id, TOY_OWNED, 1);
    scp_data_save("toyData");
    rebuild_inventory_after_grant();
    scp_reset_recolor_toys();
  } else {
    // Unlike a toy, a hat can be bought again: owned stays 1 and the quantity grows by one each
    // time.
    cat.set(id, HAT_OWNED, 1);
    cat.set(id, HAT_QUANTITY, cat.num(id, HAT_QUANTITY) + 1);
    scp_data_save("hatsData");
    rebuild_inventory_after_grant();
    scp_reset_recolor_hats();
  }
  scp_feathers("take", shiny ? "shiny" : "normal", p.real());
  scp_update_feather_display("Snap");
  scp_snd_btn_click();
  return true;
}

// Turns a list row into a catalogue id. Any tab other than 0 reads the hat list, so callers must
// pass 0 or 2 and keep the Sets tab out.
bool scp_recolor_buy(int tab, int row) {
  const eng::Table& list = tab == 0 ? global.invRecolorToys : global.invRecolorHats;
  const int h = tab == 0 ? global.invRecolorToysHeight : global.invRecolorHatsHeight;
  if (row <= 0 || row >= h) return false;
  return scp_recolor_buy_id(tab, static_cast<int>(list.whole(row, tab == 0 ? RECOLOR_TOY_ID : RECOLOR_HAT_ID)));
}

int obj_shop_recolors::list_height() const {
  if (tab == 0) return global.invRecolorToysHeight;
  if (tab == 2) return global.invRecolorHatsHeight;
  // Sets has no list: a height of 1 means no items, which leaves it without slots, arrows, swipe
  // and page label.
  return 1;
}

bool obj_shop_recolors::list_open() const {
  return global.menuArea == "Recolor Shop" || global.menuArea == "Recolor Shop Shortcut";
}

// Both lists are rebuilt up front, so switching tabs later needs no rebuild. The store opens on
// Sets; a caller that wants another tab calls choose_tab after creating it.
void obj_shop_recolors::on_create() {
  scp_reset_recolor_toys();
  scp_reset_recolor_hats();
  if (global.menuArea == "NPC Zoey") global.menuArea = "Recolor Shop";
  if (global.menuArea != "Recolor Shop") global.menuArea = "Recolor Shop Shortcut";
  choose_tab(1);
}

void obj_shop_recolors::on_destroy() {
  world().destroy_all<obj_sets_btn, obj_recolors_buy>();
}

double obj_shop_recolors::tab_dx(int t) const { return t == 0 ? -145 : t == 1 ? 0 : 150; }

// Returns -1 between tabs. A tab is 136 wide, so the gaps are 9 and 14 and no point belongs to two
// tabs.
int obj_shop_recolors::tab_at(double px, double py) const {
  for (int t = 0; t < 3; ++t)
    if (inside(px, py, x + tab_dx(t), y + kTabDy, 85 * kTabScale, 38 * kTabScale)) return t;
  return -1;
}

void obj_shop_recolors::choose_tab(int t) {
  tab = t;
  global.sectionToys = t == 0;
  global.sectionSets = t == 1;
  global.sectionHats = t == 2;
  // The old set buttons go first, so choosing Sets while it is already open does not stack a
  // second pair.
  world().destroy_all<obj_sets_btn>();
  if (tab == 1) {
    world().create<obj_sets_btn1>(x - 115, y + 55, depth() - 1);
    world().create<obj_sets_btn2>(x + 115, y + 55, depth() - 1);
  }
  set_pages();
  // Copies the page state to the globals; the release handler copies the page again after a
  // possible turn.
  global.page = page;
  global.itemHeight = pages;
}

void obj_shop_recolors::on_global_left_press() {
  const double px = world().input().mouse_x, py = world().input().mouse_y;
  // Used for drawing alone: the pressed tab lights up at once, while the release picks the tab
  // under the pointer at that moment.
  pressedTab = tab_at(px, py);
  obj_store_pages::on_global_left_press();
}

void obj_shop_recolors::on_global_left_release() {
  const double px = world().input().mouse_x, py = world().input().mouse_y;
  pressedTab = -1;
  if (global.gameIsPaused == 0 && list_open()) {
    const int t = tab_at(px, py);
    if (t >= 0) {
      // This path returns before the base handler, which would otherwise let go of the slots.
      grab = 0;
      scp_snd_btn_click();
      choose_tab(t);
      return;
    }
  }
  obj_store_pages::on_global_left_release();
  global.page = page;
}

void obj_shop_recolors::slot_tapped(int row) {
  if (tab == 1) return;
  const StoreItem item = recolor_store_item(tab, row);
  if (tab == 0 && item.itemOwned > 0) return;  // an owned toy is sold once
  scp_snd_btn_click();
  scp_recolors_open_buy(item, x, y, depth() - 10);
}

void obj_shop_recolors::draw_slot(eng::Canvas& c, int row, double sx, double sy) {
  const StoreItem it = recolor_store_item(tab, row);
  const FitBox pic{sx, sy - 4, 170, 96};
  if (tab == 0) {
    // One fit is worked out for both layers together and used for each, so they stay aligned.
    // Fitting them one by one would scale and shift them apart.
    const eng::SpriteDraw fit = scp_fit_painted({it.spriteBack, it.spriteFront}, pic);
    for (const std::string& layer : {it.spriteBack, it.spriteFront})
      if (!layer.empty()) c.sprite(layer, 0, fit);
  } else {
    // The head is drawn between the two hat layers, so the hat's back lies behind it and its front
    // covers it.
    at(c, it.spriteBack, sx, sy - 8, 0.85);
    at(c, "spr_shop_bird_head", sx, sy + 8, 0.8);
    at(c, it.spriteFront, sx, sy - 8, 0.85);
  }
  slot_name(c, sx, sy, it.itemName);
  if (tab == 0 && it.itemOwned > 0)
    at(c, "spr_shop_sold", sx, sy + 70, 0.8);
  else
    price_plate(c, sx, sy, it.itemCost, it.itemShiny == 1, false);
}

void obj_shop_recolors::on_draw(eng::Canvas& c) {
  draw_band(c, "spr_recolor_title_ban", -290);
  static const char* kTabs[] = {"Toys", "Sets", "Hats"};
  for (int t = 0; t < 3; ++t) {
    const bool on = t == tab || t == pressedTab;
    eng::SpriteDraw d;
    d.x = x + tab_dx(t);
    d.y = y + kTabDy;
    d.xscale = d.yscale = kTabScale;
    c.sprite("spr_shop_tab", on ? 1 : 0, d);
    if (on) at(c, "spr_shop_tab_arrow", d.x, d.y + 38, kTabScale);
    c.set_font("fnt_main");
    c.set_colour(on ? kBrown : eng::c_white);
    scp_draw_text_fit(c, {d.x, d.y - 3, 120, 44}, kTabs[t], false);
  }
  if (tab != 1) draw_slots(c);
}

// ---- the main shop's shortcut buttons ----

void obj_shop_btn_recolors::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_shop_btn_recolors";
  image_xscale = image_yscale = 0.8;
}

void obj_shop_btn_sets::on_create() {
  obj_shop_btn_recolors::on_create();
  sprite_index = "spr_shop_btn_sets";
}

// Serves both shortcut buttons, since fade_id is virtual. With no shop item in the world the list
// counts as at rest. The id must match a fade registered in install_stores.
void obj_shop_btn_recolors::on_left_release() {
  obj_shop_item* first = world().find<obj_shop_item>();
  const bool at_rest = first == nullptr || first->at_rest();
  if (global.gameIsPaused != 0 || global.tutorialOn == 1 || !at_rest || global.menuTier != 2) return;
  scp_snd_btn_click();
  scp_fade_transition(fade_id(), kFadeBlack, 0.1);
}

// ---- the seed menu's shortcut ----

void obj_btn_seed_vorav::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_btn_seed_vorav";
  image_xscale = image_yscale = 0.9;
  image_speed = 0;
}

void obj_btn_seed_vorav::on_left_release() {
  destroy_named("obj_fill_food");
  // Set before the store is created: obj_shop_misc::on_create reads the area, and one left at
  // "Misc Shop" or "NPC Vorav" would give the store the wrong back step.
  global.menuArea = "Seed Shortcut";
  world().create<obj_shop_misc>(global.ww / 2, global.hh / 2, kStoreDepth);
  scp_snd_btn_click();
}

// ---- registration and the debugging rooms ----

namespace {

// The area set here is neither "NPC Zoey" nor "Recolor Shop", so obj_shop_recolors::on_create
// turns it into "Recolor Shop Shortcut", whose back step fades to the main shop instead of Zoey's
// screen.
void open_store_from_shop(bool hats) {
  eng::World& w = eng::world();
  w.destroy_all<obj_shop>();
  scp_switch_bg("Main Menu");
  global.menuArea = "NPC Zoey Shop Shortcut";
  auto& s = w.create<obj_shop_recolors>(global.ww / 2, global.hh / 2, kStoreDepth);
  if (hats) s.choose_tab(2);
}

}  // namespace

// Registers the screens, the fades that swap the main shop and the recolor store, and one back
// step per menu area. The strings tie the parts together, so a renamed area or fade must change
// here and where it is set.
void install_stores() {
  ScreenRegistration r;
  r.type = "obj_shop_recolors";
  r.make = scp_maker<obj_shop_recolors>();
  r.fades = {{"NPC Zoey Shop Shortcut Sets", [](obj_fade_transition&) { open_store_from_shop(false); }},
             {"NPC Zoey Shop Shortcut Recolors", [](obj_fade_transition&) { open_store_from_shop(true); }},
             {"Shop From Recolor Shortcut", [](obj_fade_transition&) {
                eng::World& w = eng::world();
                w.destroy_all<obj_shop_recolors>();
                w.create<obj_shop>(global.ww / 2, global.hh / 2, kShopDepth);
                w.destroy_all<obj_main_menu>();
                global.menuTier = 2;
              }}};
  scp_register(std::move(r));
  scp_register_screen("obj_shop_misc", scp_maker<obj_shop_misc>());
  scp_register_screen("obj_btn_seed_vorav", scp_maker<obj_btn_seed_vorav>());
  scp_register_screen("obj_shop_btn_recolors", scp_maker<obj_shop_btn_recolors>());
  scp_register_screen("obj_shop_btn_sets", scp_maker<obj_shop_btn_sets>());

  // A tier of -1 leaves menuTier as it is. The back steps capture this helper by value because
  // they run after install_stores has returned.
  auto to = [](const char* area, int tier) {
    global.menuArea = area;
    if (tier >= 0) global.menuTier = tier;
  };
  scp_register_back_step("Seed Shortcut", [to] {
    destroy_named("obj_shop_misc");
    to("None", 0);
    navigation_hooks().set_draw_feathers(1);
  });
  scp_register_back_step("Seed Shortcut Buy", [] { destroy_named("obj_misc_buy"); });
  scp_register_back_step("Misc Shop", scp_back_by_close("obj_shop_misc", "NPC Vorav", 3));
  scp_register_back_step("Misc Buy", scp_back_by_close("obj_misc_buy", "Misc Shop", 2));
  scp_register_back_step("Recolor Shop", [to] {
    destroy_named("obj_shop_recolors");
    to("NPC Zoey", -1);
    navigation_hooks().set_draw_feathers(0);
  });
  scp_register_back_step("Recolor Buy", scp_back_by_close("obj_recolors_buy", "Recolor Shop", 2));
  scp_register_back_step("Recolor Buy Shortcut", scp_back_by_close("obj_recolors_buy", "Recolor Shop Shortcut", 2));
  scp_register_back_step("Recolor Shop Shortcut",
                         [] { scp_fade_transition("Shop From Recolor Shortcut", kFadeBlack, 0.1); });
}

// The rooms' creation code keeps a reference to the world, so the world must outlive them.
void register_store_rooms(eng::World& w) {
  {
    eng::RoomDef r;
    r.name = "rm_cash_shop";
    r.creation = [&w] {
      scp_define_dimensions();
      if (!w.exists<obj_cursor>()) w.create<obj_cursor>(0, 0, -900000);
      w.create<obj_store_backdrop>(0, 0, 1000);
      w.create<obj_iap_shop_control>(global.ww / 2, 0, kStoreDepth);
    };
    w.add_room(r);
  }
  // The flag is captured by value, so each of the two rooms keeps its own choice after the loop
  // ends.
  for (const bool recolor : {false, true}) {
    eng::RoomDef r;
    r.name = recolor ? "rm_recolor_store" : "rm_seed_shop";
    r.creation = [&w, recolor] {
      // Comes first because the store is placed by global.ww and global.hh. The catalogues and
      // saved sections must also be in place before the store is created, since it builds its
      // lists in on_create.
      scp_define_dimensions();
      if (!w.exists<obj_cursor>()) w.create<obj_cursor>(0, 0, -900000);
      w.create<obj_store_backdrop>(0, 0, 1000);
      // The catalogues with the player's saved columns, so that a purchase
      // here saves the player's progress and no less.
      scp_itemdb_toys();
      scp_itemdb_gifts();
      scp_itemdb_hats();
      scp_itemdb_misc();
      scp_gardendb();
      for (const char* section : {"feathers", "toyData", "giftsData", "hatsData", "miscData", "gardenData"})
        scp_data_load(section);
      // A development run (--test-mode) owns a few recolor bases and some
      // feathers besides, so that each tab has something to show and sell.
      if (platform_info().test_mode) {
        for (int id : {1, 5, 16, 20, 28, 168}) global.itemToys.set(id, TOY_OWNED, 1);
        for (int id : {8, 12, 172}) global.itemHats.set(id, HAT_OWNED, 1);
        // Raises a low wallet to 500 and leaves a larger one alone: 120 becomes 500, 700 stays.
        if (global.feathers < 500) global.feathers = 500;
        if (global.sfeathers < 500) global.sfeathers = 500;
      }
      if (recolor)
        w.create<obj_shop_recolors>(global.ww / 2, global.hh / 2, kStoreDepth);
      else
        w.create<obj_shop_misc>(global.ww / 2, global.hh / 2, kStoreDepth);
    };
    w.add_room(r);
  }
}

}  // namespace game
