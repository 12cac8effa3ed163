/*
 * Shows the player's toys, treats, hats and misc items as pages of slots, and hands a tapped toy,
 * treat or hat to the garden for placing. Opening the screen rebuilds four lists from the
 * catalogue tables, picks the toys tab and fills one page of slots. Changing tab destroys the
 * slots and fills them anew from the list that the shared tab flags select. The lists keep a
 * placeholder in row 0, so their heights are one more than the number of items. Most input is
 * accepted only at menuTier 2, unpaused and with the slots at rest, and the tutorial narrows it to
 * the tab or item its stage asks for.
 */
#include "game/shop/inventory.h"

#include <cmath>
#include <vector>

#include "engine/sprites.h"
#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/ads.h"
#include "game/frame/alerts.h"
#include "game/frame/back.h"
#include "game/frame/backgrounds.h"
#include "game/frame/fade.h"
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
#include "game/shop/shop_screen.h"

namespace game {

namespace {

// Looked up afresh on each call and null while no inventory is open, which is why the position
// helpers below fall back to the screen's centre, the point where the inventory is created.
obj_inv* inv() { return eng::world().find<obj_inv>(); }
double inv_x() { return inv() ? inv()->x : global.ww / 2; }
double inv_y() { return inv() ? inv()->y : global.hh / 2; }
bool tutorial() { return global.tutorialOn == 1; }

bool slots_at_rest() {
  obj_inv_item* first = eng::world().find<obj_inv_item>();
  // The first slot answers for all of them, and having no slots counts as at rest.
  return first == nullptr || first->at_rest();
}

// Copies catalogue rows that pass `keep` into `list`, columns 0 to last, after row 0.
template <class Keep>
int rebuild(eng::Table& list, const eng::Table& source, int last, const std::vector<eng::Value>& row0, Keep keep) {
  list.clear();
  for (size_t c = 0; c < row0.size(); ++c) list.set(0, static_cast<int>(c), row0[c]);
  int next = 1;
  // Starts at 1 because row 0 of a catalogue is a template and not an item.
  for (int i = 1; i < source.height(); ++i) {
    // `next` moves only for kept rows, so the list has no gaps: if catalogue rows 2 and 5 pass,
    // they become rows 1 and 2 and the result is 3.
    if (!keep(i)) continue;
    for (int c = 0; c <= last; ++c) list.set(next, c, source.get(i, c));
    ++next;
  }
  // This is a height that counts row 0, so a list with no items returns 1 and not 0.
  return next;
}

const char* kEmpty = "spr_item_placeholder";
const char* kBlankHat = "spr_hat_front_0";

void arrows_visible(bool on) {
  // Hidden arrows stay in the world, so turn() has to check `visible` itself.
  eng::world().for_each<obj_inv_page_arrow>([&](obj_inv_page_arrow& a) { a.visible = on; });
}

void turn_page(int delta) { scp_turn_page<obj_inv_item>(delta, scp_inv_fill_items); }

// Hands the tapped item to the garden: the inventory closes and the spots wait.
void hand_to_garden(const std::string& state, bool right_only) {
  scp_log("Place Down Item");
  scp_destroy_t2Menus();
  // Tier 0 is the garden with no menu open, and it is set before the spots are told to wait for
  // the item.
  global.menuTier = 0;
  inventory_hooks().set_spot_states(state, right_only);
  scp_ad_menu_y_GARDEN();
}

// A tutorial stage moves on only for the item it asked for.
void advance_tutorial(int from, int item) {
  // A tap at another stage changes nothing, so the same stage cannot be advanced twice.
  if (global.tutorialStage != from) return;
  if (global.tutorialOn == 1 && inventory_tutorial().wanted_item) {
    const int wanted = inventory_tutorial().wanted_item(from);
    // A wanted item of 0 accepts any item, and so does a tutorial that has set no wanted_item
    // function.
    if (wanted != 0 && wanted != item) return;
  }
  global.tutorialStage = from + 1;
}

}  // namespace

// One object for the whole program: the functions put in it here are the ones later calls find.
InventoryHooks& inventory_hooks() {
  static Registered<InventoryHooks> hooks;
  return hooks.value;
}

InventoryTutorial& inventory_tutorial() {
  static Registered<InventoryTutorial> hooks;
  return hooks.value;
}

// ---- lists ----

void scp_reset_inv_toys() {
  // The last column copied, TOY_IN_USE, is a snapshot from this rebuild; the slots ask
  // global.itemToys instead when they need the current state.
  global.invToysHeight = rebuild(global.invToys, global.itemToys, TOY_IN_USE,
                                 {"No Item", 0, kEmpty, 0, "Description", 0, 0, 0, "Normal", kEmpty, kEmpty, 0, 0, 0, 0, 0},
                                 [](int i) { return global.itemToys.num(i, TOY_OWNED) > 0; });
}

void scp_reset_inv_gifts() {
  global.invGiftsHeight = rebuild(global.invGifts, global.itemGifts, TREAT_ID, {"No Item", 0, kEmpty, 0, "Description", 0, 0},
                                  [](int i) { return global.itemGifts.num(i, TREAT_QUANTITY) > 0; });
}

void scp_reset_inv_hats() {
  global.invHatsHeight =
      rebuild(global.invHats, global.itemHats, HAT_SPRITE_BACK,
              {"No Item", 0, kEmpty, 0, "Description", 0, 0, kBlankHat, 0, 0, "Head", 0, kBlankHat},
              [](int i) { return global.itemHats.num(i, HAT_QUANTITY) > 0; });
}

void scp_reset_sticker_inv() {
  global.invStickersHeight =
      rebuild(global.invStickers, global.itemMisc, MISC_ID, {"None", 0, kEmpty, "Description", 0, 0, 0, "Type", 0}, [](int i) {
        // itemMisc mixes several kinds of item, so the type text decides, and is_text is tested
        // before text() is read.
        const eng::Value& t = global.itemMisc.get(i, MISC_TYPE);
        return global.itemMisc.num(i, MISC_OWNED) > 0 && t.is_text() && t.text() == "Sticker";
      });
}

void scp_reset_inv_misc() {
  // The Misc tab shows what the garden uses up: the seed kinds and the whistle,
  // also at a count of 0 (their notes then point to the shop).
  global.invMiscHeight =
      rebuild(global.invMisc, global.itemMisc, MISC_ID, {"None", 0, kEmpty, "Description", 0, 0, 0, "Type", 0}, [](int i) {
        const eng::Value& t = global.itemMisc.get(i, MISC_TYPE);
        return t.is_text() && (t.text() == "Seed" || t.text() == "Whistle");
      });
}

int scp_inv_page_count(int height, int per_page) {
  if (per_page <= 0 || height <= 1) return 0;
  // Takes off row 0 and rounds up: height 10 at 4 a page is 9 items, (9 + 3) / 4 = 3 pages. A list
  // with no items has 0 pages.
  return (height - 1 + per_page - 1) / per_page;
}

int inv_page_size() { return global.desktopMode == 1 ? 8 : 4; }
// Compared with heights that count row 0: 10 means nine items, the first that overflow a desktop
// page of 8, and 6 means five items against a phone page of 4.
int inv_arrow_threshold() { return global.desktopMode == 1 ? 10 : 6; }

// The inventory's tabs are opened by the shop's tab flags.
int inv_open_tab() { return shop_open_tab(); }

int inv_list_height(int tab) {
  switch (tab) {
    case 1: return global.invGiftsHeight;
    case 2: return global.invHatsHeight;
    case 3: return global.invMiscHeight;
    // Tab 0 and any number not listed above use the toys list.
    default: return global.invToysHeight;
  }
}

// ---- the screen ----

void obj_inv::on_create() {
  eng::World& w = world();
  // "None" means it was opened straight from the garden. The test must come before menuArea is
  // overwritten, since the area chosen here decides where the back action leads.
  if (global.menuArea == "None") {
    global.menuArea = "Main Inv Menu Garden Shortcut";
    scp_ad_menu_y_MENU();
  } else {
    global.menuArea = "Main Inv Menu";
  }
  scp_ads_banner_show();
  global.menuInvOn = 1;
  // Rebuilt on every opening, so that purchases and used items show; the page count and the slots
  // below depend on these heights.
  scp_reset_inv_toys();
  scp_reset_inv_gifts();
  scp_reset_inv_hats();
  scp_reset_inv_misc();
  shop_select_tab(0);
  global.page = 1;
  global.itemHeight = scp_inv_page_count(global.invToysHeight, inv_page_size());
  // The shop's row of tabs: a step apart that leaves a gap, and within a phone's width.
  const TabRow row = scp_tab_row(4);
  eng::Instance* tabs[] = {&w.create<obj_inv_btn_toys>(x + row.dx(0, 4), y - 200, depth() - 3),
                           &w.create<obj_inv_btn_gifts>(x + row.dx(1, 4), y - 200, depth() - 3),
                           &w.create<obj_inv_btn_hats>(x + row.dx(2, 4), y - 200, depth() - 3),
                           &w.create<obj_inv_btn_misc>(x + row.dx(3, 4), y - 200, depth() - 3)};
  for (eng::Instance* t : tabs) t->image_xscale = row.scale;
  const double arrow_dx = global.desktopMode == 1 ? 560 : 300;
  w.create<obj_inv_btn_larrow>(x - arrow_dx, y + 20, depth() - 3);
  w.create<obj_inv_btn_rarrow>(x + arrow_dx, y + 20, depth() - 3);
  // Has to follow the creation of the arrows, because it changes only those that exist.
  arrows_visible(global.invToysHeight >= inv_arrow_threshold());
  w.create<obj_inv_btn_codes>(x + 30, y + 300, depth() - 3);
  w.create<obj_inv_btn_dom>(x + 220, y + 300, depth() - 3);
  scp_autoset_create_btns();
  // Reads the open tab, the page and the page count, so all three are set before it.
  scp_inv_fill_items();
  w.create<obj_btn_close>(x + 380, y - 280, depth() - 4);
}

void obj_inv::on_destroy() {
  global.menuInvOn = 0;
  eng::World& w = world();
  // Slots, tabs, arrows and the bottom row are separate instances and would outlive the screen.
  // The bottom row is matched by its base type, whichever buttons the last tab left there.
  w.destroy_all<obj_inv_item, obj_inv_btn_larrow, obj_inv_btn_rarrow, obj_inv_btn_tab, obj_inv_btn_extra,
                obj_btn_close>();
  scp_close_prompts();
  scp_delay_bgscroll();
}

void obj_inv::on_draw(eng::Canvas& c) {
  c.rect(0, 0, global.ww, global.hh, eng::make_colour(64, 26, 0), 0.35);
  const double top = y - 280, bottom = y + 290;
  c.rect(0, top, global.ww, bottom, eng::make_colour(252, 236, 204), 1);
  c.sprite_tiled("spr_shop_tile", 0, 0, top);
  const eng::SpriteInfo* border = eng::sprites().info("spr_menu_border");
  // A border sprite that is not found gives height 0 instead of a null read.
  const double bh = border ? border->height : 0;
  c.sprite_stretched("spr_menu_border", 0, 0, y - 295 - bh / 2, global.ww, bh);
  c.sprite_stretched("spr_menu_border", 0, 0, y + 280 - bh / 2, global.ww, bh);
  // The title banner.
  eng::SpriteDraw ban;
  ban.x = x;
  ban.y = y - 290 - 40;
  c.sprite("spr_panel_360x80", 0, ban);
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown);
  c.text(x, ban.y, "Inventory");
  // The height counts row 0, so the page label appears from five items on, on desktop too, where
  // five items still read "1 / 1".
  if (inv_list_height(inv_open_tab()) >= 6) {
    c.set_colour(kBrown);
    c.text(x, y + 236, std::to_string(global.page) + " / " + std::to_string(global.itemHeight));
  }
}

