#include "game/shop/stores.h"

#include <cmath>

#include "engine/canvas.h"
#include "engine/world.h"
#include "game/frame/backgrounds.h"
#include "game/frame/cursor.h"
#include "game/frame/fit.h"
#include "game/frame/feather_counter.h"
#include "game/frame/navigation.h"
#include "game/frame/screen.h"
#include "game/frame/sound.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/saves/sections.h"
#include "game/saves/wallet.h"
#include "game/garden/garden_styles.h"
#include "game/shop/item_catalogue.h"
#include "game/shop/item_columns.h"
#include "game/shop/cash_shop.h"
#include "game/shop/recolor_lists.h"
#include "game/shop/seed_shop.h"
#include "game/shop/sets.h"

namespace game {

namespace {

constexpr double kSlotW = 210, kSlotH = 190;
constexpr double kArrowDX = 290, kArrowW = 50, kArrowH = 90;
constexpr int kStoreDepth = -400;

class obj_store_backdrop : public eng::Instance {
  OBJECT_TYPE(obj_store_backdrop, eng::Instance)
  void on_draw(eng::Canvas& c) override { c.sprite_stretched("spr_bg_garden", 0, 0, 0, global.ww, global.hh); }
};

void panel(eng::Canvas& c, double cx, double cy, double w, double h, eng::Colour fill) {
  c.rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, fill, 1);
  c.rect(cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2, kBrown, 1, true);
}

bool inside(double px, double py, double cx, double cy, double w, double h) {
  return px > cx - w / 2 && px < cx + w / 2 && py > cy - h / 2 && py < cy + h / 2;
}

void picture(eng::Canvas& c, const eng::Value& name, double x, double y, double scale) {
  if (!name.is_text() || name.text().empty()) return;
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  d.xscale = d.yscale = scale;
  c.sprite(name.text(), 0, d);
}

// Name, price and currency of a slot.
void slot_texts(eng::Canvas& c, double sx, double sy, const std::string& name, const std::string& price, bool sold) {
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(kBrown);
  scp_draw_text_fit(c, FitBox{sx, sy - kSlotH / 2 + 22, kSlotW - 16, 36}, name, true, 0.6);
  c.set_colour(sold ? eng::make_colour(160, 40, 30) : kBrown);
  c.text(sx, sy + kSlotH / 2 - 22, sold ? "SOLD" : price, 0.8, 0.8);
}

std::string price_text(const eng::Table& t, int id, int price_col, int shiny_col) {
  const double p = t.num(id, price_col);
  const bool shiny = t.num(id, shiny_col) == 1;
  return std::to_string(static_cast<long long>(p)) + (shiny ? " shiny" : " feathers");
}

}  // namespace

void obj_store_pages::set_pages() {
  const int h = list_height();
  pages = h <= 1 ? 0 : h / 4 + ((h - 4 * (h / 4)) >= 2 ? 1 : 0);
  page = 1;
}

void obj_store_pages::turn(int by) {
  if (pages <= 1) return;
  page += by;
  if (page < 1) page = pages;
  if (page > pages) page = 1;
}

void obj_store_pages::slot_place(int k, double& sx, double& sy) const {
  sx = x + (k % 2 == 0 ? -110 : 120);
  sy = y + (k < 2 ? -60 : 140);
}

int obj_store_pages::slot_at(double px, double py) const {
  const int h = list_height();
  for (int k = 0; k < 4; ++k) {
    double sx, sy;
    slot_place(k, sx, sy);
    const int row = 4 * page - 3 + k;
    if (row < h && inside(px, py, sx, sy, kSlotW, kSlotH)) return row;
  }
  return 0;
}

void obj_store_pages::on_global_left_release() {
  const double px = world().input().mouse_x, py = world().input().mouse_y;
  if (list_height() >= 6) {
    if (inside(px, py, x - kArrowDX, y + 20, kArrowW, kArrowH)) {
      scp_snd_btn_click();
      turn(-1);
      return;
    }
    if (inside(px, py, x + kArrowDX, y + 20, kArrowW, kArrowH)) {
      scp_snd_btn_click();
      turn(1);
      return;
    }
  }
  if (const int row = slot_at(px, py)) slot_tapped(row);
}

