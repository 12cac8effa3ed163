/*
 * Runs the shop: builds its tabs, arrows and item slots, and turns taps into tab changes, page
 * turns and the buy dialog. The open tab, the page and the page count live in global, and
 * scp_shop_fill_items reads them there, so they must be right before a refill. A refill asks
 * shop_slot_rows which list rows to show and shop_slot_places where they stand, pairs the two by
 * index, and lets each slot load its item from the catalogue. The page label draws its own copies
 * of page and count, so copy_page_label has to follow a change of either.
 */
#include "game/shop/shop_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/ads.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/fade.h"
#include "game/frame/feather_counter.h"
#include "game/frame/fit.h"
#include "game/frame/log.h"
#include "game/frame/main_menu.h"
#include "game/frame/menu_button.h"
#include "game/frame/navigation.h"
#include "game/frame/prompt.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/item_columns.h"
#include "game/shop/buy_dialog.h"
#include "game/shop/item_catalogue.h"
#include "game/shop/shop_lists.h"

namespace game {

namespace {

// A card's parts, from its centre: the two rows of cards, the card's half
// height (its picture is 190 high), the picture area between the name ribbon
// and the price plate, and the ribbon's writing space.
constexpr double kUpperRowDy = -60, kLowerRowDy = 140, kCardHalfHeight = 95;
// A box given relative to a card's centre; at() moves it to the card standing at (x, y). The dy is
// that of the box's centre, not of its top.
struct CardPart {
  double dy, w, h;
  FitBox at(double x, double y) const { return {x, y + dy, w, h}; }
};
// The picture box runs from -4 - 51 = -55 to -4 + 51 = 47. That keeps it under the name box, which
// ends at -84 + 15 = -69, and above the price plate's centre at 70.
constexpr CardPart kCardPicture{-4, 196, 102};
constexpr CardPart kCardName{-84, 168, 30};

// Null when no shop exists, so callers test the result before using it.
obj_shop* shop() { return eng::world().find<obj_shop>(); }

// With no shop to ask, the screen centre stands in. The shop's fade creates it at that same point,
// so slots land in the same place either way.
double shop_x() {
  obj_shop* s = shop();
  return s ? s->x : global.ww / 2;
}
double shop_y() {
  obj_shop* s = shop();
  return s ? s->y : global.hh / 2;
}

bool tutorial() { return global.tutorialOn == 1; }

// The first slot at rest: tabs and bottom buttons act only then.
bool slots_at_rest() {
  // One slot answers for the whole list. With no slots there is nothing gliding, so that counts as
  // at rest.
  obj_shop_item* first = eng::world().find<obj_shop_item>();
  return first == nullptr || first->at_rest();
}

// The names from both layouts together: phones get three buttons, desktop the last two. on_destroy
// walks this list whichever layout was built.
const char* kBottomButtons[] = {"obj_btn_IAP_feathers", "obj_btn_exchange_feathers", "obj_inv_btn_zoey"};

// The order matters: the fill reads the tab flags, the page and the page count, so these are set
// first, and the old tab's slots are gone before the new ones are created.
void refill_at_page_one(int tab) {
  shop_select_tab(tab);
  eng::world().destroy_all<obj_shop_item>();
  global.page = 1;
  global.itemHeight = scp_shop_page_count(shop_list_height(tab));
  scp_shop_fill_items();
}

void arrows_visible(bool on) {
  eng::world().for_each<obj_shop_page_arrow>([&](obj_shop_page_arrow& a) { a.visible = on; });
}

// The label keeps its own copy of the page numbers, so it is refreshed once the turn is done.
void turn_page(int delta) {
  scp_turn_page<obj_shop_item>(delta, scp_shop_fill_items);
  if (obj_shop* s = shop()) s->copy_page_label();
}

}  // namespace

// ---- lists by tab ----

int shop_open_tab() {
  // Toys is the fallback: its own flag is not read, so with no flag set the answer is still 0. If
  // several were set, the first one tested here would win.
  if (global.sectionGifts == 1) return 1;
  if (global.sectionHats == 1) return 2;
  if (global.sectionMisc == 1) return 3;
  return 0;
}

// Writes all four flags at once, so one tab at most is open afterwards. A number outside 0 to 3
// clears them all, which shop_open_tab reads as Toys.
void shop_select_tab(int tab) {
  global.sectionToys = tab == 0;
  global.sectionGifts = tab == 1;
  global.sectionHats = tab == 2;
  global.sectionMisc = tab == 3;
}

// The height counts the placeholder row 0, so a list of 9 items has height 10 and its last item is
// at row 9.
int shop_list_height(int tab) {
  switch (tab) {
    case 1: return global.shopGiftsHeight;
    case 2: return global.shopHatsHeight;
    case 3: return global.shopMiscHeight;
    default: return global.shopToysHeight;
  }
}

int shop_list_id(int tab, int row) {
  // Row 0 is the placeholder, and rows past the end turn up when the last page is not full. With 5
  // items (height 6) on a phone, page 2 asks for rows 5 to 8: row 5 gives an id, and 6 to 8 give
  // 0, which makes empty slots.
  if (row <= 0 || row >= shop_list_height(tab)) return 0;
  switch (tab) {
    case 1: return static_cast<int>(global.shopGifts.whole(row, SHOP_TREAT_ID));
    case 2: return static_cast<int>(global.shopHats.whole(row, SHOP_HAT_ID));
    case 3: return static_cast<int>(global.shopMisc.whole(row, SHOP_MISC_ID));
    default: return static_cast<int>(global.shopToys.whole(row, SHOP_TOY_ID));
  }
}

// Both layouts return twelve rows, in the order in which shop_slot_places lists its places. The
// two must change together, since the fill pairs them by index.
std::vector<int> shop_slot_rows(int p, int pages, bool desktop) {
  std::vector<int> rows;
  // The neighbours wrap round: of 3 pages, page 3 is followed by page 1 and page 1 is preceded by
  // page 3. With a single page, both neighbours are page 1 itself.
  const int q = p >= pages ? 1 : p + 1;
  const int r = p <= 1 ? pages : p - 1;
  if (desktop) {
    // Rows count from 1, since row 0 is the placeholder: page 1 shows 8 - 7 = 1 to 8, page 2 shows
    // 16 - 7 = 9 to 16.
    for (int k = 7; k >= 0; --k) rows.push_back(8 * p - k);
  } else {
    for (int k = 3; k >= 0; --k) rows.push_back(4 * p - k);
    for (int k = 3; k >= 0; --k) rows.push_back(4 * q - k);
  }
  for (int k = 3; k >= 0; --k) rows.push_back(4 * r - k);
  return rows;
}

std::vector<SlotPlace> shop_slot_places(double x, double up, double down, bool desktop) {
  std::vector<SlotPlace> places;
  if (desktop) {
    // Upper row first, left to right, then the lower row, so items read like text: on page 1 rows
    // 1 to 4 stand above rows 5 to 8.
    for (double y : {up, down})
      for (double dx : {-352.0, -114.0, 120.0, 358.0}) places.push_back({x + dx, y});
    // These take the four previous-page rows, which desktop does not show. They fill the count up
    // to twelve, at 2000 left of the list's centre.
    for (int k = 0; k < 4; ++k) places.push_back({x - 2000, k < 2 ? up : down});
  } else {
    // Each pair holds a page's left and right column. On page 1, rows 1 and 2 stand in the upper
    // row at -110 and 120, and rows 3 and 4 below them. The neighbour pages wait to the sides,
    // already loaded, for a swipe to bring them in.
    const double columns[3][2] = {{-110, 120}, {445, 685}, {-675, -445}};  // current, next, previous page
    for (const auto& col : columns)
      for (double y : {up, down})
        for (double dx : col) places.push_back({x + dx, y});
  }
  return places;
}

// Creates new slots without removing old ones, so a caller that refills must destroy the former
// slots first, as refill_at_page_one does.
void scp_shop_fill_items() {
  const bool desktop = global.desktopMode == 1;
  const double Y = shop_y();
  const std::vector<SlotPlace> places = shop_slot_places(shop_x(), Y + kUpperRowDy, Y + kLowerRowDy, desktop);
  const int tab = shop_open_tab();
  const std::vector<int> rows = shop_slot_rows(global.page, global.itemHeight, desktop);
  // Two below the shop's own depth, which leaves -3 for tabs, arrows and bottom buttons and -4 for
  // the title and the close button.
  const int depth = shop() ? shop()->depth() - 2 : kShopDepth - 2;
  for (size_t k = 0; k < rows.size() && k < places.size(); ++k) {
    auto& slot = eng::world().create<obj_shop_item>(places[k].x, places[k].y, depth);
    slot.itemNo = rows[k];
    // load() replaces itemNo with the item's id, so from here on the slot no longer knows its list
    // row. An id of 0 marks it empty.
    slot.load(tab, shop_list_id(tab, rows[k]));
  }
}

void scp_shop_next_page() { turn_page(1); }
void scp_shop_prev_page() { turn_page(-1); }
void scp_shop_next_page_desc() {}
void scp_shop_prev_page_desc() {}

// ---- the screen ----

void obj_shop::on_create() {
  eng::World& w = world();
  global.menuShopOn = 1;
  global.menuArea = "Main Shop Menu";
  shop_select_tab(0);
  scp_ads_banner_show();
  scp_feather_display("Top");
  scp_reset_shop_toys();
  scp_reset_shop_gifts();
  scp_reset_shop_hats();
  scp_reset_shop_misc();
  global.page = 1;
  global.itemHeight = scp_shop_page_count(global.shopToysHeight);

  const bool desktop = global.desktopMode == 1;
  const double tabs_y = y - 215;
  const TabRow row = scp_tab_row(4);
  eng::Instance* tabs[] = {&w.create<obj_shop_btn_toys>(x + row.dx(0, 4), tabs_y, depth() - 3),
                           &w.create<obj_shop_btn_gifts>(x + row.dx(1, 4), tabs_y, depth() - 3),
                           &w.create<obj_shop_btn_hats>(x + row.dx(2, 4), tabs_y, depth() - 3),
                           &w.create<obj_shop_btn_misc>(x + row.dx(3, 4), tabs_y, depth() - 3)};
  for (eng::Instance* t : tabs) t->image_xscale = row.scale;
  // The arrows stand beside the cards and inside the screen.
  const double arrow_dx = desktop ? 560 : global.ww / 2 - 44;
  w.create<obj_shop_btn_larrow>(x - arrow_dx, y + 40, depth() - 3);
  w.create<obj_shop_btn_rarrow>(x + arrow_dx, y + 40, depth() - 3);

  // The bottom buttons belong to the screens they open; each exists once its owner registers it.
  const double bottom_y = y + 340;
  if (desktop) {
    scp_create_screen("obj_btn_exchange_feathers", x - 100, bottom_y, depth() - 3);
    scp_create_screen("obj_inv_btn_zoey", x + 100, bottom_y, depth() - 3);
  } else {
    scp_create_screen("obj_btn_IAP_feathers", x - 200, bottom_y, depth() - 3);
    scp_create_screen("obj_btn_exchange_feathers", x, bottom_y, depth() - 3);
    scp_create_screen("obj_inv_btn_zoey", x + 200, bottom_y, depth() - 3);
  }

  scp_shop_fill_items();
  scp_switch_bg("Shop");
  w.create<obj_shop_title>(x, y - 320, depth() - 4);
  copy_page_label();
  drawPageNumber = 1;
  // The close button stands beside the title, above the tabs it would cover.
  w.create<obj_btn_close>(x + 380, y - 320, depth() - 4);
}

// Needed after a change of global.page or global.itemHeight, since the label draws these copies
// and not the globals.
void obj_shop::copy_page_label() {
  displayGlobalPage = global.page;
  displayItemHeight = global.itemHeight;
}

// Removes what on_create placed around the shop and also an open buy dialog, so that no dialog is
// left without the shop under it.
void obj_shop::on_destroy() {
  global.menuShopOn = 0;
  eng::World& w = world();
  w.destroy_all<obj_shop_btn_larrow, obj_shop_btn_rarrow, obj_shop_item, obj_shop_btn_tab, obj_shop_title>();
  for (const char* b : kBottomButtons) destroy_named(b);
  for (const char* b : {"obj_btn_watch_video", "obj_btn_watch_feathers", "obj_shop_btn_recolors", "obj_shop_btn_sets"}) destroy_named(b);
  w.destroy_all<obj_shop_buy, obj_btn_close>();
}

void obj_shop::on_draw(eng::Canvas& c) {
  const double top = y - 280, bottom = y + 290;
  c.rect(0, top, global.ww, bottom, eng::make_colour(252, 236, 204), 1);
  c.sprite_tiled("spr_shop_tile", 0, 0, top);
  const eng::SpriteInfo* border = eng::sprites().info("spr_menu_border");
  // Without the border sprite's size the height is 0, and the label below then measures its space
  // to the band's bare edge.
  const double bh = border ? border->height : 0;
  c.sprite_stretched("spr_menu_border", 0, 0, top - bh / 2, global.ww, bh);
  c.sprite_stretched("spr_menu_border", 0, 0, bottom - bh / 2, global.ww, bh);
  if (drawPageNumber == 1) {
    // Between the lower row of cards and the band's lower border.
    c.set_font("fnt_main");
    c.set_colour(kBrown);
    // The free strip for the label. The cards end at 140 + 95 = 235 below the shop's centre; if
    // the border were 30 high, its top would be at 290 - 15 = 275, so the label would be centred
    // at 255 in a box 40 - 4 = 36 high.
    const double cards_bottom = shop_y() + kLowerRowDy + kCardHalfHeight, border_top = bottom - bh / 2;
    scp_draw_text_fit(c, {x, (cards_bottom + border_top) / 2, 240, border_top - cards_bottom - 4},
                      std::to_string(displayGlobalPage) + " / " + std::to_string(displayItemHeight), false);
  }
}

void obj_shop_title::on_create() {
  sprite_index = "spr_shop_title_ban";
  image_speed = 0;
}

// ---- tabs ----

bool obj_shop_btn_tab::is_open() const { return shop_open_tab() == tab; }

// In the tutorial one tab at a time reacts, and the slots need not be at rest. Otherwise a tap
// counts while the game runs, the slots are still and no dialog has raised menuTier above 2.
void obj_shop_btn_tab::on_left_release() {
  if (tutorial()) {
    // The tutorial's tab steps: Treats at stage 6, Hats at stage 10.
    if (global.gameIsPaused == 0 && ((tab == 1 && global.tutorialStage == 6) || (tab == 2 && global.tutorialStage == 10))) {
      // Stages 7 and 11 are the ones in which a slot accepts the wanted treat or hat.
      global.tutorialStage = tab == 1 ? 7 : 11;
      if (global.menuTier == 2) refill_at_page_one(tab);
    }
  } else if (global.gameIsPaused == 0 && slots_at_rest() && global.menuTier == 2) {
    scp_snd_btn_click();
    refill_at_page_one(tab);
    bool show = true;
    // Misc hides the arrows and the label when its items fit on one page. The height counts row 0,
    // so 10 means 9 items, one more than desktop's 8 slots, and 6 means 5 items, one more than a
    // phone's 4.
    if (tab == 3) show = global.shopMiscHeight >= (global.desktopMode == 1 ? 10 : 6);
    arrows_visible(show);
    if (obj_shop* s = shop()) s->drawPageNumber = show ? 1 : 0;
  }
  if (obj_shop* s = shop()) s->copy_page_label();
}

// ---- arrows ----

void obj_shop_page_arrow::turn(int step) {
  // The arrows are dead through the whole tutorial, so the slots it asks for stay on the page
  // shown.
  if (global.gameIsPaused != 0 || tutorial()) return;
  if (global.menuTier == 2) {
    scp_snd_btn_click();
    if (step < 0)
      scp_shop_prev_page();
    else
      scp_shop_next_page();
  } else if (global.menuTier == 3) {
    if (step < 0)
      scp_shop_prev_page_desc();
    else
      scp_shop_next_page_desc();
  }
}

// ---- slots ----

double obj_shop_item::list_x() const { return shop_x(); }

// Fills the slot from one catalogue row. With id 0 it returns before any lookup: the fields keep
// their defaults, and drawing and tapping both skip a slot whose itemNo is 0.
void obj_shop_item::load(int kind, int id) {
  tab = kind;
  itemNo = id;
  if (id == 0) return;
  auto text_of = [](const eng::Value& v) { return v.to_string(); };
  // The columns every kind's slot reads from its catalogue.
  struct Columns {
    // A reference, so building the table of kinds on each load copies no catalogue.
    const eng::Table& t;
    int name, price, sprite, owned, shiny, quantity, id;
  };
  // The order is that of the tab numbers, as kind is used as the index: 0 toys, 1 gifts, 2 hats, 3
  // misc.
  const Columns kinds[] = {
      {global.itemToys, TOY_NAME, TOY_PRICE, TOY_SPRITE_UI, TOY_OWNED, TOY_SHINY, TOY_QUANTITY, TOY_ID},
      {global.itemGifts, TREAT_NAME, TREAT_PRICE, TREAT_SPRITE, TREAT_OWNED, TREAT_SHINY, TREAT_QUANTITY, TREAT_ID},
      {global.itemHats, HAT_NAME, HAT_PRICE, HAT_SPRITE_UI, HAT_OWNED, HAT_SHINY, HAT_QUANTITY, HAT_ID},
      {global.itemMisc, MISC_NAME, MISC_PRICE, MISC_SPRITE, MISC_OWNED, MISC_SHINY, MISC_QUANTITY, MISC_ID},
  };
  // Any other kind number reads the misc catalogue.
  const bool misc = kind < 0 || kind > 2;
  const Columns& k = kinds[misc ? 3 : kind];
  const eng::Table& t = k.t;
  itemName = text_of(t.get(id, k.name));
  // A misc price is kept as a number, the others as the catalogue's text.
  if (misc)
    itemCost = t.num(id, k.price);
  else
    itemCost = text_of(t.get(id, k.price));
  itemSprite = text_of(t.get(id, k.sprite));
  itemOwned = static_cast<int>(t.whole(id, k.owned));
  itemShiny = static_cast<int>(t.whole(id, k.shiny));
  itemQuantity = static_cast<int>(t.whole(id, k.quantity));
  itemID = static_cast<int>(t.whole(id, k.id));
  if (kind == 0) {
    itemSpriteBack = text_of(t.get(id, TOY_SPRITE_BACK));
    itemSpriteFront = text_of(t.get(id, TOY_SPRITE_FRONT));
    itemNew = static_cast<int>(t.whole(id, TOY_NEW));
    itemDescription = scp_toys_desc_get(id);
  } else if (kind == 1) {
    itemDescription = scp_gifts_desc_get(id);
  } else if (kind == 2) {
    itemHatSprBack = text_of(t.get(id, HAT_SPRITE_BACK));
    itemHatSprFront = text_of(t.get(id, HAT_SPRITE_FRONT));
    itemHatPlace = text_of(t.get(id, HAT_PLACE));
    itemNew = static_cast<int>(t.whole(id, HAT_NEW));
    // A doll hat takes its colour from a bird: the hat's row names a row of the bird table, whose
    // tint column is read here and laid over the hat when it is drawn.
    if (t.whole(id, HAT_DOLL) == 1) {
      dollHat = 1;
      dollHatColor = static_cast<eng::Colour>(global.bird.whole(static_cast<int>(t.whole(id, HAT_DOLL_BIRD)), BIRD_TINT));
    }
    itemDescription = scp_hats_desc_get(id);
  } else {
    itemDescription = scp_misc_desc_get(id);
  }
}

void obj_shop_item::on_global_left_press() {
  grab_unless_on({"obj_btn_menu", "obj_shop_btn_toys", "obj_shop_btn_gifts", "obj_shop_btn_hats", "obj_shop_btn_larrow",
                  "obj_shop_btn_rarrow", "obj_btn_exchange_feathers", "obj_btn_watch_video", "obj_btn_watch_feathers",
                  "obj_btn_IAP_feathers"});
}

// Opens the buy dialog for a filled slot. During the tutorial just the item of the current stage
// reacts; otherwise the list must be at rest with nothing over it.
void obj_shop_item::on_left_release() {
  if (!in_window() || global.gameIsPaused != 0 || itemNo == 0) return;
  if (tutorial()) {
    const int stage = global.tutorialStage;
    // itemNo is an item id here, so these tests hold wherever the item stands in its list.
    const bool wanted = (stage == 3 && tab == 0 && itemNo == 5) || (stage == 7 && tab == 1 && itemNo == 5) ||
                        (stage == 11 && tab == 2 && itemNo == 1);
    if (!wanted) return;
    // Moving on before the dialog opens means a second tap finds no match: after the toy at stage
    // 3 the stage is 4, which none of the three tests accepts.
    global.tutorialStage = stage + 1;
    scp_snd_btn_click();
    scp_shop_open_buy(*this);
    return;
  }
  if (shop() == nullptr || instance_exists("obj_give_item") || !at_rest() || global.menuTier != 2) return;
  scp_snd_btn_click();
  scp_shop_open_buy(*this);
}

void obj_shop_item::on_step() {
  // Gliding is for phones alone, where the neighbour pages stand beside the current one. A dialog
  // (tier 3), a pause or the tutorial holds the slots still.
  if (global.gameIsPaused != 0 || tutorial() || global.menuTier != 2 || global.desktopMode != 0) return;
  scp_paged_slot_glide(x, xstart, grab, grabOffset, scp_shop_next_page, scp_shop_prev_page);
}

void obj_shop_item::on_draw(eng::Canvas& c) {
  // The tab check hides a slot whose kind is no longer the open tab, as its picture and price
  // belong to the old one.
  if (itemNo == 0 || !in_window() || global.menuShopOn != 1 || tab != shop_open_tab()) return;
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  c.sprite(sprite_index, 0, d);
  // The hat point on the card's head stand (its head centred 10 below the card's
  // point, 48 by 44 across, the eye 18 right and 8 up): a hat's brim sits on the
  // crown of the head, glasses over the eye, a neck hat at the head's foot.
  const double hatX = itemHatPlace == "Eyes" ? 8 : 0;
  // Any place other than "Eyes" or "Neck", an empty one included, is treated as a head hat at (0,
  // -24).
  const double hatY = itemHatPlace == "Eyes" ? 10 : itemHatPlace == "Neck" ? 48 : -24;
  // pic() adds the hat point to the card's position, while mark() below measures from the card's
  // centre. Only the hat layers and their tint use pic().
  auto pic = [&](const std::string& name, double scale, eng::Colour blend = eng::c_white) {
    c.sprite_scaled(name, 0, x + hatX, y + hatY, scale, blend);
  };
  auto mark = [&](const std::string& name, double dx, double dy, double scale = 1) {
    c.sprite_scaled(name, 0, x + dx, y + dy, scale);
  };
  // The plate sits 25 left of centre, which leaves room for the quantity badge at 78 to the right.
  auto price = [&] {
    mark("spr_shop_price_plate", -25, 70, 0.8);
    mark(itemShiny == 1 ? "spr_shop_sfeather" : "spr_shop_nfeather", -68, 70, 0.8);
    c.set_font("fnt_main");
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.set_colour(eng::c_white);
    c.text_outline(x - 15, y + 70, itemCost.to_string(), 3, kBrown, 8);
  };
  auto quantity = [&] {
    if (itemQuantity <= 0) return;
    mark("spr_inv_quantity_bg", 78, 70);
    c.set_font("fnt_main");
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.set_colour(kBrown);
    c.text(x + 78, y + 70, std::to_string(itemQuantity));
  };
  if (tab == 0) {
    // The toy's two layers, fitted together into the card's picture area.
    const eng::SpriteDraw fit = scp_fit_painted({itemSpriteBack, itemSpriteFront}, kCardPicture.at(x, y));
    for (const std::string& layer : {itemSpriteBack, itemSpriteFront})
      if (!layer.empty()) c.sprite(layer, 0, fit);
    mark("spr_shop_item_banner", 0, -82, 0.62);
    // An owned toy shows the sold mark in place of its price. Hats, treats and misc items keep the
    // price when owned and get an extra mark instead.
    if (itemOwned == 1)
      mark("spr_shop_sold", -25, 70, 0.8);
    else
      price();
    if (itemNew == 1) mark("spr_shop_new_item", 80, -50, 0.7);
  } else if (tab == 2) {
    // The order makes the hat look worn: its back layer, the head over that, then the tint and the
    // front layer over the head.
    pic(itemHatSprBack, 1);
    mark("spr_shop_bird_head", 0, 5);
    if (dollHat == 1) pic("spr_shop_doll_tint", 1, dollHatColor);
    pic(itemHatSprFront, 1);
    mark("spr_shop_item_banner", 0, -82, 0.62);
    price();
    if (itemNew == 1) mark("spr_shop_new_item", 80, -50, 0.7);
    if (itemOwned > 0) mark("spr_shop_owned", -85, -30);
    quantity();
  } else {
    // A treat or misc picture fills the card's picture area as a toy does.
    if (!itemSprite.empty()) c.sprite(itemSprite, 0, scp_fit_painted({itemSprite}, kCardPicture.at(x, y), 1.5));
    mark("spr_shop_item_banner", 0, -82, 0.62);
    price();
    if (itemOwned > 0) mark("spr_shop_owned", -85, -30);
    quantity();
  }
  // The name stays on its ribbon: wrapped, then smaller.
  c.set_font("fnt_main");
  c.set_colour(eng::c_white);
  scp_draw_text_fit(c, kCardName.at(x, y), itemName, true, 0.7);
}

// ---- registration ----

void scp_shop_register() {
  // Ties the shop to the menu button, the back action and the two fades. The name given to
  // scp_back_by_fade must match the key of the second fade below, or going back would not reach
  // the code that removes the shop.
  ScreenRegistration r = scp_screen_registration<obj_shop>("obj_shop", 2, "Main Shop Menu");
  r.menu = scp_menu_slot<obj_btn_shop>("obj_btn_shop", MenuOffset{-75, -130}, MenuOffset{77, -180});
  r.back = scp_back_by_fade("Main Menu Shop Menu", "Main Menu", 1);
  r.fades = {{"Shop",
              [](obj_fade_transition&) {
                scp_ads_popup_show();
                eng::world().destroy_all<obj_main_menu>();
                eng::world().create<obj_shop>(global.ww / 2, global.hh / 2, kShopDepth);
                // Tabs, arrows and slots act at tier 2, and obj_shop's on_create does not set it,
                // so the fade does.
                global.menuTier = 2;
              }},
             {"Main Menu Shop Menu", [](obj_fade_transition&) {
                eng::world().destroy_all<obj_shop>();
                scp_open_main_menu();
              }}};
  scp_register(std::move(r));
  // The buy dialog; back from it to the shop's list.
  ScreenRegistration buy;
  // The dialog sits one tier above the shop, and its back action names the shop's area and tier 2,
  // where the slots take taps again.
  buy.type = "obj_shop_buy";
  buy.tier = 3;
  buy.area = "Shop Buy";
  buy.back = scp_back_by_close("obj_shop_buy", "Main Shop Menu", 2);
  scp_register(std::move(buy));
}

}  // namespace game