void scp_inv_show_tab(int tab) {
  // The tab comes first because the fill reads the open tab. The old slots are destroyed since the
  // fill only adds new ones, and the page returns to 1 because the new list may be shorter.
  shop_select_tab(tab);
  eng::world().destroy_all<obj_inv_item>();
  global.page = 1;
  global.itemHeight = scp_inv_page_count(inv_list_height(tab), inv_page_size());
  scp_inv_fill_items();
  arrows_visible(inv_list_height(tab) >= inv_arrow_threshold());
}

void scp_inv_open_from_garden(int tab) {
  // Created while menuArea is still that of the caller, which on_create inspects. It also opens
  // the toys tab, so the wanted tab can be shown only afterwards.
  eng::world().create<obj_inv>(global.ww / 2, global.hh / 2, kInvDepth);
  destroy_named("obj_main_menu");
  global.menuTier = 2;
  scp_inv_show_tab(tab);
  scp_ad_menu_y_MENU();
}

void scp_inv_next_page() { turn_page(1); }
void scp_inv_prev_page() { turn_page(-1); }

// ---- tabs ----

bool obj_inv_btn_tab::is_open() const { return inv_open_tab() == tab; }

void obj_inv_btn_tab::on_left_release() {
  if (tutorial()) {
    // The tutorial's two tab steps: Treats at stage 25, Hats at stage 30.
    if (global.gameIsPaused != 0) return;
    const int stage = global.tutorialStage;
    if (!((tab == 1 && stage == 25) || (tab == 2 && stage == 30))) return;
    scp_snd_btn_click();
    // Stage 25 becomes 26, where a treat slot accepts a tap, and stage 30 becomes 31, where a hat
    // slot does.
    global.tutorialStage = stage + 1;
    if (global.menuTier == 2) scp_inv_show_tab(tab);
    return;
  }
  if (global.gameIsPaused != 0 || !slots_at_rest() || global.menuTier != 2) return;
  scp_snd_btn_click();
  // Toys get the remove and autoset buttons, treats and hats the sell button, and misc neither.
  // The sets share one stretch of the bottom row (x - 250 and x - 125 against x - 170), so one is
  // removed before the other appears.
  if (tab == 0) {
    scp_autoset_create_btns();
    scp_sellitems_destroy_btns();
  } else if (tab == 3) {
    scp_autoset_destroy_btns();
    scp_sellitems_destroy_btns();
  } else {
    scp_autoset_destroy_btns();
    scp_sellitems_create_btns();
  }
  scp_inv_show_tab(tab);
}

