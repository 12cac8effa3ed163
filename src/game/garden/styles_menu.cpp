/*
 * Runs a paged store of garden styles: slots show them, a swipe or an arrow turns the page, and
 * dialogs sell or apply one. The menu instance resets the list, counts its pages and builds the
 * slots; a filled slot copies its style's row, and a dialog passes that copy on to its yes button.
 * `global.page`, `global.itemHeight` (the page count) and `global.menuTier` are shared by these
 * parts: the list reacts at tier 2, and a dialog holds tier 3. After a style is applied, the list
 * is reset, the slots are rebuilt and the data is saved, in that order.
 */
#include "game/frame/button_start.h"
#include "game/garden/styles_menu.h"

#include <cmath>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/frame/ads.h"
#include "game/frame/alerts.h"
#include "game/frame/award.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/fade.h"
#include "game/frame/feather_counter.h"
#include "game/frame/log.h"
#include "game/frame/main_menu.h"
#include "game/frame/menu_button.h"
#include "game/frame/navigation.h"
#include "game/frame/prompt.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/garden/border.h"
#include "game/garden/stage.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/saves/wallet.h"

namespace game {

namespace {

eng::World& w() { return eng::world(); }
// Null while the menu is not open; callers then fall back on the screen centre and
// kGardenMenuDepth.
obj_garden* menu() { return w().find<obj_garden>(); }

// The dialogs and most of their buttons ignore a release while this holds, so a tap meant for an
// alert does not also buy, apply or close.
bool alert_open() { return instance_exists("obj_alert_message") || global.buttonsPause != 0; }

// Slot places (dx, dy) from the menu centre, in entry order of a page.
constexpr double kPhoneX[4] = {-110, 120, -110, 120};
constexpr double kPhoneY[4] = {-130, -130, 70, 70};
// The next page stands 555 to 565 to the right of the shown one (-110 becomes 445, 120 becomes
// 685). Its nearest slot is thus beyond the 420 within which phone slots draw and take taps.
constexpr double kPhoneNextX[4] = {445, 685, 445, 685};   // the next page, beside the shown one
constexpr double kPhonePrevX[4] = {-675, -445, -675, -445};  // the previous page
constexpr double kDesktopX[4] = {-352, -114, 120, 358};
constexpr double kDesktopY[2] = {-130, 70};
constexpr const char* kPlaceNames[4] = {"TopLeft", "TopRight", "BotLeft", "BotRight"};
// Pixels from a slot's home place: the travel that turns the page, the slide per step, and the
// distance within which it snaps back. After 530 of travel a neighbour page is at most 35 from the
// shown page's places (445 - 530 = -85 against -110), so the rebuild makes only a small jump.
constexpr double kSwipeTurn = 530, kSwipeSpeed = 40, kSwipeRest = 20;

// The old slots must go first, or the new ones would be destroyed with them. A slot's own step can
// lead here through a page turn, so the calling slot may be among those destroyed and must not be
// used afterwards.
void refill_page() {
  w().destroy_all<obj_garden_item>();
  scp_garden_fill_items();
}

}  // namespace

// ---- the list and its pages ----

void GardenStyleFields::copy_from_row(int r) {
  // `r` is a row of the full styles table, which is indexed by style id, not an entry number of
  // the menu's list `gardenInv`.
  const eng::Table& t = global.gardenArea;
  gardenName = t.get(r, GARDEN_NAME).to_string();
  gardenUnlocked = static_cast<int>(t.num(r, GARDEN_OWNED));
  gardenInUse = static_cast<int>(t.num(r, GARDEN_IN_USE));
  gardenPrice = static_cast<int>(t.num(r, GARDEN_PRICE));
  gardenThumb = t.str(r, GARDEN_THUMB);
  gardenDesc = t.get(r, GARDEN_DESCRIPTION).to_string();
  gardenID = static_cast<int>(t.num(r, GARDEN_ID));
  gardenAvailable = static_cast<int>(t.num(r, GARDEN_AVAILABLE));
  gardenShiny = static_cast<int>(t.num(r, GARDEN_SHINY));
}

// Read afresh on each call, so the page count and the entry lookup agree on the size.
int garden_page_size() { return global.desktopMode ? 8 : 4; }

// Rounds up, so a partly filled last page counts: 9 styles give (9 + 7) / 8 = 2 pages on desktop
// and (9 + 3) / 4 = 3 on phones. An empty list gives 0, which the paging code has to allow for.
int garden_page_count(int n) {
  if (n <= 0) return 0;
  const int size = garden_page_size();
  return (n + size - 1) / size;
}

int garden_entry_at(int p, int place) {
  const int size = garden_page_size();
  // Entries count from 1 because row 0 of the list is its template. On phones, page 2, place 1 is
  // 4 * 1 + 1 + 1 = 6; with five styles `invGardenHeight` is 6, the template included, so that
  // place is empty and gives 0.
  const int k = size * (p - 1) + place + 1;
  return k >= global.invGardenHeight ? 0 : k;
}

// Only adds slots; a caller that replaces a page destroys the old ones first. `global.page` and
// `global.itemHeight` must be set beforehand.
void scp_garden_fill_items() {
  obj_garden* m = menu();
  const double cx = m ? m->x : global.ww / 2, cy = m ? m->y : global.hh / 2;
  const int depth = (m ? m->depth() : kGardenMenuDepth) - 5;
  // At least 1, so that an empty list still has a page 1 to wrap to.
  const int pages = std::max(1, global.itemHeight);
  auto make = [&](int p, int place, double x, double y) {
    auto& s = w().create<obj_garden_item>(x, y, depth);
    // Desktop's places 4 to 7 repeat the four names, so a name is not unique there.
    s.itemPos = kPlaceNames[place % 4];
    // How far from the menu centre a slot still draws. On phones 420 hides the neighbour pages
    // until they slide in; on desktop 1800 lies far beyond the outermost slot at 358.
    s.offsetDraw = global.desktopMode ? 1800 : 420;
    s.itemNo = garden_entry_at(p, place);
    // `itemNo` changes meaning here, from entry number to the style id in that list row. An empty
    // place stays 0, so the template row is not read as a style.
    s.itemNo = s.itemNo == 0 ? 0 : static_cast<int>(global.gardenInv.num(s.itemNo, GARDEN_ID));
    if (s.itemNo != 0) s.copy_from_row(s.itemNo);
  };
  // Desktop has no swipe, so the shown page is enough.
  if (global.desktopMode) {
    for (int place = 0; place < 8; ++place)
      make(global.page, place, cx + kDesktopX[place % 4], cy + kDesktopY[place / 4]);
    return;
  }
  // Phones build three pages, so a drag either way brings in ready slots. The ends wrap: with two
  // pages both neighbours are the same page, and with one page all three are page 1.
  const int next = global.page >= pages ? 1 : global.page + 1;
  const int prev = global.page <= 1 ? pages : global.page - 1;
  for (int place = 0; place < 4; ++place) {
    make(global.page, place, cx + kPhoneX[place], cy + kPhoneY[place]);
    make(next, place, cx + kPhoneNextX[place], cy + kPhoneY[place]);
    make(prev, place, cx + kPhonePrevX[place], cy + kPhoneY[place]);
  }
}

void scp_garden_next_page() {
  // With no pages `itemHeight` is 0 and the test still holds, so the page goes to 1 rather than
  // growing.
  global.page = global.page >= global.itemHeight ? 1 : global.page + 1;
  refill_page();
}

void scp_garden_prev_page() {
  // Going back from page 1 wraps to the last page; the lower limit of 1 keeps an empty list off
  // page 0.
  global.page = global.page <= 1 ? std::max(1, global.itemHeight) : global.page - 1;
  refill_page();
}

// ---- the screen ----

void obj_garden::on_create() {
  auto& g = global;
  // Must come first: `invGardenHeight`, read below for the page count, the arrows and the page
  // number, belongs to the list reset here.
  scp_reset_inv_garden();
  g.menuArea = "Main Customize Menu";
  desktopMode = g.desktopMode;
  scp_ads_banner_show();
  scp_feather_display("Top");
  g.page = 1;
  // The template row is taken off before counting. Page and count must both be set before the
  // slots are filled.
  g.itemHeight = garden_page_count(g.invGardenHeight - 1);
  bandW = g.ww;
  const double arrow = desktopMode ? 560 : 300;
  obj_page_arrow* arrows[] = {&w().create<obj_garden_btn_larrow>(x - arrow, y - 30, depth() - 10),
                              &w().create<obj_garden_btn_rarrow>(x + arrow, y - 30, depth() - 10)};
  for (obj_page_arrow* a : arrows) {
    a->image_xscale *= desktopMode ? 1 : 0.5;
    a->image_yscale *= desktopMode ? 1 : 0.5;
  }
  scp_garden_fill_items();
  // A height of 6 is the template plus five styles, the first number that needs a second phone
  // page. Hidden arrows also ignore taps, as their turn() tests `visible`.
  for (obj_page_arrow* a : arrows) a->visible = g.invGardenHeight >= 6;
  if (desktopMode) {
    w().create<obj_border_toggle>(x + 250, y + 215, depth() - 10);
  } else {
    w().create<obj_garden_btn_expand>(x - 75, y + 215, depth() - 10);
    w().create<obj_btn_garden_buy_feathers>(x + 245, y + 210, depth() - 10);
  }
  scp_switch_bg("Garden");
  w().create<obj_garden_ban>(x, y - 290, depth() - 10);
  drawPageNumber = g.invGardenHeight > 4 ? 1 : 0;
  w().create<obj_btn_close>(x + 380, y - 280, depth() - 10);
}

void obj_garden::on_destroy() {
  // The menu's companions are separate instances and would stay on screen without this. Removal is
  // by type, so a dialog left open and its close button go too.
  w().destroy_all<obj_garden_item, obj_garden_btn_larrow, obj_garden_btn_rarrow, obj_garden_btn_expand, obj_border_btn,
                  obj_border_toggle, obj_btn_close, obj_btn_garden_buy_feathers, obj_garden_ban, obj_garden_buy,
                  obj_garden_use>();
}

void obj_garden::on_global_left_press() {
  // Swiping is for phones, and only at tier 2, so the list stays put behind an open dialog.
  if (desktopMode || global.menuTier != 2) return;
  const double px = w().input().mouse_x, py = w().input().mouse_y;
  // A press on the menu button, an arrow or the expansion button is theirs.
  for (const char* t : {"obj_btn_menu", "obj_garden_btn_larrow", "obj_garden_btn_rarrow", "obj_garden_btn_expand"})
    for (eng::Instance* i : w().by_type_name(t))
      if (i->visible && i->hit(px, py)) return;
  // Grips the slots of all three pages, not just the one under the pointer, so they move as one
  // strip. Each keeps its own offset: a slot at 300 pressed at 350 gets -50, and with the pointer
  // at 250 it stands at 200.
  w().for_each<obj_garden_item>([&](obj_garden_item& s) {
    s.grab = 1;
    s.xx = s.x - px;
  });
}

void obj_garden::on_global_left_release() {
  // Has no tier or platform test, so a slot is let go even if a dialog opened during the hold.
  w().for_each<obj_garden_item>([](obj_garden_item& s) { s.grab = 0; });
}

void obj_garden::on_draw(eng::Canvas& c) {
  const double top = y - 280;
  // The band, tiled with the store's pattern.
  const eng::SpriteInfo* tile = eng::sprites().info("spr_shop_tile");
  // A missing or zero-sized tile falls back to the band's own size; a zero step would keep the
  // loops below from ending.
  const double tw = tile && tile->width > 0 ? tile->width : bandW, th = tile && tile->height > 0 ? tile->height : bandH;
  c.rect(0, top, bandW, top + bandH, eng::make_colour(250, 236, 205), 1);
  // The last row and column are cut to what is left of the band: with tiles 256 high, the 570 are
  // filled by 256, 256 and 58.
  for (double ty = top; ty < top + bandH; ty += th)
    for (double tx = 0; tx < bandW; tx += tw)
      c.sprite_part("spr_shop_tile", 0, 0, 0, std::min(tw, bandW - tx), std::min(th, top + bandH - ty), tx, ty);
  c.sprite_stretched("spr_border_band", 0, 0, y - 295 - 8, bandW, 16);
  c.sprite_stretched("spr_border_band", 0, 0, y + 280 - 8, bandW, 16);
  if (drawPageNumber == 1) {
    // Under the band's lower edge line (y + 280, 16 thick), clear of it.
    const double number_y = y + 280 + 8 + 28;
    c.sprite("spr_no_bg", 0, {x, number_y, 14, 6});
    c.set_font("fnt_main");
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.set_colour(eng::c_white);
    c.text_outline(x, number_y, std::to_string(global.page) + " / " + std::to_string(global.itemHeight), 3,
                   eng::make_colour(64, 26, 0), 8);
  }
}

// ---- a slot ----

void obj_garden_item::named_fields(eng::NamedFields& out) const {
  eng::Instance::named_fields(out);
  out.emplace_back("itemNo", itemNo);
  out.emplace_back("gardenUnlocked", gardenUnlocked);
  out.emplace_back("gardenInUse", gardenInUse);
}

// An empty slot is never hit. The box is 220 by 180, while phone slots stand 230 by 200 apart, so
// neighbouring boxes do not overlap.
bool obj_garden_item::hit(double px, double py) const {
  return itemNo != 0 && std::abs(px - x) <= 110 && std::abs(py - y) <= 90;
}

void obj_garden_item::on_step() {
  if (global.desktopMode || global.menuTier != 2) return;
  if (grab == 1) {
    // While held, the slot follows the pointer only if the full styles table has more than 5 rows;
    // otherwise it stays where it is.
    if (global.gardenAreaHeight > 5) x = w().input().mouse_x + xx;
    return;
  }
  // Let go more than 20 to the left, the slot slides on by itself. From 100 away it takes 11
  // steps: ten of 40 reach 500, and the last is cut to 530.
  if (x < xstart - kSwipeRest) {
    // The limit makes x land exactly on the turning distance, even if the drag had already passed
    // it.
    x = std::max(xstart - kSwipeTurn, x - kSwipeSpeed);
    // The first slot to arrive turns the page for the whole strip, and the slots are rebuilt at
    // their home places.
    if (x <= xstart - kSwipeTurn) scp_garden_next_page();
  } else if (x > xstart + kSwipeRest) {
    x = std::min(xstart + kSwipeTurn, x + kSwipeSpeed);
    if (x >= xstart + kSwipeTurn) scp_garden_prev_page();
  } else {
    // A drag of 20 or less does not count as a swipe and snaps back.
    x = xstart;
  }
}

void obj_garden_item::on_left_release() {
  obj_garden* m = menu();
  const double cx = m ? m->x : global.ww / 2;
  // Neighbour-page slots start at least 445 from the centre, so this leaves them out; the widest
  // desktop slot, at 358, still passes.
  if (std::abs(x - cx) > 420 || itemNo == 0 || global.gameIsPaused != 0) return;
  scp_snd_btn_click();
  // Tells a tap from a swipe: the slot must be within 5 of its home place. The tier test keeps a
  // second dialog from opening over the first.
  const bool at_rest = std::abs(x - xstart) <= 5 && global.menuTier == 2;
  if (!at_rest) return;
  // A locked style leads to the buy dialog and an owned one to the use dialog; tapping the style
  // already in use opens nothing.
  if (gardenUnlocked == 0) {
    scp_garden_open_buy(*this);
  } else if (gardenID != global.gardenID) {
    scp_garden_open_use(*this);
  }
}

void obj_garden_item::on_draw(eng::Canvas& c) {
  obj_garden* m = menu();
  const double cx = m ? m->x : global.ww / 2;
  if (itemNo == 0 || std::abs(x - cx) > offsetDraw) return;
  auto at = [&](const std::string& name, double dx, double dy, double scale = 1) {
    c.sprite_scaled(name, 0, x + dx, y + dy, scale);
  };
  at(gardenThumb, 0, 0, 0.65);
  at("spr_gar_item_banner", 0, -70, 0.72);
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white);
  c.text(x, y - 72, gardenName, 0.6, 0.6);
  if (gardenUnlocked == 0) {
    at("spr_gar_locked", 0, 0, 0.8);
    at("spr_feather_circle", 70, 45, 0.8);
    at(gardenShiny == 1 ? "spr_shop_sfeather" : "spr_shop_nfeather", 70, 30, 0.5);
    c.text_outline(x + 70, y + 58, string_thousands(gardenPrice), 3, eng::make_colour(64, 26, 0), 8);
  }
  if (gardenID == global.gardenID) at("spr_garden_active", 0, 78, 0.8);
  // This mark is tied to style id 5 here and is not read from the styles table.
  if (gardenID == 5) at("spr_shop_new_item", -85, -40, 0.8);
}

