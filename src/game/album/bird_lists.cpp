/*
 * Builds and draws the quotes list and the treats list of one bird. Each list's on_create calls
 * open_list for the window and the bird, makes its banner, then hands lay_cards a callback that
 * fills a card and answers whether it counts. lay_cards turns those answers into the counter text
 * and sets the scroll range, once, at creation; after that on_step only runs the scrolling. The
 * banner is held by instance id and destroyed with the list.
 */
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

// An open profile page decides the bird; global.tempBirdID serves when there is no such page.
int profile_bird() {
  obj_birds_profile* p = eng::world().find<obj_birds_profile>();
  return p ? p->birdID : global.tempBirdID;
}

template <class Banner>
uint64_t make_banner(obj_scroll_holder& self) {
  const double by = global.desktopMode == 1 ? 100 : global.hh / 2 - 296;
  return eng::world().create<Banner>(global.ww / 2, by, self.depth() - 50).id();
}

}  // namespace

// Must come before lay_cards: the cards are placed from the list window, and the fill callbacks
// read the birdID set here.
void obj_birds_tally::open_list(const char* area) {
  global.menuArea = area;
  scp_scroll_surface_setup(*this);
  // The counter stands centred below the list window.
  counterX = global.ww / 2;
  counterY = global.hh / 2 + scrollSurf_HEIGHT / 2.0 + 75;
  birdID = profile_bird();
}

template <class Item, class Fill>
int obj_birds_tally::lay_cards(int count, double top, double step, double tail, Fill fill) {
  const bool desktop = desktopMode == 1;
  const int inRow = desktop ? 2 : 1;
  double Y = top;
  int had = 0;
  // Each pass makes one row: 5 cards on desktop give i = 0, 2 and 4, so three rows and six cards,
  // the sixth hidden.
  for (int i = 0; i < count; i += inRow) {
    for (int k = 0; k < inRow; ++k) {
      const double cx = scrollSurf_X + (desktop ? (k == 0 ? 310 : 790) : 325);
      auto& card = world().create<Item>(cx, Y + 100, depth() - 5);
      card.holder = id();
      // The spare card is never passed to fill, so fill sees only indexes below count.
      if (i + k >= count)
        card.visible = false;
      else if (fill(card, i + k))
        ++had;
    }
    Y += step;
  }
  // Y now stands one step past the top of the last row: five quote rows of 212 from 50 reach 1110,
  // and a window 600 high with a tail of 200 leaves 310.
  list_max_Y = Y - scrollSurf_HEIGHT - tail;
  scp_scroll_share_range(*this);
  displayTotal = std::to_string(had) + " / " + std::to_string(count);
  return had;
}

void obj_birds_tally::on_step() { scp_scroll_control(*this); }

void obj_birds_tally::on_destroy() {
  obj_scroll_holder::on_destroy();
  if (eng::Instance* b = world().by_id(banner)) b->destroy();
}

void obj_birds_tally::on_draw(eng::Canvas& c) {
  scp_draw_fadebg(c);
  scp_draw_fadebg(c);
  scp_scroll_draw(*this, c);
  c.sprite_scaled("spr_album_number_bg", 0, counterX, counterY);
  c.set_font("fnt_main");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::c_white);
  c.text_outline(counterX, counterY, displayTotal, 3, kBrown, 8);
}

// ---- quotes ----

void obj_birds_quotes::on_create() {
  open_list("Birds Quotes");
  banner = make_banner<obj_birds_quotes_banner>(*this);
  // Cards for the bird's current lines only: a saved row of read marks may be
  // longer (a save made with more lines) or shorter (lines added since).
  thisWidth = talk_line_count(birdID);
  const std::string sprite = "spr_bird_idle_" + std::to_string(birdID);
  auto fill = [&](obj_birds_quotes_item& card, int line) {
    card.birdSprite = sprite;
    card.quoteNo = line + 1;
    const char* text = talk_line(birdID, line);
    // A read mark counts only where the line has text, so a null text never reaches quoteDesc.
    const bool read = global.birdRead.whole(birdID, line) == 1 && text;
    card.quoteDesc = read ? text : "? ? ?";
    return read;
  };
  quotesOwned = lay_cards<obj_birds_quotes_item>(thisWidth, scrollSurf_Y + 50, 212, 200, fill);
  quotesTotal = thisWidth;
  scp_scroll_surface_setup_end(*this);
}

void obj_birds_quotes_item::draw_item(eng::Canvas& c, double x, double y) {
  c.sprite_scaled("spr_album_quote_card", 0, x - 65, y);
  c.set_font("fnt_heading");
  c.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  c.set_colour(eng::make_colour(79, 190, 236));
  c.text_outline(x - 65, y - 94 + 20, "Quote " + std::to_string(quoteNo), 3, kBrown, 8, 0.7, 0.7);
  c.sprite_scaled("spr_album_speech_bubble", 0, x - 125, y + 15);
  c.set_font("fnt_small");
  c.set_colour(kBrown);
  c.text(x - 140, y + 15, quoteDesc, 1, 1, 200, 26);
  c.sprite_scaled(birdSprite, 0, x + 70, y + 20);
}

// ---- treats ----

void obj_birds_treats::on_create() {
  open_list("Birds Treats");
  banner = make_banner<obj_birds_treats_banner>(*this);
  // Runs before shopGifts and shopGiftsHeight are read below.
  scp_reset_shop_gifts();
  // The shop's treat rows run from 1.
  auto fill = [&](obj_birds_treats_item& card, int i) {
    // Card 0 takes row 1. The id found there is the treat's row in itemGifts and its column in
    // birdGiftsInv.
    const int t = static_cast<int>(global.shopGifts.whole(i + 1, SHOP_TREAT_ID));
    card.giftName = global.itemGifts.get(t, TREAT_NAME).to_string();
    card.giftSprite = global.itemGifts.get(t, TREAT_SPRITE).to_string();
    // A treat given more than once still counts once.
    card.giftBirdOwned = global.birdGiftsInv.num(birdID, t) > 0 ? 1 : 0;
    return card.giftBirdOwned == 1;
  };
  // Row 0 is left out of the count: a height of 13 gives 12 cards, which read rows 1 to 12.
  giftsTotal = global.shopGiftsHeight - 1;
  giftsOwned = lay_cards<obj_birds_treats_item>(giftsTotal, scrollSurf_Y, 150, 150, fill);
  scp_scroll_surface_setup_end(*this);
}

void obj_birds_treats_item::draw_item(eng::Canvas& c, double x, double y) {
  c.sprite_scaled("spr_album_treat_card", 0, x - 65, y);
  c.sprite_scaled(giftSprite, 0, x - 215, y, 0.8);
  // This is the flag that fill also answered with, so the marks and the counter agree.
  if (giftBirdOwned == 1) c.sprite_scaled("spr_album_received", 0, x + 112, y);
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