// ---- arrows ----

void obj_inv_page_arrow::turn(int step) {
  if (!visible || global.gameIsPaused != 0 || tutorial() || global.menuTier != 2) return;
  scp_snd_btn_click();
  if (step < 0)
    scp_inv_prev_page();
  else
    scp_inv_next_page();
}

// ---- extra buttons ----

void obj_inv_btn_extra::on_create() {
  obj_generic_btn::on_create();
  // Small enough that the row of four, 125 apart at the closest, does not overlap.
  image_xscale = image_yscale = 0.55;
  image_speed = 0;
}

void obj_inv_btn_resell::on_create() {
  obj_inv_btn_extra::on_create();
  sprite_index = "spr_btn_sell";
}
void obj_inv_btn_resell::on_left_release() {
  // `ready` lets a single tap through: it is cleared before the fade starts, so tapping again
  // during the fade does not start another.
  if (ready != 1 || global.gameIsPaused != 0 || tutorial() || !slots_at_rest()) return;
  scp_snd_btn_click();
  ready = 0;
  scp_fade_transition("Sell Shortcut", kFadeBlack, 0.1);
}

void obj_inv_btn_codes::on_create() {
  obj_inv_btn_extra::on_create();
  sprite_index = "spr_btn_codes";
}
void obj_inv_btn_codes::on_left_release() {
  if (global.gameIsPaused != 0 || tutorial() || !slots_at_rest()) return;
  scp_snd_btn_click();
  scp_display_message("Dom's codes have been moved to Options.");
}