// ---- arrows and banner ----

void obj_garden_arrow::turn(int step) {
  // Swipes do not pass through here; they call the page functions directly. A negative step goes
  // back, any other goes forward.
  if (!visible || global.menuTier != 2 || global.gameIsPaused != 0) return;
  if (step < 0)
    scp_garden_prev_page();
  else
    scp_garden_next_page();
  scp_snd_btn_click();
}

void obj_garden_ban::on_create() { sprite_index = "spr_garden_ban"; }

// ---- the dialogs ----

namespace {

// `Yes` must be the button type that the dialog's on_create makes, since the style is handed to it
// by type.
template <class Dialog, class Yes, class No>
Dialog& open_dialog(const obj_garden_item& slot) {
  obj_garden* m = menu();
  const double x = m ? m->x : global.ww / 2, y = m ? m->y : global.hh / 2;
  auto& d = w().create<Dialog>(x, y, (m ? m->depth() : kGardenMenuDepth) - 20);
  // Copies only the style part of the slot, so the dialog keeps its own position, depth and
  // identity.
  static_cast<GardenStyleFields&>(d) = slot;
  d.itemPos = slot.itemPos;
  // The yes button is made in the dialog's on_create, before the style is known, so it gets its
  // copy here. Without it, confirming would act on style 0 at price 0.
  w().template for_each<Yes>([&](Yes& yes) { static_cast<GardenStyleFields&>(yes) = slot; });
  return d;
}

// A release over the dialog itself (not one of its buttons) shows the description.
bool on_own_button(const char* const* types, int n) {
  // Matches by type and position, so any visible instance of a listed type under the pointer
  // counts, whichever screen made it.
  const double px = w().input().mouse_x, py = w().input().mouse_y;
  for (int k = 0; k < n; ++k)
    for (eng::Instance* i : w().by_type_name(types[k]))
      if (i->visible && i->hit(px, py)) return true;
  return false;
}

// Shared by both dialogs, which differ in the banner and in whether the price is shown.
void draw_dialog(eng::Canvas& c, const eng::Instance& d, const GardenStyleFields& f, const char* banner,
                 bool price) {
  scp_draw_fadebg(c);
  auto at = [&](const std::string& name, double dx, double dy, double scale = 1) {
    eng::SpriteDraw s;
    s.x = d.x + dx;
    s.y = d.y + dy;
    s.xscale = s.yscale = scale;
    c.sprite(name, 0, s);
  };
  at("spr_shop_buy_bg", 0, 0);
  at(banner, 0, -230);
  at(f.gardenThumb, 0, -45, 0.6);
  at("spr_shop_item_banner", 0, -140);
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white);
  c.text(d.x, d.y - 142, f.gardenName, 0.8, 0.8);
  if (price) {
    at("spr_feather_circle", 120, 0, 0.8);
    at(f.gardenShiny == 1 ? "spr_shop_sfeather" : "spr_shop_nfeather", 120, -15, 0.5);
    c.text_outline(d.x + 120, d.y + 13, string_thousands(f.gardenPrice), 3, eng::make_colour(64, 26, 0), 8);
  }
  c.set_colour(eng::make_colour(64, 26, 0));
  // The wrap width is given before scaling: 310 / 0.6 is about 517, which at scale 0.6 comes to
  // 310 on screen.
  c.text(d.x, d.y + 100, f.gardenDesc, 0.6, 0.6, 310 / 0.6);
}

}  // namespace