void obj_store_pages::draw_pages(eng::Canvas& c, const std::string& title) {
  panel(c, x, y + 40, 660, 620, eng::make_colour(250, 240, 214));
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white);
  c.text_outline(x, y - 245, title, 3, kBrown, 8);
  const int h = list_height();
  for (int k = 0; k < 4; ++k) {
    const int row = 4 * page - 3 + k;
    if (row >= h) continue;
    double sx, sy;
    slot_place(k, sx, sy);
    panel(c, sx, sy, kSlotW, kSlotH, eng::make_colour(255, 252, 240));
    draw_slot(c, row, sx, sy);
  }
  if (h >= 6) {
    for (int s : {-1, 1}) {
      panel(c, x + s * kArrowDX, y + 20, kArrowW, kArrowH, eng::make_colour(255, 236, 190));
      c.set_colour(kBrown);
      c.text(x + s * kArrowDX, y + 20, s < 0 ? "<" : ">");
    }
    c.set_colour(kBrown);
    c.set_align(eng::HAlign::Right, eng::VAlign::Middle);
    c.text(x + 300, y + 300, std::to_string(page) + " / " + std::to_string(pages), 0.8, 0.8);
  }
}

// ---- the seed shop ----

int obj_shop_misc::list_height() const { return global.invMiscHeight; }

void obj_shop_misc::on_create() {
  scp_reset_misc_shop();
  if (global.menuArea == "NPC Vorav") global.menuArea = "Misc Shop";
  if (global.menuArea != "Misc Shop") global.menuArea = "Seed Shortcut";
  set_pages();
}

void obj_shop_misc::slot_tapped(int row) {
  if (global.menuArea != "Seed Shortcut" && global.menuArea != "Misc Shop") return;
  scp_snd_btn_click();
  scp_misc_buy(static_cast<int>(global.invMisc.whole(row, MISC_ID)));
}

void obj_shop_misc::draw_slot(eng::Canvas& c, int row, double sx, double sy) {
  const int id = static_cast<int>(global.invMisc.whole(row, MISC_ID));
  const eng::Table& t = global.itemMisc;
  picture(c, t.get(id, MISC_SPRITE), sx, sy, 0.8);
  slot_texts(c, sx, sy, t.str(id, MISC_NAME) + " x" + std::to_string(kSeedBundle),
             price_text(t, id, MISC_PRICE, MISC_SHINY), false);
}

// ---- the recolor and set store ----