void obj_inv_btn_dom::on_create() {
  obj_inv_btn_extra::on_create();
  sprite_index = "spr_btn_dom";
}
void obj_inv_btn_dom::on_left_release() {
  scp_snd_btn_click();
  global.npcMenuOrigin = 0;
  if (global.gameIsPaused != 0 || tutorial() || !slots_at_rest()) return;
  scp_snd_btn_click();
  scp_fade_transition("NPC Dom", kFadeBlack, 0.1);
}

void obj_inv_btn_remove_toys::on_create() {
  obj_inv_btn_extra::on_create();
  sprite_index = "spr_btn_remove";
}
void obj_inv_btn_remove_toys::on_left_release() { inventory_hooks().remove_toy(); }

void obj_inv_btn_autoset_toys::on_create() {
  obj_inv_btn_extra::on_create();
  sprite_index = "spr_btn_autoset";
}
void obj_inv_btn_autoset_toys::on_left_release() {
  if (global.gameIsPaused != 0 || tutorial()) return;
  scp_snd_btn_click();
  scp_basic_prompt("Autoset");
}

void scp_autoset_create_btns() {
  eng::World& w = eng::world();
  const double x = inv_x(), y = inv_y();
  const int depth = (inv() ? inv()->depth() : kInvDepth) - 3;
  // Each button is made only if it is missing, so tapping the toys tab again does not stack
  // copies.
  if (!w.exists<obj_inv_btn_remove_toys>()) w.create<obj_inv_btn_remove_toys>(x - 250, y + 300, depth);
  if (!w.exists<obj_inv_btn_autoset_toys>()) w.create<obj_inv_btn_autoset_toys>(x - 125, y + 300, depth);
}