void scp_garden_open_buy(const obj_garden_item& slot) { open_dialog<obj_garden_buy, obj_garden_buy_yes, obj_garden_buy_no>(slot); }
void scp_garden_open_use(const obj_garden_item& slot) { open_dialog<obj_garden_use, obj_garden_use_yes, obj_garden_use_no>(slot); }

void obj_garden_buy::on_create() {
  // Tier 3 stops the list behind: swipes, slot taps and arrows all require tier 2.
  global.menuTier = 3;
  global.menuArea = "Customize Buy";
  // The menu has a close button of the same type, so this one is remembered by id and can be
  // removed alone.
  closeButton = w().create<obj_btn_close>(x + 190, y - 190, depth() - 2).id();
  w().create<obj_garden_buy_yes>(x - 100, y + 200, depth() - 2);
  w().create<obj_garden_buy_no>(x + 100, y + 200, depth() - 2);
}

void obj_garden_buy::on_destroy() {
  w().destroy_all<obj_garden_buy_yes, obj_garden_buy_no, obj_garden_buy_accept>();
  // The button may already be gone, for example when the menu removed all close buttons, hence the
  // lookup by id and the null test.
  if (eng::Instance* b = w().by_id(closeButton)) b->destroy();
  // Only the area name is put back here. Whoever closes the dialog must also set `menuTier` to 2,
  // or the list stays unresponsive.
  global.menuArea = "Main Customize Menu";
}

