/*
 * Pays out an award and shows it in a dialog that pauses the game. A granting call opens a dialog,
 * writes the award into a catalogue table, the wallet or a set hook, and then copies the resulting
 * name and pictures into every open dialog; a second entry point only shows an award and grants
 * nothing. The dialog and its accept button are separate instances: the dialog creates the button
 * and removes it again when destroyed. One release anywhere closes all open dialogs at once, which
 * also lifts the pause held in global.gameIsPaused.
 */
#include "game/frame/award.h"

#include <cmath>

#include "engine/sprites.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "game/catalogue/bird_columns.h"
#include "game/frame/log.h"
#include "game/frame/sound.h"
#include "game/globals.h"
#include "game/frame/alerts.h"
#include "game/saves/sections.h"
#include "game/frame/feather_counter.h"
#include "game/frame/util.h"
#include "game/saves/wallet.h"
#include "game/item_columns.h"

namespace game {

namespace {

// Lower depths lie in front, so an alert raised without an instance, at -10000, still covers an
// award.
constexpr int kAwardDepth = -9500;

eng::TweenSpec steps(double n, eng::Ease e = eng::Ease::QuadOut) {
  eng::TweenSpec s;
  s.duration = n;
  s.ease = e;
  return s;
}

// The item row an id names in a catalogue, or -1 when it names none. Row 0
// is the placeholder; an id past the table would grow it and so the save file.
int item_row(const eng::Table& t, const eng::Value& id) {
  if (!id.is_real()) return -1;
  const double d = id.real();
  // Rejects NaN and the infinities before the cast, and fractions too: an id of 2.5 names no row
  // and is not rounded to 2.
  if (!std::isfinite(d) || d != std::floor(d)) return -1;
  const long long r = static_cast<long long>(d);
  // In a table of 30 rows the ids 1 to 29 pass; 0, negative ids and 30 give -1.
  if (r < 1 || r >= t.height()) return -1;
  return static_cast<int>(r);
}

void call(const std::function<void()>& f) {
  if (f) f();
}

// Marks row r of catalogue t owned, adds `added` to its count (a kind owned
// once has no count column: -1), saves the catalogue's section and has the
// inventory rebuild its list.
void own(eng::Table& t, int r, int owned_col, int quantity_col, double added, const char* section,
         const std::function<void()>& reset_list) {
  // The row is changed before the save and the list rebuild, so both work from the new state. A
  // second grant of a counted item adds to its count: 3 owned plus 2 added gives 5. A kind without
  // a count just stays at owned 1.
  t.set(r, owned_col, 1);
  if (quantity_col >= 0) t.set(r, quantity_col, t.num(r, quantity_col) + added);
  scp_data_save(section);
  call(reset_list);
}

// What a grant shows: its name and pictures.
struct Shown {
  std::string name = "No Item";
  std::string toyBack, toyFront, gift, hatBack, hatFront, misc, garden;
  int dollHat = 0;
  eng::Colour dollHatColor = 0;
};

// Writes the grant of one award into the catalogue or the wallet and saves it.
Shown grant(const std::string& kind, const eng::Value& id, double quantity) {
  // Starts as the "No Item" placeholder. An unknown kind, or an id that names no row, returns it
  // as it is, with nothing written or saved, and the dialog still opens with that name.
  Shown s;
  AwardHooks& h = award_hooks();
  if (kind == "Toy") {
    auto& t = global.itemToys;
    const int r = item_row(t, id);
    if (r < 0) return s;
    s.name = t.get(r, TOY_NAME).to_string();
    s.toyBack = t.str(r, TOY_SPRITE_BACK);
    s.toyFront = t.str(r, TOY_SPRITE_FRONT);
    own(t, r, TOY_OWNED, -1, 0, "toyData", h.reset_inv_toys);
  } else if (kind == "Gift") {
    auto& t = global.itemGifts;
    const int r = item_row(t, id);
    if (r < 0) return s;
    s.name = t.get(r, TREAT_NAME).to_string();
    s.gift = t.str(r, TREAT_SPRITE);
    own(t, r, TREAT_OWNED, TREAT_QUANTITY, quantity, "giftsData", h.reset_inv_gifts);
  } else if (kind == "Hat") {
    auto& t = global.itemHats;
    const int r = item_row(t, id);
    if (r < 0) return s;
    s.name = t.get(r, HAT_NAME).to_string();
    s.hatBack = t.str(r, HAT_SPRITE_BACK);
    s.hatFront = t.str(r, HAT_SPRITE_FRONT);
    if (t.num(r, HAT_DOLL) == 1) {
      // The hat's tint is read from the bird its row names, at the moment of the grant. The dialog
      // keeps that colour even if the bird's tint changes while it is open.
      s.dollHat = 1;
      const int bird = static_cast<int>(t.whole(r, HAT_DOLL_BIRD));
      s.dollHatColor = static_cast<eng::Colour>(global.bird.whole(bird, BIRD_TINT));
    }
    own(t, r, HAT_OWNED, HAT_QUANTITY, quantity, "hatsData", h.reset_inv_hats);
  } else if (kind == "Misc") {
    auto& t = global.itemMisc;
    const int r = item_row(t, id);
    if (r < 0) return s;
    s.name = t.get(r, MISC_NAME).to_string();
    s.misc = t.str(r, MISC_SPRITE);
    own(t, r, MISC_OWNED, MISC_QUANTITY, quantity, "miscData", h.reset_sticker_inv);
  } else if (kind == "Feathers") {
    // Here the id is a word and not a row number. Any word but these two pays nothing and leaves
    // the name "No Item".
    if (id.text() == "Normal") {
      s.name = "Feathers";
      scp_feathers("give", "normal", quantity);
    } else if (id.text() == "Shiny") {
      s.name = "Shiny Feathers";
      scp_feathers("give", "shiny", quantity);
    }
  } else if (kind == "Garden") {
    auto& t = global.gardenArea;
    const int r = item_row(t, id);
    if (r < 0) return s;
    s.name = t.get(r, GARDEN_NAME).to_string();
    s.garden = t.str(r, GARDEN_THUMB);
    // Set ahead of own(), because own() saves the section and this flag has to be in the same
    // save.
    t.set(r, GARDEN_AVAILABLE, 1);
    own(t, r, GARDEN_OWNED, -1, 0, "gardenData", h.reset_inv_garden);
  } else if (kind == "Set") {
    static const char* kSetNames[] = {"Spooky Set", "Jolly Set", "Lovely Set", "Lucky Set"};
    // An id that is not a number becomes 0 and matches no set. An id of 2 shows "Jolly Set" and
    // passes 2 to the hook, which does the granting; this branch itself writes no table and saves
    // nothing.
    const double n = id.is_real() ? id.real() : 0;
    for (int set = 1; set <= 4; ++set) {
      if (n != set) continue;
      s.name = kSetNames[set - 1];
      if (h.set_ownage) h.set_ownage(set);
    }
  }
  return s;
}

void draw_at(eng::Canvas& c, const std::string& spr, double x, double y, double scale = 1, double alpha = 1,
             eng::Colour blend = eng::c_white) {
  c.sprite_scaled(spr, 0, x, y, scale, blend, alpha);
}

// An empty name or an unknown sprite counts as height 0, so a toy with only one picture is
// measured by that one.
double sprite_height(const std::string& spr) {
  const eng::SpriteInfo* s = spr.empty() ? nullptr : eng::sprites().info(spr);
  return s ? s->height : 0;
}

// Cuts the fraction off and does not round: 2.9 gives "2". The cast needs a finite value, so NaN
// and the infinities print as "0".
std::string whole_text(double v) { return std::isfinite(v) ? std::to_string(static_cast<long long>(v)) : "0"; }

}  // namespace

AwardHooks& award_hooks() {
  static Registered<AwardHooks> hooks;
  return hooks.value;
}

void scp_offer_award_pictures() {
  eng::world().canvas().paint_offered({"spr_give_item", "spr_shop_item_bg", "spr_shop_buy_thanks_ban",
                                       "spr_shop_item_banner", "spr_give_item_accept", "spr_inv_quantity_bg"});
}

void scp_give_item_prompt(const std::string& kind, const eng::Value& id, double quantity) {
  eng::World& w = eng::world();
  // on_create fills the dialog with placeholder values, so the award is written into it only after
  // create.
  w.create<obj_give_item>(global.midPosX, global.midPosY, kAwardDepth);
  // The newest award reaches every open dialog.
  w.for_each<obj_give_item>([&](obj_give_item& d) {
    d.State = kind;
    d.itemID = id;
    d.Quantity = quantity;
  });
  // Called once and outside the loops over the dialogs: with two dialogs open both show the award,
  // but the item is counted only once.
  const Shown s = grant(kind, id, quantity);
  w.for_each<obj_give_item>([&](obj_give_item& d) {
    d.clear_pictures();
    d.itemName = s.name;
    d.itemToySprBack = s.toyBack;
    d.itemToySprFront = s.toyFront;
    d.itemGiftSpr = s.gift;
    d.itemHatSprBack = s.hatBack;
    d.itemHatSprFront = s.hatFront;
    d.itemMiscSpr = s.misc;
    d.itemGardenSpr = s.garden;
    d.dollHat = s.dollHat;
    d.dollHatColor = s.dollHatColor;
  });
  scp_log("award: " + kind + " " + id.to_string() + " x" + whole_text(quantity) + " (" + s.name + ")");
}

// For an award that is already paid or is paid elsewhere: no table, wallet or save is touched
// here. Only the two feather kinds get a name of their own; other kinds show "No Item" and no
// picture.
void scp_show_item_award(const std::string& kind, const eng::Value& id, double quantity) {
  eng::World& w = eng::world();
  w.create<obj_give_item>(global.midPosX, global.midPosY, kAwardDepth);
  std::string name = "No Item";
  if (kind == "Feathers" && id.text() == "Normal") name = "Feathers";
  if (kind == "Feathers" && id.text() == "Shiny") name = "Shiny Feathers";
  w.for_each<obj_give_item>([&](obj_give_item& d) {
    d.State = kind;
    d.itemID = id;
    d.Quantity = quantity;
    // A dialog still open from an earlier award may hold its pictures, and nothing below
    // overwrites them, so they are emptied here.
    d.clear_pictures();
    d.itemName = name;
  });
  scp_log("award shown: " + kind + " " + id.to_string() + " x" + whole_text(quantity));
}

// ---- the dialog ----

void obj_give_item::on_create() {
  sprite_index = "spr_give_item";
  image_speed = 0;
  // Made together with the dialog, 120 below its centre and one depth step in front, so the frame
  // does not cover it.
  world().create<obj_give_item_accept>(x, y + 120, depth() - 1);
  // Held for the dialog's whole life; on_destroy sets it back to 0, whichever way the dialog goes.
  global.gameIsPaused = 1;
  drawScale = 0.9;
  drawAlpha = 0;
  eng::tween(this, &drawScale, 0.9, 1, steps(10));
  eng::tween(this, &drawAlpha, 0, 1, steps(5, eng::Ease::Linear));
  State = "None";
  Quantity = 0;
  itemName = "No Item";
  dollHat = 0;
}

// Leaves State, itemID, Quantity and itemName alone; callers set those themselves.
void obj_give_item::clear_pictures() {
  itemToySprBack.clear();
  itemToySprFront.clear();
  itemGiftSpr.clear();
  itemHatSprBack.clear();
  itemHatSprFront.clear();
  itemMiscSpr.clear();
  itemGardenSpr.clear();
  dollHat = 0;
  dollHatColor = 0;
}

void obj_give_item::on_draw(eng::Canvas& c) {
  // The frame and its banners at the dialog's scale and opacity.
  draw_at(c, sprite_index, x, y, drawScale, drawAlpha);
  draw_at(c, "spr_shop_item_bg", x, y, drawScale, drawAlpha);
  draw_at(c, "spr_shop_buy_thanks_ban", x, y - 125, drawScale, drawAlpha);

  // Shared by the treat and hat branches, which both count their items; it follows the dialog's
  // scale and opacity so that it appears together with the frame.
  auto quantity_badge = [&] {
    draw_at(c, "spr_inv_quantity_bg", x + 74, y + 59, drawScale, drawAlpha);
    c.set_font("fnt_quantity");
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.set_colour(kBrown, drawAlpha);
    c.text(x + 74, y + 59, whole_text(Quantity), drawScale, drawScale);
  };

  if (State == "Toy") {
    // One scale serves both layers, so front and back still fit together when only one of them is
    // too tall. A layer 150 high brings both down to 0.7 and is itself drawn 105 high.
    const double s = (sprite_height(itemToySprBack) > 110 || sprite_height(itemToySprFront) > 110) ? 0.7 : 1;
    draw_at(c, itemToySprBack, x, y, s, drawAlpha);
    draw_at(c, itemToySprFront, x, y, s, drawAlpha);
  } else if (State == "Gift") {
    draw_at(c, itemGiftSpr, x, y);
    quantity_badge();
  } else if (State == "Hat") {
    // Painted from back to front: the hat's back, the bird's head picture, the tint, then the
    // hat's front. Another order would put the bird over the hat's front or the tint over its
    // details.
    draw_at(c, itemHatSprBack, x, y + 5);
    draw_at(c, "spr_bird_hat_display", x + 3, y + 28);
    if (dollHat == 1) draw_at(c, "spr_doll_hat_color", x, y + 5, 1, drawAlpha, dollHatColor);
    draw_at(c, itemHatSprFront, x, y + 5);
    quantity_badge();
  } else if (State == "Misc") {
    draw_at(c, itemMiscSpr, x, y);
  } else if (State == "Garden") {
    draw_at(c, itemGardenSpr, x, y);
  } else if (State == "Feathers") {
    if (itemID.text() == "Normal") draw_at(c, "spr_hud_feather", x, y);
    if (itemID.text() == "Shiny") draw_at(c, "spr_hud_sfeather", x, y);
    c.set_font("fnt_counter");
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.set_colour(eng::c_white, 1);
    c.text_outline(x + 74, y + 59, string_thousands(Quantity), 3, kBrown, 8);
  }

  // Painted after the item, so a tall picture cannot hide the name.
  draw_at(c, "spr_shop_item_banner", x, y - 70, drawScale, drawAlpha);
  c.set_font("fnt_item_name");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white, drawAlpha);
  c.text(x, y - 74, itemName, drawScale, drawScale);
}