bool scp_recolor_buy(int tab, int row) {
  eng::Table& list = tab == 0 ? global.invRecolorToys : global.invRecolorHats;
  const int h = tab == 0 ? global.invRecolorToysHeight : global.invRecolorHatsHeight;
  if (row <= 0 || row >= h) return false;
  eng::Table& cat = tab == 0 ? global.itemToys : global.itemHats;
  const int id = static_cast<int>(list.whole(row, tab == 0 ? RECOLOR_TOY_ID : RECOLOR_HAT_ID));
  if (id <= 0 || id >= cat.height()) return false;
  if (tab == 0 && cat.num(id, TOY_OWNED) > 0) return false;  // a toy is bought once
  const eng::Value& p = cat.get(id, tab == 0 ? TOY_PRICE : HAT_PRICE);
  if (!p.is_real() || !(p.real() >= 0)) return false;
  const bool shiny = cat.num(id, tab == 0 ? TOY_SHINY : HAT_SHINY) == 1;
  if (!((shiny ? global.sfeathers : global.feathers) >= p.real())) {
    scp_no_afford(shiny ? "shinyfeathers" : "feathers");
    scp_update_feather_display("Snap");
    return false;
  }
  if (tab == 0) {
    cat.set(id, TOY_OWNED, 1);
    scp_data_save("toyData");
    rebuild_inventory_after_grant();
    scp_reset_recolor_toys();
  } else {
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

int obj_recolors_shop::list_height() const {
  if (tab == 0) return global.invRecolorToysHeight;
  if (tab == 2) return global.invRecolorHatsHeight;
  return 1;
}

void obj_recolors_shop::on_create() {
  if (global.menuArea != "Recolor Shop") global.menuArea = "Recolor Shop Shortcut";
  scp_reset_recolor_toys();
  scp_reset_recolor_hats();
  choose_tab(1);
}

void obj_recolors_shop::on_destroy() { world().destroy_all<obj_sets_btn>(); }

void obj_recolors_shop::choose_tab(int t) {
  tab = t;
  world().destroy_all<obj_sets_btn>();
  if (tab == 1) {
    world().create<obj_sets_btn1>(x - 150, y + 60, depth() - 1);
    world().create<obj_sets_btn2>(x + 150, y + 60, depth() - 1);
  }
  set_pages();
}

void obj_recolors_shop::on_global_left_release() {
  const double px = world().input().mouse_x, py = world().input().mouse_y;
  if (global.gameIsPaused == 0 && (global.menuArea == "Recolor Shop" || global.menuArea == "Recolor Shop Shortcut")) {
    for (int t = 0; t < 3; ++t) {
      if (inside(px, py, x - 200 + 200 * t, y - 205, 180, 50)) {
        scp_snd_btn_click();
        choose_tab(t);
        return;
      }
    }
  }
  if (tab != 1) obj_store_pages::on_global_left_release();
}

void obj_recolors_shop::slot_tapped(int row) {
  if (global.menuArea != "Recolor Shop" && global.menuArea != "Recolor Shop Shortcut") return;
  scp_recolor_buy(tab, row);
}

void obj_recolors_shop::draw_slot(eng::Canvas& c, int row, double sx, double sy) {
  const eng::Table& l = tab == 0 ? global.invRecolorToys : global.invRecolorHats;
  picture(c, l.get(row, 2), sx, sy, 0.8);
  const bool sold = tab == 0 && l.num(row, TOY_OWNED) > 0;
  slot_texts(c, sx, sy, l.str(row, 0), std::to_string(static_cast<long long>(l.num(row, 1))) +
                                          (l.num(row, 5) == 1 ? " shiny" : " feathers"),
             sold);
}

void obj_recolors_shop::on_draw(eng::Canvas& c) {
  draw_pages(c, "Recolor Store");
  static const char* kTabs[] = {"Toys", "Sets", "Hats"};
  for (int t = 0; t < 3; ++t) {
    panel(c, x - 200 + 200 * t, y - 205, 180, 50,
          t == tab ? eng::make_colour(255, 220, 150) : eng::make_colour(240, 228, 200));
    c.set_font("fnt_main");
    c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    c.set_colour(kBrown);
    c.text(x - 200 + 200 * t, y - 208, kTabs[t]);
  }
}

// ---- registration and the debugging rooms ----

void install_stores() {
  for (const char* area : {"Seed Shortcut", "Misc Shop"}) {
    const std::string a = area;
    scp_register_back_step(a, [a] {
      destroy_named("obj_shop_misc");
      if (a == "Misc Shop") {
        global.menuArea = "NPC Vorav";
        global.menuTier = 3;
      } else {
        global.menuArea = "None";
        global.menuTier = 0;
        scp_feather_display("Garden");
      }
    });
  }
  for (const char* area : {"Recolor Shop Shortcut", "Recolor Shop"}) {
    const std::string a = area;
    scp_register_back_step(a, [a] {
      destroy_named("obj_recolors_shop");
      global.menuArea = a == "Recolor Shop" ? "NPC Zoey" : "None";
    });
  }
}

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
  for (const bool recolor : {false, true}) {
    eng::RoomDef r;
    r.name = recolor ? "rm_recolor_store" : "rm_seed_shop";
    r.creation = [&w, recolor] {
      scp_define_dimensions();
      if (!w.exists<obj_cursor>()) w.create<obj_cursor>(0, 0, -900000);
      w.create<obj_store_backdrop>(0, 0, 1000);
      // The catalogues at their new-game values, with (in memory only) a few
      // recolor bases owned so that each tab has something to show.
      scp_itemdb_toys();
      scp_itemdb_gifts();
      scp_itemdb_hats();
      scp_itemdb_misc();
      scp_gardendb();
      for (int id : {1, 5, 16, 20, 28, 168}) global.itemToys.set(id, TOY_OWNED, 1);
      for (int id : {8, 12, 172}) global.itemHats.set(id, HAT_OWNED, 1);
      if (global.feathers < 500) global.feathers = 500;
      if (recolor)
        w.create<obj_recolors_shop>(global.ww / 2, global.hh / 2, kStoreDepth);
      else
        w.create<obj_shop_misc>(global.ww / 2, global.hh / 2, kStoreDepth);
    };
    w.add_room(r);
  }
}

}  // namespace game