void obj_garden_buy::on_left_release() {
  if (alert_open() || instance_exists("obj_basic_prompt")) return;
  static const char* const kButtons[] = {"obj_garden_buy_yes", "obj_garden_buy_no", "obj_garden_buy_accept",
                                         "obj_btn_close"};
  if (on_own_button(kButtons, 4)) return;
  scp_display_message(gardenDesc);
}

void obj_garden_buy::on_draw(eng::Canvas& c) { draw_dialog(c, *this, *this, "spr_shop_buy_ban", true); }

void obj_garden_use::on_create() {
  // Same tier and close-button rules as the buy dialog.
  global.menuTier = 3;
  global.menuArea = "Customize Use";
  closeButton = w().create<obj_btn_close>(x + 190, y - 190, depth() - 2).id();
  w().create<obj_garden_use_yes>(x - 100, y + 200, depth() - 2);
  w().create<obj_garden_use_no>(x + 100, y + 200, depth() - 2);
}

void obj_garden_use::on_destroy() {
  w().destroy_all<obj_garden_use_yes, obj_garden_use_no>();
  if (eng::Instance* b = w().by_id(closeButton)) b->destroy();
  global.menuArea = "Main Customize Menu";
}

void obj_garden_use::on_left_release() {
  if (alert_open()) return;
  static const char* const kButtons[] = {"obj_garden_use_yes", "obj_garden_use_no", "obj_btn_close"};
  if (on_own_button(kButtons, 3)) return;
  scp_display_message(gardenDesc);
}