// Removes every accept button and not just this dialog's own, which fits the accept closing all
// dialogs together.
void obj_give_item::on_destroy() {
  global.gameIsPaused = 0;
  world().destroy_all<obj_give_item_accept>();
}

// ---- the accept button ----

void obj_give_item_accept::on_create() {
  obj_generic_btn::on_create();
  sprite_index = "spr_give_item_accept";
  // Releases are ignored until alarm 0 fires after 5 frames, so the tap that raised the award does
  // not also accept it.
  waitOneMoment = 1;
  alarm[0] = 5;
  scaleIn = 0.9;
  image_alpha = 0;
  eng::tween(this, &scaleIn, 0.9, 1, steps(20));
  eng::tween(this, &image_alpha, 0, 1, steps(10, eng::Ease::Linear));
}

void obj_give_item_accept::on_alarm(int n) {
  if (n == 0) waitOneMoment = 0;
}

// Reacts to a release anywhere on the screen, not only over the button.
void obj_give_item_accept::on_global_left_release() {
  obj_generic_btn::on_global_left_release();
  if (waitOneMoment == 1) return;
  // One release is handled once, however many dialogs are open.
  const auto now = static_cast<int64_t>(world().frame());
  if (handledFrame == now) return;
  // Every button hears the same release. With two dialogs open in frame 900, the first handler
  // stamps 900 on both buttons and the second returns at the test above, so there is one click
  // sound and one gift asked for.
  world().for_each<obj_give_item_accept>([&](obj_give_item_accept& a) { a.handledFrame = now; });

  if (!instance_exists("obj_loading")) {
    scp_update_feather_display("Count");
    // This also removes this button, through the dialog's on_destroy.
    world().destroy_all<obj_give_item>();
    scp_snd_btn_click();
  }
  // Comes after the old dialogs are destroyed; asked for earlier, the next gift's dialog would be
  // swept away with them.
  if (instance_exists("obj_be_btn_gift")) alert_hooks().give_next_gift();
}

// The accept keeps its pressed look under its own dialog.
void obj_give_item_accept::on_step() { highlight = btnPressed = pointer_inside() ? 1 : 0; }

}  // namespace game