void scp_autoset_destroy_btns() {
  eng::world().destroy_all<obj_inv_btn_remove_toys, obj_inv_btn_autoset_toys>();
}

void scp_sellitems_create_btns() {
  eng::World& w = eng::world();
  // Treats and hats both ask for this button, so moving between those tabs keeps the one already
  // there.
  if (!w.exists<obj_inv_btn_resell>())
    w.create<obj_inv_btn_resell>(inv_x() - 170, inv_y() + 300, (inv() ? inv()->depth() : kInvDepth) - 3);
}

void scp_sellitems_destroy_btns() { eng::world().destroy_all<obj_inv_btn_resell>(); }

// ---- slots ----

void scp_inv_fill_items() {
  const bool desktop = global.desktopMode == 1;
  const double Y = inv_y();
  const std::vector<SlotPlace> places = shop_slot_places(inv_x(), Y - 60, Y + 140, desktop);
  const int tab = inv_open_tab();
  const int height = inv_list_height(tab);
  const std::vector<int> rows = shop_slot_rows(global.page, global.itemHeight, desktop);
  const int depth = (inv() ? inv()->depth() : kInvDepth) - 2;
  // Stops at the shorter of the two lists, so a place without a row number gets no slot.
  for (size_t k = 0; k < places.size() && k < rows.size(); ++k) {
    auto& slot = eng::world().create<obj_inv_item>(places[k].x, places[k].y, depth);
    slot.tab = tab;
    if (height <= 1) continue;
    // A row past the end becomes 0, the empty slot: in a list of height 6, row 5 is kept and row 6
    // turns into 0. This leaves the rest of a last page blank.
    const int row = rows[k] > 0 && rows[k] < height ? rows[k] : 0;
    slot.load(tab, row);
  }
}

double obj_inv_item::list_x() const { return inv_x(); }

// Reads the catalogue by item id and not the list's copy, which may be older than the garden's
// state.
bool obj_inv_item::toy_in_use() const { return tab == 0 && global.itemToys.num(itemID, TOY_IN_USE) == 1; }

void obj_inv_item::load(int kind, int row) {
  tab = kind;
  itemNo = row;
  // Row 0 is the placeholder. Leaving itemNo at 0 is what makes on_draw and on_left_release ignore
  // the slot.
  if (row == 0) return;
  // Cells that hold a number are converted, so a name or sprite cell of either kind gives a
  // string.
  auto text = [](const eng::Value& v) { return v.is_text() ? v.text() : v.to_string(); };
  if (kind == 0) {
    const eng::Table& t = global.invToys;
    itemName = text(t.get(row, TOY_NAME));
    itemSpriteBack = text(t.get(row, TOY_SPRITE_BACK));
    itemSpriteFront = text(t.get(row, TOY_SPRITE_FRONT));
    itemID = static_cast<int>(t.whole(row, TOY_ID));
  } else if (kind == 1) {
    const eng::Table& t = global.invGifts;
    itemName = text(t.get(row, TREAT_NAME));
    itemSprite = text(t.get(row, TREAT_SPRITE));
    itemQuantity = static_cast<int>(t.whole(row, TREAT_QUANTITY));
    itemID = static_cast<int>(t.whole(row, TREAT_ID));
  } else if (kind == 2) {
    const eng::Table& t = global.invHats;
    itemName = text(t.get(row, HAT_NAME));
    itemHatSprFront = text(t.get(row, HAT_SPRITE_FRONT));
    itemHatSprBack = text(t.get(row, HAT_SPRITE_BACK));
    itemQuantity = static_cast<int>(t.whole(row, HAT_QUANTITY));
    itemID = static_cast<int>(t.whole(row, HAT_ID));
    // A doll hat takes its colour from a bird: HAT_DOLL_BIRD names the row in global.bird whose
    // tint is used when the slot is drawn.
    if (global.itemHats.whole(itemID, HAT_DOLL) == 1) {
      dollHat = 1;
      dollHatColor = static_cast<eng::Colour>(
          global.bird.whole(static_cast<int>(global.itemHats.whole(itemID, HAT_DOLL_BIRD)), BIRD_TINT));
    }
  } else {
    // The misc list supplies only the id. itemNo becomes that id instead of the list row, and the
    // other fields come from the catalogue itself.
    const int id = static_cast<int>(global.invMisc.whole(row, MISC_ID));
    itemNo = id;
    itemID = id;
    if (id == 0) return;
    const eng::Table& t = global.itemMisc;
    itemName = text(t.get(id, MISC_NAME));
    itemSprite = text(t.get(id, MISC_SPRITE));
    itemQuantity = static_cast<int>(t.whole(id, MISC_QUANTITY));
    itemType = text(t.get(id, MISC_TYPE));
  }
}