void obj_garden_use::on_draw(eng::Canvas& c) { draw_dialog(c, *this, *this, "spr_garden_use_ban", false); }

// ---- applying a style ----

void scp_garden_apply(int id) {
  // `id` is also the style's row in the table. Nothing is saved here: both callers save
  // "gardenData" afterwards.
  if (obj_bgarea* stage = w().find<obj_bgarea>()) {
    scp_garden_select(*stage, id);
  } else {
    // No garden stage (a test room): only the in-use mark moves.
    for (int r = 0; r < global.gardenAreaHeight; ++r) global.gardenArea.set(r, GARDEN_IN_USE, 0);
    global.gardenArea.set(id, GARDEN_IN_USE, 1);
  }
  // Slots compare against this value for the active mark and for taps, so it must be set before
  // they are used again.
  global.gardenID = id;
}

// `gardenShiny` chooses the wallet, and a balance equal to the price is enough. If it falls short,
// nothing is changed or saved, and the dialog stays open with its buttons.
bool scp_garden_buy_yes(obj_garden_buy_yes& self) {
  auto& g = global;
  bool taken = false;
  if (self.gardenShiny == 1) {
    if (g.sfeathers >= self.gardenPrice) {
      scp_feathers("take", "shiny", self.gardenPrice);
      taken = true;
    } else {
      scp_no_afford("shinyfeathers");
    }
  } else {
    if (g.feathers >= self.gardenPrice) {
      scp_feathers("take", "normal", self.gardenPrice);
      taken = true;
    } else {
      scp_no_afford("feathers");
    }
  }
  if (taken) {
    const int id = self.gardenID;
    scp_snd_btn_click();
    // Ownership is written before the list is reset and the slots rebuilt, so the rebuilt slot
    // shows the style without lock and price.
    g.gardenArea.set(id, GARDEN_OWNED, 1);
    if (obj_garden_buy* d = w().find<obj_garden_buy>())
      w().create<obj_garden_buy_accept>(d->x, d->y + 195, d->depth() - 2);
    // With no and yes both gone, only the accept button and the close button remain, so the
    // purchase cannot be confirmed twice. The dialog stays at tier 3 until one of them closes it.
    w().destroy_all<obj_garden_buy_no>();
    scp_garden_apply(id);
    scp_reset_inv_garden();
    // The slot that opened the dialog is destroyed here; the dialog and this button work from
    // their own copies of its fields.
    refill_page();
    scp_data_save("gardenData");
    scp_data_save("feathers");
    scp_border_change();
    self.destroy();
  }
  scp_update_feather_display("Snap");
  return taken;
}

