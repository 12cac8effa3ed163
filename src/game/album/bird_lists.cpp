#include "game/album/bird_lists.h"

#include <algorithm>

#include "engine/world.h"
#include "game/album/profile.h"
#include "game/frame/log.h"
#include "game/frame/util.h"
#include "game/globals.h"
#include "game/item_columns.h"
#include "game/shop/shop_lists.h"
#include "game/talk/talk_lines.h"

namespace game {

namespace {

int profile_bird() {
  obj_birds_profile* p = eng::world().find<obj_birds_profile>();
  return p ? p->birdID : global.tempBirdID;
}

// The counter's place: centred below the list window.
void place_counter(obj_scroll_holder& self, double& cx, double& cy) {
  cx = global.ww / 2;
  cy = global.hh / 2 + self.scrollSurf_HEIGHT / 2.0 + 75;
}

template <class Banner>
void make_banner(obj_scroll_holder& self) {
  const double by = global.desktopMode == 1 ? 100 : global.hh / 2 - 296;
  eng::world().create<Banner>(global.ww / 2, by, self.depth() - 50);
}

void draw_list(obj_scroll_holder& self, eng::Canvas& c, double cx, double cy, const std::string& total) {
  scp_draw_fadebg(c);
  scp_draw_fadebg(c);
  scp_scroll_draw(self, c);
  eng::SpriteDraw d;
  d.x = cx;
  d.y = cy;
  c.sprite("spr_album_number_bg", 0, d);
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white);
  c.text_outline(cx, cy, total, 3, kBrown, 8);
}

void pic(eng::Canvas& c, const std::string& name, double x, double y, double scale = 1) {
  if (name.empty()) return;
  eng::SpriteDraw d;
  d.x = x;
  d.y = y;
  d.xscale = d.yscale = scale;
  c.sprite(name, 0, d);
}

}  // namespace

// ---- quotes ----

void obj_birds_quotes::on_create() {
  global.menuArea = "Birds Quotes";
  scp_scroll_surface_setup(*this);
  place_counter(*this, counterX, counterY);
  make_banner<obj_birds_quotes_banner>(*this);
  birdID = profile_bird();
  // Cards for the bird's current lines only: a saved row of read marks may be
  // longer (a save made with more lines) or shorter (lines added since).
  thisWidth = talk_line_count(birdID);
  const std::string sprite = "spr_bird_idle_" + std::to_string(birdID);
  const bool desktop = desktopMode == 1;
  double Y = scrollSurf_Y + 50;
  int read = 0;
  for (int i = 0; i < thisWidth; i += desktop ? 2 : 1) {
    const int inRow = desktop ? 2 : 1;
    for (int k = 0; k < inRow; ++k) {
      const int line = i + k;
      const double cx = scrollSurf_X + (desktop ? (k == 0 ? 310 : 790) : 325);
      auto& card = world().create<obj_birds_quotes_item>(cx, Y + 100, depth() - 5);
      card.holder = id();
      card.birdSprite = sprite;
      if (line >= thisWidth) {
        card.visible = false;
        continue;
      }
      card.quoteNo = line + 1;
      const char* text = talk_line(birdID, line);
      if (global.birdRead.whole(birdID, line) == 1 && text) {
        card.quoteDesc = text;
        ++read;
      } else {
        card.quoteDesc = "? ? ?";
      }
    }
    Y += 212;
  }
  list_max_Y = Y - scrollSurf_HEIGHT - 200;
  scp_scroll_share_range(*this);
  quotesOwned = read;
  quotesTotal = thisWidth;
  displayTotal = std::to_string(quotesOwned) + " / " + std::to_string(quotesTotal);
  scp_scroll_surface_setup_end(*this);
}

void obj_birds_quotes::on_step() { scp_scroll_control(*this); }

void obj_birds_quotes::on_draw(eng::Canvas& c) { draw_list(*this, c, counterX, counterY, displayTotal); }

void obj_birds_quotes::on_destroy() {
  obj_scroll_holder::on_destroy();
  world().destroy_all<obj_birds_quotes_banner>();
}

void obj_birds_quotes_item::draw_item(eng::Canvas& c, double x, double y) {
  pic(c, "spr_album_quote_card", x - 65, y);
  c.set_font("fnt_heading");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::make_colour(79, 190, 236));
  c.text_outline(x - 65, y - 94 + 20, "Quote " + std::to_string(quoteNo), 3, kBrown, 8, 0.7, 0.7);
  pic(c, "spr_album_speech_bubble", x - 125, y + 15);
  c.set_font("fnt_small");
  c.set_colour(kBrown);
  c.text(x - 140, y + 15, quoteDesc, 1, 1, 200, 26);
  pic(c, birdSprite, x + 70, y + 20);
}

// ---- treats ----

void obj_birds_treats::on_create() {
  global.menuArea = "Birds Treats";
  scp_scroll_surface_setup(*this);
  place_counter(*this, counterX, counterY);
  make_banner<obj_birds_treats_banner>(*this);
  birdID = profile_bird();
  scp_reset_shop_gifts();
  const bool desktop = desktopMode == 1;
  double Y = scrollSurf_Y;
  int owned = 0;
  const int n = global.shopGiftsHeight - 1;
  for (int i = 1; i <= n; i += desktop ? 2 : 1) {
    const int inRow = desktop ? 2 : 1;
    for (int k = 0; k < inRow; ++k) {
      const int row = i + k;
      const double cx = scrollSurf_X + (desktop ? (k == 0 ? 310 : 790) : 325);
      auto& card = world().create<obj_birds_treats_item>(cx, Y + 100, depth() - 5);
      card.holder = id();
      if (row > n) {
        card.visible = false;
        continue;
      }
      const int t = static_cast<int>(global.shopGifts.whole(row, SHOP_TREAT_ID));
      card.giftName = global.itemGifts.get(t, TREAT_NAME).to_string();
      card.giftSprite = global.itemGifts.get(t, TREAT_SPRITE).to_string();
      // A treat given more than once still counts once.
      card.giftBirdOwned = global.birdGiftsInv.num(birdID, t) > 0 ? 1 : 0;
      owned += card.giftBirdOwned;
    }
    Y += 150;
  }
  list_max_Y = Y - scrollSurf_HEIGHT - 150;
  scp_scroll_share_range(*this);
  giftsOwned = owned;
  giftsTotal = n;
  displayTotal = std::to_string(giftsOwned) + " / " + std::to_string(giftsTotal);
  scp_scroll_surface_setup_end(*this);
}

void obj_birds_treats::on_step() { scp_scroll_control(*this); }

void obj_birds_treats::on_draw(eng::Canvas& c) { draw_list(*this, c, counterX, counterY, displayTotal); }

void obj_birds_treats::on_destroy() {
  obj_scroll_holder::on_destroy();
  world().destroy_all<obj_birds_treats_banner>();
}

void obj_birds_treats_item::draw_item(eng::Canvas& c, double x, double y) {
  pic(c, "spr_album_treat_card", x - 65, y);
  pic(c, giftSprite, x - 215, y, 0.8);
  if (giftBirdOwned == 1) pic(c, "spr_album_received", x + 112, y);
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Left, eng::VAlign::Middle);
  c.set_colour(kBrown);
  c.text(x - 150, y - 10, giftName, 1, 1, 300, 26);
}

void obj_birds_quotes_banner::on_create() {
  sprite_index = "spr_album_quotes_ban";
  image_speed = 0;
}

void obj_birds_treats_banner::on_create() {
  sprite_index = "spr_album_treats_ban";
  image_speed = 0;
}

}  // namespace game