void obj_inv_item::on_global_left_press() {
  // A press that lands on one of these buttons is meant for the button, so it must not begin a
  // drag of the slots.
  grab_unless_on({"obj_btn_menu", "obj_inv_btn_toys", "obj_inv_btn_gifts", "obj_inv_btn_hats", "obj_inv_btn_larrow",
                  "obj_inv_btn_rarrow"});
}

void obj_inv_item::on_step() {
  // Phones only: the slots of a list of five or more follow the finger.
  if (global.menuTier != 2 || global.desktopMode != 0) return;
  // Height 5 is four items, exactly one phone page, so there is nothing to slide to. Misc slots
  // stay put at any length.
  if (tab == 3 || inv_list_height(tab) <= 5) {
    x = xstart;
    return;
  }
  scp_paged_slot_glide(x, xstart, grab, grabOffset, scp_inv_next_page, scp_inv_prev_page);
}

bool obj_inv_item::tutorial_tap_wanted() const {
  // While the tutorial runs, only the item its stage asks for reacts, and only
  // when the tap arms its mode: a toy already standing in the garden, or another
  // item, would close the inventory with the stage left waiting for nothing.
  if (global.tutorialOn != 1 || global.tutorialStage <= 0) return true;
  const int stage = global.tutorialStage;
  // Stages 16, 26 and 31 ask for a toy, a treat and a hat. Misc gets -1, which no stage reaching
  // this line can equal, so its slots never react during these stages.
  const int wants = tab == 0 ? 16 : tab == 1 ? 26 : tab == 2 ? 31 : -1;
  if (stage != wants) return false;
  if (tab == 0 && toy_in_use()) return false;
  const int wanted = inventory_tutorial().wanted_item ? inventory_tutorial().wanted_item(stage) : 0;
  return wanted == 0 || wanted == itemID;
}

void obj_inv_item::on_left_release() {
  // The at_rest test separates a tap from the end of a drag: letting go of slots that are still
  // moving picks nothing.
  if (!in_window() || global.menuInvOn != 1 || global.gameIsPaused != 0 || itemNo <= 0 || !at_rest()) return;
  // A release that closes an alert over the inventory does not also pick an item.
  if (global.buttonsPause != 0 || instance_exists("obj_alert_message")) return;
  if (!tutorial_tap_wanted()) return;
  scp_snd_btn_click();
  if (tab == 0) {
    const bool free = !toy_in_use();
    // Kept in a local because hand_to_garden closes the inventory, and the inventory destroys its
    // slots, this one included.
    const int toy = itemID;
    if (free) {
      global.tempToyID = toy;
      // While gardenExpand is not 1, the second argument is true and limits the spots that wait
      // for a toy. Treats and hats pass false.
      hand_to_garden("ItemPlace", global.gardenExpand != 1);
    }
    advance_tutorial(16, toy);
  } else if (tab == 1) {
    const int treat = itemID;
    global.tempGiftID = treat;
    hand_to_garden("GiftPlace", false);
    advance_tutorial(26, treat);
  } else if (tab == 2) {
    const int hat = itemID;
    global.tempHatID = hat;
    hand_to_garden("HatPlace", false);
    advance_tutorial(31, hat);
  } else {
    // Misc items are not placed from here; the tap only explains where they are used or bought, so
    // the inventory stays open.
    const bool some = itemQuantity > 0;
    if (itemType == "Seed")
      scp_display_message(some ? "Use the Feeder in the garden to place down seed." : "You can buy additional Seed in the Shop.");
    else if (itemType == "Whistle")
      scp_display_message(some ? "To use a Whistle, select the icon in the main menu."
                               : "You can buy additional Whistles in the Shop.");
  }
}