void scp_garden_use_yes(obj_garden_use_yes& self) {
  scp_snd_btn_click();
  scp_log(self.gardenName + ": " + std::to_string(self.gardenID));
  scp_garden_apply(self.gardenID);
  scp_reset_inv_garden();
  refill_page();
  scp_data_save("gardenData");
  scp_border_change();
  global.menuTier = 2;
  // The dialog's on_destroy removes its yes button, which is `self`, so `self` must not be read
  // after this.
  w().destroy_all<obj_garden_use>();
  scp_destroy_t3Menus();
}

void obj_garden_buy_yes::on_create() { start_button(*this, "spr_shop_buy_yes"); }
void obj_garden_buy_yes::on_left_release() {
  if (alert_open()) return;
  scp_garden_buy_yes(*this);
}

void obj_garden_buy_no::on_create() { start_button(*this, "spr_shop_buy_no"); }
void obj_garden_buy_no::on_left_release() {
  if (alert_open()) return;
  global.menuTier = 2;
  scp_destroy_t3Menus();
  scp_snd_btn_close();
}

void obj_garden_buy_accept::on_create() { start_button(*this, "spr_shop_buy_ok"); }
void obj_garden_buy_accept::on_left_release() {
  global.menuTier = 2;
  // The purchase is complete before this button exists, so it only closes the dialog, whose
  // on_destroy removes this button as well.
  w().destroy_all<obj_garden_buy>();
  scp_snd_btn_click();
}

void obj_garden_use_yes::on_create() { start_button(*this, "spr_shop_buy_yes"); }
void obj_garden_use_yes::on_left_release() {
  if (alert_open()) return;
  scp_garden_use_yes(*this);
}

void obj_garden_use_no::on_create() { start_button(*this, "spr_shop_buy_no"); }
void obj_garden_use_no::on_left_release() {
  if (alert_open()) return;
  scp_snd_btn_close();
  global.menuTier = 2;
  scp_destroy_t3Menus();
}

// ---- phones: the shiny-shop shortcut and the expansion ----

void obj_btn_garden_buy_feathers::on_create() {
  // The base setup runs first so that the sprite and scale set below are the ones that remain.
  obj_generic_btn::on_create();
  sprite_index = "spr_btn_shiny_shop";
  image_xscale = image_yscale = 0.4;
  scp_log("I'm Here!!!!");
}
void obj_btn_garden_buy_feathers::on_left_release() {
  if (global.gameIsPaused != 0 || global.tutorialOn != 0) return;
  scp_snd_btn_click();
  // Until the shiny-feather shop is in the game its fade has no row: say so instead of a blank fade.
  if (!scp_fade_action_known("Cash Shop")) {
    scp_screen_not_ready("Cash Shop");
    return;
  }
  scp_fade_transition("Cash Shop", kFadeBlack, 0.1);
}