void obj_inv_item::on_draw(eng::Canvas& c) {
  // A slot draws only for the tab it was filled for, so it cannot show its item under another
  // tab's heading.
  if (itemNo == 0 || !in_window() || tab != inv_open_tab()) return;
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  c.sprite(sprite_index, 0, d);
  auto pic = [&](const std::string& name, double dy, double scale, eng::Colour blend = eng::c_white) {
    c.sprite_scaled(name, 0, x, y + dy, scale, blend);
  };
  auto quantity = [&] {
    eng::SpriteDraw m;
    m.x = x + 74;
    m.y = y + 59;
    c.sprite("spr_inv_quantity_bg", 0, m);
    c.set_font("fnt_main");
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.set_colour(kBrown);
    c.text(x + 74, y + 59, std::to_string(itemQuantity));
  };
  if (tab == 0) {
    // The toy's two layers fitted together into the card's picture area.
    const eng::SpriteDraw fit = scp_fit_painted({itemSpriteBack, itemSpriteFront}, {x, y - 4, 196, 102});
    // Both layers use the same fit, which keeps them lined up, and the back is drawn first so the
    // front covers it.
    for (const std::string& layer : {itemSpriteBack, itemSpriteFront})
      if (!layer.empty()) c.sprite(layer, 0, fit);
    if (toy_in_use()) {
      c.set_font("fnt_main");
      c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
      c.set_colour(eng::c_white);
      c.text_outline(x, y + 62, "In use", 3, kBrown, 8);
    }
  } else if (tab == 2) {
    // The order makes the hat look worn: its back, then the bird's head, then a doll hat's tint,
    // then its front.
    pic(itemHatSprBack, 5, 1);
    eng::SpriteDraw h;
    h.x = x + 3;
    h.y = y + 28;
    c.sprite("spr_shop_bird_head", 0, h);
    if (dollHat == 1) pic("spr_shop_doll_tint", 5, 1, dollHatColor);
    pic(itemHatSprFront, 5, 1);
    quantity();
  } else {
    pic(itemSprite, 0, 1);
    quantity();
  }
  eng::SpriteDraw b;
  b.x = x;
  b.y = y - 82;
  b.xscale = b.yscale = 0.62;
  c.sprite("spr_shop_item_banner", 0, b);
  // The name stays on its ribbon: wrapped, then smaller.
  c.set_font("fnt_main");
  c.set_colour(eng::c_white);
  scp_draw_text_fit(c, {x, y - 84, 168, 30}, itemName, true, 0.7);
}

// ---- registration ----

void install_inventory() {
  ScreenRegistration r = scp_screen_registration<obj_inv>("obj_inv", 2, "Main Inv Menu");
  // Covers the normal opening from the main menu; the garden opening has its own entry below,
  // chosen by menuArea.
  r.back = [] { scp_back_to_main_menu("obj_inv"); };
  // Opened from a garden bird, the inventory goes straight back to the garden.
  r.more_back = {{"Main Inv Menu Garden Shortcut", [] {
                    scp_ad_menu_y_GARDEN();
                    destroy_named("obj_inv");
                    // "None" is the value on_create tests for, so the next opening from the garden
                    // is recognised again.
                    global.menuArea = "None";
                    global.menuTier = 0;
                  }}};
  r.menu = scp_menu_slot<obj_btn_inv>("obj_btn_inv", MenuOffset{-225, -130}, MenuOffset{-77, -180});
  r.fades = {{"Inv From Sell",
              [](obj_fade_transition&) {
                eng::world().create<obj_inv>(global.ww / 2, global.hh / 2, kInvDepth);
                scp_switch_bg("Main Menu");
                destroy_named("obj_sell");
              }},
             {"Inv From Dom", [](obj_fade_transition&) {
                destroy_named("obj_npc_dom");
                eng::world().create<obj_inv>(global.ww / 2, global.hh / 2, kInvDepth);
                destroy_named("obj_main_menu");
                // Slots, tabs and arrows ignore input at any tier but 2, so the tier has to be set
                // when arriving from this screen.
                global.menuTier = 2;
              }}};
  scp_register(std::move(r));
}

}  // namespace game