void obj_garden_btn_expand::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_garden_expand";
  image_xscale = image_yscale = 0.8;
  // A copy taken when the button is made; a later purchase has to update it as well as the global.
  expand = global.gardenExpand;
  expansionCost = kExpansionCost;
}
void obj_garden_btn_expand::on_left_release() {
  // Once expanded, the button does nothing. Before that it only asks: the payment happens in
  // scp_buy_expand, when the "Buy Expand" prompt is answered with yes.
  if (global.menuTier != 2 || global.gameIsPaused != 0 || expand != 0) return;
  scp_snd_btn_click();
  PromptContext ctx;
  ctx.expansionCost = expansionCost;
  scp_basic_prompt("Buy Expand", ctx);
}
void obj_garden_btn_expand::on_draw(eng::Canvas& c) {
  obj_generic_btn::on_draw(c);
  if (expand == 0) {
    c.sprite("spr_feather_circle", 0, {x + 110, y, 0.7, 0.7});
    c.sprite("spr_shop_sfeather", 0, {x + 110, y - 13, 0.4, 0.4});
    c.set_font("fnt_main");
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.set_colour(eng::c_white);
    c.text_outline(x + 110, y + 12, string_thousands(expansionCost), 3, eng::make_colour(64, 26, 0), 8);
  } else {
    c.sprite("spr_garden_expand_unlocked", 0, {x + 110, y, 0.6, 0.6});
  }
}

void scp_buy_expand() {
  auto& g = global;
  scp_close_prompts();
  obj_garden_btn_expand* btn = w().find<obj_garden_btn_expand>();
  // The same cost the prompt was given; the constant stands in when the button is not there.
  const double cost = btn ? btn->expansionCost : kExpansionCost;
  if (g.sfeathers >= cost) {
    // The expansion writes the balance itself; the next wallet call clamps it.
    g.sfeathers -= cost;
    // Balance and flag are both changed before the saves below, so the saves run on the new
    // values.
    g.gardenExpand = 1;
    scp_data_save("gardenData");
    // Without this the button would go on showing the price and offering the expansion until the
    // menu was reopened.
    if (btn) btn->expand = 1;
    scp_update_feather_display("Snap");
    scp_data_save("feathers");
  } else {
    scp_no_afford("shinyfeathers");
  }
}

// ---- registration ----

void install_garden_styles_menu() {
  ScreenRegistration r;
  r.type = "obj_garden";
  r.make = scp_maker<obj_garden>();
  r.tier = 2;
  r.area = "Main Customize Menu";
  // Going back is two-staged: this starts the fade "Main From Customize", and the row of that name
  // below does the actual teardown.
  r.back = scp_back_by_fade("Main From Customize", "Main Menu", 1);
  r.menu = scp_menu_slot<obj_btn_customize>("obj_btn_customize", MenuOffset{75, -130}, MenuOffset{77, 10});
  r.fades = {{"Garden",
              [](obj_fade_transition&) {
                scp_ads_popup_show();
                w().destroy_all<obj_main_menu>();
                w().create<obj_garden>(global.ww / 2, global.hh / 2, kGardenMenuDepth);
                // The menu's on_create does not set the tier, so it is set here; slots, arrows and
                // swipes wait for 2.
                global.menuTier = 2;
              }},
             {"Main From Customize", [](obj_fade_transition&) {
                w().destroy_all<obj_garden>();
                scp_switch_bg("Main Menu");
                set_visible_named("obj_egg_talk", true);
                scp_open_main_menu();
              }}};
  // Connects the prompt opened by the expansion button to the purchase; the name must match the
  // one passed to scp_basic_prompt.
  r.answers = {{"Buy Expand", [](obj_basic_prompt_yes&) { scp_buy_expand(); }}};
  scp_register(std::move(r));
  // The buy and use dialogs over the list close back to it.
  for (auto [area, type] : {std::pair{"Customize Buy", "obj_garden_buy"}, {"Customize Use", "obj_garden_use"}}) {
    ScreenRegistration dialog;
    dialog.type = type;
    dialog.tier = 3;
    dialog.area = area;
    // The type name is held by value because the function is called long after this loop has
    // ended.
    dialog.back = [t = std::string(type)] {
      destroy_named(t);
      global.menuArea = "Main Customize Menu";
      // The dialog's on_destroy leaves the tier alone, so the back step returns it to the list
      // itself.
      global.menuTier = 2;
    };
    scp_register(std::move(dialog));
  }
  // Lets the award code rebuild the styles list through its hook, with the same call the menu
  // makes on opening.
  award_hooks().reset_inv_garden = [] { scp_reset_inv_garden(); };
}

}  // namespace game
